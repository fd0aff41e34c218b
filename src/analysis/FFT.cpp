/*
 * Transforms a curve or one or two table columns with GSL and publishes abscissa, real part,
 * imaginary part, amplitude and angle as a hidden table with a graph. The constructors load the
 * input into yData, with imaginary parts from a table in xData. run checks the sampling interval
 * before output chooses the curve's or the table's path. Each path brings its transform's storage
 * order to a function giving element k, which resultSeries calls row by row. An empty series means
 * failure and stops before anything is created.
 */
#include "analysis/FFT.h"

#include "analysis/AnalysisHost.h"
#include "analysis/GslPointer.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"

#include <QPen>
#include <QStringList>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <gsl/gsl_fft_complex.h>
#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <new>

namespace {

//! Runs \a transform in place over the \a n values at \a data with a workspace and a
//! wavetable for \a n made and freed by the given functions.
template <typename Work, typename Table>
bool transformed(double *data, size_t n, Work *(*allocateWork)(size_t), void (*freeWork)(Work *),
                 Table *(*allocateTable)(size_t), void (*freeTable)(Table *),
                 int (*transform)(double *, size_t, size_t, const Table *, Work *))
{
    // The pointers free both objects on every way out, including when only one allocation
    // succeeded.
    const GslPointer<Work> work(allocateWork(n), freeWork);
    const GslPointer<Table> table(allocateTable(n), freeTable);
    return work && table && transform(data, 1, n, table.get(), work.get()) == 0;
}

} // namespace

bool realForwardTransform(double *data, size_t n)
{
    // Leaves GSL's mixed-radix half-complex order, which differs from the radix-2 one: five values
    // become r0, r1, i1, r2, i2.
    return transformed(data, n, gsl_fft_real_workspace_alloc, gsl_fft_real_workspace_free,
                       gsl_fft_real_wavetable_alloc, gsl_fft_real_wavetable_free,
                       gsl_fft_real_transform);
}

bool halfComplexInverseTransform(double *data, size_t n)
{
    // GSL uses the real transform's workspace here too; only the wavetable is particular to
    // half-complex data. The inverse divides by n, so it undoes realForwardTransform without
    // further scaling.
    return transformed(data, n, gsl_fft_real_workspace_alloc, gsl_fft_real_workspace_free,
                       gsl_fft_halfcomplex_wavetable_alloc, gsl_fft_halfcomplex_wavetable_free,
                       gsl_fft_halfcomplex_inverse);
}

// n counts complex values, so data must hold 2 * n doubles, real and imaginary parts in turn. The
// inverse divides by n; the forward transform does not scale.
bool complexTransform(double *data, size_t n, bool inverse)
{
    return transformed(data, n, gsl_fft_complex_workspace_alloc, gsl_fft_complex_workspace_free,
                       gsl_fft_complex_wavetable_alloc, gsl_fft_complex_wavetable_free,
                       inverse ? gsl_fft_complex_inverse : gsl_fft_complex_forward);
}

FFT::FFT(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : Filter(parent, graph, QString())
{
    init();
    setDataFromCurve(curveTitle);
}

FFT::FFT(AnalysisHost *parent, Table *table, const QString &realColName, const QString &imagColName)
    : Filter(parent, table, QString())
{
    init();
    setColumnData(table, realColName, imagColName);
}

void FFT::init()
{
    setObjectName(tr("FFT"));
}

void FFT::setColumnData(Table *table, const QString &realColName, const QString &imagColName)
{
    if (table)
        this->table = table;
    if (!this->table) {
        initError = true;
        return;
    }
    realColumn = this->table->colIndex(realColName);
    // A negative index stands for no imaginary column; xData then stays empty, which
    // transformTable takes as real input.
    imaginaryColumn = imagColName.isEmpty() ? -1 : this->table->colIndex(imagColName);

    // The real parts go into yData, the imaginary ones, when there is a column of them, into
    // xData.
    const int rows = this->table->numRows();
    // The count stays 0 until both buffers have their full size, so a failed allocation cannot
    // leave it larger than the data.
    pointCount = 0;
    try {
        yData.assign(size_t(rows), 0.0);
        xData.assign(imaginaryColumn >= 0 ? size_t(rows) : 0, 0.0);
    } catch (const std::bad_alloc &) {
        releaseData();
        refuseMemory();
        return;
    }
    pointCount = rows;
    // Without a real column the zeros assigned above stand in for the real parts.
    if (realColumn >= 0)
        readColumn(realColumn, rows, yData.data());
    if (imaginaryColumn >= 0)
        readColumn(imaginaryColumn, rows, xData.data());
}

QString FFT::samplingIntervalError(double interval)
{
    if (interval != 0.0 && std::isfinite(interval))
        return QString();
    return tr("The sampling interval must be a finite number other than 0!");
}

bool FFT::run()
{
    const QString refusal = samplingIntervalError(samplingInterval);
    // An error from the set-up takes precedence: the interval is then not reported as well, and
    // the base class's run handles the failure.
    if (!initError && !refusal.isEmpty()) {
        showError(errorTitle(), refusal);
        return false;
    }
    return Filter::run();
}

void FFT::output()
{
    Series series;
    try {
        // A curve takes precedence over a table. The try block also covers the result columns,
        // which are allocated inside both calls.
        if (graph && curve)
            series = transformCurve();
        else if (table)
            series = transformTable();
    } catch (const std::bad_alloc &) {
        refuseMemory();
        return;
    }
    if (!series.front().isEmpty())
        createResultGraph(series);
}

namespace {

//! Value \a k of the transform of \a n real values, from the conjugate symmetry of the upper
//! half and the value \a lower(j) of a j from 0 to n / 2.
template <typename Lower>
std::complex<double> symmetricElement(size_t k, size_t n, Lower lower)
{
    // For n = 8, element 6 is the conjugate of element 2; for n = 5, element 3 is that of element
    // 2.
    return k <= n / 2 ? lower(k) : std::conj(lower(n - k));
}

bool isPowerOfTwo(size_t n)
{
    // Clearing the lowest set bit leaves 0 only for a power of two: 8 & 7 is 0, but 6 & 5 is 4.
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

FFT::Series FFT::realForwardResult(std::vector<double> &data) const
{
    // The transform runs in place, so the caller's data hold the spectrum afterwards. The lambdas
    // below keep only the pointer h, which is enough because resultSeries calls them before it
    // returns.
    const size_t n = data.size();
    const double *h = data.data();
    // The radix-2 transform keeps the real part of value k at k and its imaginary part at
    // n - k; the mixed-radix one both side by side from 1 on, the real value n / 2 last.
    if (isPowerOfTwo(n)) {
        if (gsl_fft_real_radix2_transform(data.data(), 1, n) != 0)
            return {};
        return resultSeries(int(n), [h, n](size_t k) {
            return symmetricElement(k, n, [h, n](size_t j) {
                // Elements 0 and n / 2 have no stored imaginary part; for j = 0 the index n - j
                // would lie past the end.
                return j == 0 || 2 * j == n ? std::complex<double>(h[j], 0.0)
                                            : std::complex<double>(h[j], h[n - j]);
            });
        });
    }
    if (!realForwardTransform(data.data(), n))
        return {};
    return resultSeries(int(n), [h, n](size_t k) {
        return symmetricElement(k, n, [h, n](size_t j) {
            if (j == 0)
                return std::complex<double>(h[0], 0.0);
            // Six values are stored as r0, r1, i1, r2, i2, r3: j = 2 reads h[3] and h[4], while j
            // = 3 reads h[5] and must not touch h[6].
            return std::complex<double>(h[2 * j - 1], 2 * j < n ? h[2 * j] : 0.0);
        });
    });
}

FFT::Series FFT::transformCurve()
{
    explanation = (inverse ? tr("Inverse") : tr("Forward")) + QLatin1Char(' ') + tr("FFT")
                  + QLatin1Char(' ') + tr("of") + QLatin1Char(' ') + curve->title().text();
    Series series;
    if (inverse) {
        const size_t n = size_t(pointCount);
        std::vector<double> z(2 * n);
        // Copies the real values into interleaved complex form with zero imaginary parts, since
        // the inverse is taken by the complex transform.
        gsl_fft_real_unpack(yData.data(), z.data(), 1, n);
        if (complexTransform(z.data(), n, true))
            series = interleavedResult(z);
    } else {
        series = realForwardResult(yData);
    }
    if (series.front().isEmpty())
        refuseMemory();
    return series;
}

FFT::Series FFT::transformTable()
{
    Series series;
    // Real values forward take the real transform; anything else the complex one.
    if (xData.empty() && !inverse) {
        series = realForwardResult(yData);
    } else {
        const size_t n = size_t(pointCount);
        // The vector starts as zeros, so the imaginary parts are already right when there is no
        // column for them.
        std::vector<double> z(2 * n);
        for (size_t i = 0; i < n; ++i) {
            z[2 * i] = yData[i];
            if (!xData.empty())
                z[2 * i + 1] = xData[i];
        }
        if (complexTransform(z.data(), n, inverse))
            series = interleavedResult(z);
    }
    if (series.front().isEmpty())
        refuseMemory();
    return series;
}

FFT::Series FFT::interleavedResult(const std::vector<double> &z) const
{
    const double *values = z.data();
    return resultSeries(int(z.size() / 2), [values](size_t k) {
        return std::complex<double>(values[2 * k], values[2 * k + 1]);
    });
}

// The element function is called once per row with an index from 0 to n - 1 and returns that
// complex value, so the storage orders stay out of this code.
template <typename Element>
FFT::Series FFT::resultSeries(int n, Element element) const
{
    // The division relies on run having refused an interval of 0. With n = 8 and an interval of
    // 0.5 the step is 0.25.
    const double df = 1.0 / (n * samplingInterval);
    // Shifted, the most negative frequency comes first and frequency 0 sits in row n / 2.
    const int shift = shiftSpectrum ? n / 2 : 0;
    // Written through plain pointers: appending element by element costs more than the
    // transform's arithmetic.
    Series series;
    for (QVector<double> &values : series)
        values.resize(n);
    double *abscissae = series[0].data();
    double *real = series[1].data();
    double *imaginary = series[2].data();
    double *amplitudes = series[3].data();
    double *angles = series[4].data();
    double largest = 0.0;
    for (int row = 0; row < n; ++row) {
        // Adding n keeps the remainder from going negative before the conversion to size_t. For n
        // = 8 with shift 4, row 0 takes element 4 at abscissa -4 * df and row 4 takes element 0.
        const std::complex<double> value = element(size_t((row - shift + n) % n));
        const double re = value.real();
        const double im = value.imag();
        abscissae[row] = (row - shift) * df;
        real[row] = re;
        imaginary[row] = im;
        amplitudes[row] = std::sqrt(re * re + im * im);
        // Gathered here because normalising needs the maximum of all rows, and so a second pass.
        largest = std::max(largest, amplitudes[row]);
        // The phase of a zero element, 0/0, reads as 0.
        angles[row] = re == 0.0 && im == 0.0 ? 0.0 : std::atan(im / re);
    }
    // All-zero amplitudes stay as they are.
    if (normalizeAmplitude && largest > 0.0) {
        // Only the amplitude column is scaled, to a maximum of 1; the real and imaginary columns
        // keep the transform's values.
        for (int row = 0; row < n; ++row)
            amplitudes[row] /= largest;
    }
    return series;
}

void FFT::createResultGraph(const Series &series)
{
    // The names must stay in the order in which resultSeries fills the series, as they are paired
    // by index.
    const QStringList names{inverse ? tr("Time") : tr("Frequency"), tr("Real"), tr("Imaginary"),
                            tr("Amplitude"), tr("Angle")};
    QList<Column *> columns;
    for (int i = 0; i < names.size(); ++i) {
        columns << new Column(names.at(i), series.at(size_t(i)));
        columns.last()->setPlotDesignation(i == 0 ? Kelvaro::X : Kelvaro::Y);
    }
    const QString name = host()->makeUniqueWindowName(objectName());
    Table *result = host()->newHiddenTable(name, explanation, columns);
    // The curve to draw is found by column name, so the suffix must be the same translated word as
    // in names.
    MultiLayer *plot =
        plotInNewGraph(tr("Graph"), result, name + QLatin1Char('_') + tr("Amplitude"));
    if (!plot)
        return;
    if (Graph *layer = plot->activeGraph()) {
        layer->setCurvePen(0, QPen(ColorBox::color(curveColorIndex), 1));
        layer->setTitle(QString());
        const QString abscissa =
            inverse ? tr("Time") + QLatin1String(" (") + tr("s") + QLatin1Char(')')
                    : tr("Frequency") + QLatin1String(" (") + tr("Hz") + QLatin1Char(')');
        layer->setAxisTitle(QwtPlot::xBottom, abscissa);
        layer->setAxisTitle(QwtPlot::yLeft, tr("Amplitude"));
        layer->replot();
    }
    plot->setMaximized();
}
