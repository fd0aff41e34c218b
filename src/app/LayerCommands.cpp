/*
 * Carries out commands on graph layers by finding the target first and then handing the work to
 * it. The lookup goes from the workspace's active window to a MultiLayer and on to its active
 * Graph; either step can give null, which ends the command. Tools are created here and passed to
 * the layer's setActiveTool(), with the status label as the place for their texts. Many refusals
 * also call pickPointerCursor(), so that the toolbar does not go on showing a tool that is not
 * running.
 */
#include "app/LayerCommands.h"

#include "app/ApplicationWindow.h"
#include "dialogs/UserSettings.h"
#include "app/GraphCommands.h"
#include "core/column/Column.h"
#include "dialogs/LayerDialog.h"
#include "dialogs/LineDialog.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/DataPickerTool.h"
#include "plot2d/Graph.h"
#include "plot2d/LineProfileTool.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/ScreenPickerTool.h"
#include "plot2d/TranslateCurveTool.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/QuestionBox.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>

namespace {

using W = ApplicationWindow;

//! Where every tool started here writes its status texts: the status-bar label's setText().
const char *const showStatusText = SLOT(setText(QString));

} // namespace

LayerCommands::LayerCommands(ApplicationWindow *main, UserSettings &settings)
    : m_main(main), m_settings(settings)
{ }

void LayerCommands::warn(const QString &text) const
{
    MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Warning"), text);
}

// True means that the caller must stop, with the message already shown. The layer is used without
// a test, so callers rule out null first.
bool LayerCommands::refusedAsPie(const Graph *layer) const
{
    if (!layer->isPiePlot())
        return false;
    warn(tr("This functionality is not available for pie plots!"));
    m_main->pickPointerCursor();
    return true;
}

bool LayerCommands::confirmDataChange() const
{
    // The answer is an index into the button list: 0 is Continue, 1 is Cancel. Just 0 lets the
    // caller change cells; Cancel also gives up the checked tool.
    const int answer = QuestionBox::askOrDismiss(
        m_main, QStringLiteral("Kelvaro"),
        tr("This will modify the data in the worksheets!\nAre you sure you want to continue?"),
        {tr("Continue"), tr("Cancel")}, 1, QMessageBox::Warning);
    if (answer == 1)
        m_main->pickPointerCursor();
    return answer == 0;
}

Graph *LayerCommands::activeLayer() const
{
    MultiLayer *plot = activeGraphWindow();
    return plot ? plot->activeGraph() : nullptr;
}

MultiLayer *LayerCommands::activeGraphWindow() const
{
    // qobject_cast gives null both for no active window and for a window of another kind, so
    // callers need a single test.
    return qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
}

MultiLayer *LayerCommands::graphWindowWithLayers(bool resetTools, const QString &refusal) const
{
    MultiLayer *plot = activeGraphWindow();
    // A window that is no graph window returns a silent null here; the warning below is for a
    // graph window without layers. Callers cannot tell the two apart and simply return.
    if (!plot || !plot->isEmpty())
        return plot;
    warn(refusal.isEmpty() ? tr("<h4>There are no plot layers available in this window.</h4>"
                                "<p><h4>Please add a layer and try again!</h4>")
                           : refusal);
    if (resetTools)
        m_main->pickPointerCursor();
    return nullptr;
}

// Ends the running tool of the active layer before starting the one that \a action stands for.
// With a null action or no active layer nothing changes, and the old tool keeps running.
void LayerCommands::pickDataTool(QAction *action)
{
    Graph *layer = activeLayer();
    if (!action || !layer)
        return;
    layer->disableTools();
    // The pointer is none of these: choosing it only ends the tools.
    const QPair<QAction *, void (W::*)()> commands[] = {
        {m_main->actionDataReader, &W::showCursor},
        {m_main->actionSelectDataRange, &W::showRangeSelectors},
        {m_main->actionScreenReader, &W::showScreenReader},
        {m_main->actionMoveDataPoints, &W::movePoints},
        {m_main->actionRemoveBadDataPoints, &W::removePoints},
        {m_main->actionZoomIn, &W::zoomIn},
        {m_main->actionZoomOut, &W::zoomOut},
        {m_main->ui()->actionDrawArrow, &W::drawArrow},
        {m_main->ui()->actionDrawLine, &W::drawLine},
    };
    // The search compares pointers. An action that is not in the table falls out of the loop with
    // the tools already ended.
    for (const auto &command : commands) {
        if (command.first == action) {
            (m_main->*command.second)();
            return;
        }
    }
}

void LayerCommands::zoomIn()
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (!plot)
        return;
    // The active layer decides whether zooming starts at all. If it is a pie, the warning appears
    // just when the zoom button is checked; otherwise the refusal is silent. Pies on other layers
    // are merely skipped in the loop below.
    if (plot->activeGraph() && plot->activeGraph()->isPiePlot()) {
        if (m_main->actionZoomIn->isChecked())
            warn(tr("This functionality is not available for pie plots!"));
        m_main->pickPointerCursor();
        return;
    }
    for (Graph *layer : plot->layerList()) {
        if (!layer->isPiePlot())
            layer->zoom(true);
    }
}

// Unlike zoomIn(), this touches the active layer alone, and it returns without a message when
// there is no layer or the layer is a pie.
void LayerCommands::zoomOut()
{
    MultiLayer *plot = activeGraphWindow();
    if (!plot || plot->isEmpty())
        return;
    Graph *layer = plot->activeGraph();
    if (!layer || layer->isPiePlot())
        return;
    // One step, not a lasting mode.
    layer->zoomOut();
    m_main->pickPointerCursor();
}

void LayerCommands::setAutoScale()
{
    MultiLayer *plot = graphWindowWithLayers(
        false, tr("<h4>There are no plot layers available in this window.</h4>"));
    if (!plot || !plot->activeGraph())
        return;
    plot->activeGraph()->setAutoScale();
    emit m_main->modified();
}

void LayerCommands::showCursor()
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (!plot)
        return;
    if (plot->activeGraph() && refusedAsPie(plot->activeGraph()))
        return;
    // The reader goes on every layer with curve data, not just on the active one, and each gets a
    // tool object of its own.
    for (Graph *layer : plot->layerList()) {
        if (!layer->isPiePlot() && layer->validCurvesDataSize())
            layer->setActiveTool(new DataPickerTool(layer, DataPickerTool::Display,
                                                    m_main->statusInfoLabel(), showStatusText));
    }
}

void LayerCommands::showScreenReader()
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (!plot)
        return;
    // No test for pies or curve data here, unlike in showCursor(): each layer of the window gets a
    // screen picker.
    for (Graph *layer : plot->layerList())
        layer->setActiveTool(
            new ScreenPickerTool(layer, m_main->statusInfoLabel(), showStatusText));
}

void LayerCommands::showRangeSelectors()
{
    MultiLayer *plot =
        graphWindowWithLayers(true, tr("There are no plot layers available in this window!"));
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    if (layer->curves() == 0) {
        warn(tr("There are no curves available on this plot!"));
        m_main->pickPointerCursor();
        return;
    }
    if (refusedAsPie(layer))
        return;
    layer->enableRangeSelectors(m_main->statusInfoLabel(), showStatusText);
}

// \a mode is cast without a check, so it must be a valid DataPickerTool::Mode. A layer without
// curve data is refused silently, a pie with a message; the question about the worksheets comes
// last, when nothing else can stop the tool.
void LayerCommands::startDataEditor(int mode)
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (!plot)
        return;
    Graph *layer = plot->activeGraph();
    if (!layer || !layer->validCurvesDataSize()) {
        m_main->pickPointerCursor();
        return;
    }
    if (refusedAsPie(layer))
        return;
    if (confirmDataChange())
        layer->setActiveTool(new DataPickerTool(layer, DataPickerTool::Mode(mode),
                                                m_main->statusInfoLabel(), showStatusText));
}

void LayerCommands::startCurveTranslation(int direction)
{
    MultiLayer *plot = graphWindowWithLayers(true);
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    if (refusedAsPie(layer))
        return;
    if (!layer->validCurvesDataSize())
        return;
    // The translation runs while the pointer shows: it ends by itself.
    m_main->pickPointerCursor();
    // This must stay after the pointer is picked: choosing the pointer ends the layer's tools and
    // could take this one with them.
    layer->setActiveTool(new TranslateCurveTool(layer, TranslateCurveTool::Direction(direction),
                                                m_main->statusInfoLabel(), showStatusText));
}

void LayerCommands::pixelLineProfile()
{
    Graph *layer = activeLayer();
    if (!layer)
        return;
    bool ok = false;
    // The value starts at 1 with a step of 2, so the arrows give 1, 3, 5 and so on; an even number
    // can still be typed, up to 2000.
    const int pixels = QInputDialog::getInt(m_main, tr("Set the number of pixels to average"),
                                            tr("Number of averaged pixels"), 1, 1, 2000, 2, &ok);
    if (!ok)
        return;
    // Installed even when the tool has just said that no picture is selected.
    auto *tool = new LineProfileTool(layer, pixels);
    QObject::connect(tool, &LineProfileTool::createTablePlot, m_main, &W::newWrksheetPlot);
    layer->setActiveTool(tool);
}

void LayerCommands::intensityTable()
{
    if (Graph *layer = activeLayer())
        layer->showIntensityTable();
}

void LayerCommands::newLegend()
{
    MultiLayer *plot = graphWindowWithLayers(false);
    if (Graph *layer = plot ? plot->activeGraph() : nullptr)
        layer->newLegend();
}

void LayerCommands::addTimeStamp()
{
    MultiLayer *plot = graphWindowWithLayers(false);
    if (Graph *layer = plot ? plot->activeGraph() : nullptr)
        layer->addTimeStamp();
}

void LayerCommands::addText()
{
    // No other tool runs while the text waits for its place.
    if (!m_main->actionDisableGraphTools->isChecked())
        m_main->pickPointerCursor();
    MultiLayer *plot = activeGraphWindow();
    if (!plot)
        return;
    QAction *addText = m_main->ui()->actionAddText;
    // The answer follows the button order: 0 new layer, 1 active layer, 2 Cancel. Cancel unchecks
    // the text button again, as no text is waiting for a place.
    const int answer =
        QuestionBox::ask(m_main, tr("Add new layer?"),
                         tr("Do you want to add the text on a new layer or on the active layer?"),
                         {tr("On &New Layer"), tr("On &Active Layer"), tr("&Cancel")});
    if (answer == 0) {
        const MarkerDefaults &look = m_settings.markerDefaults;
        plot->addTextLayer(look.textFrameStyle, m_main->plotLegendFont, look.textColor,
                           look.textBackground);
    } else if (answer == 1) {
        // Layers are required for this choice alone; a text layer can be added to a window that
        // has none.
        if (!graphWindowWithLayers(false)) {
            addText->setChecked(false);
            return;
        }
        if (Graph *layer = plot->activeGraph())
            layer->drawText(true);
    } else if (answer == 2) {
        addText->setChecked(false);
    }
}

void LayerCommands::disableAddText()
{
    // The text is placed: the next click on the canvas places nothing more.
    m_main->ui()->actionAddText->setChecked(false);
    m_main->pickPointerCursor();
    m_main->showTextDialog();
}

void LayerCommands::startLineDrawing(bool arrow)
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (Graph *layer = plot ? plot->activeGraph() : nullptr) {
        layer->drawLine(true, arrow);
        emit m_main->modified();
    }
}

void LayerCommands::addImage()
{
    MultiLayer *plot = graphWindowWithLayers(false);
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    const QString fileName =
        QFileDialog::getOpenFileName(m_main, tr("Insert image from file"), m_settings.imagesDirPath,
                                     GraphCommands::imageFilesFilter());
    // Returning before the next step keeps the remembered picture folder when the user cancels.
    if (fileName.isEmpty())
        return;
    m_settings.imagesDirPath = QFileInfo(fileName).absolutePath();
    const WaitCursor waitCursor;
    layer->addImage(fileName);
}

void LayerCommands::showLineDialog()
{
    Graph *layer = activeLayer();
    // dynamic_cast passes null on, so a layer with no marker selected and one whose selected
    // marker is no ArrowMarker both end at the same test.
    auto *line = layer ? dynamic_cast<ArrowMarker *>(layer->selectedMarkerPtr()) : nullptr;
    if (!line)
        return;
    auto *dialog = new LineDialog(line, m_main);
    // The dialog deletes itself when it closes, so the pointer must not be used after exec().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void LayerCommands::addLayer()
{
    MultiLayer *plot = activeGraphWindow();
    if (!plot)
        return;
    const int answer = QuestionBox::ask(
        m_main, tr("Guess best origin for the new layer?"),
        tr("Do you want Kelvaro to guess the best position for the new layer?\n Warning: this will rearrange "
           "existing layers!"),
        {tr("&Guess"), tr("&Top-left corner"), tr("&Cancel")});
    if (answer == 0) {
        // The layer gets an all-zero rectangle because arrangeLayers() follows at once. It has to
        // be added first, or the arrangement would not include it.
        m_main->setPreferences(plot->addLayer(0, 0, 0, 0));
        plot->arrangeLayers(true, false);
    } else if (answer == 1) {
        // The layer starts in the top-left corner with the full size of the window: in one of 600
        // by 400 it is 600 by 400.
        m_main->setPreferences(plot->addLayer(0, 0, plot->width(), plot->height()));
    } else {
        return;
    }
    // The window does not report a layer added to it: the project would seem unchanged.
    emit m_main->modified();
}

void LayerCommands::deleteLayer()
{
    if (MultiLayer *plot = activeGraphWindow())
        plot->confirmRemoveLayer();
}

void LayerCommands::autoArrangeLayers()
{
    MultiLayer *plot = activeGraphWindow();
    if (!plot)
        return;
    // The fixed distances replace those the window had, and are set before arranging so that this
    // pass uses them.
    plot->setMargins(5, 5, 5, 5);
    plot->setSpacing(5, 5);
    plot->arrangeLayers(true, false, true);
}

void LayerCommands::showLayerDialog()
{
    MultiLayer *plot =
        graphWindowWithLayers(false, tr("There are no plot layers available in this window."));
    if (!plot)
        return;
    auto *dialog = new LayerDialog(m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMultiLayer(plot);
    dialog->exec();
}
