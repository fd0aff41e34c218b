#include "table/TableModel.h"

#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "table/future_Table.h"

#include <QBrush>
#include <QColor>
#include <QIcon>

#include <algorithm>
#include <climits>

TableModel::TableModel(future::Table *table, QObject *parent)
    : PartGridModel(parent),
      m_table(table),
      m_shownRows(std::min(table->rowCount(), RowsAtOnce)),
      m_shownRowsAfter(m_shownRows),
      m_formulaIcon(QStringLiteral(":/equals.png"))
{
    connect(table, &future::Table::columnsAboutToBeInserted, this,
            [this](int before, const QList<Column *> &columns) {
                beginColumnInsertion(before, columns.size());
            });
    followStructure(table);
    connect(table, &future::Table::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    emit headerDataChanged(orientation, first, last);
                else if (first < m_shownRows)
                    emit headerDataChanged(orientation, first, std::min(last, m_shownRows - 1));
            });
}

int TableModel::partRowCount() const
{
    return m_shownRows;
}

bool TableModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_shownRows < m_table->rowCount();
}

void TableModel::fetchMore(const QModelIndex &parent)
{
    // Steps as large as all the rows before them reach the end of any part in a few fetches,
    // while the view's cost stays in proportion to the rows it reached.
    if (!parent.isValid())
        showRows(m_shownRows + std::max(m_shownRows, RowsAtOnce));
}

void TableModel::showRow(int row)
{
    // With rows to spare below it, so that the last row held, whose selection reaches on to
    // the part's end, stays out of sight until the view scrolls there and fetches more.
    if (row >= m_shownRows)
        showRows(int(std::min(qint64(row) + 1 + RowsAtOnce, qint64(INT_MAX))));
}

void TableModel::showRows(int rows)
{
    const int target = std::min(rows, m_table->rowCount());
    if (target <= m_shownRows)
        return;
    beginInsertRows(QModelIndex(), m_shownRows, target - 1);
    m_shownRows = m_shownRowsAfter = target;
    endInsertRows();
}

void TableModel::beginRowInsertion(int before, int count)
{
    // The part only grows at its end. Rows added below rows the model does not hold yet are
    // fetched with those; rows added right after the last one held are held too, at most as
    // many as the model holds at first.
    if (before != m_shownRows)
        return;
    const int shown = std::min(count, RowsAtOnce);
    m_shownRowsAfter = m_shownRows + shown;
    PartGridModel::beginRowInsertion(before, shown);
}

void TableModel::endRowInsertion()
{
    if (m_shownRowsAfter == m_shownRows)
        return;
    m_shownRows = m_shownRowsAfter;
    PartGridModel::endRowInsertion();
}

void TableModel::beginRowRemoval(int first, int)
{
    // The part only shrinks at its end, so every row the model holds from first on goes.
    if (first >= m_shownRows)
        return;
    m_shownRowsAfter = first;
    PartGridModel::beginRowRemoval(first, m_shownRows - first);
}

void TableModel::endRowRemoval()
{
    if (m_shownRowsAfter == m_shownRows)
        return;
    m_shownRows = m_shownRowsAfter;
    PartGridModel::endRowRemoval();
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
