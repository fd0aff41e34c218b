#ifndef WINDOWLISTITEM_H
#define WINDOWLISTITEM_H

#include <QTreeWidgetItem>

class MyWidget;
class QTreeWidget;

/**
 * \brief The row of a project window in the explorer's list of the current folder.
 *
 * It keeps the base item type, which tells window rows from folder rows, and refers to its
 * window without owning it. It can be dragged but takes no drops.
 */
class WindowListItem : public QTreeWidgetItem
{
public:
    //! The columns of the explorer's window list, folder rows included.
    enum Column { NameColumn, TypeColumn, ViewColumn, CreatedColumn, LabelColumn };

    WindowListItem(QTreeWidget *view, MyWidget *window);

    MyWidget *window() const;
    int rtti() const;

private:
    MyWidget *m_window;
};

#endif // WINDOWLISTITEM_H
