#include "analysis/FFT.h"

#include "analysis/AnalysisHost.h"
#include "analysis/GslPointer.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"

#include <QPen>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <gsl/gsl_fft_complex.h>
#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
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
    const GslPointer<Work> work(allocateWork(n), freeWork);
    const GslPointer<Table> table(allocateTable(n), freeTable);
    return work && table && transform(data, 1, n, table.get(), work.get()) == 0;
}

} // namespace

bool realForwardTransform(double *data, size_t n)
{
    return transformed(data, n, gsl_fft_real_workspace_alloc, gsl_fft_real_workspace_free,
                       gsl_fft_real_wavetable_alloc, gsl_fft_real_wavetable_free,
                       gsl_fft_real_transform);
}

bool halfComplexInverseTransform(double *data, size_t n)
{
    return transformed(data, n, gsl_fft_real_workspace_alloc, gsl_fft_real_workspace_free,
                       gsl_fft_halfcomplex_wavetable_alloc, gsl_fft_halfcomplex_wavetable_free,
                       gsl_fft_halfcomplex_inverse);
}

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

FFT::FFT(AnalysisHost *parent, Table *table, const QString &realColName,
         const QString &imagColName)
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
    imaginaryColumn = imagColName.isEmpty() ? -1 : this->table->colIndex(imagColName);

    // The column's rows are the complex values, real and imaginary parts interleaved.
    const int rows = this->table->numRows();
    pointCount = 0;
    xData.clear();
    try {
        yData.assign(2 * size_t(rows), 0.0);
    } catch (const std::bad_alloc &) {
        yData.clear();
        refuseMemory();
        return;
    }
    pointCount = rows;
    for (int row = 0; row < rows; ++row) {
        yData[2 * size_t(row)] = this->table->cell(row, realColumn);
        if (imaginaryColumn >= 0)
            yData[2 * size_t(row) + 1] = this->table->cell(row, imaginaryColumn);
    }
}

void FFT::output()
{
    QList<Column *> columns;
    try {
        if (graph && curve)
            columns = transformCurve();
        else if (table)
            columns = transformTable();
    } catch (const std::bad_alloc &) {
        refuseMemory();
        return;
    }
    if (!columns.isEmpty())
        createResultGraph(columns);
}

QList<Column *> FFT::transformCurve()
{
    explanation = (inverse ? tr("Inverse") : tr("Forward")) + QLatin1Char(' ') + tr("FFT")
                  + QLatin1Char(' ') + tr("of") + QLatin1Char(' ') + curve->title().text();
    const size_t n = size_t(pointCount);
    std::vector<double> z(2 * n);
    bool transformed;
    if (inverse) {
        gsl_fft_real_unpack(yData.data(), z.data(), 1, n);
        transformed = complexTransform(z.data(), n, true);
    } else {
        transformed = realForwardTransform(yData.data(), n);
        if (transformed)
            gsl_fft_halfcomplex_unpack(yData.data(), z.data(), 1, n);
    }
    if (!transformed) {
        refuseMemory();
        return {};
    }
    return resultColumns(z);
}

QList<Column *> FFT::transformTable()
{
    if (!complexTransform(yData.data(), size_t(pointCount), inverse)) {
        refuseMemory();
        return {};
    }
    return resultColumns(yData);
}

QList<Column *> FFT::resultColumns(const std::vector<double> &z) const
{
    const int n = int(z.size() / 2);
    const double df = 1.0 / (n * samplingInterval);
    // Shifted, the most negative frequency comes first and frequency 0 sits in row n / 2.
    const int shift = shiftSpectrum ? n / 2 : 0;
    QVector<double> abscissae(n);
    QVector<double> real(n);
    QVector<double> imaginary(n);
    QVector<double> amplitudes(n);
    QVector<double> angles(n);
    double largest = 0.0;
    for (int row = 0; row < n; ++row) {
        const size_t element = size_t((row - shift + n) % n);
        const double re = z[2 * element];
        const double im = z[2 * element + 1];
        abscissae[row] = (row - shift) * df;
        real[row] = re;
        imaginary[row] = im;
        amplitudes[row] = std::sqrt(re * re + im * im);
        largest = std::max(largest, amplitudes[row]);
        // The phase of a zero element, 0/0, reads as 0.
        angles[row] = re == 0.0 && im == 0.0 ? 0.0 : std::atan(im / re);
    }
    // All-zero amplitudes stay as they are.
    if (normalizeAmplitude && largest > 0.0) {
        for (double &amplitude : amplitudes)
            amplitude /= largest;
    }

    QList<Column *> columns{new Column(inverse ? tr("Time") : tr("Frequency"), abscissae),
                            new Column(tr("Real"), real), new Column(tr("Imaginary"), imaginary),
                            new Column(tr("Amplitude"), amplitudes), new Column(tr("Angle"), angles)};
    for (Column *column : columns)
        column->setPlotDesignation(Kelvaro::Y);
    columns.first()->setPlotDesignation(Kelvaro::X);
    return columns;
}

void FFT::createResultGraph(const QList<Column *> &columns)
{
    const QString name = host()->makeUniqueWindowName(objectName());
    Table *result = host()->newHiddenTable(name, explanation, columns);
    MultiLayer *plot = plotInNewGraph(tr("Graph"), result, name + QLatin1Char('_') + tr("Amplitude"));
    if (!plot)
        return;
    if (Graph *layer = plot->activeGraph()) {
        layer->setCurvePen(0, QPen(ColorBox::color(curveColorIndex), 1));
        layer->setTitle(QString());
        const QString abscissa = inverse ? tr("Time") + QLatin1String(" (") + tr("s") + QLatin1Char(')')
                                         : tr("Frequency") + QLatin1String(" (") + tr("Hz") + QLatin1Char(')');
        layer->setAxisTitle(QwtPlot::xBottom, abscissa);
        layer->setAxisTitle(QwtPlot::yLeft, tr("Amplitude"));
        layer->replot();
    }
    plot->setMaximized();
}
