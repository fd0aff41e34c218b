// The graph tools of the main window, which LayerCommands starts on the layers of the active
// graph window.

#include "app/ApplicationWindow.h"

#include "app/LayerCommands.h"
#include "plot2d/DataPickerTool.h"
#include "plot2d/TranslateCurveTool.h"

#include <QAction>

Graph *ApplicationWindow::activeLayer() const
{
    return m_layers->activeLayer();
}

MultiLayer *ApplicationWindow::activeGraphWindow() const
{
    return m_layers->activeGraphWindow();
}

MultiLayer *ApplicationWindow::graphWindowWithLayers(bool resetTools, const QString &refusal)
{
    return m_layers->graphWindowWithLayers(resetTools, refusal);
}

void ApplicationWindow::pickPointerCursor()
{
    actionDisableGraphTools->setChecked(true);
}

void ApplicationWindow::pickDataTool(QAction *action)
{
    m_layers->pickDataTool(action);
}

void ApplicationWindow::zoomIn()
{
    m_layers->zoomIn();
}

void ApplicationWindow::zoomOut()
{
    m_layers->zoomOut();
}

void ApplicationWindow::setAutoScale()
{
    m_layers->setAutoScale();
}

void ApplicationWindow::showCursor()
{
    m_layers->showCursor();
}

void ApplicationWindow::showScreenReader()
{
    m_layers->showScreenReader();
}

void ApplicationWindow::showRangeSelectors()
{
    m_layers->showRangeSelectors();
}

void ApplicationWindow::movePoints()
{
    m_layers->startDataEditor(DataPickerTool::Move);
}

void ApplicationWindow::removePoints()
{
    m_layers->startDataEditor(DataPickerTool::Remove);
}

void ApplicationWindow::translateCurveHor()
{
    m_layers->startCurveTranslation(TranslateCurveTool::Horizontal);
}

void ApplicationWindow::translateCurveVert()
{
    m_layers->startCurveTranslation(TranslateCurveTool::Vertical);
}

void ApplicationWindow::pixelLineProfile()
{
    m_layers->pixelLineProfile();
}

void ApplicationWindow::intensityTable()
{
    m_layers->intensityTable();
}
