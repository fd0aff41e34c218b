#ifndef POLYNOMIALFIT_H
#define POLYNOMIALFIT_H

#include "analysis/Fit.h"

#include <QString>
#include <QStringList>

/**
 * \brief A polynomial a0 + a1*x + ... + aN*x^N of a chosen order N fitted by linear least
 * squares in one step, weighted by the points' errors unless they are unknown.
 *
 * It needs no starting values and reports no solver, iterations or status. Its legend is the
 * polynomial itself, which it can add to the layer after fitting.
 */
class PolynomialFit : public Fit
{
    Q_OBJECT

public:
    //! A fit of order \a order that adds its legend to the layer when \a withLegend.
    PolynomialFit(AnalysisHost *parent, Graph *graph, int order, bool withLegend);
    //! Takes the whole curve titled \a curveTitle.
    PolynomialFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, int order,
                  bool withLegend);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    PolynomialFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                  double end, int order, bool withLegend);

    //! "a0+a1*x+a2*x^2..." up to the power \a order.
    static QString generateFormula(int order);
    //! "a0", "a1", ... up to "a" and \a order.
    static QStringList generateParameterList(int order);

    //! Solves, keeps the coefficients with their covariance, reports, adds the legend when
    //! asked to and draws the polynomial; false when too few points were taken or memory ran
    //! out.
    bool fit() override;
    //! The polynomial as rich text, "Y=" and its terms in X, a coefficient 1 left out.
    QString legendInfo() const override;

protected:
    void calculateFitCurveData(const double *par, double *x, double *y) override;

private:
    void init();

    //! The degree N of the polynomial.
    int order;
    bool withLegend;
};

#endif // POLYNOMIALFIT_H
