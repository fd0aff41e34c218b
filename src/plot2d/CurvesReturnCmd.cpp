/*
 * Keeps the settings of curves rather than the curves themselves, and on undo builds new curves
 * from these records, puts them back into their layers and loads their points. Layers that got a
 * curve back are replotted once at the end.
 */
#include "plot2d/CurvesReturnCmd.h"

#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"

#include <QSet>

CurvesReturnCmd::CurvesReturnCmd(QUndoCommand *parent) : QUndoCommand(parent) {}

void CurvesReturnCmd::add(Graph *layer, const DataCurve *curve, bool fitResult)
{
    // The type is looked up by the curve's index in the layer, so the curve must still be on it.
    m_curves << Curve{layer,
                      curve->table(),
                      curve->xColumnName(),
                      curve->title().text(),
                      curve->startRow(),
                      curve->endRow(),
                      layer->curveType(layer->curveIndex(curve)),
                      curve->pen(),
                      curve->brush(),
                      fitResult};
}

void CurvesReturnCmd::undo()
{
    QSet<Graph *> changed;
    for (const Curve &returning : qAsConst(m_curves)) {
        if (!returning.layer)
            continue;
        auto *curve = new DataCurve(returning.table, returning.xColumnName, returning.title,
                                    returning.startRow, returning.endRow);
        curve->setPen(returning.pen);
        curve->setBrush(returning.brush);
        // Inserted before loading, because loadData() reaches the layer through the plot.
        returning.layer->insertPlotItem(curve, returning.type);
        // A curve whose columns give no points has already left the layer again.
        if (!curve->loadData())
            continue;
        if (returning.fitResult)
            returning.layer->addFitCurve(curve);
        changed << returning.layer;
    }
    for (Graph *layer : qAsConst(changed))
        layer->replot();
}
