/*
 * Rounds first, so 7.5 becomes day 8, Monday 1900-01-08; a number that cannot be rounded gives an
 * invalid date-time.
 */
#include "core/filters/Double2DayOfWeekFilter.h"

#include "core/filters/DateConversion.h"

QDateTime Double2DayOfWeekFilter::dateTimeOf(double value) const
{
    int day = 0;
    return DateConversion::roundHalfUp(value, &day) ? DateConversion::weekdayDateTime(day)
                                                    : QDateTime();
}
