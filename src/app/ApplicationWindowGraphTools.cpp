// The graph tools of the main window: which tool goes on which layer of the active graph
// window, what the window must offer first, and what the user is told when it does not. The
// tools themselves belong to the layers.

#include "app/ApplicationWindow.h"

#include "core/column/Column.h"
#include "plot2d/DataPickerTool.h"
#include "plot2d/Graph.h"
#include "plot2d/LineProfileTool.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/ScreenPickerTool.h"
#include "plot2d/TranslateCurveTool.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/QuestionBox.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>

namespace {

using W = ApplicationWindow;

//! Where every tool started here writes its status texts: the status-bar label's setText().
const char *const showStatusText = SLOT(setText(QString));

void warn(W *app, const QString &text)
{
    MessageBoxHook::show(QMessageBox::Warning, app, W::tr("Warning"), text);
}

void warnPie(W *app)
{
    warn(app, W::tr("This functionality is not available for pie plots!"));
}

//! Pies have nothing for these tools: true, after telling the user and checking the pointer,
//! for a pie layer.
bool refusedAsPie(W *app, const Graph *layer)
{
    if (!layer->isPiePlot())
        return false;
    warnPie(app);
    app->pickPointerCursor();
    return true;
}

//! The layer commands that change worksheet cells start only once the user agrees.
bool confirmDataChange(W *app)
{
    // The answer is compared with the positions in the button list: 0 is Continue, 1 is Cancel.
    // Only 0 returns true. Cancel also checks the pointer, while any other answer returns false
    // and leaves the checked action as it is.
    const int answer = QuestionBox::askOrDismiss(
        app, QStringLiteral("Kelvaro"),
        W::tr("This will modify the data in the worksheets!\nAre you sure you want to continue?"),
        {W::tr("Continue"), W::tr("Cancel")}, 1, QMessageBox::Warning);
    if (answer == 1)
        app->pickPointerCursor();
    return answer == 0;
}

} // namespace

// Null without an active graph window, and whatever activeGraph() gives otherwise, so callers test
// the result before use.
Graph *ApplicationWindow::activeLayer() const
{
    MultiLayer *plot = activeGraphWindow();
    return plot ? plot->activeGraph() : nullptr;
}

MultiLayer *ApplicationWindow::activeGraphWindow() const
{
    // The cast gives null both when no window is active and when the active one is not a graph
    // window.
    return qobject_cast<MultiLayer *>(m_workspace->activeProjectWindow());
}

// Returns null in two cases: silently when no graph window is active, and after a warning when the
// active one has no layers. The warning shows the refusal text, or the default if that is empty. A
// window that is returned is not empty, but callers still test its activeGraph().
MultiLayer *ApplicationWindow::graphWindowWithLayers(bool resetTools, const QString &refusal)
{
    MultiLayer *plot = activeGraphWindow();
    if (!plot || !plot->isEmpty())
        return plot;
    warn(this, refusal.isEmpty() ? tr("<h4>There are no plot layers available in this window.</h4>"
                                      "<p><h4>Please add a layer and try again!</h4>")
                                 : refusal);
    if (resetTools)
        pickPointerCursor();
    return nullptr;
}

// setChecked() emits toggled() when the state changes but never triggered(), so slots connected to
// triggered() do not run from here.
void ApplicationWindow::pickPointerCursor()
{
    actionDisableGraphTools->setChecked(true);
}

void ApplicationWindow::pickDataTool(QAction *action)
{
    Graph *layer = activeLayer();
    if (!action || !layer)
        return;
    // Has to come before the search: the command found below may install a new tool on this same
    // layer, and disabling afterwards would end it at once.
    layer->disableTools();
    // The pointer is none of these: choosing it only ends the tools.
    const QPair<QAction *, void (W::*)()> commands[] = {
        {actionDataReader, &W::showCursor},
        {actionSelectDataRange, &W::showRangeSelectors},
        {actionScreenReader, &W::showScreenReader},
        {actionMoveDataPoints, &W::movePoints},
        {actionRemoveBadDataPoints, &W::removePoints},
        {actionZoomIn, &W::zoomIn},
        {actionZoomOut, &W::zoomOut},
        {m_ui->actionDrawArrow, &W::drawArrow},
        {m_ui->actionDrawLine, &W::drawLine},
    };
    for (const auto &command : commands) {
        if (command.first == action) {
            (this->*command.second)();
            return;
        }
    }
}

void ApplicationWindow::zoomIn()
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (!plot)
        return;
    // A pie as the active layer refuses the zoom for the whole window, whereas a pie among the
    // other layers is just skipped below. With three layers, one of them an inactive pie, two get
    // the zoom.
    if (plot->activeGraph() && plot->activeGraph()->isPiePlot()) {
        // Read before pickPointerCursor(), which may change the checked state.
        if (actionZoomIn->isChecked())
            warnPie(this);
        pickPointerCursor();
        return;
    }
    for (Graph *layer : plot->layerList()) {
        if (!layer->isPiePlot())
            layer->zoom(true);
    }
}

void ApplicationWindow::zoomOut()
{
    // Asks for the window directly, so an empty one is passed over without a warning.
    MultiLayer *plot = activeGraphWindow();
    if (!plot || plot->isEmpty())
        return;
    Graph *layer = plot->activeGraph();
    if (!layer || layer->isPiePlot())
        return;
    // One step, not a lasting mode.
    layer->zoomOut();
    pickPointerCursor();
}

void ApplicationWindow::setAutoScale()
{
    // The first argument is false because scaling is a single action, not a tool: the chosen tool
    // stays checked even if the window is refused.
    MultiLayer *plot = graphWindowWithLayers(
        false, tr("<h4>There are no plot layers available in this window.</h4>"));
    if (!plot || !plot->activeGraph())
        return;
    plot->activeGraph()->setAutoScale();
    // Reached only once a layer has been rescaled, so a refused call does not report a change.
    emit modified();
}

void ApplicationWindow::showCursor()
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (!plot)
        return;
    if (plot->activeGraph() && refusedAsPie(this, plot->activeGraph()))
        return;
    for (Graph *layer : plot->layerList()) {
        // A size of zero counts as false, so a layer without valid curve data gets no picker.
        if (!layer->isPiePlot() && layer->validCurvesDataSize())
            layer->setActiveTool(new DataPickerTool(layer, DataPickerTool::Display,
                                                    statusInfoLabel(), showStatusText));
    }
}

void ApplicationWindow::showScreenReader()
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (!plot)
        return;
    // Here there is no test for pies or for data: each layer of the window gets its own reader.
    for (Graph *layer : plot->layerList())
        layer->setActiveTool(new ScreenPickerTool(layer, statusInfoLabel(), showStatusText));
}

void ApplicationWindow::showRangeSelectors()
{
    MultiLayer *plot =
        graphWindowWithLayers(true, tr("There are no plot layers available in this window!"));
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    // Tested before the pie, so a layer with no curves gets this message whatever its kind.
    if (layer->curves() == 0) {
        warn(this, tr("There are no curves available on this plot!"));
        pickPointerCursor();
        return;
    }
    if (refusedAsPie(this, layer))
        return;
    layer->enableRangeSelectors(statusInfoLabel(), showStatusText);
}

void ApplicationWindow::movePoints()
{
    startDataEditor(DataPickerTool::Move);
}

void ApplicationWindow::removePoints()
{
    startDataEditor(DataPickerTool::Remove);
}

// Shared by movePoints() and removePoints(). The mode arrives as an int and is cast unchecked, so
// it must be a DataPickerTool::Mode value.
void ApplicationWindow::startDataEditor(int mode)
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (!plot)
        return;
    Graph *layer = plot->activeGraph();
    if (!layer || !layer->validCurvesDataSize()) {
        pickPointerCursor();
        return;
    }
    if (refusedAsPie(this, layer))
        return;
    // The question comes last, so the user is not asked about a layer that would be refused
    // anyway.
    if (confirmDataChange(this))
        layer->setActiveTool(new DataPickerTool(layer, DataPickerTool::Mode(mode),
                                                statusInfoLabel(), showStatusText));
}

void ApplicationWindow::translateCurveHor()
{
    startCurveTranslation(TranslateCurveTool::Horizontal);
}

void ApplicationWindow::translateCurveVert()
{
    startCurveTranslation(TranslateCurveTool::Vertical);
}

void ApplicationWindow::startCurveTranslation(int direction)
{
    MultiLayer *plot = graphWindowWithLayers(true);
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    // Comes before the data test, so a pie is always explained, while a layer without data is left
    // in silence.
    if (refusedAsPie(this, layer))
        return;
    if (!layer->validCurvesDataSize())
        return;
    // The translation runs while the pointer shows: it ends by itself.
    pickPointerCursor();
    // Installed after the pointer is checked, so whatever that check sets off meets the old tool
    // and not this one.
    layer->setActiveTool(new TranslateCurveTool(layer, TranslateCurveTool::Direction(direction),
                                                statusInfoLabel(), showStatusText));
}

void ApplicationWindow::pixelLineProfile()
{
    Graph *layer = activeLayer();
    if (!layer)
        return;
    bool ok = false;
    // Starts at 1 and allows 1 to 2000 in steps of 2, so the arrows give 1, 3, 5; an even number
    // can still be typed.
    const int pixels = QInputDialog::getInt(this, tr("Set the number of pixels to average"),
                                            tr("Number of averaged pixels"), 1, 1, 2000, 2, &ok);
    // A cancelled dialog returns the start value 1, which only ok tells from an accepted 1.
    if (!ok)
        return;
    // Installed even when the tool has just said that no picture is selected.
    auto *tool = new LineProfileTool(layer, pixels);
    // Connected before the tool is installed, so a table it asks for from then on reaches
    // newWrksheetPlot().
    connect(tool, &LineProfileTool::createTablePlot, this, &W::newWrksheetPlot);
    layer->setActiveTool(tool);
}

void ApplicationWindow::intensityTable()
{
    if (Graph *layer = activeLayer())
        layer->showIntensityTable();
}
