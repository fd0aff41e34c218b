#ifndef DAYOFWEEK2DOUBLEFILTER_H
#define DAYOFWEEK2DOUBLEFILTER_H

#include "core/filters/AbstractDateTime2DoubleFilter.h"

/**
 * \brief Turns dates into weekday numbers, 1 Monday to 7 Sunday; an invalid date gives 0.
 */
class DayOfWeek2DoubleFilter : public AbstractDateTime2DoubleFilter
{
    Q_OBJECT

protected:
    double numberOf(const QDateTime &value) const override;
};

#endif // DAYOFWEEK2DOUBLEFILTER_H
