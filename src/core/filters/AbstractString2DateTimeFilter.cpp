#include "core/filters/AbstractString2DateTimeFilter.h"

#include "core/column/AbstractColumn.h"

Kelvaro::ColumnDataType AbstractString2DateTimeFilter::dataType() const
{
    return Kelvaro::TypeQDateTime;
}

QDateTime AbstractString2DateTimeFilter::dateTimeAt(int row) const
{
    return input(0) ? readDateTime(input(0)->textAt(row)) : QDateTime();
}

QDate AbstractString2DateTimeFilter::dateAt(int row) const
{
    return dateTimeAt(row).date();
}

QTime AbstractString2DateTimeFilter::timeAt(int row) const
{
    return dateTimeAt(row).time();
}

bool AbstractString2DateTimeFilter::isInvalidAt(int row) const
{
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

bool AbstractString2DateTimeFilter::inputAcceptable(int, const AbstractColumn *source) const
{
    return source->dataType() == Kelvaro::TypeQString;
}
