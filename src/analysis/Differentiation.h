#ifndef DIFFERENTIATION_H
#define DIFFERENTIATION_H

#include "analysis/CurveOperation.h"
#include "analysis/Filter.h"

/**
 * \brief The numerical derivative of a curve: at every point but the first and the last,
 * the mean of the slopes to its two neighbours.
 *
 * The result goes into a hidden worksheet and is drawn in a new graph window of its own, not
 * in the layer of the source curve. It needs at least four points, taken in stored order.
 */
class Differentiation : public CurveOperation<Differentiation, Filter>
{
    Q_OBJECT

public:
    //! On a layer alone, on the whole curve titled curveTitle, or on the points of that
    //! curve with x from start to end.
    using CurveOperation::CurveOperation;

    //! The set-up every constructor starts from.
    static Setup model();

protected:
    void output() override;
};

#endif // DIFFERENTIATION_H
