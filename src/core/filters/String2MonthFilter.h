#ifndef STRING2MONTHFILTER_H
#define STRING2MONTHFILTER_H

#include "core/filters/AbstractString2DateTimeFilter.h"

/**
 * \brief Reads months from text, as a month number or a month name, and gives the first day
 * of that month in 1900; numbers past 12 or below 1 run into the neighbouring years.
 */
class String2MonthFilter : public AbstractString2DateTimeFilter
{
    Q_OBJECT

protected:
    QDateTime readDateTime(const QString &text) const override;
};

#endif // STRING2MONTHFILTER_H
