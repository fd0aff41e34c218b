#include "analysis/ResultPoints.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

//! The smallest and largest number among the first \a count values; (+inf, -inf) when there
//! is none, since not-a-number compares false.
std::pair<double, double> range(const double *values, size_t count)
{
    // Every comparison waits for the one before it on the same running extreme: with one
    // extreme per lane the lanes run side by side, several times faster on a million values.
    constexpr size_t Lanes = 8;
    double lowest[Lanes];
    double highest[Lanes];
    std::fill_n(lowest, Lanes, std::numeric_limits<double>::infinity());
    std::fill_n(highest, Lanes, -std::numeric_limits<double>::infinity());
    const auto take = [&](size_t lane, double value) {
        lowest[lane] = value < lowest[lane] ? value : lowest[lane];
        highest[lane] = value > highest[lane] ? value : highest[lane];
    };
    size_t i = 0;
    for (; i + Lanes <= count; i += Lanes) {
        for (size_t lane = 0; lane < Lanes; ++lane)
            take(lane, values[i + lane]);
    }
    for (; i < count; ++i)
        take(0, values[i]);
    return {*std::min_element(lowest, lowest + Lanes), *std::max_element(highest, highest + Lanes)};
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
