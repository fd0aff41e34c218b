#ifndef INTEGRATION_H
#define INTEGRATION_H

#include "analysis/Interpolation.h"

#include <limits>

/**
 * \brief The area under a curve between two x values, as the integral of a linear, cubic or
 * Akima spline through its points in ascending x, and the curve's highest point.
 *
 * It draws nothing and makes no table: the results go to the results log.
 */
class Integration : public Filter
{
    Q_OBJECT

public:
    // Written out, not taken from CurveOperation: the curve must be judged by this class's
    // own isDataAcceptable(), which exists only once the class is made.
    Integration(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    Integration(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the curve titled \a curveTitle between the x values \a start and \a end.
    Integration(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                double end);

    //! One of Interpolation::InterpolationMethod; a method the points do not suit is refused
    //! and the previous one kept.
    void setMethod(int method);

    bool isDataAcceptable() override;

protected:
    //! Integrates and reports; refuses, with initError set, fewer points than the spline needs.
    QString logInfo() override;
    //! Nothing: the integration has no result curve.
    void output() override { }

    int method = Interpolation::Linear;
    //! The result of the last run.
    double area = std::numeric_limits<double>::quiet_NaN();
};

#endif // INTEGRATION_H
