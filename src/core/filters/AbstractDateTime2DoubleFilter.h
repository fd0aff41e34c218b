#ifndef ABSTRACTDATETIME2DOUBLEFILTER_H
#define ABSTRACTDATETIME2DOUBLEFILTER_H

#include "core/filters/ConversionFilter.h"

/**
 * \brief The base of the filters that turn date-times into numbers: Julian dates, month and
 * weekday numbers.
 *
 * Rows keep the input's validity; subclasses only say which number a date-time stands for.
 */
class AbstractDateTime2DoubleFilter
    : public ConversionFilter<Kelvaro::TypeQDateTime, Kelvaro::TypeDouble>
{
    Q_OBJECT

public:
    double valueAt(int row) const override;

protected:
    virtual double numberOf(const QDateTime &value) const = 0;
};

#endif // ABSTRACTDATETIME2DOUBLEFILTER_H
