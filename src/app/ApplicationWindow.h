#ifndef APPLICATIONWINDOW_H
#define APPLICATIONWINDOW_H

#include "analysis/AnalysisHost.h"
#include "analysis/FitSettings.h"
#include "dialogs/UserSettings.h"
#include "core/Kelvaro.h"
#include "dialogs/AsciiImportOptions.h"
#include "dialogs/CurveAnalyser.h"
#include "dialogs/CurvesDialogHost.h"
#include "dialogs/FitWizardHost.h"
#include "dialogs/FunctionPlotHost.h"
#include "dialogs/GraphPreferences.h"
#include "dialogs/MarkerDefaultsHost.h"
#include "dialogs/ImageExportOptions.h"
#include "dialogs/PlotDetailsHost.h"
#include "dialogs/PlotWizardHost.h"
#include "dialogs/PreferencesHost.h"
#include "dialogs/ScriptingLangSwitcher.h"
#include "dialogs/SurfaceFunctionHistory.h"
#include "dialogs/TableDirectory.h"
#include "dialogs/WindowFinder.h"
#include "plot2d/MarkerDefaults.h"
#include "project/GraphSectionHost.h"
#include "project/ProjectSectionHost.h"
#include "scripting/scripted.h"
#include "settings/Plot2DSettings.h"
#include "settings/Plot3DSettings.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <memory>

class AbstractAspect;
class ActionManager;
class Column;
class ColumnAnalyses;
class ConsoleWidget;
class ContextMenus;
class CurveAnalysisDialogs;
class CurveCommands;
class DataCommands;
class FileOpener;
class Folder;
class FolderCommands;
class FolderListItem;
class FolderListView;
class FunctionDialog;
class Graph;
class Graph3D;
class InterfaceLanguages;
class MainWindowActions;
class MainWindowMenus;
class MainWindowToolbars;
class GraphClipboard;
class GraphCommands;
class LayerCommands;
class MainWindowDocks;
class Matrix;
class MultiLayer;
class MyWidget;
class Note;
class Plot3DCommands;
class Plot3DDialog;
class ProjectWindows;
class PlotExporter;
class PlotIndex;
class Project;
class ProjectOpener;
class ProjectSaver;
class ProjectSearch;
class ResultsLog;
class QAction;
class QActionGroup;
class QCloseEvent;
class QDialog;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QIODevice;
class QLabel;
class QLocale;
class QMenu;
class QTextStream;
class QTimerEvent;
class QToolBar;
class QTranslator;
class QTreeWidgetItem;
class ScriptingCommands;
class SettingsApplier;
class Table;
class TableExporter;
class TableStatistics;
class Ui_ApplicationWindow;
class WindowFactory;
class WindowRegistry;
class Workspace;
struct ViewToggle;

namespace future {
class Table;
}

/**
 * \brief The main window: one per open project.
 *
 * It owns the workspace in which every project window lives, the folder tree that lists those
 * windows, the docks of the results log, the project explorer and the scripting console, and
 * the project's aspect tree with its undo stack. Project windows report to it through their
 * signals when they close, hide, change state or content. It holds the scripting environment
 * of the whole program and shows the errors that scripts report. Its form declares every
 * command of the menus as an action, addressed by object name; an action triggers its command
 * slot below where the command has one. The work of each concern is done by a collaborator
 * that owns it, and the slots here hand the command on: the action list, menus, context menus
 * and toolbars (MainWindowActions, MainWindowMenus, ContextMenus, MainWindowToolbars), the
 * docks (MainWindowDocks), the project windows and their rows in the explorer (ProjectWindows,
 * WindowRegistry, WindowFactory), the folders (FolderCommands), opening and saving projects
 * (ProjectOpener, ProjectSaver), opening files, templates, conversions, edit commands, the
 * ASCII import and scripting (DataCommands and the collaborators it holds), graph windows,
 * layers and curves (GraphCommands, LayerCommands, CurveCommands), the 3D plots
 * (Plot3DCommands), the exports and printing (PlotExporter, TableExporter), the copied graph
 * items (GraphClipboard), the analyses (ColumnAnalyses, CurveAnalysisDialogs), the search
 * (ProjectSearch), the results log (ResultsLog), the languages (InterfaceLanguages) and the
 * settings (UserSettings, SettingsApplier).
 */
class ApplicationWindow : public QMainWindow,
                          public scripted,
                          public SurfaceFunctionHistory,
                          public CurveAnalyser,
                          public AnalysisHost,
                          public FitWizardHost,
                          public FunctionPlotHost,
                          public GraphPreferences,
                          public MarkerDefaultsHost,
                          public PlotDetailsHost,
                          public CurvesDialogHost,
                          public PlotWizardHost,
                          public PreferencesHost,
                          public TableDirectory,
                          public ScriptingLangSwitcher,
                          public ProjectSectionHost,
                          public GraphSectionHost,
                          public WindowFinder
{
    Q_OBJECT

public:
    //! Which windows the workspace shows when a folder opens: none, those of the current folder,
    //! or those of the current folder and of every folder below it.
    enum ShowWindowsPolicy {
        HideAllWindows = 0,
        ActiveFolderWindows = 1,
        FolderAndSubfolderWindows = 2
    };

    //! Not shown yet; deletes itself once a close is accepted.
    ApplicationWindow();
    ~ApplicationWindow() override;

    Workspace *workspace() const { return m_workspace; }
    Project *project() const { return m_project.get(); }
    //! The form: the actions and menus every command is reached by.
    Ui_ApplicationWindow *ui() const { return m_ui.get(); }
    QDockWidget *logWindow() const;
    QDockWidget *explorerWindow() const;
    ConsoleWidget *consoleWindow() const;
    //! True while the project has no unsaved change.
    bool isSaved() const;
    //! The project's file name; "untitled" until it is saved or opened.
    QString projectName() const;
    //! The window that last reported a change; null when none did or it is gone.
    QWidget *lastModified() const;
    //! The text of the results log.
    QString resultsLog() const;
    //! The id of the running autosave timer, 0 when none runs.
    int savingTimerId() const;
    //! One of ShowWindowsPolicy.
    int showWindowsPolicy() const { return m_settings.showWindowsPolicy; }
    //! The copy of a graph layer kept for pasting; null when none was copied.
    Graph *lastCopiedLayer() const;
    //! Whether the last copy command copied a whole layer.
    bool copiedLayer() const;
    //! The kind of marker copied last, -1 for none.
    int copiedMarkerType() const;
    //! The pairs of a name a table or matrix asked for and the name it got instead, kept
    //! until a project has been opened or appended.
    QList<QPair<QString, QString>> &changedWindowNames() override;
    //! The name that the first table or matrix that asked for \a asked got instead, after
    //! changedWindowNames(); \a asked when none did.
    QString givenWindowName(const QString &asked) const override;
    //! The look that new texts and lines of the 2D layers start with.
    const MarkerDefaults &markerDefaults() const override { return m_settings.markerDefaults; }
    //! plotLegendFont, for the readers of 2D layers.
    QFont legendFont() const override { return plotLegendFont; }
    //! Whether closing a note asks first.
    bool confirmCloseNotes() const { return m_settings.confirmCloseNotes; }
    //! Whether closing a worksheet asks first.
    bool confirmCloseTables() const { return m_settings.confirmCloseTable; }
    bool confirmCloseMatrices() const { return m_settings.confirmCloseMatrix; }
    bool confirmClosePlots2D() const { return m_settings.confirmClosePlot2D; }
    bool confirmClosePlots3D() const { return m_settings.confirmClosePlot3D; }
    //! Whether deleting a folder asks first.
    bool confirmCloseFolder() const { return m_settings.confirmCloseFolder; }
    void setConfirmCloseFolder(bool ask) { m_settings.confirmCloseFolder = ask; }
    //! The format letter and the decimal digits that new matrices show their cells with.
    QChar defaultNumericFormat() const { return m_settings.defaultNumericFormat; }
    //! Kept for new matrices and columns; no open window changes.
    void setDefaultNumericFormat(QChar format) { m_settings.defaultNumericFormat = format; }
    int decimalDigits() const override { return m_settings.decimalDigits; }
    void setDecimalDigits(int digits) { m_settings.decimalDigits = digits; }
    //! Makes \a locale the default locale of the process, as the settings keep it.
    void setDefaultLocale(const QLocale &locale) override;
    //! The "&Plot" menu, which worksheets offer in their own menus.
    QMenu *plotMenu() const;
    //! The names of the project's worksheets, depth first, a parent before its children.
    QStringList projectTableNames() const override;
    //! The options the ASCII import starts from, kept between imports.
    const AsciiImportOptions &asciiImportOptions() const;
    //! The column separator that the next imports start from.
    void setAsciiColumnSeparator(const QString &separator)
    {
        m_settings.asciiImportOptions.columnSeparator = separator;
    }
    //! The options the image and vector exports start from, kept between exports.
    ImageExportOptions &imageExportOptions();

    // What the analysis operations ask of the main window.
    //! This window.
    QWidget *hostWindow() override { return this; }
    //! As read from the settings group "Fitting" when the window was built, until changed.
    const FitSettings &fitSettings() const override { return m_settings.fitSettings; }
    //! Takes \a fit as the fit options, which the next writing of the settings stores.
    void setFitSettings(const FitSettings &fit) override { m_settings.fitSettings = fit; }
    //! The folder whose libraries are offered as fit models: the "fitPlugins" folder beside
    //! the program at every start, whatever folder was chosen before.
    QString fitPluginsFolder() const override { return m_settings.fitPluginsFolder; }
    void setFitPluginsFolder(const QString &folder) override
    {
        m_settings.fitPluginsFolder = folder;
    }
    //! The values of the user settings that this window keeps, for the preferences.
    const UserSettings &userSettings() const override { return m_settings; }
    UserSettings &userSettings() override { return m_settings; }
    //! Every user setting back into the settings store. A window never shown leaves the
    //! stored "Maximized", geometry and dock state as they are: it has no state of its own to
    //! tell.
    void saveSettings() override;
    //! Appends \a text to the results log, shows the log and marks the project modified; an
    //! empty text does nothing.
    void updateLog(const QString &text) override;
    //! A graph window named \a caption and the next free number, with one layer that has a
    //! legend, in the current folder; shown.
    MultiLayer *newGraph(const QString &caption) override;
    //! The defaults of new graph windows and curves, as read from the settings.
    const Plot2DSettings &plot2DSettings() const override;
    //! The status-bar label where the plot tools tell what they show.
    QLabel *statusInfoLabel() const;
    //! Whether the selection of \a table can be plotted as \a style, a Graph::CurveType; when
    //! not, the user is told why.
    bool checkSelectionFor2DPlot(Table *table, int style);

    //! \a base followed by a number, so that no window has that name. The number is one more
    //! than the count of the names beginning with \a base (with \a increment off the count
    //! itself, and \a base alone for none), raised further while it is still taken.
    QString makeUniqueWindowName(const QString &base, bool increment = true) const override;
    //! The top-level widget, which the look-up by name would hide.
    using QMainWindow::window;

    //! The explorer's tree of folders; its first row is the project folder's.
    FolderListView *folderView() const { return m_folderView; }
    //! The explorer's list of the current folder's subfolders and windows.
    FolderListView *windowListView() const { return m_windowListView; }
    //! The "&Windows" menu, filled anew each time it opens.
    QMenu *windowsMenu() const;

    // The context menus, built without being shown; the slots of the same kinds show them.
    //! What the window list offers for \a item: nothing while a folder's name is being edited;
    //! listViewMenu() off the rows; listViewSelectionMenu() while several rows are selected;
    //! for a folder row, which becomes the current folder, folderMenu(item, false); for a
    //! window row windowMenu().
    std::unique_ptr<QMenu> windowListMenu(QTreeWidgetItem *item);
    //! New windows, a new folder and the column widths of the window list.
    std::unique_ptr<QMenu> listViewMenu();
    std::unique_ptr<QMenu> listViewSelectionMenu();
    //! The folder commands for the folder row \a item; \a fromFolders when the folder tree
    //! asked. Null for no folder row, and while a folder's name is being edited.
    std::unique_ptr<QMenu> folderMenu(QTreeWidgetItem *item, bool fromFolders);
    //! Makes \a window active and offers the commands on the active window, and the windows
    //! related to it.
    std::unique_ptr<QMenu> windowMenu(MyWidget *window);
    //! The commands of the active graph window, 3D plot or matrix; no entries for other kinds,
    //! null without an active window.
    std::unique_ptr<QMenu> windowContextMenu();
    std::unique_ptr<QMenu> statusBarMenu();

    // The context menus of graph windows (ContextMenus). Each builder gives
    // the menu that its slot shows at the mouse cursor, a child of this window, or null where
    // none is offered: no active graph window or layer, a curve key that the active layer does
    // not know, or a hidden curve.
    //! The menu of the curve  curveKey; the shared curve actions keep the key as their data.
    std::unique_ptr<QMenu> curveContextMenu(int curveKey);
    //! The menu of the active layer's selected marker.
    std::unique_ptr<QMenu> markerContextMenu();
    std::unique_ptr<QMenu> graphContextMenu();
    //! The graph menu after the commands that add and remove layers.
    std::unique_ptr<QMenu> layerButtonContextMenu();

    //! Every action that runs a command of the window, with the name of that command: the
    //! form's under their object names, the window's own under the names of their list.
    ActionManager *actionManager() const;
    //! What opens files of every kind for this window.
    FileOpener &fileOpener();
    //! What switches this window's scripting environment.
    ScriptingCommands &scriptingCommands();
    //! The names of the graph windows and 3D plots that show the worksheet or matrix
    //! \a window.
    QStringList plotsShowing(MyWidget *window) const;
    //! The active graph window when it has layers. A graph window without any is refused with
    //! the warning \a refusal, by default the one that asks for a layer, and with
    //! \a resetTools the pointer is checked; null then.
    MultiLayer *graphWindowWithLayers(bool resetTools, const QString &refusal = QString());

    // The main window's own commands, which the form does not declare: placed by the menus,
    // toolbars and context menus, enabled, never checkable, without object names. Each
    // triggers the slot of its name where that slot exists already.
    // Analyses of curves.
    QAction *actionDifferentiate = nullptr;
    QAction *actionIntegrate = nullptr;
    QAction *actionInterpolate = nullptr;
    QAction *actionTranslateHorizontal = nullptr;
    QAction *actionTranslateVertical = nullptr;
    QAction *actionSmoothSavGol = nullptr;
    QAction *actionSmoothFFT = nullptr;
    QAction *actionSmoothAverage = nullptr;
    QAction *actionLowPassFilter = nullptr;
    QAction *actionHighPassFilter = nullptr;
    QAction *actionBandPassFilter = nullptr;
    QAction *actionBandBlockFilter = nullptr;
    QAction *actionFFT = nullptr;
    QAction *actionFitLinear = nullptr;
    QAction *actionFitPolynomial = nullptr;
    QAction *actionFitExpDecay1 = nullptr;
    QAction *actionFitExpDecay2 = nullptr;
    QAction *actionFitExpDecay3 = nullptr;
    QAction *actionFitExpGrowth = nullptr;
    QAction *actionFitBoltzmann = nullptr;
    QAction *actionFitGauss = nullptr;
    QAction *actionFitLorentz = nullptr;
    QAction *actionFitMultiPeakGauss = nullptr;
    QAction *actionFitMultiPeakLorentz = nullptr;
    QAction *actionFitWizard = nullptr;
    // Worksheets and matrices.
    QAction *actionStatisticsOnColumns = nullptr;
    QAction *actionStatisticsOnRows = nullptr;
    QAction *actionCorrelate = nullptr;
    QAction *actionAutoCorrelate = nullptr;
    QAction *actionConvolute = nullptr;
    QAction *actionDeconvolute = nullptr;
    QAction *actionConvertTableToMatrix = nullptr;
    QAction *actionConvertMatrixToTable = nullptr;
    QAction *actionInvertMatrix = nullptr;
    QAction *actionMatrixDeterminant = nullptr;
    // Graph formats and export.
    QAction *actionShowPlotDialog = nullptr;
    QAction *actionShowScaleDialog = nullptr;
    QAction *actionShowAxisDialog = nullptr;
    QAction *actionShowGridDialog = nullptr;
    QAction *actionShowTitleDialog = nullptr;
    QAction *actionRescaleToShowAll = nullptr;
    QAction *actionLayerGeometry = nullptr;
    QAction *actionExportPDF = nullptr;
    // The active window.
    QAction *actionDuplicateWindow = nullptr;
    QAction *actionRenameWindow = nullptr;
    QAction *actionCloseWindow = nullptr;
    QAction *actionWindowGeometry = nullptr;
    QAction *actionHideWindow = nullptr;
    QAction *actionActivateWindow = nullptr;
    QAction *actionMinimizeWindow = nullptr;
    QAction *actionMaximizeWindow = nullptr;
    QAction *actionResizeWindow = nullptr;
    QAction *actionEditSurfacePlot = nullptr;
    QAction *actionAdd3DData = nullptr;
    QAction *actionSaveNoteAs = nullptr;
    // Curves and the status bar.
    QAction *actionShowCurvePlotDialog = nullptr;
    QAction *actionShowCurveWorksheet = nullptr;
    QAction *actionEditFunction = nullptr;
    QAction *actionEditCurveRange = nullptr;
    QAction *actionCurveFullRange = nullptr;
    QAction *actionRemoveCurve = nullptr;
    QAction *actionHideCurve = nullptr;
    QAction *actionHideOtherCurves = nullptr;
    QAction *actionShowAllCurves = nullptr;
    QAction *actionCopyStatusBarText = nullptr;

    // What the settings keep for the plot details dialog and the fonts of new 2D layers.
    //! Whether the plot details dialog opens with its tree shown; it says so when it closes.
    bool extendedPlotDialog{};
    // What the settings keep for the add and remove curves dialog, which says so when it
    // closes and when its folder filter changes.
    QSize addRemoveCurvesSize;
    bool addRemoveCurvesCurrentFolder{};
    //! Derived from the application's font until the settings say otherwise (initFonts()).
    QFont plotTitleFont;
    QFont plotAxesFont;
    QFont plotNumbersFont;
    //! The font of new texts and legends, with the rest of their look in markerDefaults().
    QFont plotLegendFont;
    // The graph tools, of which exactly one is checked: the pointer while no tool runs.
    QActionGroup *dataToolsGroup = nullptr;
    QAction *actionDisableGraphTools = nullptr;
    QAction *actionZoomIn = nullptr;
    QAction *actionZoomOut = nullptr;
    QAction *actionScreenReader = nullptr;
    QAction *actionDataReader = nullptr;
    QAction *actionSelectDataRange = nullptr;
    QAction *actionMoveDataPoints = nullptr;
    QAction *actionRemoveBadDataPoints = nullptr;
    // The 3D toolbar, which acts on the active 3D plot and mirrors it.
    QActionGroup *coordStyleGroup = nullptr;
    QActionGroup *gridGroup3D = nullptr;
    QActionGroup *plotStyleGroup = nullptr;
    QActionGroup *floorStyleGroup = nullptr;
    QAction *actionCoordBox = nullptr;
    QAction *actionCoordFrame = nullptr;
    QAction *actionCoordNone = nullptr;
    QAction *actionGridFront = nullptr;
    QAction *actionGridBack = nullptr;
    QAction *actionGridRight = nullptr;
    QAction *actionGridLeft = nullptr;
    QAction *actionGridCeiling = nullptr;
    QAction *actionGridFloor = nullptr;
    QAction *actionStyleWireframe = nullptr;
    QAction *actionStyleHiddenLine = nullptr;
    QAction *actionStylePolygons = nullptr;
    QAction *actionStyleMeshPolygons = nullptr;
    QAction *actionStyleDots = nullptr;
    QAction *actionStyleCones = nullptr;
    QAction *actionStyleCrosshairs = nullptr;
    QAction *actionStyleBars = nullptr;
    QAction *actionFloorData = nullptr;
    QAction *actionFloorIsolines = nullptr;
    QAction *actionFloorEmpty = nullptr;
    QAction *actionPerspective = nullptr;
    QAction *actionResetRotation = nullptr;
    QAction *actionFitFrame = nullptr;
    QAction *actionAnimation = nullptr;

    // The menus that the window builds itself. The menu bar is rebuilt for the kind of the
    // active window from these and the form's menus; the entries that open the five submenus
    // below are kept so that a language switch can give them their titles again.
    QMenu *analysisMenu = nullptr;
    QMenu *translateMenu = nullptr;
    QMenu *smoothMenu = nullptr;
    QMenu *filterMenu = nullptr;
    QMenu *quickFitMenu = nullptr;
    QMenu *decayMenu = nullptr;
    QMenu *multiPeakMenu = nullptr;
    QMenu *tableAnalysisMenu = nullptr;
    QMenu *plotDataMenu = nullptr;
    QMenu *tableMenu = nullptr;
    QMenu *matrixMenu = nullptr;
    QMenu *formatMenu = nullptr;
    QAction *translateMenuID = nullptr;
    QAction *smoothMenuID = nullptr;
    QAction *filterMenuID = nullptr;
    QAction *fitExpMenuID = nullptr;
    QAction *multiPeakMenuID = nullptr;

public slots:
    Folder *currentFolder() const override;
    Folder *projectFolder() const;
    //! Every project window once, folder by folder, a folder's windows before its subfolders,
    //! then the hidden windows that no folder lists.
    QList<MyWidget *> windowsList() const override;
    //! The project window named exactly \a name; null if none.
    MyWidget *window(const QString &name) const;
    //! True for the hidden windows and those shown outside the workspace.
    bool hidden(QWidget *window) const override;
    //! Counts \a window, shown outside the workspace, among the hidden windows until it is
    //! activated or closed.
    void addOutsideWindow(MyWidget *window);
    //! True when some project window bears exactly \a name.
    bool alreadyUsedName(const QString &name) const;
    //! Gives \a window the name \a text, with "-" for "_", and marks the project modified; a
    //! name that is empty, not a word, taken or (for a worksheet) the name of one of its
    //! columns is refused with a message, changing nothing.
    bool renameWindow(MyWidget *window, const QString &text);
    //! The rename of a window row in place; a refused name opens the row's editor again.
    void renameWindow(QTreeWidgetItem *item, int column, const QString &text);
    //! Asks for a new name, label and caption policy of the active window.
    void renameActiveWindow();
    bool projectHasMatrices() const;
    bool projectHas2DPlots() const;
    bool projectHas3DPlots() const;

    //! Appends the row of \a window to the window list: icon, name, type, status, birth date
    //! and label.
    void addListViewItem(MyWidget *window);
    //! Appends the row of \a folder to the window list: name, "Folder" and birth date.
    void addFolderListViewItem(Folder *folder);
    //! The row setters act on the window list's row named exactly \a name, if there is one;
    //! windows of other folders have none.
    void renameListViewItem(const QString &oldName, const QString &newName);
    void setListView(const QString &name, const QString &status) override;
    void setListViewDate(const QString &name, const QString &date) override;
    //! The Created text of the row named \a name; empty without such a row.
    QString listViewDate(const QString &name) const;
    void setListViewLabel(const QString &name, const QString &label) override;
    //! Opens the folder of the folder view's new current row and gives that view the focus.
    void folderItemChanged(QTreeWidgetItem *item);
    //! Opens a folder row of the window list; activates a window row's window, or toggles it
    //! between maximized and normal when it is active already.
    void folderItemDoubleClicked(QTreeWidgetItem *item);
    //! Every folder row of the folder view shows the closed icon and is unselected.
    void deactivateFolders();
    //! Opens \a folder: the windows of the folder left are hidden, the window list shows the
    //! subfolders and windows of \a folder, and its windows, and under FolderAndSubfolderWindows
    //! those below it, show as their status says unless they are hidden. False, changing
    //! nothing, when it is current already and \a force is off.
    bool changeFolder(Folder *folder, bool force = false);

    // The folder commands of the explorer; its keys F2, F7 and F8 and its drags reach them.
    //! A subfolder of the current folder named "New Folder", numbered when there are such
    //! names already, whose name the user types in place at once.
    void addFolder();
    //! Opens the in-place editor on the current folder's row, the project folder's too.
    void startRenameFolder();
    //! Opens the in-place editor for \a item: a folder row of the window list edits that
    //! folder's row in the folder tree, other rows are edited themselves; nothing for the
    //! project folder's row.
    void startRenameFolder(QTreeWidgetItem *item);
    //! The rename of the current folder's row to \a text; an empty name or one of a sibling
    //! is refused with a message and the editor opens again. Once renamed, the parent opens.
    void renameFolder(QTreeWidgetItem *item, int column, const QString &text);
    //! Closes every window of \a folder and of the folders below it, then deletes them all;
    //! the worksheets and matrices leave the project. Asks first while confirmCloseFolder() is
    //! on; false when the user says no, and for the project folder.
    bool deleteFolder(Folder *folder);
    //! Deletes the current folder, unless it is the project folder, and opens its parent.
    void deleteFolder();
    //! Deletes the current folder when the folder tree has the focus; otherwise the selected
    //! folders of the window list, and asks each selected window to close.
    void deleteSelectedItems();
    //! Keeps \a items as the rows a drop moves.
    void dragFolderItems(const QList<QTreeWidgetItem *> &items);
    //! Moves the dragged folders and windows into the folder of the row \a item and opens it;
    //! a move into the folder itself or below it, and a clash of names there, are refused
    //! with a message.
    void dropFolderItems(QTreeWidgetItem *item);
    //! Moves the folder of \a source, with its windows and subfolders, below that of
    //! \a destination; its windows are hidden.
    void moveFolder(FolderListItem *source, FolderListItem *destination);

    //! The first worksheet window named as \a name up to its first "_", so that the full
    //! name of a column finds its worksheet; null when there is none.
    Table *table(const QString &name) const override;
    //! The first matrix window named \a name; when a matrix asked for that name and got
    //! another one (changedWindowNames()), the first named as it got. Null when there is none.
    Matrix *matrix(const QString &name) const override;
    //! Every worksheet window, statistics windows among them, in windowsList() order.
    QWidgetList tableList() const;
    QStringList matrixNames() const override;
    //! The names of the matrices of the current folder, in the folder's order.
    QStringList currentFolderMatrixNames() const override;
    //! The full names of the columns designated \a plotType, worksheet by worksheet in
    //! windowsList() order.
    QStringList columnsList(Kelvaro::PlotDesignation plotType) const override;
    //! The same of the worksheets of the current folder, in the folder's order.
    QStringList currentFolderColumns(Kelvaro::PlotDesignation plotType) const override;
    QStringList columnsList() const override;

    // Curves and 3D plots follow the worksheets, columns and matrices they show. Columns go by
    // their full names, and a name counts only as a whole name (WholeName): Table1 is not in
    // Table10_A, nor Table1_A in Table1_AB.
    //! After a worksheet was renamed: curves and 3D plot sources name it \a newName.
    void updateTableNames(const QString &oldName, const QString &newName);
    //! After a column was renamed, from the full name \a oldName to \a newName.
    void updateColNames(const QString &oldName, const QString &newName);
    //! After a matrix was renamed: 3D plot sources and the titles of its spectrograms.
    void changeMatrixName(const QString &oldName, const QString &newName);
    //! The curves and 3D plots of the columns \a names of \a table read their data again,
    //! each curve once and each layer redrawn once however many of its columns changed.
    void updateCurves(Table *table, const QStringList &names);
    //! The curves that use the column \a name leave every layer, and 3D plots whose source
    //! names it are left empty.
    void removeCurves(const QString &name);
    //! The names of the graph windows with a curve titled after \a name, a worksheet's name or
    //! a full column name, and of the 3D plots whose source names it, in windowsList() order.
    QStringList dependingPlots(const QString &name) const;
    //! The worksheets the curves of the graph window \a window are titled after, each once in
    //! the order first met; empty for another kind of window.
    QStringList multilayerDependencies(QWidget *window) const;

    //! Registers the window of a worksheet part just added to the project: in the current
    //! folder and the workspace, shown, reporting to this window.
    void initTable(Table *window);
    //! The connections through which \a window reports to this window, each made once.
    void connectTable(Table *window);
    //! Registers the window of a matrix part just added to the project as initTable() does.
    void initMatrix(Matrix *window);
    //! A statistics window on \a base for its rows (\a type 0) or columns (1) \a targets,
    //! named \a caption unless that is empty; its part joins the project, and it follows the
    //! base's changes, renames and removals, and goes when the base leaves the project.
    TableStatistics *newTableStatistics(Table *base, int type, const QList<int> &targets,
                                        const QString &caption = QString()) override;

    //! A new note named \a caption, or "Notes" and the next free number; registered and shown.
    Note *newNote(const QString &caption = QString());
    //! Names and registers \a note in the current folder and the workspace.
    void initNote(Note *note, const QString &caption);
    //! A copy of \a window under the next free name, with its size, label and caption policy;
    //! a statistics window is copied as a plain worksheet. Null for none, for a kind that is
    //! not copied and for a 3D plot without data (after a warning).
    MyWidget *clone(MyWidget *window);
    //! A copy of the active window; without one the user is told and nothing is returned.
    MyWidget *clone();

    // Conversions, graph windows of names, formulas, curve descriptions and matrices, and the
    // analyses of selected columns and of the active matrix.
    //! A worksheet holding the active matrix's cells, labelled and captioned as the matrix and
    //! as large; null unless a matrix is active.
    Table *convertMatrixToTable();
    //! A matrix of the active worksheet's cells, named after it and as large: numbers as they
    //! are, other texts evaluated as formulas; null unless a worksheet is active.
    Matrix *convertTableToMatrix();
    //! An empty graph window registered under \a caption, "_" given as "-", or under the next
    //! free "Graph" name when that is taken; it has no layer.
    MultiLayer *multilayerPlot(const QString &caption);
    //! A new graph window with a function curve of \a type (0 plain, 1 parametric, 2 polar);
    //! false when the curve does not evaluate, the window staying with its empty layer.
    bool newFunctionPlot(int type, const QStringList &formulas, const QString &var,
                         const QList<double> &ranges, int points) override;
    //! A graph window with one layer of the described curves: "table: x(X), y(Y)", optionally
    //! followed by ", e(xErr)" or ", e(yErr)" for error bars on the curve described before.
    MultiLayer *multilayerPlot(const QStringList &curves);
    //! A graph window with one layer showing \a matrix as \a type, a Graph::CurveType among
    //! ColorMap, GrayMap and ContourMap; null for no matrix.
    MultiLayer *plotSpectrogram(Matrix *matrix, int type);
    MultiLayer *plotColorMap(Matrix *matrix);
    MultiLayer *plotContour(Matrix *matrix);
    MultiLayer *plotGrayScale(Matrix *matrix);
    // Each needs the active worksheet with exactly one (autoCorrelate) or two selected columns.
    void autoCorrelate();
    void correlate();
    void convolute();
    void deconvolute();
    //! Writes the determinant of the active matrix to the results log.
    void matrixDeterminant();
    void invertMatrix();

    // The readers of the window sections of a project file. The table, matrix and note readers
    // build their window in \a app and tell of damaged sections in boxes of this window.
    //! A worksheet of \a app read from \a stream, which stands on the line after "<table>";
    //! the section is consumed up to and with the line after its geometry line. Never null.
    Table *openTableKvw(ApplicationWindow *app, QTextStream &stream);
    //! A matrix of \a app made from the lines between "<matrix>" and "</matrix>". Never null.
    Matrix *openMatrixKvw(ApplicationWindow *app, const QStringList &lines);
    //! A statistics window made from the lines between the tags of its project section, on
    //! the worksheet the section names; null, with a warning, when that worksheet is missing.
    TableStatistics *openTableStatisticsKvw(const QStringList &lines);
    //! A note of \a app made from the three lines that follow "<note>" in a project file.
    Note *openNote(ApplicationWindow *app, const QStringList &lines);
    //! A new layer of the graph window \a window of \a app made from the lines between
    //! "<graph>" and "</graph>"; null when they hold no "ggeometry" line. Lines it cannot use
    //! are skipped without a message.
    Graph *openGraphKvw(ApplicationWindow *app, MultiLayer *window, const QStringList &lines);
    //! A 3D plot of \a app made from the lines of its "<SurfacePlot>" section, the end line
    //! included; null when none could be made. Lines are known by their place; what follows
    //! the last line the plot writes is ignored, and a shorter section leaves the rest at
    //! the plot's defaults (SurfacePlotReader). A plot that cannot be made from its data, or
    //! whose matrix has no cells, is told in a warning to \a messageParent, this window when
    //! null.
    Graph3D *openSurfacePlotKvw(ApplicationWindow *app, const QStringList &lines,
                                QWidget *messageParent = nullptr);
    //! Reads the project file \a fileName into a new main window, which comes back shown and
    //! saved; this window stays as it is. Null when nothing was opened: the file is no project
    //! (the user is offered its backup when there is one), could not be unpacked, or the user
    //! cancelled the reading.
    ApplicationWindow *openProject(const QString &fileName);
    //! An open temporary file holding the unpacked text of the gzip file \a fileName, at its
    //! start; the caller deletes it, which removes it. Null, the user told why, on failure.
    QIODevice *openCompressedFile(const QString &fileName);

    //! Exports the text of the active note, asking for the file.
    void saveNoteAs();

    // Templates (ApplicationWindowTemplates.cpp).
    //! Asks for a file and writes the form of the active window to it, without its data; a
    //! kind of window without a form of its own leaves the header line alone.
    void saveAsTemplate();
    //! Asks for a template file and makes a new window of it, shown in the state it records.
    //! A table or matrix larger than its kind can be is refused with a message naming the file.
    void openTemplate();

    // Printing, loading pictures and the undo history (ApplicationWindowPrinting.cpp).
    //! Prints the active window; nothing without one.
    void print();
    //! Prints \a window in its own way; a graph window without layers only gets a warning.
    void print(QWidget *window);
    //! Prints the window of the explorer's current window row; nothing on a folder row.
    void printWindow();
    //! Prints every graph window, in windowsList() order, on a page each of one print job.
    void printAllPlots();
    //! Asks for a picture and shows it in a new graph window; remembers its folder.
    void loadImage();
    //! A new graph window showing the picture \a fileName on one bare layer filling it; null,
    //! with a warning, when the picture cannot be read.
    MultiLayer *loadImage(const QString &fileName);
    //! Asks for a picture and makes a matrix of it; remembers its folder. Null when cancelled.
    Matrix *importImage();
    //! A new matrix of the picture \a fileName; null when it cannot be read.
    Matrix *importImage(const QString &fileName);
    //! Shows the project's undo stack to move in; Cancel goes back to where it stood.
    void showUndoRedoHistory();
    //! The folder in which the picture dialogs start.
    QString imagesDirPath() const { return m_settings.imagesDirPath; }
    //! Runs every note of the top folder that is marked to be run when its project opens.
    void executeNotes();

    // The worksheet and matrix creators. Each part joins the project, which shows its window
    // in the current folder before the creator returns.
    //! An empty worksheet of 30 rows and 2 columns named "Table" and the next free number.
    Table *newTable();
    //! A worksheet named \a name, or "Table" and the next free number when it is empty.
    Table *newTable(int rows, int columns, const QString &name = QString(),
                    const QString &legend = QString());
    //! A worksheet named \a caption; when another table or matrix bears that name it gets
    //! another one, the user is told, and the pair joins changedWindowNames().
    Table *newTable(const QString &caption, int rows, int columns) override;
    //! A worksheet of the data of the delimited text file \a fileName, labelled with its name;
    //! null when the file gave no column (unreadable, not text, or empty). \a report is told
    //! what the reading found: why nothing was made, or which lines lost fields.
    Table *newTable(const QString &fileName, const QString &separator, int ignoredLines,
                    bool renameCols, bool stripSpaces, bool simplifySpaces, bool convertToNumeric,
                    const QLocale &numericLocale, QString *report = nullptr);
    //! A worksheet of exactly \a columns, which it takes over, named as newTable(rows, ...).
    Table *newTable(const QString &name, const QString &legend,
                    const QList<Column *> &columns) override;
    //! As newTable(name, label, columns), then hidden: for results kept out of sight.
    Table *newHiddenTable(const QString &name, const QString &label,
                          const QList<Column *> &columns) override;
    // The ASCII import.
    //! Asks for the files and the options, remembers the options when the user wants them
    //! kept, and imports the files.
    void importASCII();
    //! Imports \a files as new tables, or into the active worksheet as new columns, as rows
    //! below its own or over its first rows and columns, by \a importMode (one of
    //! ImportASCIIDialog::ImportMode); without an active worksheet only as new tables.
    void importASCII(const QStringList &files, int importMode, const QString &separator,
                     int ignoredLines, bool renameColumns, bool stripSpaces, bool simplifySpaces,
                     bool convertToNumeric, const QLocale &numericLocale);
    // The ASCII export.
    //! With a worksheet active, asks which worksheets to export and how.
    void showExportASCIIDialog();
    //! Asks for the file and writes the worksheet \a tableName (found as table() finds it)
    //! to it; a name without an extension takes that of the chosen filter.
    void exportASCII(const QString &tableName, const QString &separator, bool withNames,
                     bool selectionOnly);
    //! Asks for a folder and writes every worksheet to a file in it named after the worksheet,
    //! asking before it overwrites a file. A worksheet whose file would lie outside the folder
    //! is refused with a message.
    void exportAllTables(const QString &separator, bool withNames, bool selectionOnly);

    //! A matrix named "Matrix" and the next free number, in the default numeric format.
    Matrix *newMatrix(int rows = 32, int columns = 32);
    //! A matrix named \a caption, or \a caption and a number when some window bears it; that
    //! pair joins changedWindowNames() without a message.
    Matrix *newMatrix(const QString &caption, int rows, int columns) override;

    //! Applies the settings read when the window was built: the fonts, then the scripting
    //! language.
    void applyUserSettings();
    //! Makes the remembered application font that of the program, this window and its menus.
    void updateAppFonts();
    //! Remembers \a font as the application font and applies it; an equal font changes
    //! nothing.
    void changeAppFont(const QFont &font) override;
    QFont appFont() const { return m_settings.appFont; }
    //! Switches the application to the style named \a name, in any letter case, and remembers
    //! the name of the style in use afterwards; a name of no style leaves the style as it is.
    void changeAppStyle(const QString &name) override;
    //! The name of the application style, as the settings keep it.
    QString appStyle() const { return m_settings.appStyle; }
    //! Remembers the table colours, fonts and comments setting, and gives the fonts and the
    //! comments setting to every open worksheet. The colours colour no worksheet.
    void customizeTables(const QColor &background, const QColor &text, const QColor &header,
                         const QFont &textFont, const QFont &headerFont,
                         bool showComments) override;
    TableLook tableLook() const;
    //! Remembers the rescaling, font scaling, resizing and antialiasing of layers and gives
    //! them to every open layer; \a doNotResize keeps layers from following their window.
    //! Unchanged values touch no layer.
    void setGraphDefaultSettings(bool autoscale, bool scaleFonts, bool doNotResize,
                                 bool antialiasing) override;
    //! Takes \a settings as the defaults of new graph windows and curves, which the next
    //! writing of the settings stores; open windows keep their look.
    void setPlot2DSettings(const Plot2DSettings &settings) { m_settings.plot2DSettings = settings; }
    //! The fonts of new 2D layers; the legend font is that of new texts.
    Plot2DFonts plot2DFonts() const override;
    void setPlot2DFonts(const Plot2DFonts &fonts) override;
    //! Remembers the look of new texts and gives it to every open layer, then writes the
    //! settings; an unchanged look does neither.
    void setLegendDefaultSettings(int frameStyle, const QFont &font, const QColor &textColor,
                                  const QColor &backgroundColor) override;
    //! Remembers the look of new lines and gives it to every open layer, then writes the
    //! settings; an unchanged look does neither.
    void setArrowDefaultSettings(int width, const QColor &color, Qt::PenStyle style, int headLength,
                                 int headAngle, bool fillHead) override;
    //! The defaults of new 3D plots.
    const Plot3DSettings &plot3DSettings() const { return m_settings.plot3DSettings; }
    //! Takes \a settings as the defaults of new 3D plots, which the next writing of the
    //! settings stores; open plots keep their look until setPlot3DOptions().
    void setPlot3DSettings(const Plot3DSettings &settings);
    //! Gives every open 3D plot the mesh smoothing, projection and autoscaling of the defaults;
    //! the other defaults reach only new plots.
    void setPlot3DOptions() override;
    // The command line.
    //! Handles the arguments the program was started with, its path excluded: the help and
    //! version options end the program; a language option switches the language; the last
    //! argument, when it is no option, is opened. A project, script or plotted data file opened
    //! so replaces this window, which then closes.
    void parseCommandLineArguments(const QStringList &arguments);
    //! The folder that the file dialogs start in.
    QString workingDir() const { return m_settings.workingDir; }
    //! Shows this window and makes it active, maximized when it was maximized when the
    //! settings were last written; then activates the window of the window list's current row.
    void activateWindow();

    //! The "geometry" line of \a window's project section, with its line feed.
    QString windowGeometryInfo(MyWidget *window) const;
    //! Applies a geometry line to \a window of \a app, recording its state only.
    void restoreWindowGeometry(ApplicationWindow *app, MyWidget *window, const QString &line);

    //! Writes the project file of \a folder under \a fileName, through a file named with
    //! ".new" appended, keeping the file it replaces with "~" appended; false, the user told
    //! why, when \a fileName does not hold the new text.
    bool saveFolder(Folder *folder, const QString &fileName);
    //! Writes the sections of \a folder's windows and the blocks of its subfolders to
    //! \a device; false as soon as the device refuses anything.
    bool rawSaveFolder(Folder *folder, QIODevice *device);
    //! Compresses the saved project \a fileName into \a fileName with ".gz" appended and
    //! removes it; false, the user told why, keeping \a fileName and any older compressed file.
    bool compressProjectFile(const QString &fileName);

    //! Nothing unsaved: Save Project off and the undo stack clean.
    void savedProject();
    //! Something unsaved: Save Project on.
    void modifiedProject();
    //! As modifiedProject(), with Undo on and \a window as the last modified one.
    void modifiedProject(QWidget *window);
    //! Writes the project to its file, compressed when the name ends with ".gz"; an untitled
    //! project, or one named as another program's, is saved through saveProjectAs(). False
    //! when nothing was written: the title, the saved state and the autosave timer then stay.
    bool saveProject();
    //! What saves the project, and tells when a save starts.
    ProjectSaver *projectSaver() const { return m_saver; }
    //! Asks for a file name, makes it the project's name and saves the project there; true
    //! when it was saved, when the project also comes first among the recent ones and its
    //! folder takes the file's base name.
    bool saveProjectAs();
    //! Asks for a file name and writes \a folder there as a project of its own; the project
    //! itself keeps its name, its title and its saved state.
    void saveFolderAsProject(Folder *folder);
    //! Saves the current folder as a project of its own.
    void saveAsProject();
    //! Stores the autosave settings; a change of either restarts the autosave timer, or stops
    //! it when autosave goes off.
    void setSaveSettings(bool autoSaving, int minutes) override;
    bool autoSave() const { return m_settings.autoSave; }
    int autoSaveTime() const { return m_settings.autoSaveTime; }
    //! The limit of the project's undo history: set at once while the history is empty, else
    //! from the next start on.
    void setUndoLimit(int limit) override;
    int undoLimit() const { return m_settings.undoLimit; }
    //! The scripting language that the next start begins with.
    QString defaultScriptingLang() const { return m_settings.defaultScriptingLang; }
    void setDefaultScriptingLang(const QString &lang) { m_settings.defaultScriptingLang = lang; }
    //! The colours the settings keep for the workspace and the panels.
    QColor workspaceColor() const { return m_settings.workspaceColor; }
    QColor panelsColor() const { return m_settings.panelsColor; }
    QColor panelsTextColor() const { return m_settings.panelsTextColor; }
    void setAppColors(const QColor &workspace, const QColor &panels, const QColor &panelsText);
    //! Keeps the ten newest recent projects and lists them in the recent-projects menu.
    void updateRecentProjectsList();
    //! The recently saved or opened project files, newest first.
    QStringList recentProjects() const { return m_settings.recentProjects; }
    //! The project's file name, as a project read from a file takes it.
    void setProjectName(const QString &name);

    //! Opens the script file \a fileName in a note of a new main window, shown maximized, in
    //! the language its suffix asks for when there is one; runs it with \a execute. The new
    //! window is returned; the calling window stays.
    static ApplicationWindow *loadScript(const QString &fileName, bool execute = false);

    // Which project windows are on screen and in which state; the hidden windows and the View
    // column of the window list follow.
    //! Shows \a window normal, makes it active and takes it out of the hidden windows.
    void activateWindow(MyWidget *window);
    //! Activates the window named by the text of the action that sent the request.
    void setActiveWindowFromAction();
    //! Maximizes the window of a window row; folder rows are left alone.
    void maximizeWindow(QTreeWidgetItem *item);
    void maximizeWindow();
    void minimizeWindow();
    //! Records \a window as hidden and hides it; it stays in its folder and the window list.
    void hideWindow(MyWidget *window) override;
    void hideActiveWindow();
    //! Takes \a window out of the hidden windows.
    void updateWindowLists(MyWidget *window);
    //! Shows the status in the window list; only one window of the current folder keeps the
    //! status Maximized.
    void updateWindowStatus(MyWidget *window);
    //! Asks the active window to close, which it may refuse.
    void closeActiveWindow();
    //! Takes a closed window out of every list and its folder, then lets it go: tables and
    //! matrices only leave the workspace (their parts own them), others are deleted later.
    void closeWindow(MyWidget *window);
    //! Drops what depends on \a window (curves of its columns, plots of its matrix) and its entry
    //! among the hidden windows.
    void removeWindowFromLists(MyWidget *window);
    //! Makes the windows of \a folder and of every folder below invisible, their status kept.
    void hideFolderWindows(Folder *folder);
    //! Hides every window of the current folder and, when the policy shows them, of the
    //! folders below.
    void hideAllFolderWindows();
    //! Shows every window of the current folder as its status says, and those of the folders
    //! below when the policy asks for them; otherwise those stay invisible.
    void showAllFolderWindows();
    //! With HideAllWindows every project window is hidden, its status kept.
    void setShowWindowsPolicy(int policy);
    //! Stacks the visible windows from the workspace's top left corner, each a step lower and
    //! further right, in their stacking order.
    void cascade();
    //! Fills the "&Windows" menu with the window commands and the first nine visible windows;
    //! with no window in the workspace it keeps what it showed last.
    void windowsMenuAboutToShow();
    //! Activates the \a index-th window of the workspace in creation order.
    void windowsMenuActivated(int index);
    //! The explorer lists every window: it opens, or a box points to it.
    void showMoreWindows();

    //! The 3D plots and spectrograms of the matrix \a window read it again, hidden ones too.
    void updateMatrixPlots(QWidget *window);
    //! Statistics of the selected rows or columns of the active worksheet.
    void showRowStatistics();
    void showColStatistics();
    //! Asks for the file and the options of the TeX export of \a table, then exports.
    void exportTableToTeX(future::Table *table);
    //! The table fonts and the comments setting applied to \a window.
    void customTable(Table *window);
    //! The 3D plots of \a matrix are left empty and its spectrograms leave their layers.
    void remove3DMatrixPlots(Matrix *matrix);
    //! Adapt the toolbars and the menus to the kind of \a window; null for none.
    void customToolBars(QWidget *window);
    void customMenu(QWidget *window);
    // The position and size of the active window's workspace frame, edited in a dialog.
    //! Opens the geometry dialog for the workspace's active frame; nothing without one.
    void resizeActiveWindow();
    //! The same for the active project window, made the active one again first.
    void resizeWindow();
    //! Gives the active frame, or the one last active, the geometry \a x, \a y, \a w, \a h in
    //! the workspace; nothing without one.
    void setWindowGeometry(int x, int y, int w, int h);

    //! Stores each changed confirmation setting and switches the close question of every window
    //! of that kind.
    void updateConfirmOptions(bool tables, bool matrices, bool plots2D, bool plots3D,
                              bool notes) override;

    // The context menus as the menu builders above make them: the explorer's shown at the
    // place asked for, the others at the mouse cursor.
    //! The window menu of the window whose title bar asked, else of the active one.
    void showWindowTitleBarMenu();
    void showWindowContextMenu();
    void showWindowMenu(MyWidget *window);
    //! The window list's menus off its rows and of a selection of several rows. The list asks
    //! for its menus with one request, which showWindowPopupMenu() answers with whichever of
    //! them fits, so these are not connected: connected as well, they would open a second menu.
    void showListViewPopupMenu(const QPoint &globalPos);
    void showListViewSelectionMenu(const QPoint &globalPos);
    //! The folder tree's menu: folderMenu(item, true).
    void showFolderPopupMenu(QTreeWidgetItem *item, const QPoint &globalPos);
    void showFolderPopupMenu(QTreeWidgetItem *item, const QPoint &globalPos, bool fromFolders);
    //! The window list's menu for \a item, null off the rows.
    void showWindowPopupMenu(QTreeWidgetItem *item, const QPoint &globalPos);
    //! The status-bar label's menu, at \a pos of the label.
    void showStatusBarContextMenu(const QPoint &pos);

    //! Switches every scriptable object to a new environment of \a lang; without \a force
    //! the current language stays as it is. False, keeping the current environment, when
    //! \a lang is unknown or its environment fails to initialize.
    bool setScriptingLang(const QString &lang, bool force = false) override;
    //! Shows \a message in a critical box; the script name and line are not shown.
    void scriptError(const QString &message, const QString &scriptName, int lineNumber);
    //! Script output is dropped.
    void scriptPrint(const QString &output);
    //! The program's short version text.
    QString versionString() const;
    //! Puts the text of the status-bar label into the clipboard, an empty one included.
    void copyStatusBarText();

    // The workspace's activation of a window.
    void windowActivated(QWidget *window);

    //! Sets the texts, shortcuts and tool tips of the window's own commands anew, in the
    //! current language; the form's actions keep theirs, and so does "Save Note As...".
    void translateActionsStrings();

    // The languages of the user interface, one for each "Kelvaro_*.qm" file found, and "en".
    //! Installs the translators, lists the languages and loads the current one.
    void createLanguagesList();
    //! Makes \a code the current language and sets the window's texts again; an unlisted
    //! code, or the current one, changes nothing.
    void switchToLanguage(const QString &code);
    //! The language at \a index of locales(); an index outside the list is ignored.
    void switchToLanguage(int index) override;
    //! Sets the window's own texts again in the current language: titles, explorer columns,
    //! menus and own commands. The form's texts keep the language they were built in.
    void insertTranslatedStrings();
    //! The language codes offered, sorted; "en" is always one of them.
    const QStringList &locales() const override;
    //! The folder the translation files were found in.
    QString qmPath() const override;
    QString appLanguage() const { return m_settings.appLanguage; }

    // The results log and the formulas remembered for the dialogs (newest first, at most ten
    // per list but the fit formulas).
    //! Shows (\a ok) or hides the results log, which shows a notice while it is empty.
    void showResults(bool ok);
    //! Appends \a text to the results log, then as showResults(bool).
    void showResults(const QString &text, bool ok = true);
    //! Empties the results log and marks the project modified, unless it was empty.
    void clearLogInfo();
    //! Remembers a parametric (\a type 1: x and y) or polar (2: r and theta) formula pair,
    //! each formula in its own list.
    void updateFunctionLists(int type, const QStringList &formulas) override;
    //! Moves \a formula to the front of the surface formulas.
    void updateSurfaceFuncList(const QString &formula) override;
    void saveFitFunctionsList(const QStringList &formulas);
    void clearParamFunctionsList();
    void clearPolarFunctionsList();
    void clearFitFunctionsList();
    void clearSurfaceFunctionsList();
    QStringList xFunctions() const { return m_settings.xFunctions; }
    QStringList yFunctions() const { return m_settings.yFunctions; }
    QStringList rFunctions() const { return m_settings.rFunctions; }
    QStringList thetaFunctions() const { return m_settings.thetaFunctions; }
    QStringList fitFunctions() const { return m_settings.fitFunctions; }
    QStringList surfaceFunctions() const { return m_settings.surfaceFunctions; }

    // The quick analyses of one curve of the active layer, and the fit result tables.
    void fitLinear();
    void fitSigmoidal();
    void fitGauss();
    void fitLorentz();
    void differentiate();
    //! Runs the operation named \a whichFit on the curve under the range selector or on the
    //! only analysable curve of the active layer; lets the user choose among several.
    void analysis(const QString &whichFit);
    void showDataSetDialog(const QString &whichFit);
    //! Builds, sets up from the fit settings, runs and deletes the operation.
    void analyzeCurve(Graph *layer, const QString &whichFit, const QString &curveTitle) override;
    //! Removes, undoably, the worksheets of the fit results of every graph, with their curves.
    void deleteFitTables();
    //! Asks for the number of peaks, then lets the user pick them on a curve of the active
    //! layer and fits that many peaks of \a profile, a MultiPeakFit::PeakProfile.
    void fitMultiPeak(int profile);
    void fitMultiPeakGauss();
    void fitMultiPeakLorentz();
    //! Opens the fit wizard on the active layer of the active graph window, or on a new graph
    //! of the active worksheet's selected columns; a layer without curves of more than two
    //! points gets its warning instead.
    void showFitDialog();

    // The dialogs of the analyses of one curve of the active layer
    // (ApplicationWindowAnalysisDialogs.cpp). Each opens only on a layer with a curve of more
    // than two points, stays open beside the graph and closes with the layer.
    void showFitPolynomDialog();
    //! \a type -1 for exponential growth, 1 to 3 for a decay of that many exponentials.
    void showExpDecayDialog(int type);
    void showExpGrowthDialog();
    void showExpDecayDialog();
    void showTwoExpDecayDialog();
    void showExpDecay3Dialog();
    void showIntegrationDialog();
    void showInterpolationDialog();
    // The smoothing and filter dialogs run modally and work on the whole curve.
    //! \a method is a SmoothFilter::SmoothType.
    void showSmoothDialog(int method);
    void showSmoothSavGolDialog();
    void showSmoothFFTDialog();
    void showSmoothAverageDialog();
    //! \a type is an FFTFilter::FilterType.
    void showFilterDialog(int type);
    void lowPassFilterDialog();
    void highPassFilterDialog();
    void bandPassFilterDialog();
    void bandBlockFilterDialog();
    //! Runs the FFT dialog modally on a curve of the active layer, or on the columns of the
    //! active worksheet.
    void showFFTDialog();

    // Opening, appending and new projects (ApplicationWindowOpening.cpp). A project or a
    // script always comes in a new main window; the commands decide whether this one closes.
    //! Opens \a fileName by its ending: a ".py" script, unexecuted, or a project (".kvw",
    //! ".kvw.gz", ".kvw~" or ".kvw.gz~", in any letter case) in a new main window, which is
    //! returned; anything else is plotted as ASCII data by plotFile(), whose window is returned.
    //! Closes nothing.
    ApplicationWindow *openKvw(const QString &fileName);
    //! Asks for a project, then opens it in a new main window and closes this one, or appends
    //! it as a new folder, as the user chose.
    void openKvw();
    //! Opens the file of the recent-projects entry that sent the request; a project replaces
    //! this window. A missing file leaves the list.
    void openRecentKvw();
    //! A new main window with one empty worksheet, maximized when this one is; this one closes.
    void newKvw();
    //! Reads the project file \a fileName, named with ".kvw" somewhere, into a new subfolder of
    //! the current folder, named after the file and numbered where the name is taken. Its
    //! statistics tables and results log are left out; the project becomes modified.
    void appendProject(const QString &fileName);
    //! Asks for the project file to append.
    void appendProject();
    //! Imports the ASCII file \a fileName into a worksheet of a new maximized main window and
    //! plots its Y columns in one graph; returns that window. Null, with no new window left,
    //! when nothing could be imported.
    ApplicationWindow *plotFile(const QString &fileName);

    // Image export (ApplicationWindowImageExport.cpp).
    void exportGraph();
    void exportAllGraphs();
    void exportLayer();
    void exportPDF();
    void newGraph();
    // The explorer's find dialog (ApplicationWindowFind.cpp).
    //! Runs the find dialog modally.
    void showFindDialogue();
    QString currentFolderPath() const override;
    //! Windows are searched before folders, the current folder before the folders that follow
    //! it in the folder tree, which are searched with \a subfolders when the current folder
    //! has subfolders. A window found is activated, and its folder opened; a folder found,
    //! always a subfolder of one searched, is opened. Nothing found is said in a warning box.
    //! An empty \a s finds nothing and says nothing.
    void find(const QString &s, bool windowNames, bool labels, bool folderNames, bool caseSensitive,
              bool partialMatch, bool subfolders) override;
    // What the explorer knows of the project, the current folder and a window, shown in a box
    // that stays open while the program goes on (ApplicationWindowProperties.cpp).
    //! The project folder's name, the project file's path, size and dates when it has one, the
    //! count of every window and of the project folder's subfolders.
    void projectProperties();
    //! The current folder's name, path, counts of its own windows and subfolders and its birth
    //! date; projectProperties() for the project folder.
    void folderProperties();
    //! The name, label, type, folder path, birth date and status of the window of the window
    //! list's current row; nothing for a folder row or none.
    void windowProperties();
    //! The preferences dialog, run modally, then the settings dialog.
    void showPreferencesDialog();
    //! Runs the settings dialog that the window keeps, as the last showing left it.
    void showSettingsDialog();
    // Plots of the selected worksheet columns; the plain curve types go through
    // selectPlotType().
    void plotPie();
    void plotVectXYXY();
    void plotVectXYAM();
    void plotStackedHistograms();
    void plot2VerticalLayers();
    void plot2HorizontalLayers();
    void plot4Layers();
    void plotStackedLayers();
    void plot3DRibbon();
    void plot3DBars();
    void plot3DScatter();
    void plot3DTrajectory();
    // Plots of the active matrix.
    void plot3DWireframe();
    void plot3DHiddenLine();
    void plot3DPolygons();
    void plot3DWireSurface();
    void plotColorMap();
    void plotContour();
    void plotGrayScale();
    // Scripting and help.
    void showScriptingLangDialog();
    void restartScriptingEnv();
    void showHomePage();
    void showForums();
    void showBugTracker();
    void about();

    // Graph windows of worksheet columns.
    //! A graph window with one layer holding curves of \a columns, full column names of
    //! \a table, as \a style over the rows \a startRow to \a endRow (-1 for the last row),
    //! with a legend; registered under the next free "Graph" name and shown.
    MultiLayer *multilayerPlot(Table *table, const QStringList &columns, int style,
                               int startRow = 0, int endRow = -1);
    //! A graph window of \a columns by \a rows layers, each plotting one selected column of the
    //! active worksheet as \a style, as many layers as there are columns up to the grid's
    //! cells; negative \a rows give one row per column. Null when the selection does not suit.
    MultiLayer *multilayerPlot(int columns, int rows, int style);
    //! A new worksheet \a name of \a columns, which it takes over, and a line plot of its
    //! column "intensity" with pixel axis titles.
    MultiLayer *newWrksheetPlot(const QString &name, const QString &label,
                                const QList<Column *> &columns);
    //! Registers \a window as initBareMultilayerPlot() does, then shows it with the focus.
    void initMultilayerPlot(MultiLayer *window, const QString &name);
    //! Registers the new graph window \a window under \a name, or under the next free "Graph"
    //! name while \a name is taken, without showing it.
    void initBareMultilayerPlot(MultiLayer *window, const QString &name);
    //! The requests and changes through which \a window reports to this window.
    void connectMultilayerPlot(MultiLayer *window);
    //! Outward ticks for bar and histogram plots, and for horizontal bars the titles of the
    //! vertical axes.
    void polishGraph(Graph *layer, int style);
    //! Lays the layers of the new graph window \a window out in its grid and fits them to its
    //! canvas, then gives them the font scaling and resize behaviour of the settings.
    void layOutNewLayers(MultiLayer *window) const;
    //! The 2D defaults of the settings for a new layer: the axes and ticks (not for a layer
    //! that holds one pie), fonts, the look of new texts and lines, title, canvas frame,
    //! margin, rescaling, resizing and antialiasing.
    void setPreferences(Graph *layer) override;

    // The graph tools (ApplicationWindowGraphTools.cpp). Each acts on the active graph window
    // and does nothing for another kind of window; a tool that cannot start is refused with a
    // warning and the pointer is checked again.
    //! Shows that no graph tool runs.
    void pickPointerCursor();
    //! Ends every tool of the active graph layer, then runs the command of \a action.
    void pickDataTool(QAction *action);
    //! Zooming on every layer but pies.
    void zoomIn();
    //! One zoom step back on the active layer.
    void zoomOut();
    //! The active layer's axes scaled to its data again.
    void setAutoScale();
    //! The data reader on every layer but pies that has data to read.
    void showCursor();
    //! The screen reader on every layer.
    void showScreenReader();
    void showRangeSelectors();
    //! After the user confirms that the worksheets will change, the data reader that moves
    //! or removes points on the active layer.
    void movePoints();
    void removePoints();
    //! The tool that shifts a curve of the active layer so that a point lands on a place.
    void translateCurveHor();
    void translateCurveVert();
    //! Asks how many pixels to average, then the line profile of the active layer's picture.
    void pixelLineProfile();
    //! The active layer's selected picture as a matrix of intensities.
    void intensityTable();

    // The layer and marker commands (ApplicationWindowLayerCommands.cpp).
    void newLegend();
    void addTimeStamp();
    //! Asks whether the text goes on a new text layer or on the active layer; the next click
    //! places it.
    void addText();
    //! The active layer's mode in which a drag draws a line, or an arrow.
    void drawLine();
    void drawArrow();
    //! Asks for a picture to put on the active layer; remembers its folder.
    void addImage();
    //! The line dialog of the active layer's selected line.
    void showLineDialog();
    //! Asks whether to guess the new layer's place, rearranging the others, or to put it at
    //! the top-left corner in the window's size.
    void addLayer();
    void deleteLayer();
    //! Margins and gaps of 5 pixels and the best layout.
    void autoArrangeLayers();
    void showLayerDialog();

    // 3D plots (ApplicationWindowPlot3D.cpp, carried out by Plot3DCommands). The menu commands
    // name a new plot "Graph" and a number, give it 500 x 400 pixels and the 3D defaults, and
    // mark the project modified; the forms that take a caption rebuild plots read from a
    // project file or copied, and do none of that. Every creator registers its plot through
    // initPlot3D().
    //! A plot without data.
    Graph3D *newPlot3D() override;
    //! The surface z = \a formula over the limits.
    Graph3D *newPlot3D(const QString &formula, double xl, double xr, double yl, double yr,
                       double zl, double zr);
    //! As newPlot3D(formula, ...), named \a caption while no window bears it.
    Graph3D *newPlot3D(const QString &caption, const QString &formula, double xl, double xr,
                       double yl, double yr, double zl, double zr);
    //! The ribbon of the column \a colName (a full name) of \a table over its X column.
    Graph3D *dataPlot3D(Table *table, const QString &colName);
    //! The ribbon that the source text \a formula names, within the limits, named as
    //! newPlot3D(caption, ...); null, and no window, when the worksheet or a column is missing.
    Graph3D *dataPlot3D(const QString &caption, const QString &formula, double xl, double xr,
                        double yl, double yr, double zl, double zr);
    //! The points of the Z column \a zColName over its X and Y columns: \a type 0 dots,
    //! 1 a trajectory, 2 bars.
    Graph3D *dataPlotXYZ(Table *table, const QString &zColName, int type);
    //! As dataPlot3D(caption, ...) for a source text of three columns.
    Graph3D *dataPlotXYZ(const QString &caption, const QString &formula, double xl, double xr,
                         double yl, double yr, double zl, double zr);
    //! The matrix \a matrixName, with or without "matrix<" and ">" around it, within the
    //! limits, named \a caption whatever bears it; null, and no window, without that matrix.
    Graph3D *openMatrixPlot3D(const QString &caption, const QString &matrixName, double xl,
                              double xr, double yl, double yr, double zl, double zr);
    //! The active matrix in the style \a style of Graph3D::customPlotStyle().
    void plot3DMatrix(int style);
    //! Files \a plot in the current folder, the workspace and the window list and shows it.
    void initPlot3D(Graph3D *plot);
    //! The requests and changes through which \a plot reports to this window.
    void connectSurfacePlot(Graph3D *plot);
    //! The 3D defaults of the settings for a new plot: colours, resolution, legend, smoothing,
    //! projections and fonts; it keeps its own autoscaling.
    void customPlot3D(Graph3D *plot);
    //! Asks for a formula surface to show in a new plot.
    void newSurfacePlot();
    //! Asks for the formula and limits of the active 3D plot.
    void editSurfacePlot();
    // A choice of a Z column or a matrix for the active 3D plot; the choice reaches the slot
    // of the same name that takes it.
    void add3DData();
    void change3DData();
    void add3DMatrixPlot();
    void change3DMatrix();
    //! The active 3D plot shows the column \a colName with its X and Y columns.
    void insertNew3DData(const QString &colName);
    //! The active 3D plot takes its heights from the column \a colName.
    void change3DData(const QString &colName);
    void insert3DMatrixPlot(const QString &matrixName);
    //! The active 3D plot shows the matrix \a matrixName; marks the project modified even when
    //! it shows that matrix already.
    void change3DMatrix(const QString &matrixName);
    //! The names of the 3D plots of \a matrix, in windowsList() order.
    QStringList depending3DPlots(const Matrix *matrix) const;
    //! Runs the options dialog of the active 3D plot, filled from it and changing it, and
    //! gives back the dialog, closed and deleted once the events go on; null when the active
    //! window is no 3D plot or, after a warning, when the plot has no data.
    Plot3DDialog *showPlot3dDialog();

    // The 3D toolbar's commands; each acts on the active window only when it is a 3D plot.
    void setFramed3DPlot();
    void setBoxed3DPlot();
    void removeAxes3DPlot();
    void setLineGrid3DPlot();
    void setHiddenLineGrid3DPlot();
    void removeGrid3DPlot();
    void setFilledMesh3DPlot();
    void setPoints3DPlot();
    void setCones3DPlot();
    void setCrosses3DPlot();
    void setBars3DPlot();
    void setFloorData3DPlot();
    void setFloorIso3DPlot();
    void setEmptyFloor3DPlot();
    void setFrontGrid3DPlot(bool on);
    void setBackGrid3DPlot(bool on);
    void setFloorGrid3DPlot(bool on);
    void setCeilGrid3DPlot(bool on);
    void setRightGrid3DPlot(bool on);
    void setLeftGrid3DPlot(bool on);
    void toggle3DAnimation(bool on = true);
    //! Orthogonal projection off while \a on.
    void togglePerspective(bool on = true);
    //! The view angles 30, 0 and 15 degrees about x, y and z.
    void resetRotation();
    void fitFrameToLayer();
    void pickPlotStyle(QAction *action);
    void pickCoordSystem(QAction *action);
    void pickFloorStyle(QAction *action);
    //! The 3D toolbar's checked states from the 3D plot \a window; nothing for other windows.
    void custom3DActions(QWidget *window);
    //! The grid actions' checked states from the mask of grid sides \a sides.
    void custom3DGrids(int sides);
    // The edit commands (ApplicationWindowEditCommands.cpp). Worksheets, matrices and notes
    // copy, cut, paste and clear themselves; for graph windows the main window keeps a copied
    // layer and a copied marker, so that either can be pasted into another graph window.
    //! The project's undo stack, under the wait cursor. An undo that deletes a worksheet or
    //! matrix shown in plots asks first, as closing it does.
    void undo();
    void redo();
    //! The selected text of the results log while it has the focus; otherwise the selection
    //! of the active window, a graph window's selected marker or else its active layer.
    void copySelection();
    void cutSelection();
    void pasteSelection();
    //! Deletes the selected explorer items while the window list has the focus; otherwise
    //! clears the active window's selection, a graph's selected title or marker, or a whole
    //! note.
    void clearSelection();
    //! Asks, then clears every cell of the active worksheet.
    void clearTable();
    //! The selected marker of the active layer into the marker buffer, which the next paste
    //! pastes; without a selected marker nothing changes, the buffers neither.
    void copyMarker();
    //! A hidden copy of the active layer into the layer buffer, and its image on the clipboard.
    void copyActiveLayer();

    // The curve and error-bar commands (ApplicationWindowCurveCommands.cpp). The commands
    // without arguments act on the curve whose key their curve context-menu action carries.
    void showAllCurves();
    void hideCurve();
    void hideOtherCurves();
    void removeCurve();
    void setCurveFullRange();
    void showCurveRangeDialog();
    void showFunctionDialog();
    void showCurveWorksheet();
    //! The source of the curve at \a curveIndex: the matrix of a spectrogram maximized, a new
    //! worksheet of a function curve's points, or the worksheet of a data curve.
    void showCurveWorksheet(Graph *layer, int curveIndex) override;
    //! Shows the worksheet of the curve titled \a curveName maximized, with the curve's column
    //! selected; nothing without such a worksheet.
    void showTable(const QString &curveName);
    //! Appends a numeric Y column to the active worksheet.
    void addColToTable();
    //! Opens the error-bar dialog for the active layer, unless it has no curve or is a pie.
    void addErrorBars();
    //! Error bars of \a curveName from a new column of its worksheet: \a type 0 \a percent of
    //! the data, 1 the data's standard deviation; \a direction 0 for X errors, 1 for Y.
    void defineErrorBars(const QString &curveName, int type, const QString &percent, int direction);
    //! Error bars of \a curveName from the existing column \a errColumnName, a full name; a
    //! column that is not numeric or not as long as the curve's worksheet is refused with a
    //! message, and an open error-bar dialog stays for another choice.
    void defineErrorBars(const QString &curveName, const QString &errColumnName, int direction);
    //! The editor of the rows the curve at \a curve of \a layer reads, shown beside the graph
    //! and closed with the layer (ApplicationWindowCurveDialogs.cpp); null without a layer.
    QDialog *showCurveRangeDialog(Graph *layer, int curve) override;

    // The dialogs of function curves and of the columns behind data curves
    // (ApplicationWindowCurveDialogs.cpp).
    //! A function-curve dialog offering the remembered parametric and polar formulas, each
    //! accepted curve in a graph window of its own; shown and active.
    FunctionDialog *functionDialog();
    //! A function-curve dialog adding to the active layer, which closes with the layer; a
    //! graph window without layers is refused with a warning.
    void addFunctionCurve();
    //! A function-curve dialog titled "Edit function" for the function curve at \a curve of
    //! \a layer, or adding to \a layer when no function curve is there; it closes with the
    //! layer. Nothing without a layer.
    void showFunctionDialog(Graph *layer, int curve) override;
    //! The editor of the columns of the active layer's data curves, on the row of curve
    //! \a curve, modal and on top.
    void showPlotAssociations(int curve) override;

    // The context menus that graph windows ask for, shown at the mouse cursor.
    void showCurveContextMenu(int curveKey);
    void showMarkerPopupMenu();
    void showGraphContextMenu();
    void showLayerButtonContextMenu();
    // The dialogs of the texts, pictures and geometry of the active layer, run modally and
    // deleted when they close; each does nothing without what it edits.
    //! The selected text of the active layer.
    void showTextDialog();
    //! A text was placed: the add-text tool ends, the pointer is the tool again, and the new
    //! text, which is selected, opens in the text dialog.
    void disableAddText();
    // The titles of the four axes of the active layer.
    void showXAxisTitleDialog();
    void showYAxisTitleDialog();
    void showRightAxisTitleDialog();
    void showTopAxisTitleDialog();
    //! The place and size in pixels of the selected picture of the active layer.
    void showImageDialog();
    //! The title of the active layer, or the options dialog of the active 3D plot on its title
    //! tab.
    void showTitleDialog();
    //! The place of the active layer in its window and the size of its plot.
    void showPlotGeometryDialog();

    // The plot details dialog of the active graph window (ApplicationWindowGraphs.cpp).
    //! Opens on the active layer, or on the curve of \a curveKey there when it holds that key;
    //! nothing unless a graph window is active. The dialog closes with the window.
    void showPlotDialog(int curveKey = -1);
    //! On the curve whose key the curve menu's "&Plot details..." carries.
    void showCurvePlotDialog();
    //! The plot details of a graph window with layers; the options of a 3D plot, on their
    //! general tab.
    void showGeneralPlotDialog();
    void setExtendedPlotDialog(bool on) override;

    // The add and remove curves dialog and the plot wizard (ApplicationWindowGraphs.cpp).
    bool curvesDialogCurrentFolder() const override;
    void setCurvesDialogCurrentFolder(bool on) override;
    void setCurvesDialogSize(const QSize &size) override;
    //! The modal plot wizard on the project's worksheets; refused, with a warning, for a
    //! project without any.
    void showPlotWizard();
    //! The modeless add and remove curves dialog of the active layer, at the size the last one
    //! was closed at; it closes with the layer. Refused for a graph window without layers and
    //! for a pie layer.
    void showCurvesDialog();

    // The general plot options of the active graph window's active layer: a dialog that
    // stays a child of this window, modal without blocking. A 3D plot gets its options dialog
    // as showPlot3dDialog() runs it.
    //! The dialog on its Scale page; null, and no dialog, for a window of another kind or a
    //! graph window without layers.
    QDialog *showScaleDialog();
    //! The dialog on its Axis page; a 3D plot's dialog runs on its axis tab.
    void showAxisDialog();
    //! The dialog on its Grid page; a 3D plot's dialog runs on its first tab.
    void showGridDialog();
    //! The dialog with the axis at scale position \a alignment selected on the Scale page, as
    //! a double click on an axis asks; what showScaleDialog() gave.
    QDialog *showScalePageFromAxisDialog(int alignment);
    //! The same on the Axis page.
    QDialog *showAxisPageFromAxisDialog(int alignment);

signals:
    void modified();

protected:
    //! Takes the environment that a language switch announces.
    void customEvent(QEvent *event) override;
    //! A new environment of the language named exactly \a lang, for this window; null when
    //! no such language is registered.
    ScriptingEnv *newScriptingEnv(const QString &lang);
    //! Asks whether to save an unsaved project, then writes the settings; a cancelled
    //! question or a failed save keeps the window open.
    void closeEvent(QCloseEvent *event) override;
    //! The autosave timer saves the project, unless a save is under way already.
    void timerEvent(QTimerEvent *event) override;
    //! Files and pictures may be dropped, except what a move within the program drags.
    void dragEnterEvent(QDragEnterEvent *event) override;
    //! Opens the dropped projects, shows the pictures and imports the data files together,
    //! each into a worksheet of its own; other files are left alone. This window stays.
    void dropEvent(QDropEvent *event) override;

private slots:
    //! Plots the selection of the active worksheet as curves of \a type, one of
    //! Graph::CurveType, or draws the last curve of the active graph layer as \a type.
    void selectPlotType(int type);
    //! Locks the toolbars in place or frees them.
    void lockToolbars(bool lock);
    //! Opens the help file in the desktop's browser; when it is missing, asks for its folder
    //! first and remembers the path.
    void showHelp();
    //! Looks for the help file beside the program, then in a folder the user chooses; sets the
    //! help file's path when one of them holds it.
    void chooseHelpFolder();

private:
    //! False, after the "File opening error" box that says so, when \a fileName does not exist.
    bool fileExistsOrSay(const QString &fileName);
    //! Gives the form's actions what the form does not: their connections to what they show
    //! and to the plot types, their first states, and the window's own actions.
    void createActions();
    //! The active layer of the active window when that is a graph window, else null.
    Graph *activeLayer() const;
    //! The active window when it is a graph window, else null.
    MultiLayer *activeGraphWindow() const;
    //! The default fonts of tables, 2D layers and 3D plots, derived from the application font.
    void initFonts();
    //! Every user setting from the settings store into its member, each checked: a missing
    //! key, or a value the program does not offer, gives the default. Restores the window's
    //! geometry and the state of its docks and toolbars, sets the undo limit and the default
    //! locale; starts no timer.
    void readSettings();
    //! The View menu's toggles of the toolbars and docks, and the lock of the toolbars.
    QList<ViewToggle> viewToggles() const;
    //! The seven toolbars in the order of their titles.
    QList<QToolBar *> toolBars() const;
    //! The remembered formula lists with their keys in the settings group "UserFunctions".
    QList<QPair<QStringList *, QString>> userFunctionLists();
    //! The connections that the window makes once everything exists.
    void connectWindow();
    //! Shows \a window as \a show does, takes it out of the hidden windows and marks the
    //! project modified; nothing for null.
    void showWindow(MyWidget *window, void (MyWidget::*show)());
    void connectScriptingEnv(ScriptingEnv *env);
    //! The window of the child of \a parent at \a index when that is a worksheet or a matrix;
    //! null for other children.
    static MyWidget *partWindow(const AbstractAspect *parent, int index);
    //! The window of \a part when it is a worksheet or a matrix; null for other aspects.
    static MyWidget *partWindow(const AbstractAspect *part);
    //! The collaborators of the data commands, made on first use.
    DataCommands &commands();
    //! Reads a project file into the members of a new main window, or of this one.
    friend class ProjectOpener;

    ResultsLog *m_log;
    MainWindowDocks *m_docks;
    Workspace *m_workspace;
    FolderListView *m_windowListView;
    FolderListView *m_folderView;
    //! Made before the toolbars and menus, which place its actions.
    MainWindowActions *m_actions;
    MainWindowToolbars *m_toolbars;
    //! The folder tree with the current folder, and the hidden windows.
    std::unique_ptr<WindowRegistry> m_windows;
    //! The values of the settings tree, which settingsTable() binds to their keys.
    UserSettings m_settings;
    std::unique_ptr<Ui_ApplicationWindow> m_ui;
    std::unique_ptr<GraphClipboard> m_clipboard;
    std::unique_ptr<PlotExporter> m_plotExporter;
    std::unique_ptr<TableExporter> m_tableExporter;
    std::unique_ptr<Plot3DCommands> m_plot3D;
    std::unique_ptr<ColumnAnalyses> m_columnAnalyses;
    std::unique_ptr<CurveAnalysisDialogs> m_analysisDialogs;
    //! A child of the window, made with it; see commands().
    DataCommands *m_commands = nullptr;
    std::unique_ptr<ProjectSearch> m_search;
    ProjectOpener *m_opener;
    FolderCommands *m_folders;
    std::unique_ptr<GraphCommands> m_graphs;
    std::unique_ptr<LayerCommands> m_layers;
    std::unique_ptr<CurveCommands> m_curves;
    ProjectSaver *m_saver;
    MainWindowMenus *m_menus;
    std::unique_ptr<ContextMenus> m_contextMenus;
    std::unique_ptr<Project> m_project;
    //! Reads, writes and applies the settings; keeps the settings dialog.
    SettingsApplier *m_settingsApplier;
    InterfaceLanguages *m_languages;

    std::unique_ptr<WindowFactory> m_windowFactory;
    //! The graph windows and 3D plots of the workspace, by the names they show.
    PlotIndex *m_plotIndex;
    ProjectWindows *m_projectWindows;
};

#endif // APPLICATIONWINDOW_H
