/*
 * Filters a curve by transforming it, dropping harmonics and transforming back, all within the y
 * array of the result. The constructors take the points in ascending x and then set the type;
 * cut-off, band and offset follow before run(). Through Filter::run(), calculateOutputData() is
 * reached, which calls resample() for an even grid, turns the limits into harmonic numbers with
 * harmonicOf() and lets removesHarmonic() decide what goes. Harmonic numbers rather than
 * frequencies are compared, so that limits and elements are measured on the same scale.
 */
#include "analysis/FFTFilter.h"

#include "analysis/FFT.h"
#include "analysis/HalfComplexHarmonics.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <new>

FFTFilter::FFTFilter(AnalysisHost *parent, Graph *graph) : Filter(parent, graph, QString())
{
    // Must be set before any points are taken: the even step test, the interpolation and the
    // period rely on ascending x.
    sortData = true;
}

FFTFilter::FFTFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, int type)
    : FFTFilter(parent, graph)
{
    setDataFromCurve(curveTitle);
    // Comes after the data, because taking points clears initError, which a refused type has to
    // leave set, and because outputPoints is copied from pointCount.
    init(type);
}

FFTFilter::FFTFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double from,
                     double to, int type)
    : FFTFilter(parent, graph)
{
    setDataFromCurve(curveTitle, from, to);
    init(type);
}

void FFTFilter::init(int type)
{
    setObjectName(tr("FFT") + tr("Filtered"));
    setFilterType(type);
    lowFrequency = 0.0;
    highFrequency = 0.0;
    keepDcOffset = true;
    outputPoints = pointCount;
}

void FFTFilter::setFilterType(int type)
{
    // A refused number leaves filterType as it was, so the index in typeName() stays within its
    // table.
    if (type < LowPass || type > BandBlock) {
        showError(errorTitle(), tr("Unknown filter type. Valid values are: 1 - Low pass, 2 - High "
                                   "Pass, 3 - Band Pass, 4 - Band block."));
        initError = true;
        return;
    }
    filterType = type;
}

void FFTFilter::setBand(double lowFreq, double highFreq)
{
    // The type decides whether the limits are taken, so it has to be set before the band.
    if (filterType == LowPass || filterType == HighPass)
        return;
    if (lowFreq == highFreq) {
        showError(errorTitle(), tr("Please enter different values for the band limits."));
        initError = true;
        return;
    }
    lowFrequency = std::min(lowFreq, highFreq);
    highFrequency = std::max(lowFreq, highFreq);
}

bool FFTFilter::run()
{
    outputPoints = pointCount;
    return Filter::run();
}

bool FFTFilter::isDataAcceptable()
{
    // The base check comes first: with at least minPoints points, front() and back() have elements
    // to read.
    if (!Filter::isDataAcceptable())
        return false;
    // The points arrive in ascending x.
    if (xData.front() < xData.back())
        return true;
    showError(errorTitle(), tr("All data points have the same x value, which gives no frequency "
                               "scale, operation aborted!"));
    return false;
}

QString FFTFilter::typeName() const
{
    static const char *const names[] = {
        QT_TR_NOOP("Low Pass FFT Filter"), QT_TR_NOOP("High Pass FFT Filter"),
        QT_TR_NOOP("Band Pass FFT Filter"), QT_TR_NOOP("Band Block FFT Filter")};
    return tr(names[filterType - LowPass]);
}

void FFTFilter::calculateOutputData(double *x, double *y)
{
    resample(x, y);
    const int n = pointCount;
    const QLocale locale;
    // The label is built here, before output() hands it to addResultCurve(). A band pass from 1 to
    // 5 gives "1 to 5 Hz Band Pass FFT Filter" when untranslated.
    QString limits = locale.toString(lowFrequency, 'g', 6) + QLatin1Char(' ');
    if (filterType == BandPass || filterType == BandBlock)
        limits +=
            tr("to") + QLatin1Char(' ') + locale.toString(highFrequency, 'g', 6) + QLatin1Char(' ');
    explanation = limits + tr("Hz") + QLatin1Char(' ') + typeName();

    // The transform repeats the n points after n steps: harmonic k makes k cycles over that
    // period. A filter that removes no harmonic gives the points back as they are, without
    // the rounding of two transforms.
    const double period = n * (x[n - 1] - x[0]) / (n - 1);
    // With x = 0, 1, 2, 3, 4 the period is 5 * 4 / 4 = 5, one step more than the span of 4, so a
    // limit of 0.4 becomes harmonic 2.
    const double low = harmonicOf(lowFrequency, period);
    const double high = harmonicOf(highFrequency, period);
    const auto removed = [this, low, high](double k) {
        return removesHarmonic(k, low, high);
    };
    bool removesAny = false;
    // Real data have no harmonics above n / 2: 0 to 2 for both n = 4 and n = 5.
    for (int k = 0; k <= n / 2 && !removesAny; ++k)
        removesAny = removed(k);
    if (!removesAny)
        return;

    // GSL makes its tables for any length of two or more unless memory runs out.
    if (!realForwardTransform(y, size_t(n)))
        throw std::bad_alloc();
    // Between the two transforms y holds the half-complex array, not points. The inverse already
    // divides by n, so no scaling follows.
    removeHarmonics(y, size_t(n), 1.0, 0, removed);
    if (!halfComplexInverseTransform(y, size_t(n)))
        throw std::bad_alloc();
}

bool FFTFilter::evenlySpaced() const
{
    const int n = pointCount;
    const double step = (xData[size_t(n - 1)] - xData[0]) / (n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        // The step is positive here, since isDataAcceptable() refuses data without an x span.
        if (std::fabs(xData[size_t(i + 1)] - xData[size_t(i)] - step) > relativeTolerance * step)
            return false;
    }
    return true;
}

void FFTFilter::resample(double *x, double *y) const
{
    const int n = pointCount;
    if (evenlySpaced()) {
        std::copy_n(xData.cbegin(), n, x);
        std::copy_n(yData.cbegin(), n, y);
        return;
    }
    const double first = xData[0];
    const double last = xData[size_t(n - 1)];
    const double step = (last - first) / (n - 1);
    // Carried from one position to the next and never reset, as both the grid and the data ascend;
    // the whole resampling is one pass over each.
    int i = 0;
    for (int j = 0; j < n; ++j) {
        // Each position computed afresh, and the last one the last x itself, so that the
        // grid covers the data exactly.
        const double position = j == n - 1 ? last : first + j * step;
        // Moving on at equality steps over points of equal x, so right is always greater than left
        // in the division below.
        while (i + 1 < n && xData[size_t(i + 1)] <= position)
            ++i;
        x[j] = position;
        if (i + 1 < n) {
            const double left = xData[size_t(i)];
            const double right = xData[size_t(i + 1)];
            // For x = 0, 1, 3 and y = 0, 10, 50 the step is 1.5; at position 1.5 this gives (10 *
            // 1.5 + 50 * 0.5) / 2 = 20.
            y[j] =
                (yData[size_t(i)] * (right - position) + yData[size_t(i + 1)] * (position - left))
                / (right - left);
        } else {
            y[j] = yData[size_t(n - 1)];
        }
    }
}

double FFTFilter::harmonicOf(double frequency, double period)
{
    // A limit typed as a harmonic's frequency, such as the Nyquist frequency, lies on it even
    // when the x steps round it a little off.
    const double k = frequency * period;
    const double nearest = std::round(k);
    // The tolerance grows with the harmonic and is 0 at harmonic 0, so a tiny limit is not rounded
    // down to 0.
    return std::fabs(k - nearest) <= relativeTolerance * nearest ? nearest : k;
}

bool FFTFilter::removesHarmonic(double k, double low, double high) const
{
    // Both limits lie outside the band: with 2 and 5, the band pass keeps harmonics 3 and 4 and
    // the band block removes just these. The low and high pass, in contrast, keep the harmonic at
    // their cut-off.
    const bool inBand = low < k && k < high;
    switch (filterType) {
    case LowPass:
        return k > low;
    case HighPass:
        return k < low;
    case BandPass:
        return !(k == 0.0 && keepDcOffset) && !inBand;
    case BandBlock:
        return k == 0.0 ? !keepDcOffset : inBand;
    }
    return false;
}
