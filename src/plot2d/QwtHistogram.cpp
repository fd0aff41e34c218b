#include "plot2d/QwtHistogram.h"

#include <gsl/gsl_statistics_double.h>
#include <gsl/gsl_vector.h>

#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// How many of \a values fall in each bin between neighbouring \a edges, as GSL's histogram
// counts them: a bin holds its lower edge, and values outside the edges count nowhere; but
// the last bin holds its upper edge as well, so that the largest value of automatic binning,
// which lies on the end, is counted. A million values each looked up through the library's
// search cost several times the rest of the histogram: the bin is guessed from equal widths
// and set right against the edges themselves.
QVector<double> binCounts(const QVector<double> &values, const QVector<double> &edges)
{
    const int bins = edges.size() - 1;
    const double first = edges.first();
    const double top = edges.last();
    const double scale = bins / (top - first);
    QVector<double> counts(bins);
    for (const double value : values) {
        if (!(value >= first && value <= top))
            continue;
        int k = std::min(int((value - first) * scale), bins - 1);
        while (k > 0 && value < edges.at(k))
            --k;
        while (k < bins - 1 && value >= edges.at(k + 1))
            ++k;
        counts[k] += 1.0;
    }
    return counts;
}

// The sum of \a term over \a values, in four running sums side by side: one sum is one long
// chain of dependent additions.
template <typename Term>
double sumOver(const QVector<double> &values, Term term)
{
    double sums[4] = {};
    const double *value = values.constData();
    const int count = values.size();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        for (int k = 0; k < 4; ++k)
            sums[k] += term(value[i + k]);
    }
    for (; i < count; ++i)
        sums[0] += term(value[i]);
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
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

    const int bins = edges.size() - 1;
    const QVector<double> counts = binCounts(values, edges);
    setSamples(edges.mid(0, bins), counts);

    // The statistics are the data's own, not those of the bin centres, whatever the binning.
    // The deviation is the whole population's, about the mean. GSL's running mean and
    // variance divide at every value, which for a million values costs more than the binning.
    const double count = values.size();
    const double mean = sumOver(values, [](double value) { return value; }) / count;
    const double squares = sumOver(values, [mean](double value) {
        const double deviation = value - mean;
        return deviation * deviation;
    });
    m_mean = mean;
    m_standardDeviation = std::sqrt(squares / count);
    gsl_stats_minmax(&m_minimum, &m_maximum, values.constData(), 1, size_t(values.size()));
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
