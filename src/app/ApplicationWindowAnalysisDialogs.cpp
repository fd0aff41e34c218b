#include "app/ApplicationWindow.h"

#include "dialogs/ExpDecayDialog.h"
#include "dialogs/FFTDialog.h"
#include "dialogs/FilterDialog.h"
#include "dialogs/IntDialog.h"
#include "dialogs/InterpolationDialog.h"
#include "dialogs/PolynomFitDialog.h"
#include "dialogs/SmoothCurveDialog.h"
#include "analysis/FFTFilter.h"
#include "analysis/SmoothFilter.h"
#include "plot2d/Graph.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

// The dialogs that set up an analysis of one curve of the active layer.

Graph *ApplicationWindow::analysableLayer()
{
    Graph *layer = activeLayer();
    return layer && layer->validCurvesDataSize() ? layer : nullptr;
}

void ApplicationWindow::showRangeDialog(CurveAnalysisDialog *dialog, Graph *layer)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
    dialog->show();
}

void ApplicationWindow::runCurveDialog(CurveAnalysisDialog *dialog, Graph *layer)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setGraph(layer);
    dialog->exec();
}

void ApplicationWindow::showFitPolynomDialog()
{
    if (Graph *layer = analysableLayer())
        showRangeDialog(new PolynomFitDialog(this), layer);
}

void ApplicationWindow::showExpDecayDialog(int type)
{
    if (Graph *layer = analysableLayer())
        showRangeDialog(new ExpDecayDialog(type, this), layer);
}

void ApplicationWindow::showExpGrowthDialog()
{
    showExpDecayDialog(-1);
}

void ApplicationWindow::showExpDecayDialog()
{
    showExpDecayDialog(1);
}

void ApplicationWindow::showTwoExpDecayDialog()
{
    showExpDecayDialog(2);
}

void ApplicationWindow::showExpDecay3Dialog()
{
    showExpDecayDialog(3);
}

void ApplicationWindow::showIntegrationDialog()
{
    if (Graph *layer = analysableLayer())
        showRangeDialog(new IntDialog(this), layer);
}

void ApplicationWindow::showInterpolationDialog()
{
    if (Graph *layer = analysableLayer())
        showRangeDialog(new InterpolationDialog(this), layer);
}

void ApplicationWindow::showSmoothDialog(int method)
{
    if (Graph *layer = analysableLayer())
        runCurveDialog(new SmoothCurveDialog(method, this), layer);
}

void ApplicationWindow::showSmoothSavGolDialog()
{
    showSmoothDialog(SmoothFilter::SavitzkyGolay);
}

void ApplicationWindow::showSmoothFFTDialog()
{
    showSmoothDialog(SmoothFilter::FFT);
}

void ApplicationWindow::showSmoothAverageDialog()
{
    showSmoothDialog(SmoothFilter::Average);
}

void ApplicationWindow::showFilterDialog(int type)
{
    if (Graph *layer = analysableLayer())
        runCurveDialog(new FilterDialog(type, this), layer);
}

void ApplicationWindow::lowPassFilterDialog()
{
    showFilterDialog(FFTFilter::LowPass);
}

void ApplicationWindow::highPassFilterDialog()
{
    showFilterDialog(FFTFilter::HighPass);
}

void ApplicationWindow::bandPassFilterDialog()
{
    showFilterDialog(FFTFilter::BandPass);
}

void ApplicationWindow::bandBlockFilterDialog()
{
    showFilterDialog(FFTFilter::BandBlock);
}

void ApplicationWindow::showFFTDialog()
{
    FFTDialog *dialog = nullptr;
    if (auto *table = qobject_cast<Table *>(m_workspace->activeProjectWindow())) {
        dialog = new FFTDialog(1, this);
        dialog->setTable(table);
    } else if (Graph *layer = analysableLayer()) {
        dialog = new FFTDialog(0, this);
        dialog->setGraph(layer);
    } else {
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}
