#include "table/future_TablePrivate.h"

#include "core/column/Column.h"

#include <algorithm>

namespace {

//! The mark after a column's name: "[X]" for the first kind, "[X2]" with number 2.
QString designationMark(Kelvaro::PlotDesignation designation, int number)
{
    // Indexed by the designation's value.
    static const char *const kinds[] = {nullptr, "X", "Y", "Z", "xEr", "yEr"};
    const char *kind = kinds[designation];
    if (!kind)
        return QString();
    const QString suffix = number > 0 ? QString::number(number) : QString();
    return QLatin1Char('[') + QLatin1String(kind) + suffix + QLatin1Char(']');
}

} // namespace

future::Table::Private::Private(Table *owner) : m_owner(owner)
{ }

future::Table::Private::~Private()
{
    // The tree takes the columns down after the record: they must not tell it anything then.
    for (Column *column : qAsConst(m_columns))
        disconnectColumn(column);
}

int future::Table::Private::columnIndex(const Column *column) const
{
    return m_columns.indexOf(const_cast<Column *>(column));
}

void future::Table::Private::setRowCount(const int &rows)
{
    const int old = m_rowCount;
    if (rows == old)
        return;
    if (rows < old) {
        emit m_owner->rowsAboutToBeRemoved(rows, old - rows);
        m_rowCount = rows;
        emit m_owner->rowsRemoved(rows, old - rows);
    } else {
        emit m_owner->rowsAboutToBeInserted(old, rows - old);
        m_rowCount = rows;
        updateVerticalHeader(old);
        emit m_owner->rowsInserted(old, rows - old);
    }
}

void future::Table::Private::insertColumns(int before, const QList<Column *> &columns)
{
    if (columns.isEmpty() || before < 0 || before > columnCount())
        return;
    int longest = m_rowCount;
    for (const Column *column : columns)
        longest = std::max(longest, column->rowCount());
    setRowCount(longest);

    const int count = columns.size();
    emit m_owner->columnsAboutToBeInserted(before, columns);
    // Spliced in whole: inserting one by one would move the columns behind once per column.
    m_columns = m_columns.mid(0, before) + columns + m_columns.mid(before);
    m_columnWidths.insert(before, count, DefaultColumnWidth);
    for (Column *column : columns)
        connectColumn(column);
    emit m_owner->columnsInserted(before, count);
    updateHorizontalHeader(before, before + count - 1);
}

void future::Table::Private::appendColumns(const QList<Column *> &columns)
{
    insertColumns(columnCount(), columns);
}

void future::Table::Private::removeColumns(int first, int count)
{
    if (count <= 0 || first < 0 || first >= columnCount())
        return;
    count = std::min(count, columnCount() - first);
    emit m_owner->columnsAboutToBeRemoved(first, count);
    for (int i = first; i < first + count; ++i)
        disconnectColumn(m_columns.at(i));
    m_columns.erase(m_columns.begin() + first, m_columns.begin() + first + count);
    m_columnWidths.remove(first, count);
    emit m_owner->columnsRemoved(first, count);
    updateHorizontalHeader(first, columnCount() - 1);
}

void future::Table::Private::moveColumn(int from, int to)
{
    if (from < 0 || from >= columnCount() || to < 0 || to >= columnCount())
        return;
    m_columns.move(from, to);
    m_columnWidths.move(from, to);
    updateHorizontalHeader(std::min(from, to), std::max(from, to));
    if (m_rowCount > 0) {
        emit m_owner->dataChanged(0, from, m_rowCount - 1, from);
        emit m_owner->dataChanged(0, to, m_rowCount - 1, to);
    }
    // The header keeps its sections in place, so the widths follow the columns there.
    if (TableView *view = m_owner->view())
        view->rereadSectionSizes();
}

void future::Table::Private::updateHorizontalHeader(int first, int last)
{
    const int xColumns = static_cast<int>(
        std::count_if(m_columns.cbegin(), m_columns.cend(), [](const Column *column) {
            return column->plotDesignation() == Kelvaro::X;
        }));
    // With several X columns every mark carries the number of the X column it belongs to;
    // columns left of the first X keep the plain mark.
    int number = 0;
    QVector<int> numbers(columnCount(), 0);
    for (int i = 0; i < numbers.size(); ++i) {
        const Kelvaro::PlotDesignation designation = m_columns.at(i)->plotDesignation();
        if (xColumns >= 2 && designation == Kelvaro::X)
            ++number;
        if (xColumns >= 2 && designation != Kelvaro::noDesignation)
            numbers[i] = number;
    }
    // A change of one column can renumber any other (a new X column, the second-last X
    // removed), so besides first .. last every section whose mark changed is announced.
    int top = first;
    int bottom = std::min(last, columnCount() - 1);
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers.at(i) != m_markNumbers.value(i, -1)) {
            top = std::min(top, i);
            bottom = std::max(bottom, i);
        }
    }
    m_markNumbers = numbers;
    if (top <= bottom)
        emit m_owner->headerDataChanged(Qt::Horizontal, std::max(top, 0), bottom);
}

QString future::Table::Private::headerText(int index) const
{
    if (index < 0 || index >= columnCount())
        return QString();
    const Column *column = m_columns.at(index);
    return column->name() + designationMark(column->plotDesignation(), m_markNumbers.value(index));
}

void future::Table::Private::updateVerticalHeader(int start)
{
    if (start < m_rowCount)
        emit m_owner->headerDataChanged(Qt::Vertical, start, m_rowCount - 1);
}

void future::Table::Private::connectColumn(Column *column)
{
    column->setListener(this);
}

void future::Table::Private::disconnectColumn(Column *column)
{
    // A column that has moved on to another table keeps that table's ear.
    if (column->listener() == this)
        column->setListener(nullptr);
}

void future::Table::Private::columnDescriptionChanged(const Column *column)
{
    // Told after every receiver of the notice, the table's window among them, which must
    // hear of a new name before the header changes.
    m_owner->handleDescriptionChange(column);
}

void future::Table::Private::columnModeChanged(const Column *column)
{
    m_owner->handleDataChange(column);
    m_owner->handleModeChange(column);
}

void future::Table::Private::columnPlotDesignationChanged(const Column *column)
{
    m_owner->handlePlotDesignationChange(column);
}

void future::Table::Private::columnDataChanged(const Column *column)
{
    m_owner->handleDataChange(column);
}

void future::Table::Private::columnMaskingChanged(const Column *column)
{
    m_owner->handleDataChange(column);
}

void future::Table::Private::columnRowsAboutToBeInserted(const Column *column, int before,
                                                         int count)
{
    m_owner->handleRowsAboutToBeInserted(column, before, count);
}

void future::Table::Private::columnRowsInserted(const Column *column, int before, int count)
{
    m_owner->handleRowsInserted(column, before, count);
}

void future::Table::Private::columnRowsRemoved(const Column *column, int first, int count)
{
    m_owner->handleRowsRemoved(column, first, count);
}
