#ifndef CURVEOPERATION_H
#define CURVEOPERATION_H

#include "analysis/CurveRange.h"

#include <QString>

#include <type_traits>

class AnalysisHost;
class Graph;

/**
 * \brief The three constructors every operation on one curve offers, for an operation
 * \a Derived whose set-up is all in the description that its static model() gives to its
 * base class \a Base: on a layer alone, on the whole curve of a title, and on the points of a
 * curve between two x values.
 *
 * The curve is taken while \a Derived is not yet made, so \a Derived must not override what
 * judges the points it takes; an operation that does writes its own constructors.
 */
template <class Derived, class Base>
class CurveOperation : public Base
{
public:
    CurveOperation(AnalysisHost *parent, Graph *graph) : Base(parent, graph, Derived::model())
    {
        static_assert(
            std::is_same_v<decltype(&Derived::isDataAcceptable), decltype(&Base::isDataAcceptable)>,
            "the curve would be judged without the derived class's override");
    }
    //! Takes the whole curve titled \a curveTitle.
    CurveOperation(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
        : CurveOperation(parent, graph)
    {
        this->setDataFromCurve(CurveRange(curveTitle));
    }
    //! Takes the points of the curve titled \a curveTitle with x from \a start to \a end.
    CurveOperation(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                   double end)
        : CurveOperation(parent, graph)
    {
        this->setDataFromCurve(CurveRange(curveTitle, start, end));
    }
};

#endif // CURVEOPERATION_H
