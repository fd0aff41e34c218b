#include "table/TableViewWidget.h"

#include "widgets/GridHeaderView.h"
#include "widgets/PartGridModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>

TableViewWidget::TableViewWidget(QWidget *parent) : QTableView(parent)
{
    // The row numbers are measured once for each change of the rows, not for every resize
    // while the window is laid out.
    setVerticalHeader(GridHeaderView::forTable(Qt::Vertical, this));
}

void TableViewWidget::selectAll()
{
    if (selectionModel())
        selectionModel()->select(PartGridModel::allCells(model()), QItemSelectionModel::Select);
}

void TableViewWidget::fetchAllRows()
{
    if (!model())
        return;
    while (model()->canFetchMore(rootIndex()))
        model()->fetchMore(rootIndex());
}

void TableViewWidget::updateHeaderGeometry(Qt::Orientation orientation, int, int)
{
    if (orientation != Qt::Horizontal)
        return;
    QHeaderView *header = horizontalHeader();
    header->setStretchLastSection(true);
    header->updateGeometry();
    header->setStretchLastSection(false);
    // Switching the stretch off gives the last section its width from before the stretch
    // back; a header change ends with the default width there, which the view then stores.
    if (header->count() > 0)
        header->resizeSection(header->count() - 1, header->defaultSectionSize());
}

void TableViewWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit advanceCell();
    QTableView::keyPressEvent(event);
}

QModelIndex TableViewWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (cursorAction == MoveEnd && modifiers.testFlag(Qt::ControlModifier))
        fetchAllRows();
    return QTableView::moveCursor(cursorAction, modifiers);
}
