#include "app/CurveAnalysisDialogs.h"

#include "app/ApplicationWindow.h"
#include "dialogs/ExpDecayDialog.h"
#include "dialogs/FFTDialog.h"
#include "dialogs/FilterDialog.h"
#include "dialogs/IntDialog.h"
#include "dialogs/InterpolationDialog.h"
#include "dialogs/PolynomFitDialog.h"
#include "dialogs/SmoothCurveDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

CurveAnalysisDialogs::CurveAnalysisDialogs(ApplicationWindow *main) : m_main(main)
{ }

Graph *CurveAnalysisDialogs::analysableLayer() const
{
    const auto *graph = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
    Graph *layer = graph ? graph->activeGraph() : nullptr;
    return layer && layer->validCurvesDataSize() ? layer : nullptr;
}

void CurveAnalysisDialogs::showRangeDialog(CurveAnalysisDialog *dialog, Graph *layer)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
    dialog->show();
}

void CurveAnalysisDialogs::runCurveDialog(CurveAnalysisDialog *dialog, Graph *layer)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setGraph(layer);
    dialog->exec();
}

void CurveAnalysisDialogs::showFitPolynomDialog()
{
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
