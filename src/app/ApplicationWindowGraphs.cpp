// The main window's graph windows: the plot commands that turn the selection of a worksheet
// into a new graph window, the registration that every new graph window goes through, and the
// graph tools' resting state.

#include "app/ApplicationWindow.h"

#include "app/Plot3DCommands.h"
#include "app/WindowFactory.h"
#include "dialogs/AxesDialog.h"
#include "dialogs/CurvesDialog.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/Plot3DDialog.h"
#include "dialogs/PlotDialog.h"
#include "dialogs/PlotWizard.h"
#include "dialogs/TextDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/ScaleDraw.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QIcon>

#include <qwt_plot.h>
#include <qwt_text.h>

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

namespace {

//! The icon of the dialogs that edit what a layer holds.
QIcon layerDialogIcon()
{
    return QIcon(QStringLiteral(":/appicon-16"));
}

//! A title dialog over \a main, deleted when it closes, showing \a text in \a font and
//! \a color with the alignment \a flags.
TextDialog *newTitleDialog(ApplicationWindow *main, const QString &text, const QFont &font,
                           const QColor &color, int flags)
{
    auto *dialog = new TextDialog(TextDialog::AxisTitle, main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setText(text);
    dialog->setFont(font);
    dialog->setTextColor(color);
    dialog->setAlignment(flags);
    return dialog;
}

//! What an axis title dialog edits: its window title, the axis as the plot numbers it, its
//! entry in Graph::scalesTitles() and the layer's setters of that axis's title.
struct AxisTitleDialog {
    const char *windowTitle;
    int axis;
    int titleEntry;
    void (Graph::*setFont)(const QFont &);
    void (Graph::*setText)(const QString &);
    void (Graph::*setColor)(const QColor &);
    void (Graph::*setAlignment)(int);
};

const AxisTitleDialog xAxisTitle{QT_TRANSLATE_NOOP("ApplicationWindow", "X Axis Title"),
                                 QwtPlot::xBottom,
                                 0,
                                 &Graph::setXAxisTitleFont,
                                 &Graph::setXAxisTitle,
                                 &Graph::setXAxisTitleColor,
                                 &Graph::setXAxisTitleAlignment};
const AxisTitleDialog yAxisTitle{QT_TRANSLATE_NOOP("ApplicationWindow", "Y Axis Title"),
                                 QwtPlot::yLeft,
                                 1,
                                 &Graph::setYAxisTitleFont,
                                 &Graph::setYAxisTitle,
                                 &Graph::setYAxisTitleColor,
                                 &Graph::setYAxisTitleAlignment};
const AxisTitleDialog rightAxisTitle{QT_TRANSLATE_NOOP("ApplicationWindow", "Right Axis Title"),
                                     QwtPlot::yRight,
                                     3,
                                     &Graph::setRightAxisTitleFont,
                                     &Graph::setRightAxisTitle,
                                     &Graph::setRightAxisTitleColor,
                                     &Graph::setRightAxisTitleAlignment};
const AxisTitleDialog topAxisTitle{QT_TRANSLATE_NOOP("ApplicationWindow", "Top Axis Title"),
                                   QwtPlot::xTop,
                                   2,
                                   &Graph::setTopAxisTitleFont,
                                   &Graph::setTopAxisTitle,
                                   &Graph::setTopAxisTitleColor,
                                   &Graph::setTopAxisTitleAlignment};

//! The dialog of the title of \a kind of the active layer of \a main, run modally; nothing
//! without an active layer.
void runAxisTitleDialog(ApplicationWindow *main, Graph *layer, const AxisTitleDialog &kind)
{
    if (!layer)
        return;
    TextDialog *dialog = newTitleDialog(
        main, layer->scalesTitles().value(kind.titleEntry), layer->axisTitleFont(kind.axis),
        layer->axisTitleColor(kind.axis), layer->axisTitleAlignment(kind.axis));
    QObject::connect(dialog, &TextDialog::changeFont, layer, kind.setFont);
    QObject::connect(dialog, &TextDialog::changeText, layer, kind.setText);
    QObject::connect(dialog, &TextDialog::changeColor, layer, kind.setColor);
    QObject::connect(dialog, &TextDialog::changeAlignment, layer, kind.setAlignment);
    dialog->setWindowTitle(ApplicationWindow::tr(kind.windowTitle));
    dialog->exec();
}

} // namespace

void ApplicationWindow::showTextDialog()
{
    Graph *layer = activeLayer();
    const auto *text = layer ? dynamic_cast<const Legend *>(layer->selectedMarkerPtr()) : nullptr;
    if (!text)
        return;
    auto *dialog = new TextDialog(TextDialog::TextMarker, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TextDialog::values, layer, &Graph::updateTextMarker);
    dialog->setWindowIcon(layerDialogIcon());
    dialog->setText(text->text());
    dialog->setFont(text->font());
    dialog->setTextColor(text->textColor());
    dialog->setBackgroundColor(text->backgroundColor());
    dialog->setBackgroundType(text->frameStyle());
    dialog->setAngle(text->angle());
    dialog->exec();
}

void ApplicationWindow::showPlotDialog(int curveKey)
{
    auto *window = qobject_cast<MultiLayer *>(m_workspace->activeProjectWindow());
    if (!window)
        return;
    auto *dialog = new PlotDialog(extendedPlotDialog, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog edits the window's layers and items in place: it goes with them.
    connect(window, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setMultiLayer(window);
    dialog->setColumnNames(columnsList());
    const Graph *layer = window->activeGraph();
    if (curveKey >= 0 && layer)
        dialog->selectCurve(layer->curveIndex(curveKey));
    dialog->initFonts(plotTitleFont, plotAxesFont, plotNumbersFont, plotLegendFont);
    dialog->showAll(extendedPlotDialog);
    dialog->show();
}

void ApplicationWindow::showCurvePlotDialog()
{
    showPlotDialog(actionShowCurvePlotDialog->data().toInt());
}

void ApplicationWindow::showGeneralPlotDialog()
{
    MyWidget *active = m_workspace->activeProjectWindow();
    if (const auto *window = qobject_cast<MultiLayer *>(active)) {
        if (window->layers() > 0)
            showPlotDialog();
    } else if (qobject_cast<Graph3D *>(active)) {
        m_plot3D->runOptionsDialog(&Plot3DDialog::showGeneralTab);
    }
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

void ApplicationWindow::showCurvesDialog()
{
    MultiLayer *window = activeGraphWindow();
    if (!window)
        return;
    if (window->isEmpty()) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Error"),
                             tr("<h4>There are no plot layers available in this window.</h4>"
                                "<p><h4>Please add a layer and try again!</h4>"));
        return;
    }
    Graph *layer = window->activeGraph();
    if (!layer)
        return;
    if (layer->isPiePlot()) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Error"),
                             tr("This functionality is not available for pie plots!"));
        return;
    }
    auto *dialog = new CurvesDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is modeless: it goes with its layer rather than act on one that is gone.
    connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
    dialog->resize(addRemoveCurvesSize);
    dialog->show();
}

void ApplicationWindow::showPlotWizard()
{
    const QStringList tables = projectTableNames();
    if (tables.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Warning"),
                             tr("<h4>There are no tables available in this project.</h4>"
                                "<p><h4>Please create a table and try again!</h4>"));
        return;
    }
    auto *wizard = new PlotWizard(this);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    connect(wizard, &PlotWizard::plot, this,
            qOverload<const QStringList &>(&ApplicationWindow::multilayerPlot));
    wizard->insertTablesList(tables);
    wizard->setColumnsList(columnsList());
    wizard->changeColumnsList(tables.first());
    wizard->exec();
}

QDialog *ApplicationWindow::showScaleDialog()
{
    QWidget *window = m_workspace->activeProjectWindow();
    if (!window)
        return nullptr;
    if (window->inherits("Graph3D"))
        return showPlot3dDialog();
    auto *plot = qobject_cast<MultiLayer *>(window);
    Graph *layer = plot && !plot->isEmpty() ? plot->activeGraph() : nullptr;
    if (!layer)
        return nullptr;
    auto *dialog = new AxesDialog(this);
    // The dialog outlives its layer only hidden, so that none of its controls reach it.
    connect(layer, &QObject::destroyed, dialog, &QWidget::close);
    dialog->setGraph(layer);
    dialog->exec();
    return dialog;
}

void ApplicationWindow::showAxisDialog()
{
    QWidget *window = m_workspace->activeProjectWindow();
    if (window && window->inherits("Graph3D")) {
        // The 3D dialog blocks while it runs: its tab is chosen before.
        m_plot3D->runOptionsDialog(&Plot3DDialog::showAxisTab);
        return;
    }
    if (auto *dialog = qobject_cast<AxesDialog *>(showScaleDialog()))
        dialog->showAxesPage();
}

void ApplicationWindow::showGridDialog()
{
    if (auto *dialog = qobject_cast<AxesDialog *>(showScaleDialog()))
        dialog->showGridPage();
}

QDialog *ApplicationWindow::showScalePageFromAxisDialog(int alignment)
{
    QDialog *dialog = showScaleDialog();
    if (auto *axesDialog = qobject_cast<AxesDialog *>(dialog))
        axesDialog->setCurrentScale(alignment);
    return dialog;
}

QDialog *ApplicationWindow::showAxisPageFromAxisDialog(int alignment)
{
    QDialog *dialog = showScaleDialog();
    if (auto *axesDialog = qobject_cast<AxesDialog *>(dialog)) {
        axesDialog->showAxesPage();
        axesDialog->setCurrentScale(alignment);
    }
    return dialog;
}

void ApplicationWindow::disableAddText()
{
    // The text is placed: the next click on the canvas places nothing more.
    m_ui->actionAddText->setChecked(false);
    pickPointerCursor();
    showTextDialog();
}

void ApplicationWindow::showXAxisTitleDialog()
{
    runAxisTitleDialog(this, activeLayer(), xAxisTitle);
}

void ApplicationWindow::showYAxisTitleDialog()
{
    runAxisTitleDialog(this, activeLayer(), yAxisTitle);
}

void ApplicationWindow::showRightAxisTitleDialog()
{
    runAxisTitleDialog(this, activeLayer(), rightAxisTitle);
}

void ApplicationWindow::showTopAxisTitleDialog()
{
    runAxisTitleDialog(this, activeLayer(), topAxisTitle);
}

void ApplicationWindow::showImageDialog()
{
    Graph *layer = activeLayer();
    const auto *image =
        layer ? dynamic_cast<const ImageMarker *>(layer->selectedMarkerPtr()) : nullptr;
    if (image)
        ImageDialog::run(this, image->rect(), layer, &Graph::updateImageMarker, QString(),
                         layerDialogIcon());
}

void ApplicationWindow::showTitleDialog()
{
    QWidget *window = m_workspace->activeProjectWindow();
    if (window && window->inherits("Graph3D")) {
        m_plot3D->runOptionsDialog(&Plot3DDialog::showTitleTab);
        return;
    }
    Graph *layer = activeLayer();
    if (!layer)
        return;
    const QwtText title = layer->plotWidget()->title();
    TextDialog *dialog =
        newTitleDialog(this, title.text(), title.font(), title.color(), title.renderFlags());
    connect(dialog, &TextDialog::changeFont, layer, &Graph::setTitleFont);
    connect(dialog, &TextDialog::changeText, layer, &Graph::setTitle);
    connect(dialog, &TextDialog::changeColor, layer, &Graph::setTitleColor);
    connect(dialog, &TextDialog::changeAlignment, layer, &Graph::setTitleAlignment);
    dialog->exec();
}

void ApplicationWindow::showPlotGeometryDialog()
{
    MultiLayer *window = activeGraphWindow();
    const Graph *layer = window ? window->activeGraph() : nullptr;
    if (layer)
        ImageDialog::run(this, QRect(layer->pos(), layer->plotWidget()->size()), window,
                         &MultiLayer::setGraphGeometry, tr("Layer Geometry"), layerDialogIcon());
}
