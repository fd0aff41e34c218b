#include "analysis/ResultPoints.h"

#include <limits>
#include <utility>

namespace {

//! The smallest and largest number among the first \a count values; (+inf, -inf) when there
//! is none, since not-a-number compares false.
std::pair<double, double> range(const double *values, size_t count)
{
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (size_t i = 0; i < count; ++i) {
        const double value = values[i];
        lowest = value < lowest ? value : lowest;
        highest = value > highest ? value : highest;
    }
    return {lowest, highest};
}

} // namespace

ResultPoints::ResultPoints(const QVector<double> &x, const QVector<double> &y)
    : QwtPointArrayData(x, y)
{ }

QRectF ResultPoints::boundingRect() const
{
    // Cached as the toolkit caches it: a rectangle of negative width has not been found yet.
    if (d_boundingRect.width() >= 0.0)
        return d_boundingRect;
    const size_t count = size();
    const auto [left, right] = range(xData().constData(), count);
    const auto [bottom, top] = range(yData().constData(), count);
    if (left > right || bottom > top)
        return QRectF(1.0, 1.0, -2.0, -2.0);
    d_boundingRect = QRectF(QPointF(left, bottom), QPointF(right, top));
    return d_boundingRect;
}
