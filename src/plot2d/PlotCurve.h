#ifndef PLOTCURVE_H
#define PLOTCURVE_H

#include <qwt_plot_curve.h>

/**
 * \brief The base of every curve of a 2D layer: a toolkit curve that records which kind of
 * plot it is, as a Graph::CurveType value.
 *
 * Every curve class keeps the toolkit's curve run-time type, so the recorded type is what tells
 * error bars, bars or pies from lines.
 */
class PlotCurve : public QwtPlotCurve
{
public:
    //! A line curve (type 0).
    explicit PlotCurve(const QString &title = QString());

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

private:
    int m_type = 0;
};

#endif // PLOTCURVE_H
