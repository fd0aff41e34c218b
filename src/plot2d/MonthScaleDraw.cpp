/*
 * Labels an axis value with a month name, which cyclicName picks from a cycle of 12.
 */
#include "plot2d/MonthScaleDraw.h"

MonthScaleDraw::MonthScaleDraw(int nameStyle) : m_nameStyle(nameStyle)
{ }

MonthScaleDraw::MonthScaleDraw(const ScaleDraw &other, int nameStyle)
    : ScaleDraw(other, QString()), m_nameStyle(nameStyle)
{ }

QwtText MonthScaleDraw::label(double value) const
{
    return QwtText(cyclicName(value, 12, m_nameStyle, &QLocale::monthName));
}
