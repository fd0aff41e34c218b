#ifndef SIGMOIDALFIT_H
#define SIGMOIDALFIT_H

#include "analysis/CurveOperation.h"
#include "analysis/Fit.h"

#include <QString>

/**
 * \brief The Boltzmann sigmoid (A1-A2)/(1+exp((x-x0)/dx))+A2 fitted by the iterative solvers
 * for the initial value A1, the final value A2, the centre x0 and the time constant dx.
 */
class SigmoidalFit : public CurveOperation<SigmoidalFit, Fit>
{
    Q_OBJECT

public:
    //! On a layer alone, on the whole curve titled curveTitle, or on the points of that
    //! curve with x from start to end.
    using CurveOperation::CurveOperation;

    //! The model every constructor starts from.
    static Model model();

    //! A1 and A2 from the smallest and the largest y, x0 from the middle point, dx 1.
    void guessInitialValues() override;
};

#endif // SIGMOIDALFIT_H
