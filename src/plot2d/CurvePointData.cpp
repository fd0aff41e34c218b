#include "plot2d/CurvePointData.h"

#include <QtGlobal>

#include <cmath>

namespace {

//! One side of a rectangle as QRectF keeps it: where it starts and how far it reaches.
struct Side {
    double start;
    double extent;
};

//! Whether taking in a value above \a start and not above \a end, the side's end, leaves
//! the side of \a start and \a extent as it is, bit for bit: QRectF moves a start of -0 to
//! +0, and its end may round.
bool settled(double start, double extent, double end)
{
    const double reach = end - start;
    return std::isfinite(start) && std::isfinite(extent) && !(start == 0 && std::signbit(start))
           && reach == extent && std::signbit(reach) == std::signbit(extent);
}

//! The side that the toolkit's walk over \a count values leaves: it starts at the first,
//! and each further value goes through QRectF::setLeft(qMin(left(), value)) and
//! QRectF::setRight(qMax(right(), value)), rounding included.
Side sideOf(const double *values, int count)
{
    // Plain locals, so that the walk keeps them in registers.
    double start = values[0];
    double extent = 0.0;
    double end = start + extent;
    bool steady = settled(start, extent, end);
    for (int i = 1; i < count; ++i) {
        const double value = values[i];
        if (steady && start < value) {
            if (value <= end)
                continue;
            // The start stays, finite and not -0; the end takes the value, and the extent
            // is above 0.
            extent = value - start;
            end = start + extent;
            // An end that is the value measures the extent again exactly as it was made.
            steady =
                end == value ? std::isfinite(value) : std::isfinite(end) && end - start == extent;
            continue;
        }
        const double diff = qMin(start, value) - start;
        start += diff;
        extent -= diff;
        extent = qMax(start + extent, value) - start;
        end = start + extent;
        steady = settled(start, extent, end);
    }
    Side side;
    side.start = start;
    side.extent = extent;
    return side;
}

} // namespace

CurvePointData::CurvePointData(const QVector<double> &x, const QVector<double> &y)
    : QwtPointArrayData(x, y)
{ }

QRectF CurvePointData::boundingRect() const
{
    const int count = int(size());
    if (count == 0)
        return QwtPointArrayData::boundingRect();
    // Kept as the toolkit keeps it: a rectangle of negative width is measured again.
    if (d_boundingRect.width() < 0.0) {
        const Side x = sideOf(xData().constData(), count);
        const Side y = sideOf(yData().constData(), count);
        d_boundingRect = QRectF(x.start, y.start, x.extent, y.extent);
    }
    return d_boundingRect;
}
