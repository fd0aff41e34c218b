/*
 * Turns axis values into date labels, one date per whole day.
 */
#include "plot2d/DateScaleDraw.h"

#include <cmath>

QString DateScaleDraw::originText() const
{
    return m_origin.toString(Qt::TextDate);
}

QwtText DateScaleDraw::label(double value) const
{
    // Rounds down before the origin too: -0.5 becomes -1.
    const auto days = qint64(std::floor(value));
    const QDate date = m_origin.isValid() ? m_origin.addDays(days) : QDate::fromJulianDay(days);
    return QwtText(date.toString(m_format));
}
