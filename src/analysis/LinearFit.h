#ifndef LINEARFIT_H
#define LINEARFIT_H

#include "analysis/Fit.h"

/**
 * \brief The straight line A*x + B fitted by linear least squares in one step, weighted by
 * the points' errors unless they are unknown.
 *
 * Its parameters are the intercept B, then the slope A. It needs no starting values and
 * reports no solver, iterations or status.
 */
class LinearFit : public Fit
{
    Q_OBJECT

public:
    LinearFit(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    LinearFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    LinearFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
              double end);

    //! Solves, keeps intercept and slope with their covariance, reports and draws the line;
    //! false only when too few points were taken.
    bool fit() override;

protected:
    void calculateFitCurveData(const double *par, double *x, double *y) override;

private:
    void init();
};

#endif // LINEARFIT_H
