#ifndef STRING2DAYOFWEEKFILTER_H
#define STRING2DAYOFWEEKFILTER_H

#include "core/filters/AbstractString2DateTimeFilter.h"

/**
 * \brief Reads weekdays from text, as a day number (1 Monday to 7 Sunday) or a weekday name,
 * and gives that day of January 1900.
 */
class String2DayOfWeekFilter : public AbstractString2DateTimeFilter
{
    Q_OBJECT

protected:
    QDateTime readDateTime(const QString &text) const override;
};

#endif // STRING2DAYOFWEEKFILTER_H
