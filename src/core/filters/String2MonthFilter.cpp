/*
 * Reads the text as a number or as a short or long month name, and turns the month into a date
 * only if that succeeds.
 */
#include "core/filters/String2MonthFilter.h"

#include "core/filters/DateConversion.h"

QDateTime String2MonthFilter::readDateTime(const QString &text) const
{
    int month = 0;
    return DateConversion::readNumberOrName(text, QStringLiteral("MMM"), QStringLiteral("MMMM"),
                                            &QDate::month, &month)
               ? DateConversion::monthDateTime(month)
               : QDateTime();
}
