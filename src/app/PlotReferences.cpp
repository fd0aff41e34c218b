/*
 * Keeps curves and 3D plots in step with the worksheets, columns and matrices they show, and
 * answers which plots depend on a window. The plot index supplies the graph windows and 3D plots
 * for the changes, while the main window supplies the copied layer and, for dependingPlots, its
 * own window list. Links are followed in two ways: by name, compared with curve titles and 3D
 * formulas, or by the matrix pointer that a plot holds. The changing methods gather the layers and
 * plots concerned and then tell them one by one; the queries alter nothing and return window
 * names.
 */
#include "app/PlotReferences.h"

#include "app/ApplicationWindow.h"
#include "core/WholeName.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Spectrogram.h"
#include "plot3d/Graph3D.h"
#include "project/PlotIndex.h"
#include "table/Table.h"
#include "widgets/WaitCursor.h"

#include <QHash>

#include <qwt_plot_item.h>

#include <algorithm>

namespace {

//! The layers of \a windows, and \a copied, the hidden copy of a layer kept for pasting, when
//! there is one: a paste must not find curves of a worksheet or column that is gone, nor
//! names that are no longer.
QList<Graph *> layersOf(const QList<MultiLayer *> &windows, Graph *copied)
{
    QList<Graph *> layers;
    for (const MultiLayer *window : windows)
        layers += window->layerList();
    if (copied)
        layers << copied;
    return layers;
}

//! The sources of \a plots that name \a oldName name \a newName instead.
void renameInSources(const QList<Graph3D *> &plots, const QString &oldName, const QString &newName,
                     WholeName::Kind kind)
{
    // The name is tested first, so that a plot whose formula lacks it is not given its association
    // anew.
    for (Graph3D *plot : plots) {
        const QString source = plot->formula();
        if (WholeName::contains(source, oldName, kind))
            plot->setPlotAssociation(WholeName::replaced(source, oldName, newName, kind));
    }
}

} // namespace

PlotReferences::PlotReferences(const ApplicationWindow *main, PlotIndex *plots)
    : m_main(main), m_plots(plots)
{ }

void PlotReferences::updateTableNames(const QString &oldName, const QString &newName)
{
    for (Graph *layer : layersOf(m_plots->graphWindows(), m_main->lastCopiedLayer()))
        layer->updateCurveNames(oldName, newName, true);
    renameInSources(m_plots->plots3D(), oldName, newName, WholeName::TablePart);
}

void PlotReferences::updateColNames(const QString &oldName, const QString &newName)
{
    for (Graph *layer : layersOf(m_plots->graphWindows(), m_main->lastCopiedLayer()))
        layer->updateCurveNames(oldName, newName, false);
    renameInSources(m_plots->plots3D(), oldName, newName, WholeName::Whole);
}

void PlotReferences::changeMatrixName(const QString &oldName, const QString &newName)
{
    renameInSources(m_plots->plots3D(), oldName, newName, WholeName::Whole);
    for (MultiLayer *window : m_plots->graphWindows()) {
        for (const Graph *layer : window->layerList()) {
            for (int index = 0; index < layer->curves(); ++index) {
                QwtPlotItem *item = layer->plotItem(index);
                // The spectrogram is found by its title, which must equal the old matrix name
                // exactly. The title is set here directly on the plot item, so the index is told
                // that the window changed.
                if (item->rtti() == QwtPlotItem::Rtti_PlotSpectrogram
                    && item->title().text() == oldName) {
                    item->setTitle(newName);
                    m_plots->markChanged(window);
                }
            }
        }
    }
}

void PlotReferences::updateCurves(Table *table, const QStringList &names)
{
    // Each layer hears of the names that its window shows, all at once; the copied layer of
    // them all.
    QList<Graph *> layers;
    // The hash has no order of its own; the list beside it keeps the layers in the order they were
    // first met.
    QHash<Graph *, QStringList> namesOfLayer;
    QList<Graph3D *> plots;
    for (const QString &name : names) {
        for (Graph *layer :
             layersOf(m_plots->graphWindowsNaming(name), m_main->lastCopiedLayer())) {
            // The first access to a layer creates an empty list, which marks it as not yet listed.
            // With the names A and B both found in one window, its layer is listed once, holds A
            // and B, and gets a single update call below.
            QStringList &named = namesOfLayer[layer];
            if (named.isEmpty())
                layers << layer;
            named << name;
        }
        for (Graph3D *plot : m_plots->plots3DNaming(name)) {
            if (!plots.contains(plot))
                plots << plot;
        }
    }
    for (Graph *layer : qAsConst(layers))
        layer->updateCurvesOfColumns(table, namesOfLayer.value(layer));
    for (Graph3D *plot : qAsConst(plots))
        plot->updateData(table);
}

void PlotReferences::removeCurves(const QString &name)
{
    const QList<Graph *> layers =
        layersOf(m_plots->graphWindowsNaming(name), m_main->lastCopiedLayer());
    // Both lists are complete before the first curve is removed, so the loops do not depend on
    // what the index answers afterwards. A copied layer keeps the first list from being empty, so
    // the early return needs that there is none.
    const QList<Graph3D *> plots = m_plots->plots3DNaming(name);
    // Most columns of a worksheet that goes are plotted nowhere.
    if (layers.isEmpty() && plots.isEmpty())
        return;
    WaitCursor wait;
    for (Graph *layer : layers)
        layer->removeCurves(name);
    for (Graph3D *plot : plots)
        plot->clearData();
}

void PlotReferences::remove3DMatrixPlots(Matrix *matrix)
{
    // A null pointer would compare equal to the matrix of a plot that has none, and that plot
    // would be cleared.
    if (!matrix)
        return;
    WaitCursor wait;
    for (Graph3D *plot : m_plots->plots3D()) {
        if (plot->matrix() == matrix)
            plot->clearData();
    }
    for (Graph *layer : layersOf(m_plots->graphWindows(), m_main->lastCopiedLayer())) {
        bool removed = false;
        // The item after a removed one takes its index.
        for (int index = 0; index < layer->curves();) {
            // With two spectrograms of this matrix followed by another curve, index 0 is removed
            // twice, then the curve at 0 is passed and the loop ends, as the count is read anew at
            // each step.
            const auto *spectrogram = dynamic_cast<const Spectrogram *>(layer->plotItem(index));
            if (spectrogram && spectrogram->matrix() == matrix) {
                layer->removeCurve(index);
                removed = true;
            } else {
                ++index;
            }
        }
        // One replot serves all the removals in a layer, and an untouched layer is not redrawn.
        if (removed)
            layer->replot();
    }
}

QStringList PlotReferences::dependingPlots(const QString &name) const
{
    // A window's name also stands at the start of the full names of its columns.
    const WholeName::Kind kind =
        name.contains(QLatin1Char('_')) ? WholeName::Whole : WholeName::WindowName;
    QStringList names;
    for (MyWidget *window : m_main->windowsList()) {
        // The titles of all layers go into one text, so a window is listed once however many of
        // its curves use the name. Without the closing comma, T_1 ending one layer and T_2
        // starting the next would join as T_1T_2. For other kinds of window the text stays empty.
        QString uses;
        if (const auto *graph = qobject_cast<const MultiLayer *>(window)) {
            // The separator keeps the titles apart as names.
            for (const Graph *layer : graph->layerList())
                uses += layer->curvesList().join(QLatin1Char(',')) + QLatin1Char(',');
        } else if (const auto *plot = qobject_cast<const Graph3D *>(window)) {
            uses = plot->formula();
        }
        if (WholeName::contains(uses, name, kind))
            names << window->name();
    }
    return names;
}

QStringList PlotReferences::plotsShowing(MyWidget *window) const
{
    if (qobject_cast<Table *>(window))
        return dependingPlots(window->name());
    // Worksheets were answered by name above; a matrix is compared by pointer, whatever the titles
    // say. Any other window, or null, gives an empty list.
    const auto *matrix = qobject_cast<Matrix *>(window);
    QStringList names;
    if (!matrix)
        return names;
    for (MultiLayer *graph : m_plots->graphWindows()) {
        const QList<Graph *> layers = graph->layerList();
        const bool shows =
            std::any_of(layers.cbegin(), layers.cend(), [matrix](const Graph *layer) {
                for (int index = 0; index < layer->curves(); ++index) {
                    const auto *spectrogram =
                        dynamic_cast<const Spectrogram *>(layer->plotItem(index));
                    if (spectrogram && spectrogram->matrix() == matrix)
                        return true;
                }
                return false;
            });
        if (shows)
            names << graph->name();
    }
    for (const Graph3D *plot : m_plots->plots3D()) {
        if (plot->matrix() == matrix)
            names << plot->name();
    }
    return names;
}

QStringList PlotReferences::multilayerDependencies(QWidget *window)
{
    QStringList tables;
    const auto *graph = qobject_cast<const MultiLayer *>(window);
    if (!graph)
        return tables;
    for (const Graph *layer : graph->layerList()) {
        for (const QString &title : layer->curvesList()) {
            // The part before the first underscore is taken as the worksheet, so Table1_2 gives
            // Table1. A title without an underscore is taken whole, and an empty one gives an
            // empty string, which is passed over below.
            const QString table = title.split(QLatin1Char('_'), Qt::SkipEmptyParts).value(0);
            if (!table.isEmpty() && !tables.contains(table))
                tables << table;
        }
    }
    return tables;
}
