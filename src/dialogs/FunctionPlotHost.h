#ifndef FUNCTIONPLOTHOST_H
#define FUNCTIONPLOTHOST_H

#include <QList>

class QString;
class QStringList;

/**
 * \brief What the function-curve dialog asks of its parent, the main window: a graph window
 * of its own for a new curve and the memory of the formulas used before.
 */
class FunctionPlotHost
{
public:
    virtual ~FunctionPlotHost() = default;

    //! A new graph window with a function curve of \a type over \a ranges (start, end) in
    //! \a points points; false when the curve does not evaluate.
    virtual bool newFunctionPlot(int type, const QStringList &formulas, const QString &var,
                                 const QList<double> &ranges, int points) = 0;
    //! Remembers the formulas of a parametric (\a type 1) or polar (2) curve.
    virtual void updateFunctionLists(int type, const QStringList &formulas) = 0;
};

#endif // FUNCTIONPLOTHOST_H
