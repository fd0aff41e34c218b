#ifndef THREEEXPFIT_H
#define THREEEXPFIT_H

#include "analysis/CurveOperation.h"
#include "analysis/ExponentialSumFit.h"

#include <QString>

/**
 * \brief The sum of three exponential decays A1*exp(-x/t1)+A2*exp(-x/t2)+A3*exp(-x/t3)+y0,
 * fitted by the iterative solvers.
 *
 * Starting values are taken in the solver's terms, the rates 1/t1, 1/t2 and 1/t3 in place of
 * the times.
 */
class ThreeExpFit : public CurveOperation<ThreeExpFit, ExponentialSumFit>
{
    Q_OBJECT

public:
    //! On a layer alone, on the whole curve titled curveTitle, or on the points of that
    //! curve with x from start to end.
    using CurveOperation::CurveOperation;

    //! The model every constructor starts from.
    static Model model();
};

#endif // THREEEXPFIT_H
