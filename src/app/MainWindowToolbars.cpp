#include "app/MainWindowToolbars.h"

#include "app/ApplicationWindow.h"
#include "app/MainWindowActions.h"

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
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

using W = ApplicationWindow;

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

} // namespace

MainWindowToolbars::MainWindowToolbars(ApplicationWindow *parent, const MainWindowActions *actions)
    : QObject(parent),
      m_main(parent),
      m_actions(actions),
      m_fileTools(new QToolBar(parent)),
      m_editTools(new QToolBar(parent)),
      m_graphTools(new QToolBar(parent)),
      m_plotTools(new QToolBar(parent)),
      m_tableTools(new QToolBar(parent)),
      m_matrixPlotTools(new QToolBar(parent)),
      m_graph3DTools(new QToolBar(parent))
{ }

QList<QToolBar *> MainWindowToolbars::toolBars() const
{
    return {m_fileTools,  m_editTools,       m_graphTools,  m_plotTools,
            m_tableTools, m_matrixPlotTools, m_graph3DTools};
}

Graph3D *MainWindowToolbars::active3DPlot() const
{
    return qobject_cast<Graph3D *>(m_main->workspace()->activeProjectWindow());
}

void MainWindowToolbars::initGraphTools()
{
    W &w = *m_main;
    w.dataToolsGroup->setExclusive(true);
    w.actionDisableGraphTools->setChecked(true);
    w.dataToolsGroup->addAction(w.ui()->actionDrawArrow);
    w.dataToolsGroup->addAction(w.ui()->actionDrawLine);
}

void MainWindowToolbars::build()
{
    W &w = *m_main;
    Ui_ApplicationWindow *ui = w.ui();
    // A button that opens the menu of \a actions at once when pressed.
    const auto addPopup = [this](QToolBar *bar, const char *icon, const QString &toolTip,
                                 const QList<QAction *> &actions) {
        auto *menu = new QMenu(m_main);
        menu->addActions(actions);
        auto *button = new QToolButton(m_main);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setIcon(MainWindowActions::icon(icon));
        button->setToolTip(toolTip);
        button->setMenu(menu);
        bar->addWidget(button);
    };
    const auto place = [&w](QToolBar *bar, const char *name) {
        bar->setObjectName(QLatin1String(name));
        bar->setIconSize(QSize(24, 24));
        w.addToolBar(Qt::TopToolBarArea, bar);
    };

    place(m_fileTools, "file_tools");
    m_fileTools->addAction(ui->actionNewProject);
    addPopup(m_fileTools, ":/new_aspect.xpm", tr("New Aspect"),
             {ui->actionNewTable, ui->actionNewMatrix, ui->actionNewNote, ui->actionNewGraph,
              ui->actionNewFunctionPlot, ui->actionNew3DSurfacePlot});
    m_fileTools->addActions({ui->actionOpenKvw, ui->actionOpenTemplate, ui->actionImportASCII,
                             ui->actionSaveProject, ui->actionSaveAsTemplate});
    m_fileTools->addSeparator();
    m_fileTools->addActions({ui->actionPrint, w.actionExportPDF});
    m_fileTools->addSeparator();
    m_fileTools->addActions(
        {ui->actionShowExplorer, ui->actionShowResultsLog, ui->actionLockToolbars});

    place(m_editTools, "edit_tools");
    m_editTools->addActions({ui->actionUndo, ui->actionRedo, ui->actionCutSelection,
                             ui->actionCopySelection, ui->actionPasteSelection,
                             ui->actionClearSelection});

    place(m_graphTools, "graph_tools");
    initGraphTools();
    m_graphTools->addAction(w.actionDisableGraphTools);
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
    m_graphTools->addActions({w.actionZoomIn, w.actionZoomOut, w.actionRescaleToShowAll});
    m_graphTools->addSeparator();
    m_graphTools->addActions({w.actionScreenReader, w.actionDataReader, w.actionSelectDataRange});
    connect(w.dataToolsGroup, &QActionGroup::triggered, m_main, &W::pickDataTool);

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

    m_statusLabel = new QLabel(m_main);
    m_statusLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_statusLabel->setContextMenuPolicy(Qt::CustomContextMenu);
    w.statusBar()->addWidget(m_statusLabel, 1);
    connect(m_statusLabel, &QWidget::customContextMenuRequested, m_main,
            &W::showStatusBarContextMenu);

    m_matrixPlotTools->setObjectName(QStringLiteral("matrix_plot_tools"));
    w.addToolBar(Qt::BottomToolBarArea, m_matrixPlotTools);
    m_matrixPlotTools->addActions({ui->action3DWireFrame, ui->action3DHiddenLine,
                                   ui->action3DPolygons, ui->action3DWireSurface});
    m_matrixPlotTools->addSeparator();
    m_matrixPlotTools->addActions({ui->actionPlot3DBar, ui->actionPlot3DScatter});
    m_matrixPlotTools->addSeparator();
    m_matrixPlotTools->addActions(
        {ui->action3DCountourColorFill, ui->action3DCountourLines, ui->action3DGreyScaleMap});
    m_matrixPlotTools->setEnabled(false);
    buildPlot3DToolBar();
}

void MainWindowToolbars::lockToolbars(bool lock)
{
    for (QToolBar *bar : {m_fileTools, m_editTools, m_graphTools, m_graph3DTools, m_plotTools,
                          m_tableTools, m_matrixPlotTools})
        bar->setMovable(!lock);
    m_main->ui()->actionLockToolbars->setIcon(IconLoader::load(
        lock ? QStringLiteral("lock") : QStringLiteral("unlock"), IconLoader::Themed));
}

void MainWindowToolbars::customToolBars(QWidget *window)
{
    W &w = *m_main;
    QToolBar *const windowBars[] = {m_graphTools, m_tableTools, m_plotTools, m_graph3DTools,
                                    m_matrixPlotTools};
    if (!window) {
        for (QToolBar *bar : windowBars)
            bar->setEnabled(false);
        return;
    }
    if (!w.projectHas3DPlots())
        m_graph3DTools->setEnabled(false);
    if (!w.projectHas2DPlots())
        m_graphTools->setEnabled(false);
    if (!w.projectHasMatrices())
        m_matrixPlotTools->setEnabled(false);
    if (w.projectTableNames().isEmpty()) {
        m_tableTools->setEnabled(false);
        m_plotTools->setEnabled(false);
    }

    Ui_ApplicationWindow *ui = w.ui();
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
            const QSignalBlocker blocker(w.dataToolsGroup);
            if (QAction *tool = checkedTool(layer))
                tool->setChecked(true);
        }
        if (layer->curves() == 0) {
            m_plotTools->setEnabled(false);
            return;
        }
        m_plotTools->setEnabled(true);
        QwtPlotCurve *curve = layer->curve(layer->curves() - 1);
        for (const auto &plotType : m_actions->plotTypes())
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
        for (const auto &plotType : m_actions->plotTypes())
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

QAction *MainWindowToolbars::checkedTool(const Graph *layer) const
{
    const W &w = *m_main;
    if (layer->rangeSelectorsEnabled())
        return w.actionSelectDataRange;
    if (layer->zoomOn())
        return w.actionZoomIn;
    if (layer->drawArrow())
        return w.ui()->actionDrawArrow;
    if (layer->drawLineActive())
        return w.ui()->actionDrawLine;
    const PlotToolInterface *tool = layer->activeTool();
    if (!tool)
        return w.actionDisableGraphTools;
    if (tool->rtti() == PlotToolInterface::DataPicker) {
        switch (static_cast<const DataPickerTool *>(tool)->mode()) {
        case DataPickerTool::Display:
            return w.actionDataReader;
        case DataPickerTool::Move:
            return w.actionMoveDataPoints;
        case DataPickerTool::Remove:
            return w.actionRemoveBadDataPoints;
        }
        return nullptr;
    }
    if (tool->rtti() == PlotToolInterface::ScreenPicker)
        return w.actionScreenReader;
    return w.actionDisableGraphTools;
}

void MainWindowToolbars::buildPlot3DToolBar()
{
    W &w = *m_main;
    m_graph3DTools->setObjectName(QStringLiteral("graph_3D_tools"));
    m_graph3DTools->setIconSize(QSize(20, 20));
    w.addToolBarBreak(Qt::TopToolBarArea);
    w.addToolBar(Qt::TopToolBarArea, m_graph3DTools);

    w.gridGroup3D->setEnabled(true);
    m_graph3DTools->addActions({w.actionCoordFrame, w.actionCoordBox, w.actionCoordNone});
    w.actionCoordBox->setChecked(true);
    m_graph3DTools->addSeparator();
    m_graph3DTools->addActions({w.actionGridFront, w.actionGridBack, w.actionGridRight,
                                w.actionGridLeft, w.actionGridCeiling, w.actionGridFloor});
    m_graph3DTools->addSeparator();

    m_graph3DTools->addActions({w.actionPerspective, w.actionResetRotation, w.actionFitFrame});
    m_graph3DTools->addSeparator();

    m_graph3DTools->addActions({w.actionStyleBars, w.actionStyleDots, w.actionStyleCones,
                                w.actionStyleCrosshairs, w.actionStyleWireframe,
                                w.actionStyleHiddenLine, w.actionStylePolygons,
                                w.actionStyleMeshPolygons});
    w.actionStyleMeshPolygons->setChecked(true);
    m_graph3DTools->addSeparator();
    m_graph3DTools->addActions({w.actionFloorData, w.actionFloorIsolines, w.actionFloorEmpty});
    w.actionFloorEmpty->setChecked(true);
    m_graph3DTools->addSeparator();
    m_graph3DTools->addAction(w.actionAnimation);
    m_graph3DTools->setEnabled(false);

    connect(w.coordStyleGroup, &QActionGroup::triggered, m_main, &W::pickCoordSystem);
    connect(w.floorStyleGroup, &QActionGroup::triggered, m_main, &W::pickFloorStyle);
    connect(w.plotStyleGroup, &QActionGroup::triggered, m_main, &W::pickPlotStyle);
}

void MainWindowToolbars::setFramed3DPlot()
{
    if (Graph3D *plot = active3DPlot()) {
        plot->setFramed();
        m_main->actionShowAxisDialog->setEnabled(true);
    }
}

void MainWindowToolbars::setBoxed3DPlot()
{
    if (Graph3D *plot = active3DPlot()) {
        plot->setBoxed();
        m_main->actionShowAxisDialog->setEnabled(true);
    }
}

void MainWindowToolbars::removeAxes3DPlot()
{
    if (Graph3D *plot = active3DPlot()) {
        plot->setNoAxes();
        m_main->actionShowAxisDialog->setEnabled(false);
    }
}

void MainWindowToolbars::pickPlotStyle(QAction *action)
{
    W &w = *m_main;
    if (!action)
        return;
    const QPair<QAction *, void (W::*)()> styles[] = {
        {w.actionStylePolygons, &W::removeGrid3DPlot},
        {w.actionStyleMeshPolygons, &W::setFilledMesh3DPlot},
        {w.actionStyleWireframe, &W::setLineGrid3DPlot},
        {w.actionStyleHiddenLine, &W::setHiddenLineGrid3DPlot},
        {w.actionStyleDots, &W::setPoints3DPlot},
        {w.actionStyleCones, &W::setCones3DPlot},
        {w.actionStyleCrosshairs, &W::setCrosses3DPlot},
        {w.actionStyleBars, &W::setBars3DPlot},
    };
    for (const auto &style : styles) {
        if (style.first == action)
            (w.*style.second)();
    }
    emit w.modified();
}

void MainWindowToolbars::pickCoordSystem(QAction *action)
{
    W &w = *m_main;
    if (!action)
        return;
    if (action == w.actionCoordBox || action == w.actionCoordFrame) {
        if (action == w.actionCoordBox)
            setBoxed3DPlot();
        else
            setFramed3DPlot();
        w.gridGroup3D->setEnabled(true);
    } else if (action == w.actionCoordNone) {
        removeAxes3DPlot();
        w.gridGroup3D->setEnabled(false);
    }
    emit w.modified();
}

void MainWindowToolbars::pickFloorStyle(QAction *action)
{
    W &w = *m_main;
    if (!action)
        return;
    if (action == w.actionFloorData)
        w.setFloorData3DPlot();
    else if (action == w.actionFloorIsolines)
        w.setFloorIso3DPlot();
    else
        w.setEmptyFloor3DPlot();
    emit w.modified();
}

void MainWindowToolbars::custom3DActions(QWidget *window)
{
    W &w = *m_main;
    auto *plot = qobject_cast<Graph3D *>(window);
    if (!plot)
        return;
    w.actionAnimation->setChecked(plot->isAnimated());
    w.actionPerspective->setChecked(!plot->isOrthogonal());

    QAction *const surfaceStyles[] = {w.actionStyleWireframe, w.actionStyleHiddenLine,
                                      w.actionStylePolygons, w.actionStyleMeshPolygons};
    QAction *const markerStyles[] = {w.actionStyleDots, w.actionStyleBars, w.actionStyleCrosshairs,
                                     w.actionStyleCones};
    QAction *checkedStyle = nullptr;
    switch (plot->plotStyle()) {
    case Qwt3D::WIREFRAME:
        checkedStyle = w.actionStyleWireframe;
        break;
    case Qwt3D::HIDDENLINE:
        checkedStyle = w.actionStyleHiddenLine;
        break;
    case Qwt3D::FILLED:
        checkedStyle = w.actionStylePolygons;
        break;
    case Qwt3D::FILLEDMESH:
        checkedStyle = w.actionStyleMeshPolygons;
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

    const QPair<int, QAction *> coordStyles[] = {{Qwt3D::BOX, w.actionCoordBox},
                                                 {Qwt3D::FRAME, w.actionCoordFrame},
                                                 {Qwt3D::NOCOORD, w.actionCoordNone}};
    checkOneOf(coordStyles, plot->coordStyle());
    const QPair<int, QAction *> floorStyles[] = {{Qwt3D::FLOORISO, w.actionFloorIsolines},
                                                 {Qwt3D::FLOORDATA, w.actionFloorData},
                                                 {Qwt3D::NOFLOOR, w.actionFloorEmpty}};
    checkOneOf(floorStyles, plot->floorStyle());
    custom3DGrids(plot->grids());
}

void MainWindowToolbars::custom3DGrids(int sides)
{
    W &w = *m_main;
    const QPair<int, QAction *> grids[] = {
        {Qwt3D::BACK, w.actionGridBack},    {Qwt3D::FRONT, w.actionGridFront},
        {Qwt3D::CEIL, w.actionGridCeiling}, {Qwt3D::FLOOR, w.actionGridFloor},
        {Qwt3D::RIGHT, w.actionGridRight},  {Qwt3D::LEFT, w.actionGridLeft}};
    for (const auto &grid : grids)
        grid.second->setChecked(sides & grid.first);
}
