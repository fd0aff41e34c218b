/*
 * Solves the straight line directly with GSL instead of iterating. model() switches the non-linear
 * path off and gives no callbacks, and fit() stores the solution and its covariance before it
 * reports and draws, as both work from the stored results.
 */
#include "analysis/LinearFit.h"

#include <gsl/gsl_fit.h>

Fit::Model LinearFit::model()
{
    Model linear;
    linear.name = tr("Linear");
    linear.explanation = tr("Linear Regression");
    linear.formula = QStringLiteral("A*x+B");
    // The intercept comes first although the formula starts with the slope: this is the order in
    // which fit() stores the results and fills the covariance.
    linear.parameters = QStringList{QStringLiteral("B"), QStringLiteral("A")};
    linear.parameterExplanations = QStringList{tr("(y-intercept)"), tr("(slope)")};
    linear.nonLinear = false;
    return linear;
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
    // Row and column 0 belong to the intercept, 1 to the slope. GSL returns the shared
    // off-diagonal term once, so it is written to both places.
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
    // With par holding 1 and 2, x = 3 gives 2 * 3 + 1 = 7.
    for (int i = 0; i < outputPoints; ++i)
        y[i] = par[1] * x[i] + par[0];
}
