#ifndef LORENTZFIT_H
#define LORENTZFIT_H

#include "analysis/MultiPeakFit.h"

#include <QString>

/**
 * \brief The fit of one Lorentz peak on an offset, "Lorentz", whose parameters are the area A, the
 * centre xc, the width w and the offset y0.
 */
class LorentzFit : public MultiPeakFit
{
    Q_OBJECT

public:
    LorentzFit(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    LorentzFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    LorentzFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
               double end);
};

#endif // LORENTZFIT_H
