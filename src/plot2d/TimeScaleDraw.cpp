#include "plot2d/TimeScaleDraw.h"

#include <cmath>

namespace {
constexpr double msecsPerDay = 86400000.0;
}

QString TimeScaleDraw::originText() const
{
    return m_origin.toString(QStringLiteral("hh:mm:ss.zzz"));
}

QwtText TimeScaleDraw::label(double value) const
{
    const QTime origin = m_origin.isValid() ? m_origin : QTime(0, 0);
    // To the nearest millisecond: a whole second computed a hair short must not show as the
    // millisecond before it. Times wrap past midnight.
    const int msecs = int(std::round(std::fmod(value, msecsPerDay)));
    return QwtText(origin.addMSecs(msecs).toString(m_format));
}
