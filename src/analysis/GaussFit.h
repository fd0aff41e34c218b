#ifndef GAUSSFIT_H
#define GAUSSFIT_H

#include "analysis/MultiPeakFit.h"

#include <QString>

/**
 * \brief The fit of one Gauss peak on an offset, "Gauss", whose parameters are the area A, the
 * centre xc, the width w and the offset y0.
 */
class GaussFit : public MultiPeakFit
{
    Q_OBJECT

public:
    GaussFit(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    GaussFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    GaussFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
             double end);
};

#endif // GAUSSFIT_H
