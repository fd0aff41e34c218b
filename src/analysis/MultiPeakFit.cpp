/*
 * Fits a sum of equal-profile peaks on one offset, with the parameters laid out as three per peak
 * and the offset last; nearly every loop here relies on that layout. The constructor picks the
 * solver callbacks for the profile, and setNumPeaks() builds matching names, explanations and
 * formula. After a solve, storeCustomFitResults() turns Lorentz amplitudes into areas, while
 * generateFitCurve() works from the solver's own parameters and hands its values either to
 * function curves or to a hidden worksheet. Peak curves also read the stored results, so these
 * must be in place before drawing.
 */
#include "analysis/MultiPeakFit.h"

#include "analysis/AnalysisHost.h"
#include "analysis/FitModels.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"
#include "widgets/MessageBoxHook.h"

#include <QLocale>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The square root of 2/pi, which is the height of a Gauss peak with area 1 and width 1.
const double sqrtTwoOverPi = 0.7978845608028654;

QPen curvePen(int colorIndex, int width)
{
    return QPen(ColorBox::color(colorIndex), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

MultiPeakFit::MultiPeakFit(AnalysisHost *parent, Graph *graph, PeakProfile profile, int peaks)
    : Fit(parent, graph, tr("MultiPeak")), profile(profile)
{
    // The callbacks depend on the profile alone, so a later change of the number of peaks leaves
    // them as they are.
    if (profile == Lorentz) {
        functionF = lorentz_multi_peak_f;
        functionD = lorentz_multi_peak_d;
        functionDf = lorentz_multi_peak_df;
        functionFdf = lorentz_multi_peak_fdf;
    } else {
        functionF = gauss_multi_peak_f;
        functionD = gauss_multi_peak_d;
        functionDf = gauss_multi_peak_df;
        functionFdf = gauss_multi_peak_fdf;
    }
    setNumPeaks(peaks);
}

void MultiPeakFit::setNumPeaks(int n)
{
    peaks = n;
    explanation = profile == Lorentz ? tr("Lorentz Fit") : tr("Gauss Fit");
    if (n > 1)
        explanation +=
            QLatin1Char('(') + QString::number(n) + QLatin1String(") ") + tr("multi-peak");
    // The names and the formula are both built from n and have to change together. Two peaks give
    // seven parameters: A1, xc1, w1, A2, xc2, w2 and y0.
    setParameters(generateParameterList(n), generateExplanationList(n));
    formula = generateFormula(n, profile);
}

MultiPeakFit::MultiPeakFit(AnalysisHost *parent, Graph *graph, const SinglePeak &peak)
    : MultiPeakFit(parent, graph, peak.profile, 1)
{
    // Done after the delegated constructor, whose setNumPeaks() call has filled in the general
    // texts. Another call of setNumPeaks() would replace the explanation and parameter texts set
    // here.
    setObjectName(peak.objectName);
    explanation = peak.explanation;
    parameterExplanations =
        QStringList{tr("(area)"), tr("(center)"), tr("(width)"), tr("(offset)")};
}

QString MultiPeakFit::peakFormula(int peak, PeakProfile profile)
{
    const QString i = QString::number(peak);
    switch (profile) {
    case Gauss:
        // Each %1 is replaced by the peak's number, so peak 2 uses A2, w2 and xc2, the names
        // generateParameterList() gives when there are several peaks.
        return QStringLiteral("sqrt(2/PI)*A%1/w%1*exp(-2*(x-xc%1)^2/w%1^2)").arg(i);
    case Lorentz:
        return QStringLiteral("2*A%1/PI*w%1/(4*(x-xc%1)^2+w%1^2)").arg(i);
    }
    return QString();
}

QString MultiPeakFit::generateFormula(int peaks, PeakProfile profile)
{
    // A single peak has parameters without numbers, so it needs its own formula; peakFormula()
    // would refer to A1, xc1 and w1, which do not exist then.
    if (peaks == 1 && profile == Gauss)
        return QStringLiteral("y0+A*sqrt(2/PI)/w*exp(-2*((x-xc)/w)^2)");
    if (peaks == 1 && profile == Lorentz)
        return QStringLiteral("y0+2*A/PI*w/(4*(x-xc)^2+w^2)");
    QStringList terms;
    for (int i = 1; i <= peaks; ++i)
        terms << peakFormula(i, profile);
    return QLatin1String("y0+") + terms.join(QLatin1Char('+'));
}

QStringList MultiPeakFit::generateParameterList(int peaks)
{
    if (peaks == 1)
        return {QStringLiteral("A"), QStringLiteral("xc"), QStringLiteral("w"),
                QStringLiteral("y0")};
    QStringList names;
    for (int i = 1; i <= peaks; ++i) {
        const QString number = QString::number(i);
        names << QLatin1Char('A') + number << QLatin1String("xc") + number
              << QLatin1Char('w') + number;
    }
    return names << QStringLiteral("y0");
}

QStringList MultiPeakFit::generateExplanationList(int peaks)
{
    if (peaks == 1)
        return {tr("(amplitude)"), tr("(center)"), tr("(width)"), tr("(offset)")};
    QStringList explanations;
    for (int i = 1; i <= peaks; ++i)
        explanations << tr("(amplitude %1)").arg(i) << tr("(center %1)").arg(i)
                     << tr("(width %1)").arg(i);
    return explanations << tr("(offset)");
}

void MultiPeakFit::guessInitialValues()
{
    // Returning early also protects the dereferences below, as an empty range has no minimum or
    // maximum.
    if (peaks > 1 || yData.empty())
        return;
    const auto lowest = std::min_element(yData.cbegin(), yData.cend());
    const auto highest = std::max_element(yData.cbegin(), yData.cend());
    initialGuesses[0] = profile == Gauss ? (*highest - *lowest) * sqrtTwoOverPi : 1.0;
    // The offset of the highest y is used to index xData, which holds the matching x at the same
    // place.
    initialGuesses[1] = xData[size_t(highest - yData.cbegin())];
    initialGuesses[2] = 1.0;
    initialGuesses[3] = *lowest;
}

void MultiPeakFit::storeCustomFitResults(const double *par)
{
    Fit::storeCustomFitResults(par);
    if (profile != Lorentz)
        return;
    // The solver's amplitude is 2A/pi, so multiplying by pi/2 gives the area: 2 becomes about
    // 3.14. The steps of three touch only the amplitudes, and the bound leaves out the offset;
    // with seven parameters, i takes the values 0 and 3.
    for (int i = 0; i < parameterCount - 1; i += 3)
        fitResults[size_t(i)] *= M_PI_2;
}

double MultiPeakFit::peakValue(const double *par, int peak, double x) const
{
    const double amplitude = par[3 * peak];
    const double dx = x - par[3 * peak + 1];
    const double w = par[3 * peak + 2];
    // Uses the amplitude before its conversion to an area, so par must be the solver's values and
    // not fitResults. With amplitude 4 and w 2 the centre is 4 * 2 / 4 = 2, and one unit away it
    // is 4 * 2 / 8 = 1, so w is the full width at half height.
    if (profile == Lorentz)
        return amplitude * w / (w * w + 4 * dx * dx);
    return amplitude * sqrtTwoOverPi / w * std::exp(-2 * dx * dx / (w * w));
}

void MultiPeakFit::generateFitCurve(const double *par)
{
    // Without a function curve the result has as many rows as there are data points. The member
    // itself is changed because the helpers called below read it too.
    if (!generateFunction)
        outputPoints = pointCount;
    // A negative count would not be a valid vector size, so it is treated as zero.
    const int points = std::max(outputPoints, 0);
    QVector<double> x;
    QVector<double> sum;
    std::vector<QVector<double>> peakValues;
    // All the buffers are allocated before anything is drawn, so running out of memory leaves the
    // layer without a partial result.
    try {
        x.resize(points);
        sum.resize(points);
        peakValues.assign(size_t(peaks), QVector<double>(points));
    } catch (const std::bad_alloc &) {
        MessageBoxHook::show(QMessageBox::Warning, host()->hostWindow(), tr("Fit Error"),
                             tr("Could not allocate enough memory for the fit curves!"));
        return;
    }
    fitCurveX(x.data());
    const double offset = par[parameterCount - 1];
    for (int i = 0; i < points; ++i) {
        double total = offset;
        for (int k = 0; k < peaks; ++k) {
            const double value = peakValue(par, k, x[i]);
            // Each peak is drawn on the offset, but the sum counts the offset once. With offset 1
            // and peak values 2 and 3, the peak curves get 3 and 4 and the sum gets 6.
            peakValues[size_t(k)][i] = value + offset;
            total += value;
        }
        sum[i] = total;
    }
    const bool drawPeaks = generatePeakCurves && peaks > 1;
    if (generateFunction) {
        // The sum is drawn with a pen of width 2 when there are several peaks, so that it stands
        // out from the peak curves of width 1.
        insertFitFunctionCurve(objectName() + tr("Fit"), x.constData(), sum.constData(),
                               peaks > 1 ? 2 : 1);
        if (drawPeaks)
            for (int k = 0; k < peaks; ++k)
                insertPeakFunctionCurve(x.constData(), peakValues[size_t(k)].constData(), k);
    } else {
        insertResultTable(x, peakValues, sum);
    }
    graph->replot();
}

void MultiPeakFit::insertResultTable(const QVector<double> &x,
                                     const std::vector<QVector<double>> &peakValues,
                                     const QVector<double> &sum)
{
    const QString name = host()->makeUniqueWindowName(tr("Fit"), true);
    const QString label = explanation + QLatin1Char(' ') + tr("fit of") + QLatin1Char(' ')
                          + (curve ? curve->title().text() : QString());
    // The columns reach the worksheet filled, so that making it is one undo step and no
    // value is ever missing from it.
    auto *xColumn = new Column(tr("1", "multipeak fit table first column name"), x);
    xColumn->setPlotDesignation(Kelvaro::X);
    QList<Column *> columns{xColumn};
    // The peak columns are made even when no peak curves are wanted; that choice only affects the
    // drawing further down. Two peaks give the columns x, peak 1, peak 2 and sum.
    if (peaks > 1)
        for (int k = 0; k < peaks; ++k)
            columns << new Column(tr("peak%1").arg(k + 1), peakValues[size_t(k)]);
    auto *sumColumn = new Column(tr("2", "multipeak fit table last column name"), sum);
    columns << sumColumn;
    for (Column *column : columns.mid(1))
        column->setPlotDesignation(Kelvaro::Y);
    Table *result = host()->newHiddenTable(name, label, columns);
    const QString prefix = result->name() + QLatin1Char('_');
    const QString xName = prefix + xColumn->name();
    insertDataCurve(result, xName, prefix + sumColumn->name(), x, sum, curveColorIndex,
                    peaks > 1 ? 2 : 1);
    // Column 0 holds x, so peak k is found in column k + 1.
    if (generatePeakCurves && peaks > 1)
        for (int k = 0; k < peaks; ++k)
            insertDataCurve(result, xName, prefix + columns.at(k + 1)->name(), x,
                            peakValues[size_t(k)], peaksColor, 1);
}

void MultiPeakFit::insertDataCurve(Table *table, const QString &xName, const QString &yName,
                                   const QVector<double> &x, const QVector<double> &y,
                                   int colorIndex, int penWidth)
{
    auto *dataCurve = new DataCurve(table, xName, yName, 0, -1);
    dataCurve->setPen(curvePen(colorIndex, penWidth));
    dataCurve->setSamples(x, y);
    graph->insertPlotItem(dataCurve, Graph::Line);
    graph->addFitCurve(dataCurve);
}

void MultiPeakFit::insertPeakFunctionCurve(const double *x, const double *y, int peak)
{
    const QString word = tr("Peak");
    // The number in the title comes from the titles already in the layer, not from the peak's
    // index: with two titles starting with the word, the next curve gets number 3.
    const QStringList titles = graph->plotItemsList();
    const auto taken = std::count_if(titles.cbegin(), titles.cend(), [&](const QString &title) {
        return title.startsWith(word, Qt::CaseSensitive);
    });
    auto *peakCurve =
        new FunctionCurve(nullptr, FunctionCurve::Normal, word + QString::number(taken + 1));
    peakCurve->setPen(curvePen(peaksColor, 1));
    peakCurve->setSamples(x, y, std::max(outputPoints, 0));
    if (!xData.empty())
        peakCurve->setRange(xData.front(), xData.back());
    // The curve keeps its own three parameters and the offset, so that it can compute itself.
    const auto parameterLine = [&](int i) {
        // Takes the value from fitResults, because the formula text below is written for areas,
        // whereas the solver's Lorentz parameters are amplitudes.
        return QStringLiteral("%1=%2\n").arg(
            parameterNames.value(i), QString::number(fitResults[size_t(i)], 'g', outputPrecision));
    };
    QString text;
    // For the second peak (index 1) this writes parameters 3 to 5, which are A2, xc2 and w2. The
    // offset follows, then an empty line and the formula, whose peak numbers start at 1.
    for (int i = 3 * peak; i < 3 * peak + 3; ++i)
        text += parameterLine(i);
    text +=
        parameterLine(parameterCount - 1) + QLatin1String("\ny0+") + peakFormula(peak + 1, profile);
    peakCurve->setFormulas({text});
    graph->insertPlotItem(peakCurve, Graph::Line);
    graph->addFitCurve(peakCurve);
}

QString MultiPeakFit::logFitInfo(const double *par, int iterations, int status,
                                 const QString &plotName)
{
    QString info = Fit::logFitInfo(par, iterations, status, plotName);
    if (peaks == 1)
        return info;
    const QLocale locale;
    const auto number = [&](double value) {
        return locale.toString(value, 'g', outputPrecision);
    };
    const QString rule = QString(87, QLatin1Char('-')) + QLatin1Char('\n');
    info += tr("Peak") + QLatin1Char('\t') + tr("Area") + QLatin1Char('\t') + tr("Center")
            + QLatin1Char('\t') + tr("Width") + QLatin1Char('\t') + tr("Height")
            + QLatin1Char('\n');
    info += rule;
    for (int k = 0; k < peaks; ++k) {
        const double area = par[3 * k];
        const double width = par[3 * k + 2];
        // The value at the centre, where the Gauss exponential is 1 and the Lorentz term reduces
        // to 2A/(pi*w). A Gauss peak of area 10 and width 2 is about 3.99 high.
        const double height =
            profile == Lorentz ? area * M_2_PI / width : area * sqrtTwoOverPi / width;
        info += QString::number(k + 1) + QLatin1Char('\t') + number(area) + QLatin1Char('\t')
                + number(par[3 * k + 1]) + QLatin1Char('\t') + number(width) + QLatin1Char('\t')
                + number(height) + QLatin1Char('\n');
    }
    return info + rule;
}
