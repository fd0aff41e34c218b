#include "matrix/MatrixViewWidget.h"

#include "widgets/GridHeaderView.h"
#include "widgets/PartGridModel.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

MatrixViewWidget::MatrixViewWidget(QWidget *parent) : QTableView(parent)
{
    // The row and column numbers are measured once for each change of the sections, not for
    // every resize while the window is laid out.
    setHorizontalHeader(GridHeaderView::forTable(Qt::Horizontal, this));
    setVerticalHeader(GridHeaderView::forTable(Qt::Vertical, this));
}

void MatrixViewWidget::selectAll()
{
    if (selectionModel())
        selectionModel()->select(PartGridModel::allCells(model()), QItemSelectionModel::Select);
}

void MatrixViewWidget::keyPressEvent(QKeyEvent *event)
{
    QTableView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit advanceCell();
}
