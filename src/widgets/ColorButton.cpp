/*
 * Pairs a sunken frame, whose palette holds the colour, with a button whose click is passed on as
 * a signal. setColor() and color() write and read that palette, so no second copy can drift from
 * what is shown.
 */
#include "widgets/ColorButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPalette>
#include <QPushButton>

ColorButton::ColorButton(QWidget *parent) : QWidget(parent)
{
    selectButton = new QPushButton(this);
    selectButton->setIcon(QIcon(QStringLiteral(":/palette.xpm")));
    selectButton->setMinimumSize(28, 28);

    display = new QFrame(this);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display->setLineWidth(2);
    display->setMinimumSize(56, 28);
    // Without this the frame would not paint its Window brush, and the swatch would not show the
    // colour.
    display->setAutoFillBackground(true);
    setColor(Qt::white);

    // No spacing: swatch and button together take exactly the widget's greatest width.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(display);
    layout->addWidget(selectButton);

    setMaximumSize(84, 28);

    connect(selectButton, &QPushButton::clicked, this, &ColorButton::clicked);
}

void ColorButton::setColor(const QColor &color)
{
    // Compared before the palette changes, since color() reads it; the signal follows the change,
    // so receivers already read the new colour.
    const bool changed = color != this->color();
    QPalette palette;
    palette.setBrush(QPalette::Window, QBrush(color));
    display->setPalette(palette);
    if (changed)
        emit colorChanged(color);
}

QColor ColorButton::color() const
{
    return display->palette().color(QPalette::Window);
}

QSize ColorButton::sizeHint() const
{
    return QSize(4 * buttonSize, buttonSize);
}
