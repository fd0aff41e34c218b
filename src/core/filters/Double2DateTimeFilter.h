#ifndef DOUBLE2DATETIMEFILTER_H
#define DOUBLE2DATETIMEFILTER_H

#include "core/filters/AbstractDouble2DateTimeFilter.h"

/**
 * \brief Turns numbers into date-times: a count of a unit after a reference date-time, or,
 * without a reference, astronomical Julian dates (2451545.0 is 2000-01-01 12:00).
 *
 * The arithmetic runs on the calendar and the clock, so results do not depend on the time
 * zone; numbers no date can stand for give an invalid date-time. The settings serve one
 * conversion and are not saved.
 */
class Double2DateTimeFilter : public AbstractDouble2DateTimeFilter
{
    Q_OBJECT

public:
    enum Unit {
        Years = 0,
        Months = 1,
        Days = 2,
        Hours = 3,
        Minutes = 4,
        Seconds = 5,
        Milliseconds = 6
    };
    Q_ENUM(Unit)

    //! Without a valid \a reference the numbers count from the start of Julian day 0, noon.
    explicit Double2DateTimeFilter(Unit unit = Days, const QDateTime &reference = QDateTime());

    Unit unit() const;
    QDateTime reference() const;

protected:
    QDateTime dateTimeOf(double value) const override;

private:
    Unit m_unit;
    QDateTime m_reference;
};

#endif // DOUBLE2DATETIMEFILTER_H
