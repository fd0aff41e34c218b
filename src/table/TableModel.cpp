#include "table/TableModel.h"

#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "table/future_Table.h"

#include <QBrush>
#include <QColor>
#include <QIcon>

TableModel::TableModel(future::Table *table, QObject *parent)
    : PartGridModel(parent), m_table(table), m_formulaIcon(QStringLiteral(":/equals.png"))
{
    connect(table, &future::Table::columnsAboutToBeInserted, this,
            [this](int before, const QList<Column *> &columns) {
                beginColumnInsertion(before, columns.size());
            });
    followStructure(table);
    connect(table, &future::Table::headerDataChanged, this, &TableModel::headerDataChanged);
}

int TableModel::partRowCount() const
{
    return m_table->rowCount();
}

int TableModel::partColumnCount() const
{
    return m_table->columnCount();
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
        return m_formulaMode ? QVariant(m_formulaIcon) : QVariant();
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
