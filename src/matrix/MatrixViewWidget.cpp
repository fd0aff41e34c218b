#include "matrix/MatrixViewWidget.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

MatrixViewWidget::MatrixViewWidget(QWidget *parent) : QTableView(parent)
{
}

void MatrixViewWidget::selectAll()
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

void MatrixViewWidget::keyPressEvent(QKeyEvent *event)
{
    QTableView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit advanceCell();
}
