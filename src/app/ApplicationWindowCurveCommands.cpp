// The commands on single curves of the active layer and on the worksheets behind them, and
// error bars from an existing or a computed column, which CurveCommands carries out.

#include "app/ApplicationWindow.h"

#include "app/CurveCommands.h"

// Passes the action instead of a curve: the curve menu stores its curve's key in the action's data
// before it shows the entry. The commands down to showCurveWorksheet() without arguments do the
// same. Each dereferences its action, which must therefore exist by then.
void ApplicationWindow::hideCurve()
{
    m_curves->hideCurve(*actionHideCurve);
}

void ApplicationWindow::hideOtherCurves()
{
    m_curves->hideOtherCurves(*actionHideOtherCurves);
}

void ApplicationWindow::removeCurve()
{
    m_curves->removeCurve(*actionRemoveCurve);
}

void ApplicationWindow::setCurveFullRange()
{
    m_curves->setCurveFullRange(*actionCurveFullRange);
}

void ApplicationWindow::showCurveRangeDialog()
{
    m_curves->showCurveRangeDialog(*actionEditCurveRange);
}

void ApplicationWindow::showFunctionDialog()
{
    m_curves->showFunctionDialog(*actionEditFunction);
}

void ApplicationWindow::showCurveWorksheet()
{
    m_curves->showCurveWorksheet(*actionShowCurveWorksheet);
}

void ApplicationWindow::showAllCurves()
{
    m_curves->showAllCurves();
}

// Names the curve by layer and index, so it does not depend on a key left on an action.
void ApplicationWindow::showCurveWorksheet(Graph *layer, int curveIndex)
{
    m_curves->showCurveWorksheet(layer, curveIndex);
}

void ApplicationWindow::showTable(const QString &curveName)
{
    m_curves->showTable(curveName);
}

void ApplicationWindow::addColToTable()
{
    m_curves->addColToTable();
}

void ApplicationWindow::addErrorBars()
{
    m_curves->addErrorBars();
}

// The overloads differ in the second argument: a type number followed by the percentage as text
// here, the name of an error column in the next one.
void ApplicationWindow::defineErrorBars(const QString &curveName, int type, const QString &percent,
                                        int direction)
{
    m_curves->defineErrorBars(curveName, type, percent, direction);
}

void ApplicationWindow::defineErrorBars(const QString &curveName, const QString &errColumnName,
                                        int direction)
{
    m_curves->defineErrorBars(curveName, errColumnName, direction);
}
