/*
 * Resamples a curve by valuing a spline at evenly spaced x values. The private constructor runs
 * init(), which checks the method and sets sorting, names and the minimum point count; only then
 * do the public constructors take the data, which must meet those settings. calculateOutputData()
 * later builds the spline afresh from the stored points, so a method changed in between takes
 * effect there.
 */
#include "analysis/Interpolation.h"

#include "analysis/Spline.h"

namespace {

// Each method needs one point more than the spline itself, Akima as many.
int pointsNeeded(int method)
{
    // Gives 3 points for linear (0), 4 for cubic (1) and 5 for Akima (2), so it depends on the
    // numbering of the enum.
    return method + 3;
}

} // namespace

Interpolation::Interpolation(AnalysisHost *parent, Graph *graph, int method)
    : Filter(parent, graph, QString())
{
    init(method);
}

Interpolation::Interpolation(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                             int method)
    : Interpolation(parent, graph, method)
{
    // Taking the data would clear the refusal of the method.
    if (!initError)
        setDataFromCurve(curveTitle);
}

Interpolation::Interpolation(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                             double from, double to, int method)
    : Interpolation(parent, graph, method)
{
    if (!initError)
        setDataFromCurve(curveTitle, from, to);
}

const char *Interpolation::methodName(int method)
{
    // The order must match InterpolationMethod, since the method is the index. There is no range
    // check here, so callers test the method first; the names are only marked for translation and
    // go through tr() at the call.
    static const char *const names[] = {QT_TR_NOOP("Linear"), QT_TR_NOOP("Cubic"),
                                        QT_TR_NOOP("Akima")};
    return names[method];
}

void Interpolation::init(int method)
{
    if (!Spline::isKnownMethod(method)) {
        showError(errorTitle(), tr("Unknown interpolation method. Valid values are: 0 - Linear, "
                                   "1 - Cubic, 2 - Akima."));
        initError = true;
        return;
    }
    this->method = method;
    const QString name = tr(methodName(method));
    setObjectName(name + tr("Int"));
    explanation = name + QLatin1Char(' ') + tr("Interpolation");
    sortData = true;
    minPoints = pointsNeeded(method);
}

void Interpolation::setMethod(int method)
{
    if (!Spline::isKnownMethod(method)) {
        showError(tr("Error"), tr("Unknown interpolation method, valid values are: 0 - Linear, "
                                  "1 - Cubic, 2 - Akima."));
        initError = true;
        return;
    }
    // The points are already taken, so their count is tested against the new method: four points
    // suit cubic but not Akima. A refusal sets initError and keeps the old method.
    if (pointCount < pointsNeeded(method)) {
        showTooFewPoints(pointsNeeded(method));
        initError = true;
        return;
    }
    this->method = method;
    minPoints = pointsNeeded(method);
}

bool Interpolation::isDataAcceptable()
{
    return hasDistinctNeighbourX() && Filter::isDataAcceptable();
}

void Interpolation::calculateOutputData(double *x, double *y)
{
    const Spline spline(method, xData.data(), yData.data(), pointCount);
    const int last = outputPoints - 1;
    // The points include both ends, so there is one step fewer than points: 5 points from 0 to 10
    // give a step of 2.5.
    const double step = (toX - fromX) / last;
    for (int i = 0; i < outputPoints; ++i) {
        // fromX + last * step can overshoot toX by a rounding error, and past its last knot
        // the spline has no value.
        x[i] = i == last ? toX : fromX + i * step;
        y[i] = spline.value(x[i]);
    }
}
