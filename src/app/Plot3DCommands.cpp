#include "app/Plot3DCommands.h"

#include "app/ApplicationWindow.h"
#include "dialogs/DataSetDialog.h"
#include "dialogs/Plot3DDialog.h"
#include "dialogs/SurfaceDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Spectrogram.h"
#include "plot3d/Graph3D.h"
#include "project/PlotIndex.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QIcon>
#include <QMdiSubWindow>
#include <QSignalBlocker>

#include <memory>

namespace {

//! A new 3D plot window, not registered yet, that goes for good once it is closed for good.
Graph3D *emptyPlot3D(ApplicationWindow &app)
{
    auto *plot = new Graph3D(QString(), app.workspace());
    plot->setAttribute(Qt::WA_DeleteOnClose);
    return plot;
}

//! A new plot that goes again should its worksheet data be refused (a std::bad_alloc when
//! they would take more than the memory budget): held so until it is presented.
std::unique_ptr<Graph3D> heldPlot3D(ApplicationWindow &app)
{
    return std::unique_ptr<Graph3D>(emptyPlot3D(app));
}

void setPlotName(Graph3D *plot, const QString &name)
{
    plot->setWindowTitle(name);
    plot->setName(name);
}

//! The size, the next free "Graph" name and the 3D defaults of a plot made by a command.
void nameCommandPlot(ApplicationWindow &app, Graph3D *plot)
{
    plot->resize(500, 400);
    setPlotName(plot, app.makeUniqueWindowName(ApplicationWindow::tr("Graph")));
    app.customPlot3D(plot);
}

//! Names, refreshes and registers a plot made by a command, which marks the project modified.
Graph3D *presentCommandPlot(ApplicationWindow &app, Graph3D *plot)
{
    nameCommandPlot(app, plot);
    plot->update();
    app.initPlot3D(plot);
    emit app.modified();
    return plot;
}

//! Refreshes and registers a plot rebuilt from a project file or a copy, named \a caption
//! while no window bears it; the project stays as it was.
Graph3D *presentReadPlot(ApplicationWindow &app, Graph3D *plot, const QString &caption)
{
    plot->update();
    const bool taken = caption.isEmpty() || app.alreadyUsedName(caption);
    setPlotName(plot, taken ? app.makeUniqueWindowName(ApplicationWindow::tr("Graph")) : caption);
    app.initPlot3D(plot);
    return plot;
}

//! The worksheet of the source text \a text and the indices of its \a count columns; null
//! when the worksheet or one of the columns is missing, as a damaged project file may say.
Table *sourceTable(const ApplicationWindow &app, const QString &text, int count,
                   QVector<int> *columns)
{
    Table *table = app.table(text);
    if (!table)
        return nullptr;
    *columns = Graph3D::sourceColumns(table, text, count);
    return columns->contains(-1) ? nullptr : table;
}

template <typename Window>
Window *activeWindow(const ApplicationWindow &app)
{
    return qobject_cast<Window *>(app.workspace()->activeProjectWindow());
}

//! Whether exactly one column of \a table is selected; when not, the user is told.
bool oneColumnSelected(ApplicationWindow &app, const Table *table)
{
    if (table->selectedColumns().size() == 1)
        return true;
    MessageBoxHook::show(QMessageBox::Warning, &app, ApplicationWindow::tr("Plot error"),
                         ApplicationWindow::tr("You must select exactly one column for plotting!"));
    return false;
}

//! The surface dialog with the remembered formulas, deleted when it closes.
SurfaceDialog *surfaceDialog(ApplicationWindow &app)
{
    auto *dialog = new SurfaceDialog(&app);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &SurfaceDialog::clearFunctionsList, &app,
                     &ApplicationWindow::clearSurfaceFunctionsList);
    dialog->insertFunctionsList(app.surfaceFunctions());
    return dialog;
}

//! Lets the user choose one of \a names, labelled \a label, under \a title, starting at
//! \a current; the choice goes to \a take.
void chooseDataSet(ApplicationWindow &app, const QString &label, const QString &title,
                   const QStringList &names, void (ApplicationWindow::*take)(const QString &),
                   const QString &current = QString())
{
    auto *dialog = new DataSetDialog(label, &app);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &DataSetDialog::options, &app, take);
    dialog->setWindowTitle(title);
    dialog->setCurveNames(names);
    if (!current.isEmpty())
        dialog->setCurentDataSet(current);
    dialog->exec();
}

//! Gives the active 3D plot the column \a name of its worksheet through \a change; nothing
//! when the active window is no 3D plot or the column is gone.
void rebindColumn(ApplicationWindow &app, const QString &name,
                  void (Graph3D::*change)(Table *, const QString &))
{
    auto *plot = activeWindow<Graph3D>(app);
    Table *table = plot ? app.table(name) : nullptr;
    if (!table || table->colIndex(name) < 0)
        return;
    (plot->*change)(table, name);
    emit app.modified();
}

//! Lets \a dialog change \a plot.
void connectOptionsDialog(const Plot3DDialog *dialog, Graph3D *plot)
{
    using D = Plot3DDialog;
    using G = Graph3D;
    QObject::connect(dialog, &D::updateTransparency, plot, &G::changeTransparency);
    QObject::connect(dialog, &D::updateColors, plot, &G::updateColors);
    QObject::connect(dialog, &D::setDataColorMap, plot, &G::setDataColorMap);
    QObject::connect(dialog, &D::updateDataColors, plot, &G::setDataColors);
    QObject::connect(dialog, &D::updateTitle, plot, &G::updateTitle);
    QObject::connect(dialog, &D::updateResolution, plot, &G::setResolution);
    QObject::connect(dialog, &D::showColorLegend, plot, &G::showColorLegend);
    QObject::connect(dialog, &D::setOrtho, plot, qOverload<bool>(&G::setOrtho));
    QObject::connect(dialog, &D::updateLabel, plot, &G::updateLabel);
    QObject::connect(dialog, &D::updateScale, plot, &G::updateScale);
    QObject::connect(dialog, &D::adjustLabels, plot, &G::adjustLabels);
    QObject::connect(dialog, &D::updateTickLength, plot, &G::updateTickLength);
    QObject::connect(dialog, &D::setNumbersFont, plot,
                     qOverload<const QFont &>(&G::setNumbersFont));
    QObject::connect(dialog, &D::updateMeshLineWidth, plot, &G::setMeshLineWidth);
    QObject::connect(dialog, &D::updateBars, plot, &G::updateBars);
    QObject::connect(dialog, &D::updatePoints, plot, &G::updatePoints);
    QObject::connect(dialog, &D::showWorksheet, plot, &G::showWorksheet);
    QObject::connect(dialog, &D::updateZoom, plot, &G::updateZoom);
    QObject::connect(dialog, &D::updateScaling, plot, &G::updateScaling);
    QObject::connect(dialog, &D::updateCones, plot, &G::updateCones);
    QObject::connect(dialog, &D::updateCross, plot, &G::updateCross);
}

//! Shows the settings of \a plot in \a dialog and leaves out the options that its styles
//! and its source lack.
void fillOptionsDialog(Plot3DDialog &dialog, const Graph3D &plot)
{
    dialog.setMeshLineWidth(plot.meshLineWidth());
    dialog.setDataColors(plot.minDataColor(), plot.maxDataColor());
    dialog.setTransparency(plot.transparency());
    dialog.setColors(plot.titleColor(), plot.meshColor(), plot.axesColor(), plot.numColor(),
                     plot.labelColor(), plot.bgColor(), plot.gridColor());
    dialog.setTitle(plot.plotTitle());
    dialog.setTitleFont(plot.titleFont());
    dialog.setZoom(plot.zoom());
    dialog.setScaling(plot.xScale(), plot.yScale(), plot.zScale());
    dialog.setResolution(plot.resolution());
    dialog.showLegend(plot.isLegendOn());
    dialog.setOrthogonal(plot.isOrthogonal());
    dialog.setAxesLabels(plot.axesLabels());
    dialog.setAxesTickLengths(plot.axisTickLengths());
    dialog.setAxesFonts(plot.xAxisLabelFont(), plot.yAxisLabelFont(), plot.zAxisLabelFont());
    dialog.setScales(plot.scaleLimits());
    dialog.setLabelsDistance(plot.labelsDistance());
    dialog.setNumbersFonts(plot.numbersFont());

    if (plot.coordStyle() == Qwt3D::NOCOORD)
        dialog.disableAxesOptions();
    switch (plot.plotStyle()) {
    case Qwt3D::USER:
        switch (plot.pointType()) {
        case Graph3D::Dots:
            dialog.disableMeshOptions();
            dialog.initPointsOptionsStack();
            dialog.showPointsTab(plot.pointsSize(), plot.smoothPoints());
            break;
        case Graph3D::VerticalBars:
            dialog.showBarsTab(plot.barsRadius());
            break;
        case Graph3D::HairCross:
            dialog.disableMeshOptions();
            dialog.initPointsOptionsStack();
            dialog.showCrossHairTab(plot.crossHairRadius(), plot.crossHairLinewidth(),
                                    plot.smoothCrossHair(), plot.boxedCrossHair());
            break;
        case Graph3D::Cones:
            dialog.disableMeshOptions();
            dialog.initPointsOptionsStack();
            dialog.showConesTab(plot.coneRadius(), plot.coneQuality());
            break;
        case Graph3D::NoPoints:
            break;
        }
        break;
    case Qwt3D::FILLED:
        dialog.disableMeshOptions();
        break;
    case Qwt3D::WIREFRAME:
    case Qwt3D::HIDDENLINE:
        dialog.disableLegend();
        break;
    default:
        break;
    }
    if (plot.grids() == 0)
        dialog.disableGridOptions();

    if (plot.userFunction())
        dialog.customWorksheetBtn(QString());
    else if (plot.getTable())
        dialog.customWorksheetBtn(ApplicationWindow::tr("&Worksheet"));
    else if (plot.matrix())
        dialog.customWorksheetBtn(ApplicationWindow::tr("&Matrix"));
}

} // namespace

Plot3DCommands::Plot3DCommands(ApplicationWindow *main) : m_main(main)
{ }

Graph3D *Plot3DCommands::newPlot()
{
    const WaitCursor wait;
    Graph3D *plot = emptyPlot3D(*m_main);
    nameCommandPlot(*m_main, plot);
    m_main->initPlot3D(plot);
    emit m_main->modified();
    return plot;
}

Graph3D *Plot3DCommands::newPlot(const QString &formula, double xl, double xr, double yl, double yr,
                                 double zl, double zr)
{
    Graph3D *plot = emptyPlot3D(*m_main);
    plot->addFunction(formula, xl, xr, yl, yr, zl, zr);
    return presentCommandPlot(*m_main, plot);
}

Graph3D *Plot3DCommands::newPlot(const QString &caption, const QString &formula, double xl,
                                 double xr, double yl, double yr, double zl, double zr)
{
    Graph3D *plot = emptyPlot3D(*m_main);
    plot->addFunction(formula, xl, xr, yl, yr, zl, zr);
    return presentReadPlot(*m_main, plot, caption);
}

Graph3D *Plot3DCommands::dataPlot(Table *table, const QString &colName)
{
    const WaitCursor wait;
    std::unique_ptr<Graph3D> plot = heldPlot3D(*m_main);
    plot->addData(table, colName);
    return presentCommandPlot(*m_main, plot.release());
}

Graph3D *Plot3DCommands::dataPlot(const QString &caption, const QString &formula, double xl,
                                  double xr, double yl, double yr, double zl, double zr)
{
    QVector<int> columns;
    Table *table = sourceTable(*m_main, formula, 2, &columns);
    if (!table)
        return nullptr;
    std::unique_ptr<Graph3D> plot = heldPlot3D(*m_main);
    plot->addData(table, table->colName(columns[0]), table->colName(columns[1]), xl, xr, yl, yr, zl,
                  zr);
    return presentReadPlot(*m_main, plot.release(), caption);
}

Graph3D *Plot3DCommands::dataPlotXYZ(Table *table, const QString &zColName, int type)
{
    const WaitCursor wait;
    const int z = table->colIndex(zColName);
    std::unique_ptr<Graph3D> plot = heldPlot3D(*m_main);
    plot->addData(table, table->colX(z), table->colY(z), z, type);
    return presentCommandPlot(*m_main, plot.release());
}

Graph3D *Plot3DCommands::dataPlotXYZ(const QString &caption, const QString &formula, double xl,
                                     double xr, double yl, double yr, double zl, double zr)
{
    QVector<int> columns;
    Table *table = sourceTable(*m_main, formula, 3, &columns);
    if (!table)
        return nullptr;
    std::unique_ptr<Graph3D> plot = heldPlot3D(*m_main);
    plot->addData(table, columns[0], columns[1], columns[2], xl, xr, yl, yr, zl, zr);
    return presentReadPlot(*m_main, plot.release(), caption);
}

Graph3D *Plot3DCommands::matrixPlot(const QString &caption, const QString &matrixName, double xl,
                                    double xr, double yl, double yr, double zl, double zr)
{
    QString name = matrixName;
    name.remove(QLatin1String("matrix<")).remove(QLatin1Char('>'));
    Matrix *source = m_main->matrix(name);
    if (!source)
        return nullptr;
    Graph3D *plot = emptyPlot3D(*m_main);
    setPlotName(plot, caption);
    plot->addMatrixData(source, xl, xr, yl, yr, zl, zr);
    plot->update();
    m_main->initPlot3D(plot);
    return plot;
}

void Plot3DCommands::plotMatrix(int style)
{
    auto *source = activeWindow<Matrix>(*m_main);
    if (!source)
        return;
    const WaitCursor wait;
    Graph3D *plot = emptyPlot3D(*m_main);
    plot->addMatrixData(source);
    plot->customPlotStyle(style);
    presentCommandPlot(*m_main, plot);
}

Plot3DDialog *Plot3DCommands::runOptionsDialog(void (Plot3DDialog::*showTab)())
{
    Plot3DDialog *dialog = newOptionsDialog();
    if (!dialog)
        return nullptr;
    if (showTab)
        (dialog->*showTab)();
    dialog->exec();
    // Every use makes a dialog of its own for the plot it edits; a closed one is of no use.
    dialog->deleteLater();
    return dialog;
}

Plot3DDialog *Plot3DCommands::newOptionsDialog()
{
    auto *plot = activeWindow<Graph3D>(*m_main);
    if (!plot)
        return nullptr;
    if (!plot->hasData()) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, ApplicationWindow::tr("Warning"),
                             ApplicationWindow::tr("Not available for empty 3D surface plots!"));
        return nullptr;
    }
    auto *dialog = new Plot3DDialog(m_main);
    dialog->setPlot(plot);
    // Connected before the filling, so that the controls that send at once hand the plot
    // its own values.
    connectOptionsDialog(dialog, plot);
    fillOptionsDialog(*dialog, *plot);
    return dialog;
}

void Plot3DCommands::newSurfacePlot()
{
    SurfaceDialog *dialog = surfaceDialog(*m_main);
    QObject::connect(dialog, &SurfaceDialog::options, m_main,
                     qOverload<const QString &, double, double, double, double, double, double>(
                         &ApplicationWindow::newPlot3D));
    dialog->exec();
}

void Plot3DCommands::editSurfacePlot()
{
    auto *plot = activeWindow<Graph3D>(*m_main);
    if (!plot)
        return;
    SurfaceDialog *dialog = surfaceDialog(*m_main);
    QObject::connect(dialog, &SurfaceDialog::options, plot, &Graph3D::insertFunction);
    if (plot->hasData()) {
        dialog->setFunction(plot->formula());
        dialog->setLimits(plot->xStart(), plot->xStop(), plot->yStart(), plot->yStop(),
                          plot->zStart(), plot->zStop());
    }
    dialog->exec();
}

bool Plot3DCommands::checkSelection(Table *table) const
{
    QString refusal;
    const int column = table->firstSelectedColumn();
    if (table->numCols() < 2)
        refusal = ApplicationWindow::tr("You need at least two columns for this operation!");
    else if (column < 0 || table->colPlotDesignation(column) != Kelvaro::Z)
        refusal = ApplicationWindow::tr("Please select a Z column for this operation!");
    else if (table->noXColumn())
        refusal = ApplicationWindow::tr("You need to define a X column first!");
    else if (table->noYColumn())
        refusal = ApplicationWindow::tr("You need to define a Y column first!");
    if (refusal.isEmpty())
        return true;
    MessageBoxHook::show(QMessageBox::Critical, nullptr, ApplicationWindow::tr("Error"), refusal);
    return false;
}

void Plot3DCommands::plotSelectionXYZ(int type)
{
    Table *table = activeWindow<Table>(*m_main);
    if (table && checkSelection(table) && oneColumnSelected(*m_main, table))
        dataPlotXYZ(table, table->colName(table->firstSelectedColumn()), type);
}

void Plot3DCommands::plotRibbon()
{
    Table *table = activeWindow<Table>(*m_main);
    if (table && oneColumnSelected(*m_main, table) && checkSelection(table))
        dataPlot(table, table->colName(table->firstSelectedColumn()));
}

void Plot3DCommands::plotMatrixOrSelection(int matrixStyle, int xyzType)
{
    if (activeWindow<Matrix>(*m_main))
        plotMatrix(matrixStyle);
    else
        plotSelectionXYZ(xyzType);
}

void Plot3DCommands::add3DData()
{
    if (m_main->projectTableNames().isEmpty()) {
        MessageBoxHook::show(
            QMessageBox::Warning, m_main, ApplicationWindow::tr("Warning"),
            ApplicationWindow::tr("<h4>There are no tables available in this project.</h4>"
                                  "<p><h4>Please create a table and try again!</h4>"));
        return;
    }
    const QStringList zColumns = m_main->columnsList(Kelvaro::Z);
    if (zColumns.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, ApplicationWindow::tr("Warning"),
                             ApplicationWindow::tr(
                                 "There are no available columns with plot designation set to Z!"));
        return;
    }
    chooseDataSet(*m_main, ApplicationWindow::tr("Column") + QLatin1String(" : "),
                  ApplicationWindow::tr("Choose data set"), zColumns,
                  &ApplicationWindow::insertNew3DData);
}

void Plot3DCommands::change3DData()
{
    chooseDataSet(*m_main, ApplicationWindow::tr("Column") + QLatin1String(" : "),
                  ApplicationWindow::tr("Choose data set"), m_main->columnsList(Kelvaro::Z),
                  qOverload<const QString &>(&ApplicationWindow::change3DData));
}

void Plot3DCommands::changeData(const QString &colName)
{
    rebindColumn(*m_main, colName, &Graph3D::changeDataColumn);
}

void Plot3DCommands::add3DMatrixPlot()
{
    const QStringList matrices = m_main->matrixNames();
    if (matrices.isEmpty()) {
        MessageBoxHook::show(
            QMessageBox::Warning, m_main, ApplicationWindow::tr("Warning"),
            ApplicationWindow::tr("<h4>There are no matrices available in this project.</h4>"
                                  "<p><h4>Please create a matrix and try again!</h4>"));
        return;
    }
    chooseDataSet(*m_main, ApplicationWindow::tr("Matrix") + QLatin1String(" :"),
                  ApplicationWindow::tr("Choose matrix to plot"), matrices,
                  &ApplicationWindow::insert3DMatrixPlot);
}

void Plot3DCommands::change3DMatrix()
{
    const auto *plot = activeWindow<Graph3D>(*m_main);
    const QString current = plot && plot->matrix() ? plot->matrix()->name() : QString();
    chooseDataSet(*m_main, ApplicationWindow::tr("Matrix") + QLatin1String(" : "),
                  ApplicationWindow::tr("Choose matrix to plot"), m_main->matrixNames(),
                  qOverload<const QString &>(&ApplicationWindow::change3DMatrix), current);
}

void Plot3DCommands::changeMatrix(const QString &matrixName)
{
    auto *plot = activeWindow<Graph3D>(*m_main);
    if (!plot)
        return;
    if (Matrix *source = m_main->matrix(matrixName))
        plot->changeMatrix(source);
    emit m_main->modified();
}

void Plot3DCommands::insertNewData(const QString &colName)
{
    rebindColumn(*m_main, colName, &Graph3D::insertNewData);
}

void Plot3DCommands::insertMatrixPlot(const QString &matrixName)
{
    auto *plot = activeWindow<Graph3D>(*m_main);
    Matrix *source = plot ? m_main->matrix(matrixName) : nullptr;
    if (!source)
        return;
    plot->addMatrixData(source);
    emit m_main->modified();
}

QStringList Plot3DCommands::dependingPlots(const Matrix *matrix) const
{
    QStringList names;
    for (MyWidget *window : m_main->windowsList()) {
        const auto *plot = qobject_cast<const Graph3D *>(window);
        if (plot && matrix && plot->matrix() == matrix)
            names << plot->name();
    }
    return names;
}

void Plot3DCommands::initPlot3D(Graph3D *plot)
{
    // The new plot is the folder's active window from the start: its activation is no move
    // from one window to another, which would mark a project just read modified.
    m_main->currentFolder()->addWindow(plot);
    m_main->currentFolder()->setActiveWindow(plot);
    // The plot has no layout to tell its frame a size: a frame filed without one would shrink
    // to its title bar, so it takes the size the command gave the plot.
    const bool sized = plot->testAttribute(Qt::WA_Resized);
    const QSize size = plot->size();
    Workspace *workspace = m_main->workspace();
    QMdiSubWindow *frame = workspace->addWindow(plot);
    if (sized)
        frame->resize(size);
    // A new window comes up inside the workspace the user sees; a hidden one, as a project
    // being read has, has no size yet.
    if (workspace->isVisible())
        workspace->fitIntoView(frame);
    connectSurfacePlot(plot);
    plot->setWindowIcon(QIcon(QStringLiteral(":/trajectory.xpm")));
    {
        // Showing lays the new window out, which changes nothing of the project; its row in
        // the window list, added below, reads the status itself.
        const QSignalBlocker layout(plot);
        plot->setNormal();
    }
    // The new window is the one the user works in: the area would otherwise keep the frame
    // that was active, minimised or not, and give it the menus.
    workspace->setActiveSubWindow(frame);
    plot->setFocus();
    m_main->addListViewItem(plot);
    // The menus and toolbars follow the new active window, the 3D toolbar too.
    m_main->customMenu(plot);
    m_main->customToolBars(plot);
}

void Plot3DCommands::connectSurfacePlot(Graph3D *plot)
{
    using W = ApplicationWindow;
    QObject::connect(plot, &MyWidget::showTitleBarMenu, m_main, &W::showWindowTitleBarMenu);
    QObject::connect(plot, &Graph3D::showContextMenu, m_main, &W::showWindowContextMenu);
    QObject::connect(plot, &Graph3D::showOptionsDialog, m_main, &W::showPlot3dDialog);
    QObject::connect(plot, &MyWidget::closedWindow, m_main, &W::closeWindow);
    QObject::connect(plot, &MyWidget::hiddenWindow, m_main, &W::hideWindow);
    QObject::connect(plot, &MyWidget::statusChanged, m_main, &W::updateWindowStatus);
    QObject::connect(plot, &Graph3D::modified, m_main, &W::modified);
    QObject::connect(plot, &Graph3D::custom3DActions, m_main, &W::custom3DActions);
    plot->setConfirmClose(m_main->confirmClosePlots3D());
}

void Plot3DCommands::updateMatrixPlots(QWidget *window, const PlotIndex &index)
{
    auto *source = qobject_cast<Matrix *>(window);
    if (!source)
        return;
    const WaitCursor wait;
    // The index holds every 3D plot and graph window of the workspace, the hidden ones too.
    for (Graph3D *plot : index.plots3D()) {
        if (plot->matrix() == source)
            plot->updateMatrixData(source);
    }
    for (const MultiLayer *graph : index.graphWindows()) {
        for (const Graph *layer : graph->layerList()) {
            for (int item = 0; item < layer->curves(); ++item) {
                auto *spectrogram = dynamic_cast<Spectrogram *>(layer->plotItem(item));
                if (spectrogram && spectrogram->matrix() == source)
                    spectrogram->updateData(source);
            }
        }
    }
}
