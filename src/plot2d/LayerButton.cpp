/*
 * Turns mouse and keyboard events on the button into signals for its window. The press handler
 * leaves out the base class, which would otherwise start Qt's own toggling.
 */
#include "plot2d/LayerButton.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

LayerButton::LayerButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setCheckable(true);
    setChecked(true);
    setMaximumWidth(20);
    setMaximumHeight(20);
}

void LayerButton::mousePressEvent(QMouseEvent *event)
{
    // Comes first, so a right press asks for the layer before its menu.
    if (!isChecked())
        emit clicked(this);
    if (event->button() == Qt::RightButton)
        emit showContextMenu();
}

void LayerButton::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Mouse)
        emit showContextMenu();
    event->accept();
}

void LayerButton::mouseDoubleClickEvent(QMouseEvent *)
{
    emit showCurvesDialog();
}
