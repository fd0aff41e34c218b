/*
 * Gives each comment model no parent, so the view itself deletes it on replacement or destruction.
 */
#include "table/TableCommentsHeaderView.h"

#include "table/TableCommentsHeaderModel.h"

TableCommentsHeaderView::TableCommentsHeaderView(QWidget *parent)
    : GridHeaderView(Qt::Horizontal, parent)
{ }

TableCommentsHeaderView::~TableCommentsHeaderView()
{
    delete qobject_cast<TableCommentsHeaderModel *>(model());
}

void TableCommentsHeaderView::setModel(QAbstractItemModel *model)
{
    auto *previous = qobject_cast<TableCommentsHeaderModel *>(this->model());
    auto *comments = new TableCommentsHeaderModel(model);
    GridHeaderView::setModel(comments);
    // The base call made this connection; kept, it would insert the sections twice.
    disconnect(comments, SIGNAL(columnsInserted(QModelIndex, int, int)), this,
               SLOT(sectionsInserted(QModelIndex, int, int)));
    // Deleted last, since the base call still disconnects from it.
    delete previous;
}
