#include "analysis/ResultPoints.h"

#include <algorithm>
#include <cstring>
#include <limits>

ResultPoints::ResultPoints(const QVector<double> &x, const QVector<double> &y)
    : QwtPointArrayData(x, y)
{ }

ResultPoints::ResultPoints(const QVector<double> &x, const QVector<double> &y,
                           const QwtInterval &xRange, const QwtInterval &yRange)
    : QwtPointArrayData(x, y), m_xRange(xRange), m_yRange(yRange)
{ }

QRectF ResultPoints::boundingRect() const
{
    // Cached as the toolkit caches it: a rectangle of negative width has not been found yet.
    if (d_boundingRect.width() >= 0.0)
        return d_boundingRect;
    const size_t count = size();
    const QwtInterval x = m_xRange.isValid() ? m_xRange : numberRange(xData().constData(), count);
    const QwtInterval y = m_yRange.isValid() ? m_yRange : numberRange(yData().constData(), count);
    if (!x.isValid() || !y.isValid())
        return QRectF(1.0, 1.0, -2.0, -2.0);
    d_boundingRect =
        QRectF(QPointF(x.minValue(), y.minValue()), QPointF(x.maxValue(), y.maxValue()));
    return d_boundingRect;
}

QwtInterval ResultPoints::numberRange(const double *values, size_t count)
{
    // Every comparison waits for the one before it on the same running extreme: with one
    // extreme per lane the lanes run side by side, and the compiler's vectors of two compare
    // both of their lanes in one instruction, several times faster on a million values.
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    constexpr size_t Pairs = 4;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Pair lowest[Pairs];
    Pair highest[Pairs];
    std::fill_n(lowest, Pairs, Pair{infinity, infinity});
    std::fill_n(highest, Pairs, Pair{-infinity, -infinity});
    size_t i = 0;
    for (; i + 2 * Pairs <= count; i += 2 * Pairs) {
        for (size_t k = 0; k < Pairs; ++k) {
            Pair pair;
            std::memcpy(&pair, values + i + 2 * k, sizeof pair);
            lowest[k] = pair < lowest[k] ? pair : lowest[k];
            highest[k] = pair > highest[k] ? pair : highest[k];
        }
    }
    double low = infinity;
    double high = -infinity;
    for (size_t k = 0; k < Pairs; ++k) {
        for (int lane = 0; lane < 2; ++lane) {
            low = std::min(low, lowest[k][lane]);
            high = std::max(high, highest[k][lane]);
        }
    }
    for (; i < count; ++i) {
        low = values[i] < low ? values[i] : low;
        high = values[i] > high ? values[i] : high;
    }
    return QwtInterval(low, high);
}
