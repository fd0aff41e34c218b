/*
 * Fits a polynomial by solving one linear least-squares problem, with the powers of x as the
 * columns of the design matrix. The constructors settle the order, formula and parameter names
 * through init() before a curve is taken. fit() then writes the coefficients into fitResults, and
 * the log report, the optional legend and the drawn curve all follow from them, so the solve has
 * to come first. Throughout, the coefficient at index j belongs to the power j.
 */
#include "analysis/PolynomialFit.h"

#include "analysis/GslPointer.h"

#include <QLocale>

#include <gsl/gsl_multifit.h>

#include <cmath>

PolynomialFit::PolynomialFit(AnalysisHost *parent, Graph *graph, int order, bool withLegend)
    : Fit(parent, graph, tr("Poly")), order(order), withLegend(withLegend)
{
    // The other constructors delegate here, so the parameters are set up before they call
    // setDataFromCurve().
    init();
}

PolynomialFit::PolynomialFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                             int order, bool withLegend)
    : PolynomialFit(parent, graph, order, withLegend)
{
    setDataFromCurve(curveTitle);
}

PolynomialFit::PolynomialFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                             double start, double end, int order, bool withLegend)
    : PolynomialFit(parent, graph, order, withLegend)
{
    setDataFromCurve(curveTitle, start, end);
}

void PolynomialFit::init()
{
    isNonLinear = false;
    explanation = tr("Polynomial");
    formula = generateFormula(order);
    setParameters(generateParameterList(order));
}

QString PolynomialFit::generateFormula(int order)
{
    QStringList terms;
    for (int i = 0; i <= order; ++i) {
        // The factor x appears from the first power and the exponent from the second: order 2
        // gives a0+a1*x+a2*x^2.
        QString term = QLatin1Char('a') + QString::number(i);
        if (i >= 1)
            term += QLatin1String("*x");
        if (i >= 2)
            term += QLatin1Char('^') + QString::number(i);
        terms << term;
    }
    return terms.join(QLatin1Char('+'));
}

QStringList PolynomialFit::generateParameterList(int order)
{
    // The constant term counts too, so order N yields N+1 names, matching the terms of
    // generateFormula().
    QStringList names;
    for (int i = 0; i <= order; ++i)
        names << QLatin1Char('a') + QString::number(i);
    return names;
}

bool PolynomialFit::fit()
{
    if (initError || !hasPointsForParameters())
        return false;
    const size_t n = size_t(pointCount);
    const size_t p = size_t(parameterCount);
    // Both allocations are owned by smart pointers, so each return below frees whichever of them
    // succeeded.
    const GslPointer<gsl_matrix> design(gsl_matrix_alloc(n, p), gsl_matrix_free);
    const GslPointer<gsl_multifit_linear_workspace> work(gsl_multifit_linear_alloc(n, p),
                                                         gsl_multifit_linear_free);
    if (!design || !work) {
        refuseMemory();
        return false;
    }
    // Row i holds the powers of one x from 0 upwards: x = 2 with order 3 gives 1, 2, 4, 8. At x =
    // 0 the first column is still 1, because pow(0, 0) is 1, which keeps the constant term in the
    // model.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < p; ++j)
            gsl_matrix_set(design.get(), i, j, std::pow(xData[i], double(j)));

    // The views wrap existing storage without copying, so the solver writes the coefficients
    // directly into fitResults.
    const gsl_vector_const_view y = gsl_vector_const_view_array(yData.data(), n);
    gsl_vector_view coefficients = gsl_vector_view_array(fitResults.data(), p);
    // The unweighted fit scales the covariance by the residual variance, the weighted one
    // takes it from the weights alone.
    if (isWeighted()) {
        // The weight view only points into w, which therefore has to live until the solver
        // returns.
        const std::vector<double> w = weights();
        const gsl_vector_const_view weight = gsl_vector_const_view_array(w.data(), n);
        gsl_multifit_wlinear(design.get(), &weight.vector, &y.vector, &coefficients.vector,
                             covariance.get(), &chiSquare, work.get());
    } else {
        gsl_multifit_linear(design.get(), &y.vector, &coefficients.vector, covariance.get(),
                            &chiSquare, work.get());
    }
    // Errors left by an earlier run do not belong to the covariance just computed, so they go
    // before the report.
    parameterErrors.clear();

    reportToLog(fitResults.data(), 0, 0);
    if (withLegend)
        showLegend();
    generateFitCurve(fitResults.data());
    return true;
}

void PolynomialFit::calculateFitCurveData(const double *par, double *x, double *y)
{
    fitCurveX(x);
    for (int i = 0; i < outputPoints; ++i) {
        // With par = {1, 2, 3} and x = 2 the sum is 1 + 4 + 12 = 17.
        double sum = 0.0;
        for (int j = 0; j <= order; ++j)
            sum += par[j] * std::pow(x[i], double(j));
        y[i] = sum;
    }
}

QString PolynomialFit::legendInfo() const
{
    const QLocale locale;
    // The constant term stands first and is written even when it is 0 or 1. Coefficients 2, -1, 1
    // read Y=2-1X+X with a raised 2 at the end.
    QString legend = QLatin1String("Y=") + locale.toString(fitResults[0], 'g', outputPrecision);
    for (int i = 1; i <= order; ++i) {
        // A negative coefficient brings its own minus sign. Whether one shows as 1 is judged at
        // five decimals: 0.999999 is left out, while -1 prints as -1.00000 and keeps its digits.
        const double c = fitResults[size_t(i)];
        // A zero term takes its plus too, or its 0 would join the digits before it.
        if (!std::signbit(c))
            legend += QLatin1Char('+');
        // A coefficient that shows as one is left out, as in 1X.
        if (QString::asprintf("%.5f", c) != QLatin1String("1.00000"))
            legend += locale.toString(c, 'g', outputPrecision);
        legend += QLatin1Char('X');
        if (i >= 2)
            legend += QLatin1String("<sup>") + QString::number(i) + QLatin1String("</sup>");
    }
    return legend;
}
