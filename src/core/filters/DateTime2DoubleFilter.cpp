#include "core/filters/DateTime2DoubleFilter.h"

double DateTime2DoubleFilter::numberOf(const QDateTime &value) const
{
    // The day number of an invalid date is a huge negative number: it counts as day 0.
    const double day = value.date().isValid() ? double(value.date().toJulianDay()) : 0.0;
    const int msecs = value.time().isValid() ? value.time().msecsSinceStartOfDay() : 0;
    return day + (msecs - 43200000) / 86400000.0;
}
