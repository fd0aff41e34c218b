#ifndef SMOOTHFILTER_H
#define SMOOTHFILTER_H

#include "analysis/Filter.h"

#include <gsl/gsl_matrix.h>

/**
 * \brief Smooths the y values of a curve, in their stored order, by a local least-squares
 * polynomial (Savitzky-Golay), by cutting the high frequencies of its Fourier transform, or
 * by a centred moving average.
 *
 * The x values pass through unchanged and the result, drawn in the curve's layer, has as many
 * points as the data. A window that does not fit the data is reported and leaves the result
 * equal to the data.
 *
 * Near the ends, where a Savitzky-Golay window would reach past the data, the points take the
 * polynomial fitted to the first or last window of the data, evaluated at their own position,
 * so that the ends follow the data instead of falling towards 0. The result's label counts
 * the whole Savitzky-Golay window, the points on both sides and the target point.
 * FFT smoothing counts the points as evenly spaced by their first x step d: harmonic k has
 * the frequency k / (n d), and every harmonic above 1 / (d N) for a window of N points goes,
 * both its parts together. A moving average of N points centres its window on each point; an
 * even N takes N / 2 points before the point and N / 2 - 1 after it. Where the full window
 * does not fit near the ends, the point takes the widest window centred on it that does.
 */
class SmoothFilter : public Filter
{
    Q_OBJECT

public:
    enum SmoothType { SavitzkyGolay = 1, FFT = 2, Average = 3 };

    //! Smooths the curve titled \a curveTitle of \a graph by \a method, a SmoothType.
    SmoothFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, int method);
    //! The same over the x values from \a from to \a to.
    SmoothFilter(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double from,
                 double to, int method);

    void setMethod(int method);
    //! The window: for Savitzky-Golay \a points after and \a leftPoints before the target
    //! point; for the other methods \a points in all, with \a leftPoints 0.
    void setSmoothPoints(int points, int leftPoints);
    //! The order of the Savitzky-Golay polynomial; other methods ignore it with a message.
    void setPolynomOrder(int order);

    //! Refuses FFT smoothing when the first two points share their x, since the data then
    //! have no frequency scale.
    bool run() override;

protected:
    void init(int method);
    void calculateOutputData(double *x, double *y) override;

    // Each smooths the pointCount values of y in place.
    void smoothBySavitzkyGolay(double *x, double *y);
    void smoothByFFT(double *x, double *y);
    void smoothByMovingAverage(double *x, double *y);

    //! One of SmoothType.
    int method = SavitzkyGolay;
    //! Savitzky-Golay: the points after the target; the other methods: the window size.
    int smoothPoints = 2;
    //! Savitzky-Golay: the points before the target.
    int leftPoints = 2;
    int polynomOrder = 2;

private:
    //! The word that names the method in the result's label.
    QString methodName() const;
    //! Tells the user that the window of \a window points is larger than the data.
    void refuseWindow(int window) const;
    //! Tells the user that the window has too few points for the polynomial order.
    void refuseOrder() const;
};

//! Fills the \a points x \a points matrix \a h with the Savitzky-Golay weights of a window of
//! evenly spaced points for a polynomial of \a order: row r gives the value at window
//! position r of the least-squares polynomial through the window's values. Returns 0 or the
//! first GSL error code.
int savitzkyGolayCoefficients(int points, int order, gsl_matrix *h);

#endif // SMOOTHFILTER_H
