// The results log, the formulas remembered for the dialogs, and the quick analyses of one
// curve of the active layer, which the curve analyses carry out.

#include "app/ApplicationWindow.h"

#include "app/DataCommands.h"
#include "app/ResultsLog.h"

#include "analysis/MultiPeakFit.h"

#include "ui_ApplicationWindow.h"

// The flag and the menu action go to the log in one call; nothing is shown or checked by this
// method itself.
void ApplicationWindow::showResults(bool ok)
{
    m_log->show(ok, m_ui->actionShowResultsLog);
}

// Sends the text together with the same flag and action as the overload above, so a caller makes
// one call instead of two.
void ApplicationWindow::showResults(const QString &text, bool ok)
{
    m_log->showAppended(text, ok, m_ui->actionShowResultsLog);
}

void ApplicationWindow::clearLogInfo()
{
    // modifiedProject() runs only when clear() returns true; on false the project is not touched
    // from here.
    if (m_log->clear())
        modifiedProject();
}

// The type is passed on as a plain int, with no range check at this level.
void ApplicationWindow::updateFunctionLists(int type, const QStringList &formulas)
{
    commands().formulas.updateFunctionLists(type, formulas);
}

void ApplicationWindow::updateSurfaceFuncList(const QString &formula)
{
    commands().formulas.updateSurfaceFuncList(formula);
}

void ApplicationWindow::saveFitFunctionsList(const QStringList &formulas)
{
    commands().formulas.saveFitFunctionsList(formulas);
}

void ApplicationWindow::clearParamFunctionsList()
{
    commands().formulas.clearParamFunctionsList();
}

void ApplicationWindow::clearPolarFunctionsList()
{
    commands().formulas.clearPolarFunctionsList();
}

void ApplicationWindow::clearFitFunctionsList()
{
    commands().formulas.clearFitFunctionsList();
}

void ApplicationWindow::clearSurfaceFunctionsList()
{
    commands().formulas.clearSurfaceFunctionsList();
}

// Each pair holds a pointer to a list, not a copy, so writing through it changes the list it
// points to. A caller that only wants to read must take its own copy.
QList<QPair<QStringList *, QString>> ApplicationWindow::userFunctionLists()
{
    return commands().formulas.userFunctionLists();
}

void ApplicationWindow::fitLinear()
{
    // The analysis is picked by its name as a string, so this equals analysis("fitLinear"). A
    // misspelt name would still compile, which is why the text must stay in step with what the
    // curve analyses accept.
    commands().curves.analysis(QStringLiteral("fitLinear"));
}

void ApplicationWindow::fitSigmoidal()
{
    commands().curves.analysis(QStringLiteral("fitSigmoidal"));
}

void ApplicationWindow::fitGauss()
{
    commands().curves.analysis(QStringLiteral("fitGauss"));
}

void ApplicationWindow::fitLorentz()
{
    commands().curves.analysis(QStringLiteral("fitLorentz"));
}

void ApplicationWindow::differentiate()
{
    commands().curves.analysis(QStringLiteral("differentiate"));
}

void ApplicationWindow::analysis(const QString &whichFit)
{
    commands().curves.analysis(whichFit);
}

// Here the caller names the layer and the curve, whereas analysis() passes on nothing but the name
// of the analysis.
void ApplicationWindow::analyzeCurve(Graph *layer, const QString &whichFit,
                                     const QString &curveTitle)
{
    commands().curves.analyzeCurve(layer, whichFit, curveTitle);
}

void ApplicationWindow::deleteFitTables()
{
    commands().curves.deleteFitTables();
}

void ApplicationWindow::fitMultiPeakGauss()
{
    commands().curves.fitMultiPeak(MultiPeakFit::Gauss);
}

void ApplicationWindow::fitMultiPeakLorentz()
{
    commands().curves.fitMultiPeak(MultiPeakFit::Lorentz);
}

// Takes the profile as an int: the two methods above pass MultiPeakFit::Gauss and
// MultiPeakFit::Lorentz by the same route, and other values are not filtered out here.
void ApplicationWindow::fitMultiPeak(int profile)
{
    commands().curves.fitMultiPeak(profile);
}
