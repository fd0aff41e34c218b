// The dialogs of a layer's curves that the main window opens through CurveCommands: function
// curves, new or edited, the columns behind data curves and the rows they read.

#include "app/ApplicationWindow.h"

#include "app/CurveCommands.h"

FunctionDialog *ApplicationWindow::functionDialog()
{
    return m_curves->functionDialog();
}

void ApplicationWindow::addFunctionCurve()
{
    m_curves->addFunctionCurve();
}

void ApplicationWindow::showFunctionDialog(Graph *layer, int curve)
{
    m_curves->showFunctionDialog(layer, curve);
}

void ApplicationWindow::showPlotAssociations(int curve)
{
    m_curves->showPlotAssociations(curve);
}

QDialog *ApplicationWindow::showCurveRangeDialog(Graph *layer, int curve)
{
    return m_curves->showCurveRangeDialog(layer, curve);
}
