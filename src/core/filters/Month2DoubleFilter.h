#ifndef MONTH2DOUBLEFILTER_H
#define MONTH2DOUBLEFILTER_H

#include "core/filters/AbstractDateTime2DoubleFilter.h"

/**
 * \brief Turns dates into month numbers, 1 to 12; an invalid date gives 0.
 */
class Month2DoubleFilter : public AbstractDateTime2DoubleFilter
{
    Q_OBJECT

protected:
    double numberOf(const QDateTime &value) const override;
};

#endif // MONTH2DOUBLEFILTER_H
