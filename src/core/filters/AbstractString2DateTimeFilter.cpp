/*
 * Each call to dateTimeAt() reads the row's text anew, and isInvalidAt() judges a row by that
 * result before asking the input.
 */
#include "core/filters/AbstractString2DateTimeFilter.h"

#include "core/column/AbstractColumn.h"

QDateTime AbstractString2DateTimeFilter::dateTimeAt(int row) const
{
    return input(0) ? readDateTime(input(0)->textAt(row)) : QDateTime();
}

bool AbstractString2DateTimeFilter::isInvalidAt(int row) const
{
    // Without an input no row counts as invalid, although dateTimeAt() gives an invalid date-time.
    if (!input(0))
        return false;
    return !dateTimeAt(row).isValid() || input(0)->isInvalidAt(row);
}

bool AbstractString2DateTimeFilter::isInvalid(const Interval<int> &i) const
{
    return noRowConverts(i);
}

QList<Interval<int>> AbstractString2DateTimeFilter::invalidIntervals() const
{
    return nonConvertingRuns();
}
