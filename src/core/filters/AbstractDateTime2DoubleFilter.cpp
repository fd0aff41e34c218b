/*
 * Turns the input's date-times into numbers as they are read; without an input each row reads 0.
 */
#include "core/filters/AbstractDateTime2DoubleFilter.h"

#include "core/column/AbstractColumn.h"

double AbstractDateTime2DoubleFilter::valueAt(int row) const
{
    return input(0) ? numberOf(input(0)->dateTimeAt(row)) : 0.0;
}
