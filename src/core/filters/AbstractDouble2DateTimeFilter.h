#ifndef ABSTRACTDOUBLE2DATETIMEFILTER_H
#define ABSTRACTDOUBLE2DATETIMEFILTER_H

#include "core/filters/DateTimeConversionFilter.h"

/**
 * \brief The base of the filters that turn numbers into date-times, months and weekdays.
 *
 * Rows keep the input's validity; subclasses only say which date-time a number stands for.
 */
class AbstractDouble2DateTimeFilter : public DateTimeConversionFilter<Kelvaro::TypeDouble>
{
    Q_OBJECT

public:
    QDateTime dateTimeAt(int row) const override;

protected:
    //! The date-time \a value stands for; invalid for numbers no date can stand for.
    virtual QDateTime dateTimeOf(double value) const = 0;
};

#endif // ABSTRACTDOUBLE2DATETIMEFILTER_H
