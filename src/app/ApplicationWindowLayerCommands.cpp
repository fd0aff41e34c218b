// The layer and marker commands of the main window: legends, time stamps, texts, lines,
// arrows and pictures on the active layer, and adding, removing and arranging the layers of
// the active graph window.

#include "app/ApplicationWindow.h"

#include "dialogs/LayerDialog.h"
#include "dialogs/LineDialog.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/QuestionBox.h"
#include "widgets/WaitCursor.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

void ApplicationWindow::newLegend()
{
    MultiLayer *plot = graphWindowWithLayers(false);
    if (Graph *layer = plot ? plot->activeGraph() : nullptr)
        layer->newLegend();
}

void ApplicationWindow::addTimeStamp()
{
    MultiLayer *plot = graphWindowWithLayers(false);
    if (Graph *layer = plot ? plot->activeGraph() : nullptr)
        layer->addTimeStamp();
}

void ApplicationWindow::addText()
{
    // No other tool runs while the text waits for its place.
    if (!actionDisableGraphTools->isChecked())
        pickPointerCursor();
    MultiLayer *plot = activeGraphWindow();
    if (!plot)
        return;
    const int answer =
        QuestionBox::ask(this, tr("Add new layer?"),
                         tr("Do you want to add the text on a new layer or on the active layer?"),
                         {tr("On &New Layer"), tr("On &Active Layer"), tr("&Cancel")});
    if (answer == 0) {
        plot->addTextLayer(m_settings.markerDefaults.textFrameStyle, plotLegendFont,
                           m_settings.markerDefaults.textColor,
                           m_settings.markerDefaults.textBackground);
    } else if (answer == 1) {
        if (!graphWindowWithLayers(false)) {
            m_ui->actionAddText->setChecked(false);
            return;
        }
        if (Graph *layer = plot->activeGraph())
            layer->drawText(true);
    } else if (answer == 2) {
        m_ui->actionAddText->setChecked(false);
    }
}

void ApplicationWindow::drawLine()
{
    startLineDrawing(false);
}

void ApplicationWindow::drawArrow()
{
    startLineDrawing(true);
}

void ApplicationWindow::startLineDrawing(bool arrow)
{
    MultiLayer *plot = graphWindowWithLayers(true);
    if (Graph *layer = plot ? plot->activeGraph() : nullptr) {
        layer->drawLine(true, arrow);
        emit modified();
    }
}

void ApplicationWindow::addImage()
{
    MultiLayer *plot = graphWindowWithLayers(false);
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Insert image from file"), m_settings.imagesDirPath, imageFilesFilter());
    if (fileName.isEmpty())
        return;
    m_settings.imagesDirPath = QFileInfo(fileName).absolutePath();
    const WaitCursor waitCursor;
    layer->addImage(fileName);
}

void ApplicationWindow::showLineDialog()
{
    Graph *layer = activeLayer();
    auto *line = layer ? dynamic_cast<ArrowMarker *>(layer->selectedMarkerPtr()) : nullptr;
    if (!line)
        return;
    auto *dialog = new LineDialog(line, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void ApplicationWindow::addLayer()
{
    MultiLayer *plot = activeGraphWindow();
    if (!plot)
        return;
    const int answer = QuestionBox::ask(
        this, tr("Guess best origin for the new layer?"),
        tr("Do you want Kelvaro to guess the best position for the new layer?\n Warning: this will rearrange "
           "existing layers!"),
        {tr("&Guess"), tr("&Top-left corner"), tr("&Cancel")});
    if (answer == 0) {
        setPreferences(plot->addLayer(0, 0, 0, 0));
        plot->arrangeLayers(true, false);
    } else if (answer == 1) {
        setPreferences(plot->addLayer(0, 0, plot->width(), plot->height()));
    } else {
        return;
    }
    // The window does not report a layer added to it: the project would seem unchanged.
    emit modified();
}

void ApplicationWindow::deleteLayer()
{
    if (MultiLayer *plot = activeGraphWindow())
        plot->confirmRemoveLayer();
}

void ApplicationWindow::autoArrangeLayers()
{
    MultiLayer *plot = activeGraphWindow();
    if (!plot)
        return;
    plot->setMargins(5, 5, 5, 5);
    plot->setSpacing(5, 5);
    plot->arrangeLayers(true, false, true);
}

void ApplicationWindow::showLayerDialog()
{
    MultiLayer *plot =
        graphWindowWithLayers(false, tr("There are no plot layers available in this window."));
    if (!plot)
        return;
    auto *dialog = new LayerDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMultiLayer(plot);
    dialog->exec();
}
