#include "core/FieldRange.h"

#include <cmath>

namespace {

//! The farthest a pixel quantity of a section may reach: what a 16-bit coordinate holds, far
//! beyond any screen or page, and far enough from the integer range that sums and products
//! of a few such values stay inside it.
constexpr double farthestPixel = 32767;
//! The farthest a plot coordinate may reach: the distance between two such values, which
//! scales and markers take, is still finite.
constexpr double farthestCoordinate = 1e300;

} // namespace

FieldRange FieldRange::coordinates(int first, int last)
{
    return {first, last, -farthestCoordinate, farthestCoordinate};
}

FieldRange FieldRange::pixels(int first, int last)
{
    return {first, last, -farthestPixel, farthestPixel};
}

FieldRange FieldRange::sizes(int first, int last)
{
    return {first, last, 0, farthestPixel};
}

FieldRange FieldRange::pointSizes(int first, int last)
{
    // Glyphs far larger than any page would cost their weight in memory at each drawing.
    return {first, last, -1, 1000};
}

FieldRange FieldRange::angles(int first, int last)
{
    return {first, last, -360, 360};
}

FieldRange FieldRange::codes(int first, int last, int lowest, int highest)
{
    return {first, last, double(lowest), double(highest)};
}

bool FieldRange::admits(const QStringList &fields) const
{
    const int to = qMin(int(fields.size()) - 1, last);
    for (int i = qMax(0, first); i <= to; ++i) {
        if (!admitsText(fields.at(i)))
            return false;
    }
    return true;
}

bool FieldRange::admitsText(const QString &text) const
{
    // A number too large for a double reads as infinite, though it does not count as read.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!std::isfinite(value))
        return false;
    return !ok || (value >= lowest && value <= highest);
}

bool FieldRange::allAdmit(const QStringList &fields, const QVector<FieldRange> &ranges)
{
    for (const FieldRange &range : ranges) {
        if (!range.admits(fields))
            return false;
    }
    return true;
}
