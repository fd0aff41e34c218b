/*
 * Checks the actions an application window creates for itself against a constant table, then the
 * menus that offer them. The table pairs a pointer to each action member with its expected text,
 * shortcut, icon, tool tip and the slot a trigger should reach. Triggering is tested on a
 * recording window that notes the slots called, while retranslation and menus are tested on the
 * ordinary main window of the base class. Menu tests open a menu while a catcher object is alive
 * and compare the entries it collected with lists put together from shared tails.
 */
#include "app/ApplicationWindow.h"
#include "common/IconImage.h"
#include "common/MainWindowTest.h"
#include "common/PlacedWindow.h"
#include "common/PopupMenuCatcher.h"
#include "common/RecordingWindow.h"
#include "common/ShownMainWindow.h"
#include "core/ActionManager.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QSet>
#include <QTranslator>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

namespace {

using W = ApplicationWindow;

// What a trigger reaches: a slot as the recording window names it, or nothing while the
// command waits for the slot that will carry it out.
struct OwnActionRow {
    // A pointer to member rather than an action, so the constant table exists before any window
    // does and serves both the recording window and the main window through window->*row.member.
    QAction *W::*member;
    // The member's own spelling. It names the data row in the test output and is the key that
    // ownAction() searches for.
    const char *name;
    // The source text with its "&" mnemonic and dots, compared character for character.
    const char *text;
    // Portable key text such as "Ctrl+W", parsed into a QKeySequence before it is compared. Empty
    // means that the action must have no shortcut.
    const char *shortcut;
    //! ":/" a picture compiled in, another name a themed icon, empty none.
    const char *icon;
    //! Empty for none: the action shows its text then.
    const char *toolTip;
    // Compared with the whole list of recorded calls, so it has to be the exact name that the
    // recording window notes.
    const char *reached;
};

// Takes the member once and uses it twice, so pointer and name cannot drift apart: ROW(actionFFT,
// ...) starts with &W::actionFFT and "actionFFT". The remaining arguments fill the fields after
// the name in their declared order.
#define ROW(member, ...) \
    { \
        &W::member, #member, __VA_ARGS__ \
    }
// The strings of a row stand in the order text, shortcut, icon, tool tip, slot. They share one
// type, so the compiler accepts two that are swapped and only the test run tells. A new own action
// needs a row here to be covered by the tests that loop over the table.
const OwnActionRow ownActions[] = {
    ROW(actionDifferentiate, "&Differentiate", "", "", "", "differentiate"),
    ROW(actionIntegrate, "&Integrate ...", "", "", "", "showIntegrationDialog"),
    ROW(actionInterpolate, "Inte&rpolate ...", "", "", "", "showInterpolationDialog"),
    ROW(actionTranslateHorizontal, "&Horizontal", "", "", "", "translateCurveHor"),
    ROW(actionTranslateVertical, "&Vertical", "", "", "", "translateCurveVert"),
    ROW(actionSmoothSavGol, "&Savitzky-Golay...", "", "", "", "showSmoothSavGolDialog"),
    ROW(actionSmoothFFT, "&FFT Filter...", "", "", "", "showSmoothFFTDialog"),
    ROW(actionSmoothAverage, "Moving Window &Average...", "", "", "", "showSmoothAverageDialog"),
    ROW(actionLowPassFilter, "&Low Pass...", "", "", "", "lowPassFilterDialog"),
    ROW(actionHighPassFilter, "&High Pass...", "", "", "", "highPassFilterDialog"),
    ROW(actionBandPassFilter, "&Band Pass...", "", "", "", "bandPassFilterDialog"),
    ROW(actionBandBlockFilter, "&Band Block...", "", "", "", "bandBlockFilterDialog"),
    ROW(actionFFT, "&FFT...", "", "", "", "showFFTDialog"),
    ROW(actionFitLinear, "Fit &Linear", "", "", "", "fitLinear"),
    ROW(actionFitPolynomial, "Fit &Polynomial ...", "", "", "", "showFitPolynomDialog"),
    ROW(actionFitExpDecay1, "&First Order ...", "", "", "", "showExpDecayDialog"),
    ROW(actionFitExpDecay2, "&Second Order ...", "", "", "", "showTwoExpDecayDialog"),
    ROW(actionFitExpDecay3, "&Third Order ...", "", "", "", "showExpDecay3Dialog"),
    ROW(actionFitExpGrowth, "Fit Exponential Gro&wth ...", "", "", "", "showExpGrowthDialog"),
    ROW(actionFitBoltzmann, "Fit &Boltzmann (Sigmoidal)", "", "", "", "fitSigmoidal"),
    ROW(actionFitGauss, "Fit &Gaussian", "", "", "", "fitGauss"),
    ROW(actionFitLorentz, "Fit Lorent&zian", "", "", "", "fitLorentz"),
    ROW(actionFitMultiPeakGauss, "&Gaussian...", "", "", "", "fitMultiPeakGauss"),
    ROW(actionFitMultiPeakLorentz, "&Lorentzian...", "", "", "", "fitMultiPeakLorentz"),
    ROW(actionFitWizard, "Fit &Wizard...", "Ctrl+Y", "", "", "showFitDialog"),

    ROW(actionStatisticsOnColumns, "Statistics on &Columns", "", ":/col_stat.xpm",
        "Selected columns statistics", "showColStatistics"),
    ROW(actionStatisticsOnRows, "Statistics on &Rows", "", ":/stat_rows.xpm",
        "Selected rows statistics", "showRowStatistics"),
    ROW(actionCorrelate, "Co&rrelate", "", "", "", "correlate"),
    ROW(actionAutoCorrelate, "&Autocorrelate", "", "", "", "autoCorrelate"),
    ROW(actionConvolute, "&Convolute", "", "", "", "convolute"),
    ROW(actionDeconvolute, "&Deconvolute", "", "", "", "deconvolute"),
    ROW(actionConvertTableToMatrix, "Convert to &Matrix", "", "", "", "convertTableToMatrix"),
    ROW(actionConvertMatrixToTable, "&Convert to Table", "", "", "", "convertMatrixToTable"),
    ROW(actionInvertMatrix, "&Invert", "", "", "", "invertMatrix"),
    ROW(actionMatrixDeterminant, "&Determinant", "", "", "", "matrixDeterminant"),

    ROW(actionShowPlotDialog, "&Plot ...", "", "", "", "showGeneralPlotDialog"),
    ROW(actionShowScaleDialog, "&Scales...", "", "", "", "showScaleDialog"),
    ROW(actionShowAxisDialog, "&Axes...", "", "", "", "showAxisDialog"),
    ROW(actionShowGridDialog, "&Grid ...", "", "", "", "showGridDialog"),
    ROW(actionShowTitleDialog, "&Title ...", "", "", "", "showTitleDialog"),
    ROW(actionRescaleToShowAll, "&Rescale to Show All", "Ctrl+Shift+R", ":/unzoom.xpm", "Best fit",
        "setAutoScale"),
    ROW(actionLayerGeometry, "&Layer Geometry", "", ":/resize.xpm", "", "showPlotGeometryDialog"),
    ROW(actionExportPDF, "&Export PDF...", "Ctrl+Alt+P", "application-pdf", "Export to PDF",
        "exportPDF"),

    ROW(actionDuplicateWindow, "&Duplicate", "", ":/duplicate.xpm", "Duplicate window", "clone"),
    ROW(actionRenameWindow, "&Rename Window", "", "", "", "renameActiveWindow"),
    ROW(actionCloseWindow, "Close &Window", "Ctrl+W", ":/close.xpm", "", "closeActiveWindow"),
    ROW(actionWindowGeometry, "Window &Geometry...", "", ":/resize.xpm", "", "resizeActiveWindow"),
    ROW(actionHideWindow, "&Hide Window", "", "", "", "hideActiveWindow"),
    ROW(actionActivateWindow, "&Activate Window", "", "", "", "activateWindow"),
    ROW(actionMinimizeWindow, "Mi&nimize Window", "", "", "", "minimizeWindow"),
    ROW(actionMaximizeWindow, "Ma&ximize Window", "", "", "", "maximizeWindow"),
    ROW(actionResizeWindow, "Re&size Window...", "", ":/resize.xpm", "", "resizeWindow"),
    ROW(actionEditSurfacePlot, "&Surface...", "", "", "", "editSurfacePlot"),
    ROW(actionAdd3DData, "&Data Set...", "", "", "", "add3DData"),
    ROW(actionSaveNoteAs, "Save Note As...", "", "", "", "saveNoteAs"),

    ROW(actionShowCurvePlotDialog, "&Plot details...", "", "", "", "showCurvePlotDialog"),
    ROW(actionShowCurveWorksheet, "&Worksheet", "", "", "", "showCurveWorksheet"),
    ROW(actionEditFunction, "&Edit Function...", "", "", "", "showFunctionDialog"),
    ROW(actionEditCurveRange, "Edit &Range...", "", "", "", "showCurveRangeDialog"),
    ROW(actionCurveFullRange, "&Reset to Full Range", "", "", "", "setCurveFullRange"),
    ROW(actionRemoveCurve, "&Delete", "", ":/close.xpm", "", "removeCurve"),
    ROW(actionHideCurve, "&Hide", "", "", "", "hideCurve"),
    ROW(actionHideOtherCurves, "Hide &Other Curves", "", "", "", "hideOtherCurves"),
    ROW(actionShowAllCurves, "&Show All Curves", "", "", "", "showAllCurves"),
    ROW(actionCopyStatusBarText, "&Copy status bar text", "", "", "", "copyStatusBarText"),
};
#undef ROW

// Lets data rows name an action as text. An unknown name gives a null pointer, which the caller
// has to check before using it.
QAction *ownAction(const ApplicationWindow *window, const QString &name)
{
    for (const OwnActionRow &row : ownActions) {
        if (name == QLatin1String(row.name))
            return window->*row.member;
    }
    return nullptr;
}

//! What the retranslation sets, for every own action.
QStringList translatedTexts(const ApplicationWindow *window)
{
    // Each row adds four strings in a fixed order, so two lists can be compared position by
    // position. The second row, actionIntegrate, fills indexes 4 to 7.
    QStringList texts;
    for (const OwnActionRow &row : ownActions) {
        const QAction *action = window->*row.member;
        // An action without a tool tip of its own derives one from its text, so for those rows a
        // changed text shows up in two of the four strings.
        texts << action->text() << action->toolTip() << action->statusTip()
              << action->shortcut().toString();
    }
    return texts;
}

// The entries that a window menu of each kind shares.
const QStringList windowMenuTail{"&Print...",
                                 "&Duplicate",
                                 "-",
                                 "&Rename Window",
                                 "Close &Window",
                                 "&Hide Window",
                                 "&Activate Window",
                                 "Mi&nimize Window",
                                 "Ma&ximize Window",
                                 "Re&size Window...",
                                 "-",
                                 "&Properties..."};
// Begins and ends with "-", so it joins the entries of a window kind before it to the copy and
// print entries after it without further separators.
const QStringList contextMenuTail{"-", "&Rename Window", "&Duplicate", "-"};
// Built from contextMenuTail during static initialization. That works because objects of one
// source file are initialized in the order of their definitions, so contextMenuTail has to stay
// above this list and the next.
const QStringList graphMenuTail =
    contextMenuTail + QStringList{"&Copy Page", "E&xport Page", "&Print...", "-", "Close &Window"};
// Differs from the graph tail only in its copy and export entries.
const QStringList plotMenuTail =
    contextMenuTail + QStringList{"&Copy Graph", "&Export", "&Print...", "-", "Close &Window"};

} // namespace

// Works with two windows: the recording one for what a trigger reaches, and m_main for texts and
// menus, where the real commands have to run. Qt Test runs the private slots in the order of their
// declaration.
class TestApplicationWindowOwnActions : public MainWindowTest
{
    Q_OBJECT

private:
    // Made once and shared by the rows of the tests that trigger actions. Its list of calls
    // therefore carries over from one trigger to the next unless a test clears it first.
    std::unique_ptr<RecordingWindow> m_recording;

    // Returns the window under its own type, so that a caller can go on to fill it, with
    // addLayer() for example.
    template <class Window>
    Window *place(Window *window)
    {
        return placedWindow(m_main.get(), window);
    }

    //! The explorer's row of \a window.
    QTreeWidgetItem *row(const MyWidget *window) const
    {
        // The iterator visits nested rows too, so a window inside a folder is found. Rows of
        // another type give null in the cast and are passed over; a window without a row ends in a
        // null result.
        for (QTreeWidgetItemIterator it(m_main->windowListView()); *it; ++it) {
            auto *line = dynamic_cast<WindowListItem *>(*it);
            if (line && line->window() == window)
                return line;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // A failure here keeps Qt Test from running the test functions, so none of them needs to
        // check m_recording again.
        QVERIFY(m_settings.isValid());
        m_recording = shownMainWindow<RecordingWindow>();
        QVERIFY(m_recording);
    }

    void cleanupTestCase() { m_recording.reset(); }

    void everyOwnActionAsTabled_data()
    {
        // The column carries an index and not the row itself, since an int is already known to
        // Qt's meta-type system and the struct would have to be declared to it. Rows bear the
        // member's name, so a single action can be run by it.
        QTest::addColumn<int>("index");
        for (int index = 0; index < int(std::size(ownActions)); ++index)
            QTest::newRow(ownActions[index].name) << index;
    }

    void everyOwnActionAsTabled()
    {
        QFETCH(int, index);
        const OwnActionRow &row = ownActions[index];
        RecordingWindow *window = m_recording.get();
        QAction *action = window->*row.member;
        QVERIFY(action);
        // The window is the QObject parent and so deletes the action along with itself.
        QCOMPARE(action->parent(), window);
        // The missing object name is what tells these actions from the form's, and
        // everyListedActionRunsItsOneCommand() relies on that difference.
        QVERIFY(action->objectName().isEmpty());
        // Holds for a window as it started. The later test that enables actions before triggering
        // them is declared after this one, so it cannot mask a disabled action here.
        QVERIFY(action->isEnabled());
        QVERIFY(!action->isCheckable());
        QCOMPARE(action->text(), QString::fromUtf8(row.text));
        const QKeySequence shortcut(QString::fromUtf8(row.shortcut));
        // Checks the table before the action: a tabled text must parse to a shortcut and an empty
        // one to none.
        QCOMPARE(shortcut.isEmpty(), !*row.shortcut);
        QCOMPARE(action->shortcut(), shortcut);
        // Where no tool tip is tabled, a temporary action with the same text supplies the one Qt
        // derives, so Qt's stripping is not copied here. "Co&rrelate", for example, is expected to
        // show "Correlate".
        QCOMPARE(action->toolTip(),
                 *row.toolTip ? QString::fromUtf8(row.toolTip) : QAction(action->text()).toolTip());
        // Icons have no equality operator, so the comparison goes through the images made from
        // them.
        if (*row.icon)
            QCOMPARE(iconImage(action->icon()), expectedIconImage(QString::fromUtf8(row.icon)));
        else
            QVERIFY(action->icon().isNull());

        // Drops what earlier rows or the window's start recorded; otherwise the exact comparison
        // below would fail on old names.
        window->calls.clear();
        const QString reached = QString::fromUtf8(row.reached);
        // A command that waits for its slot reaches nothing of the window.
        if (reached.isEmpty())
            QVERIFY(!QObject::disconnect(action, nullptr, window, nullptr));
        action->trigger();
        // Comparing the whole list also catches a second slot connected to the same action, or one
        // slot connected twice.
        QCOMPARE(window->calls, reached.isEmpty() ? QStringList() : QStringList{reached});
    }

    // Goes the other way round from the table: it starts from the names the action manager lists
    // and checks that each leads to a distinct action and to the command recorded for it.
    void everyListedActionRunsItsOneCommand()
    {
        RecordingWindow *window = m_recording.get();
        const ActionManager *listed = window->actionManager();
        const QStringList names = listed->registeredNames();
        // A set, so that an action listed under two names counts once. Three names for two actions
        // would give a size of 2 against 3 and fail the comparison after the loop.
        QSet<const QAction *> actions;
        for (const QString &name : names) {
            QAction *action = listed->action(name);
            QVERIFY2(action, qPrintable(name));
            // Has to come before the jump to the next name below, so that actions whose command
            // belongs to another object are counted as well.
            actions.insert(action);
            // The form's actions are listed by their object names; the window's own have none.
            if (!action->objectName().isEmpty())
                QCOMPARE(action->objectName(), name);
            const QString command = listed->command(name);
            QVERIFY2(!command.isEmpty(), qPrintable(name));

            // A function of another object is left alone: most act on the active window, the
            // application's closes every window.
            if (command.contains(QLatin1String("::")))
                continue;
            window->calls.clear();
            // trigger() does nothing on a disabled action, which would leave the list of calls
            // empty and fail the check. The action stays enabled on the shared window afterwards.
            action->setEnabled(true);
            // Exactly one call may follow. Only its beginning is compared, because a toggle's
            // record goes on after the command's name.
            action->trigger();
            // A toggle records the state it took as well.
            QVERIFY2(window->calls.size() == 1 && window->calls.first().startsWith(command),
                     qPrintable(name + QLatin1String(": ") + window->calls.join(QLatin1Char(' '))));
        }
        // One name each: the menus of the explorer and of the graph windows find theirs by it.
        QCOMPARE(actions.size(), names.size());
        // A lower bound only, since the list holds the form's actions too. The loop after it
        // proves that each tabled action is among them.
        QVERIFY(names.size() >= int(std::size(ownActions)));
        for (const OwnActionRow &row : ownActions)
            QVERIFY(actions.contains(window->*row.member));
    }

    // Without a translator the source texts must come back unchanged. The second call would expose
    // a retranslation that builds on the text already set instead of setting it afresh.
    void retranslationKeepsWhatItSet()
    {
        const QStringList started = translatedTexts(m_main.get());
        m_main->translateActionsStrings();
        m_main->translateActionsStrings();
        QCOMPARE(translatedTexts(m_main.get()), started);
    }

    void retranslationInAnotherLanguage_data()
    {
        // The action travels as a name for ownAction(), and the property as a name for
        // QObject::property(), so one test body serves texts, shortcuts and tool tips.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("translated");
        QTest::newRow("text") << "actionFitWizard"
                              << "text"
                              << "Anpassungs&assistent...";
        // Shortcuts are translatable too: the tabled Ctrl+Y has to become Ctrl+Shift+Y in this
        // language.
        QTest::newRow("shortcut") << "actionFitWizard"
                                  << "shortcut"
                                  << "Ctrl+Shift+Y";
        QTest::newRow("tool tip") << "actionDuplicateWindow"
                                  << "toolTip"
                                  << "Fenster verdoppeln";
        QTest::newRow("untranslated dots") << "actionExportPDF"
                                           << "text"
                                           << "Als PDF &exportieren...";
        // A text that the translator does not know falls back to its source text instead of
        // becoming empty.
        QTest::newRow("no translation") << "actionDifferentiate"
                                        << "text"
                                        << "&Differentiate";
        QTest::newRow("note saving keeps its first text") << "actionSaveNoteAs"
                                                          << "text"
                                                          << "Save Note As...";
    }

    void retranslationInAnotherLanguage()
    {
        QFETCH(QString, action);
        QFETCH(QString, property);
        QFETCH(QString, translated);
        // Taken before the translator is installed, as the reference for both the unchanged state
        // after installing and the restored state at the end.
        const QStringList source = translatedTexts(m_main.get());
        // Local on purpose or not, its lifetime matters: a failing check returns early, and the
        // destructor then takes the translator out of the application.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("tst_ApplicationWindowOwnActions_de"),
                                QStringLiteral(TEST_TRANSLATIONS_DIR)));
        // Installing makes the application post a language change event to its top-level widgets.
        // Those events must be processed before the next comparison, or it would pass without the
        // window having seen them.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The language change the translator announces leaves the texts as they are.
        QCoreApplication::processEvents();
        QCOMPARE(translatedTexts(m_main.get()), source);

        m_main->translateActionsStrings();
        const QAction *translatedAction = ownAction(m_main.get(), action);
        QVERIFY(translatedAction);
        // An unknown property name would give an invalid variant, which turns into an empty string
        // and fails the comparison.
        const QVariant value = translatedAction->property(property.toLatin1().constData());
        // A shortcut is taken out as a key sequence because toString() on that gives portable
        // text, which matches "Ctrl+Shift+Y" on each platform. The variant's own conversion would
        // use the platform's native notation.
        QCOMPARE(property == QLatin1String("shortcut") ? value.value<QKeySequence>().toString()
                                                       : value.toString(),
                 translated);
        // The form's commands keep the language of the window's construction.
        QCOMPARE(m_main->ui()->actionNewProject->text(), QStringLiteral("&New Project"));

        // Removing the translator alone does not change the texts; the retranslation after it
        // does. The last comparison covers the shortcuts as well, so Ctrl+Shift+Y has to be Ctrl+Y
        // again.
        QCoreApplication::removeTranslator(&translator);
        m_main->translateActionsStrings();
        QCOMPARE(translatedTexts(m_main.get()), source);
    }

    void windowMenuOfAWindowRow_data()
    {
        // The kinds differ only in their first entry, so a row gives just that and the test
        // appends windowMenuTail: 1 and 12 make 13 entries, separators included.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::newRow("note") << "Note"
                              << "Save Note As...";
        QTest::newRow("worksheet") << "Table"
                                   << "E&xport ASCII...";
        QTest::newRow("graph") << "MultiLayer"
                               << "Save As Template...";
    }

    void windowMenuOfAWindowRow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        MyWidget *asked = nullptr;
        if (kind == QLatin1String("Note"))
            asked = m_main->newNote();
        else if (kind == QLatin1String("Table"))
            asked = m_main->newTable();
        else
            asked = place(new MultiLayer(QString()));
        // Made after the asked window so that it takes over as the active one. If the asked window
        // were still active, the test could not show that the menu's command reaches the window of
        // the clicked row.
        Note *active = m_main->newNote();
        QCOMPARE(m_main->workspace()->activeProjectWindow(), active);

        // The commands act on the active window, which the asked one becomes.
        const PopupMenuCatcher menu(QStringLiteral("Mi&nimize Window"));
        // The catcher has to be alive before the menu opens. The text it was given names the entry
        // to choose, whose effect is checked through the status below.
        m_main->showWindowPopupMenu(row(asked), QPoint());
        QCOMPARE(menu.entries(), QStringList{first} + windowMenuTail);
        // Both states are needed: the asked window is minimized, and the one that was active
        // before is left as it was.
        QCOMPARE(asked->status(), MyWidget::Minimized);
        QCOMPARE(active->status(), MyWidget::Normal);
    }

    void windowMenuOfAHiddenWindowCannotHideIt()
    {
        Note *note = m_main->newNote();
        // The window is hidden but still has its row in the explorer, from which the menu is then
        // requested.
        m_main->hideWindow(note);
        const PopupMenuCatcher menu;
        m_main->showWindowPopupMenu(row(note), QPoint());
        // Guards the check after it, which an empty list would pass although no menu had been
        // caught.
        QVERIFY(!menu.entries().isEmpty());
        QVERIFY(!menu.entries().contains(QStringLiteral("&Hide Window")));
    }

    void windowContextMenu_data()
    {
        QTest::addColumn<QString>("kind");
        //! A graph window with a layer, a 3D plot with a formula surface.
        QTest::addColumn<bool>("filled");
        // Holds the full expected list, own entries first and the shared tail after them. A graph
        // without layers gives 1 + 9 = 10 entries, one with a layer 5 + 9 = 14.
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("graph without layers")
            << "MultiLayer" << false << QStringList{"Add &Layer"} + graphMenuTail;
        QTest::newRow("graph with a layer") << "MultiLayer" << true
                                            << QStringList{"Add &Layer", "&Remove Layer", "-",
                                                           "&Layer Geometry", "Arran&ge Layers..."}
                                                   + graphMenuTail;
        // A name ending in ">" opens a submenu in the caught list and "<" closes it, so the three
        // entries between them belong to "3D &Plot".
        QTest::newRow("empty 3D plot")
            << "Graph3D" << false
            << QStringList{"3D &Plot>", "&Data Set...", "&Matrix...", "&Surface...", "<"}
                   + plotMenuTail;
        QTest::newRow("formula surface")
            << "Graph3D" << true << QStringList{"&Surface...", "C&lear"} + plotMenuTail;
        // An empty list here means that asking for the context menu of a worksheet brings up no
        // entries.
        QTest::newRow("worksheet") << "Table" << false << QStringList();
    }

    void windowContextMenu()
    {
        QFETCH(QString, kind);
        QFETCH(bool, filled);
        QFETCH(QStringList, entries);
        if (kind == QLatin1String("MultiLayer")) {
            // The kind of window and its content decide the entries, so it is filled before the
            // menu is requested.
            auto *graph = place(new MultiLayer(QString()));
            if (filled)
                graph->addLayer();
        } else if (kind == QLatin1String("Graph3D")) {
            // The formula is given with three pairs of limits, each from -1 to 1. Having a surface
            // replaces the submenu for choosing data with the entries to edit and clear it.
            auto *plot = place(new Graph3D);
            if (filled)
                plot->addFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        } else {
            m_main->newTable();
        }
        const PopupMenuCatcher menu;
        // Takes no window as an argument, so each row depends on the window just made being the
        // one it works on.
        m_main->showWindowContextMenu();
        QCOMPARE(menu.entries(), entries);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestApplicationWindowOwnActions)
#include "tst_ApplicationWindowOwnActions.moc"
