#include "widgets/PartGridModel.h"

PartGridModel::PartGridModel(QObject *parent) : QAbstractItemModel(parent)
{ }

QModelIndex PartGridModel::index(int row, int column, const QModelIndex &parent) const
{
    // Views probe past the ends; only cells that exist get an index.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex PartGridModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int PartGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : partRowCount();
}

int PartGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : partColumnCount();
}

void PartGridModel::beginColumnInsertion(int before, int count)
{
    beginInsertColumns(QModelIndex(), before, before + count - 1);
}

void PartGridModel::announceCellsChanged(int top, int left, int bottom, int right)
{
    emit dataChanged(index(top, left), index(bottom, right));
}

QItemSelection PartGridModel::allCells(const QAbstractItemModel *model)
{
    if (!model || model->rowCount() < 1 || model->columnCount() < 1)
        return QItemSelection();
    return QItemSelection(model->index(0, 0),
                          model->index(model->rowCount() - 1, model->columnCount() - 1));
}
