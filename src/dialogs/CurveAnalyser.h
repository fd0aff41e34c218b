#ifndef CURVEANALYSER_H
#define CURVEANALYSER_H

class Graph;
class QString;

/**
 * \brief What runs a quick analysis of one curve: the data-set dialog hands the chosen curve
 * to its parent through this interface (the main window).
 */
class CurveAnalyser
{
public:
    virtual ~CurveAnalyser() = default;

    //! Runs the operation named \a whichFit on the curve titled \a curveTitle of \a layer.
    virtual void analyzeCurve(Graph *layer, const QString &whichFit, const QString &curveTitle) = 0;
};

#endif // CURVEANALYSER_H
