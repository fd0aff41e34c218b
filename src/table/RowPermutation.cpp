#include "table/RowPermutation.h"

#include "core/IntervalBase.h"
#include "core/column/Column.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

template <typename T>
struct Keyed {
    T key;
    int row;
};

// A stable sort: rows of equal keys keep their order in either direction.
template <typename T>
QVector<int> sortedRows(std::vector<Keyed<T>> keys, bool ascending)
{
    using Key = Keyed<T>;
    if (ascending)
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key &a, const Key &b) { return a.key < b.key; });
    else
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key &a, const Key &b) { return b.key < a.key; });
    QVector<int> rows;
    rows.reserve(int(keys.size()));
    for (const Key &keyed : keys)
        rows << keyed.row;
    return rows;
}

// NaN has no place among the numbers, so it is kept out of the sort and put after them.
QVector<int> numberOrder(const Column &key, bool ascending)
{
    const int n = key.rowCount();
    std::vector<Keyed<double>> keys;
    keys.reserve(n);
    QVector<int> nanRows;
    for (int row = 0; row < n; ++row) {
        const double value = key.valueAt(row);
        if (std::isnan(value))
            nanRows << row;
        else
            keys.push_back({value, row});
    }
    return sortedRows(std::move(keys), ascending) << nanRows;
}

template <typename T, typename Read>
QVector<int> keyOrder(int n, Read read, bool ascending)
{
    std::vector<Keyed<T>> keys;
    keys.reserve(n);
    for (int row = 0; row < n; ++row)
        keys.push_back({read(row), row});
    return sortedRows(std::move(keys), ascending);
}

// Whether each of the rows 0 .. rows - 1 lies in one of \a intervals.
std::vector<bool> rowFlags(const QList<Interval<int>> &intervals, int rows)
{
    std::vector<bool> flags(rows, false);
    for (const Interval<int> &interval : intervals) {
        const int last = std::min(interval.end(), rows - 1);
        for (int row = std::max(interval.start(), 0); row <= last; ++row)
            flags[row] = true;
    }
    return flags;
}

} // namespace

RowPermutation RowPermutation::sortingBy(const Column &key, bool ascending)
{
    const int n = key.rowCount();
    switch (key.dataType()) {
    case Kelvaro::TypeDouble:
        return RowPermutation(numberOrder(key, ascending));
    case Kelvaro::TypeQString:
        return RowPermutation(keyOrder<QString>(
            n, [&key](int row) { return key.textAt(row); }, ascending));
    case Kelvaro::TypeQDateTime:
        return RowPermutation(keyOrder<QDateTime>(
            n, [&key](int row) { return key.dateTimeAt(row); }, ascending));
    }
    return RowPermutation(QVector<int>());
}

void RowPermutation::applyTo(Column *column) const
{
    const int n = size();
    if (!column || n == 0)
        return;
    // Rows beyond the column's data are empty cells: they arrive as invalid rows, never as
    // made-up zeros.
    const int own = column->rowCount();
    const std::vector<bool> invalid = rowFlags(column->invalidIntervals(), own);
    const QList<Interval<int>> invalidRuns = IntervalBase<int>::runsWhere(0, n, [&](int k) {
        const int row = m_rows.at(k);
        return row >= own || invalid[row];
    });

    // The cells in their new order, in a column of no project, so that building it leaves
    // no undo step; one row copy takes them over.
    std::unique_ptr<Column> reordered;
    switch (column->dataType()) {
    case Kelvaro::TypeDouble: {
        QVector<double> values(n);
        for (int k = 0; k < n; ++k)
            values[k] = column->valueAt(m_rows.at(k));
        reordered = std::make_unique<Column>(QStringLiteral("temp"), values, invalidRuns);
        break;
    }
    case Kelvaro::TypeQString: {
        QStringList texts;
        texts.reserve(n);
        for (int k = 0; k < n; ++k)
            texts << column->textAt(m_rows.at(k));
        reordered = std::make_unique<Column>(QStringLiteral("temp"), texts, invalidRuns);
        break;
    }
    case Kelvaro::TypeQDateTime: {
        QList<QDateTime> dateTimes;
        dateTimes.reserve(n);
        for (int k = 0; k < n; ++k)
            dateTimes << column->dateTimeAt(m_rows.at(k));
        reordered = std::make_unique<Column>(QStringLiteral("temp"), dateTimes, invalidRuns);
        break;
    }
    }
    if (!reordered)
        return;
    // With no rows below the sorted ones to keep, the column can take over the whole block,
    // which shares the new cells instead of copying them.
    if (own <= n)
        column->copy(reordered.get());
    else
        column->copyRows(reordered.get(), 0, 0, n);

    const QList<Interval<int>> masks = column->maskedIntervals();
    if (masks.isEmpty())
        return;
    const std::vector<bool> masked = rowFlags(masks, n);
    QList<Interval<int>> moved =
        IntervalBase<int>::runsWhere(0, n, [&](int k) { return bool(masked[m_rows.at(k)]); });
    // Masks below the sorted rows stay where they are.
    for (const Interval<int> &interval : masks) {
        if (interval.end() >= n)
            moved << Interval<int>(std::max(interval.start(), n), interval.end());
    }
    column->replaceMasks(moved);
}
