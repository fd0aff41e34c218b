// The context menus of graph windows: of a layer's canvas and of its button, of a curve and of
// a selected marker. Most entries are the window's shared commands, which act on the active
// layer; the curve commands find their curve through the key that the curve menu leaves on
// them.

#include "app/ApplicationWindow.h"

#include "app/GraphClipboard.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/PlotCurve.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <iterator>

namespace {

using W = ApplicationWindow;

//! The kind of the item at \a index, a Graph::CurveType: the layer records a function curve as
//! a line, so only the curve itself tells that it is one.
int curveKind(const Graph &layer, int index)
{
    const auto *c = dynamic_cast<const PlotCurve *>(layer.curve(index));
    return c && c->type() == Graph::Function ? Graph::Function : layer.curveType(index);
}

//! Whether hiding the other curves would hide any: the error bars of a data curve stay with it.
bool othersVisible(const Graph &layer, const QwtPlotCurve *c)
{
    const auto *data = dynamic_cast<const DataCurve *>(c);
    const int attachedErrorBars = data ? int(data->errorBarsList().size()) : 0;
    return layer.visibleCurves() - attachedErrorBars > 1;
}

//! The curve analyses and fits, which act on a curve of the active layer.
void addAnalyzeMenu(QMenu *menu, const ApplicationWindow &app)
{
    QMenu *analyze = menu->addMenu(W::tr("Anal&yze"));
    analyze->addMenu(W::tr("&Translate"))
        ->addActions({app.actionTranslateVertical, app.actionTranslateHorizontal});
    analyze->addSeparator();
    analyze->addActions({app.actionDifferentiate, app.actionIntegrate});
    analyze->addSeparator();
    analyze->addMenu(W::tr("&Smooth"))
        ->addActions({app.actionSmoothSavGol, app.actionSmoothFFT, app.actionSmoothAverage});
    analyze->addMenu(W::tr("&FFT Filter"))
        ->addActions({app.actionLowPassFilter, app.actionHighPassFilter, app.actionBandPassFilter,
                      app.actionBandBlockFilter});
    analyze->addSeparator();
    analyze->addActions({app.actionInterpolate, app.actionFFT});
    analyze->addSeparator();
    analyze->addActions({app.actionFitLinear, app.actionFitPolynomial});
    analyze->addSeparator();
    analyze->addMenu(W::tr("Fit E&xponential Decay"))
        ->addActions({app.actionFitExpDecay1, app.actionFitExpDecay2, app.actionFitExpDecay3});
    analyze->addActions(
        {app.actionFitExpGrowth, app.actionFitBoltzmann, app.actionFitGauss, app.actionFitLorentz});
    analyze->addMenu(W::tr("Fit &Multi-Peak"))
        ->addActions({app.actionFitMultiPeakGauss, app.actionFitMultiPeakLorentz});
    analyze->addSeparator();
    analyze->addAction(app.actionFitWizard);
}

//! Shows \a menu at the mouse cursor until it closes; nothing for none.
void popUp(const std::unique_ptr<QMenu> &menu)
{
    if (menu)
        menu->exec(QCursor::pos());
}

} // namespace

std::unique_ptr<QMenu> ApplicationWindow::curveContextMenu(int curveKey)
{
    Graph *layer = activeLayer();
    const int index = layer ? layer->curveIndex(curveKey) : -1;
    const QwtPlotCurve *c = index >= 0 ? layer->curve(index) : nullptr;
    if (!c || !c->isVisible())
        return nullptr;
    for (QAction *curveCommand :
         {actionHideCurve, actionHideOtherCurves, actionEditFunction, actionEditCurveRange,
          actionCurveFullRange, actionShowCurveWorksheet, actionShowCurvePlotDialog,
          actionRemoveCurve})
        curveCommand->setData(curveKey);

    const int kind = curveKind(*layer, index);
    auto menu = std::make_unique<QMenu>(this);
    // The curve's title opens its plot details, as "&Plot details..." does with the same key.
    menu->addAction(c->title().text(), actionShowCurvePlotDialog, &QAction::trigger);
    menu->addSeparator();
    menu->addAction(actionHideCurve);
    if (othersVisible(*layer, c))
        menu->addAction(actionHideOtherCurves);
    if (layer->visibleCurves() != layer->curves())
        menu->addAction(actionShowAllCurves);
    menu->addSeparator();
    if (kind == Graph::Function) {
        menu->addAction(actionEditFunction);
    } else if (kind != Graph::ErrorBars) {
        const auto *data = dynamic_cast<const DataCurve *>(c);
        actionCurveFullRange->setEnabled(!data || !data->isFullRange());
        menu->addActions({actionEditCurveRange, actionCurveFullRange});
        menu->addSeparator();
    }
    menu->addActions({actionShowCurveWorksheet, actionShowCurvePlotDialog});
    menu->addSeparator();
    menu->addAction(actionRemoveCurve);
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::markerContextMenu()
{
    const Graph *layer = activeLayer();
    if (!layer)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    if (layer->imageMarkerSelected()) {
        menu->addActions(
            {listedAction("actionPixelLineProfile"), listedAction("actionIntensityTable")});
        menu->addSeparator();
    }
    menu->addActions({listedAction("actionMarkerCut"), listedAction("actionMarkerCopy"),
                      listedAction("actionMarkerDelete")});
    menu->addSeparator();
    const char *properties = "actionTextProperties";
    if (layer->arrowMarkerSelected())
        properties = "actionLineProperties";
    else if (layer->imageMarkerSelected())
        properties = "actionImageProperties";
    menu->addAction(listedAction(properties));
    return menu;
}

std::unique_ptr<QMenu> ApplicationWindow::graphContextMenu()
{
    return layerContextMenu(false);
}

std::unique_ptr<QMenu> ApplicationWindow::layerButtonContextMenu()
{
    return layerContextMenu(true);
}

std::unique_ptr<QMenu> ApplicationWindow::layerContextMenu(bool layerCommands)
{
    MultiLayer *plot = activeGraphWindow();
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    if (layerCommands) {
        menu->addActions({m_ui->actionAddLayer, m_ui->actionRemoveLayer});
        menu->addSeparator();
    }

    if (layer->isPiePlot()) {
        menu->addAction(listedAction("actionRemovePie"));
    } else {
        if (layer->visibleCurves() != layer->curves()) {
            menu->addAction(actionShowAllCurves);
            menu->addSeparator();
        }
        menu->addActions({m_ui->actionAddRemoveCurve, m_ui->actionAddFunctionCurve});
        addAnalyzeMenu(menu.get(), *this);
    }

    // What a paste would paste: a copied layer wins over a marker copied before it.
    // By the kind of marker, a Graph::MarkerType.
    const char *const pasteMarker[] = {"actionPasteText", "actionPasteLine", "actionPasteImage"};
    const int markerType = m_clipboard->markerType();
    if (m_clipboard->holdsLayer()) {
        menu->addSeparator();
        menu->addAction(listedAction("actionPasteLayer"));
    } else if (markerType >= 0 && markerType < int(std::size(pasteMarker))) {
        menu->addSeparator();
        menu->addAction(listedAction(pasteMarker[markerType]));
    }

    menu->addSeparator();
    menu->addMenu(actionIcon("edit-copy"), tr("&Copy"))
        ->addActions({listedAction("actionCopyLayer"), listedAction("actionCopyGraphWindow")});
    menu->addMenu(tr("E&xport"))
        ->addActions({listedAction("actionExportLayer"), listedAction("actionExportGraphWindow")});
    menu->addMenu(actionIcon("edit-print"), tr("&Print"))
        ->addActions({listedAction("actionPrintLayer"), listedAction("actionPrintGraphWindow")});
    menu->addSeparator();
    menu->addActions({listedAction("actionGraphGeometry"), listedAction("actionLayerProperties")});
    menu->addSeparator();
    menu->addAction(listedAction("actionDeleteLayer"));
    return menu;
}

void ApplicationWindow::showCurveContextMenu(int curveKey)
{
    popUp(curveContextMenu(curveKey));
}

void ApplicationWindow::showMarkerPopupMenu()
{
    popUp(markerContextMenu());
}

void ApplicationWindow::showGraphContextMenu()
{
    popUp(graphContextMenu());
}

void ApplicationWindow::showLayerButtonContextMenu()
{
    popUp(layerButtonContextMenu());
}
