#include "app/ApplicationWindow.h"

#include "dialogs/ExpDecayDialog.h"
#include "dialogs/IntDialog.h"
#include "dialogs/PolynomFitDialog.h"
#include "plot2d/Graph.h"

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
