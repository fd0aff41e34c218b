/*
 * The number comes from the date part alone; year, day and time of day are dropped.
 */
#include "core/filters/Month2DoubleFilter.h"

double Month2DoubleFilter::numberOf(const QDateTime &value) const
{
    return value.date().month();
}
