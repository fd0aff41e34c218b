/*
 * Turns the values of one column into a drawn box figure. loadData() sorts the values and stores
 * them at the box's current position. drawSeries() copies them into a plain array and hands that
 * to drawBox() and then drawSymbols(), which each derive their statistics from it through
 * SortedValues. Nothing is cached between repaints, so a changed range or style shows at the next
 * drawing. Both drawing steps rely on ascending order and on at least one value; loadData() sees
 * to the first and the early return in drawSeries() to the second.
 */
#include "plot2d/BoxCurve.h"

#include "plot2d/Graph.h"
#include "plot2d/QwtSingleArrayData.h"

#include <QPainter>
#include <QPolygon>

#include <gsl/gsl_sort.h>
#include <gsl/gsl_statistics_double.h>

#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <cmath>
#include <utility>

namespace {

// The coefficient that a range type fixes; \a coefficient for the types that leave it free.
double fixedCoefficient(int type, double coefficient)
{
    // Each fixed number is the upper percentile of its range; limits() takes 100 minus it as the
    // lower one. MinToMax thus gives percentiles 0 and 100, the smallest and the largest value.
    switch (type) {
    case BoxCurve::Percentile25To75:
        return 75.0;
    case BoxCurve::Percentile10To90:
        return 90.0;
    case BoxCurve::Percentile5To95:
        return 95.0;
    case BoxCurve::Percentile1To99:
        return 99.0;
    case BoxCurve::MinToMax:
        return 100.0;
    default:
        return coefficient;
    }
}

// The statistics of at least one value sorted in ascending order. Every read stays inside
// the values, whatever percentile or position is asked for.
class SortedValues
{
public:
    SortedValues(const double *values, int count) : m_values(values), m_count(count) { }

    // With no values the upper bound would be -1, below the lower one, hence the need for at least
    // one value.
    double at(int index) const { return m_values[qBound(0, index, m_count - 1)]; }
    double percentile(double percent) const
    {
        // GSL takes a fraction from 0 to 1 and interpolates between neighbours: for the values 1,
        // 2, 3, 4 the 25th percentile lies at index 0.75 and is 1.75.
        return gsl_stats_quantile_from_sorted_data(m_values, 1, size_t(m_count),
                                                   qBound(0.0, percent / 100.0, 1.0));
    }
    double median() const
    {
        return gsl_stats_median_from_sorted_data(m_values, 1, size_t(m_count));
    }
    double mean() const { return gsl_stats_mean(m_values, 1, size_t(m_count)); }
    //! The sample standard deviation; a single value has no spread.
    double standardDeviation() const
    {
        return m_count < 2 ? 0.0 : gsl_stats_sd(m_values, 1, size_t(m_count));
    }
    double standardError() const { return standardDeviation() / std::sqrt(double(m_count)); }

    //! The lower and upper limit of a range of \a type with \a coefficient.
    std::pair<double, double> limits(int type, double coefficient) const
    {
        switch (type) {
        case BoxCurve::StandardDeviation:
            return around(mean(), coefficient * standardDeviation());
        case BoxCurve::StandardError:
            return around(mean(), coefficient * standardError());
        default:
            // Reached by NoRange as well as the percentile types. A coefficient of 75 gives
            // percentiles 25 and 75.
            return {percentile(100.0 - coefficient), percentile(coefficient)};
        }
    }

private:
    static std::pair<double, double> around(double centre, double distance)
    {
        return {centre - distance, centre + distance};
    }

    // Not owned and not copied, so the array must outlive this object.
    const double *m_values;
    int m_count;
};

} // namespace

BoxCurve::BoxCurve(Table *table, const QString &name, int startRow, int endRow)
    : DataCurve(table, QString(), name, startRow, endRow),
      m_minStyle(QwtSymbol::XCross),
      m_maxStyle(QwtSymbol::XCross),
      m_meanStyle(QwtSymbol::Rect),
      m_p99Style(QwtSymbol::NoSymbol),
      m_p1Style(QwtSymbol::NoSymbol)
{
    setType(Graph::Box);
    // An empty series at x = 0 lets position() find its x value before the first loadData().
    setData(new QwtSingleArrayData(0.0, QVector<double>()));
}

void BoxCurve::copy(const BoxCurve *other)
{
    // Position, values, pen, brush and symbol are not taken over here.
    m_minStyle = other->m_minStyle;
    m_maxStyle = other->m_maxStyle;
    m_meanStyle = other->m_meanStyle;
    m_p99Style = other->m_p99Style;
    m_p1Style = other->m_p1Style;
    m_boxRangeCoeff = other->m_boxRangeCoeff;
    m_whiskersRangeCoeff = other->m_whiskersRangeCoeff;
    m_boxStyle = other->m_boxStyle;
    m_boxWidth = other->m_boxWidth;
    m_boxRangeType = other->m_boxRangeType;
    m_whiskersRangeType = other->m_whiskersRangeType;
}

void BoxCurve::setBoxRange(int type, double coefficient)
{
    // The style is read at the time of the call, so set the box style before its range;
    // setBoxStyle() leaves the range as it is.
    m_boxRangeType = m_boxStyle == PercentileBox ? Percentile10To90 : type;
    // Looked up by the stored type, not the requested one: a percentile box asked for
    // StandardDeviation with 2 gets Percentile10To90 with 90.
    m_boxRangeCoeff = fixedCoefficient(m_boxRangeType, coefficient);
}

void BoxCurve::setWhiskersRange(int type, double coefficient)
{
    m_whiskersRangeType = type;
    m_whiskersRangeCoeff = fixedCoefficient(type, coefficient);
}

double BoxCurve::position() const
{
    const auto *values = dynamic_cast<const QwtSingleArrayData *>(data());
    return values ? values->x() : 0.0;
}

bool BoxCurve::loadData()
{
    QVector<double> values = columnValues();
    if (values.isEmpty()) {
        // The position is read from the present data before the new series takes its place, so the
        // box keeps its x value even while it has no values.
        setData(new QwtSingleArrayData(position(), values));
        remove();
        return false;
    }
    // Sorts in place and ascending. The first and last values serve as minimum and maximum later,
    // and the GSL quantile and median functions need this order.
    gsl_sort(values.data(), 1, size_t(values.size()));
    setData(new QwtSingleArrayData(position(), values));
    return true;
}

QRectF BoxCurve::boundingRect() const
{
    QRectF rect = placedPointsRect();
    if (dataSize() == 0)
        return rect;
    // Values from 10 to 20 get a margin of 2 at each end; a single value or equal values get none.
    const double margin = 0.2 * rect.height();
    return rect.adjusted(-0.5, -margin, 0.5, margin);
}

void BoxCurve::drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                          const QRectF &, int, int) const
{
    const int count = int(dataSize());
    if (!painter || count == 0)
        return;
    // The statistics need all values in one contiguous array, so the requested range of points is
    // ignored.
    QVector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = sample(size_t(i)).y();

    painter->save();
    painter->setPen(pen());
    drawBox(painter, xMap, yMap, values.constData(), count);
    drawSymbols(painter, xMap, yMap, values.constData(), count);
    painter->restore();
}

void BoxCurve::drawBox(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                       const double *values, int count) const
{
    const SortedValues sorted(values, count);
    const double x = position();
    const int px = pixel(xMap, x);
    // The width is a share of the pixels that one x unit covers: with 100 pixels per unit and 80
    // percent it is 81, which puts left and right 40 pixels either side of the centre.
    const int width = (pixel(xMap, x + 0.5) - pixel(xMap, x - 0.5)) * m_boxWidth / 100 + 1;
    const int halfWidth = width / 2;
    const int left = px - halfWidth;
    const int right = px + halfWidth;
    const int median = pixel(yMap, sorted.median());
    const auto [lower, upper] = sorted.limits(m_boxRangeType, m_boxRangeCoeff);
    const int top = pixel(yMap, upper);
    const int bottom = pixel(yMap, lower);
    // The narrow part of a percentile box.
    const int innerLeft = int(px - 0.4 * width);
    const int innerRight = int(px + 0.4 * width);

    painter->setBrush(brush());
    auto drawPolygon = [painter](const QPolygon &polygon) {
        painter->drawPolygon(polygon, Qt::OddEvenFill);
    };
    switch (m_boxStyle) {
    case Rectangle:
        drawPixelRect(painter, left, top, left + width - 1, bottom);
        break;
    case Diamond:
        drawPolygon(QPolygon({{px, top}, {right, median}, {px, bottom}, {left, median}}));
        break;
    case PercentileBox: {
        // The outline is full width at the box limits and narrows to the inner width between the
        // quartiles.
        const int y25 = pixel(yMap, sorted.percentile(25));
        const int y75 = pixel(yMap, sorted.percentile(75));
        drawPolygon(QPolygon({{right, top},
                              {innerRight, y75},
                              {innerRight, y25},
                              {right, bottom},
                              {left, bottom},
                              {innerLeft, y25},
                              {innerLeft, y75},
                              {left, top}}));
        break;
    }
    case Notch: {
        // The confidence interval of the median, in positions among the sorted values.
        const double spread = 1.96 * std::sqrt(double(count));
        // For 100 values the spread is 19.6, giving positions 41 and 60. For 3 values they come to
        // 0 and 4, and at() brings the latter back to the last index, 2.
        const int yLow = pixel(yMap, sorted.at(int(std::ceil((count - spread) * 0.5))));
        const int yHigh = pixel(yMap, sorted.at(int(std::ceil((count + spread) * 0.5))));
        // The waist at the median is a quarter of the box's width, 10 pixels either side for a
        // half width of 40.
        const int notchRight = int(px + 0.25 * halfWidth);
        const int notchLeft = int(px - 0.25 * halfWidth);
        drawPolygon(QPolygon({{right, top},
                              {right, yHigh},
                              {notchRight, median},
                              {right, yLow},
                              {right, bottom},
                              {left, bottom},
                              {left, yLow},
                              {notchLeft, median},
                              {left, yHigh},
                              {left, top}}));
        break;
    }
    default:
        break;
    }

    if (m_whiskersRangeType != NoRange) {
        const int cap = int(width * 0.1);
        const auto [whiskerLower, whiskerUpper] =
            sorted.limits(m_whiskersRangeType, m_whiskersRangeCoeff);
        const int low = pixel(yMap, whiskerLower);
        const int high = pixel(yMap, whiskerUpper);
        painter->drawLine(px - cap, low, px + cap, low);
        painter->drawLine(px - cap, high, px + cap, high);
        // Without a box one line joins the two caps; otherwise each whisker stops at the box edge,
        // and one that ends exactly there needs no line.
        if (m_boxStyle == NoBox) {
            painter->drawLine(px, high, px, low);
        } else {
            if (high != top)
                painter->drawLine(px, high, px, top);
            if (low != bottom)
                painter->drawLine(px, low, px, bottom);
        }
    }

    // Drawn after the filled shape, which would otherwise cover it. A notched box shows its median
    // by the waist instead, and NoBox has no median line.
    switch (m_boxStyle) {
    case Rectangle:
    case Diamond:
        painter->drawLine(left, median, right, median);
        break;
    case PercentileBox:
        painter->drawLine(innerLeft, median, innerRight, median);
        break;
    default:
        break;
    }
}

void BoxCurve::drawSymbols(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                           const double *values, int count) const
{
    // The curve's symbol supplies brush, pen and size for the markers but not their shape, so
    // without a symbol no marker appears.
    const QwtSymbol *curveSymbol = symbol();
    if (!curveSymbol)
        return;
    const SortedValues sorted(values, count);
    const int px = pixel(xMap, position());
    // Later entries are painted over earlier ones where they coincide, so the mean ends up on top.
    const std::pair<int, double> markers[] = {{m_minStyle, values[0]},
                                              {m_maxStyle, values[count - 1]},
                                              {m_p1Style, sorted.percentile(1)},
                                              {m_p99Style, sorted.percentile(99)},
                                              {m_meanStyle, sorted.mean()}};
    for (const auto &[style, value] : markers) {
        if (style == QwtSymbol::NoSymbol)
            continue;
        const QwtSymbol marker(QwtSymbol::Style(style), curveSymbol->brush(), curveSymbol->pen(),
                               curveSymbol->size());
        marker.drawSymbol(painter, QPointF(px, pixel(yMap, value)));
    }
}
