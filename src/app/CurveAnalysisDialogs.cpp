/*
 * Opens analysis dialogs on the active window by a common pattern: find the layer, create the
 * dialog under the main window, have it delete itself on closing, give it its data, then show or
 * run it. Most entry points take their layer from analysableLayer() and pass it to
 * showRangeDialog() for a dialog that stays open beside the graph, or to runCurveDialog() for a
 * modal one. The FFT, data set and fit dialogs go through the steps themselves, as they accept a
 * worksheet or need other checks and settings.
 */
#include "app/CurveAnalysisDialogs.h"

#include "app/ApplicationWindow.h"
#include "dialogs/DataSetDialog.h"
#include "dialogs/ExpDecayDialog.h"
#include "dialogs/FFTDialog.h"
#include "dialogs/FilterDialog.h"
#include "dialogs/FitDialog.h"
#include "dialogs/IntDialog.h"
#include "dialogs/InterpolationDialog.h"
#include "dialogs/PolynomFitDialog.h"
#include "dialogs/SmoothCurveDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/Workspace.h"

CurveAnalysisDialogs::CurveAnalysisDialogs(ApplicationWindow *main) : m_main(main)
{ }

// A window that is no graph window gives null without any message, because there is no layer to
// ask for its curves.
Graph *CurveAnalysisDialogs::analysableLayer() const
{
    const auto *graph = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
    Graph *layer = graph ? graph->activeGraph() : nullptr;
    return layer && layer->validCurvesDataSize() ? layer : nullptr;
}

void CurveAnalysisDialogs::showRangeDialog(CurveAnalysisDialog *dialog, Graph *layer)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // show() returns at once, so the layer can be deleted while the dialog is open. Closing the
    // dialog then also deletes it, through the attribute set above.
    QObject::connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
    dialog->show();
}

void CurveAnalysisDialogs::runCurveDialog(CurveAnalysisDialog *dialog, Graph *layer)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setGraph(layer);
    // exec() returns after the dialog has closed, and the attribute has it deleted by then, so the
    // pointer must not be used after this line.
    dialog->exec();
}

void CurveAnalysisDialogs::showFitPolynomDialog()
{
    // The dialog is created inside the branch, so without a layer none is left behind. The methods
    // below do the same.
    if (Graph *layer = analysableLayer())
        showRangeDialog(new PolynomFitDialog(m_main), layer);
}

void CurveAnalysisDialogs::showExpDecayDialog(int type)
{
    if (Graph *layer = analysableLayer())
        showRangeDialog(new ExpDecayDialog(type, m_main), layer);
}

void CurveAnalysisDialogs::showIntegrationDialog()
{
    if (Graph *layer = analysableLayer())
        showRangeDialog(new IntDialog(m_main), layer);
}

void CurveAnalysisDialogs::showInterpolationDialog()
{
    if (Graph *layer = analysableLayer())
        showRangeDialog(new InterpolationDialog(m_main), layer);
}

void CurveAnalysisDialogs::showSmoothDialog(int method)
{
    if (Graph *layer = analysableLayer())
        runCurveDialog(new SmoothCurveDialog(method, m_main), layer);
}

void CurveAnalysisDialogs::showFilterDialog(int type)
{
    if (Graph *layer = analysableLayer())
        runCurveDialog(new FilterDialog(type, m_main), layer);
}

void CurveAnalysisDialogs::showFFTDialog()
{
    // The number given to the constructor must agree with the setter that follows: 1 goes with
    // setTable(), 0 with setGraph(). The worksheet is tried first, so analysableLayer() is asked,
    // and can warn, just when the active window is no worksheet.
    FFTDialog *dialog = nullptr;
    if (auto *table = qobject_cast<Table *>(m_main->workspace()->activeProjectWindow())) {
        dialog = new FFTDialog(1, m_main);
        dialog->setTable(table);
    } else if (Graph *layer = analysableLayer()) {
        dialog = new FFTDialog(0, m_main);
        dialog->setGraph(layer);
    } else {
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void CurveAnalysisDialogs::showDataSetDialog(const QString &whichFit)
{
    // Only the existence of a layer is checked here, not its curve data as in analysableLayer();
    // CurveAnalyses::analysis() checks those before it asks for this dialog.
    const auto *graph = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
    Graph *layer = graph ? graph->activeGraph() : nullptr;
    if (!layer)
        return;
    auto *dialog = new DataSetDialog(tr("Curve") + QLatin1String(": "), m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setGraph(layer);
    dialog->setOperationType(whichFit);
    dialog->exec();
}

// Fits a curve of the active graph window, or plots the selected columns of the active worksheet
// and goes on with the new graph. Any other window leaves the graph null, and nothing opens.
void CurveAnalysisDialogs::showFitDialog()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    auto *graph = qobject_cast<MultiLayer *>(window);
    if (auto *table = qobject_cast<Table *>(window)) {
        const QStringList columns = table->drawableColumnSelection();
        // A graph of no columns would only be left behind empty, under the layer's warning.
        if (columns.isEmpty()) {
            MessageBoxHook::show(QMessageBox::Warning, m_main, tr("Error"),
                                 tr("Please select a column to plot!"));
            return;
        }
        graph = m_main->multilayerPlot(table, columns, Graph::LineSymbols, 0, -1);
    }
    Graph *layer = graph ? graph->activeGraph() : nullptr;
    // This covers both ways of getting here, so a graph just plotted from a worksheet must have
    // enough data as well.
    if (!layer || !layer->validCurvesDataSize())
        return;
    auto *dialog = new FitDialog(m_main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The main window keeps the user's functions: the dialog is given them below and asks through
    // these two signals to have the list cleared or saved.
    QObject::connect(dialog, &FitDialog::clearFunctionsList, m_main,
                     &ApplicationWindow::clearFitFunctionsList);
    QObject::connect(dialog, &FitDialog::saveFunctionsList, m_main,
                     &ApplicationWindow::saveFitFunctionsList);
    QObject::connect(graph, &QObject::destroyed, dialog, &QWidget::close);
    dialog->addUserFunctions(m_main->fitFunctions());
    dialog->setGraph(layer);
    dialog->setSrcTables(m_main->tableList());
    dialog->exec();
}
