/*
 * Builds the context menus of the window list, the folders, the project windows, and the curves,
 * markers and layers of graphs. Each builder returns a new menu owned by the caller, or null when
 * there is nothing to offer, and windowListMenu() chooses among several builders by the row it is
 * given. The entries are mostly actions that exist already, taken from the main window, its ui or,
 * by name, from MainWindowActions; a menu refers to them without owning them. Because they are
 * shared, what an entry depends on (active window, current folder, curve key, checked or enabled
 * state) is set while the menu is built and stays set afterwards.
 */
#include "app/ContextMenus.h"

#include "app/ApplicationWindow.h"
#include "app/MainWindowActions.h"
#include "matrix/Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/PlotCurve.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "project/WindowRegistry.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiSubWindow>
#include <QMenu>

#include <iterator>

// The graph windows' menus are those of a layer's canvas and of its button, of a curve and of
// a selected marker. Most entries are the window's shared commands, which act on the active
// layer; the curve commands find their curve through the key that the curve menu leaves on
// them.

namespace {

using W = ApplicationWindow;

// The type is compared before the static_cast, which checks nothing itself; a null item gives null
// too.
FolderListItem *folderRow(QTreeWidgetItem *item)
{
    return item && item->type() == FolderListItem::FolderType ? static_cast<FolderListItem *>(item)
                                                              : nullptr;
}

//! The submenu of the six kinds of window to create.
void addNewWindowMenu(QMenu &menu, const Ui_ApplicationWindow &ui)
{
    // A submenu made from a title belongs to the menu it is added to and goes with it, while the
    // actions put into it do not.
    QMenu *newWindow = menu.addMenu(W::tr("New &Window"));
    newWindow->addActions({ui.actionNewTable, ui.actionNewMatrix, ui.actionNewNote,
                           ui.actionNewGraph, ui.actionNewFunctionPlot, ui.actionNew3DSurfacePlot});
}

//! Renaming, duplicating, copying, exporting, printing and closing end the context menu of
//! graph windows and 3D plots; \a copy puts the picture on the clipboard.
void addWindowCommands(QMenu &menu, ApplicationWindow &app, QAction *copy, QAction *exportTo)
{
    // The block brings its own leading separator, so callers add none before it.
    menu.addSeparator();
    menu.addActions({app.actionRenameWindow, app.actionDuplicateWindow});
    menu.addSeparator();
    menu.addActions({copy, exportTo, app.ui()->actionPrint});
    menu.addSeparator();
    menu.addAction(app.actionCloseWindow);
}

//! After a separator, the submenu of the windows \a window depends on or that depend on it,
//! each entry activating its window; nothing when there are none. A 3D plot with a source
//! gets the separator even when its source is no window.
void addRelatedWindows(QMenu &menu, ApplicationWindow &app, MyWidget *window)
{
    QStringList names;
    QString title = W::tr("D&epends on");
    // Only the 3D plot branch adds its separator early; this flag keeps the common code below from
    // adding a second one.
    bool separated = false;
    if (qobject_cast<Table *>(window)) {
        // For a worksheet or a matrix the entries are the plots that depend on it; for graphs and
        // 3D plots the direction is reversed and the entries are their sources, as the default
        // title says.
        names = app.dependingPlots(window->name());
        title = W::tr("D&epending Graphs");
    } else if (const auto *matrix = qobject_cast<Matrix *>(window)) {
        names = app.depending3DPlots(matrix);
        title = W::tr("D&epending 3D Graphs");
    } else if (qobject_cast<MultiLayer *>(window)) {
        names = app.multilayerDependencies(window);
    } else if (const auto *plot = qobject_cast<Graph3D *>(window)) {
        // With the formula "Table1_2" the part before the first underscore, "Table1", is the
        // window to offer. A formula without an underscore leads to the plot's matrix instead, and
        // without a matrix either no name is found.
        const QString formula = plot->formula();
        if (formula.isEmpty())
            return;
        menu.addSeparator();
        separated = true;
        // A data source names its columns by their full names, which begin with the table's.
        if (formula.contains(QLatin1Char('_')))
            names << formula.split(QLatin1Char('_'), Qt::SkipEmptyParts).value(0);
        else if (const Matrix *source = plot->matrix())
            names << source->name();
    }
    // Empty names would become blank entries; the formula split yields one when the text holds
    // nothing but underscores.
    names.removeAll(QString());
    if (names.isEmpty())
        return;
    if (!separated)
        menu.addSeparator();
    // The window's name is the text of its entry and no other data is attached, so the text is all
    // that tells the entries apart.
    QMenu *related = menu.addMenu(title);
    for (const QString &name : names)
        related->addAction(name, &app, &W::setActiveWindowFromAction);
}

//! The kind of the item at \a index, a Graph::CurveType: the layer records a function curve as
//! a line, so only the curve itself tells that it is one.
int curveKind(const Graph &layer, int index)
{
    // The cast gives null for a curve that is no PlotCurve and for a missing one, and the layer's
    // own record decides then.
    const auto *c = dynamic_cast<const PlotCurve *>(layer.curve(index));
    return c && c->type() == Graph::Function ? Graph::Function : layer.curveType(index);
}

//! Whether hiding the other curves would hide any: the error bars of a data curve stay with it.
bool othersVisible(const Graph &layer, const QwtPlotCurve *c)
{
    // The attached error bars are taken off the visible count before it is compared with 1, which
    // stands for the curve itself. With 3 visible curves and 2 error bars on this one, 3 - 2 = 1
    // and there is nothing else to hide; with 4 visible, 2 remain and the entry is offered. A
    // curve that is no DataCurve has nothing taken off.
    const auto *data = dynamic_cast<const DataCurve *>(c);
    const int attachedErrorBars = data ? int(data->errorBarsList().size()) : 0;
    return layer.visibleCurves() - attachedErrorBars > 1;
}

//! The curve analyses and fits, which act on a curve of the active layer.
void addAnalyzeMenu(QMenu *menu, const ApplicationWindow &app)
{
    // The nested addMenu() calls return the new submenu, so the actions chained to them land there
    // and not in the Analyze menu itself.
    QMenu *analyze = menu->addMenu(W::tr("Anal&yze"));
    analyze->addMenu(W::tr("&Translate"))
        ->addActions({app.actionTranslateVertical, app.actionTranslateHorizontal});
    analyze->addSeparator();
    analyze->addActions({app.actionDifferentiate, app.actionIntegrate});
    analyze->addSeparator();
    analyze->addMenu(W::tr("&Smooth"))
        ->addActions({app.actionSmoothSavGol, app.actionSmoothFFT, app.actionSmoothAverage});
    analyze->addMenu(W::tr("&FFT Filter"))
        ->addActions({app.actionLowPassFilter, app.actionHighPassFilter, app.actionBandPassFilter,
                      app.actionBandBlockFilter});
    analyze->addSeparator();
    analyze->addActions({app.actionInterpolate, app.actionFFT});
    analyze->addSeparator();
    analyze->addActions({app.actionFitLinear, app.actionFitPolynomial});
    analyze->addSeparator();
    analyze->addMenu(W::tr("Fit E&xponential Decay"))
        ->addActions({app.actionFitExpDecay1, app.actionFitExpDecay2, app.actionFitExpDecay3});
    analyze->addActions(
        {app.actionFitExpGrowth, app.actionFitBoltzmann, app.actionFitGauss, app.actionFitLorentz});
    analyze->addMenu(W::tr("Fit &Multi-Peak"))
        ->addActions({app.actionFitMultiPeakGauss, app.actionFitMultiPeakLorentz});
    analyze->addSeparator();
    analyze->addAction(app.actionFitWizard);
}

} // namespace

ContextMenus::ContextMenus(ApplicationWindow *main, WindowRegistry *windows,
                           const MainWindowActions *actions)
    : m_main(main), m_windows(windows), m_actions(actions)
{ }

QAction *ContextMenus::listed(const char *name) const
{
    // The lookup goes by string, so a name used in this class has to match the one
    // MainWindowActions knows the action by; the compiler cannot notice a mismatch.
    return m_actions->action(name);
}

Graph *ContextMenus::activeLayer() const
{
    // Null stands for two cases, an active window that is no graph window and a graph window
    // without an active layer, and callers treat both alike.
    auto *plot = qobject_cast<MultiLayer *>(m_main->workspace()->activeProjectWindow());
    return plot ? plot->activeGraph() : nullptr;
}

std::unique_ptr<QMenu> ContextMenus::windowListMenu(QTreeWidgetItem *item)
{
    // While a folder is being renamed no menu is given, whatever the row; this test therefore
    // comes before all the others.
    if (m_main->folderView()->isRenaming())
        return nullptr;
    // No item means that no row was hit, and the menu offers what needs none: creating windows and
    // folders and adjusting the columns.
    if (!item)
        return listViewMenu();
    // The menu of a selection replaces that of the row clicked, whichever that is.
    if (m_main->windowListView()->selectedItems().size() > 1)
        return listViewSelectionMenu();
    // Folder rows are tried first and are known by their type number, window rows after them by a
    // dynamic_cast. A row that is neither gets no menu.
    if (FolderListItem *row = folderRow(item)) {
        // Only the folder commands are to act on it: the views stay as they are.
        m_windows->setCurrentFolder(row->folder());
        // False leaves out the entries for showing and hiding the folder's windows and the New
        // Window submenu.
        return folderMenu(item, false);
    }
    if (const auto *row = dynamic_cast<WindowListItem *>(item))
        return windowMenu(row->window());
    return nullptr;
}

std::unique_ptr<QMenu> ContextMenus::listViewMenu()
{
    auto menu = std::make_unique<QMenu>(m_main);
    addNewWindowMenu(*menu, *m_main->ui());
    menu->addAction(listed("actionNewFolder"));
    menu->addSeparator();
    menu->addAction(listed("actionAdjustColumns"));
    return menu;
}

std::unique_ptr<QMenu> ContextMenus::listViewSelectionMenu()
{
    auto menu = std::make_unique<QMenu>(m_main);
    menu->addAction(listed("actionDeleteSelection"));
    return menu;
}

std::unique_ptr<QMenu> ContextMenus::folderMenu(QTreeWidgetItem *item, bool fromFolders)
{
    // The renaming test is repeated here because a call with fromFolders true does not come
    // through windowListMenu(). A row that is not a folder is refused as well.
    const FolderListItem *row = folderRow(item);
    if (!row || m_main->folderView()->isRenaming())
        return nullptr;
    // A folder without a parent is the top one. It stands for the whole project: its save entry is
    // the project's, and deleting and renaming are not offered.
    const bool subfolder = row->folder()->parentFolder();

    auto menu = std::make_unique<QMenu>(m_main);
    menu->addAction(listed("actionFindInFolder"));
    menu->addSeparator();
    menu->addAction(listed("actionAppendProject"));
    menu->addAction(
        listed(subfolder ? "actionSaveFolderAsProject" : "actionSaveProjectAsFromFolder"));
    menu->addSeparator();
    // When the policy hides all windows, showing or hiding those of one folder is not offered.
    if (fromFolders && m_main->showWindowsPolicy() != ApplicationWindow::HideAllWindows) {
        menu->addActions(
            {listed("actionShowAllFolderWindows"), listed("actionHideAllFolderWindows")});
        menu->addSeparator();
    }
    if (subfolder) {
        menu->addActions({listed("actionDeleteFolder"), listed("actionRenameFolder")});
        menu->addSeparator();
    }
    if (fromFolders)
        addNewWindowMenu(*menu, *m_main->ui());
    menu->addAction(listed("actionNewFolder"));
    menu->addSeparator();

    QMenu *viewWindows = menu->addMenu(tr("&View Windows"));
    // The group is a child of the submenu and goes with it, whereas the three actions outlive both
    // and join a new group each time the menu is built.
    auto *policies = new QActionGroup(viewWindows);
    // The policy's value is the index into this array, so the order must be that of the
    // enumeration, with HideAllWindows at 0. A policy added between the loop's bounds needs its
    // entry here, or the loop reads past the end.
    const char *const policyEntries[] = {"actionViewNoWindows", "actionViewFolderWindows",
                                         "actionViewSubfolderWindows"};
    for (int policy = ApplicationWindow::HideAllWindows;
         policy <= ApplicationWindow::FolderAndSubfolderWindows; ++policy) {
        QAction *entry = listed(policyEntries[policy]);
        // The mark is set anew for each entry, since the shared action may still carry the one of
        // an earlier menu. setChecked() emits toggled() but not triggered(), so a command
        // connected to triggered() does not run here.
        entry->setChecked(policy == m_main->showWindowsPolicy());
        policies->addAction(entry);
        viewWindows->addAction(entry);
    }
    menu->addSeparator();
    menu->addAction(listed("actionFolderProperties"));
    return menu;
}

std::unique_ptr<QMenu> ContextMenus::windowMenu(MyWidget *window)
{
    ApplicationWindow &w = *m_main;
    if (!window)
        return nullptr;
    // The entries carry no reference to the window clicked, so it is made the active one before
    // the menu is built. A window without a frame is not activated but still gets its menu.
    if (QMdiSubWindow *frame = window->frame())
        w.workspace()->setActiveSubWindow(frame);

    auto menu = std::make_unique<QMenu>(m_main);
    // The first entry depends on the kind: worksheets are exported as ASCII, notes are saved as
    // such, and all other windows, matrices among them, are offered as templates.
    if (qobject_cast<Table *>(window))
        menu->addAction(w.ui()->actionExportASCII);
    else if (qobject_cast<Note *>(window))
        menu->addAction(w.actionSaveNoteAs);
    else
        menu->addAction(w.ui()->actionSaveAsTemplate);
    menu->addActions({w.ui()->actionPrint, w.actionDuplicateWindow});
    menu->addSeparator();
    menu->addActions({w.actionRenameWindow, w.actionCloseWindow});
    // A hidden window can still be reached through its row in the list, where hiding it again
    // would be pointless.
    if (!w.hidden(window))
        menu->addAction(w.actionHideWindow);
    menu->addActions({w.actionActivateWindow, w.actionMinimizeWindow, w.actionMaximizeWindow,
                      w.actionResizeWindow});
    menu->addSeparator();
    menu->addAction(listed("actionWindowProperties"));
    // This comes last because it may add nothing; it brings its own separator when it does.
    addRelatedWindows(*menu, *m_main, window);
    return menu;
}

std::unique_ptr<QMenu> ContextMenus::windowContextMenu()
{
    ApplicationWindow &w = *m_main;
    MyWidget *window = w.workspace()->activeProjectWindow();
    // Null is returned only when no window is active. A worksheet or a note passes through all the
    // branches and yields a menu without entries, so a caller has to expect both results.
    if (!window)
        return nullptr;
    auto menu = std::make_unique<QMenu>(m_main);
    if (auto *graph = qobject_cast<MultiLayer *>(window)) {
        // Pasting is offered only while a copied layer is at hand.
        if (w.copiedLayer()) {
            menu->addAction(listed("actionPasteLayer"));
            menu->addSeparator();
        }
        menu->addAction(w.ui()->actionAddLayer);
        // A graph window can be without layers; removing, resizing and arranging them are left out
        // then.
        if (graph->layers() > 0) {
            menu->addAction(w.ui()->actionRemoveLayer);
            menu->addSeparator();
            menu->addActions({w.actionLayerGeometry, w.ui()->actionArrangeLayers});
        }
        addWindowCommands(*menu, *m_main, listed("actionCopyPage"), listed("actionExportPage"));
    } else if (auto *plot = qobject_cast<Graph3D *>(window)) {
        // The first source found decides how the data can be changed: a worksheet, then a matrix,
        // then a function. If a plot with data has none of them, clearing is the only one of these
        // entries.
        if (plot->hasData()) {
            if (plot->getTable())
                menu->addAction(listed("actionChoose3DData"));
            else if (plot->matrix())
                menu->addAction(listed("actionChoose3DMatrix"));
            else if (plot->userFunction())
                menu->addAction(w.actionEditSurfacePlot);
            menu->addAction(listed("actionClear3DPlot"));
        } else {
            // An empty plot is offered the three ways of getting data instead: from a worksheet,
            // from a matrix or from a function.
            QMenu *newPlot = menu->addMenu(tr("3D &Plot"));
            newPlot->addAction(w.actionAdd3DData);
            newPlot->addAction(listed("actionAdd3DMatrixPlot"));
            newPlot->addAction(w.actionEditSurfacePlot);
        }
        addWindowCommands(*menu, *m_main, listed("actionCopy3DPlot"), listed("actionExport3DPlot"));
    } else if (auto *matrix = qobject_cast<Matrix *>(window)) {
        // The matrix receives its editing commands itself.
        menu->addActions(
            {listed("actionMatrixCut"), listed("actionMatrixCopy"), listed("actionMatrixPaste")});
        menu->addSeparator();
        menu->addActions({listed("actionMatrixInsertRow"), listed("actionMatrixInsertColumn")});
        // Whole rows win when whole columns are selected as well.
        if (matrix->rowsSelected())
            menu->addAction(listed("actionMatrixDeleteRows"));
        else if (matrix->columnsSelected())
            menu->addAction(listed("actionMatrixDeleteColumns"));
        menu->addAction(listed("actionMatrixClear"));
    }
    // Worksheets and notes have no menu of this kind.
    return menu;
}

std::unique_ptr<QMenu> ContextMenus::statusBarMenu()
{
    auto menu = std::make_unique<QMenu>(m_main);
    menu->addAction(m_main->actionCopyStatusBarText);
    return menu;
}

std::unique_ptr<QMenu> ContextMenus::curveContextMenu(int curveKey)
{
    ApplicationWindow &w = *m_main;
    Graph *layer = activeLayer();
    // The caller passes a key, which the layer turns into the curve's present index. -1 stands for
    // no layer and fails the same test as a key that the layer answers with a negative index.
    const int index = layer ? layer->curveIndex(curveKey) : -1;
    const QwtPlotCurve *c = index >= 0 ? layer->curve(index) : nullptr;
    // A hidden curve gets no menu either. This return comes before the key is stored, so a refused
    // call leaves the actions with their earlier key.
    if (!c || !c->isVisible())
        return nullptr;
    // All eight commands get the key, including those that this menu will not show, so none of
    // them keeps the key of a curve clicked earlier. A new command that acts on the clicked curve
    // has to join this list.
    for (QAction *curveCommand :
         {w.actionHideCurve, w.actionHideOtherCurves, w.actionEditFunction, w.actionEditCurveRange,
          w.actionCurveFullRange, w.actionShowCurveWorksheet, w.actionShowCurvePlotDialog,
          w.actionRemoveCurve})
        curveCommand->setData(curveKey);

    // The layer's record alone would send a function curve into the branch for data ranges below.
    const int kind = curveKind(*layer, index);
    auto menu = std::make_unique<QMenu>(m_main);
    // The curve's title opens its plot details, as "&Plot details..." does with the same key.
    menu->addAction(c->title().text(), w.actionShowCurvePlotDialog, &QAction::trigger);
    menu->addSeparator();
    menu->addAction(w.actionHideCurve);
    if (othersVisible(*layer, c))
        menu->addAction(w.actionHideOtherCurves);
    // The two counts differ exactly when some curve is hidden, and only then is there anything to
    // show again.
    if (layer->visibleCurves() != layer->curves())
        menu->addAction(w.actionShowAllCurves);
    menu->addSeparator();
    // Function curves get their own editor, error bars get neither editor nor range, and every
    // other kind gets the range commands.
    if (kind == Graph::Function) {
        menu->addAction(w.actionEditFunction);
    } else if (kind != Graph::ErrorBars) {
        const auto *data = dynamic_cast<const DataCurve *>(c);
        // The state is written in both directions because the action is shared: left alone, it
        // would stay disabled after a menu for a curve at full range. A curve that is no DataCurve
        // always has it enabled.
        w.actionCurveFullRange->setEnabled(!data || !data->isFullRange());
        menu->addActions({w.actionEditCurveRange, w.actionCurveFullRange});
        menu->addSeparator();
    }
    menu->addActions({w.actionShowCurveWorksheet, w.actionShowCurvePlotDialog});
    menu->addSeparator();
    menu->addAction(w.actionRemoveCurve);
    return menu;
}

std::unique_ptr<QMenu> ContextMenus::markerContextMenu()
{
    const Graph *layer = activeLayer();
    if (!layer)
        return nullptr;
    auto menu = std::make_unique<QMenu>(m_main);
    // The line profile and the intensity table apply to images only, so they precede the commands
    // common to all markers.
    if (layer->imageMarkerSelected()) {
        menu->addActions({listed("actionPixelLineProfile"), listed("actionIntensityTable")});
        menu->addSeparator();
    }
    menu->addActions(
        {listed("actionMarkerCut"), listed("actionMarkerCopy"), listed("actionMarkerDelete")});
    menu->addSeparator();
    // Text is what remains when the layer reports neither an arrow nor an image as selected. The
    // arrow is asked for first and wins if both are reported.
    const char *properties = "actionTextProperties";
    if (layer->arrowMarkerSelected())
        properties = "actionLineProperties";
    else if (layer->imageMarkerSelected())
        properties = "actionImageProperties";
    menu->addAction(listed(properties));
    return menu;
}

std::unique_ptr<QMenu> ContextMenus::layerContextMenu(bool layerCommands)
{
    ApplicationWindow &w = *m_main;
    Graph *layer = activeLayer();
    if (!layer)
        return nullptr;
    auto menu = std::make_unique<QMenu>(m_main);
    // The flag puts adding and removing layers at the top; the rest of the menu is the same with
    // and without it.
    if (layerCommands) {
        menu->addActions({w.ui()->actionAddLayer, w.ui()->actionRemoveLayer});
        menu->addSeparator();
    }

    // A pie plot is offered its removal in place of the commands for adding, showing and analysing
    // curves.
    if (layer->isPiePlot()) {
        menu->addAction(listed("actionRemovePie"));
    } else {
        if (layer->visibleCurves() != layer->curves()) {
            menu->addAction(w.actionShowAllCurves);
            menu->addSeparator();
        }
        menu->addActions({w.ui()->actionAddRemoveCurve, w.ui()->actionAddFunctionCurve});
        addAnalyzeMenu(menu.get(), *m_main);
    }

    // What a paste would paste: a copied layer wins over a marker copied before it.
    // By the kind of marker, a Graph::MarkerType.
    const char *const pasteMarker[] = {"actionPasteText", "actionPasteLine", "actionPasteImage"};
    // The marker type is the index into the array above, whose order must follow
    // Graph::MarkerType. Type 1 pastes a line; -1 or 3 lies outside the three entries and adds
    // nothing.
    const int markerType = w.copiedMarkerType();
    if (w.copiedLayer()) {
        menu->addSeparator();
        menu->addAction(listed("actionPasteLayer"));
    } else if (markerType >= 0 && markerType < int(std::size(pasteMarker))) {
        // Each branch adds its own separator, so with nothing to paste the menu does not get two
        // in a row.
        menu->addSeparator();
        menu->addAction(listed(pasteMarker[markerType]));
    }

    menu->addSeparator();
    // Copying, exporting and printing each have a submenu with the same choice: this layer alone
    // or the whole graph window.
    menu->addMenu(MainWindowActions::icon("edit-copy"), tr("&Copy"))
        ->addActions({listed("actionCopyLayer"), listed("actionCopyGraphWindow")});
    menu->addMenu(tr("E&xport"))
        ->addActions({listed("actionExportLayer"), listed("actionExportGraphWindow")});
    menu->addMenu(MainWindowActions::icon("edit-print"), tr("&Print"))
        ->addActions({listed("actionPrintLayer"), listed("actionPrintGraphWindow")});
    menu->addSeparator();
    menu->addActions({listed("actionGraphGeometry"), listed("actionLayerProperties")});
    menu->addSeparator();
    menu->addAction(listed("actionDeleteLayer"));
    return menu;
}
