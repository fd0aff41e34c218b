#ifndef LINEARFIT_H
#define LINEARFIT_H

#include "analysis/CurveOperation.h"
#include "analysis/Fit.h"

/**
 * \brief The straight line A*x + B fitted by linear least squares in one step, weighted by
 * the points' errors unless they are unknown.
 *
 * Its parameters are the intercept B, then the slope A. It needs no starting values and
 * reports no solver, iterations or status.
 */
class LinearFit : public CurveOperation<LinearFit, Fit>
{
    Q_OBJECT

public:
    //! On a layer alone, on the whole curve titled curveTitle, or on the points of that
    //! curve with x from start to end.
    using CurveOperation::CurveOperation;

    //! The model every constructor starts from.
    static Model model();

    //! Solves, keeps intercept and slope with their covariance, reports and draws the line;
    //! false only when too few points were taken.
    bool fit() override;

protected:
    void calculateFitCurveData(const double *par, double *x, double *y) override;
};

#endif // LINEARFIT_H
