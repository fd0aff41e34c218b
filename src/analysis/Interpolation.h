#ifndef INTERPOLATION_H
#define INTERPOLATION_H

#include "analysis/Filter.h"

/**
 * \brief Resamples a curve: a linear, natural cubic or Akima spline through its points in
 * ascending x, valued at evenly spaced points from the first to the last x of the range.
 *
 * The result is a curve in the same layer on a hidden worksheet named after the method
 * (LinearInt1, CubicInt1, AkimaInt1, ...). Points with the same x are refused.
 */
class Interpolation : public Filter
{
    Q_OBJECT

public:
    enum InterpolationMethod { Linear = 0, Cubic = 1, Akima = 2 };

    //! Takes the whole curve titled \a curveTitle for \a method.
    Interpolation(AnalysisHost *parent, Graph *graph, const QString &curveTitle, int method);
    //! Takes the curve titled \a curveTitle between the x values \a from and \a to.
    Interpolation(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double from,
                  double to, int method);

    //! Another method for the points already taken; the names of the results stay.
    void setMethod(int method);

    //! The untranslated name of a known \a method: "Linear", "Cubic" or "Akima".
    static const char *methodName(int method);

protected:
    //! Checks \a method and sets what follows from it, before any data are taken.
    void init(int method);
    bool isDataAcceptable() override;
    void calculateOutputData(double *x, double *y) override;

private:
    Interpolation(AnalysisHost *parent, Graph *graph, int method);

    int method = Linear;
};

#endif // INTERPOLATION_H
