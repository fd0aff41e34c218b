#ifndef DOUBLE2MONTHFILTER_H
#define DOUBLE2MONTHFILTER_H

#include "core/filters/AbstractDouble2DateTimeFilter.h"

/**
 * \brief Turns numbers into months: the nearest whole number m, halves upwards, gives the
 * first day of month m of 1900, numbers past 12 or below 1 running into the neighbouring years.
 */
class Double2MonthFilter : public AbstractDouble2DateTimeFilter
{
    Q_OBJECT

protected:
    QDateTime dateTimeOf(double value) const override;
};

#endif // DOUBLE2MONTHFILTER_H
