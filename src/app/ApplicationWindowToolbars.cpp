// The main window's toolbars: what each holds, the graph tools they share with the graph
// window's menu, the status-bar label, and how the toolbars follow the active window. The 3D
// toolbar carries its commands over to the active 3D plot and mirrors that plot's state.

#include "app/ApplicationWindow.h"

#include "matrix/Matrix.h"
#include "plot2d/DataPickerTool.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/PlotToolInterface.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

using W = ApplicationWindow;

//! Every plot-type action reached through \a mapper, by curve-type code.
QList<QPair<int, QAction *>> mappedPlotTypes(const QSignalMapper *mapper)
{
    QList<QPair<int, QAction *>> actions;
    for (int code = 0; code <= 15; ++code) {
        if (auto *action = qobject_cast<QAction *>(mapper->mapping(code)))
            actions.append({code, action});
    }
    return actions;
}

//! Checks the action paired with \a value and unchecks the others; nothing for a value that
//! none is paired with.
template <size_t N>
void checkOneOf(const QPair<int, QAction *> (&choices)[N], int value)
{
    const auto *match = std::find_if(
        std::begin(choices), std::end(choices),
        [value](const QPair<int, QAction *> &choice) { return choice.first == value; });
    if (match == std::end(choices))
        return;
    for (const auto &choice : choices)
        choice.second->setChecked(choice.first == value);
}

//! The active window of \a app when it is a 3D plot, else null.
Graph3D *active3DPlot(const ApplicationWindow &app)
{
    return qobject_cast<Graph3D *>(app.workspace()->activeProjectWindow());
}

//! Makes \a change, with its arguments, on the active 3D plot of \a app, if there is one.
template <typename... Args, typename... Values>
void on3DPlot(const ApplicationWindow &app, void (Graph3D::*change)(Args...), Values... values)
{
    if (Graph3D *plot = active3DPlot(app))
        (plot->*change)(values...);
}

} // namespace

QLabel *ApplicationWindow::statusInfoLabel() const
{
    return statusBarLabel;
}

void ApplicationWindow::initGraphTools()
{
    dataToolsGroup->setExclusive(true);
    actionDisableGraphTools->setChecked(true);
    dataToolsGroup->addAction(m_ui->actionDrawArrow);
    dataToolsGroup->addAction(m_ui->actionDrawLine);
}

void ApplicationWindow::initToolBars()
{
    Ui_ApplicationWindow *ui = m_ui.get();
    // A button that opens the menu of \a actions at once when pressed.
    const auto addPopup = [this](QToolBar *bar, const char *icon, const QString &toolTip,
                                 const QList<QAction *> &actions) {
        auto *menu = new QMenu(this);
        menu->addActions(actions);
        auto *button = new QToolButton(this);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setIcon(actionIcon(icon));
        button->setToolTip(toolTip);
        button->setMenu(menu);
        bar->addWidget(button);
    };
    const auto place = [this](QToolBar *bar, const char *name) {
        bar->setObjectName(QLatin1String(name));
        bar->setIconSize(QSize(24, 24));
        addToolBar(Qt::TopToolBarArea, bar);
    };

    place(m_fileTools, "file_tools");
    m_fileTools->addAction(ui->actionNewProject);
    addPopup(m_fileTools, ":/new_aspect.xpm", tr("New Aspect"),
             {ui->actionNewTable, ui->actionNewMatrix, ui->actionNewNote, ui->actionNewGraph,
              ui->actionNewFunctionPlot, ui->actionNew3DSurfacePlot});
    m_fileTools->addActions({ui->actionOpenKvw, ui->actionOpenTemplate, ui->actionImportASCII,
                             ui->actionSaveProject, ui->actionSaveAsTemplate});
    m_fileTools->addSeparator();
    m_fileTools->addActions({ui->actionPrint, actionExportPDF});
    m_fileTools->addSeparator();
    m_fileTools->addActions(
        {ui->actionShowExplorer, ui->actionShowResultsLog, ui->actionLockToolbars});

    place(m_editTools, "edit_tools");
    m_editTools->addActions({ui->actionUndo, ui->actionRedo, ui->actionCutSelection,
                             ui->actionCopySelection, ui->actionPasteSelection,
                             ui->actionClearSelection});

    place(m_graphTools, "graph_tools");
    initGraphTools();
    m_graphTools->addAction(actionDisableGraphTools);
    m_graphTools->addSeparator();
    addPopup(m_graphTools, ":/arrangeLayers.xpm", tr("Manage layers"),
             {ui->actionAutomaticLayout, ui->actionAddLayer, ui->actionRemoveLayer,
              ui->actionArrangeLayers});
    addPopup(m_graphTools, ":/curves.xpm", tr("Add curves / error bars"),
             {ui->actionAddRemoveCurve, ui->actionAddErrorBars, ui->actionAddFunctionCurve});
    addPopup(m_graphTools, ":/text.xpm", tr("Enrichments"),
             {ui->actionAddText, ui->actionDrawArrow, ui->actionDrawLine, ui->actionAddTimeStamp,
              ui->actionAddImage, ui->actionNewLegend});
    m_graphTools->addSeparator();
    m_graphTools->addActions({actionZoomIn, actionZoomOut, actionRescaleToShowAll});
    m_graphTools->addSeparator();
    m_graphTools->addActions({actionScreenReader, actionDataReader, actionSelectDataRange});
    connect(dataToolsGroup, &QActionGroup::triggered, this, &W::pickDataTool);

    place(m_plotTools, "plot_tools");
    addPopup(m_plotTools, ":/lpPlot.xpm", tr("Lines and/or symbols"),
             {ui->actionPlot2DLine, ui->actionPlot2DScatter, ui->actionPlot2DLineSymbol,
              ui->actionPlot2DVerticalDropLines, ui->actionPlot2DSpline,
              ui->actionPlot2DVerticalSteps, ui->actionPlot2DHorizontalSteps});
    addPopup(m_plotTools, ":/vertBars.xpm", QString(),
             {ui->actionPlot2DVerticalBars, ui->actionPlot2DHorizontalBars});
    m_plotTools->addActions({ui->actionPlot2DArea, ui->actionPlot2DPie,
                             ui->actionPlot2DStatHistogram, ui->actionPlot2DStatBox});
    addPopup(m_plotTools, ":/vectXYXY.xpm", QString(),
             {ui->actionPlot2DVectorsXYXY, ui->actionPlot2DVectorsXYAM});
    m_plotTools->addSeparator();
    m_plotTools->addActions({ui->actionPlot3DRibbon, ui->actionPlot3DBar, ui->actionPlot3DScatter,
                             ui->actionPlot3DTrajectory});

    place(m_tableTools, "table_tools");
    for (QToolBar *bar : {m_graphTools, m_tableTools, m_plotTools})
        bar->setEnabled(false);

    statusBarLabel = new QLabel(this);
    statusBarLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    statusBarLabel->setContextMenuPolicy(Qt::CustomContextMenu);
    statusBar()->addWidget(statusBarLabel, 1);
    connect(statusBarLabel, &QWidget::customContextMenuRequested, this,
            &W::showStatusBarContextMenu);

    m_matrixPlotTools->setObjectName(QStringLiteral("matrix_plot_tools"));
    addToolBar(Qt::BottomToolBarArea, m_matrixPlotTools);
    m_matrixPlotTools->addActions({ui->action3DWireFrame, ui->action3DHiddenLine,
                                   ui->action3DPolygons, ui->action3DWireSurface});
    m_matrixPlotTools->addSeparator();
    m_matrixPlotTools->addActions({ui->actionPlot3DBar, ui->actionPlot3DScatter});
    m_matrixPlotTools->addSeparator();
    m_matrixPlotTools->addActions(
        {ui->action3DCountourColorFill, ui->action3DCountourLines, ui->action3DGreyScaleMap});
    m_matrixPlotTools->setEnabled(false);
}

void ApplicationWindow::lockToolbars(bool lock)
{
    for (QToolBar *bar : {m_fileTools, m_editTools, m_graphTools, m_graph3DTools, m_plotTools,
                          m_tableTools, m_matrixPlotTools})
        bar->setMovable(!lock);
    m_ui->actionLockToolbars->setIcon(IconLoader::load(
        lock ? QStringLiteral("lock") : QStringLiteral("unlock"), IconLoader::Themed));
}

void ApplicationWindow::customToolBars(QWidget *window)
{
    QToolBar *const windowBars[] = {m_graphTools, m_tableTools, m_plotTools, m_graph3DTools,
                                    m_matrixPlotTools};
    if (!window) {
        for (QToolBar *bar : windowBars)
            bar->setEnabled(false);
        return;
    }
    if (!projectHas3DPlots())
        m_graph3DTools->setEnabled(false);
    if (!projectHas2DPlots())
        m_graphTools->setEnabled(false);
    if (!projectHasMatrices())
        m_matrixPlotTools->setEnabled(false);
    if (projectTableNames().isEmpty()) {
        m_tableTools->setEnabled(false);
        m_plotTools->setEnabled(false);
    }

    Ui_ApplicationWindow *ui = m_ui.get();
    QAction *const plotsOfColumns[] = {ui->actionPlot3DRibbon, ui->actionPlot3DScatter,
                                       ui->actionPlot3DTrajectory, ui->actionPlot3DBar};
    // The plot types that are no curve type, with the curve-type code that tells whether a
    // curve can be drawn so.
    const QPair<QAction *, int> otherPlotTypes[] = {{ui->actionPlot2DPie, Graph::Pie},
                                                    {ui->actionPlot2DVectorsXYAM, Graph::VectXYAM},
                                                    {ui->actionPlot2DVectorsXYXY, Graph::VectXYXY},
                                                    {ui->actionPlot2DStatBox, Graph::Box}};

    if (auto *plot = qobject_cast<MultiLayer *>(window)) {
        m_graphTools->setEnabled(true);
        for (QToolBar *bar : {m_graph3DTools, m_tableTools, m_matrixPlotTools})
            bar->setEnabled(false);
        Graph *layer = plot->activeGraph();
        if (!layer) {
            m_plotTools->setEnabled(false);
            return;
        }
        {
            // The layer's tool runs already: checking its action must not start it anew.
            const QSignalBlocker blocker(dataToolsGroup);
            if (QAction *tool = checkedTool(layer))
                tool->setChecked(true);
        }
        if (layer->curves() == 0) {
            m_plotTools->setEnabled(false);
            return;
        }
        m_plotTools->setEnabled(true);
        QwtPlotCurve *curve = layer->curve(layer->curves() - 1);
        for (const auto &plotType : mappedPlotTypes(m_plotTypeMapper))
            plotType.second->setEnabled(layer->canConvertTo(curve, plotType.first));
        for (const auto &plotType : otherPlotTypes)
            plotType.first->setEnabled(layer->canConvertTo(curve, plotType.second));
        for (QAction *action : plotsOfColumns)
            action->setEnabled(false);
    } else if (auto *table = qobject_cast<Table *>(window)) {
        m_tableTools->clear();
        table->table()->fillToolBar(m_tableTools);
        m_tableTools->setEnabled(true);
        m_plotTools->setEnabled(true);
        for (QToolBar *bar : {m_graphTools, m_graph3DTools, m_matrixPlotTools})
            bar->setEnabled(false);
        for (const auto &plotType : mappedPlotTypes(m_plotTypeMapper))
            plotType.second->setEnabled(true);
        for (const auto &plotType : otherPlotTypes)
            plotType.first->setEnabled(true);
        for (QAction *action : plotsOfColumns)
            action->setEnabled(true);
    } else if (qobject_cast<Matrix *>(window)) {
        for (QToolBar *bar : {m_graphTools, m_graph3DTools, m_tableTools, m_plotTools})
            bar->setEnabled(false);
        m_matrixPlotTools->setEnabled(true);
    } else if (auto *plot3D = qobject_cast<Graph3D *>(window)) {
        for (QToolBar *bar : {m_graphTools, m_tableTools, m_plotTools, m_matrixPlotTools})
            bar->setEnabled(false);
        m_graph3DTools->setEnabled(plot3D->plotStyle() != Qwt3D::NOPLOT);
        custom3DActions(plot3D);
    } else if (qobject_cast<Note *>(window)) {
        for (QToolBar *bar : windowBars)
            bar->setEnabled(false);
    }
}

QAction *ApplicationWindow::checkedTool(const Graph *layer) const
{
    if (layer->rangeSelectorsEnabled())
        return actionSelectDataRange;
    if (layer->zoomOn())
        return actionZoomIn;
    if (layer->drawArrow())
        return m_ui->actionDrawArrow;
    if (layer->drawLineActive())
        return m_ui->actionDrawLine;
    const PlotToolInterface *tool = layer->activeTool();
    if (!tool)
        return actionDisableGraphTools;
    if (tool->rtti() == PlotToolInterface::DataPicker) {
        switch (static_cast<const DataPickerTool *>(tool)->mode()) {
        case DataPickerTool::Display:
            return actionDataReader;
        case DataPickerTool::Move:
            return actionMoveDataPoints;
        case DataPickerTool::Remove:
            return actionRemoveBadDataPoints;
        }
        return nullptr;
    }
    if (tool->rtti() == PlotToolInterface::ScreenPicker)
        return actionScreenReader;
    return actionDisableGraphTools;
}

void ApplicationWindow::initPlot3DToolBar()
{
    m_graph3DTools->setObjectName(QStringLiteral("graph_3D_tools"));
    m_graph3DTools->setIconSize(QSize(20, 20));
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_graph3DTools);

    gridGroup3D->setEnabled(true);
    m_graph3DTools->addActions({actionCoordFrame, actionCoordBox, actionCoordNone});
    actionCoordBox->setChecked(true);
    m_graph3DTools->addSeparator();
    m_graph3DTools->addActions({actionGridFront, actionGridBack, actionGridRight, actionGridLeft,
                                actionGridCeiling, actionGridFloor});
    m_graph3DTools->addSeparator();

    m_graph3DTools->addActions({actionPerspective, actionResetRotation, actionFitFrame});
    m_graph3DTools->addSeparator();

    m_graph3DTools->addActions({actionStyleBars, actionStyleDots, actionStyleCones,
                                actionStyleCrosshairs, actionStyleWireframe, actionStyleHiddenLine,
                                actionStylePolygons, actionStyleMeshPolygons});
    actionStyleMeshPolygons->setChecked(true);
    m_graph3DTools->addSeparator();
    m_graph3DTools->addActions({actionFloorData, actionFloorIsolines, actionFloorEmpty});
    actionFloorEmpty->setChecked(true);
    m_graph3DTools->addSeparator();
    m_graph3DTools->addAction(actionAnimation);
    m_graph3DTools->setEnabled(false);

    connect(coordStyleGroup, &QActionGroup::triggered, this, &W::pickCoordSystem);
    connect(floorStyleGroup, &QActionGroup::triggered, this, &W::pickFloorStyle);
    connect(plotStyleGroup, &QActionGroup::triggered, this, &W::pickPlotStyle);
}

void ApplicationWindow::setFramed3DPlot()
{
    if (Graph3D *plot = active3DPlot(*this)) {
        plot->setFramed();
        actionShowAxisDialog->setEnabled(true);
    }
}

void ApplicationWindow::setBoxed3DPlot()
{
    if (Graph3D *plot = active3DPlot(*this)) {
        plot->setBoxed();
        actionShowAxisDialog->setEnabled(true);
    }
}

void ApplicationWindow::removeAxes3DPlot()
{
    if (Graph3D *plot = active3DPlot(*this)) {
        plot->setNoAxes();
        actionShowAxisDialog->setEnabled(false);
    }
}

void ApplicationWindow::setLineGrid3DPlot()
{
    on3DPlot(*this, &Graph3D::setLineGrid);
}

void ApplicationWindow::setHiddenLineGrid3DPlot()
{
    on3DPlot(*this, &Graph3D::setHiddenLineGrid);
}

void ApplicationWindow::removeGrid3DPlot()
{
    on3DPlot(*this, &Graph3D::setNoGrid);
}

void ApplicationWindow::setFilledMesh3DPlot()
{
    on3DPlot(*this, &Graph3D::setFilledMesh);
}

void ApplicationWindow::setPoints3DPlot()
{
    on3DPlot(*this, &Graph3D::setPointsMesh);
}

void ApplicationWindow::setCones3DPlot()
{
    on3DPlot(*this, &Graph3D::setConesMesh);
}

void ApplicationWindow::setCrosses3DPlot()
{
    on3DPlot(*this, &Graph3D::setCrossMesh);
}

void ApplicationWindow::setBars3DPlot()
{
    on3DPlot(*this, &Graph3D::setBarsPlot);
}

void ApplicationWindow::setFloorData3DPlot()
{
    on3DPlot(*this, &Graph3D::setFloorData);
}

void ApplicationWindow::setFloorIso3DPlot()
{
    on3DPlot(*this, &Graph3D::setFloorIsolines);
}

void ApplicationWindow::setEmptyFloor3DPlot()
{
    on3DPlot(*this, &Graph3D::setEmptyFloor);
}

void ApplicationWindow::setFrontGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setFrontGrid, on);
}

void ApplicationWindow::setBackGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setBackGrid, on);
}

void ApplicationWindow::setFloorGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setFloorGrid, on);
}

void ApplicationWindow::setCeilGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setCeilGrid, on);
}

void ApplicationWindow::setRightGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setRightGrid, on);
}

void ApplicationWindow::setLeftGrid3DPlot(bool on)
{
    on3DPlot(*this, &Graph3D::setLeftGrid, on);
}

void ApplicationWindow::toggle3DAnimation(bool on)
{
    on3DPlot(*this, qOverload<bool>(&Graph3D::animate), on);
}

void ApplicationWindow::togglePerspective(bool on)
{
    on3DPlot(*this, qOverload<bool>(&Graph3D::setOrtho), !on);
}

void ApplicationWindow::resetRotation()
{
    if (Graph3D *plot = active3DPlot(*this))
        plot->setRotation(30, 0, 15);
}

void ApplicationWindow::fitFrameToLayer()
{
    on3DPlot(*this, &Graph3D::findBestLayout);
}

void ApplicationWindow::pickPlotStyle(QAction *action)
{
    if (!action)
        return;
    const QPair<QAction *, void (W::*)()> styles[] = {
        {actionStylePolygons, &W::removeGrid3DPlot},
        {actionStyleMeshPolygons, &W::setFilledMesh3DPlot},
        {actionStyleWireframe, &W::setLineGrid3DPlot},
        {actionStyleHiddenLine, &W::setHiddenLineGrid3DPlot},
        {actionStyleDots, &W::setPoints3DPlot},
        {actionStyleCones, &W::setCones3DPlot},
        {actionStyleCrosshairs, &W::setCrosses3DPlot},
        {actionStyleBars, &W::setBars3DPlot},
    };
    for (const auto &style : styles) {
        if (style.first == action)
            (this->*style.second)();
    }
    emit modified();
}

void ApplicationWindow::pickCoordSystem(QAction *action)
{
    if (!action)
        return;
    if (action == actionCoordBox || action == actionCoordFrame) {
        if (action == actionCoordBox)
            setBoxed3DPlot();
        else
            setFramed3DPlot();
        gridGroup3D->setEnabled(true);
    } else if (action == actionCoordNone) {
        removeAxes3DPlot();
        gridGroup3D->setEnabled(false);
    }
    emit modified();
}

void ApplicationWindow::pickFloorStyle(QAction *action)
{
    if (!action)
        return;
    if (action == actionFloorData)
        setFloorData3DPlot();
    else if (action == actionFloorIsolines)
        setFloorIso3DPlot();
    else
        setEmptyFloor3DPlot();
    emit modified();
}

void ApplicationWindow::custom3DActions(QWidget *window)
{
    auto *plot = qobject_cast<Graph3D *>(window);
    if (!plot)
        return;
    actionAnimation->setChecked(plot->isAnimated());
    actionPerspective->setChecked(!plot->isOrthogonal());

    QAction *const surfaceStyles[] = {actionStyleWireframe, actionStyleHiddenLine,
                                      actionStylePolygons, actionStyleMeshPolygons};
    QAction *const markerStyles[] = {actionStyleDots, actionStyleBars, actionStyleCrosshairs,
                                     actionStyleCones};
    QAction *checkedStyle = nullptr;
    switch (plot->plotStyle()) {
    case Qwt3D::WIREFRAME:
        checkedStyle = actionStyleWireframe;
        break;
    case Qwt3D::HIDDENLINE:
        checkedStyle = actionStyleHiddenLine;
        break;
    case Qwt3D::FILLED:
        checkedStyle = actionStylePolygons;
        break;
    case Qwt3D::FILLEDMESH:
        checkedStyle = actionStyleMeshPolygons;
        break;
    case Qwt3D::USER: {
        for (QAction *action : surfaceStyles)
            action->setChecked(false);
        // Graph3D::PointStyle counts the marker styles from Dots = 1 in this order.
        const int marker = plot->pointType() - Graph3D::Dots;
        if (marker >= 0 && marker < 4)
            checkedStyle = markerStyles[marker];
        break;
    }
    default:
        break;
    }
    if (checkedStyle) {
        for (QAction *action : surfaceStyles)
            action->setChecked(action == checkedStyle);
        for (QAction *action : markerStyles)
            action->setChecked(action == checkedStyle);
    }

    const QPair<int, QAction *> coordStyles[] = {{Qwt3D::BOX, actionCoordBox},
                                                 {Qwt3D::FRAME, actionCoordFrame},
                                                 {Qwt3D::NOCOORD, actionCoordNone}};
    checkOneOf(coordStyles, plot->coordStyle());
    const QPair<int, QAction *> floorStyles[] = {{Qwt3D::FLOORISO, actionFloorIsolines},
                                                 {Qwt3D::FLOORDATA, actionFloorData},
                                                 {Qwt3D::NOFLOOR, actionFloorEmpty}};
    checkOneOf(floorStyles, plot->floorStyle());
    custom3DGrids(plot->grids());
}

void ApplicationWindow::custom3DGrids(int sides)
{
    const QPair<int, QAction *> grids[] = {
        {Qwt3D::BACK, actionGridBack},    {Qwt3D::FRONT, actionGridFront},
        {Qwt3D::CEIL, actionGridCeiling}, {Qwt3D::FLOOR, actionGridFloor},
        {Qwt3D::RIGHT, actionGridRight},  {Qwt3D::LEFT, actionGridLeft}};
    for (const auto &grid : grids)
        grid.second->setChecked(sides & grid.first);
}
