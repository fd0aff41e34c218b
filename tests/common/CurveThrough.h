#ifndef CURVETHROUGH_H
#define CURVETHROUGH_H

#include "plot2d/Graph.h"
#include "plot2d/PlotCurve.h"

#include <QPointF>
#include <QVector>

// The curve type of error bars, which the nearest-point search passes over.
constexpr int errorBarsType = 12;

// A curve of the given type through \a points; the caller hands it to a plot.
inline PlotCurve *curveThrough(const QVector<QPointF> &points, int type = 0)
{
    auto *curve = new PlotCurve;
    curve->setSamples(points);
    curve->setType(type);
    return curve;
}

// A line curve titled \a title through \a points, drawn in \a layer.
inline PlotCurve *plotCurveThrough(Graph *layer, const QVector<QPointF> &points,
                                   const QString &title)
{
    PlotCurve *curve = curveThrough(points);
    curve->setTitle(title);
    layer->insertPlotItem(curve, Graph::Line);
    layer->updatePlot();
    return curve;
}

#endif // CURVETHROUGH_H
