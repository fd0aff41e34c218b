/*
 * Builds the main window's actions from two constant tables and gives them new texts when the
 * language changes. create() sets up the plot types, the action manager and the groups, then walks
 * both tables: a row of the first becomes a new QAction, a row of the second dresses an action
 * that the form has made. listCommand() registers an action and connects it to the function in its
 * row. translate() walks the first table again and finds the actions by name. The form must
 * therefore be set up before create(), and create() must run before action(), plotTypes() or
 * translate().
 */
#include "app/MainWindowActions.h"

#include "app/ApplicationWindow.h"
#include "core/ActionManager.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListView.h"
#include "widgets/IconLoader.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QSignalMapper>

// The main window's own commands: every action that the form does not declare, those of the
// toolbars and of the context menus too. One list gives what each is made of, the command it
// runs and what a language switch gives it anew, so that all of these stay in step; every one
// is registered in the window's action manager, where the context menus find those that no
// member keeps.

namespace {

using W = ApplicationWindow;

//! The translatable texts of an action as the translators see them, in the context
//! "ApplicationWindow"; null where it has none.
struct ActionTexts {
    // The source text, not a translation: setTexts() translates it each time it runs, which is
    // what lets one table serve all languages. The grid buttons of the 3D toolbar leave it null
    // and have just a tool tip.
    const char *text;
    // Translated like the text and then parsed as a key sequence, so a translation has to remain
    // one that QKeySequence can read. Keys written without TR, such as "F7", are not collected for
    // the translators.
    const char *shortcut = nullptr;
    // Where this is null, Qt derives the tool tip from the action's text.
    const char *toolTip = nullptr;
    // Null leaves the action without a status tip; Qt has no fallback to the text here.
    const char *statusTip = nullptr;
    //! Whether the text is followed by an untranslated "...".
    bool ellipsis = false;
};

//! Which signal of the action runs its command.
enum class Reach {
    // triggered() comes when the user activates the action or code calls trigger(), but not from
    // setChecked(). Code can therefore update a check mark without running the command.
    Trigger,
    // toggled() comes with each change of the checked state, setChecked() included. Code that sets
    // the check mark of such an action also runs its command.
    Toggle,
    //! The trigger of its group, which hands the action on.
    Group
};

//! A command of the form's action \a action, which the form declares with its text, object name
//! and shortcut; registered under the object name.
struct FormCommand {
    // A pointer to a member, since the table is built before there is a form to point into.
    // create() applies it to the window's own form object.
    QAction *Ui_ApplicationWindow::*action;
    // As MainWindowActions::icon() takes it. Null does not mean "keep": create() sets an empty
    // icon then, which replaces one given in the form.
    const char *icon;
    //! Null where the action is none of the window's: the View menu's toggles show and hide
    //! what they name, the note commands follow the active note, the graph tools that the form
    //! declares join the other tools' group, and some have nothing to carry them out.
    const char *command = nullptr;
    // A plain function pointer, filled by a lambda without captures; the window comes in as an
    // argument. It is null exactly where the command is null, and create() does not connect such
    // rows.
    void (*run)(W &, bool checked) = nullptr;
    // Lock toolbars is the one row of this table that asks for Toggle; the others with a command
    // run on the trigger.
    Reach reach = Reach::Trigger;
};

// One row describes one action that create() makes. The rows are filled by position, and macros
// such as BY_GROUP supply several neighbouring fields at once, from the command to the check flag.
// Moving or inserting a field between those means changing the macros too.
struct OwnAction {
    //! Null for the entries of the context menus, which find them by name.
    QAction *W::*member;
    //! Its name in the window's action manager; the object name stays empty.
    const char *name;
    // An inner pair of braces fills this, also by position: {TR("&Tile")} sets the text and leaves
    // the rest at the defaults, while a tool tip without a shortcut needs a nullptr between them.
    ActionTexts texts;
    //! As MainWindowActions::icon() takes it.
    const char *icon;
    //! The command it runs: a slot of the window by its name, or the class and the name of
    //! the function it calls on the active window.
    const char *command;
    //! Runs the command with the action's checked state; null where its group runs it.
    void (*run)(W &, bool checked);
    // With Group, listCommand() makes no connection of its own, and the function pointer of the
    // row is null.
    Reach reach = Reach::Trigger;
    //! The group it joins and that owns it; null for none.
    QActionGroup *W::*group = nullptr;
    // BY_GROUP, SWITCHES, ON_TOGGLE and POLICY set this to true. In rows without them the action
    // cannot be checked, and its function receives false.
    bool checkable = false;
};

//! The active window of \a app when it is a \a Window; null otherwise.
template <typename Window>
Window *active(W &app)
{
    // The cast gives null for no active window as well as for one of another class, so one test
    // covers both. \a Window must be a QObject class with its own meta-object.
    return qobject_cast<Window *>(app.workspace()->activeProjectWindow());
}

//! Calls \a command on the active window of \a app when that is a \a Window.
template <typename Window>
void onActive(W &app, void (Window::*command)())
{
    // Without a matching window the command does nothing and shows no message. This matters
    // because an action can be triggered while a window of another kind is active.
    if (Window *window = active<Window>(app))
        (window->*command)();
}

// Goes one step deeper than onActive(): from the active graph window to its active layer. Either
// may be missing, and then nothing happens. The row that removes a pie uses it, since removePie()
// belongs to the layer and not to the window.
void onActiveLayer(W &app, void (Graph::*command)())
{
    if (auto *plot = active<MultiLayer>(app)) {
        if (Graph *layer = plot->activeGraph())
            (layer->*command)();
    }
}

// Marks a text for the translation tools and leaves the literal as it is. Calling tr() here
// instead would fix the texts at the moment the table is built, and a later language switch could
// not change them. The context has to match the one that W::tr() looks in.
#define TR(text) QT_TRANSLATE_NOOP("ApplicationWindow", text)
// Expands to two neighbouring fields, the recorded command name and a function that runs the given
// code with \a w and \a on. The code is variadic so that commas in it survive, as in Q_ARG(bool,
// on). Bodies that ignore one of the two parameters compile without warnings thanks to
// maybe_unused.
#define COMMAND(name, ...) \
    name, []([[maybe_unused]] W &w, [[maybe_unused]] bool on) { \
        __VA_ARGS__; \
    }
// For slots that are called without arguments: RUNS(undo) gives the name "undo" and a function
// that calls w.undo(). The slot has to be accessible from this file; private ones go through
// BY_NAME.
#define RUNS(slot) COMMAND(#slot, w.slot())
// ON_ACTIVE(Matrix, insertRow) records "Matrix::insertRow" and calls insertRow() if the active
// window is a Matrix. The function must return void and take no arguments to fit onActive().
#define ON_ACTIVE(Window, function) COMMAND(#Window "::" #function, onActive(w, &Window::function))
// Supplies the fields from the command to the check flag. The function is null on purpose: the
// group's signal, which carries the chosen action, is the way to the command, and a connection
// here as well would run it twice.
#define BY_GROUP(slot, group) #slot, nullptr, Reach::Group, &W::group, true
// Also joins a group, but each action runs its own slot with its new checked state: checking the
// floor grid calls setFloorGrid3DPlot(true), unchecking it calls the same slot with false. That
// suits a group whose members are switched independently.
#define SWITCHES(slot, group) COMMAND(#slot, w.slot(on)), Reach::Trigger, &W::group, true
// The slot gets the new checked state and also runs when code changes that state. It joins no
// group, so the nullptr keeps the check flag at its position.
#define ON_TOGGLE(slot) COMMAND(#slot, w.slot(on)), Reach::Toggle, nullptr, true
// The policy is fixed by the row; the checked state is ignored, so a second click sets the same
// policy again. The actions are checkable but join no group, so Qt does not uncheck the others
// when one is chosen.
#define POLICY(policy) \
    COMMAND("setShowWindowsPolicy", w.setShowWindowsPolicy(policy)), Reach::Trigger, nullptr, true
// The private slots of the window, which only its meta-object reaches from here.
#define BY_NAME(window, slot, ...) QMetaObject::invokeMethod(&window, slot, ##__VA_ARGS__)

// To add a command, add a row here, with a member of the window if code needs to reach it
// directly. The name must be unique, because action() and translate() find the action by it.
// Several rows may share one command, as the three paste entries for markers do. Row order is the
// order of creation, and within a group also the order of its actions.
const OwnAction ownActions[] = {
    // Analyses of curves.
    {&W::actionDifferentiate,
     "actionDifferentiate",
     {TR("&Differentiate")},
     nullptr,
     RUNS(differentiate)},
    {&W::actionIntegrate,
     "actionIntegrate",
     {TR("&Integrate ...")},
     nullptr,
     RUNS(showIntegrationDialog)},
    {&W::actionInterpolate,
     "actionInterpolate",
     {TR("Inte&rpolate ...")},
     nullptr,
     RUNS(showInterpolationDialog)},
    {&W::actionTranslateHorizontal,
     "actionTranslateHorizontal",
     {TR("&Horizontal")},
     nullptr,
     RUNS(translateCurveHor)},
    {&W::actionTranslateVertical,
     "actionTranslateVertical",
     {TR("&Vertical")},
     nullptr,
     RUNS(translateCurveVert)},
    {&W::actionSmoothSavGol,
     "actionSmoothSavGol",
     {TR("&Savitzky-Golay...")},
     nullptr,
     RUNS(showSmoothSavGolDialog)},
    {&W::actionSmoothFFT,
     "actionSmoothFFT",
     {TR("&FFT Filter...")},
     nullptr,
     RUNS(showSmoothFFTDialog)},
    {&W::actionSmoothAverage,
     "actionSmoothAverage",
     {TR("Moving Window &Average...")},
     nullptr,
     RUNS(showSmoothAverageDialog)},
    {&W::actionLowPassFilter,
     "actionLowPassFilter",
     {TR("&Low Pass...")},
     nullptr,
     RUNS(lowPassFilterDialog)},
    {&W::actionHighPassFilter,
     "actionHighPassFilter",
     {TR("&High Pass...")},
     nullptr,
     RUNS(highPassFilterDialog)},
    {&W::actionBandPassFilter,
     "actionBandPassFilter",
     {TR("&Band Pass...")},
     nullptr,
     RUNS(bandPassFilterDialog)},
    {&W::actionBandBlockFilter,
     "actionBandBlockFilter",
     {TR("&Band Block...")},
     nullptr,
     RUNS(bandBlockFilterDialog)},
    {&W::actionFFT, "actionFFT", {TR("&FFT...")}, nullptr, RUNS(showFFTDialog)},
    {&W::actionFitLinear, "actionFitLinear", {TR("Fit &Linear")}, nullptr, RUNS(fitLinear)},
    {&W::actionFitPolynomial,
     "actionFitPolynomial",
     {TR("Fit &Polynomial ...")},
     nullptr,
     RUNS(showFitPolynomDialog)},
    {&W::actionFitExpDecay1,
     "actionFitExpDecay1",
     {TR("&First Order ...")},
     nullptr,
     RUNS(showExpDecayDialog)},
    {&W::actionFitExpDecay2,
     "actionFitExpDecay2",
     {TR("&Second Order ...")},
     nullptr,
     RUNS(showTwoExpDecayDialog)},
    {&W::actionFitExpDecay3,
     "actionFitExpDecay3",
     {TR("&Third Order ...")},
     nullptr,
     RUNS(showExpDecay3Dialog)},
    {&W::actionFitExpGrowth,
     "actionFitExpGrowth",
     {TR("Fit Exponential Gro&wth ...")},
     nullptr,
     RUNS(showExpGrowthDialog)},
    {&W::actionFitBoltzmann,
     "actionFitBoltzmann",
     {TR("Fit &Boltzmann (Sigmoidal)")},
     nullptr,
     RUNS(fitSigmoidal)},
    {&W::actionFitGauss, "actionFitGauss", {TR("Fit &Gaussian")}, nullptr, RUNS(fitGauss)},
    {&W::actionFitLorentz, "actionFitLorentz", {TR("Fit Lorent&zian")}, nullptr, RUNS(fitLorentz)},
    {&W::actionFitMultiPeakGauss,
     "actionFitMultiPeakGauss",
     {TR("&Gaussian...")},
     nullptr,
     RUNS(fitMultiPeakGauss)},
    {&W::actionFitMultiPeakLorentz,
     "actionFitMultiPeakLorentz",
     {TR("&Lorentzian...")},
     nullptr,
     RUNS(fitMultiPeakLorentz)},
    {&W::actionFitWizard,
     "actionFitWizard",
     {TR("Fit &Wizard..."), TR("Ctrl+Y")},
     nullptr,
     RUNS(showFitDialog)},
    // Worksheets and matrices.
    {&W::actionStatisticsOnColumns,
     "actionStatisticsOnColumns",
     {TR("Statistics on &Columns"), nullptr, TR("Selected columns statistics")},
     ":/col_stat.xpm",
     RUNS(showColStatistics)},
    {&W::actionStatisticsOnRows,
     "actionStatisticsOnRows",
     {TR("Statistics on &Rows"), nullptr, TR("Selected rows statistics")},
     ":/stat_rows.xpm",
     RUNS(showRowStatistics)},
    {&W::actionCorrelate, "actionCorrelate", {TR("Co&rrelate")}, nullptr, RUNS(correlate)},
    {&W::actionAutoCorrelate,
     "actionAutoCorrelate",
     {TR("&Autocorrelate")},
     nullptr,
     RUNS(autoCorrelate)},
    {&W::actionConvolute, "actionConvolute", {TR("&Convolute")}, nullptr, RUNS(convolute)},
    {&W::actionDeconvolute, "actionDeconvolute", {TR("&Deconvolute")}, nullptr, RUNS(deconvolute)},
    {&W::actionConvertTableToMatrix,
     "actionConvertTableToMatrix",
     {TR("Convert to &Matrix")},
     nullptr,
     COMMAND("convertTableToMatrix", w.convertTableToMatrix())},
    {&W::actionConvertMatrixToTable,
     "actionConvertMatrixToTable",
     {TR("&Convert to Table")},
     nullptr,
     COMMAND("convertMatrixToTable", w.convertMatrixToTable())},
    {&W::actionInvertMatrix, "actionInvertMatrix", {TR("&Invert")}, nullptr, RUNS(invertMatrix)},
    {&W::actionMatrixDeterminant,
     "actionMatrixDeterminant",
     {TR("&Determinant")},
     nullptr,
     RUNS(matrixDeterminant)},
    // Graph formats and export.
    {&W::actionShowPlotDialog,
     "actionShowPlotDialog",
     {TR("&Plot ...")},
     nullptr,
     RUNS(showGeneralPlotDialog)},
    {&W::actionShowScaleDialog,
     "actionShowScaleDialog",
     {TR("&Scales...")},
     nullptr,
     COMMAND("showScaleDialog", w.showScaleDialog())},
    {&W::actionShowAxisDialog,
     "actionShowAxisDialog",
     {TR("&Axes...")},
     nullptr,
     RUNS(showAxisDialog)},
    {&W::actionShowGridDialog,
     "actionShowGridDialog",
     {TR("&Grid ...")},
     nullptr,
     RUNS(showGridDialog)},
    {&W::actionShowTitleDialog,
     "actionShowTitleDialog",
     {TR("&Title ...")},
     nullptr,
     RUNS(showTitleDialog)},
    {&W::actionRescaleToShowAll,
     "actionRescaleToShowAll",
     {TR("&Rescale to Show All"), TR("Ctrl+Shift+R"), TR("Best fit")},
     ":/unzoom.xpm",
     RUNS(setAutoScale)},
    {&W::actionLayerGeometry,
     "actionLayerGeometry",
     {TR("&Layer Geometry")},
     ":/resize.xpm",
     RUNS(showPlotGeometryDialog)},
    {&W::actionExportPDF,
     "actionExportPDF",
     {TR("&Export PDF"), TR("Ctrl+Alt+P"), TR("Export to PDF"), nullptr, true},
     "application-pdf",
     RUNS(exportPDF)},
    // The active window.
    {&W::actionDuplicateWindow,
     "actionDuplicateWindow",
     {TR("&Duplicate"), nullptr, TR("Duplicate window")},
     ":/duplicate.xpm",
     COMMAND("clone", w.clone(w.workspace()->activeProjectWindow()))},
    {&W::actionRenameWindow,
     "actionRenameWindow",
     {TR("&Rename Window")},
     nullptr,
     RUNS(renameActiveWindow)},
    {&W::actionCloseWindow,
     "actionCloseWindow",
     {TR("Close &Window"), TR("Ctrl+W")},
     ":/close.xpm",
     RUNS(closeActiveWindow)},
    {&W::actionWindowGeometry,
     "actionWindowGeometry",
     {TR("Window &Geometry...")},
     ":/resize.xpm",
     RUNS(resizeActiveWindow)},
    {&W::actionHideWindow,
     "actionHideWindow",
     {TR("&Hide Window")},
     nullptr,
     RUNS(hideActiveWindow)},
    {&W::actionActivateWindow,
     "actionActivateWindow",
     {TR("&Activate Window")},
     nullptr,
     RUNS(activateWindow)},
    {&W::actionMinimizeWindow,
     "actionMinimizeWindow",
     {TR("Mi&nimize Window")},
     nullptr,
     RUNS(minimizeWindow)},
    {&W::actionMaximizeWindow,
     "actionMaximizeWindow",
     {TR("Ma&ximize Window")},
     nullptr,
     RUNS(maximizeWindow)},
    {&W::actionResizeWindow,
     "actionResizeWindow",
     {TR("Re&size Window...")},
     ":/resize.xpm",
     RUNS(resizeWindow)},
    {&W::actionEditSurfacePlot,
     "actionEditSurfacePlot",
     {TR("&Surface...")},
     nullptr,
     RUNS(editSurfacePlot)},
    {&W::actionAdd3DData, "actionAdd3DData", {TR("&Data Set...")}, nullptr, RUNS(add3DData)},
    {&W::actionSaveNoteAs, "actionSaveNoteAs", {TR("Save Note As...")}, nullptr, RUNS(saveNoteAs)},
    // Curves and the status bar.
    {&W::actionShowCurvePlotDialog,
     "actionShowCurvePlotDialog",
     {TR("&Plot details...")},
     nullptr,
     RUNS(showCurvePlotDialog)},
    {&W::actionShowCurveWorksheet,
     "actionShowCurveWorksheet",
     {TR("&Worksheet")},
     nullptr,
     RUNS(showCurveWorksheet)},
    {&W::actionEditFunction,
     "actionEditFunction",
     {TR("&Edit Function...")},
     nullptr,
     RUNS(showFunctionDialog)},
    {&W::actionEditCurveRange,
     "actionEditCurveRange",
     {TR("Edit &Range...")},
     nullptr,
     RUNS(showCurveRangeDialog)},
    {&W::actionCurveFullRange,
     "actionCurveFullRange",
     {TR("&Reset to Full Range")},
     nullptr,
     RUNS(setCurveFullRange)},
    {&W::actionRemoveCurve, "actionRemoveCurve", {TR("&Delete")}, ":/close.xpm", RUNS(removeCurve)},
    {&W::actionHideCurve, "actionHideCurve", {TR("&Hide")}, nullptr, RUNS(hideCurve)},
    {&W::actionHideOtherCurves,
     "actionHideOtherCurves",
     {TR("Hide &Other Curves")},
     nullptr,
     RUNS(hideOtherCurves)},
    {&W::actionShowAllCurves,
     "actionShowAllCurves",
     {TR("&Show All Curves")},
     nullptr,
     RUNS(showAllCurves)},
    {&W::actionCopyStatusBarText,
     "actionCopyStatusBarText",
     {TR("&Copy status bar text")},
     nullptr,
     RUNS(copyStatusBarText)},

    // The graph tools, of which exactly one is checked: their group runs the tool.
    {&W::actionDisableGraphTools,
     "actionDisableGraphTools",
     {TR("Disable &tools"), nullptr, TR("Pointer")},
     ":/pointer.xpm",
     BY_GROUP("pickDataTool", dataToolsGroup)},
    {&W::actionZoomIn,
     "actionZoomIn",
     {TR("&Zoom In"), TR("Ctrl++"), TR("Zoom In")},
     ":/zoom.xpm",
     BY_GROUP("pickDataTool", dataToolsGroup)},
    {&W::actionZoomOut,
     "actionZoomOut",
     {TR("Zoom &Out"), TR("Ctrl+-"), TR("Zoom Out")},
     ":/zoomOut.xpm",
     BY_GROUP("pickDataTool", dataToolsGroup)},
    {&W::actionScreenReader,
     "actionScreenReader",
     {TR("S&creen Reader"), nullptr, TR("Screen reader")},
     ":/cursor_16.xpm",
     BY_GROUP("pickDataTool", dataToolsGroup)},
    {&W::actionDataReader,
     "actionDataReader",
     {TR("&Data Reader"), TR("CTRL+D"), TR("Data reader")},
     ":/select.xpm",
     BY_GROUP("pickDataTool", dataToolsGroup)},
    {&W::actionSelectDataRange,
     "actionSelectDataRange",
     {TR("&Select Data Range"), TR("ALT+S"), TR("Select data range")},
     ":/cursors.xpm",
     BY_GROUP("pickDataTool", dataToolsGroup)},
    {&W::actionMoveDataPoints,
     "actionMoveDataPoints",
     {TR("&Move Data Points..."), TR("Ctrl+ALT+M"), TR("Move data points")},
     ":/hand.xpm",
     BY_GROUP("pickDataTool", dataToolsGroup)},
    {&W::actionRemoveBadDataPoints,
     "actionRemoveBadDataPoints",
     {TR("Remove &Bad Data Points..."), TR("Alt+B"), TR("Remove data points")},
     ":/gomme.xpm",
     BY_GROUP("pickDataTool", dataToolsGroup)},

    // The 3D toolbar, which acts on the active 3D plot.
    {&W::actionCoordBox,
     "actionCoordBox",
     {TR("Box"), nullptr, TR("Box"), TR("Box")},
     ":/box.xpm",
     BY_GROUP("pickCoordSystem", coordStyleGroup)},
    {&W::actionCoordFrame,
     "actionCoordFrame",
     {TR("&Frame"), nullptr, TR("Frame"), TR("Frame")},
     ":/free_axes.xpm",
     BY_GROUP("pickCoordSystem", coordStyleGroup)},
    {&W::actionCoordNone,
     "actionCoordNone",
     {TR("No Axes"), nullptr, TR("No axes"), TR("No axes")},
     ":/no_axes.xpm",
     BY_GROUP("pickCoordSystem", coordStyleGroup)},
    {&W::actionGridFront,
     "actionGridFront",
     {nullptr, nullptr, TR("Front grid")},
     ":/frontGrid.xpm",
     SWITCHES(setFrontGrid3DPlot, gridGroup3D)},
    {&W::actionGridBack,
     "actionGridBack",
     {nullptr, nullptr, TR("Back grid")},
     ":/backGrid.xpm",
     SWITCHES(setBackGrid3DPlot, gridGroup3D)},
    {&W::actionGridRight,
     "actionGridRight",
     {nullptr, nullptr, TR("Right grid")},
     ":/leftGrid.xpm",
     SWITCHES(setRightGrid3DPlot, gridGroup3D)},
    {&W::actionGridLeft,
     "actionGridLeft",
     {nullptr, nullptr, TR("Left grid")},
     ":/rightGrid.xpm",
     SWITCHES(setLeftGrid3DPlot, gridGroup3D)},
    {&W::actionGridCeiling,
     "actionGridCeiling",
     {nullptr, nullptr, TR("Ceiling grid")},
     ":/ceilGrid.xpm",
     SWITCHES(setCeilGrid3DPlot, gridGroup3D)},
    {&W::actionGridFloor,
     "actionGridFloor",
     {nullptr, nullptr, TR("Floor grid")},
     ":/floorGrid.xpm",
     SWITCHES(setFloorGrid3DPlot, gridGroup3D)},
    {&W::actionPerspective,
     "actionPerspective",
     {TR("Enable perspective"), nullptr, TR("Enable perspective"), TR("Enable perspective")},
     ":/perspective.xpm",
     ON_TOGGLE(togglePerspective)},
    {&W::actionResetRotation,
     "actionResetRotation",
     {TR("Reset rotation"), nullptr, TR("Reset rotation"), TR("Reset rotation")},
     ":/reset_rotation.xpm",
     RUNS(resetRotation)},
    {&W::actionFitFrame,
     "actionFitFrame",
     {TR("Fit frame to window"), nullptr, TR("Fit frame to window"), TR("Fit frame to window")},
     ":/fit_frame.xpm",
     RUNS(fitFrameToLayer)},
    {&W::actionStyleWireframe,
     "actionStyleWireframe",
     {TR("Wireframe"), nullptr, TR("Wireframe"), TR("Wireframe")},
     ":/lineMesh.xpm",
     BY_GROUP("pickPlotStyle", plotStyleGroup)},
    {&W::actionStyleHiddenLine,
     "actionStyleHiddenLine",
     {TR("Hidden Line"), nullptr, TR("Hidden line"), TR("Hidden line")},
     ":/grid_only.xpm",
     BY_GROUP("pickPlotStyle", plotStyleGroup)},
    {&W::actionStylePolygons,
     "actionStylePolygons",
     {TR("Polygon Only"), nullptr, TR("Polygon only"), TR("Polygon only")},
     ":/no_grid.xpm",
     BY_GROUP("pickPlotStyle", plotStyleGroup)},
    {&W::actionStyleMeshPolygons,
     "actionStyleMeshPolygons",
     {TR("Mesh & Filled Polygons"), nullptr, TR("Mesh & filled Polygons"),
      TR("Mesh & filled Polygons")},
     ":/grid_poly.xpm",
     BY_GROUP("pickPlotStyle", plotStyleGroup)},
    {&W::actionStyleDots,
     "actionStyleDots",
     {TR("Dots"), nullptr, TR("Dots"), TR("Dots")},
     ":/pointsMesh.xpm",
     BY_GROUP("pickPlotStyle", plotStyleGroup)},
    {&W::actionStyleCones,
     "actionStyleCones",
     {TR("Cones"), nullptr, TR("Cones"), TR("Cones")},
     ":/cones.xpm",
     BY_GROUP("pickPlotStyle", plotStyleGroup)},
    {&W::actionStyleCrosshairs,
     "actionStyleCrosshairs",
     {TR("Crosshairs"), nullptr, TR("Crosshairs"), TR("Crosshairs")},
     ":/crosses.xpm",
     BY_GROUP("pickPlotStyle", plotStyleGroup)},
    {&W::actionStyleBars,
     "actionStyleBars",
     {TR("Bars"), nullptr, TR("Bars"), TR("Bars")},
     ":/plot_bars.xpm",
     BY_GROUP("pickPlotStyle", plotStyleGroup)},
    {&W::actionFloorData,
     "actionFloorData",
     {TR("Floor Data Projection"), nullptr, TR("Floor data projection"),
      TR("Floor data projection")},
     ":/floor.xpm",
     BY_GROUP("pickFloorStyle", floorStyleGroup)},
    {&W::actionFloorIsolines,
     "actionFloorIsolines",
     {TR("Floor Isolines"), nullptr, TR("Floor isolines"), TR("Floor isolines")},
     ":/isolines.xpm",
     BY_GROUP("pickFloorStyle", floorStyleGroup)},
    {&W::actionFloorEmpty,
     "actionFloorEmpty",
     {TR("Empty Floor"), nullptr, TR("Empty floor"), TR("Empty floor")},
     ":/no_floor.xpm",
     BY_GROUP("pickFloorStyle", floorStyleGroup)},
    {&W::actionAnimation,
     "actionAnimation",
     {TR("Animation"), nullptr, TR("Animation"), TR("Animation")},
     ":/movie.xpm",
     ON_TOGGLE(toggle3DAnimation)},

    // The Windows menu, which is filled when it opens.
    {nullptr, "actionCascadeWindows", {TR("&Cascade")}, nullptr, RUNS(cascade)},
    {nullptr,
     "actionTileWindows",
     {TR("&Tile")},
     nullptr,
     COMMAND("QMdiArea::tileSubWindows", w.workspace()->tileSubWindows())},
    {nullptr, "actionMoreWindows", {TR("More windows...")}, nullptr, RUNS(showMoreWindows)},

    // The explorer's context menus. The keys they show are those the explorer's views answer
    // to themselves.
    {nullptr, "actionNewFolder", {TR("New F&older"), "F7"}, "folder-explorer", RUNS(addFolder)},
    {nullptr,
     "actionAdjustColumns",
     {TR("Auto &Column Width")},
     nullptr,
     COMMAND("FolderListView::adjustColumns", w.windowListView()->adjustColumns())},
    {nullptr,
     "actionDeleteSelection",
     {TR("&Delete Selection"), "F8"},
     nullptr,
     RUNS(deleteSelectedItems)},
    {nullptr, "actionFindInFolder", {TR("&Find...")}, nullptr, RUNS(showFindDialogue)},
    {nullptr, "actionAppendProject", {TR("App&end Project...")}, nullptr, RUNS(appendProject)},
    {nullptr,
     "actionSaveFolderAsProject",
     {TR("Save &As Project...")},
     nullptr,
     RUNS(saveAsProject)},
    {nullptr,
     "actionSaveProjectAsFromFolder",
     {TR("Save Project &As...")},
     nullptr,
     RUNS(saveProjectAs)},
    {nullptr,
     "actionShowAllFolderWindows",
     {TR("&Show All Windows")},
     nullptr,
     RUNS(showAllFolderWindows)},
    {nullptr,
     "actionHideAllFolderWindows",
     {TR("&Hide All Windows")},
     nullptr,
     RUNS(hideAllFolderWindows)},
    {nullptr,
     "actionDeleteFolder",
     {TR("&Delete Folder"), "F8"},
     ":/close.xpm",
     RUNS(deleteFolder)},
    {nullptr, "actionRenameFolder", {TR("&Rename"), "F2"}, nullptr, RUNS(startRenameFolder)},
    {nullptr, "actionViewNoWindows", {TR("&None")}, nullptr, POLICY(W::HideAllWindows)},
    {nullptr,
     "actionViewFolderWindows",
     {TR("&Windows in Active Folder")},
     nullptr,
     POLICY(W::ActiveFolderWindows)},
    {nullptr,
     "actionViewSubfolderWindows",
     {TR("Windows in &Active Folder && Subfolders")},
     nullptr,
     POLICY(W::FolderAndSubfolderWindows)},
    {nullptr, "actionFolderProperties", {TR("&Properties...")}, nullptr, RUNS(folderProperties)},
    {nullptr, "actionWindowProperties", {TR("&Properties...")}, nullptr, RUNS(windowProperties)},

    // The context menus of the workspace's windows, for the active one.
    {nullptr, "actionPasteLayer", {TR("&Paste Layer")}, "edit-paste", RUNS(pasteSelection)},
    {nullptr,
     "actionCopyPage",
     {TR("&Copy Page")},
     "edit-copy",
     ON_ACTIVE(MultiLayer, copyAllLayers)},
    {nullptr, "actionExportPage", {TR("E&xport Page")}, nullptr, RUNS(exportGraph)},
    {nullptr, "actionChoose3DData", {TR("Choose &Data Set...")}, nullptr, RUNS(change3DData)},
    {nullptr, "actionChoose3DMatrix", {TR("Choose &Matrix...")}, nullptr, RUNS(change3DMatrix)},
    {nullptr,
     "actionClear3DPlot",
     {TR("C&lear")},
     "edit-delete-selection",
     ON_ACTIVE(Graph3D, clearData)},
    {nullptr, "actionAdd3DMatrixPlot", {TR("&Matrix...")}, nullptr, RUNS(add3DMatrixPlot)},
    {nullptr, "actionCopy3DPlot", {TR("&Copy Graph")}, "edit-copy", ON_ACTIVE(Graph3D, copyImage)},
    {nullptr, "actionExport3DPlot", {TR("&Export")}, nullptr, RUNS(exportGraph)},
    {nullptr, "actionMatrixCut", {TR("Cu&t")}, "edit-cut", ON_ACTIVE(Matrix, cutSelection)},
    {nullptr, "actionMatrixCopy", {TR("&Copy")}, "edit-copy", ON_ACTIVE(Matrix, copySelection)},
    {nullptr, "actionMatrixPaste", {TR("&Paste")}, "edit-paste", ON_ACTIVE(Matrix, pasteSelection)},
    {nullptr, "actionMatrixInsertRow", {TR("&Insert Row")}, nullptr, ON_ACTIVE(Matrix, insertRow)},
    {nullptr,
     "actionMatrixInsertColumn",
     {TR("&Insert Column")},
     nullptr,
     ON_ACTIVE(Matrix, insertColumn)},
    {nullptr,
     "actionMatrixDeleteRows",
     {TR("&Delete Rows")},
     ":/close.xpm",
     ON_ACTIVE(Matrix, deleteSelectedRows)},
    {nullptr,
     "actionMatrixDeleteColumns",
     {TR("&Delete Columns")},
     ":/close.xpm",
     ON_ACTIVE(Matrix, deleteSelectedColumns)},
    {nullptr,
     "actionMatrixClear",
     {TR("Clea&r")},
     "edit-delete-selection",
     ON_ACTIVE(Matrix, clearSelection)},

    // The context menus of a graph window's layer and of its selected marker.
    {nullptr,
     "actionPixelLineProfile",
     {TR("&View Pixel Line profile")},
     ":/pixelProfile.xpm",
     RUNS(pixelLineProfile)},
    {nullptr, "actionIntensityTable", {TR("&Intensity Matrix")}, nullptr, RUNS(intensityTable)},
    {nullptr, "actionMarkerCut", {TR("&Cut")}, "edit-cut", RUNS(cutSelection)},
    {nullptr, "actionMarkerCopy", {TR("&Copy")}, "edit-copy", RUNS(copySelection)},
    {nullptr, "actionMarkerDelete", {TR("&Delete")}, "edit-delete-selection", RUNS(clearSelection)},
    {nullptr, "actionTextProperties", {TR("&Properties...")}, nullptr, RUNS(showTextDialog)},
    {nullptr, "actionLineProperties", {TR("&Properties...")}, nullptr, RUNS(showLineDialog)},
    {nullptr, "actionImageProperties", {TR("&Properties...")}, nullptr, RUNS(showImageDialog)},
    {nullptr,
     "actionRemovePie",
     {TR("Re&move Pie Curve")},
     nullptr,
     COMMAND("Graph::removePie", onActiveLayer(w, &Graph::removePie))},
    {nullptr,
     "actionPasteText",
     {TR("&Paste Text")},
     "edit-paste",
     ON_ACTIVE(MultiLayer, pasteMarker)},
    {nullptr,
     "actionPasteLine",
     {TR("&Paste Line/Arrow")},
     "edit-paste",
     ON_ACTIVE(MultiLayer, pasteMarker)},
    {nullptr,
     "actionPasteImage",
     {TR("&Paste Image")},
     "edit-paste",
     ON_ACTIVE(MultiLayer, pasteMarker)},
    {nullptr, "actionCopyLayer", {TR("&Layer")}, nullptr, RUNS(copyActiveLayer)},
    {nullptr,
     "actionCopyGraphWindow",
     {TR("&Window")},
     nullptr,
     ON_ACTIVE(MultiLayer, copyAllLayers)},
    {nullptr, "actionExportLayer", {TR("&Layer")}, nullptr, RUNS(exportLayer)},
    {nullptr, "actionExportGraphWindow", {TR("&Window")}, nullptr, RUNS(exportGraph)},
    {nullptr, "actionPrintLayer", {TR("&Layer")}, nullptr, ON_ACTIVE(MultiLayer, printActiveLayer)},
    {nullptr, "actionPrintGraphWindow", {TR("&Window")}, nullptr, ON_ACTIVE(MultiLayer, print)},
    {nullptr,
     "actionGraphGeometry",
     {TR("&Geometry...")},
     ":/resize.xpm",
     ON_ACTIVE(MultiLayer, showGeometryDialog)},
    // The general plot details, as the Format menu's "&Plot ..." opens them.
    {nullptr,
     "actionLayerProperties",
     {TR("P&roperties...")},
     nullptr,
     COMMAND("showGeneralPlotDialog", w.actionShowPlotDialog->trigger())},
    {nullptr,
     "actionDeleteLayer",
     {TR("&Delete Layer")},
     ":/close.xpm",
     ON_ACTIVE(MultiLayer, confirmRemoveLayer)},
};

// The form's actions.
using U = Ui_ApplicationWindow;
// These actions exist already, with text and shortcut from the form, so a row adds an icon and a
// command. The basic plot types are missing here because mapPlotTypes() handles them through a
// signal mapper. The bar and scatter entries for matrices emit triggered() of their worksheet
// twins, so whatever is connected to those runs for them too.
const FormCommand formCommands[] = {
    {&U::actionNewProject, "edit-new", RUNS(newKvw)},
    {&U::actionNewTable, ":/table.xpm", COMMAND("newTable", w.newTable())},
    {&U::actionNewMatrix, ":/new_matrix.xpm", COMMAND("newMatrix", w.newMatrix())},
    {&U::actionNewNote, ":/new_note.xpm", COMMAND("newNote", w.newNote())},
    {&U::actionNewGraph, ":/new_graph.xpm", RUNS(newGraph)},
    {&U::actionNewFunctionPlot, ":/newF.xpm", RUNS(functionDialog)},
    {&U::actionNew3DSurfacePlot, ":/newFxy.xpm", RUNS(newSurfacePlot)},
    {&U::actionOpenKvw, "project-open", RUNS(openKvw)},
    {&U::actionOpenImage, nullptr, RUNS(loadImage)},
    {&U::actionImportImage, nullptr, COMMAND("importImage", w.importImage())},
    {&U::actionSaveProject, "document-save", RUNS(saveProject)},
    {&U::actionSaveProjectAs, nullptr, RUNS(saveProjectAs)},
    {&U::actionOpenTemplate, "template-open", RUNS(openTemplate)},
    {&U::actionSaveAsTemplate, "template-save", RUNS(saveAsTemplate)},
    {&U::actionExportCurrentGraph, nullptr, RUNS(exportGraph)},
    {&U::actionExportAllGraphs, nullptr, RUNS(exportAllGraphs)},
    {&U::actionPrint, "edit-print", RUNS(print)},
    {&U::actionPrintAllPlots, nullptr, RUNS(printAllPlots)},
    {&U::actionExportASCII, nullptr, RUNS(showExportASCIIDialog)},
    {&U::actionImportASCII, "import-ascii-filter", RUNS(importASCII)},
    {&U::actionQuit, ":/quit.xpm",
     COMMAND("QApplication::closeAllWindows", QApplication::closeAllWindows())},

    {&U::actionUndo, "edit-undo", RUNS(undo)},
    {&U::actionRedo, "edit-redo", RUNS(redo)},
    {&U::actionCutSelection, "edit-cut", RUNS(cutSelection)},
    {&U::actionCopySelection, "edit-copy", RUNS(copySelection)},
    {&U::actionPasteSelection, "edit-paste", RUNS(pasteSelection)},
    {&U::actionClearSelection, "edit-delete-selection", RUNS(clearSelection)},
    {&U::actionDeleteFitTables, ":/close.xpm", RUNS(deleteFitTables)},
    {&U::actionClearLogInfo, nullptr, RUNS(clearLogInfo)},
    {&U::actionPreferences, nullptr, RUNS(showPreferencesDialog)},

    {&U::actionShowFileToolbar, nullptr},
    {&U::actionShowEditToolbar, nullptr},
    {&U::actionShowGraphToolbar, nullptr},
    {&U::actionShowPlotToolbar, nullptr},
    {&U::actionShowTableToolbar, nullptr},
    {&U::actionShowMatrixPlotToolbar, nullptr},
    {&U::actionShow3DSurfacePlotToolbar, nullptr},
    {&U::actionLockToolbars, "lock",
     COMMAND("lockToolbars", BY_NAME(w, "lockToolbars", Q_ARG(bool, on))), Reach::Toggle},
    {&U::actionShowExplorer, "folder-explorer"},
    {&U::actionShowResultsLog, ":/log.xpm"},
    {&U::actionShowConsole, nullptr},
    {&U::actionShowUndoRedoHistory, nullptr, RUNS(showUndoRedoHistory)},
    {&U::actionPlotWizard, ":/wizard.xpm", RUNS(showPlotWizard)},

    {&U::actionAddRemoveCurve, ":/curves.xpm", RUNS(showCurvesDialog)},
    {&U::actionAddErrorBars, ":/yerror.xpm", RUNS(addErrorBars)},
    {&U::actionAddFunctionCurve, ":/fx.xpm", RUNS(addFunctionCurve)},
    {&U::actionAddText, ":/text.xpm", RUNS(addText)},
    {&U::actionDrawArrow, ":/arrow.xpm"},
    {&U::actionDrawLine, ":/lPlot.xpm"},
    {&U::actionAddTimeStamp, ":/clock.xpm", RUNS(addTimeStamp)},
    {&U::actionAddImage, ":/monalisa.xpm", RUNS(addImage)},
    {&U::actionNewLegend, ":/legend.xpm", RUNS(newLegend)},
    {&U::actionAutomaticLayout, ":/auto_layout.xpm", RUNS(autoArrangeLayers)},
    {&U::actionAddLayer, ":/newLayer.xpm", RUNS(addLayer)},
    {&U::actionRemoveLayer, "edit-delete-selection", RUNS(deleteLayer)},
    {&U::actionArrangeLayers, ":/arrangeLayers.xpm", RUNS(showLayerDialog)},

    {&U::actionPlot2DPie, ":/pie.xpm", RUNS(plotPie)},
    {&U::actionPlot2DVectorsXYXY, ":/vectXYXY.xpm", RUNS(plotVectXYXY)},
    {&U::actionPlot2DVectorsXYAM, ":/vectXYAM.xpm", RUNS(plotVectXYAM)},
    {&U::actionPlot2DStatStackedHistogram, ":/stacked_hist.xpm", RUNS(plotStackedHistograms)},
    {&U::actionPanelVertical2Layers, ":/panel_v2.xpm", RUNS(plot2VerticalLayers)},
    {&U::actionPanelHorizontal2Layers, ":/panel_h2.xpm", RUNS(plot2HorizontalLayers)},
    {&U::actionPanel4Layers, ":/panel_4.xpm", RUNS(plot4Layers)},
    {&U::actionPanelStackedLayers, ":/stacked.xpm", RUNS(plotStackedLayers)},

    {&U::actionPlot3DRibbon, ":/ribbon.xpm", RUNS(plot3DRibbon)},
    {&U::actionPlot3DBar, ":/bars.xpm", RUNS(plot3DBars)},
    {&U::actionPlot3DScatter, ":/scatter.xpm", RUNS(plot3DScatter)},
    {&U::actionPlot3DTrajectory, ":/trajectory.xpm", RUNS(plot3DTrajectory)},
    {&U::action3DWireFrame, ":/lineMesh.xpm", RUNS(plot3DWireframe)},
    {&U::action3DHiddenLine, ":/grid_only.xpm", RUNS(plot3DHiddenLine)},
    {&U::action3DPolygons, ":/no_grid.xpm", RUNS(plot3DPolygons)},
    {&U::action3DWireSurface, ":/grid_poly.xpm", RUNS(plot3DWireSurface)},
    {&U::action3DBar, ":/bars.xpm",
     COMMAND("plot3DBars", emit w.ui()->actionPlot3DBar->triggered(on))},
    {&U::action3DScatter, ":/scatter.xpm",
     COMMAND("plot3DScatter", emit w.ui()->actionPlot3DScatter->triggered(on))},
    {&U::action3DCountourColorFill, ":/color_map.xpm", RUNS(plotColorMap)},
    {&U::action3DCountourLines, ":/contour_map.xpm", RUNS(plotContour)},
    {&U::action3DGreyScaleMap, ":/gray_map.xpm", RUNS(plotGrayScale)},

    // The menu of a note window connects the last three to that note.
    {&U::actionScriptingLanguage, nullptr, RUNS(showScriptingLangDialog)},
    {&U::actionRestartScripting, nullptr, RUNS(restartScriptingEnv)},
    {&U::actionExecute, nullptr},
    {&U::actionExecuteAll, nullptr},
    {&U::actionEvaluateExpression, nullptr},

    {&U::actionHelp, nullptr, COMMAND("showHelp", BY_NAME(w, "showHelp"))},
    {&U::actionHomepage, nullptr, RUNS(showHomePage)},
    {&U::actionVisitForum, nullptr, RUNS(showForums)},
    {&U::actionReportBug, nullptr, RUNS(showBugTracker)},
    {&U::actionAbout, nullptr, RUNS(about)},
};

// Serves both the first setup and each language switch. A null field is skipped, so the action
// keeps what it had there; it is not cleared. Since each text is made anew from the table,
// repeated calls do not build on earlier results.
void setTexts(QAction *action, const ActionTexts &texts)
{
    if (texts.text) {
        // tr() looks in the context "ApplicationWindow", the one TR marks the texts with. A text
        // without a translation comes back unchanged.
        QString text = W::tr(texts.text);
        // The dots are added after the translation, as the translators' entry lacks them: for the
        // PDF export, "&Export PDF" is looked up and the menu shows "Export PDF...". Texts that
        // already contain their dots leave the flag false.
        if (texts.ellipsis)
            text += QLatin1String("...");
        action->setText(text);
    }
    // The key is translated before it is parsed. Where the table has none, no shortcut is set, not
    // even an empty one.
    if (texts.shortcut)
        action->setShortcut(QKeySequence(W::tr(texts.shortcut)));
    if (texts.toolTip)
        action->setToolTip(W::tr(texts.toolTip));
    if (texts.statusTip)
        action->setStatusTip(W::tr(texts.statusTip));
}

//! Registers \a action under \a name in \a manager with the command it runs, and connects it so
//! that \a run carries the command out for \a window.
void listCommand(W *window, ActionManager *manager, QAction *action, const QString &name,
                 const char *command, void (*run)(W &, bool), Reach reach)
{
    // The name comes as an argument because the two tables differ: a form action is listed under
    // its object name, an own action under the name in its row, as its object name is empty.
    manager->addAction(action, name);
    manager->setCommand(name, QLatin1String(command));
    // The lambda copies the window pointer and the function pointer, so it does not depend on this
    // call's variables. Naming the window as the context object ends the connection when the
    // window is destroyed. Reach::Group matches neither branch and stays unconnected.
    if (reach == Reach::Trigger)
        QObject::connect(action, &QAction::triggered, window,
                         [window, run](bool on) { run(*window, on); });
    else if (reach == Reach::Toggle)
        QObject::connect(action, &QAction::toggled, window,
                         [window, run](bool on) { run(*window, on); });
}

} // namespace

// Just stores the window. No action exists until create() is called, which lets the window set up
// its form in between.
MainWindowActions::MainWindowActions(ApplicationWindow *parent) : QObject(parent), m_main(parent)
{ }

// Turns a name from the tables into an icon in one of three ways: null gives an empty icon,
// ":/close.xpm" is read from the program's resources, and a name such as "edit-copy" goes to the
// icon loader.
QIcon MainWindowActions::icon(const char *name)
{
    if (!name)
        return QIcon();
    const QString icon = QLatin1String(name);
    // The prefix ":/" is Qt's mark for a compiled-in resource, so it alone tells a picture file
    // from the name of a themed icon. A new row with a resource must keep it.
    if (icon.startsWith(QLatin1String(":/")))
        return QIcon(QPixmap(icon));
    return IconLoader::load(icon, IconLoader::Themed);
}

// Finds an action by the name it was registered under. The manager is made in create(), so a call
// before that would go through a pointer that is not set yet.
QAction *MainWindowActions::action(const char *name) const
{
    return m_manager->action(QLatin1String(name));
}

// Reads the mapping of mapPlotTypes() backwards, from curve type to action. The pairs come in
// ascending order of the type code, not in the order of the menu.
QList<QPair<int, QAction *>> MainWindowActions::plotTypes() const
{
    QList<QPair<int, QAction *>> actions;
    // The bounds are part of the contract: a curve type with a code above 15 could be mapped and
    // would work from the menu, yet would be missing from this list. Raise the limit along with
    // such a type.
    for (int code = 0; code <= 15; ++code) {
        // mapping() returns null for a code that no action has, and the cast passes null on. Gaps
        // in the codes are thus left out, and the list can be shorter than 16.
        if (auto *action = qobject_cast<QAction *>(m_plotTypeMapper->mapping(code)))
            actions.append({code, action});
    }
    return actions;
}

// Gives the basic plot types one common path: each action triggers the mapper, which passes on the
// curve type as a number. A single receiver can then serve them all. The mapper belongs to the
// window, and plotTypes() reads it later.
void MainWindowActions::mapPlotTypes()
{
    Ui_ApplicationWindow *ui = m_main->ui();
    // The order of the plot menu is not that of the curve types.
    m_plotTypeMapper = new QSignalMapper(m_main);
    // A local array, since it holds pointers to the form's actions, which do not exist when the
    // constant tables above are built. A new type needs a row with its action, icon and curve
    // type.
    const struct {
        QAction *action;
        const char *icon;
        // Becomes the mapper's integer id, so two rows must not share a type: plotTypes() asks for
        // one action per code.
        Graph::CurveType type;
    } plotTypes[] = {
        {ui->actionPlot2DLine, ":/lPlot.xpm", Graph::Line},
        {ui->actionPlot2DScatter, ":/pPlot.xpm", Graph::Scatter},
        {ui->actionPlot2DLineSymbol, ":/lpPlot.xpm", Graph::LineSymbols},
        {ui->actionPlot2DVerticalDropLines, ":/dropLines.xpm", Graph::VerticalDropLines},
        {ui->actionPlot2DSpline, ":/spline.xpm", Graph::Spline},
        {ui->actionPlot2DHorizontalSteps, ":/hor_steps.xpm", Graph::HorizontalSteps},
        {ui->actionPlot2DVerticalSteps, ":/vert_steps.xpm", Graph::VerticalSteps},
        {ui->actionPlot2DVerticalBars, ":/vertBars.xpm", Graph::VerticalBars},
        {ui->actionPlot2DHorizontalBars, ":/hBars.xpm", Graph::HorizontalBars},
        {ui->actionPlot2DArea, ":/area.xpm", Graph::Area},
        {ui->actionPlot2DStatHistogram, ":/histogram.xpm", Graph::Histogram},
        {ui->actionPlot2DStatBox, ":/boxPlot.xpm", Graph::Box},
    };
    for (const auto &plotType : plotTypes) {
        plotType.action->setIcon(icon(plotType.icon));
        // QSignalMapper::map() is overloaded; qOverload<>() picks the version without arguments,
        // which identifies the action as the sender of the signal. The checked state that
        // triggered() carries is dropped.
        connect(plotType.action, &QAction::triggered, m_plotTypeMapper,
                qOverload<>(&QSignalMapper::map));
        // Without this entry the mapper would receive the signal but have no number to pass on for
        // the action.
        m_plotTypeMapper->setMapping(plotType.action, plotType.type);
    }
}

// Meant to run once, after the form is set up. The order matters: the groups must exist before the
// rows that join them, and the manager before listCommand() registers anything. A second call
// would create a second set of own actions and connect the form's commands twice.
void MainWindowActions::create()
{
    // Independent of the manager: the plot type actions are not registered there, so action() is
    // not the way to reach them; plotTypes() is.
    mapPlotTypes();
    W *const main = m_main;
    m_manager = new ActionManager;
    // The manager is made without a parent and then handed to the window, which deletes it along
    // with its other children.
    m_manager->setParent(main);
    // A new QActionGroup is exclusive, so checking one graph tool unchecks the one before it.
    // Nothing is checked yet at this point.
    main->dataToolsGroup = new QActionGroup(main);
    // The loop assigns through pointers to members, so each group of the 3D toolbar lands in its
    // own field of the window. The rows below look the groups up in the same fields.
    for (QActionGroup *W::*group :
         {&W::coordStyleGroup, &W::gridGroup3D, &W::plotStyleGroup, &W::floorStyleGroup})
        main->*group = new QActionGroup(main);
    // Grids can be shown in any combination, for example floor and back together. In an exclusive
    // group, checking the back grid would uncheck the floor.
    main->gridGroup3D->setExclusive(false);

    for (const OwnAction &own : ownActions) {
        // An action in a group is owned by the group, the others by the window; as the groups are
        // children of the window, it ends up deleting them all. The cast is needed because a group
        // and a window pointer have no common type for the conditional operator.
        QObject *owner = own.group ? static_cast<QObject *>(main->*own.group) : main;
        // Created without a text, since setTexts() fills it in below by the same route that a
        // language switch takes.
        auto *action = new QAction(icon(own.icon), QString(), owner);
        action->setCheckable(own.checkable);
        setTexts(action, own.texts);
        // Rows without a member can be reached later through action() alone, which makes their
        // registered name part of the interface.
        if (own.member)
            main->*own.member = action;
        // Qt already adds an action to a group that is passed as its parent; adding it once more
        // has no further effect and states the membership openly.
        if (own.group)
            (main->*own.group)->addAction(action);
        // Connected last, when the icon, the texts, the check flag and the group are in place, so
        // nothing in the setup above can run a command.
        listCommand(main, m_manager, action, QLatin1String(own.name), own.command, own.run,
                    own.reach);
    }
    for (const FormCommand &form : formCommands) {
        // Applies the row's member pointer to the window's form. The action is the form's own
        // object, so ownership stays where it was.
        QAction *action = main->ui()->*form.action;
        // Set for each row, those without a command included: the explorer and results log entries
        // get their icon here although nothing is connected to them.
        action->setIcon(icon(form.icon));
        // Rows without a command are neither registered nor connected, so action() must not be
        // expected to find them. For the others the object name given in the form is the key, and
        // renaming the action there changes it.
        if (form.command)
            listCommand(main, m_manager, action, action->objectName(), form.command, form.run,
                        form.reach);
    }
}

// To be called after the translators have the new language, since tr() answers from what is
// installed at that moment. It goes through the own actions only: the texts of the form's actions
// are not touched here, nor are icons, groups and connections.
void MainWindowActions::translate()
{
    // Each action is looked up by its registered name and not through its member, because the
    // context menu entries have none. Fields that are null in the row keep their earlier value.
    for (const OwnAction &own : ownActions) {
        // A note's command keeps the language it was made in, as the form's commands do.
        if (own.member != &W::actionSaveNoteAs)
            setTexts(action(own.name), own.texts);
    }
}

#undef TR
#undef COMMAND
#undef RUNS
#undef ON_ACTIVE
#undef BY_GROUP
#undef SWITCHES
#undef ON_TOGGLE
#undef POLICY
#undef BY_NAME
