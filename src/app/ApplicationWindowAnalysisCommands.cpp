// The results log, the formulas remembered for the dialogs, and the quick analyses of one
// curve of the active layer, which the curve analyses carry out.

#include "app/ApplicationWindow.h"

#include "app/DataCommands.h"
#include "app/ResultsLog.h"

#include "analysis/MultiPeakFit.h"

#include "ui_ApplicationWindow.h"

namespace {

//! Puts \a formula at the front of \a list, once, and keeps the ten newest.
void rememberFormula(QStringList &list, const QString &formula)
{
    constexpr int kept = 10;
    list.removeAll(formula);
    list.prepend(formula);
    while (list.size() > kept)
        list.removeLast();
}

} // namespace

void ApplicationWindow::showResults(bool ok)
{
    m_log->show(ok, m_ui->actionShowResultsLog);
}

void ApplicationWindow::showResults(const QString &text, bool ok)
{
    m_log->showAppended(text, ok, m_ui->actionShowResultsLog);
}

void ApplicationWindow::clearLogInfo()
{
    if (m_log->clear())
        modifiedProject();
}

void ApplicationWindow::updateFunctionLists(int type, const QStringList &formulas)
{
    if (formulas.size() < 2)
        return;
    if (type == 2) {
        rememberFormula(m_settings.rFunctions, formulas.at(0));
        rememberFormula(m_settings.thetaFunctions, formulas.at(1));
    } else if (type == 1) {
        rememberFormula(m_settings.xFunctions, formulas.at(0));
        rememberFormula(m_settings.yFunctions, formulas.at(1));
    }
}

void ApplicationWindow::updateSurfaceFuncList(const QString &formula)
{
    rememberFormula(m_settings.surfaceFunctions, formula);
}

void ApplicationWindow::saveFitFunctionsList(const QStringList &formulas)
{
    m_settings.fitFunctions = formulas;
}

void ApplicationWindow::clearParamFunctionsList()
{
    m_settings.xFunctions.clear();
    m_settings.yFunctions.clear();
}

void ApplicationWindow::clearPolarFunctionsList()
{
    m_settings.rFunctions.clear();
    m_settings.thetaFunctions.clear();
}

void ApplicationWindow::clearFitFunctionsList()
{
    m_settings.fitFunctions.clear();
}

void ApplicationWindow::clearSurfaceFunctionsList()
{
    m_settings.surfaceFunctions.clear();
}

QList<QPair<QStringList *, QString>> ApplicationWindow::userFunctionLists()
{
    return {
        {&m_settings.xFunctions, QStringLiteral("xFunctions")},
        {&m_settings.yFunctions, QStringLiteral("yFunctions")},
        {&m_settings.rFunctions, QStringLiteral("rFunctions")},
        {&m_settings.thetaFunctions, QStringLiteral("thetaFunctions")},
        {&m_settings.fitFunctions, QStringLiteral("FitFunctions")},
        {&m_settings.surfaceFunctions, QStringLiteral("SurfaceFunctions")},
    };
}

void ApplicationWindow::fitLinear()
{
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

void ApplicationWindow::fitMultiPeak(int profile)
{
    commands().curves.fitMultiPeak(profile);
}
