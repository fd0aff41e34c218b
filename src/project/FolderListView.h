#ifndef FOLDERLISTVIEW_H
#define FOLDERLISTVIEW_H

#include <QList>
#include <QPoint>
#include <QString>
#include <QTreeWidget>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTreeWidgetItem;

/**
 * \brief A view of the project explorer: the tree of folders, or the list of the current
 * folder's subfolders and windows.
 *
 * It turns the explorer's keys into requests (open, rename, add a folder, delete the
 * selection), starts drags of its selected rows and reports drops on folder rows, leaving
 * every change of the project to whoever listens. A rename typed into a row is reported as
 * one, unlike texts that code sets.
 */
class FolderListView : public QTreeWidget
{
    Q_OBJECT

public:
    //! Takes drops on the view and its viewport; rows are edited only when asked to.
    explicit FolderListView(QWidget *parent = nullptr, const QString &name = QString());

    //! True while a row's in-place editor is open.
    bool isRenaming() const;
    //! Makes column 0 of \a item editable and opens its in-place editor.
    void startRename(QTreeWidgetItem *item);
    //! As startRename(), the editor opening once the edit under way has closed: while that
    //! edit is still closing no editor can open. No editor when \a item is gone by then.
    void startRenameLater(QTreeWidgetItem *item);

public slots:
    //! Sizes every column to its contents.
    void adjustColumns();

signals:
    //! The selected rows, from the top down, when a drag of them starts.
    void dragItems(const QList<QTreeWidgetItem *> &items);
    //! Dragged rows were dropped on the folder row \a item.
    void dropItems(QTreeWidgetItem *item);
    void renameItem(QTreeWidgetItem *item);
    void addFolderItem();
    void deleteSelection();
    //! The user changed the text of \a column of \a item in place to \a text.
    void itemRenamed(QTreeWidgetItem *item, int column, const QString &text);
    //! The in-place editor of \a item closed without a change of its text: cancelled, or
    //! left with the text it had.
    void renameAbandoned(QTreeWidgetItem *item);
    //! A context menu was asked for on \a item, null off the rows, at \a globalPos.
    void contextMenuRequested(QTreeWidgetItem *item, const QPoint &globalPos);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void reportRename(QTreeWidgetItem *item, int column);
    void makeEditable(QTreeWidgetItem *item);
    void reportContextMenuRequest(const QPoint &pos);
    //! True when \a pos, in viewport coordinates, lies on \a item's expand handle or left of it.
    bool inExpandArea(const QTreeWidgetItem *item, const QPoint &pos) const;
    //! Only rows dragged out of an explorer view are taken; anything else is left to others.
    static bool isExplorerDrag(const QDropEvent *event);

    bool m_mousePressed = false;
    QPoint m_pressPosition;
    //! The row whose name is being edited in place, the name it had when last reported, and
    //! whether that edit renamed it yet.
    QTreeWidgetItem *m_editedItem = nullptr;
    QString m_editedText;
    bool m_editedItemRenamed = false;
};

#endif // FOLDERLISTVIEW_H
