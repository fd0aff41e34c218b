#ifndef THREEEXPFIT_H
#define THREEEXPFIT_H

#include "analysis/ExponentialSumFit.h"

#include <QString>

/**
 * \brief The sum of three exponential decays A1*exp(-x/t1)+A2*exp(-x/t2)+A3*exp(-x/t3)+y0,
 * fitted by the iterative solvers.
 *
 * Starting values are taken in the solver's terms, the rates 1/t1, 1/t2 and 1/t3 in place of
 * the times.
 */
class ThreeExpFit : public ExponentialSumFit
{
    Q_OBJECT

public:
    ThreeExpFit(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    ThreeExpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    ThreeExpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                double end);
};

#endif // THREEEXPFIT_H
