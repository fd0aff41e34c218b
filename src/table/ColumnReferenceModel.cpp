/*
 * Maps a worksheet part's columns one to one onto the rows of a flat Qt list: column i is row i.
 * The part's signals before a change open the model's begin call and those after it close it, so
 * views see the count change only inside such a pair. Texts are read from the current names, so a
 * header change needs only dataChanged.
 */
#include "table/ColumnReferenceModel.h"

#include "core/column/Column.h"
#include "table/future_Table.h"

namespace {

//! How a formula names the column \a name.
QString reference(const QString &name)
{
    return QStringLiteral("col(\"%1\")").arg(name);
}

} // namespace

ColumnReferenceModel::ColumnReferenceModel(future::Table *table, QObject *parent)
    : QAbstractListModel(parent), m_table(table)
{
    if (!table)
        return;
    using T = future::Table;
    connect(table, &T::columnsAboutToBeInserted, this,
            [this](int before, const QList<Column *> &columns) {
                // Qt wants the last new row, not a count: two columns inserted before 3 become
                // rows 3 to 4.
                beginInsertRows(QModelIndex(), before, before + columns.size() - 1);
            });
    connect(table, &T::columnsInserted, this, &ColumnReferenceModel::endInsertRows);
    connect(table, &T::columnsAboutToBeRemoved, this, [this](int first, int count) {
        beginRemoveRows(QModelIndex(), first, first + count - 1);
    });
    connect(table, &T::columnsRemoved, this, &ColumnReferenceModel::endRemoveRows);
    // Renames, moves and replaced columns all renew the header texts.
    connect(table, &T::headerDataChanged, this, &ColumnReferenceModel::handleHeaderDataChanged);
    connect(table, &T::columnsReplaced, this, [this](int first, int count) {
        handleHeaderDataChanged(Qt::Horizontal, first, first + count - 1);
    });
}

int ColumnReferenceModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent gives 0.
    return m_table && !parent.isValid() ? m_table->columnCount() : 0;
}

QVariant ColumnReferenceModel::data(const QModelIndex &index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()
        || index.row() >= rowCount())
        return QVariant();
    return reference(m_table->column(index.row())->name());
}

void ColumnReferenceModel::handleHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    // An empty range is dropped here: a replacement of 0 columns arrives with last = first - 1.
    if (orientation == Qt::Horizontal && first <= last)
        emit dataChanged(index(first), index(last), {Qt::DisplayRole, Qt::EditRole});
}
