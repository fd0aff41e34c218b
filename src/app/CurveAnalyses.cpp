/*
 * Turns the name of an operation into a run on one curve of the active graph layer. analysis()
 * settles which curve is meant and hands it to analyzeCurve(), which differentiates it or builds a
 * Fit, feeds it data and settings, and runs it; when the choice is open, the name goes to the data
 * set dialog instead. Multi-peak fits start a tool on the layer, and the tables behind fit curves
 * are removed as one undoable step. No state is kept besides the main window, so the active window
 * and the settings are read anew at each call.
 */
#include "app/CurveAnalyses.h"

#include "app/ApplicationWindow.h"
#include "analysis/Differentiation.h"
#include "analysis/GaussFit.h"
#include "analysis/LinearFit.h"
#include "analysis/LorentzFit.h"
#include "analysis/MultiPeakFitTool.h"
#include "analysis/SigmoidalFit.h"
#include "core/Project.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/Workspace.h"

#include <QInputDialog>
#include <QLabel>

#include <memory>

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
    // analyzeCurve() takes null as nothing to do, so an unknown name ends without a message.
    return nullptr;
}

} // namespace

CurveAnalyses::CurveAnalyses(ApplicationWindow *main) : m_main(main)
{ }

void CurveAnalyses::analysis(const QString &whichFit)
{
    const auto *graph = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
    Graph *layer = graph ? graph->activeGraph() : nullptr;
    if (!layer || !layer->validCurvesDataSize())
        return;
    const QString selected = layer->selectedCurveTitle();
    // A null title means that no curve is selected.
    if (!selected.isNull()) {
        analyzeCurve(layer, whichFit, selected);
        return;
    }
    const QStringList curves = layer->analysableCurvesList();
    // No curve counts as an open choice too: a list of 0 or of 2 leads to the dialog, a list of
    // exactly 1 runs at once.
    if (curves.size() != 1) {
        m_main->showDataSetDialog(whichFit);
        return;
    }
    if (layer->curve(layer->curveIndex(curves.first())))
        analyzeCurve(layer, whichFit, curves.first());
}

void CurveAnalyses::analyzeCurve(Graph *layer, const QString &whichFit, const QString &curveTitle)
{
    // The derivative is no Fit, and makeFit() would give null for its name, so it is handled
    // first.
    if (whichFit == QLatin1String("differentiate")) {
        Differentiation(m_main, layer, curveTitle).run();
        return;
    }
    const std::unique_ptr<Fit> fit = makeFit(m_main, layer, whichFit);
    // The data come before the guesses, and every setting is in place before the fit.
    if (!fit || !fit->setDataFromCurve(curveTitle))
        return;
    const bool linear = whichFit == QLatin1String("fitLinear");
    const FitSettings &settings = m_main->fitSettings();
    if (!linear)
        fit->guessInitialValues();
    fit->setScaleErrors(settings.scaleErrors);
    fit->setOutputPrecision(settings.outputPrecision);
    // Two points are enough to draw a straight line. With settings.points at 100 and the two-point
    // setting on, a linear fit gets 2 and a Gauss fit still 100.
    const int points = linear && settings.twoPointsLinearFit ? 2 : settings.points;
    fit->setGenerateFunction(settings.generateFunction, points);
    // A fit that did not converge has said so; its values are no result to paste.
    if (fit->fit() && settings.pasteResultsToPlot)
        fit->showLegend();
}

// Gathers first the layers, then the tables behind their fit curves, and removes the tables last,
// so that curves vanishing with their tables do not change a list that is still being walked.
void CurveAnalyses::deleteFitTables()
{
    QList<Graph *> layers;
    for (MyWidget *window : m_main->windowsList()) {
        if (auto *graph = qobject_cast<MultiLayer *>(window))
            layers += graph->layerList();
    }
    QList<Table *> tables;
    for (const Graph *layer : qAsConst(layers)) {
        for (QwtPlotCurve *curve : layer->fitCurvesList()) {
            auto *dataCurve = dynamic_cast<DataCurve *>(curve);
            if (!dataCurve || dataCurve->type() == Graph::Function || !dataCurve->table())
                continue;
            // Several fit curves can share one table, which must be removed once.
            if (!tables.contains(dataCurve->table()))
                tables << dataCurve->table();
        }
    }
    // Returning before the macro opens keeps an empty step out of the undo history.
    if (tables.isEmpty())
        return;
    // Removing a worksheet's part is how its window closes: undoably, and its curves leave every
    // graph until the undo brings them back.
    m_main->project()->beginMacro(tr("Delete fit tables"));
    for (Table *table : qAsConst(tables))
        table->table()->remove();
    m_main->project()->endMacro();
}

// \a profile is cast to a MultiPeakFit::PeakProfile as it stands, so callers must pass one of its
// values.
void CurveAnalyses::fitMultiPeak(int profile)
{
    // No data tool may stay selected for a graph without layers.
    MultiLayer *graph = m_main->graphWindowWithLayers(true);
    if (!graph)
        return;
    Graph *layer = graph->activeGraph();
    if (!layer || !layer->validCurvesDataSize())
        return;
    if (layer->isPiePlot()) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Warning"),
                             tr("This functionality is not available for pie plots!"));
        return;
    }
    bool ok = false;
    // A cancelled input still returns a number, so ok and not the count tells whether to go on.
    const int peaks = QInputDialog::getInt(m_main, tr("Enter the number of peaks"), tr("Peaks"), 2,
                                           2, 1000000, 1, &ok);
    if (!ok)
        return;
    layer->setActiveTool(new MultiPeakFitTool(layer, m_main, MultiPeakFit::PeakProfile(profile),
                                              peaks, m_main->statusInfoLabel(),
                                              SLOT(setText(const QString &))));
}
