// The main window's graph windows: the plot commands that turn the selection of a worksheet
// into a new graph window and the registration that every new graph window goes through,
// which GraphCommands carries out; the dialogs of graph windows open through its GraphDialogs.

#include "app/ApplicationWindow.h"

#include "app/GraphCommands.h"
#include "app/GraphDialogs.h"
#include "app/LayerCommands.h"
#include "app/WindowFactory.h"
#include "plot2d/Graph.h"

#include <QAction>

// The window's own layout work lives in GraphCommands; the method is const because it changes
// nothing in the main window itself.
void ApplicationWindow::layOutNewLayers(MultiLayer *window) const
{
    m_graphs->layOutNewLayers(window);
}

// Returns a reference into the live settings, not a copy: a caller that keeps it sees later
// changes, and must not keep it longer than this main window exists.
const Plot2DSettings &ApplicationWindow::plot2DSettings() const
{
    return m_settings.plot2DSettings;
}

bool ApplicationWindow::checkSelectionFor2DPlot(Table *table, int style)
{
    return m_graphs->checkSelectionFor2DPlot(table, style);
}

void ApplicationWindow::selectPlotType(int style)
{
    m_graphs->selectPlotType(style);
}

// This overload plots the given columns of a table between two rows; the one below takes a grid of
// layers instead, and the one with a caption takes neither. All three end in the GraphCommands
// method of the same name.
MultiLayer *ApplicationWindow::multilayerPlot(Table *table, const QStringList &columns, int style,
                                              int startRow, int endRow)
{
    return m_graphs->multilayerPlot(table, columns, style, startRow, endRow);
}

MultiLayer *ApplicationWindow::multilayerPlot(int columns, int rows, int style)
{
    return m_graphs->multilayerPlot(columns, rows, style);
}

void ApplicationWindow::plot2VerticalLayers()
{
    // One column and two rows, in the order that multilayerPlot(columns, rows, style) uses, so the
    // two layers stand one above the other. plot2HorizontalLayers() swaps the numbers to put them
    // side by side.
    m_graphs->plotLayers(1, 2);
}

void ApplicationWindow::plot2HorizontalLayers()
{
    m_graphs->plotLayers(2, 1);
}

void ApplicationWindow::plot4Layers()
{
    m_graphs->plotLayers(2, 2);
}

void ApplicationWindow::plotStackedLayers()
{
    // The -1 stands where the commands above pass a row count, so no fixed number of layers is set
    // here, whereas 2, 2 asks for four.
    m_graphs->plotLayers(1, -1);
}

void ApplicationWindow::plotStackedHistograms()
{
    // Calls multilayerPlot() directly because the style has to be given: the plotLayers() calls
    // above pass none.
    m_graphs->multilayerPlot(1, -1, Graph::Histogram);
}

void ApplicationWindow::plotPie()
{
    m_graphs->plotPie();
}

void ApplicationWindow::plotVectXYXY()
{
    // Both vector commands share plotVectors() and differ only in the style passed, so a change
    // made there affects the two of them.
    m_graphs->plotVectors(Graph::VectXYXY);
}

void ApplicationWindow::plotVectXYAM()
{
    m_graphs->plotVectors(Graph::VectXYAM);
}

MultiLayer *ApplicationWindow::newWrksheetPlot(const QString &name, const QString &label,
                                               const QList<Column *> &columns)
{
    return m_graphs->newWrksheetPlot(name, label, columns);
}

MultiLayer *ApplicationWindow::multilayerPlot(const QString &caption)
{
    return m_graphs->multilayerPlot(caption);
}

MultiLayer *ApplicationWindow::newGraph(const QString &caption)
{
    return m_graphs->newGraph(caption);
}

void ApplicationWindow::newGraph()
{
    // Goes through the overload with a caption and drops the window it returns. The caption is
    // translated at the time of the call, so it follows the current interface language.
    newGraph(tr("Graph"));
}

void ApplicationWindow::initMultilayerPlot(MultiLayer *window, const QString &name)
{
    m_graphs->initMultilayerPlot(window, name);
}

// Unlike initMultilayerPlot(), which goes to GraphCommands, this step and connectMultilayerPlot()
// go straight to the window factory.
void ApplicationWindow::initBareMultilayerPlot(MultiLayer *window, const QString &name)
{
    m_windowFactory->initBareMultilayerPlot(window, name);
}

void ApplicationWindow::connectMultilayerPlot(MultiLayer *window)
{
    m_windowFactory->connectMultilayerPlot(window);
}

void ApplicationWindow::polishGraph(Graph *layer, int style)
{
    // Called on the class and not on m_graphs, so it works from the layer and the style alone.
    GraphCommands::polishGraph(layer, style);
}

void ApplicationWindow::showTextDialog()
{
    m_graphs->dialogs().showTextDialog();
}

void ApplicationWindow::showPlotDialog(int curveKey)
{
    m_graphs->dialogs().showPlotDialog(curveKey);
}

void ApplicationWindow::showGeneralPlotDialog()
{
    m_graphs->dialogs().showGeneralPlotDialog();
}

void ApplicationWindow::showCurvesDialog()
{
    m_graphs->dialogs().showCurvesDialog();
}

void ApplicationWindow::showPlotWizard()
{
    m_graphs->dialogs().showPlotWizard();
}

// Hands the dialog back, as the two methods for single pages of the axis dialog do, so that a
// caller can go on working with it.
QDialog *ApplicationWindow::showScaleDialog()
{
    return m_graphs->dialogs().showScaleDialog();
}

void ApplicationWindow::showAxisDialog()
{
    m_graphs->dialogs().showAxisDialog();
}

void ApplicationWindow::showGridDialog()
{
    m_graphs->dialogs().showGridDialog();
}

QDialog *ApplicationWindow::showScalePageFromAxisDialog(int alignment)
{
    return m_graphs->dialogs().showScalePageFromAxisDialog(alignment);
}

QDialog *ApplicationWindow::showAxisPageFromAxisDialog(int alignment)
{
    return m_graphs->dialogs().showAxisPageFromAxisDialog(alignment);
}

void ApplicationWindow::showXAxisTitleDialog()
{
    m_graphs->dialogs().showXAxisTitleDialog();
}

void ApplicationWindow::showYAxisTitleDialog()
{
    m_graphs->dialogs().showYAxisTitleDialog();
}

void ApplicationWindow::showRightAxisTitleDialog()
{
    m_graphs->dialogs().showRightAxisTitleDialog();
}

void ApplicationWindow::showTopAxisTitleDialog()
{
    m_graphs->dialogs().showTopAxisTitleDialog();
}

void ApplicationWindow::showImageDialog()
{
    m_graphs->dialogs().showImageDialog();
}

void ApplicationWindow::showTitleDialog()
{
    m_graphs->dialogs().showTitleDialog();
}

void ApplicationWindow::showPlotGeometryDialog()
{
    m_graphs->dialogs().showPlotGeometryDialog();
}

void ApplicationWindow::showCurvePlotDialog()
{
    // The curve's key travels in the action's data, which has to be set before the action is
    // triggered. With no data, or data that is no number, toInt() gives 0 and the dialog is asked
    // for key 0.
    showPlotDialog(actionShowCurvePlotDialog->data().toInt());
}

void ApplicationWindow::setExtendedPlotDialog(bool on)
{
    // Only the flag is stored: nothing here tells a dialog that is already open. The same holds
    // for the two setters of the curves dialog below.
    extendedPlotDialog = on;
}

bool ApplicationWindow::curvesDialogCurrentFolder() const
{
    return addRemoveCurvesCurrentFolder;
}

void ApplicationWindow::setCurvesDialogCurrentFolder(bool on)
{
    addRemoveCurvesCurrentFolder = on;
}

void ApplicationWindow::setCurvesDialogSize(const QSize &size)
{
    addRemoveCurvesSize = size;
}

void ApplicationWindow::disableAddText()
{
    // Goes to the layer commands, which also start the adding of texts, and not to GraphCommands.
    m_layers->disableAddText();
}
