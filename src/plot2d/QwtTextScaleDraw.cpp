/*
 * Looks up a tick's text by its truncated position; positions without a text give an empty label.
 */
#include "plot2d/QwtTextScaleDraw.h"

#include <cmath>
#include <limits>

QwtTextScaleDraw::QwtTextScaleDraw(const QMap<int, QString> &labels) : m_labels(labels)
{ }

QwtTextScaleDraw::QwtTextScaleDraw(const ScaleDraw &other, const QMap<int, QString> &labels)
    : ScaleDraw(other, QString()), m_labels(labels)
{ }

QwtText QwtTextScaleDraw::label(double value) const
{
    if (!scaleDiv().contains(value))
        return QwtText();
    // Ticks computed a little below an integer still name its text.
    const double position = std::trunc(value + value / 1e6);
    // Converting a double beyond the int range is undefined, so such positions are turned away
    // before the cast.
    if (std::fabs(position) > std::numeric_limits<int>::max())
        return QwtText();
    return QwtText(m_labels.value(int(position)));
}
