#ifndef DIFFERENTIATION_H
#define DIFFERENTIATION_H

#include "analysis/Filter.h"

/**
 * \brief The numerical derivative of a curve: at every point but the first and the last,
 * the mean of the slopes to its two neighbours.
 *
 * The result goes into a hidden worksheet and is drawn in a new graph window of its own, not
 * in the layer of the source curve. It needs at least four points, taken in stored order.
 */
class Differentiation : public Filter
{
    Q_OBJECT

public:
    Differentiation(AnalysisHost *parent, Graph *graph);
    //! Takes the whole curve titled \a curveTitle.
    Differentiation(AnalysisHost *parent, Graph *graph, const QString &curveTitle);
    //! Takes the curve titled \a curveTitle between the x values \a start and \a end.
    Differentiation(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                    double end);

protected:
    void output() override;
};

#endif // DIFFERENTIATION_H
