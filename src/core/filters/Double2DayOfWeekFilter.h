#ifndef DOUBLE2DAYOFWEEKFILTER_H
#define DOUBLE2DAYOFWEEKFILTER_H

#include "core/filters/AbstractDouble2DateTimeFilter.h"

/**
 * \brief Turns numbers into weekdays: the nearest whole number d, halves upwards, gives day d
 * of January 1900 (1 is a Monday), running on into the neighbouring months.
 */
class Double2DayOfWeekFilter : public AbstractDouble2DateTimeFilter
{
    Q_OBJECT

protected:
    QDateTime dateTimeOf(double value) const override;
};

#endif // DOUBLE2DAYOFWEEKFILTER_H
