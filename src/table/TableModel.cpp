#include "table/TableModel.h"

#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "table/future_Table.h"

#include <QBrush>
#include <QColor>
#include <QIcon>

TableModel::TableModel(future::Table *table, QObject *parent)
    : QAbstractItemModel(parent), m_table(table)
{
    using T = future::Table;
    connect(table, &T::columnsAboutToBeInserted, this, &TableModel::handleColumnsAboutToBeInserted);
    connect(table, &T::columnsInserted, this, &TableModel::handleColumnsInserted);
    connect(table, &T::columnsAboutToBeRemoved, this, &TableModel::handleColumnsAboutToBeRemoved);
    connect(table, &T::columnsRemoved, this, &TableModel::handleColumnsRemoved);
    connect(table, &T::rowsAboutToBeInserted, this, &TableModel::handleRowsAboutToBeInserted);
    connect(table, &T::rowsInserted, this, &TableModel::handleRowsInserted);
    connect(table, &T::rowsAboutToBeRemoved, this, &TableModel::handleRowsAboutToBeRemoved);
    connect(table, &T::rowsRemoved, this, &TableModel::handleRowsRemoved);
    connect(table, &T::dataChanged, this, &TableModel::handleDataChanged);
    connect(table, &T::headerDataChanged, this, &TableModel::headerDataChanged);
}

QModelIndex TableModel::index(int row, int column, const QModelIndex &parent) const
{
    // Views probe past the ends; only cells that exist get an index.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex TableModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table->rowCount();
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table->columnCount();
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    const Column *column = index.isValid() ? m_table->column(index.column()) : nullptr;
    if (!column)
        return QVariant();
    const int row = index.row();
    const bool invalid = column->isInvalidAt(row);
    const auto maskedSuffix = [column, row] {
        return column->isMaskedAt(row) ? QLatin1Char(' ') + tr("(masked)") : QString();
    };
    switch (role) {
    case Qt::DisplayRole:
        if (m_formulaMode)
            return column->formulaAt(row);
        return invalid ? tr("-", "string for invalid rows") : column->stringIO()->textAt(row);
    case Qt::EditRole:
        if (m_formulaMode)
            return column->formulaAt(row);
        return invalid ? QString() : column->stringIO()->textAt(row);
    case Qt::DecorationRole:
        if (m_formulaMode) {
            static const QIcon formulaIcon(QStringLiteral(":/equals.png"));
            return formulaIcon;
        }
        return QVariant();
    case Qt::ToolTipRole:
        if (invalid)
            return tr("invalid cell (ignored in all operations)", "tooltip string for invalid rows")
                + maskedSuffix();
        if (m_formulaMode)
            return column->formulaAt(row);
        return column->stringIO()->textAt(row) + maskedSuffix();
    case Qt::ForegroundRole:
        return invalid ? QVariant(QBrush(QColor(255, 0, 0))) : QVariant();
    case MaskRole:
        return column->isMaskedAt(row);
    case CellFormulaRole:
        return column->formulaAt(row);
    default:
        return QVariant();
    }
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Column *column = index.isValid() ? m_table->column(index.column()) : nullptr;
    if (!column)
        return false;
    const int row = index.row();
    switch (role) {
    case MaskRole:
        column->setMaskedAt(row, value.toBool());
        return true;
    case Qt::EditRole:
        if (!m_formulaMode) {
            column->stringIO()->setTextAt(row, value.toString());
            return true;
        }
        Q_FALLTHROUGH();
    case CellFormulaRole:
        column->setFormulaAt(row, value.toString());
        return true;
    default:
        return false;
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_table->headerData(section, orientation, role);
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return m_readOnly ? flags : flags | Qt::ItemIsEditable;
}

void TableModel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

bool TableModel::isReadOnly() const
{
    return m_readOnly;
}

void TableModel::setFormulaMode(bool on)
{
    m_formulaMode = on;
}

bool TableModel::formulaModeActive() const
{
    return m_formulaMode;
}

void TableModel::handleColumnsAboutToBeInserted(int before, const QList<Column *> &columns)
{
    beginInsertColumns(QModelIndex(), before, before + columns.size() - 1);
}

void TableModel::handleColumnsInserted(int, int)
{
    endInsertColumns();
}

void TableModel::handleColumnsAboutToBeRemoved(int first, int count)
{
    beginRemoveColumns(QModelIndex(), first, first + count - 1);
}

void TableModel::handleColumnsRemoved(int, int)
{
    endRemoveColumns();
}

void TableModel::handleRowsAboutToBeInserted(int before, int count)
{
    beginInsertRows(QModelIndex(), before, before + count - 1);
}

void TableModel::handleRowsInserted(int, int)
{
    endInsertRows();
}

void TableModel::handleRowsAboutToBeRemoved(int first, int count)
{
    beginRemoveRows(QModelIndex(), first, first + count - 1);
}

void TableModel::handleRowsRemoved(int, int)
{
    endRemoveRows();
}

void TableModel::handleDataChanged(int top, int left, int bottom, int right)
{
    emit dataChanged(index(top, left), index(bottom, right));
}
