#include "analysis/SmoothFilter.h"

#include "analysis/FFT.h"
#include "analysis/GslPointer.h"
#include "analysis/HalfComplexHarmonics.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

int savitzkyGolayCoefficients(int points, int order, gsl_matrix *h)
{
    if (order < 0 || points <= order || !h || h->size1 != size_t(points)
        || h->size2 != size_t(points))
        return GSL_EINVAL;
    const size_t columns = size_t(order) + 1;
    GslPointer<gsl_matrix> powers(gsl_matrix_alloc(size_t(points), columns), gsl_matrix_free);
    GslPointer<gsl_vector> tau(gsl_vector_alloc(columns), gsl_vector_free);
    GslPointer<gsl_matrix> basis(gsl_matrix_calloc(size_t(points), columns), gsl_matrix_free);
    if (!powers || !tau || !basis)
        return GSL_ENOMEM;

    // The weights project the window's values onto the polynomials of the order, which do not
    // depend on where the abscissae start or how far apart they lie: centred on the window
    // and scaled to [-1, 1], the powers stay well apart even for high orders.
    const double centre = 0.5 * (points - 1);
    const double scale = points > 1 ? centre : 1.0;
    for (int i = 0; i < points; ++i) {
        const double t = (i - centre) / scale;
        double power = 1.0;
        for (size_t j = 0; j < columns; ++j, power *= t)
            gsl_matrix_set(powers.get(), size_t(i), j, power);
    }

    // The first columns of Q are an orthonormal basis of those polynomials on the window, and
    // the projection onto them is Q1 Q1^T.
    int status = gsl_linalg_QR_decomp(powers.get(), tau.get());
    for (size_t j = 0; j < columns && !status; ++j) {
        gsl_vector_view column = gsl_matrix_column(basis.get(), j);
        gsl_vector_set(&column.vector, j, 1.0);
        status = gsl_linalg_QR_Qvec(powers.get(), tau.get(), &column.vector);
    }
    if (!status)
        status = gsl_blas_dgemm(CblasNoTrans, CblasTrans, 1.0, basis.get(), basis.get(), 0.0, h);
    return status;
}

SmoothFilter::SmoothFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                           int method)
    : Filter(parent, graph, QString())
{
    setDataFromCurve(curveTitle);
    init(method);
}

SmoothFilter::SmoothFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                           double from, double to, int method)
    : Filter(parent, graph, QString())
{
    setDataFromCurve(curveTitle, from, to);
    init(method);
}

void SmoothFilter::init(int method)
{
    setObjectName(tr("Smoothed"));
    setMethod(method);
    outputPoints = pointCount;
    smoothPoints = 2;
    leftPoints = 2;
    polynomOrder = 2;
}

void SmoothFilter::setMethod(int method)
{
    if (method < SavitzkyGolay || method > Average) {
        showError(errorTitle(), tr("Unknown smooth filter. Valid values are: 1 - Savitky-Golay, "
                                   "2 - FFT, 3 - Moving Window Average."));
        initError = true;
        return;
    }
    this->method = method;
}

void SmoothFilter::setSmoothPoints(int points, int leftPoints)
{
    if (points < 0 || leftPoints < 0) {
        showError(errorTitle(), tr("The number of points must be positive!"));
        initError = true;
        return;
    }
    if (points + leftPoints < polynomOrder) {
        refuseOrder();
        initError = true;
        return;
    }
    smoothPoints = points;
    this->leftPoints = leftPoints;
}

void SmoothFilter::setPolynomOrder(int order)
{
    if (method != SavitzkyGolay) {
        showError(errorTitle(), tr("Setting polynomial order is only available for "
                                   "Savitzky-Golay smooth filters! Ignored option!"));
        return;
    }
    if (order > leftPoints + smoothPoints) {
        refuseOrder();
        initError = true;
        return;
    }
    polynomOrder = order;
}

bool SmoothFilter::run()
{
    if (!initError && method == FFT && pointCount >= 2 && xData[0] == xData[1]) {
        showError(
            errorTitle(),
            tr("FFT smoothing needs different x values for the first two points of the curve!"));
        return false;
    }
    // The result keeps every point, also of data taken again over another range.
    outputPoints = pointCount;
    return Filter::run();
}

void SmoothFilter::refuseOrder() const
{
    showError(errorTitle(), tr("The polynomial order must be lower than the number of left "
                               "points plus the number of right points!"));
}

void SmoothFilter::refuseWindow(int window) const
{
    showError(errorTitle(), tr("Tried to smooth over more points (left+right+1=%1) than given "
                               "as input (%2).")
                                .arg(window)
                                .arg(pointCount));
}

QString SmoothFilter::methodName() const
{
    switch (method) {
    case FFT:
        return tr("FFT smoothing");
    case Average:
        return tr("average smoothing");
    default:
        return tr("Savitzky-Golay smoothing");
    }
}

void SmoothFilter::calculateOutputData(double *x, double *y)
{
    std::copy_n(xData.cbegin(), outputPoints, x);
    std::copy_n(yData.cbegin(), outputPoints, y);
    // A Savitzky-Golay window holds the points on both sides and the target point.
    const int window = method == SavitzkyGolay ? leftPoints + smoothPoints + 1 : smoothPoints;
    explanation =
        QString::number(window) + QLatin1Char(' ') + tr("points") + QLatin1Char(' ') + methodName();
    switch (method) {
    case SavitzkyGolay:
        smoothBySavitzkyGolay(x, y);
        break;
    case FFT:
        smoothByFFT(x, y);
        break;
    case Average:
        smoothByMovingAverage(x, y);
        break;
    }
}

void SmoothFilter::smoothBySavitzkyGolay(double *, double *y)
{
    // The points count as evenly spaced, whatever their x.
    const int points = leftPoints + smoothPoints + 1;
    if (points <= polynomOrder) {
        refuseOrder();
        return;
    }
    if (pointCount < points) {
        refuseWindow(points);
        return;
    }
    GslPointer<gsl_matrix> h(gsl_matrix_alloc(size_t(points), size_t(points)), gsl_matrix_free);
    const int status = h ? savitzkyGolayCoefficients(points, polynomOrder, h.get()) : GSL_ENOMEM;
    if (status) {
        showError(errorTitle(), tr("Internal error in Savitzky-Golay algorithm.\n")
                                    + QString::fromUtf8(gsl_strerror(status)));
        return;
    }

    // Every point takes the least-squares polynomial through the window around it. Near the
    // ends, where that window would reach past the data, the points take the polynomial
    // through the first or last window of the data instead, evaluated at their own position:
    // row r of the weights gives the value at position r of the window.
    std::vector<double> smoothed(static_cast<size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        const int first = std::clamp(i - leftPoints, 0, pointCount - points);
        const double *weights = gsl_matrix_const_ptr(h.get(), size_t(i - first), 0);
        double sum = 0.0;
        for (int k = 0; k < points; ++k)
            sum += weights[k] * y[first + k];
        smoothed[size_t(i)] = sum;
    }
    std::copy(smoothed.cbegin(), smoothed.cend(), y);
}

void SmoothFilter::smoothByFFT(double *x, double *y)
{
    const size_t n = size_t(pointCount);
    // GSL makes its tables for any length of two or more unless memory runs out.
    if (!realForwardTransform(y, n))
        throw std::bad_alloc();
    // Descending x have the same frequencies as ascending ones; harmonic k makes k cycles
    // over the n steps.
    const double df = 1.0 / std::fabs(x[1] - x[0]);
    const double cutOff = df / smoothPoints;
    removeHarmonics(y, n, df / double(n), 0, [cutOff](double f) { return f > cutOff; });
    if (!halfComplexInverseTransform(y, n))
        throw std::bad_alloc();
}

void SmoothFilter::smoothByMovingAverage(double *, double *y)
{
    // An even window has its extra point before the target point.
    const int before = smoothPoints / 2;
    const int after = std::max(smoothPoints - 1, 0) / 2;
    const int window = before + after + 1;
    if (2 * before > pointCount + 1) {
        refuseWindow(window);
        return;
    }
    if (window == 1)
        return;

    // Each point takes the full window where it fits in the data, else the widest window
    // centred on it that does; both ends of the windows only move forward, so one running sum
    // serves them all. It is kept in extended precision so that what it loses does not add
    // up along the data.
    std::vector<double> mean(static_cast<size_t>(pointCount));
    long double sum = 0.0L;
    int low = 0;
    int high = -1;
    for (int i = 0; i < pointCount; ++i) {
        const bool fits = i >= before && i + after < pointCount;
        const int width = std::min(i, pointCount - 1 - i);
        const int first = fits ? i - before : i - width;
        const int last = fits ? i + after : i + width;
        while (high < last)
            sum += y[++high];
        while (low < first)
            sum -= y[low++];
        mean[size_t(i)] = double(sum / (last - first + 1));
    }
    std::copy(mean.cbegin(), mean.cend(), y);
}
