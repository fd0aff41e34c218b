#ifndef CURVEONNEWGRAPH_H
#define CURVEONNEWGRAPH_H

#include "app/ApplicationWindow.h"
#include "common/CurveThrough.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include <QPointF>
#include <QString>
#include <QVector>

// The layer of a new graph window of \a main (Graph1, Graph2, ...) holding one curve titled
// \a title through \a points, in their order.
inline Graph *curveOnNewGraph(ApplicationWindow *main, const QVector<QPointF> &points,
                              const QString &title = QStringLiteral("Table1_B"))
{
    Graph *layer = main->newGraph(QStringLiteral("Graph"))->activeGraph();
    PlotCurve *curve = curveThrough(points);
    curve->setTitle(title);
    layer->insertPlotItem(curve, Graph::Line);
    layer->updatePlot();
    return layer;
}

#endif // CURVEONNEWGRAPH_H
