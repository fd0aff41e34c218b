// The layer and marker commands of the main window, which LayerCommands carries out: legends,
// time stamps, texts, lines, arrows and pictures on the active layer, and adding, removing and
// arranging the layers of the active graph window.

#include "app/ApplicationWindow.h"

#include "app/LayerCommands.h"

void ApplicationWindow::newLegend()
{
    m_layers->newLegend();
}

void ApplicationWindow::addTimeStamp()
{
    m_layers->addTimeStamp();
}

void ApplicationWindow::addText()
{
    m_layers->addText();
}

void ApplicationWindow::drawLine()
{
    m_layers->startLineDrawing(false);
}

void ApplicationWindow::drawArrow()
{
    m_layers->startLineDrawing(true);
}

void ApplicationWindow::addImage()
{
    m_layers->addImage();
}

void ApplicationWindow::showLineDialog()
{
    m_layers->showLineDialog();
}

void ApplicationWindow::addLayer()
{
    m_layers->addLayer();
}

void ApplicationWindow::deleteLayer()
{
    m_layers->deleteLayer();
}

void ApplicationWindow::autoArrangeLayers()
{
    m_layers->autoArrangeLayers();
}

void ApplicationWindow::showLayerDialog()
{
    m_layers->showLayerDialog();
}
