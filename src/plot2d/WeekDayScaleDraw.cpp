/*
 * Labels axis values with weekday names, passing a cycle length of seven and the chosen name style
 * to cyclicName().
 */
#include "plot2d/WeekDayScaleDraw.h"

WeekDayScaleDraw::WeekDayScaleDraw(int nameStyle) : m_nameStyle(nameStyle)
{ }

WeekDayScaleDraw::WeekDayScaleDraw(const ScaleDraw &other, int nameStyle)
    : ScaleDraw(other, QString()), m_nameStyle(nameStyle)
{ }

QwtText WeekDayScaleDraw::label(double value) const
{
    return QwtText(cyclicName(value, 7, m_nameStyle, &QLocale::dayName));
}
