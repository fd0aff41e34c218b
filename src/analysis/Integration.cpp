/*
 * Puts a spline through a curve's points, sorted by x, and writes its integral from fromX to toX,
 * together with the highest point, into a text report. The constructors turn sorting on before
 * they take any data, and the method can be changed later as long as the points suit it. The
 * computation itself happens in logInfo(), so the area stays NaN until a report has been built.
 */
#include "analysis/Integration.h"

#include "analysis/AnalysisHost.h"
#include "analysis/Spline.h"
#include "plot2d/Graph.h"

#include <QDateTime>
#include <QLocale>

#include <qwt_plot_curve.h>

#include <algorithm>

Integration::Integration(AnalysisHost *parent, Graph *graph)
    : Filter(parent, graph, tr("Integration"))
{
    // Set before the delegating constructors take the curve, because the spline needs its x values
    // in ascending order.
    sortData = true;
}

Integration::Integration(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : Integration(parent, graph)
{
    setDataFromCurve(curveTitle);
}

Integration::Integration(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                         double start, double end)
    : Integration(parent, graph)
{
    setDataFromCurve(curveTitle, start, end);
}

void Integration::setMethod(int method)
{
    // isDataAcceptable() reads the member, so the new method has to be in place while the check
    // runs and the old one is put back if it fails.
    const int previous = this->method;
    this->method = method;
    if (!isDataAcceptable())
        this->method = previous;
}

bool Integration::isDataAcceptable()
{
    if (!Spline::isKnownMethod(method)) {
        showError(errorTitle(), tr("Unknown interpolation method. Valid values are: 0 - Linear, "
                                   "1 - Cubic, 2 - Akima."));
        initError = true;
        return false;
    }
    return hasDistinctNeighbourX() && Filter::isDataAcceptable();
}

QString Integration::logInfo()
{
    // Only the spline's own minimum: the data were taken with the base's one.
    const int needed = Spline::minimumPoints(method);
    // A refusal returns an empty report and leaves area as it was. Passing this check also means
    // there is a maximum to dereference below.
    if (pointCount < needed) {
        showTooFewPoints(needed);
        initError = true;
        return QString();
    }
    const Spline spline(method, xData.data(), yData.data(), pointCount);
    // The first of equal maxima, in ascending x.
    const auto peak = std::max_element(yData.cbegin(), yData.cend());
    // Both arrays share one order, so the offset of the maximum in yData also finds its x: for y
    // values 1, 5, 5 the offset is 1.
    const double peakX = xData[size_t(peak - yData.cbegin())];
    area = spline.integral(fromX, toX);

    const QLocale locale = QLocale::system();
    const int digits = host()->decimalDigits();
    const auto number = [&](double value) {
        return locale.toString(value, 'g', digits);
    };
    QString info = QLatin1Char('[')
                   + locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat)
                   + QLatin1Char('\t') + tr("Plot") + QLatin1String(": ''")
                   + graph->parentPlotName() + QLatin1String("'']\n");
    info += QLatin1Char('\n') + tr("Numerical integration of") + QLatin1String(": ")
            + curve->title().text() + tr(" using ") + tr(Interpolation::methodName(method))
            + tr("Interpolation") + QLatin1Char('\n');
    info += tr("Points") + QLatin1String(": ") + QString::number(pointCount) + QLatin1Char(' ')
            + tr("from") + QLatin1String(" x = ") + number(fromX) + QLatin1Char(' ') + tr("to")
            + QLatin1String(" x = ") + number(toX) + QLatin1Char('\n');
    info += tr("Peak at") + QLatin1String(" x = ") + number(peakX) + QLatin1String("\ty = ")
            + number(*peak) + QLatin1Char('\n');
    info += tr("Area") + QLatin1Char('=') + number(area);
    info += QLatin1Char('\n') + QString(61, QLatin1Char('-')) + QLatin1Char('\n');
    return info;
}
