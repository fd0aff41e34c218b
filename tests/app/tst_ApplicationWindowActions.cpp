/*
 * Compares the actions of the main window's form with a table written out by hand, then checks
 * their start state, the stored settings behind the view toggles and the Quit command. One test
 * makes sure that table and form hold the same actions; another runs each row against a window
 * that records the slots it is asked to run. The rows share that window, which main() builds on
 * demand. Tests that depend on stored settings write them, build a window of their own and remove
 * the settings again. The quit test gives the shared window away, so a later call of main() builds
 * a new one.
 */
#include "app/ApplicationWindow.h"
#include "common/HiddenToolbarSettings.h"
#include "common/IconImage.h"
#include "common/RecordingWindow.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// What a trigger reaches: a slot as the recording window names it, the object name of the
// toolbar or dock that a toggle shows, "closeAllWindows" for the application's, or nothing.
struct CatalogueRow {
    // The object name in the form, which is also the tag of the test row and the key to find the
    // action in the window.
    const char *action;
    const char *text;
    // Written as QKeySequence reads it, and empty for an action without one. No two rows may share
    // a shortcut.
    const char *shortcut;
    //! ":/" a picture compiled in, another name a themed icon, empty none.
    const char *icon;
    // A slot that takes an argument is named with its value, as in selectPlotType(0), so that
    // actions sharing a slot can be told apart.
    const char *reached;
};

// Rows are looked up by name, so their order does not matter. A new action in the form needs a row
// here and a higher count in the tests that expect 102.
const CatalogueRow catalogue[] = {
    {"actionNewProject", "&New Project", "Ctrl+N", "edit-new", "newKvw"},
    {"actionNewTable", "N&ew Table", "Ctrl+T", ":/table.xpm", "newTable"},
    {"actionNewMatrix", "New &Matrix", "Ctrl+M", ":/new_matrix.xpm", "newMatrix"},
    {"actionNewNote", "New Note/&Script", "", ":/new_note.xpm", "newNote"},
    {"actionNewGraph", "New &Graph", "Ctrl+G", ":/new_graph.xpm", "newGraph"},
    {"actionNewFunctionPlot", "New &Function Plot", "Ctrl+F", ":/newF.xpm", "functionDialog"},
    {"actionNew3DSurfacePlot", "New &3D Surface Plot", "Ctrl+Alt+Z", ":/newFxy.xpm",
     "newSurfacePlot"},
    {"actionOpenKvw", "&Open...", "Ctrl+O", "project-open", "openKvw"},
    {"actionOpenImage", "Open Image &File...", "Ctrl+I", "", "loadImage"},
    {"actionImportImage", "&Import Image...", "", "", "importImage"},
    {"actionSaveProject", "&Save Project", "Ctrl+S", "document-save", "saveProject"},
    {"actionSaveProjectAs", "Sa&ve Project As...", "", "", "saveProjectAs"},
    {"actionOpenTemplate", "Open Template...", "", "template-open", "openTemplate"},
    {"actionSaveAsTemplate", "Save As Template...", "", "template-save", "saveAsTemplate"},
    {"actionExportCurrentGraph", "&Current...", "Alt+G", "", "exportGraph"},
    {"actionExportAllGraphs", "&All..", "Alt+X", "", "exportAllGraphs"},
    {"actionPrint", "&Print...", "Ctrl+P", "edit-print", "print"},
    {"actionPrintAllPlots", "Print A&ll Plots...", "", "", "printAllPlots"},
    {"actionExportASCII", "E&xport ASCII...", "", "", "showExportASCIIDialog"},
    {"actionImportASCII", "I&mport ASCII...", "Ctrl+K", "import-ascii-filter", "importASCII"},
    {"actionQuit", "&Quit", "Ctrl+Q", ":/quit.xpm", "closeAllWindows"},

    {"actionUndo", "&Undo", "Ctrl+Z", "edit-undo", "undo"},
    {"actionRedo", "&Redo", "Ctrl+R", "edit-redo", "redo"},
    {"actionCutSelection", "&Cut Selection", "Ctrl+X", "edit-cut", "cutSelection"},
    {"actionCopySelection", "Copy &Selection", "Ctrl+C", "edit-copy", "copySelection"},
    {"actionPasteSelection", "&Paste Selection", "Ctrl+V", "edit-paste", "pasteSelection"},
    {"actionClearSelection", "Cl&ear Selection", "Backspace", "edit-delete-selection",
     "clearSelection"},
    {"actionDeleteFitTables", "&Delete Fit Tables", "", ":/close.xpm", "deleteFitTables"},
    {"actionClearLogInfo", "Clear &Log Information", "", "", "clearLogInfo"},
    {"actionPreferences", "Pre&ferences...", "", "", "showPreferencesDialog"},

    {"actionShowFileToolbar", "&File", "", "", "file_tools"},
    {"actionShowEditToolbar", "&Edit", "", "", "edit_tools"},
    {"actionShowGraphToolbar", "&Graph", "", "", "graph_tools"},
    {"actionShowPlotToolbar", "&Plot", "", "", "plot_tools"},
    {"actionShowTableToolbar", "&Table", "", "", "table_tools"},
    {"actionShowMatrixPlotToolbar", "&Matrix Plot", "", "", "matrix_plot_tools"},
    {"actionShow3DSurfacePlotToolbar", "&3D Surface Plot", "", "", "graph_3D_tools"},
    {"actionLockToolbars", "&Lock Toolbars", "", "lock", "lockToolbars(true)"},
    {"actionShowExplorer", "&Project Explorer", "Ctrl+E", "folder-explorer", "explorerWindow"},
    {"actionShowResultsLog", "&Results Log", "", ":/log.xpm", "logWindow"},
    {"actionShowConsole", "&Console", "", "", "consoleWindow"},
    {"actionShowUndoRedoHistory", "&Undo/Redo History", "", "", "showUndoRedoHistory"},
    {"actionPlotWizard", "Plot &Wizard", "Ctrl+Alt+W", ":/wizard.xpm", "showPlotWizard"},

    {"actionAddRemoveCurve", "&Add/Remove Curve...", "Alt+C", ":/curves.xpm", "showCurvesDialog"},
    {"actionAddErrorBars", "Add &Error Bars..", "Ctrl+B", ":/yerror.xpm", "addErrorBars"},
    {"actionAddFunctionCurve", "Add &Function...", "Ctrl+Alt+F", ":/fx.xpm", "addFunctionCurve"},
    // The graph tools get their pictures and commands with the toolbars.
    {"actionAddText", "Add Te&xt", "Alt+T", ":/text.xpm", "addText"},
    {"actionDrawArrow", "&Draw Arrow", "Alt+A", ":/arrow.xpm", ""},
    {"actionDrawLine", "Dra&w Line", "", ":/lPlot.xpm", ""},
    {"actionAddTimeStamp", "Add Ti&me Stamp", "Ctrl+Alt+T", ":/clock.xpm", "addTimeStamp"},
    {"actionAddImage", "Add &Image", "Alt+I", ":/monalisa.xpm", "addImage"},
    {"actionNewLegend", "&New Legend", "Ctrl+L", ":/legend.xpm", "newLegend"},
    {"actionAutomaticLayout", "A&utomatic Layout", "", ":/auto_layout.xpm", "autoArrangeLayers"},
    {"actionAddLayer", "Add &Layer", "", ":/newLayer.xpm", "addLayer"},
    {"actionRemoveLayer", "&Remove Layer", "", "edit-delete-selection", "deleteLayer"},
    {"actionArrangeLayers", "Arran&ge Layers...", "", ":/arrangeLayers.xpm", "showLayerDialog"},

    {"actionPlot2DLine", "&Line", "", ":/lPlot.xpm", "selectPlotType(0)"},
    {"actionPlot2DScatter", "&Scatter", "", ":/pPlot.xpm", "selectPlotType(1)"},
    {"actionPlot2DLineSymbol", "L&ine + Symbol", "", ":/lpPlot.xpm", "selectPlotType(2)"},
    {"actionPlot2DVerticalDropLines", "&Vertical Drop Lines", "", ":/dropLines.xpm",
     "selectPlotType(6)"},
    {"actionPlot2DSpline", "&Spline", "", ":/spline.xpm", "selectPlotType(7)"},
    {"actionPlot2DHorizontalSteps", "&Horizontal Steps", "", ":/hor_steps.xpm",
     "selectPlotType(8)"},
    {"actionPlot2DVerticalSteps", "V&ertical Steps", "", ":/vert_steps.xpm", "selectPlotType(15)"},
    {"actionPlot2DVerticalBars", "&Vertical Bars", "", ":/vertBars.xpm", "selectPlotType(3)"},
    {"actionPlot2DHorizontalBars", "&Horizontal Bars", "", ":/hBars.xpm", "selectPlotType(10)"},
    {"actionPlot2DArea", "&Area", "", ":/area.xpm", "selectPlotType(4)"},
    {"actionPlot2DStatHistogram", "&Histogram", "", ":/histogram.xpm", "selectPlotType(9)"},
    {"actionPlot2DStatBox", "&Box Plot", "", ":/boxPlot.xpm", "selectPlotType(13)"},
    {"actionPlot2DPie", "&Pie", "", ":/pie.xpm", "plotPie"},
    {"actionPlot2DVectorsXYXY", "Vectors &XYXY", "", ":/vectXYXY.xpm", "plotVectXYXY"},
    {"actionPlot2DVectorsXYAM", "V&ectors XYAM", "", ":/vectXYAM.xpm", "plotVectXYAM"},
    {"actionPlot2DStatStackedHistogram", "&Stacked Histogram", "", ":/stacked_hist.xpm",
     "plotStackedHistograms"},
    {"actionPanelVertical2Layers", "&Vertical 2 Layers", "", ":/panel_v2.xpm",
     "plot2VerticalLayers"},
    {"actionPanelHorizontal2Layers", "&Horizontal 2 Layers", "", ":/panel_h2.xpm",
     "plot2HorizontalLayers"},
    {"actionPanel4Layers", "&4 Layers", "", ":/panel_4.xpm", "plot4Layers"},
    {"actionPanelStackedLayers", "&Stacked Layers", "", ":/stacked.xpm", "plotStackedLayers"},

    {"actionPlot3DRibbon", "&Ribbon", "", ":/ribbon.xpm", "plot3DRibbon"},
    {"actionPlot3DBar", "&Bar", "", ":/bars.xpm", "plot3DBars"},
    {"actionPlot3DScatter", "&Scatter", "", ":/scatter.xpm", "plot3DScatter"},
    {"actionPlot3DTrajectory", "&Trajectory", "", ":/trajectory.xpm", "plot3DTrajectory"},
    {"action3DWireFrame", "3D Wire Frame", "", ":/lineMesh.xpm", "plot3DWireframe"},
    {"action3DHiddenLine", "3D Hidden Line", "", ":/grid_only.xpm", "plot3DHiddenLine"},
    {"action3DPolygons", "3D Polygons", "", ":/no_grid.xpm", "plot3DPolygons"},
    {"action3DWireSurface", "3D Wire Surface", "", ":/grid_poly.xpm", "plot3DWireSurface"},
    {"action3DBar", "Bar", "", ":/bars.xpm", "plot3DBars"},
    {"action3DScatter", "Scatter", "", ":/scatter.xpm", "plot3DScatter"},
    {"action3DCountourColorFill", "Countour + Color Fill", "", ":/color_map.xpm", "plotColorMap"},
    {"action3DCountourLines", "Countour Lines", "", ":/contour_map.xpm", "plotContour"},
    {"action3DGreyScaleMap", "Grey Scale Map", "", ":/gray_map.xpm", "plotGrayScale"},

    {"actionScriptingLanguage", "&Scripting Language", "", "", "showScriptingLangDialog"},
    {"actionRestartScripting", "&Restart Scripting", "", "", "restartScriptingEnv"},
    // The menu of an active note connects these to the note.
    {"actionExecute", "&Execute", "", "", ""},
    {"actionExecuteAll", "E&xecute All", "", "", ""},
    {"actionEvaluateExpression", "E&valuate Expression", "", "", ""},

    {"actionHelp", "&Help", "Ctrl+H", "", "showHelp"},
    {"actionHomepage", "&Kelvaro Homepage", "", "", "showHomePage"},
    {"actionVisitForum", "&Visit Kelvaro Forum", "", "", "showForums"},
    {"actionReportBug", "&Report a Bug", "", "", "showBugTracker"},
    {"actionAbout", "A&bout", "Ctrl+Alt+H", "", "about"},
    {"actionChooseHelpFolder", "&Choose Help Folder", "", "", ""},
    {"actionCheckUpdates", "Check &Updates", "", "", ""},
    {"actionDownloadManual", "&Download Manual", "", "", ""},
};

//! The actions of the form: the main window's children with object names.
QList<QAction *> formActions(const QMainWindow *main)
{
    // Only direct children count, since widgets inside the window can own actions too. The pattern
    // leaves out actions that the window has from elsewhere under other names or none.
    return main->findChildren<QAction *>(QRegularExpression(QStringLiteral("^action")),
                                         Qt::FindDirectChildrenOnly);
}

//! Whether \a action reaches \a window or the application; a disconnection is the only
//! public way to tell, so those connections go. The menus' own connections stay.
bool dropCommands(QAction *action, QObject *window)
{
    // With null for signal and slot, disconnect() matches every connection between the two
    // objects, and it returns true only if there was one to remove. Both calls have to run: this
    // result is kept first, and the call for qApp is the left operand below, so the || cannot skip
    // it.
    const bool toWindow = QObject::disconnect(action, nullptr, window, nullptr);
    return QObject::disconnect(action, nullptr, qApp, nullptr) || toWindow;
}

} // namespace

class TestApplicationWindowActions : public QObject
{
    Q_OBJECT

private:
    // Declared before m_main, so that it is constructed before a window exists and destroyed after
    // the shared one.
    TemporarySettings m_settings;
    std::unique_ptr<RecordingWindow> m_main;

    //! The shown window whose commands are recorded; a new one once the last has closed.
    RecordingWindow *main()
    {
        // Empty at the start, and again once the quit test has released the window. A pointer from
        // an earlier call can therefore be stale, and each test asks anew.
        if (!m_main)
            m_main = shownMainWindow<RecordingWindow>();
        return m_main.get();
    }

private slots:
    // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
    // without the temporary settings.
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    // Destroys the shared window while the settings object still exists. The pointer can already
    // be empty after the quit test, which reset() accepts.
    void cleanupTestCase() { m_main.reset(); }

    void catalogueCoversTheFormOnce()
    {
        // The sets drop duplicates and the counts reveal them. Two rows for one action would leave
        // 102 rows with at most 101 names. Likewise, two rows with Ctrl+B would raise withShortcut
        // by two but the set by one.
        QSet<QString> names;
        QSet<QString> shortcuts;
        int withShortcut = 0;
        for (const CatalogueRow &row : catalogue) {
            names.insert(QLatin1String(row.action));
            if (*row.shortcut) {
                shortcuts.insert(QLatin1String(row.shortcut));
                ++withShortcut;
            }
        }
        QSet<QString> formNames;
        for (const QAction *action : formActions(main()))
            formNames.insert(action->objectName());
        // A fixed number, so that an action dropped from both the form and the table is noticed
        // too.
        QCOMPARE(formNames.size(), 102);
        QCOMPARE(names, formNames);
        QCOMPARE(int(std::size(catalogue)), 102);
        QCOMPARE(shortcuts.size(), withShortcut);
    }

    void everyActionAsCatalogued_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("reached");
        for (const CatalogueRow &row : catalogue)
            QTest::newRow(row.action) << row.text << row.shortcut << row.icon << row.reached;
    }

    void everyActionAsCatalogued()
    {
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        QFETCH(QString, reached);
        RecordingWindow *window = main();
        // The tag was set from the action's name in the data function. findChild() searches at
        // every depth, so the check of the parent that follows makes sure that it is the window's
        // own action.
        auto *action = window->findChild<QAction *>(QLatin1String(QTest::currentDataTag()));
        QVERIFY(action);
        QCOMPARE(action->parent(), window);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        // A shortcut text that was read as an empty sequence would match an action without a
        // shortcut in the line above. This comparison tells such a text from a row that really has
        // none.
        QCOMPARE(QKeySequence(shortcut).isEmpty(), shortcut.isEmpty());
        if (icon.isEmpty()) {
            QVERIFY(action->icon().isNull());
        } else {
            // Checked separately from the picture, so that an icon that is missing altogether
            // fails here and not in the comparison of images.
            QVERIFY(!action->icon().isNull());
            QCOMPARE(iconImage(action->icon()), expectedIconImage(icon));
        }

        // The application's command closes every window; it has a test of its own.
        if (reached == QLatin1String("closeAllWindows"))
            return;
        // The rows share the window, so what earlier ones recorded has to go.
        window->calls.clear();
        // trigger() does nothing on a disabled action, and commands such as Undo and Print start
        // disabled while no window is active.
        action->setEnabled(true);
        // Stays empty for toggles and for actions without a command, since neither may reach a
        // recorded slot.
        QStringList expected;
        // An empty name would find any widget.
        if (auto *shown = reached.isEmpty() ? nullptr : window->findChild<QWidget *>(reached)) {
            // Gives the toggle a known start whatever state it was in. The first trigger then has
            // to show the toolbar or dock and the second to hide it, which also leaves the shared
            // window as it was.
            action->setChecked(false);
            QVERIFY(shown->isHidden());
            action->trigger();
            QVERIFY(shown->isVisible());
            action->trigger();
            QVERIFY(shown->isHidden());
        } else if (reached.isEmpty()) {
            // Two checks complement each other: dropCommands() finds a connection even if its slot
            // is not recorded, and the trigger shows that no recorded slot is reached by a detour.
            // In a passing row there was nothing to disconnect, so the shared window stays
            // complete.
            QVERIFY(!dropCommands(action, window));
            action->trigger();
        } else {
            // Starting from off, the trigger switches a checkable action on, which is why the
            // lock's row expects lockToolbars(true). For an action that is not checkable this line
            // has no effect.
            action->setChecked(false);
            action->trigger();
            expected << reached;
        }
        QCOMPARE(window->calls, expected);
    }

    void newWindowStartsWithOnlyTheWindowCommandsOff()
    {
        // Toolbars without a stored setting start shown and their actions checked, which would
        // fail the check below that no action is checked.
        storeToolbarsHidden();
        const auto window = std::make_unique<ApplicationWindow>();
        // Removed before the first check, because a failing check returns at once and would leave
        // the values to later tests. The window has been built with them by now.
        QSettings().remove(QStringLiteral("View"));

        // Without an active window there is nothing to undo, print, export or select in; the
        // help commands that nothing carries out are hidden, which disables them too.
        const QStringList off = {"actionUndo",
                                 "actionRedo",
                                 "actionPrint",
                                 "actionPrintAllPlots",
                                 "actionExportASCII",
                                 "actionSaveAsTemplate",
                                 "actionCutSelection",
                                 "actionCopySelection",
                                 "actionPasteSelection",
                                 "actionClearSelection",
                                 "actionEvaluateExpression",
                                 "actionChooseHelpFolder",
                                 "actionCheckUpdates",
                                 "actionDownloadManual"};
        const QList<QAction *> actions = formActions(window.get());
        // Without this, an empty or partial list would let the loop pass with actions left
        // unchecked.
        QCOMPARE(actions.size(), 102);
        for (const QAction *action : actions) {
            const bool windowCommand = off.contains(action->objectName());
            // One comparison covers both directions. For actionPrint windowCommand is true, so the
            // action has to be disabled; for actionQuit it is false, so the action has to be
            // enabled. The message names the action, as the loop alone would not show which one
            // failed.
            QVERIFY2(action->isEnabled() != windowCommand, qPrintable(action->objectName()));
            QVERIFY2(!action->isChecked(), qPrintable(action->objectName()));
        }
    }

    // The defaults differ by kind: without a stored value a toolbar is shown, a dock is hidden and
    // the toolbars are not locked. The other rows store the opposite of the default for their
    // kind.
    void viewTogglesFollowTheSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("action");
        // Object name of the toolbar or dock, empty for the lock, which shows no widget.
        QTest::addColumn<QString>("shown");
        // A QVariant can tell three cases apart: an invalid one means that nothing is stored and
        // the default applies, while QVariant(false) is a stored value that switches the widget
        // off.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("toolbar without a setting") << "FileToolbar"
                                                   << "actionShowFileToolbar"
                                                   << "file_tools" << QVariant() << true;
        QTest::newRow("3D toolbar off") << "3DSurfacePlotToolbar"
                                        << "actionShow3DSurfacePlotToolbar"
                                        << "graph_3D_tools" << QVariant(false) << false;
        QTest::newRow("dock without a setting") << "ShowConsole"
                                                << "actionShowConsole"
                                                << "consoleWindow" << QVariant() << false;
        QTest::newRow("dock on") << "ShowResultsLog"
                                 << "actionShowResultsLog"
                                 << "logWindow" << QVariant(true) << true;
        QTest::newRow("toolbars unlocked without a setting") << "LockToolbars"
                                                             << "actionLockToolbars"
                                                             << "" << QVariant() << false;
        QTest::newRow("toolbars locked") << "LockToolbars"
                                         << "actionLockToolbars"
                                         << "" << QVariant(true) << true;
    }

    void viewTogglesFollowTheSettings()
    {
        QFETCH(QString, key);
        QFETCH(QString, action);
        QFETCH(QString, shown);
        QFETCH(QVariant, stored);
        QFETCH(bool, checked);
        const QString path = QStringLiteral("View/") + key;
        // Stored before the window is built, so that the window starts with it. A first row
        // without a value leaves the key absent instead of writing a default.
        if (stored.isValid())
            QSettings().setValue(path, stored);
        const auto window = shownMainWindow<RecordingWindow>();
        // Comes before the null check, so that a window that could not be built leaves no setting
        // behind for the next row.
        QSettings().remove(QStringLiteral("View"));
        QVERIFY(window);
        QCOMPARE(window->findChild<QAction *>(action)->isChecked(), checked);
        if (!shown.isEmpty())
            QCOMPARE(window->findChild<QWidget *>(shown)->isVisible(), checked);
    }

    void quitClosesEveryTopLevelWindow()
    {
        // Lives on the stack and does not delete itself on closing, so it is only checked for
        // being hidden, unlike the two main windows.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Called only for its effect: it makes sure that m_main holds a window to release.
        main();
        // Both windows delete themselves when they are closed, so the unique_ptrs have to give
        // them up first, or they would be deleted twice. The QPointers become null once the
        // windows are gone.
        const QPointer<ApplicationWindow> first(m_main.release());
        const QPointer<ApplicationWindow> second(shownMainWindow().release());
        QVERIFY(first && second);

        // Triggered in the first window only, yet the second one and the plain widget have to
        // close as well. Closing hides a window at once, while the deletion waits for the event
        // loop, hence QTRY_VERIFY for the main windows.
        first->ui()->actionQuit->trigger();
        QVERIFY(other.isHidden());
        QTRY_VERIFY(first.isNull());
        QTRY_VERIFY(second.isNull());
    }
};

QTEST_MAIN(TestApplicationWindowActions)
#include "tst_ApplicationWindowActions.moc"
