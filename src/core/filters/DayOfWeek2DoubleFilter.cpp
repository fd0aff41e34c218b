/*
 * Takes the weekday number from the date alone, ignoring the time.
 */
#include "core/filters/DayOfWeek2DoubleFilter.h"

double DayOfWeek2DoubleFilter::numberOf(const QDateTime &value) const
{
    return value.date().dayOfWeek();
}
