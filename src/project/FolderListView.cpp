#include "project/FolderListView.h"

#include "project/FolderListItem.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <utility>

namespace {

bool isFolderItem(const QTreeWidgetItem *item)
{
    return item && item->type() == FolderListItem::FolderType;
}

} // namespace

FolderListView::FolderListView(QWidget *parent, const QString &name) : QTreeWidget(parent)
{
    setObjectName(name);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // A double click opens a row and F2 asks the main window what to rename, so an editor opens
    // only where the main window starts one.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::itemChanged, this, &FolderListView::reportRename);
    connect(this, &QWidget::customContextMenuRequested, this,
            &FolderListView::reportContextMenuRequest);
}

bool FolderListView::isRenaming() const
{
    return state() == QAbstractItemView::EditingState;
}

void FolderListView::makeEditable(QTreeWidgetItem *item)
{
    // A change of flags is reported as a change of the row, which is no rename.
    const QSignalBlocker blocker(this);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

void FolderListView::startRename(QTreeWidgetItem *item)
{
    makeEditable(item);
    editItem(item, 0);
}

void FolderListView::startRenameLater(QTreeWidgetItem *item)
{
    makeEditable(item);
    QTimer::singleShot(0, this, [this, item]() {
        // Compared by address only: the row may have been deleted meanwhile.
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            if (*it == item) {
                editItem(item, 0);
                return;
            }
        }
    });
}

bool FolderListView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool editing = QTreeWidget::edit(index, trigger, event);
    QTreeWidgetItem *item = itemFromIndex(index);
    if (editing && index.column() == 0 && item != m_editedItem) {
        m_editedItem = item;
        m_editedText = item->text(0);
        m_editedItemRenamed = false;
    }
    return editing;
}

void FolderListView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A commit that changes nothing is not reported as a change of the row, and a cancelled
    // edit not at all; whoever started the edit hears of both here.
    QTreeWidgetItem *item = std::exchange(m_editedItem, nullptr);
    const bool renamed = m_editedItemRenamed;
    QTreeWidget::closeEditor(editor, hint);
    if (item && !renamed)
        emit renameAbandoned(item);
}

void FolderListView::adjustColumns()
{
    for (int column = 0; column < columnCount(); ++column)
        resizeColumnToContents(column);
}

void FolderListView::reportRename(QTreeWidgetItem *item, int column)
{
    // Code sets texts of every row and column, also while an editor is open; only the name
    // column of the edited row is edited in place, and its editor commits while the view is
    // still editing.
    // A new icon is a change of the row too.
    if (column != 0 || !isRenaming() || item != m_editedItem || item->text(0) == m_editedText)
        return;
    m_editedText = item->text(0);
    m_editedItemRenamed = true;
    emit itemRenamed(item, column, m_editedText);
}

void FolderListView::reportContextMenuRequest(const QPoint &pos)
{
    // The request comes in viewport coordinates; menus open at a place on the screen.
    emit contextMenuRequested(itemAt(pos), viewport()->mapToGlobal(pos));
}

void FolderListView::keyPressEvent(QKeyEvent *event)
{
    if (isRenaming()) {
        event->ignore();
        return;
    }
    QTreeWidgetItem *item = currentItem();
    if (!item) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && isFolderItem(item)) {
        emit itemDoubleClicked(item, 0);
    } else if (key == Qt::Key_F2) {
        emit renameItem(item);
    } else if (key == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        selectAll();
    } else if (key == Qt::Key_F7) {
        emit addFolderItem();
    } else if (key == Qt::Key_F8) {
        emit deleteSelection();
    } else {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void FolderListView::enterEvent(QEvent *)
{
    m_mousePressed = false;
}

bool FolderListView::inExpandArea(const QTreeWidgetItem *item, const QPoint &pos) const
{
    int depth = 0;
    for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        ++depth;
    const int levels = rootIsDecorated() ? depth + 1 : depth;
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int left = columnViewportPosition(treePosition());
    return pos.x() >= left && pos.x() <= left + indentation() * levels + margin;
}

void FolderListView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QTreeWidgetItem *item = itemAt(event->pos());
    if (item && !inExpandArea(item, event->pos())) {
        m_pressPosition = event->pos();
        m_mousePressed = true;
    }
}

void FolderListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_mousePressed
        || (event->pos() - m_pressPosition).manhattanLength() <= QApplication::startDragDistance())
        return;
    m_mousePressed = false;
    if (itemAt(m_pressPosition))
        startDrag(Qt::MoveAction);
}

void FolderListView::mouseReleaseEvent(QMouseEvent *)
{
    m_mousePressed = false;
}

void FolderListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (isRenaming())
        return;
    QTreeWidget::mouseDoubleClickEvent(event);
}

void FolderListView::startDrag(Qt::DropActions)
{
    QTreeWidgetItem *item = currentItem();
    if (!item || (rootIsDecorated() && item == topLevelItem(0)))
        return;

    const QPixmap image = isFolderItem(item) ? QPixmap(QStringLiteral(":/folder_closed.xpm"))
                                             : item->icon(0).pixmap(16, 16);
    auto *drag = new QDrag(this);
    // The rows travel by the signal below; a drop reads nothing from the drag itself.
    drag->setMimeData(new QMimeData);
    drag->setPixmap(image);
    drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));

    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(this, QTreeWidgetItemIterator::Selected); *it; ++it)
        items.append(*it);
    emit dragItems(items);
    drag->exec(Qt::MoveAction);
}

bool FolderListView::isExplorerDrag(const QDropEvent *event)
{
    return qobject_cast<const FolderListView *>(event->source()) != nullptr;
}

void FolderListView::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void FolderListView::dragMoveEvent(QDragMoveEvent *event)
{
    // Anywhere in the view: whether the rows may land is decided by the drop alone.
    if (isExplorerDrag(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FolderListView::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->pos());
    if (!isFolderItem(item)) {
        event->ignore();
        return;
    }
    emit dropItems(item);
    event->acceptProposedAction();
}
