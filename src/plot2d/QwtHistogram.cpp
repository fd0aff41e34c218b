#include "plot2d/QwtHistogram.h"

#include <gsl/gsl_histogram.h>
#include <gsl/gsl_statistics_double.h>
#include <gsl/gsl_vector.h>

#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int automaticBins = 10;
// More bins than a canvas has pixels only cost memory.
constexpr double mostBins = 1e6;

// The number of bins that user binning makes; 0 when it can make none.
int userBinCount(double binSize, double begin, double end)
{
    if (!(binSize > 0.0) || !std::isfinite(binSize) || !std::isfinite(begin) || !std::isfinite(end))
        return 0;
    const double bins = std::trunc((end - begin) / binSize + 1.0);
    return bins >= 1.0 && bins <= mostBins ? int(bins) : 0;
}

} // namespace

QwtHistogram::QwtHistogram(Table *table, const QString &name, int startRow, int endRow)
    : QwtBarCurve(Vertical, table, QStringLiteral("dummy"), name, startRow, endRow)
{ }

void QwtHistogram::copy(const QwtHistogram *other)
{
    QwtBarCurve::copy(other);
    m_autoBinning = other->m_autoBinning;
    m_binSize = other->m_binSize;
    m_begin = other->m_begin;
    m_end = other->m_end;
}

bool QwtHistogram::setBinning(bool autoBinning, double binSize, double begin, double end)
{
    if (!autoBinning && userBinCount(binSize, begin, end) == 0)
        return false;
    m_autoBinning = autoBinning;
    m_binSize = binSize;
    m_begin = begin;
    m_end = end;
    return true;
}

QVector<double> QwtHistogram::binEdges(const QVector<double> &values)
{
    int bins = automaticBins;
    if (m_autoBinning) {
        const gsl_vector_const_view view =
            gsl_vector_const_view_array(values.constData(), size_t(values.size()));
        double smallest = 0.0;
        double largest = 0.0;
        gsl_vector_minmax(&view.vector, &smallest, &largest);
        m_begin = std::floor(smallest);
        m_end = std::ceil(largest);
        // Equal whole numbers leave no range to divide.
        if (m_end == m_begin)
            m_end = m_begin + 1.0;
        m_binSize = (m_end - m_begin) / bins;
    } else {
        bins = userBinCount(m_binSize, m_begin, m_end);
        if (bins == 0)
            return {};
    }

    QVector<double> edges(bins + 1);
    for (int k = 0; k <= bins; ++k) {
        edges[k] = m_autoBinning ? m_begin + (double(k) / bins) * (m_end - m_begin)
                                 : m_begin + k * m_binSize;
    }
    // Bins too narrow for the size of their edges collapse into one another.
    const auto notRising = [](double lower, double upper) {
        return !(upper > lower);
    };
    if (std::adjacent_find(edges.cbegin(), edges.cend(), notRising) != edges.cend())
        return {};
    return edges;
}

bool QwtHistogram::loadData()
{
    const QVector<double> values = columnValues();
    if (values.size() < 2 || (values.size() == 2 && values.at(0) == values.at(1))) {
        setSamples(QVector<QPointF>{QPointF(0, 0), QPointF(0, 0)});
        return false;
    }
    const QVector<double> edges = binEdges(values);
    if (edges.isEmpty())
        return false;

    const size_t bins = size_t(edges.size() - 1);
    const std::unique_ptr<gsl_histogram, decltype(&gsl_histogram_free)> histogram(
        gsl_histogram_alloc(bins), gsl_histogram_free);
    if (!histogram)
        return false;
    gsl_histogram_set_ranges(histogram.get(), edges.constData(), size_t(edges.size()));
    // The last bin holds its upper edge as well, so that the largest value of automatic
    // binning, which lies on the end, is counted.
    const double top = edges.last();
    const double lastLower = edges.at(int(bins) - 1);
    for (const double value : values)
        gsl_histogram_increment(histogram.get(), value == top ? lastLower : value);

    QVector<double> counts(static_cast<int>(bins));
    for (size_t k = 0; k < bins; ++k)
        counts[int(k)] = gsl_histogram_get(histogram.get(), k);
    setSamples(edges.mid(0, int(bins)), counts);

    // The statistics are the data's own, not those of the bin centres, whatever the binning.
    const size_t count = size_t(values.size());
    m_mean = gsl_stats_mean(values.constData(), 1, count);
    m_standardDeviation = gsl_stats_sd_with_fixed_mean(values.constData(), 1, count, m_mean);
    gsl_stats_minmax(&m_minimum, &m_maximum, values.constData(), 1, count);
    return true;
}

QRectF QwtHistogram::boundingRect() const
{
    QRectF rect = QwtPlotCurve::boundingRect();
    if (dataSize() == 0)
        return rect;
    // The points are lower edges: the last bar reaches one bin further.
    rect.setRight(rect.right() + m_binSize);
    rect.setBottom(1.2 * rect.bottom());
    rect.setTop(0.0);
    return rect;
}

void QwtHistogram::drawBars(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                            int from, int to) const
{
    const int ref = pixel(yMap, baseline());
    const double lower = sample(size_t(from)).x();
    // A last bin has no neighbour to measure, but it is as wide as any other.
    const double upper =
        from + 1 < int(dataSize()) ? sample(size_t(from + 1)).x() : lower + m_binSize;
    const int step = std::abs(pixel(xMap, upper) - pixel(xMap, lower));
    const int bar = int(barWidth(step));
    const int halfGap = int((step - bar) * 0.5);
    const int shift = int(offset() * 0.01 * bar);
    for (int i = from; i <= to; ++i) {
        const QPointF point = sample(size_t(i));
        const int left = pixel(xMap, point.x()) + halfGap + shift;
        drawPixelRect(painter, left, pixel(yMap, point.y()), left + bar, ref);
    }
}
