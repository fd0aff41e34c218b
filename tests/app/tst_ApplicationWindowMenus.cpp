/*
 * Drives a main window through its menus: windows of several kinds are opened and activated, and
 * the menu bar, the entries, their enabled state and their shortcuts are compared with what is
 * expected. The kind of window travels as a string from the data tables to one factory method,
 * which opens the window in the shared main window. State is read back through titles, action
 * pointers and the lines a note receives. Tests that send keys first wait until the main window is
 * active, and tests on switching activate the frames explicitly, because the bar depends on the
 * active window.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/PlacedWindow.h"
#include "common/PopupMenuCatcher.h"
#include "core/ActionManager.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QtTest>

#include <memory>

namespace {

// The texts keep their ampersands and hidden entries are counted too, so a comparison covers
// order, mnemonics and what is in the bar, not what is visible.
QStringList barTitles(const ApplicationWindow &main)
{
    QStringList titles;
    for (const QAction *entry : main.menuBar()->actions())
        titles << entry->text();
    return titles;
}

//! The commands that need a suitable active window, by object name.
const QStringList windowCommands = {
    "actionUndo",           "actionRedo",           "actionPrint",        "actionPrintAllPlots",
    "actionExportASCII",    "actionSaveAsTemplate", "actionCutSelection", "actionCopySelection",
    "actionPasteSelection", "actionClearSelection"};

//! The lines of \a note that report the run of a script.
int runsReported(const Note *note)
{
    // An empty note splits into one empty line, which the pattern rejects, so the count starts at
    // 0. The caret ties the marker to the start of a line, so the same characters further along do
    // not count.
    return note->text()
        .split(QLatin1Char('\n'))
        .filter(QRegularExpression(QStringLiteral("^#> ")))
        .size();
}

//! Every shortcut that reaches an object while it lives, swallowed, so that nothing is run: the
//! receivers of each key sequence and whether the toolkit found the sequence ambiguous.
class ShortcutCatcher : public QObject
{
public:
    // A filter on the application sees an event before its receiver does, whichever object that
    // is. The catcher must therefore exist before the key is sent, and its destructor ends the
    // swallowing.
    ShortcutCatcher() { qApp->installEventFilter(this); }
    ~ShortcutCatcher() override { qApp->removeEventFilter(this); }

    QList<QObject *> receivers;
    bool ambiguous = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Other events pass through untouched; the key presses must still reach the toolkit, which
        // turns them into shortcut events.
        if (event->type() != QEvent::Shortcut)
            return false;
        receivers << watched;
        // Once set, the flag stays set, so a later unambiguous event cannot hide an ambiguous one.
        ambiguous = ambiguous || static_cast<QShortcutEvent *>(event)->isAmbiguous();
        // Returning true ends the delivery here. Without it the actions would run, and a command
        // that opens a dialog could block the test.
        return true;
    }
};

//! The entries of \a menu with a shortcut, those of its submenus too, that a user can choose.
void shownShortcuts(const QMenu *menu, QList<QAction *> &entries)
{
    for (QAction *action : menu->actions()) {
        // A hidden or disabled submenu is skipped with everything below it, since a user cannot
        // reach its entries.
        if (!action->isVisible() || !action->isEnabled())
            continue;
        // An entry that opens a submenu is only descended into and is not listed itself.
        // Separators have no shortcut and drop out in the other branch.
        if (action->menu())
            shownShortcuts(action->menu(), entries);
        else if (!action->shortcut().isEmpty())
            entries << action;
    }
}

} // namespace

// The slots whose names end in _data fill the rows for the test of the same name, which then runs
// once for each row and reads its values with QFETCH.
class TestApplicationWindowMenus : public MainWindowTest
{
    Q_OBJECT

private:
    // Opens a window of the given kind; the tests rely on it being the active one afterwards. A
    // string that matches none of the comparisons gives a note, so a misspelt kind would not fail
    // here.
    MyWidget *newWindow(const QString &kind)
    {
        if (kind == QLatin1String("graph"))
            return m_main->newGraph(QStringLiteral("Graph"));
        // The plot is built directly and then placed under a fixed name, whereas the other kinds
        // come from the main window's own methods.
        if (kind == QLatin1String("3D plot"))
            return placedWindow(m_main.get(), new Graph3D, QStringLiteral("Graph3D1"));
        if (kind == QLatin1String("worksheet"))
            return m_main->newTable();
        if (kind == QLatin1String("matrix"))
            return m_main->newMatrix();
        return m_main->newNote();
    }

    // Searches all descendants of the main window. The result is null for an unknown name, and
    // callers use it unchecked, so names passed here must match the form.
    QAction *formAction(const QString &name) const { return m_main->findChild<QAction *>(name); }

private slots:
    void everyShortcutReachesItsOneAction_data()
    {
        QTest::addColumn<QString>("kind");
        // The row "none" opens no window, so the shortcuts of the bare main window are covered as
        // well.
        for (const char *kind : {"none", "graph", "3D plot", "worksheet", "matrix", "note"})
            QTest::newRow(kind) << kind;
    }

    void everyShortcutReachesItsOneAction()
    {
        QFETCH(QString, kind);
        if (kind != QLatin1String("none"))
            newWindow(kind);
        // The toolkit matches shortcuts against the active window. Keys sent before the activation
        // has taken effect would reach nothing, and every sequence would be reported as missed.
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));

        // The key sequences the bar and its menus show: the entries' shortcuts and the
        // mnemonics of the bar's titles.
        QList<QPair<QKeySequence, QObject *>> shown;
        for (QAction *title : m_main->menuBar()->actions()) {
            if (!title->isVisible())
                continue;
            // The title "&File" gives Alt+F, which is delivered to the menu bar. A title without
            // an ampersand, such as "Scripting", gives an empty sequence and is left out.
            const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
            if (!mnemonic.isEmpty())
                shown << qMakePair(mnemonic, static_cast<QObject *>(m_main->menuBar()));
            QList<QAction *> entries;
            if (title->menu())
                shownShortcuts(title->menu(), entries);
            // The expected receiver of an entry's shortcut is its action, unlike a mnemonic, whose
            // receiver is the bar.
            for (QAction *entry : qAsConst(entries))
                shown << qMakePair(entry->shortcut(), static_cast<QObject *>(entry));
        }
        // With an empty list the loop below would find nothing wrong, so the test first makes sure
        // that there is something to check.
        QVERIFY(shown.size() > 5);
        QStringList missed;
        for (const auto &key : qAsConst(shown)) {
            // A new catcher for each key starts with no receivers and a cleared flag, so one
            // sequence cannot influence the verdict on the next.
            const ShortcutCatcher caught;
            QTest::keySequence(m_main.get(), key.first);
            // The list must hold exactly the expected object. No receiver, a second receiver and a
            // wrong one all count as missed.
            if (caught.ambiguous || caught.receivers != QList<QObject *>{key.second})
                missed << key.first.toString() + QLatin1Char(' ') + key.second->objectName();
        }
        // The failures are collected first, so a single run names all the sequences that went
        // astray.
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
    }

    void noTwoCommandsShareAShortcut()
    {
        // The form's actions by their object names, the window's own by their listed names.
        QMap<QString, QAction *> commands;
        // Only direct children whose names start with "action" are taken, which leaves out actions
        // that belong to menus or other child objects.
        for (QAction *action : m_main->findChildren<QAction *>(
                 QRegularExpression(QStringLiteral("^action")), Qt::FindDirectChildrenOnly))
            commands.insert(action->objectName(), action);
        // The map is keyed by name, so an action found in both places under one name is stored
        // once and does not seem to share a shortcut with itself.
        const ActionManager *listed = m_main->actionManager();
        for (const QString &name : listed->registeredNames())
            commands.insert(name, listed->action(name));
        // Guards against passing on a nearly empty map, for example if the search by name no
        // longer matched.
        QVERIFY(commands.size() > 200);

        QMap<QString, QStringList> owners;
        for (auto it = commands.cbegin(); it != commands.cend(); ++it) {
            // Alternative shortcuts are counted too, not just the first one that a menu displays.
            for (const QKeySequence &key : it.value()->shortcuts())
                owners[key.toString()] << it.key();
        }
        // The explorer deletes what is selected in the view that has the key: a folder in the
        // tree, the selection in the list. Their menus never show together.
        const QStringList explorerDelete{"actionDeleteFolder", "actionDeleteSelection"};
        QStringList shared;
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            // The map of commands is walked in the order of its keys, so each list of owners is
            // sorted and can be compared directly with the two names above. A third owner of the
            // same key makes the lists differ and is reported.
            if (it.value().size() > 1 && it.value() != explorerDelete)
                shared << it.key() + QLatin1String(": ") + it.value().join(QLatin1Char(' '));
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
    }

    void addTextFromItsShortcut()
    {
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        QCOMPARE(m_main->ui()->actionAddText->shortcut(), QKeySequence(QStringLiteral("Alt+T")));
        // The answer is set up before the key is pressed, because the question appears while the
        // key is being handled.
        const MessageBoxAnswer where(QStringLiteral("On &Active Layer"));
        QTest::keySequence(m_main.get(), m_main->ui()->actionAddText->shortcut());
        QVERIFY(where.answered);
        // The answer names the active layer, so it is that layer which has to be waiting for the
        // text to be placed.
        QVERIFY(graph->activeGraph()->drawTextActive());
    }

    void withoutWindowsOnlyTheGeneralMenusShow()
    {
        // Neither "&Windows" nor a menu of a particular window kind may be present while no window
        // is open.
        QCOMPARE(barTitles(*m_main),
                 (QStringList{"&File", "&Edit", "&View", "Scripting", "&Help"}));
        for (const QString &name : windowCommands)
            QVERIFY2(!formAction(name)->isEnabled(), qPrintable(name));
        QVERIFY(!m_main->ui()->menuExportGraph->isEnabled());
        QVERIFY(!m_main->ui()->actionEvaluateExpression->isEnabled());
        // The console entry is checked for being visible, in contrast to the help entries below,
        // which must be hidden.
        QVERIFY(m_main->ui()->actionShowConsole->isVisible());
        for (const QAction *help :
             {m_main->ui()->actionChooseHelpFolder, m_main->ui()->actionCheckUpdates,
              m_main->ui()->actionDownloadManual})
            QVERIFY(!help->isVisible());
    }

    void barFollowsTheActiveWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("titles");
        //! Which analysis menu shows: that of graph windows or that of worksheets.
        QTest::addColumn<QString>("analysis");
        // A row's expected titles are these, then those of its kind, then the tail. For a note
        // nothing comes in between, so its bar has six titles.
        const QStringList general = {"&File", "&Edit", "&View", "Scripting"};
        const QStringList tail = {"&Windows", "&Help"};
        QTest::newRow("graph") << "graph"
                               << general + QStringList{"Gra&ph", "T&ools", "A&nalysis", "For&mat"}
                                      + tail
                               << "graph";
        // An empty analysis string means that the test makes no check on an analysis menu for this
        // kind.
        QTest::newRow("3D plot") << "3D plot" << general + QStringList{"For&mat"} + tail << "";
        QTest::newRow("worksheet")
            << "worksheet" << general + QStringList{"&Plot", "&Analysis", "&Table"} + tail
            << "worksheet";
        QTest::newRow("matrix") << "matrix" << general + QStringList{"3D &Plot", "&Matrix"} + tail
                                << "";
        QTest::newRow("note") << "note" << general + tail << "";
    }

    void barFollowsTheActiveWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, titles);
        QFETCH(QString, analysis);
        MyWidget *window = newWindow(kind);
        // Makes sure that the new window became the active one; otherwise the titles below would
        // describe another window.
        QCOMPARE(m_main->workspace()->activeProjectWindow(), window);
        QCOMPARE(barTitles(*m_main), titles);
        if (!analysis.isEmpty()) {
            // The two analysis menus differ in their titles only by the place of the ampersand, so
            // the menu's own action is looked up as well.
            const QMenu *shown = analysis == QLatin1String("graph") ? m_main->analysisMenu
                                                                    : m_main->tableAnalysisMenu;
            QVERIFY(m_main->menuBar()->actions().contains(shown->menuAction()));
        }
        // Switching back and forth builds the same bar, and no menu fills up.
        newWindow(kind == QLatin1String("note") ? QStringLiteral("graph") : QStringLiteral("note"));
        // The window opened just before is of another kind, so this activation makes the bar
        // change back instead of leaving it as it was.
        m_main->workspace()->setActiveSubWindow(window->frame());
        QCOMPARE(barTitles(*m_main), titles);
    }

    void barOfAWindowKindIsTheSameWhateverWasActiveBefore()
    {
        // The same index is used for the kind, its window and its recorded bar, so the three lists
        // must keep one order.
        const QStringList kinds = {"graph", "3D plot", "worksheet", "matrix", "note"};
        QList<MyWidget *> windows;
        for (const QString &kind : kinds)
            windows << newWindow(kind);
        // The bar keeps the entries that two windows share: each kind must still get its menus,
        // the same menus, in its order, and no entry of the window before.
        QList<QList<QAction *>> first;
        // Actions are recorded rather than titles. A bar filled with new menus of the same names
        // would therefore not be equal to the recorded one.
        for (MyWidget *window : qAsConst(windows)) {
            m_main->workspace()->setActiveSubWindow(window->frame());
            first << m_main->menuBar()->actions();
        }
        // Five kinds give 20 ordered pairs, and both directions matter because the entries to
        // remove and to add differ between them.
        for (int from = 0; from < windows.size(); ++from) {
            for (int to = 0; to < windows.size(); ++to) {
                if (from == to)
                    continue;
                // The starting window is activated explicitly, since the previous round may have
                // left any of the five active.
                m_main->workspace()->setActiveSubWindow(windows.at(from)->frame());
                m_main->workspace()->setActiveSubWindow(windows.at(to)->frame());
                QVERIFY2(m_main->menuBar()->actions() == first.at(to),
                         qPrintable(kinds.at(from) + " to " + kinds.at(to)));
            }
        }
    }

    void windowMenusAreFilledForTheirWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("worksheet")
            << "worksheet" << QStringList{"-", "E&xport ASCII...", "-", "Convert to &Matrix"};
        QTest::newRow("matrix") << "matrix"
                                << QStringList{"-", "&Invert", "&Determinant", "-",
                                               "&Convert to Table"};
    }

    void windowMenusAreFilledForTheirWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, tail);
        // The menu is kept by pointer across the switches, so the same object must be filled again
        // and not replaced.
        QMenu *menu = kind == QLatin1String("worksheet") ? m_main->tableMenu : m_main->matrixMenu;
        newWindow(kind);
        const QStringList first = menuEntries(*menu);
        // Only the end of the menu is spelled out. For a worksheet the last four entries are
        // compared, starting with the separator before the export entry.
        QCOMPARE(first.mid(first.size() - tail.size()), tail);
        // Something must stand before the tail, so a menu that holds nothing else fails.
        QVERIFY(first.size() > tail.size());
        // Counts the child menus the object owns, not those it displays, so a submenu left behind
        // by an earlier filling would show up in the count.
        const int submenus = menu->findChildren<QMenu *>().size();
        // The note takes the active place, so opening a second window of the kind has to fill the
        // menu again. Entries appended to the old ones would make the lists differ.
        newWindow(QStringLiteral("note"));
        newWindow(kind);
        QCOMPARE(menuEntries(*menu), first);
        QCOMPARE(menu->findChildren<QMenu *>().size(), submenus);
    }

    void fixedMenusInOrder()
    {
        // In these lists "-" is a separator, a trailing ">" opens a submenu and "<" closes it.
        // Near the end, the separator and the "<" that follows belong to the Quick Fit submenu, so
        // "Fit &Wizard..." stands in the main menu again.
        QCOMPARE(menuEntries(*m_main->analysisMenu), (QStringList{"&Translate>",
                                                                  "&Vertical",
                                                                  "&Horizontal",
                                                                  "<",
                                                                  "-",
                                                                  "&Differentiate",
                                                                  "&Integrate ...",
                                                                  "-",
                                                                  "&Smooth>",
                                                                  "&Savitzky-Golay...",
                                                                  "Moving Window &Average...",
                                                                  "&FFT Filter...",
                                                                  "<",
                                                                  "&FFT Filter>",
                                                                  "&Low Pass...",
                                                                  "&High Pass...",
                                                                  "&Band Pass...",
                                                                  "&Band Block...",
                                                                  "<",
                                                                  "-",
                                                                  "Inte&rpolate ...",
                                                                  "&FFT...",
                                                                  "-",
                                                                  "&Quick Fit>",
                                                                  "Fit &Linear",
                                                                  "Fit &Polynomial ...",
                                                                  "-",
                                                                  "Fit E&xponential Decay>",
                                                                  "&First Order ...",
                                                                  "&Second Order ...",
                                                                  "&Third Order ...",
                                                                  "<",
                                                                  "Fit Exponential Gro&wth ...",
                                                                  "Fit &Boltzmann (Sigmoidal)",
                                                                  "Fit &Gaussian",
                                                                  "Fit Lorent&zian",
                                                                  "Fit &Multi-Peak>",
                                                                  "&Gaussian...",
                                                                  "&Lorentzian...",
                                                                  "<",
                                                                  "-",
                                                                  "<",
                                                                  "Fit &Wizard..."}));
        QCOMPARE(menuEntries(*m_main->tableAnalysisMenu),
                 (QStringList{"Statistics on &Columns", "Statistics on &Rows", "-", "&FFT...", "-",
                              "Co&rrelate", "&Autocorrelate", "-", "&Convolute", "&Deconvolute",
                              "-", "Fit &Wizard..."}));
        // A null pointer stands for a separator, since separators have no member of their own to
        // compare with.
        const QList<QAction *> tools = {m_main->actionDisableGraphTools,
                                        m_main->actionZoomIn,
                                        m_main->actionZoomOut,
                                        m_main->actionRescaleToShowAll,
                                        nullptr,
                                        m_main->actionScreenReader,
                                        m_main->actionDataReader,
                                        m_main->actionSelectDataRange,
                                        nullptr,
                                        m_main->actionMoveDataPoints,
                                        m_main->actionRemoveBadDataPoints};
        const QList<QAction *> entries = m_main->plotDataMenu->actions();
        // The sizes are compared first, because the test ends here on a difference and the loop
        // then cannot index past the end.
        QCOMPARE(entries.size(), tools.size());
        for (int i = 0; i < tools.size(); ++i)
            QVERIFY(tools.at(i) ? entries.at(i) == tools.at(i) : entries.at(i)->isSeparator());
    }

    void toolsMenuAndGraphToolbarCheckTheSameTool()
    {
        newWindow(QStringLiteral("graph"));
        QAction *zoom = m_main->actionZoomIn;
        // The menu entry has to be a member of the group itself; a separate action with the same
        // text could be checked independently of the toolbar.
        QVERIFY(m_main->dataToolsGroup->actions().contains(zoom));
        zoom->trigger();
        QCOMPARE(m_main->dataToolsGroup->checkedAction(), zoom);
        // Choosing the entry that disables the tools must release the zoom tool, so the two are
        // not checked together.
        m_main->actionDisableGraphTools->trigger();
        QVERIFY(!zoom->isChecked());
    }

    void printAllPlotsNeedsAGraph_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withGraph");
        // Each kind gets two rows, one without and one with a graph beside it, which makes eight.
        for (const char *kind : {"worksheet", "matrix", "note", "3D plot"}) {
            QTest::addRow("%s alone", kind) << kind << false;
            QTest::addRow("%s beside a graph", kind) << kind << true;
        }
    }

    void printAllPlotsNeedsAGraph()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withGraph);
        // The graph is opened first, so that the window of the tested kind ends up active and the
        // graph is merely present.
        if (withGraph)
            newWindow(QStringLiteral("graph"));
        newWindow(kind);
        // A 3D plot leaves only its own print commands on.
        QCOMPARE(m_main->ui()->actionPrintAllPlots->isEnabled(),
                 withGraph && kind != QLatin1String("3D plot"));
        QVERIFY(m_main->ui()->actionPrint->isEnabled());
    }

    void axesEntryNeedsACoordinateSystem()
    {
        auto *bare = new Graph3D;
        bare->setNoAxes();
        placedWindow(m_main.get(), bare, QStringLiteral("Graph3D1"));
        // The four entries are compared by identity and stay in the menu for a plot without axes;
        // only the enabled state of the axis entry changes.
        QCOMPARE(m_main->formatMenu->actions(),
                 (QList<QAction *>{m_main->actionShowPlotDialog, m_main->actionShowScaleDialog,
                                   m_main->actionShowAxisDialog, m_main->actionShowTitleDialog}));
        QVERIFY(!m_main->actionShowAxisDialog->isEnabled());
        // These commands depend on the window being a 3D plot, not on its axes, so they are
        // checked on the bare one.
        QVERIFY(m_main->ui()->menuExportGraph->isEnabled());
        QVERIFY(m_main->ui()->actionSaveAsTemplate->isEnabled());
        QVERIFY(!m_main->ui()->actionCopySelection->isEnabled());

        auto *framed = new Graph3D;
        framed->setFramed();
        placedWindow(m_main.get(), framed, QStringLiteral("Graph3D2"));
        QVERIFY(m_main->actionShowAxisDialog->isEnabled());
        // Going back to the first plot must disable the entry again, which shows that the state
        // follows the active plot and not the one made last.
        m_main->workspace()->setActiveSubWindow(bare->frame());
        QVERIFY(!m_main->actionShowAxisDialog->isEnabled());
        auto *boxed = new Graph3D;
        boxed->setBoxed();
        placedWindow(m_main.get(), boxed, QStringLiteral("Graph3D3"));
        QVERIFY(m_main->actionShowAxisDialog->isEnabled());
    }

    void noteCommandsReachTheLastActiveNoteOnly()
    {
        Note *first = m_main->newNote();
        Note *second = m_main->newNote();
        // Both notes are activated in turn, so that the second is the last active one through an
        // explicit switch and not just because it was made last.
        m_main->workspace()->setActiveSubWindow(first->frame());
        m_main->workspace()->setActiveSubWindow(second->frame());
        QCOMPARE(m_main->workspace()->activeProjectWindow(), second);
        // Each run of the unfinished formula reports one error line in the note that ran it.
        first->setText(QStringLiteral("1+"));
        second->setText(QStringLiteral("1+"));
        const Ui_ApplicationWindow *ui = m_main->ui();
        int runs = 0;
        for (QAction *command :
             {ui->actionExecute, ui->actionExecuteAll, ui->actionEvaluateExpression}) {
            QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
            command->trigger();
            // The count is raised before the comparison, so 1, 2 and 3 lines are expected after
            // the three commands.
            QCOMPARE(runsReported(second), ++runs);
            // Both notes hold the same formula, so a command that ran in every note would leave a
            // line here.
            QCOMPARE(runsReported(first), 0);
        }
    }

    void noteCommandsStayWithTheNoteWhenAWorksheetIsActive()
    {
        Note *note = m_main->newNote();
        // The new worksheet takes the active place, while the note remains the last active note
        // and is the one the commands must reach.
        m_main->newTable();
        const Ui_ApplicationWindow *ui = m_main->ui();
        QVERIFY(!ui->actionEvaluateExpression->isEnabled());
        QVERIFY(ui->actionExecute->isEnabled());
        QVERIFY(ui->actionExecuteAll->isEnabled());
        note->setText(QStringLiteral("1+"));
        ui->actionExecute->trigger();
        ui->actionExecuteAll->trigger();
        // One line for each of the two commands shows that they reached the note although the
        // worksheet is active.
        QCOMPARE(runsReported(note), 2);
        // The worksheet leaves the export commands as it set them.
        QVERIFY(ui->actionExportASCII->isEnabled());
        m_main->newNote();
        QVERIFY(ui->actionExportASCII->isEnabled());
        QVERIFY(!ui->menuExportGraph->isEnabled());
        QVERIFY(!ui->actionSaveAsTemplate->isEnabled());
    }
};

// The class is declared in a source file, so the moc output included below is needed to link its
// meta-object.
QTEST_MAIN(TestApplicationWindowMenus)
#include "tst_ApplicationWindowMenus.moc"
