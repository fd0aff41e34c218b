/*
 * Turns the input's numbers into date-times as they are read; without an input each row reads as
 * an invalid date-time.
 */
#include "core/filters/AbstractDouble2DateTimeFilter.h"

#include "core/column/AbstractColumn.h"

QDateTime AbstractDouble2DateTimeFilter::dateTimeAt(int row) const
{
    return input(0) ? dateTimeOf(input(0)->valueAt(row)) : QDateTime();
}
