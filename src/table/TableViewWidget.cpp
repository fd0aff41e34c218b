#include "table/TableViewWidget.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>

TableViewWidget::TableViewWidget(QWidget *parent) : QTableView(parent)
{
}

void TableViewWidget::selectAll()
{
    const QAbstractItemModel *cells = model();
    if (!cells || !selectionModel())
        return;
    const int rows = cells->rowCount();
    const int columns = cells->columnCount();
    if (rows < 1 || columns < 1)
        return;
    selectionModel()->select(
        QItemSelection(cells->index(0, 0), cells->index(rows - 1, columns - 1)),
        QItemSelectionModel::Select);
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
