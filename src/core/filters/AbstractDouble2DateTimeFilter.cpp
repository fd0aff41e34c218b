#include "core/filters/AbstractDouble2DateTimeFilter.h"

#include "core/column/AbstractColumn.h"

Kelvaro::ColumnDataType AbstractDouble2DateTimeFilter::dataType() const
{
    return Kelvaro::TypeQDateTime;
}

QDateTime AbstractDouble2DateTimeFilter::dateTimeAt(int row) const
{
    return input(0) ? dateTimeOf(input(0)->valueAt(row)) : QDateTime();
}

QDate AbstractDouble2DateTimeFilter::dateAt(int row) const
{
    return dateTimeAt(row).date();
}

QTime AbstractDouble2DateTimeFilter::timeAt(int row) const
{
    return dateTimeAt(row).time();
}

bool AbstractDouble2DateTimeFilter::inputAcceptable(int, const AbstractColumn *source) const
{
    return source->dataType() == Kelvaro::TypeDouble;
}
