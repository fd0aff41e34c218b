#include "plot2d/DateTimeScaleDraw.h"

#include <cmath>

namespace {
constexpr qint64 msecsPerDay = 86400000;
constexpr qint64 msecsToNoon = msecsPerDay / 2;
} // namespace

QString DateTimeScaleDraw::originText() const
{
    return m_origin.toString(m_format);
}

QwtText DateTimeScaleDraw::label(double value) const
{
    // Julian day n begins at noon. The part of a day is taken to the nearest millisecond (a
    // whole minute computed a hair short must not show as ...:59.999) and counted in days and
    // milliseconds, not added to a local time, so that a change to summer time shifts no label.
    const double day = std::floor(value);
    const qint64 sinceMidnight = msecsToNoon + std::llround((value - day) * msecsPerDay);
    const QDate date = QDate::fromJulianDay(qint64(day) + sinceMidnight / msecsPerDay);
    const QTime time = QTime(0, 0).addMSecs(int(sinceMidnight % msecsPerDay));
    return QwtText(QDateTime(date, time).toString(m_format));
}
