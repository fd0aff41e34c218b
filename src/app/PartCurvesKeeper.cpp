/*
 * Moves the curves or spectrograms that show a window's data out of the graph layers into one
 * TakenCurves, filed in m_kept under the window's part. giveBack() looks the entry up by that same
 * part, so the window must still yield it. An entry ends when it is given back or when its part is
 * destroyed.
 */
#include "app/PartCurvesKeeper.h"

#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/TakenCurves.h"
#include "project/PlotIndex.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QList>

namespace {

// Null for other windows: take() then stops, and giveBack() finds no entry, as null is never filed
// as a key.
QObject *partOf(MyWidget *window)
{
    if (auto *table = qobject_cast<Table *>(window))
        return table->table();
    if (auto *matrix = qobject_cast<Matrix *>(window))
        return matrix->matrix();
    return nullptr;
}

QList<Graph *> layersOf(const QList<MultiLayer *> &windows, Graph *copiedLayer)
{
    QList<Graph *> layers;
    for (const MultiLayer *window : windows) {
        for (Graph *layer : window->layerList()) {
            if (!layers.contains(layer))
                layers << layer;
        }
    }
    if (copiedLayer)
        layers << copiedLayer;
    return layers;
}

} // namespace

PartCurvesKeeper::PartCurvesKeeper(PlotIndex *plots, QObject *parent)
    : QObject(parent), m_plots(plots)
{ }

PartCurvesKeeper::~PartCurvesKeeper() = default;

void PartCurvesKeeper::take(MyWidget *window, Graph *copiedLayer)
{
    QObject *part = partOf(window);
    if (!part)
        return;
    auto taken = std::make_unique<TakenCurves>();
    if (auto *table = qobject_cast<Table *>(window)) {
        for (int column = 0; column < table->numCols(); ++column) {
            const QString name = table->colName(column);
            for (Graph *layer : layersOf(m_plots->graphWindowsNaming(name), copiedLayer))
                layer->takeCurves(name, *taken);
        }
    } else {
        const auto *matrix = qobject_cast<Matrix *>(window);
        for (Graph *layer : layersOf(m_plots->graphWindows(), copiedLayer))
            layer->takeSpectrograms(matrix, *taken);
    }
    if (taken->isEmpty())
        return;
    Kept &kept = m_kept[part];
    // Curves are null only in an entry just created, so a repeated take() replaces the curves but
    // keeps the single connection.
    if (!kept.curves)
        kept.partDeleted =
            connect(part, &QObject::destroyed, this, [this, part] { m_kept.erase(part); });
    kept.curves = std::move(taken);
}

void PartCurvesKeeper::giveBack(MyWidget *window)
{
    const auto kept = m_kept.find(partOf(window));
    if (kept == m_kept.end())
        return;
    disconnect(kept->second.partDeleted);
    // Moved out first, because erasing the entry would destroy the curves and invalidate the
    // iterator.
    const std::unique_ptr<TakenCurves> taken = std::move(kept->second.curves);
    m_kept.erase(kept);
    taken->giveBack();
}
