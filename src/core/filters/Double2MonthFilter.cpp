/*
 * Rounds first, so 12.5 becomes month 13, January 1901; a number that cannot be rounded gives an
 * invalid date-time.
 */
#include "core/filters/Double2MonthFilter.h"

#include "core/filters/DateConversion.h"

QDateTime Double2MonthFilter::dateTimeOf(double value) const
{
    int month = 0;
    return DateConversion::roundHalfUp(value, &month) ? DateConversion::monthDateTime(month)
                                                      : QDateTime();
}
