/*
 * Adds a number of units to a base date-time. Years, months and days are split into a whole count,
 * which moves the date, and a fraction, which moves the clock; the shorter units have a fixed
 * length and become one count of milliseconds. Both ways end in DateConversion::addClockMSecs().
 */
#include "core/filters/Double2DateTimeFilter.h"

#include "core/filters/DateConversion.h"

#include <cmath>

namespace {

constexpr double msecsPerDay = 86400000.0;

// Whole units move the date; the fraction of the unit reached, \a unitDays long, moves the clock.
QDateTime addDaysAndFraction(const QDateTime &base, const QDate &date, double fraction,
                             double unitDays)
{
    qint64 msecs = 0;
    // The date is tested here for all callers, which pass on whatever their date arithmetic gave.
    if (!date.isValid() || !DateConversion::roundHalfUp(fraction * unitDays * msecsPerDay, &msecs))
        return QDateTime();
    QDateTime moved = base;
    moved.setDate(date);
    return DateConversion::addClockMSecs(moved, msecs);
}

QDateTime addUnits(const QDateTime &base, double value, double msecsPerUnit)
{
    qint64 msecs = 0;
    if (!DateConversion::roundHalfUp(value * msecsPerUnit, &msecs))
        return QDateTime();
    return DateConversion::addClockMSecs(base, msecs);
}

} // namespace

Double2DateTimeFilter::Double2DateTimeFilter(Unit unit, const QDateTime &reference)
    : m_unit(unit), m_reference(reference)
{ }

Double2DateTimeFilter::Unit Double2DateTimeFilter::unit() const
{
    return m_unit;
}

QDateTime Double2DateTimeFilter::reference() const
{
    return m_reference;
}

QDateTime Double2DateTimeFilter::dateTimeOf(double value) const
{
    // Julian days begin at noon, hence 12:00 on day 0.
    const QDateTime base =
        m_reference.isValid() ? m_reference : QDateTime(QDate::fromJulianDay(0), QTime(12, 0));
    // Never negative, as it is measured from the floor: -0.25 days is one day back and 0.75 of a
    // day forward.
    const double fraction = value - std::floor(value);
    int count = 0;
    qint64 days = 0;
    switch (m_unit) {
    case Years: {
        if (!DateConversion::wholePart(value, &count))
            return QDateTime();
        const QDate date = DateConversion::addMonths(base.date(), qint64(count) * 12);
        // The fraction is scaled by the year reached, not the one left: 1.5 years after 2000-01-01
        // 00:00 reaches 2001-01-01, then adds 0.5 * 365 = 182.5 days, giving 2001-07-02 12:00.
        return addDaysAndFraction(base, date, fraction, date.daysInYear());
    }
    case Months: {
        if (!DateConversion::wholePart(value, &count))
            return QDateTime();
        const QDate date = DateConversion::addMonths(base.date(), count);
        // Likewise half a month is 14 days in a February of 28 days and 15.5 in January.
        return addDaysAndFraction(base, date, fraction, date.daysInMonth());
    }
    case Days:
        if (!DateConversion::wholePart(value, &days))
            return QDateTime();
        return addDaysAndFraction(base, base.date().addDays(days), fraction, 1.0);
    case Hours:
        return addUnits(base, value, 3600000.0);
    case Minutes:
        return addUnits(base, value, 60000.0);
    case Seconds:
        return addUnits(base, value, 1000.0);
    case Milliseconds:
        return addUnits(base, value, 1.0);
    }
    return QDateTime();
}
