#ifndef ABSTRACTSTRING2DATETIMEFILTER_H
#define ABSTRACTSTRING2DATETIMEFILTER_H

#include "core/filters/DateTimeConversionFilter.h"

/**
 * \brief The base of the filters that read date-times from text: date-times, months and
 * weekdays.
 *
 * A row is invalid when its text stands for no date-time, or else when the input marks it
 * invalid. Subclasses only say what a text stands for.
 */
class AbstractString2DateTimeFilter : public DateTimeConversionFilter<Kelvaro::TypeQString>
{
    Q_OBJECT

public:
    QDateTime dateTimeAt(int row) const override;
    bool isInvalidAt(int row) const override;
    bool isInvalid(const Interval<int> &i) const override;
    QList<Interval<int>> invalidIntervals() const override;

protected:
    //! The date-time \a text stands for; invalid when it stands for none.
    virtual QDateTime readDateTime(const QString &text) const = 0;
};

#endif // ABSTRACTSTRING2DATETIMEFILTER_H
