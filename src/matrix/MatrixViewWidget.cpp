#include "matrix/MatrixViewWidget.h"

#include "widgets/PartGridModel.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

MatrixViewWidget::MatrixViewWidget(QWidget *parent) : QTableView(parent)
{ }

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
