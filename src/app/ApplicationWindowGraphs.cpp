// The main window's graph windows: the plot commands that turn the selection of a worksheet
// into a new graph window, the registration that every new graph window goes through, and the
// graph tools' resting state. The dialogs of graph windows open through GraphDialogs.

#include "app/ApplicationWindow.h"

#include "app/GraphDialogs.h"
#include "app/WindowFactory.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/ScaleDraw.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>

#include <qwt_plot.h>

#include <algorithm>

namespace {

//! Pies, histograms and box plots take any column, without an X column to plot against.
bool plotsColumnsAlone(int style)
{
    return style == Graph::Pie || style == Graph::Histogram || style == Graph::Box;
}

Table *activeTable(const ApplicationWindow &app)
{
    return qobject_cast<Table *>(app.workspace()->activeProjectWindow());
}

//! A graph window without layers, which goes for good once it is closed for good.
MultiLayer *emptyGraphWindow()
{
    auto *window = new MultiLayer(QString());
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

//! A graph window of \a columns of \a table over the rows of its selection.
void plotSelectedRows(ApplicationWindow &app, Table *table, const QStringList &columns, int style)
{
    app.multilayerPlot(table, columns, style, table->firstSelectedRow(), table->lastSelectedRow());
}

} // namespace

void ApplicationWindow::layOutNewLayers(MultiLayer *window) const
{
    const QList<Graph *> layers = window->layerList();
    // While the arrangement sizes them they follow it, their fonts as they are.
    for (Graph *layer : layers) {
        layer->setAutoscaleFonts(false);
        layer->setIgnoreResizeEvents(false);
    }
    window->arrangeLayers(false, false);
    window->adjustSize();
    for (Graph *layer : layers) {
        layer->setAutoscaleFonts(m_settings.plot2DSettings.autoScaleFonts);
        layer->setIgnoreResizeEvents(!m_settings.plot2DSettings.autoResizeLayers);
    }
}

const Plot2DSettings &ApplicationWindow::plot2DSettings() const
{
    return m_settings.plot2DSettings;
}

bool ApplicationWindow::checkSelectionFor2DPlot(Table *table, int style)
{
    QString refusal;
    if (plotsColumnsAlone(style)) {
        if (table->selectedColumns().isEmpty())
            refusal = tr("Please select a column to plot!");
    } else {
        const int xColumns = table->selectedColumnCount(Kelvaro::X);
        if (xColumns == 0 || table->selectedColumnCount(Kelvaro::Y) == 0)
            refusal = tr("Please select a X & Y column to plot!");
        else if (xColumns > 1)
            refusal = tr("You can only select one X column for this operation!");
        else if (table->selectedColumnCount(Kelvaro::Z) > 0)
            refusal = tr("Please dont select Z column for this operation!");
    }
    if (refusal.isEmpty())
        return true;
    MessageBoxHook::show(QMessageBox::Warning, this, tr("Error"), refusal);
    return false;
}

void ApplicationWindow::selectPlotType(int style)
{
    MyWidget *window = m_workspace->activeProjectWindow();
    if (auto *table = qobject_cast<Table *>(window)) {
        if (!checkSelectionFor2DPlot(table, style))
            return;
        // Error columns go with the Y columns, to become their error bars.
        plotSelectedRows(*this, table,
                         plotsColumnsAlone(style) ? table->selectedColumns()
                                                  : table->drawableColumnSelection(),
                         style);
    } else if (auto *plot = qobject_cast<MultiLayer *>(window)) {
        Graph *layer = plot->activeGraph();
        if (layer && layer->curves() > 0)
            layer->setCurveType(layer->curves() - 1, style);
    }
}

MultiLayer *ApplicationWindow::multilayerPlot(Table *table, const QStringList &columns, int style,
                                              int startRow, int endRow)
{
    const WaitCursor waitCursor;
    MultiLayer *plot = emptyGraphWindow();
    Graph *layer = plot->addLayer();
    layer->insertCurvesList(table, columns, style, m_settings.plot2DSettings.defaultCurveLineWidth,
                            m_settings.plot2DSettings.defaultSymbolSize, startRow, endRow);
    // After the curves, so that a pie keeps the axes it needs none of, and the axes fit the
    // data whatever the autoscale setting; before the legend, which takes the text defaults.
    setPreferences(layer);
    initMultilayerPlot(plot, makeUniqueWindowName(tr("Graph")));
    polishGraph(layer, style);
    layer->newLegend();
    plot->arrangeLayers(false, false);
    customMenu(plot);
    emit modified();
    return plot;
}

MultiLayer *ApplicationWindow::multilayerPlot(int columns, int rows, int style)
{
    Table *table = activeTable(*this);
    if (!table || !checkSelectionFor2DPlot(table, style))
        return nullptr;
    const WaitCursor waitCursor;
    const QStringList plotted =
        plotsColumnsAlone(style) ? table->selectedColumns() : table->selectedYColumns();
    if (rows < 0)
        rows = plotted.size();

    MultiLayer *plot = emptyGraphWindow();
    initMultilayerPlot(plot, makeUniqueWindowName(tr("Graph")));
    const int layers = std::min(int(plotted.size()), columns * rows);
    for (int i = 0; i < layers; ++i) {
        Graph *layer = plot->addLayer();
        layer->insertCurvesList(table, {plotted.at(i)}, style,
                                m_settings.plot2DSettings.defaultCurveLineWidth,
                                m_settings.plot2DSettings.defaultSymbolSize);
        setPreferences(layer);
        layer->newLegend();
        polishGraph(layer, style);
    }
    plot->setRows(rows);
    plot->setCols(columns);
    layOutNewLayers(plot);
    customMenu(plot);
    emit modified();
    return plot;
}

void ApplicationWindow::plot2VerticalLayers()
{
    multilayerPlot(1, 2, m_settings.plot2DSettings.defaultCurveStyle);
}

void ApplicationWindow::plot2HorizontalLayers()
{
    multilayerPlot(2, 1, m_settings.plot2DSettings.defaultCurveStyle);
}

void ApplicationWindow::plot4Layers()
{
    multilayerPlot(2, 2, m_settings.plot2DSettings.defaultCurveStyle);
}

void ApplicationWindow::plotStackedLayers()
{
    multilayerPlot(1, -1, m_settings.plot2DSettings.defaultCurveStyle);
}

void ApplicationWindow::plotStackedHistograms()
{
    multilayerPlot(1, -1, Graph::Histogram);
}

void ApplicationWindow::plotPie()
{
    Table *table = activeTable(*this);
    if (!table)
        return;
    if (table->selectedColumns().size() != 1) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Plot error"),
                             tr("You must select exactly one column for plotting!"));
    } else if (table->noXColumn()) {
        MessageBoxHook::show(QMessageBox::Critical, nullptr, tr("Error"),
                             tr("Please set a default X column for this table, first!"));
    } else {
        plotSelectedRows(*this, table, table->selectedColumns(), Graph::Pie);
    }
}

namespace {

//! A vector plot of the four selected columns of the active worksheet; \a style tells how the
//! last two give the vectors' ends.
void plotVectors(ApplicationWindow &app, Graph::CurveType style)
{
    Table *table = activeTable(app);
    if (!table || !app.checkSelectionFor2DPlot(table, style))
        return;
    const QStringList columns = table->selectedColumns();
    if (columns.size() == 4)
        plotSelectedRows(app, table, columns, style);
    else
        MessageBoxHook::show(
            QMessageBox::Warning, &app, ApplicationWindow::tr("Error"),
            ApplicationWindow::tr("Please select four columns for this operation!"));
}

} // namespace

void ApplicationWindow::plotVectXYXY()
{
    plotVectors(*this, Graph::VectXYXY);
}

void ApplicationWindow::plotVectXYAM()
{
    plotVectors(*this, Graph::VectXYAM);
}

MultiLayer *ApplicationWindow::newWrksheetPlot(const QString &name, const QString &label,
                                               const QList<Column *> &columns)
{
    Table *table = newTable(name, label, columns);
    MultiLayer *plot =
        multilayerPlot(table, {table->name() + QStringLiteral("_intensity")}, Graph::Line);
    Graph *layer = plot->activeGraph();
    layer->setTitle(QString());
    layer->setXAxisTitle(tr("pixels"));
    layer->setYAxisTitle(tr("pixel intensity (a.u.)"));
    return plot;
}

MultiLayer *ApplicationWindow::multilayerPlot(const QString &caption)
{
    MultiLayer *plot = emptyGraphWindow();
    // "_" parts a worksheet's name from a column's in full column names.
    initMultilayerPlot(plot, QString(caption).replace(QLatin1Char('_'), QLatin1Char('-')));
    return plot;
}

MultiLayer *ApplicationWindow::newGraph(const QString &caption)
{
    MultiLayer *plot = multilayerPlot(makeUniqueWindowName(caption));
    Graph *layer = plot->addLayer();
    setPreferences(layer);
    layer->newLegend();
    // The arrangement reports the window changed, which marks the project modified.
    layOutNewLayers(plot);
    customMenu(plot);
    return plot;
}

void ApplicationWindow::newGraph()
{
    newGraph(tr("Graph"));
}

void ApplicationWindow::initMultilayerPlot(MultiLayer *window, const QString &name)
{
    initBareMultilayerPlot(window, name);
    window->setNormal();
    window->setFocus();
}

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
    if (style == Graph::VerticalBars || style == Graph::HorizontalBars
        || style == Graph::Histogram) {
        const QList<int> outward{ScaleDraw::Out, ScaleDraw::Out, ScaleDraw::Out, ScaleDraw::Out};
        layer->setMajorTicksType(outward);
        layer->setMinorTicksType(outward);
    }
    if (style == Graph::HorizontalBars) {
        layer->setAxisTitle(QwtPlot::yLeft, tr("Y Axis Title"));
        layer->setAxisTitle(QwtPlot::yRight, tr("X Axis Title"));
    }
}

void ApplicationWindow::showTextDialog()
{
    m_graphDialogs->showTextDialog();
}

void ApplicationWindow::showPlotDialog(int curveKey)
{
    m_graphDialogs->showPlotDialog(curveKey);
}

void ApplicationWindow::showGeneralPlotDialog()
{
    m_graphDialogs->showGeneralPlotDialog();
}

void ApplicationWindow::showCurvesDialog()
{
    m_graphDialogs->showCurvesDialog();
}

void ApplicationWindow::showPlotWizard()
{
    m_graphDialogs->showPlotWizard();
}

QDialog *ApplicationWindow::showScaleDialog()
{
    return m_graphDialogs->showScaleDialog();
}

void ApplicationWindow::showAxisDialog()
{
    m_graphDialogs->showAxisDialog();
}

void ApplicationWindow::showGridDialog()
{
    m_graphDialogs->showGridDialog();
}

QDialog *ApplicationWindow::showScalePageFromAxisDialog(int alignment)
{
    return m_graphDialogs->showScalePageFromAxisDialog(alignment);
}

QDialog *ApplicationWindow::showAxisPageFromAxisDialog(int alignment)
{
    return m_graphDialogs->showAxisPageFromAxisDialog(alignment);
}

void ApplicationWindow::showXAxisTitleDialog()
{
    m_graphDialogs->showXAxisTitleDialog();
}

void ApplicationWindow::showYAxisTitleDialog()
{
    m_graphDialogs->showYAxisTitleDialog();
}

void ApplicationWindow::showRightAxisTitleDialog()
{
    m_graphDialogs->showRightAxisTitleDialog();
}

void ApplicationWindow::showTopAxisTitleDialog()
{
    m_graphDialogs->showTopAxisTitleDialog();
}

void ApplicationWindow::showImageDialog()
{
    m_graphDialogs->showImageDialog();
}

void ApplicationWindow::showTitleDialog()
{
    m_graphDialogs->showTitleDialog();
}

void ApplicationWindow::showPlotGeometryDialog()
{
    m_graphDialogs->showPlotGeometryDialog();
}

void ApplicationWindow::showCurvePlotDialog()
{
    showPlotDialog(actionShowCurvePlotDialog->data().toInt());
}

void ApplicationWindow::setExtendedPlotDialog(bool on)
{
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
    // The text is placed: the next click on the canvas places nothing more.
    m_ui->actionAddText->setChecked(false);
    pickPointerCursor();
    showTextDialog();
}
