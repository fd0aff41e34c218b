// The main window's image, vector and PDF export of graph windows, their layers and 3D plots,
// which its plot exporter carries out on the active window or on all of them.

#include "app/ApplicationWindow.h"

#include "app/PlotExporter.h"
#include "widgets/Workspace.h"

ImageExportOptions &ApplicationWindow::imageExportOptions()
{
    return m_settings.imageExportOptions;
}

void ApplicationWindow::exportGraph()
{
    m_plotExporter->exportWindow(m_workspace->activeProjectWindow());
}

void ApplicationWindow::exportLayer()
{
    m_plotExporter->exportLayer(activeLayer());
}

void ApplicationWindow::exportAllGraphs()
{
    m_plotExporter->exportAll(windowsList());
}

void ApplicationWindow::exportPDF()
{
    m_plotExporter->exportPdf(m_workspace->activeProjectWindow());
}
