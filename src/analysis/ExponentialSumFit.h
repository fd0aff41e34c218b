#ifndef EXPONENTIALSUMFIT_H
#define EXPONENTIALSUMFIT_H

#include "analysis/Fit.h"

#include <QString>

/**
 * \brief The base of the fits of exponential terms A*exp(-x/t) on an offset y0, whose
 * parameters are the amplitude and time of each term in turn and then the offset.
 *
 * The solver works on the rates l = 1/t of the terms, which keep the model smooth where a
 * time would pass through zero: starting values are rates, the curve is drawn from the rates,
 * and only the stored results hold the times.
 */
class ExponentialSumFit : public Fit
{
    Q_OBJECT

public:
    //! Starts as the exponential quick fit's dialog starts, from the fitted points: the offset
    //! at the smallest y, the amplitude of a single term at the spread of y, the other
    //! amplitudes at 1 and every term at time 1, a growth's at -1.
    void guessInitialValues() override;

protected:
    //! A fit of \a model whose terms grow when \a growth: exp(x/t), the rate being -1/t.
    ExponentialSumFit(AnalysisHost *parent, Graph *graph, const Model &model, bool growth = false);

    //! Keeps \a par with each rate l turned into its time, 1/l, or -1/l for growth, and the
    //! covariance, and with it the errors, turned from the rates' to the times'.
    void storeCustomFitResults(const double *par) override;

    const bool isGrowth;
};

#endif // EXPONENTIALSUMFIT_H
