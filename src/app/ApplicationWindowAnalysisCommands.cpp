#include "app/ApplicationWindow.h"
#include "app/ResultsLog.h"

#include "analysis/Differentiation.h"
#include "analysis/GaussFit.h"
#include "analysis/LinearFit.h"
#include "analysis/LorentzFit.h"
#include "analysis/MultiPeakFitTool.h"
#include "analysis/SigmoidalFit.h"
#include "widgets/Workspace.h"
#include "dialogs/DataSetDialog.h"
#include "dialogs/FitDialog.h"
#include "core/Project.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/MessageBoxHook.h"

#include "ui_ApplicationWindow.h"

#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QTextEdit>

#include <memory>
#include <typeinfo>

// The results log, the formulas remembered for the dialogs, the quick analyses of one curve
// of the active layer, and the fit wizard.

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
    if (ok) {
        m_log->view()->setText(m_log->text().isEmpty()
                                   ? tr("Sorry, there are no results to display!")
                                   : m_log->text());
    }
    // The toggle shows or hides the dock, and stays in step with it.
    m_ui->actionShowResultsLog->setChecked(ok);
    m_log->dock()->setVisible(ok);
    if (ok)
        m_log->view()->moveCursor(QTextCursor::End);
}

void ApplicationWindow::showResults(const QString &text, bool ok)
{
    m_log->append(text);
    if (!m_log->text().isEmpty())
        m_log->refresh();
    showResults(ok);
}

void ApplicationWindow::clearLogInfo()
{
    if (m_log->text().isEmpty())
        return;
    m_log->setText(QString());
    m_log->refresh();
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
    analysis(QStringLiteral("fitLinear"));
}

void ApplicationWindow::fitSigmoidal()
{
    analysis(QStringLiteral("fitSigmoidal"));
}

void ApplicationWindow::fitGauss()
{
    analysis(QStringLiteral("fitGauss"));
}

void ApplicationWindow::fitLorentz()
{
    analysis(QStringLiteral("fitLorentz"));
}

void ApplicationWindow::differentiate()
{
    analysis(QStringLiteral("differentiate"));
}

namespace {

//! The fit that the operation \a whichFit names, or null for another name.
std::unique_ptr<Fit> makeFit(AnalysisHost *host, Graph *layer, const QString &whichFit)
{
    if (whichFit == QLatin1String("fitLinear"))
        return std::make_unique<LinearFit>(host, layer);
    if (whichFit == QLatin1String("fitSigmoidal"))
        return std::make_unique<SigmoidalFit>(host, layer);
    if (whichFit == QLatin1String("fitGauss"))
        return std::make_unique<GaussFit>(host, layer);
    if (whichFit == QLatin1String("fitLorentz"))
        return std::make_unique<LorentzFit>(host, layer);
    return nullptr;
}

} // namespace

void ApplicationWindow::analysis(const QString &whichFit)
{
    Graph *layer = activeLayer();
    if (!layer || !layer->validCurvesDataSize())
        return;
    const QString selected = layer->selectedCurveTitle();
    if (!selected.isNull()) {
        analyzeCurve(layer, whichFit, selected);
        return;
    }
    const QStringList curves = layer->analysableCurvesList();
    if (curves.size() != 1) {
        showDataSetDialog(whichFit);
        return;
    }
    if (layer->curve(layer->curveIndex(curves.first())))
        analyzeCurve(layer, whichFit, curves.first());
}

void ApplicationWindow::showDataSetDialog(const QString &whichFit)
{
    Graph *layer = activeLayer();
    if (!layer)
        return;
    auto *dialog = new DataSetDialog(tr("Curve") + QLatin1String(": "), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setGraph(layer);
    dialog->setOperationType(whichFit);
    dialog->exec();
}

void ApplicationWindow::showFitDialog()
{
    MyWidget *window = m_workspace->activeProjectWindow();
    auto *graph = qobject_cast<MultiLayer *>(window);
    if (auto *table = qobject_cast<Table *>(window)) {
        const QStringList columns = table->drawableColumnSelection();
        // A graph of no columns would only be left behind empty, under the layer's warning.
        if (columns.isEmpty()) {
            MessageBoxHook::show(QMessageBox::Warning, this, tr("Error"),
                                 tr("Please select a column to plot!"));
            return;
        }
        graph = multilayerPlot(table, columns, Graph::LineSymbols, 0, -1);
    }
    Graph *layer = graph ? graph->activeGraph() : nullptr;
    if (!layer || !layer->validCurvesDataSize())
        return;
    auto *dialog = new FitDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &FitDialog::clearFunctionsList, this,
            &ApplicationWindow::clearFitFunctionsList);
    connect(dialog, &FitDialog::saveFunctionsList, this, &ApplicationWindow::saveFitFunctionsList);
    connect(graph, &QObject::destroyed, dialog, &QWidget::close);
    dialog->addUserFunctions(m_settings.fitFunctions);
    dialog->setGraph(layer);
    dialog->setSrcTables(tableList());
    dialog->exec();
}

void ApplicationWindow::analyzeCurve(Graph *layer, const QString &whichFit,
                                     const QString &curveTitle)
{
    if (whichFit == QLatin1String("differentiate")) {
        Differentiation(this, layer, curveTitle).run();
        return;
    }
    const std::unique_ptr<Fit> fit = makeFit(this, layer, whichFit);
    // The data come before the guesses, and every setting is in place before the fit.
    if (!fit || !fit->setDataFromCurve(curveTitle))
        return;
    const bool linear = whichFit == QLatin1String("fitLinear");
    if (!linear)
        fit->guessInitialValues();
    fit->setScaleErrors(m_settings.fitSettings.scaleErrors);
    fit->setOutputPrecision(m_settings.fitSettings.outputPrecision);
    const int points =
        linear && m_settings.fitSettings.twoPointsLinearFit ? 2 : m_settings.fitSettings.points;
    fit->setGenerateFunction(m_settings.fitSettings.generateFunction, points);
    // A fit that did not converge has said so; its values are no result to paste.
    if (fit->fit() && m_settings.fitSettings.pasteResultsToPlot)
        fit->showLegend();
}

void ApplicationWindow::deleteFitTables()
{
    QList<Graph *> layers;
    for (MyWidget *window : windowsList()) {
        if (auto *graph = qobject_cast<MultiLayer *>(window))
            layers += graph->layerList();
    }
    QList<Table *> tables;
    for (const Graph *layer : qAsConst(layers)) {
        for (QwtPlotCurve *curve : layer->fitCurvesList()) {
            auto *dataCurve = dynamic_cast<DataCurve *>(curve);
            if (!dataCurve || dataCurve->type() == Graph::Function || !dataCurve->table())
                continue;
            if (!tables.contains(dataCurve->table()))
                tables << dataCurve->table();
        }
    }
    if (tables.isEmpty())
        return;
    // Removing a worksheet's part is how its window closes: undoably, and its curves leave every
    // graph until the undo brings them back.
    m_project->beginMacro(tr("Delete fit tables"));
    for (Table *table : qAsConst(tables))
        table->table()->remove();
    m_project->endMacro();
}

void ApplicationWindow::fitMultiPeakGauss()
{
    fitMultiPeak(MultiPeakFit::Gauss);
}

void ApplicationWindow::fitMultiPeakLorentz()
{
    fitMultiPeak(MultiPeakFit::Lorentz);
}

void ApplicationWindow::fitMultiPeak(int profile)
{
    // No data tool may stay selected for a graph without layers.
    MultiLayer *graph = graphWindowWithLayers(true);
    if (!graph)
        return;
    Graph *layer = graph->activeGraph();
    if (!layer || !layer->validCurvesDataSize())
        return;
    if (layer->isPiePlot()) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Warning"),
                             tr("This functionality is not available for pie plots!"));
        return;
    }
    bool ok = false;
    const int peaks = QInputDialog::getInt(this, tr("Enter the number of peaks"), tr("Peaks"), 2, 2,
                                           1000000, 1, &ok);
    if (!ok)
        return;
    layer->setActiveTool(new MultiPeakFitTool(layer, this, MultiPeakFit::PeakProfile(profile),
                                              peaks, statusInfoLabel(),
                                              SLOT(setText(const QString &))));
}
