/*
 * Offers one button for each of four fonts and holds the choices until they are applied. The
 * constructor ties each button to a font member, setFonts() supplies the starting values,
 * pickFont() changes one member in place, and apply() hands all four to the window. The fonts have
 * no display on the page, so the members are their only record.
 */
#include "dialogs/WindowFontsPage.h"

#include "dialogs/NamedButton.h"
#include "plot2d/MultiLayer.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

WindowFontsPage::WindowFontsPage(QWidget *parent) : QWidget(parent)
{
    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    // The table pairs each button with a pointer to the member it edits, so another font needs one
    // more row here.
    const struct {
        QString text;
        const char *name;
        QFont WindowFontsPage::*font;
    } buttons[] = {{tr("Titles"), "btnTitle", &WindowFontsPage::m_titleFont},
                   {tr("Axes Labels"), "btnAxesLabels", &WindowFontsPage::m_axesLabelsFont},
                   {tr("Axes Numbers"), "btnAxesNumbers", &WindowFontsPage::m_axesNumbersFont},
                   {tr("Legends"), "btnLegend", &WindowFontsPage::m_legendFont}};
    int column = 0;
    for (const auto &button : buttons) {
        QPushButton *push = namedButton(button.text, button.name, group);
        grid->addWidget(push, 0, column++);
        // Copied so that the lambda can capture it by value; the table is gone when the
        // constructor returns, long before a click.
        QFont WindowFontsPage::*font = button.font;
        connect(push, &QPushButton::clicked, this, [this, font]() { pickFont(this->*font); });
    }
    // After the loop, column is 4, the first empty one. It takes the spare width, so the buttons
    // stay together at the left.
    grid->setColumnStretch(column, 1);
    grid->setRowStretch(1, 1);
    auto *page = new QVBoxLayout(this);
    page->addWidget(group);
}

void WindowFontsPage::setFonts(const QFont &titleFont, const QFont &axesLabelsFont,
                               const QFont &axesNumbersFont, const QFont &legendFont)
{
    m_titleFont = titleFont;
    m_axesLabelsFont = axesLabelsFont;
    m_axesNumbersFont = axesNumbersFont;
    m_legendFont = legendFont;
}

void WindowFontsPage::apply(MultiLayer *window) const
{
    window->setFonts(m_titleFont, m_axesLabelsFont, m_axesNumbersFont, m_legendFont);
}

void WindowFontsPage::pickFont(QFont &font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    // The font belongs to the page itself, so cancelling must leave it as it was.
    if (ok)
        font = chosen;
}
