/*
 * Returns stored plot items to the layers that still exist, last record first, then empties the
 * store before each touched layer is updated and announces its changes once.
 */
#include "plot2d/TakenCurves.h"

#include "plot2d/Graph.h"

#include <QSet>

#include <qwt_plot_item.h>

TakenCurves::TakenCurves() = default;

TakenCurves::~TakenCurves() = default;

void TakenCurves::giveBack()
{
    QSet<Graph *> layers;
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        if (!item->layer)
            continue;
        item->layer->putBack(*item);
        layers << item->layer;
    }
    m_items.clear();
    for (Graph *layer : qAsConst(layers)) {
        layer->updatePlot();
        layer->notifyChanges();
    }
}
