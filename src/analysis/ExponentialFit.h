#ifndef EXPONENTIALFIT_H
#define EXPONENTIALFIT_H

#include "analysis/ExponentialSumFit.h"

#include <QString>

/**
 * \brief One exponential decay y0+A*exp(-x/t), or growth y0+A*exp(x/t), fitted by the
 * iterative solvers for the amplitude A, the time t and the offset y0.
 *
 * Starting values are taken in the solver's terms: the rate 1/t for a decay, -1/t for a
 * growth.
 */
class ExponentialFit : public ExponentialSumFit
{
    Q_OBJECT

public:
    //! A growth fit when \a growth, else a decay fit.
    ExponentialFit(AnalysisHost *parent, Graph *graph, bool growth);
    //! Takes the whole curve titled \a curveTitle.
    ExponentialFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, bool growth);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    ExponentialFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                   double end, bool growth);

private:
    //! The model of a growth when \a growth, else of a decay.
    static Model model(bool growth);
};

#endif // EXPONENTIALFIT_H
