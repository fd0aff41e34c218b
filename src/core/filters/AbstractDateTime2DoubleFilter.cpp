#include "core/filters/AbstractDateTime2DoubleFilter.h"

#include "core/column/AbstractColumn.h"

Kelvaro::ColumnDataType AbstractDateTime2DoubleFilter::dataType() const
{
    return Kelvaro::TypeDouble;
}

double AbstractDateTime2DoubleFilter::valueAt(int row) const
{
    return input(0) ? numberOf(input(0)->dateTimeAt(row)) : 0.0;
}

bool AbstractDateTime2DoubleFilter::inputAcceptable(int, const AbstractColumn *source) const
{
    return source->dataType() == Kelvaro::TypeQDateTime;
}
