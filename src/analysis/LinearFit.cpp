#include "analysis/LinearFit.h"

#include <gsl/gsl_fit.h>

LinearFit::LinearFit(AnalysisHost *parent, Graph *graph) : Fit(parent, graph, tr("Linear"))
{
    init();
}

LinearFit::LinearFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : LinearFit(parent, graph)
{
    setDataFromCurve(curveTitle);
}

LinearFit::LinearFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                     double end)
    : LinearFit(parent, graph)
{
    setDataFromCurve(curveTitle, start, end);
}

void LinearFit::init()
{
    isNonLinear = false;
    explanation = tr("Linear Regression");
    formula = QStringLiteral("A*x+B");
    setParameters({QStringLiteral("B"), QStringLiteral("A")}, {tr("(y-intercept)"), tr("(slope)")});
}

bool LinearFit::fit()
{
    if (initError || !hasPointsForParameters())
        return false;
    const size_t n = size_t(pointCount);
    double intercept = 0.0;
    double slope = 0.0;
    double cov00 = 0.0;
    double cov01 = 0.0;
    double cov11 = 0.0;
    // The unweighted fit estimates the covariance from the scatter about the line, the
    // weighted one from the weights alone.
    if (isWeighted())
        gsl_fit_wlinear(xData.data(), 1, weights().data(), 1, yData.data(), 1, n, &intercept,
                        &slope, &cov00, &cov01, &cov11, &chiSquare);
    else
        gsl_fit_linear(xData.data(), 1, yData.data(), 1, n, &intercept, &slope, &cov00, &cov01,
                       &cov11, &chiSquare);

    fitResults = {intercept, slope};
    parameterErrors.clear();
    gsl_matrix *c = covariance.get();
    gsl_matrix_set(c, 0, 0, cov00);
    gsl_matrix_set(c, 0, 1, cov01);
    gsl_matrix_set(c, 1, 0, cov01);
    gsl_matrix_set(c, 1, 1, cov11);

    reportToLog(fitResults.data(), 0, 0);
    generateFitCurve(fitResults.data());
    return true;
}

void LinearFit::calculateFitCurveData(const double *par, double *x, double *y)
{
    fitCurveX(x);
    for (int i = 0; i < outputPoints; ++i)
        y[i] = par[1] * x[i] + par[0];
}
