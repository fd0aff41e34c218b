#include "plot2d/DateScaleDraw.h"

#include <cmath>

DateScaleDraw::DateScaleDraw(const QDate &origin, const QString &format)
    : m_origin(origin), m_format(format)
{ }

DateScaleDraw::DateScaleDraw(const ScaleDraw &other, const QDate &origin, const QString &format)
    : ScaleDraw(other, QString()), m_origin(origin), m_format(format)
{ }

QString DateScaleDraw::originText() const
{
    return m_origin.toString(Qt::TextDate);
}

QwtText DateScaleDraw::label(double value) const
{
    const auto days = qint64(std::floor(value));
    const QDate date = m_origin.isValid() ? m_origin.addDays(days) : QDate::fromJulianDay(days);
    return QwtText(date.toString(m_format));
}
