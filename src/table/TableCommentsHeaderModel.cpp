/*
 * Answers counts and header texts by asking the worksheet model on each call, keeping only a
 * guarded pointer to it. A view therefore needs just the relayed signals to know when to ask
 * again. headerData() leans on columnCount(), which turns a vanished worksheet model into zero
 * columns, so one range check covers both cases.
 */
#include "table/TableCommentsHeaderModel.h"

#include "table/TableModel.h"

TableCommentsHeaderModel::TableCommentsHeaderModel(QAbstractItemModel *tableModel, QObject *parent)
    : QAbstractTableModel(parent), m_tableModel(tableModel)
{
    // Without a model nothing is connected and both counts stay zero.
    if (!tableModel)
        return;
    // The column signals are private to the model that emits them, so they can only be
    // relayed signal to signal.
    for (const char *signal : {SIGNAL(headerDataChanged(Qt::Orientation, int, int)),
                               SIGNAL(columnsAboutToBeInserted(QModelIndex, int, int)),
                               SIGNAL(columnsAboutToBeRemoved(QModelIndex, int, int)),
                               SIGNAL(columnsInserted(QModelIndex, int, int)),
                               SIGNAL(columnsRemoved(QModelIndex, int, int))})
        connect(tableModel, signal, this, signal);
}

int TableCommentsHeaderModel::rowCount(const QModelIndex &) const
{
    return m_tableModel ? m_tableModel->rowCount() : 0;
}

int TableCommentsHeaderModel::columnCount(const QModelIndex &) const
{
    return m_tableModel ? m_tableModel->columnCount() : 0;
}

QVariant TableCommentsHeaderModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

QVariant TableCommentsHeaderModel::headerData(int section, Qt::Orientation orientation,
                                              int role) const
{
    // With three columns, sections 0 to 2 pass and 3 yields an empty variant; without a model no
    // section passes, so the pointer below is never null.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= columnCount())
        return QVariant();
    return m_tableModel->headerData(section, Qt::Horizontal, TableModel::ColumnCommentRole);
}

Qt::ItemFlags TableCommentsHeaderModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsEnabled;
}
