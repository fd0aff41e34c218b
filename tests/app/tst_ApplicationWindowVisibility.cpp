/*
 * Checks that hiding, showing, maximizing, closing and cascading windows keep several records in
 * step: the frame's real visibility, the window's status(), the main window's hidden() mark, the
 * View column of the window list and the project's saved state. These can differ on purpose, as a
 * frame may be out of sight because of its folder without being marked hidden. The tests act
 * through the main window or its Windows menu, mostly on notes, and compare the records
 * afterwards. Calling savedProject() just before a step lets isSaved() tell whether that step
 * modified the project.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/PopupMenuCatcher.h"
#include "core/Project.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The fixed upper part of the Windows menu, with "-" for a separator. The separator before the
// window names is not included, so names start at size() + 1.
const QStringList windowCommands = {"&Cascade",
                                    "&Tile",
                                    "-",
                                    "&Next",
                                    "&Previous",
                                    "-",
                                    "&Rename Window",
                                    "&Duplicate",
                                    "-",
                                    "Window &Geometry...",
                                    "&Hide Window",
                                    "Close &Window"};

} // namespace

// m_main comes from the base class. The helpers are ordinary private methods and not slots,
// because QtTest would run every private slot as a test.
class TestApplicationWindowVisibility : public MainWindowTest
{
    Q_OBJECT

private:
    // A new note filed in \a folder, or in the current folder.
    Note *note(Folder *folder = nullptr) const
    {
        Note *note = m_main->newNote();
        if (folder) {
            // newNote() files the note in the current folder, so it has to leave that folder
            // before another one takes it.
            m_main->currentFolder()->removeWindow(note);
            folder->addWindow(note);
        }
        return note;
    }

    // The View column of the window list's row of \a window.
    QString view(const MyWidget *window) const
    {
        // findItems() looks in the name column and value(0) gives null when nothing matches. Only
        // the first match counts, so the window names in a test must be unique.
        const QTreeWidgetItem *row =
            m_main->windowListView()
                ->findItems(window->name(), Qt::MatchExactly | Qt::MatchCaseSensitive)
                .value(0);
        // A removed row yields a text of its own, which closingANoteDeletesItLater() relies on; it
        // cannot be mistaken for an empty column.
        return row ? row->text(2) : QStringLiteral("no row");
    }

    // Finds rows of folders as well as of windows, and gives null for an unknown name.
    QTreeWidgetItem *row(const QString &name) const
    {
        return m_main->windowListView()
            ->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive)
            .value(0);
    }

    QStringList windowsMenuEntries() const
    {
        // The entries are made when the menu is about to show. No menu is opened here, so the slot
        // is called directly.
        m_main->windowsMenuAboutToShow();
        return menuEntries(*m_main->windowsMenu());
    }

    // Does not refill the menu: it searches the entries as they were last built, so
    // windowsMenuEntries() or aboutToShow() has to come first.
    QAction *windowsMenuEntry(const QString &text) const
    {
        for (QAction *action : m_main->windowsMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

private slots:
    void hidingTwiceAndActivatingOnceShowsTheWindow()
    {
        Note *hidden = note();
        Note *other = note();
        m_main->hideWindow(hidden);
        // The second call must not leave a second mark, or the single activation below would not
        // clear hidden().
        m_main->hideWindow(hidden);
        QVERIFY(hidden->frame()->isHidden());
        QCOMPARE(view(hidden), QStringLiteral("Hidden"));
        m_main->savedProject();

        m_main->activateWindow(hidden);
        QVERIFY(!m_main->hidden(hidden));
        QVERIFY(hidden->frame()->isVisible());
        QCOMPARE(hidden->status(), MyWidget::Normal);
        QCOMPARE(view(hidden), QStringLiteral("Normal"));
        QCOMPARE(m_main->workspace()->activeProjectWindow(), hidden);
        QVERIFY(!m_main->isSaved());
        // The list keeps the order of creation: the note activated last still comes first.
        QCOMPARE(m_main->windowsList(), (QList<MyWidget *>{hidden, other}));
    }

    void maximizingOneWindowRestoresTheOthers()
    {
        Note *first = note();
        Note *second = note();
        Note *third = note();
        m_main->maximizeWindow(row(first->name()));
        QCOMPARE(first->status(), MyWidget::Maximized);
        m_main->hideWindow(second);
        // Maximizing a hidden window also has to show it and clear its mark, while the window
        // maximized before drops back to Normal.
        m_main->maximizeWindow(row(second->name()));

        QCOMPARE(second->status(), MyWidget::Maximized);
        QVERIFY(!m_main->hidden(second));
        QCOMPARE(first->status(), MyWidget::Normal);
        QCOMPARE(view(first), QStringLiteral("Normal"));
        QCOMPARE(view(second), QStringLiteral("Maximized"));
        QCOMPARE(view(third), QStringLiteral("Normal"));

        m_main->workspace()->setActiveSubWindow(third->frame());
        // Without an argument, minimizeWindow() and maximizeWindow() act on the active window, so
        // each call is preceded by activating its target.
        m_main->minimizeWindow();
        QCOMPARE(third->status(), MyWidget::Minimized);
        QCOMPARE(view(third), QStringLiteral("Minimized"));
        m_main->workspace()->setActiveSubWindow(first->frame());
        m_main->maximizeWindow();
        QCOMPARE(first->status(), MyWidget::Maximized);
        QCOMPARE(second->status(), MyWidget::Normal);
    }

    void maximizingAFolderRowDoesNothing()
    {
        Note *window = note();
        new Folder(m_main->currentFolder(), QStringLiteral("sub"));
        // If the list had no row for the new folder, row() would return null and the first call
        // below would merely repeat the nullptr case.
        m_main->changeFolder(m_main->currentFolder(), true);
        m_main->savedProject();
        m_main->maximizeWindow(row(QStringLiteral("sub")));
        m_main->maximizeWindow(nullptr);
        QCOMPARE(window->status(), MyWidget::Normal);
        QVERIFY(m_main->isSaved());
    }

    // Places notes on three levels: two in the root, one of them minimized, one in "sub" and one
    // in "deep". Each policy then shows or hides a different set of them.
    void windowsOfTheFolderTree()
    {
        Folder *root = m_main->currentFolder();
        auto *sub = new Folder(root, QStringLiteral("sub"));
        auto *deep = new Folder(sub, QStringLiteral("deep"));
        Note *top = note();
        Note *minimized = note();
        Note *below = note(sub);
        Note *deepest = note(deep);
        minimized->setMinimized();
        m_main->changeFolder(root, true);

        // Policy HideAllWindows: every window hidden and marked so, its status kept.
        m_main->setShowWindowsPolicy(ApplicationWindow::HideAllWindows);
        QCOMPARE(m_main->showWindowsPolicy(), 0);
        for (Note *window : {top, minimized, below, deepest}) {
            QVERIFY(window->frame()->isHidden());
            QVERIFY(m_main->hidden(window));
        }
        QCOMPARE(view(top), QStringLiteral("Hidden"));
        QCOMPARE(view(minimized), QStringLiteral("Hidden"));
        // The status outlives the hiding, and that is how the next policy knows to bring one note
        // back normal and the other minimized.
        QCOMPARE(top->status(), MyWidget::Normal);
        QCOMPARE(minimized->status(), MyWidget::Minimized);
        QCOMPARE(below->status(), MyWidget::Normal);

        // Back to the current folder's windows, each shown as its status says.
        m_main->setShowWindowsPolicy(ApplicationWindow::ActiveFolderWindows);
        QVERIFY(top->frame()->isVisible());
        QVERIFY(minimized->frame()->isVisible());
        QVERIFY(minimized->frame()->isMinimized());
        QVERIFY(!m_main->hidden(top));
        QVERIFY(!m_main->hidden(minimized));
        // These two stay out of sight although their status is Normal, because their folders are
        // not the current one.
        QVERIFY(below->frame()->isHidden());
        QVERIFY(deepest->frame()->isHidden());

        m_main->setShowWindowsPolicy(ApplicationWindow::FolderAndSubfolderWindows);
        QVERIFY(below->frame()->isVisible());
        // This note is two levels below the current folder, so the policy has to walk the whole
        // tree and not just the direct subfolders.
        QVERIFY(deepest->frame()->isVisible());
        QVERIFY(!m_main->hidden(deepest));

        // Hiding the folder's windows reaches those of every depth below it under this policy.
        m_main->hideAllFolderWindows();
        for (Note *window : {top, minimized, below, deepest}) {
            QVERIFY(window->frame()->isHidden());
            // Unlike the policy HideAllWindows above, this command overwrites the status itself,
            // even that of the minimized note.
            QCOMPARE(window->status(), MyWidget::Hidden);
            QVERIFY(m_main->hidden(window));
        }
    }

    void hidingTheWindowsOfAFolderKeepsTheirRecords()
    {
        Folder *root = m_main->currentFolder();
        auto *sub = new Folder(root, QStringLiteral("sub"));
        Note *top = note();
        Note *below = note(sub);
        Note *deepest = note(new Folder(sub, QStringLiteral("deep")));
        // Hides the frames of "sub" and of the folder below it, but leaves status and mark
        // untouched. The windows count as out of view and not as hidden one by one.
        m_main->hideFolderWindows(sub);
        QVERIFY(top->frame()->isVisible());
        for (Note *window : {below, deepest}) {
            QVERIFY(window->frame()->isHidden());
            QCOMPARE(window->status(), MyWidget::Normal);
            QVERIFY(!m_main->hidden(window));
        }
        // A null folder is accepted and has no effect on the checks that follow.
        m_main->hideFolderWindows(nullptr);

        // The policy of the current folder's windows only leaves those below alone.
        m_main->hideAllFolderWindows();
        QCOMPARE(top->status(), MyWidget::Hidden);
        QVERIFY(!m_main->hidden(below));
    }

    void aSamePolicyChangesNothing()
    {
        Note *hidden = note();
        m_main->hideWindow(hidden);
        // A main window starts with this policy. Applying it anew would show the current folder's
        // windows, as the switch back in windowsOfTheFolderTree() does, and so lose the hiding of
        // a single note.
        m_main->setShowWindowsPolicy(ApplicationWindow::ActiveFolderWindows);
        QVERIFY(hidden->frame()->isHidden());
        QVERIFY(m_main->hidden(hidden));
    }

    void closingANoteDeletesItLater()
    {
        QPointer<Note> closed = note();
        Note *kept = note();
        m_main->closeWindow(closed);
        // The note is still alive right after closing, so its name can be used to look for its
        // row. The records drop it at once; the object itself goes later, when QTRY_VERIFY runs
        // the event loop and the QPointer turns null.
        QVERIFY(closed);
        QCOMPARE(m_main->windowsList(), QList<MyWidget *>{kept});
        QCOMPARE(view(closed), QStringLiteral("no row"));
        QCOMPARE(m_main->workspace()->subWindowList().size(), 1);
        QTRY_VERIFY(closed.isNull());
    }

    void closingATableDetachesIt()
    {
        QPointer<Table> table = m_main->newTable();
        QPointer<future::Table> part = table->table();
        // Lets close() go through without a question to the user.
        table->setConfirmClose(false);
        // Hidden first, so that closing also has to clear the mark, and the undo below has to show
        // a table that was not visible when it was closed.
        m_main->hideWindow(table);
        table->frame()->close();
        QCoreApplication::processEvents();

        QVERIFY(table && part);
        // In contrast to a note, a closed table survives without a parent, since undo has to bring
        // back the same object with its contents.
        QCOMPARE(table->parentWidget(), nullptr);
        QVERIFY(!m_main->hidden(table));
        QVERIFY(m_main->windowsList().isEmpty());
        QVERIFY(m_main->workspace()->subWindowList().isEmpty());

        m_main->project()->undoStack()->undo();
        QCOMPARE(m_main->windowsList(), QList<MyWidget *>{table});
        QVERIFY(table->isVisible());
        QCOMPARE(view(table), QStringLiteral("Normal"));
    }

    void closeActiveWindowAsksIt()
    {
        Note *asked = note();
        Note *active = note();
        m_main->workspace()->setActiveSubWindow(active->frame());
        // Only the active note is spared the question. The other one stays open because it is not
        // the active window, whatever its own setting.
        active->setConfirmClose(false);
        m_main->closeActiveWindow();
        QCOMPARE(m_main->windowsList(), QList<MyWidget *>{asked});
        // With nothing to close, the call must simply return.
        m_main->closeWindow(nullptr);
    }

    void activationRecordsTheFolderWindow()
    {
        Note *first = note();
        Note *second = note();
        Folder *folder = m_main->currentFolder();
        QCOMPARE(folder->activeWindow(), second);

        // Reported again, or for no project window: no change.
        m_main->savedProject();
        // A repeated report, null, and a widget that is no project window must leave both the
        // folder's record and the saved state as they are.
        m_main->windowActivated(second);
        m_main->windowActivated(nullptr);
        m_main->windowActivated(m_main->workspace());
        QVERIFY(m_main->isSaved());
        QCOMPARE(folder->activeWindow(), second);
        // A folder's first active window, as the workspace picks it when the main window shows.
        folder->setActiveWindow(nullptr);
        m_main->windowActivated(second);
        QCOMPARE(folder->activeWindow(), second);
        QVERIFY(m_main->isSaved());

        m_main->workspace()->setActiveSubWindow(first->frame());
        // Here one recorded window replaces another, which counts as a modification; filling an
        // empty record above did not.
        QCOMPARE(folder->activeWindow(), first);
        QVERIFY(!m_main->isSaved());
    }

    void actionsNameTheWindowToActivate()
    {
        Note *named = note();
        note();
        m_main->hideWindow(named);
        QAction action(named->name());
        // The slot receives no window, so the text of the action that sent the signal has to name
        // it. The connection gives it that sender.
        connect(&action, &QAction::triggered, m_main.get(),
                &ApplicationWindow::setActiveWindowFromAction);
        action.trigger();
        QCOMPARE(m_main->workspace()->activeProjectWindow(), named);
        QVERIFY(!m_main->hidden(named));
        // Called directly there is no sending action to read a name from, and the call must do
        // nothing.
        m_main->setActiveWindowFromAction();
    }

    void startActivatesTheExplorersWindowAndKeepsTheProjectSaved()
    {
        Note *pointed = note();
        note();
        // Points the list at the note that is not active, so activateWindow() without an argument
        // has to follow the list's current row.
        m_main->windowListView()->setCurrentItem(row(pointed->name()));
        m_main->savedProject();
        m_main->activateWindow();
        QCOMPARE(m_main->workspace()->activeProjectWindow(), pointed);
        // Activating a hidden window by hand marks the project modified, but this activation at
        // start must not.
        QVERIFY(m_main->isSaved());
    }

    void cascadeStepsTheVisibleWindows()
    {
        QList<Note *> notes;
        for (int i = 0; i < 4; ++i) {
            notes << note();
            // The width doubles as a label: 300 + i still identifies the note after the cascade
            // has moved it.
            notes.last()->frame()->setGeometry(200, 100 + i, 300 + i, 200);
        }
        m_main->hideWindow(notes.at(1));
        notes.at(3)->setMinimized();
        m_main->workspace()->setActiveSubWindow(notes.at(0)->frame());
        m_main->savedProject();
        // Taken before the cascade, from bottom to top. The hidden note is removed since it takes
        // no step, which leaves three frames, with the active note 0 on top.
        QList<QMdiSubWindow *> stacked =
            m_main->workspace()->subWindowList(QMdiArea::StackingOrder);
        stacked.removeOne(notes.at(1)->frame());

        m_main->cascade();
        for (int i = 0; i < stacked.size(); ++i) {
            auto *window = qobject_cast<Note *>(stacked.at(i)->widget());
            // Each step goes 13 to the right and 20 down, and the size is kept. Note 0 is topmost,
            // so i is 2 and its frame lands at 26, 40 with a width of 300.
            QCOMPARE(stacked.at(i)->geometry(),
                     QRect(13 * i, 20 * i, 300 + notes.indexOf(window), 200));
            // Holds for note 3 too, which was minimized: the cascade restores it first.
            QCOMPARE(window->status(), MyWidget::Normal);
            QCOMPARE(view(window), QStringLiteral("Normal"));
        }
        QList<QMdiSubWindow *> after = m_main->workspace()->subWindowList(QMdiArea::StackingOrder);
        after.removeOne(notes.at(1)->frame());
        // Restoring and moving the frames must not reorder them, and the topmost must end up
        // active.
        QCOMPARE(after, stacked);
        QCOMPARE(m_main->workspace()->activeProjectWindow(), stacked.last()->widget());
        QVERIFY(notes.at(1)->frame()->isHidden());
        // Exactly the geometry set for i = 1, so the hidden frame was not moved.
        QCOMPARE(notes.at(1)->frame()->geometry(), QRect(200, 101, 301, 200));
        QVERIFY(!m_main->isSaved());
    }

    void windowsMenuSkipsHiddenWindows()
    {
        // Without any window the menu is not filled, not even with the fixed commands.
        QVERIFY(windowsMenuEntries().isEmpty());

        Note *first = note();
        // The menu bar shows the menu once a window is active.
        QMenuBar *bar = m_main->menuBar();
        // The Windows menu has to sit directly before Help in the menu bar.
        QCOMPARE(bar->actions().indexOf(m_main->windowsMenu()->menuAction()),
                 bar->actions().indexOf(m_main->ui()->menuHelp->menuAction()) - 1);
        QCOMPARE(m_main->windowsMenu()->title(), QStringLiteral("&Windows"));
        Note *hidden = note();
        Note *last = note();
        m_main->hideWindow(hidden);
        m_main->workspace()->setActiveSubWindow(first->frame());
        // As the menu bar opens it.
        emit m_main->windowsMenu()->aboutToShow();
        const QStringList listed = {"-", first->name(), last->name()};
        QCOMPARE(menuEntries(*m_main->windowsMenu()), windowCommands + listed);
        QVERIFY(windowsMenuEntry(first->name())->isChecked());
        QVERIFY(!windowsMenuEntry(last->name())->isChecked());
        // The data is the position in creation order, and hidden windows count: first is 0, hidden
        // is 1, last is 2, although last is only the second name listed.
        QCOMPARE(windowsMenuEntry(last->name())->data(), QVariant(2));
        QAction *close = windowsMenuEntry(QStringLiteral("Close &Window"));
        QCOMPARE(close->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
        QVERIFY(!close->icon().isNull());

        windowsMenuEntry(last->name())->trigger();
        QCOMPARE(m_main->workspace()->activeProjectWindow(), last);
        windowsMenuEntry(QStringLiteral("&Hide Window"))->trigger();
        QVERIFY(m_main->hidden(last));

        // The hidden window comes back through its place in creation order.
        m_main->windowsMenuActivated(1);
        QVERIFY(!m_main->hidden(hidden));
        QVERIFY(hidden->frame()->isVisible());
        QCOMPARE(view(hidden), QStringLiteral("Normal"));
        // Beyond the three windows there are, so the call has to be ignored.
        m_main->windowsMenuActivated(7);

        // With no window left, the menu keeps what it showed last.
        const QStringList before = windowsMenuEntries();
        for (Note *window : {first, hidden, last})
            m_main->closeWindow(window);
        // The slot returns early when no window exists, so the old entries, names included, are
        // still there.
        QCOMPARE(windowsMenuEntries(), before);
    }

    void windowsMenuListsNineWindows_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("nine") << 9 << QStringList{"Notes9"};
        // The tenth window gets no entry of its own. The menu stops after nine names and points to
        // the rest.
        QTest::newRow("ten") << 10 << QStringList{"Notes9", "-", "More windows..."};
    }

    void windowsMenuListsNineWindows()
    {
        QFETCH(int, windows);
        QFETCH(QStringList, tail);
        for (int i = 0; i < windows; ++i)
            note();
        const QStringList entries = windowsMenuEntries();
        const QStringList first = {"Notes1", "Notes2", "Notes3", "Notes4",
                                   "Notes5", "Notes6", "Notes7", "Notes8"};
        // The twelve commands take positions 0 to 11 and a separator takes 12, so the first eight
        // names are at 13 to 20. The tail starts at 21 with the ninth name.
        QCOMPARE(entries.mid(windowCommands.size() + 1, 8), first);
        QCOMPARE(entries.mid(windowCommands.size() + 9), tail);
    }

    void moreWindowsPointsToTheExplorer()
    {
        QDockWidget *explorer = m_main->explorerWindow();
        // Records message boxes in place of showing them, so the second showMoreWindows() cannot
        // block the test.
        MessageBoxRecorder boxes;
        m_main->showMoreWindows();
        QVERIFY(explorer->isVisible());
        QVERIFY(m_main->ui()->actionShowExplorer->isChecked());
        QVERIFY(boxes.boxes.isEmpty());

        // The explorer is visible by now, so opening it would tell the user nothing. Only in this
        // case does the message appear.
        m_main->showMoreWindows();
        QCOMPARE(boxes.boxes.size(), 1);
        const MessageBoxHook::Request box = boxes.boxes.first();
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.parent, m_main.get());
        QCOMPARE(box.title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.text, QStringLiteral("Please use the project explorer to select a window!"));
        QVERIFY(explorer->isVisible());
    }
};

// The main() made here creates a QApplication, which the widgets need, and runs the tests in the
// order of their declaration.
QTEST_MAIN(TestApplicationWindowVisibility)
#include "tst_ApplicationWindowVisibility.moc"
