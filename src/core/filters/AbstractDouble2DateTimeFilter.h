#ifndef ABSTRACTDOUBLE2DATETIMEFILTER_H
#define ABSTRACTDOUBLE2DATETIMEFILTER_H

#include "core/filters/AbstractSimpleFilter.h"

/**
 * \brief The base of the filters that turn numbers into date-times, months and weekdays.
 *
 * Rows keep the input's validity; subclasses only say which date-time a number stands for.
 */
class AbstractDouble2DateTimeFilter : public AbstractSimpleFilter
{
    Q_OBJECT

public:
    Kelvaro::ColumnDataType dataType() const override;
    QDateTime dateTimeAt(int row) const override;
    QDate dateAt(int row) const override;
    QTime timeAt(int row) const override;

protected:
    bool inputAcceptable(int port, const AbstractColumn *source) const override;
    //! The date-time \a value stands for; invalid for numbers no date can stand for.
    virtual QDateTime dateTimeOf(double value) const = 0;
};

#endif // ABSTRACTDOUBLE2DATETIMEFILTER_H
