// The dialogs of a layer's curves that the main window opens: function curves, new or edited,
// the columns behind data curves and the rows they read.

#include "app/ApplicationWindow.h"

#include "dialogs/AssociationsDialog.h"
#include "dialogs/CurveRangeDialog.h"
#include "dialogs/FunctionDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

FunctionDialog *ApplicationWindow::functionDialog()
{
    auto *dialog = new FunctionDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &FunctionDialog::clearParamFunctionsList, this,
            &ApplicationWindow::clearParamFunctionsList);
    connect(dialog, &FunctionDialog::clearPolarFunctionsList, this,
            &ApplicationWindow::clearPolarFunctionsList);
    dialog->insertParamFunctionsList(m_settings.xFunctions, m_settings.yFunctions);
    dialog->insertPolarFunctionsList(m_settings.rFunctions, m_settings.thetaFunctions);
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

void ApplicationWindow::addFunctionCurve()
{
    MultiLayer *plot = graphWindowWithLayers(false);
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    FunctionDialog *dialog = functionDialog();
    // The dialog never outlives the layer it adds to.
    connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
}

void ApplicationWindow::showFunctionDialog(Graph *layer, int curve)
{
    if (!layer)
        return;
    FunctionDialog *dialog = functionDialog();
    connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setCurveToModify(layer, curve);
    // Where no function curve is, the dialog adds one and keeps its own title.
    if (dialog->curveToModify() >= 0)
        dialog->setWindowTitle(tr("Edit function"));
}

void ApplicationWindow::showPlotAssociations(int curve)
{
    MultiLayer *plot = activeGraphWindow();
    Graph *layer = plot ? plot->activeGraph() : nullptr;
    if (!layer)
        return;
    auto *dialog = new AssociationsDialog(this, Qt::WindowStaysOnTopHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setGraph(layer);
    // Callers count every item of the layer; the rows leave out function curves and
    // spectrograms.
    dialog->initTablesList(tableList(), dialog->rowOfCurve(curve));
    dialog->exec();
}

QDialog *ApplicationWindow::showCurveRangeDialog(Graph *layer, int curve)
{
    if (!layer)
        return nullptr;
    auto *dialog = new CurveRangeDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog stays open beside the graph: it goes with the layer it edits.
    connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setCurveToModify(layer, curve);
    dialog->show();
    return dialog;
}
