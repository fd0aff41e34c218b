#ifndef SIGMOIDALFIT_H
#define SIGMOIDALFIT_H

#include "analysis/Fit.h"

#include <QString>

/**
 * \brief The Boltzmann sigmoid (A1-A2)/(1+exp((x-x0)/dx))+A2 fitted by the iterative solvers
 * for the initial value A1, the final value A2, the centre x0 and the time constant dx.
 */
class SigmoidalFit : public Fit
{
    Q_OBJECT

public:
    SigmoidalFit(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    SigmoidalFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    SigmoidalFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                 double end);

    //! A1 and A2 from the smallest and the largest y, x0 from the middle point, dx 1.
    void guessInitialValues() override;
};

#endif // SIGMOIDALFIT_H
