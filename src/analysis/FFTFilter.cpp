#include "analysis/FFTFilter.h"

#include "analysis/FFT.h"
#include "analysis/HalfComplexHarmonics.h"

#include <QLocale>

#include <algorithm>
#include <new>

FFTFilter::FFTFilter(AnalysisHost *parent, Graph *graph)
    : Filter(parent, graph, QString())
{
    sortData = true;
}

FFTFilter::FFTFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, int type)
    : FFTFilter(parent, graph)
{
    setDataFromCurve(curveTitle);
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
    static const char *const names[] = {QT_TR_NOOP("Low Pass FFT Filter"),
                                        QT_TR_NOOP("High Pass FFT Filter"),
                                        QT_TR_NOOP("Band Pass FFT Filter"),
                                        QT_TR_NOOP("Band Block FFT Filter")};
    return tr(names[filterType - LowPass]);
}

void FFTFilter::calculateOutputData(double *x, double *y)
{
    resample(x, y);
    const int n = pointCount;
    const QLocale locale;
    QString limits = locale.toString(lowFrequency, 'g', 6) + QLatin1Char(' ');
    if (filterType == BandPass || filterType == BandBlock)
        limits += tr("to") + QLatin1Char(' ') + locale.toString(highFrequency, 'g', 6) + QLatin1Char(' ');
    explanation = limits + tr("Hz") + QLatin1Char(' ') + typeName();

    // GSL makes its tables for any length of two or more unless memory runs out.
    if (!realForwardTransform(y, size_t(n)))
        throw std::bad_alloc();
    // The grid repeats after n steps, the data's whole x span: its first harmonic is one
    // cycle over that span, not over the span of the grid, which ends a step short.
    removeFrequencies(y, 1.0 / (xData[size_t(n - 1)] - xData[0]));
    if (!halfComplexInverseTransform(y, size_t(n)))
        throw std::bad_alloc();
}

void FFTFilter::resample(double *x, double *y) const
{
    const int n = pointCount;
    const double last = xData[size_t(n - 1)];
    // A step of a pointCount-th, not of one less: the grid ends a step short of the last x.
    const double step = (last - xData[0]) / n;
    int i = 0;
    double position = xData[0];
    for (int j = 0; j < n && position <= last; ++j, position += step) {
        while (i + 1 < n && xData[size_t(i + 1)] <= position)
            ++i;
        x[j] = position;
        if (i + 1 < n) {
            const double left = xData[size_t(i)];
            const double right = xData[size_t(i + 1)];
            y[j] = (yData[size_t(i)] * (right - position) + yData[size_t(i + 1)] * (position - left))
                   / (right - left);
        } else {
            y[j] = yData[size_t(n - 1)];
        }
    }
}

void FFTFilter::removeFrequencies(double *y, double g) const
{
    const size_t n = size_t(pointCount);
    const auto inBand = [this](double f) { return lowFrequency < f && f < highFrequency; };
    switch (filterType) {
    case LowPass:
        removeHarmonics(y, n, g, 0, [this](double f) { return f > lowFrequency; });
        break;
    case HighPass:
        removeHarmonics(y, n, g, 0, [this](double f) { return f < lowFrequency; });
        break;
    case BandPass:
        removeHarmonics(y, n, g, keepDcOffset ? 1 : 0, [&](double f) { return !inBand(f); });
        break;
    case BandBlock:
        removeHarmonics(y, n, g, 1, inBand);
        if (!keepDcOffset)
            y[0] = 0.0;
        break;
    }
}
