#ifndef GAUSSAMPFIT_H
#define GAUSSAMPFIT_H

#include "analysis/CurveOperation.h"
#include "analysis/Fit.h"

#include <QString>

/**
 * \brief The fit of one Gauss peak written with its height, y0+A*exp(-(x-xc)^2/(2*w^2)), whose
 * parameters come in the order offset y0, height A, centre xc and width w.
 *
 * Its curve is computed from the model's own residuals, as for every fit given by callbacks.
 */
class GaussAmpFit : public CurveOperation<GaussAmpFit, Fit>
{
    Q_OBJECT

public:
    //! On a layer alone, on the whole curve titled curveTitle, or on the points of that
    //! curve with x from start to end.
    using CurveOperation::CurveOperation;

    //! The model every constructor starts from.
    static Model model();
};

#endif // GAUSSAMPFIT_H
