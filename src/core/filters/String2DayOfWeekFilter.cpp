/*
 * Reads the text as a number or as a short or long weekday name, and turns the day into a date
 * only if that succeeds.
 */
#include "core/filters/String2DayOfWeekFilter.h"

#include "core/filters/DateConversion.h"

QDateTime String2DayOfWeekFilter::readDateTime(const QString &text) const
{
    int day = 0;
    return DateConversion::readNumberOrName(text, QStringLiteral("ddd"), QStringLiteral("dddd"),
                                            &QDate::dayOfWeek, &day)
               ? DateConversion::weekdayDateTime(day)
               : QDateTime();
}
