#ifndef TWOEXPFIT_H
#define TWOEXPFIT_H

#include "analysis/ExponentialSumFit.h"

#include <QString>

/**
 * \brief The sum of two exponential decays A1*exp(-x/t1)+A2*exp(-x/t2)+y0, fitted by the
 * iterative solvers.
 *
 * Starting values are taken in the solver's terms, the rates 1/t1 and 1/t2 in place of the
 * times.
 */
class TwoExpFit : public ExponentialSumFit
{
    Q_OBJECT

public:
    TwoExpFit(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    TwoExpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    TwoExpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
              double end);
};

#endif // TWOEXPFIT_H
