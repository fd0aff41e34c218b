/*
 * Makes one explorer row that can be dragged, refuses drops and keeps a plain pointer to its
 * window.
 */
#include "project/WindowListItem.h"

#include <QTreeWidget>

WindowListItem::WindowListItem(QTreeWidget *view, MyWidget *window)
    : QTreeWidgetItem(view, Type), m_window(window)
{
    setFlags((flags() | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
}

MyWidget *WindowListItem::window() const
{
    return m_window;
}

int WindowListItem::rtti() const
{
    return type();
}
