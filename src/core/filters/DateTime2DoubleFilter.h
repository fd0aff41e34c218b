#ifndef DATETIME2DOUBLEFILTER_H
#define DATETIME2DOUBLEFILTER_H

#include "core/filters/AbstractDateTime2DoubleFilter.h"

/**
 * \brief Turns date-times into astronomical Julian dates: 2000-01-01 12:00 is 2451545.0.
 *
 * A missing date counts as day 0 and a missing time as midnight, so an invalid date-time
 * gives -0.5.
 */
class DateTime2DoubleFilter : public AbstractDateTime2DoubleFilter
{
    Q_OBJECT

protected:
    double numberOf(const QDateTime &value) const override;
};

#endif // DATETIME2DOUBLEFILTER_H
