/*
 * Presents a part as a flat table, asking it for its size on demand and passing its announced
 * changes on to the views. A structural change arrives as a begin call before it and an end call
 * after it, and views need that pairing to keep their indexes right. Changed cells are clipped to
 * those the model has.
 */
#include "widgets/PartGridModel.h"

#include <algorithm>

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
    // The last column is inclusive: 3 columns before column 2 become 2 to 4. Qt does not accept a
    // count below 1, which would put the last before the first.
    beginInsertColumns(QModelIndex(), before, before + count - 1);
}

void PartGridModel::beginRowInsertion(int before, int count)
{
    beginInsertRows(QModelIndex(), before, before + count - 1);
}

void PartGridModel::endRowInsertion()
{
    endInsertRows();
}

void PartGridModel::beginRowRemoval(int first, int count)
{
    beginRemoveRows(QModelIndex(), first, first + count - 1);
}

void PartGridModel::endRowRemoval()
{
    endRemoveRows();
}

void PartGridModel::announceCellsChanged(int top, int left, int bottom, int right)
{
    // Only the far ends are clipped: changed rows 5 to 9 become 5 to 6 in a model of 7 rows, and
    // nothing is emitted in one of 4.
    const int lastRow = std::min(bottom, rowCount() - 1);
    const int lastColumn = std::min(right, columnCount() - 1);
    if (top <= lastRow && left <= lastColumn)
        emit dataChanged(index(top, left), index(lastRow, lastColumn));
}

QItemSelection PartGridModel::allCells(const QAbstractItemModel *model)
{
    if (!model || model->rowCount() < 1 || model->columnCount() < 1)
        return QItemSelection();
    return QItemSelection(model->index(0, 0),
                          model->index(model->rowCount() - 1, model->columnCount() - 1));
}
