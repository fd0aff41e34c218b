#ifndef GAUSSAMPFIT_H
#define GAUSSAMPFIT_H

#include "analysis/Fit.h"

#include <QString>

/**
 * \brief The fit of one Gauss peak written with its height, y0+A*exp(-(x-xc)^2/(2*w^2)), whose
 * parameters come in the order offset y0, height A, centre xc and width w.
 *
 * Its curve is computed from the model's own residuals, as for every fit given by callbacks.
 */
class GaussAmpFit : public Fit
{
    Q_OBJECT

public:
    GaussAmpFit(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    GaussAmpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    GaussAmpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                double end);
};

#endif // GAUSSAMPFIT_H
