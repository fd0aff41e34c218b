#include "app/ApplicationWindow.h"

// The menu commands that are not carried out yet. Each is a slot of its own, so that its
// menu entry is connected to what will carry it out.

// Project files, templates, images and export.

void ApplicationWindow::newKvw()
{
}

void ApplicationWindow::openKvw()
{
}

void ApplicationWindow::openTemplate()
{
}

void ApplicationWindow::saveAsTemplate()
{
}

// Window creation.

void ApplicationWindow::functionDialog()
{
}

void ApplicationWindow::newSurfacePlot()
{
}

// The preferences.

void ApplicationWindow::showPreferencesDialog()
{
}

// The active graph window and its layers.

void ApplicationWindow::showPlotWizard()
{
}

void ApplicationWindow::showCurvesDialog()
{
}

void ApplicationWindow::addFunctionCurve()
{
}

CurveRangeDialog *ApplicationWindow::showCurveRangeDialog(Graph *, int)
{
    return nullptr;
}

void ApplicationWindow::showFunctionDialog(Graph *, int)
{
}

void ApplicationWindow::addTimeStamp()
{
}

void ApplicationWindow::addImage()
{
}

void ApplicationWindow::newLegend()
{
}

void ApplicationWindow::autoArrangeLayers()
{
}

void ApplicationWindow::addLayer()
{
}

void ApplicationWindow::deleteLayer()
{
}

void ApplicationWindow::showLayerDialog()
{
}

// 3D plots of the selected worksheet columns.

void ApplicationWindow::plot3DRibbon()
{
}

void ApplicationWindow::plot3DBars()
{
}

void ApplicationWindow::plot3DScatter()
{
}

void ApplicationWindow::plot3DTrajectory()
{
}

// Plots of the active matrix.

void ApplicationWindow::plot3DWireframe()
{
}

void ApplicationWindow::plot3DHiddenLine()
{
}

void ApplicationWindow::plot3DPolygons()
{
}

void ApplicationWindow::plot3DWireSurface()
{
}

void ApplicationWindow::plotColorMap()
{
}

void ApplicationWindow::plotContour()
{
}

void ApplicationWindow::plotGrayScale()
{
}

// Scripting and help.

void ApplicationWindow::showScriptingLangDialog()
{
}

void ApplicationWindow::restartScriptingEnv()
{
}

void ApplicationWindow::showHelp()
{
}

void ApplicationWindow::showHomePage()
{
}

void ApplicationWindow::showForums()
{
}

void ApplicationWindow::showBugTracker()
{
}

void ApplicationWindow::about()
{
}
