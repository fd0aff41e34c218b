#ifndef LORENTZFIT_H
#define LORENTZFIT_H

#include "analysis/CurveOperation.h"
#include "analysis/MultiPeakFit.h"

#include <QString>

/**
 * \brief The fit of one Lorentz peak on an offset, "Lorentz", whose parameters are the area A, the
 * centre xc, the width w and the offset y0.
 */
class LorentzFit : public CurveOperation<LorentzFit, MultiPeakFit>
{
    Q_OBJECT

public:
    //! On a layer alone, on the whole curve titled curveTitle, or on the points of that
    //! curve with x from start to end.
    using CurveOperation::CurveOperation;

    //! The model every constructor starts from.
    static SinglePeak model();
};

#endif // LORENTZFIT_H
