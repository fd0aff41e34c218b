/*
 * Drives a real main window through its start state, docks, undo, window commands, naming,
 * closing, hiding, maximizing, confirm options and title bar menu. The window comes from the base
 * class as m_main. Project windows mostly come from addWindow(), which puts them in a folder and
 * the workspace, so that closing a frame or emitting a signal runs the main window's slots.
 * Questions and menus block while they are open, so the object that answers them is created before
 * the call that opens them. Several tests call savedProject() first, so that a later isSaved()
 * tells what the tested step did.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/PopupMenuCatcher.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/Spectrogram.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "scripting/ConsoleWidget.h"
#include "scripting/Note.h"
#include "settings/SettingsDialog.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <type_traits>

class TestApplicationWindow : public MainWindowTest
{
    Q_OBJECT

private:
    // Registers a window in \a folder, or the current one, and the workspace, wired as a note
    // is; the part of a worksheet or matrix joins the project, which registers the window in
    // the folder current at that moment.
    template <class Window>
    Window *addWindow(const QString &name, Folder *folder = nullptr)
    {
        // There are three ways in: a worksheet or matrix goes through the project, a note needs
        // the scripting environment, and other kinds are built from a name alone. The branches are
        // chosen with if constexpr because the constructors and part accessors of one kind would
        // not compile for another.
        Window *window = nullptr;
        if constexpr (std::is_same_v<Window, Table> || std::is_same_v<Window, Matrix>) {
            Folder *current = m_main->currentFolder();
            // addChild() takes no folder, so the wanted one is made current for the call and the
            // former one comes back afterwards. Later calls without a folder depend on that.
            if (folder)
                m_main->changeFolder(folder);
            window = new Window(m_main->scriptingEnv(), 1, 1, QString());
            // The name is set before the part joins the project, so the window is registered under
            // its final name.
            window->setName(name);
            if constexpr (std::is_same_v<Window, Table>)
                m_main->project()->addChild(window->table());
            else
                m_main->project()->addChild(window->matrix());
            m_main->changeFolder(current);
            return window;
        } else if constexpr (std::is_same_v<Window, Note>) {
            window = new Note(m_main->scriptingEnv(), QString(), nullptr, name);
        } else {
            window = new Window(QString(), nullptr, name);
        }
        window->updateCaption();
        registerWindow(window, folder ? folder : m_main->currentFolder());
        return window;
    }

    // Also brings back a worksheet that was closed earlier, so the window may have been in the
    // workspace before. setNormal() comes last, when the window has its place there and its status
    // changes already reach the main window.
    void registerWindow(MyWidget *window, Folder *folder)
    {
        ApplicationWindow *main = m_main.get();
        folder->addWindow(window);
        main->workspace()->addWindow(window);
        // modifiedProject is overloaded. The version with a QWidget is the one that learns which
        // window changed, and lastModified() returns that window afterwards.
        connect(window, &MyWidget::modifiedWindow, main,
                qOverload<QWidget *>(&ApplicationWindow::modifiedProject));
        connect(window, &MyWidget::closedWindow, main, &ApplicationWindow::closeWindow);
        connect(window, &MyWidget::hiddenWindow, main, &ApplicationWindow::hideWindow);
        connect(window, &MyWidget::statusChanged, main, &ApplicationWindow::updateWindowStatus);
        connect(window, &MyWidget::showTitleBarMenu, main,
                &ApplicationWindow::showWindowTitleBarMenu);
        window->setNormal();
    }

private slots:
    void construction()
    {
        ApplicationWindow *main = m_main.get();
        QCOMPARE(main->windowTitle(), QStringLiteral("Kelvaro - untitled"));
        QCOMPARE(main->projectName(), QStringLiteral("untitled"));
        QCOMPARE(main->centralWidget(), main->workspace());
        QVERIFY(main->workspace()->subWindowList().isEmpty());
        QCOMPARE(main->currentFolder(), main->projectFolder());
        QCOMPARE(main->project()->childCount(), 0);
        // The test that closes a main window waits for a QPointer to become null, which works only
        // because closing also deletes the window.
        QVERIFY(main->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(main->acceptDrops());
        QVERIFY(!IconLoader::iconSizes.isEmpty());
        // The weighted sum is cut to an int, not rounded: a window colour of (200, 100, 50) gives
        // 42.52 + 71.52 + 3.61 = 117.65, so 117 is expected.
        const QColor c = main->palette().color(QPalette::Window);
        QCOMPARE(IconLoader::paletteLuma,
                 int(0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue()));

        // QObject::startTimer() returns 0 only when it fails, so 0 here means that no timer is
        // running.
        QCOMPARE(main->savingTimerId(), 0);
        QCOMPARE(main->copiedMarkerType(), -1);
        QVERIFY(!main->copiedLayer());
        QCOMPARE(main->lastCopiedLayer(), nullptr);
        QCOMPARE(main->lastModified(), nullptr);
        QVERIFY(main->changedWindowNames().isEmpty());
        QCOMPARE(main->showWindowsPolicy(), 1);
        QVERIFY(main->resultsLog().isEmpty());
        const auto *settingsDialog = main->findChild<SettingsDialog *>();
        QVERIFY(settingsDialog && settingsDialog->isHidden());
    }

    void docksStartHidden_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("area");
        QTest::newRow("explorer") << "explorerWindow"
                                  << "Project Explorer" << int(Qt::BottomDockWidgetArea);
        QTest::newRow("results log") << "logWindow"
                                     << "Results Log" << int(Qt::TopDockWidgetArea);
        QTest::newRow("console") << "consoleWindow"
                                 << "Scripting Console" << int(Qt::TopDockWidgetArea);
    }

    void docksStartHidden()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, area);
        ApplicationWindow *main = m_main.get();
        const QList<QDockWidget *> docks{main->explorerWindow(), main->logWindow(),
                                         main->consoleWindow()};
        // The object name is what QMainWindow::saveState() tells docks apart by. A failed lookup
        // gives null, which is not among the docks from the accessors, so the next check catches a
        // renamed dock as well.
        QDockWidget *dock = main->findChild<QDockWidget *>(name);
        QVERIFY(docks.contains(dock));
        QCOMPARE(dock->windowTitle(), title);
        QCOMPARE(int(main->dockWidgetArea(dock)), area);
        QVERIFY(dock->isHidden());
    }

    void explorerDockHoldsBothViews()
    {
        ApplicationWindow *main = m_main.get();
        auto *splitter = qobject_cast<QSplitter *>(main->explorerWindow()->widget());
        QVERIFY(splitter);
        QCOMPARE(splitter->orientation(), Qt::Horizontal);
        // Index 0 is the left pane in a left-to-right layout, so the folder tree stands before the
        // window list.
        QCOMPARE(splitter->widget(0), main->folderView());
        QCOMPARE(splitter->widget(1), main->windowListView());
        QCOMPARE(main->explorerWindow()->minimumHeight(), 150);
        QCOMPARE(main->projectFolder()->folderListItem(), main->folderView()->topLevelItem(0));
    }

    void viewMenuShowsTheDocks()
    {
        ApplicationWindow *main = m_main.get();
        const Ui_ApplicationWindow *ui = main->ui();
        const QList<QPair<QAction *, QDockWidget *>> toggles{
            {ui->actionShowExplorer, main->explorerWindow()},
            {ui->actionShowResultsLog, main->logWindow()},
            {ui->actionShowConsole, main->consoleWindow()}};
        // isVisible() is true only if all parents are visible too, so this needs the main window
        // on screen. The second trigger hides the dock again, which shows that the action works in
        // both directions.
        for (const auto &toggle : toggles) {
            toggle.first->trigger();
            QVERIFY(toggle.second->isVisible());
            toggle.first->trigger();
            QVERIFY(toggle.second->isHidden());
        }
    }

    void undoAndRedoFollowTheUndoStack()
    {
        ApplicationWindow *main = m_main.get();
        const Ui_ApplicationWindow *ui = main->ui();
        QVERIFY(!ui->actionUndo->isEnabled());
        QVERIFY(!ui->actionRedo->isEnabled());
        QUndoStack *stack = main->project()->undoStack();
        // An empty command is enough, and the stack takes ownership of it. The push moves the
        // stack's index from 0 to 1, so there is something to undo and nothing to redo; undo()
        // moves it back to 0 and swaps the two.
        stack->push(new QUndoCommand(QStringLiteral("change")));
        QVERIFY(ui->actionUndo->isEnabled());
        QVERIFY(!ui->actionRedo->isEnabled());
        stack->undo();
        QVERIFY(!ui->actionUndo->isEnabled());
        QVERIFY(ui->actionRedo->isEnabled());
    }

    void nextAndPreviousWindowCycleTheWorkspace()
    {
        ApplicationWindow *main = m_main.get();
        auto *first = addWindow<Note>(QStringLiteral("Notes1"));
        auto *second = addWindow<Note>(QStringLiteral("Notes2"));
        // Adding the second note can change the active window, so the starting point is set
        // explicitly.
        main->workspace()->setActiveSubWindow(first->frame());
        const QList<QAction *> actions = main->findChildren<QAction *>();
        // Returns the first action with exactly this text, mnemonic included, or null. The cast in
        // the last return is needed because all returns of a lambda must have the same type, and a
        // bare nullptr is not a QAction pointer.
        const auto withText = [&actions](const QString &text) {
            for (QAction *action : actions) {
                if (action->text() == text)
                    return action;
            }
            return static_cast<QAction *>(nullptr);
        };
        QAction *next = withText(QStringLiteral("&Next"));
        QAction *previous = withText(QStringLiteral("&Previous"));
        QVERIFY(next && previous);
        QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(previous->shortcut(), QKeySequence(Qt::Key_F6));
        next->trigger();
        QCOMPARE(main->workspace()->activeProjectWindow(), second);
        previous->trigger();
        QCOMPARE(main->workspace()->activeProjectWindow(), first);
    }

    void windowShortcutsWorkWhileTheWindowsMenuIsClosed()
    {
        ApplicationWindow *main = m_main.get();
        auto *first = addWindow<Note>(QStringLiteral("Notes1"));
        auto *second = addWindow<Note>(QStringLiteral("Notes2"));
        main->workspace()->setActiveSubWindow(first->frame());
        // Qualified because ApplicationWindow has an activateWindow() of its own, which also
        // applies the stored maximized state. The wait matters: shortcuts work only in the active
        // window, so a key sent too early would be lost.
        main->QWidget::activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F5);
        QCOMPARE(main->workspace()->activeProjectWindow(), second);
        // Without this, Ctrl+W would open the close question and wait for an answer that nobody
        // gives.
        second->setConfirmClose(false);
        QTest::keyClick(main, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(main->windowsList(), QList<MyWidget *>{first});
    }

    void newTablesTakeTheNextFreeName()
    {
        ApplicationWindow *main = m_main.get();
        Table *first = main->newTable();
        Table *second = main->newTable();
        QCOMPARE(first->name(), QStringLiteral("Table1"));
        QCOMPARE(second->name(), QStringLiteral("Table2"));
        QCOMPARE(second->numRows(), 30);
        QCOMPARE(second->numCols(), 2);
        QCOMPARE(main->project()->childCount(), 2);
        QCOMPARE(main->currentFolder()->windowsList(), (QList<MyWidget *>{first, second}));
        QVERIFY(second->isVisible());
    }

    void matrixFollowsTheNamesMatricesGotInstead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::newRow("own name") << "M"
                                  << "M";
        QTest::newRow("name asked for") << "Old"
                                        << "M1";
        QTest::newRow("name given") << "M1"
                                    << "M1";
        QTest::newRow("name of a worksheet") << "T"
                                             << "";
        QTest::newRow("none") << "Q"
                              << "";
    }

    // Each pair in changedWindowNames() holds the name asked for and the name given instead. Two
    // matrices asked for Old here, and the pair with M1 was recorded first, so Old leads to M1 and
    // not to M. T exists but is a worksheet, so it finds no matrix, just like the unknown Q.
    void matrixFollowsTheNamesMatricesGotInstead()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        addWindow<Matrix>(QStringLiteral("M"));
        addWindow<Matrix>(QStringLiteral("M1"));
        addWindow<Table>(QStringLiteral("T"));
        m_main->changedWindowNames() << qMakePair(QStringLiteral("Old"), QStringLiteral("M1"))
                                     << qMakePair(QStringLiteral("Old"), QStringLiteral("M"));
        const Matrix *matrix = m_main->matrix(name);
        // A null result is turned into a string before the comparison, so a matrix that is not
        // found fails the row instead of being dereferenced.
        QCOMPARE(matrix ? matrix->name() : QString(), found);
    }

    void spectrogramBlocksFindRenamedMatrices()
    {
        Matrix *renamed = addWindow<Matrix>(QStringLiteral("M1"));
        // The block restored below still says M, while the only matrix is called M1. This pair is
        // the one link between the two names.
        m_main->changedWindowNames() << qMakePair(QStringLiteral("M"), QStringLiteral("M1"));
        Graph layer;
        layer.restoreSpectrogram(m_main.get(), {QStringLiteral("\t<matrix>M</matrix>")});
        const auto *spectrogram = dynamic_cast<const Spectrogram *>(layer.plotItem(0));
        QVERIFY(spectrogram);
        QCOMPARE(spectrogram->matrix(), renamed);
    }

    void activationFollowsTheStoredMaximizedState_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("maximized") << true;
        QTest::newRow("normal") << false;
    }

    void activationFollowsTheStoredMaximizedState()
    {
        QFETCH(bool, maximized);
        // Stored before the window is built and activated, and removed at the end so that later
        // tests start without it.
        QSettings().setValue(QStringLiteral("General/Maximized"), maximized);
        // Created with plain new because the window deletes itself when it is closed; the QPointer
        // tells when that has happened.
        auto *window = new ApplicationWindow;
        const QPointer<ApplicationWindow> alive(window);
        window->activateWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->isMaximized(), maximized);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Marks the project as saved, so that close() has no changes to ask about. The deletion
        // then needs the event loop, which QTRY_VERIFY keeps running.
        window->savedProject();
        window->close();
        QTRY_VERIFY(alive.isNull());
        QSettings().remove(QStringLiteral("General/Maximized"));
    }

    void closeQuestionAnswers_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("answer");
        QTest::newRow("note, delete") << false << "Delete";
        QTest::newRow("table, delete") << true << "Delete";
        QTest::newRow("note, hide") << false << "Hide";
        QTest::newRow("table, hide") << true << "Hide";
        QTest::newRow("note, cancel") << false << "Cancel";
    }

    void closeQuestionAnswers()
    {
        QFETCH(bool, table);
        QFETCH(QString, answer);
        ApplicationWindow *main = m_main.get();
        Folder *folder = main->currentFolder();
        // QPointers, because Delete can destroy both the window and its frame, and the checks
        // below ask which of them is left. The cast gives the two branches of the conditional a
        // common type, which pointers to two sibling classes lack.
        QPointer<MyWidget> window =
            table ? static_cast<MyWidget *>(addWindow<Table>(QStringLiteral("Table1")))
                  : addWindow<Note>(QStringLiteral("Notes1"));
        QPointer<QMdiSubWindow> frame = window->frame();
        // Made the folder's active window, so that the Delete rows can show that the folder
        // forgets it.
        folder->setActiveWindow(window);
        main->savedProject();

        // Has to exist before close(), which returns only once the question has been answered.
        MessageBoxAnswer box(answer);
        frame->close();
        QVERIFY(box.answered);

        if (answer == QLatin1String("Delete")) {
            QVERIFY(folder->windowsList().isEmpty());
            QCOMPARE(folder->activeWindow(), nullptr);
            QVERIFY(main->workspace()->subWindowList().isEmpty());
            QVERIFY(!main->isSaved());
            // The frame is deleted through the event loop, hence the wait. A note goes together
            // with its frame, so its own pointer is checked only after this.
            QTRY_VERIFY(frame.isNull());
            if (table) {
                // Its part owns it: out of the workspace, alive, and able to come back.
                QVERIFY(window);
                QCOMPARE(window->parentWidget(), nullptr);
                QCOMPARE(window->folder(), nullptr);
                registerWindow(window, folder);
                QVERIFY(window->isVisible());
                QCOMPARE(main->workspace()->subWindowList().size(), 1);
            } else {
                QVERIFY(window.isNull());
            }
        } else if (answer == QLatin1String("Hide")) {
            // A hidden window keeps its place in the folder, and hiding counts as a change to the
            // project.
            QVERIFY(main->hidden(window));
            QCOMPARE(window->status(), MyWidget::Hidden);
            QVERIFY(frame->isHidden());
            QCOMPARE(folder->windowsList(), QList<MyWidget *>{window});
            QVERIFY(!main->isSaved());
        } else {
            // Cancel changes nothing: the saved state set before the question is still there
            // afterwards.
            QVERIFY(frame->isVisible());
            QVERIFY(!main->hidden(window));
            QCOMPARE(folder->windowsList(), QList<MyWidget *>{window});
            QVERIFY(main->isSaved());
        }
    }

    void hiddenWindowsAreListedOnce()
    {
        ApplicationWindow *main = m_main.get();
        auto *note = addWindow<Note>(QStringLiteral("Notes1"));
        main->hideWindow(note);
        // The repeated call must not add a second entry. Otherwise the single removal below would
        // leave one behind, and the note would still count as hidden.
        main->hideWindow(note);
        QVERIFY(main->hidden(note));
        main->removeWindowFromLists(note);
        QVERIFY(!main->hidden(note));

        // Closing for good takes a hidden window out of the list too.
        main->hideWindow(note);
        note->setConfirmClose(false);
        note->frame()->close();
        QVERIFY(!main->hidden(note));
        QVERIFY(main->windowsList().isEmpty());
    }

    void oneMaximizedWindowPerFolder()
    {
        ApplicationWindow *main = m_main.get();
        auto *elsewhere = new Folder(main->projectFolder(), QStringLiteral("data"));
        auto *a = addWindow<Note>(QStringLiteral("Notes1"));
        auto *b = addWindow<Note>(QStringLiteral("Notes2"));
        auto *c = addWindow<Note>(QStringLiteral("Notes3"), elsewhere);
        // Frames off screen, so that only the recorded statuses count.
        for (MyWidget *window : {a, c})
            window->frame()->hide();
        a->setStatus(MyWidget::Maximized);
        c->setStatus(MyWidget::Maximized);
        main->savedProject();

        // b takes over in the current folder, so a, maximized there before, falls back to Normal.
        // c keeps its status because it belongs to another folder. The project was marked as saved
        // just before, so the change of status alone makes it unsaved.
        b->setStatus(MyWidget::Maximized);
        QCOMPARE(b->status(), MyWidget::Maximized);
        QCOMPARE(a->status(), MyWidget::Normal);
        QCOMPARE(c->status(), MyWidget::Maximized);
        QVERIFY(!main->isSaved());
        QCOMPARE(main->windowsList(), (QList<MyWidget *>{a, b, c}));
    }

    void confirmOptionsReachWindowsOfTheirKind()
    {
        ApplicationWindow *main = m_main.get();
        auto *table = addWindow<Table>(QStringLiteral("Table1"));
        auto *matrix = addWindow<Matrix>(QStringLiteral("Matrix1"),
                                         new Folder(main->projectFolder(), QStringLiteral("f")));
        auto *note = addWindow<Note>(QStringLiteral("Notes1"));
        auto *plain = addWindow<MyWidget>(QStringLiteral("Other1"));

        // The first argument is for worksheets, the second for matrices and the fifth for notes.
        // The matrix lies in a subfolder, so the option has to reach beyond the current folder.
        main->updateConfirmOptions(true, false, true, true, true);
        QVERIFY(table->confirmClose());
        QVERIFY(!matrix->confirmClose());
        QVERIFY(note->confirmClose());

        // An argument equal to the stored setting touches no window.
        note->setConfirmClose(false);
        main->updateConfirmOptions(true, false, true, true, true);
        QVERIFY(!note->confirmClose());
        // Sets the stored option for notes to false, so that the true in the next call differs
        // from it and reaches the note again. The other arguments of that call repeat this one.
        // The plain window belongs to none of these kinds and still asks at the end.
        main->updateConfirmOptions(false, true, false, false, false);
        main->updateConfirmOptions(false, true, false, false, true);
        QVERIFY(note->confirmClose());
        QVERIFY(!table->confirmClose());
        QVERIFY(matrix->confirmClose());
        QVERIFY(plain->confirmClose());
    }

    void windowModificationMarksProject()
    {
        ApplicationWindow *main = m_main.get();
        const Ui_ApplicationWindow *ui = main->ui();
        auto *note = addWindow<Note>(QStringLiteral("Notes1"));
        // savedProject() marks the stack clean with this command done, at index 1. Undoing it
        // leads to index 0, where nothing is left to undo and the action is off. If the action is
        // on again after the window's signal, the signal must have done it, not the stack.
        main->project()->undoStack()->push(new QUndoCommand(QStringLiteral("change")));
        main->savedProject();
        QVERIFY(main->isSaved());
        QVERIFY(!ui->actionSaveProject->isEnabled());
        QVERIFY(main->project()->undoStack()->isClean());
        main->project()->undoStack()->undo();
        QVERIFY(!ui->actionUndo->isEnabled());

        // Reaches modifiedProject() through the connection made in registerWindow().
        emit note->modifiedWindow(note);
        QVERIFY(!main->isSaved());
        QVERIFY(ui->actionSaveProject->isEnabled());
        QVERIFY(ui->actionUndo->isEnabled());
        QCOMPARE(main->lastModified(), note);

        main->savedProject();
        QVERIFY(!ui->actionSaveProject->isEnabled());
        QVERIFY(main->project()->undoStack()->isClean());
        // A change that no window reports leaves Undo as it is.
        emit main->modified();
        QVERIFY(!main->isSaved());
        QVERIFY(ui->actionSaveProject->isEnabled());
        QCOMPARE(main->lastModified(), note);
    }

    void titleBarMenuIsForTheAskingWindow()
    {
        ApplicationWindow *main = m_main.get();
        auto *asking = addWindow<Note>(QStringLiteral("Notes1"));
        auto *other = addWindow<Note>(QStringLiteral("Notes2"));
        // The other note is the active one, so a menu that worked on the active window would hide
        // the wrong note and fail the checks at the end.
        main->workspace()->setActiveSubWindow(other->frame());

        const PopupMenuCatcher menu(QStringLiteral("&Hide Window"));
        QMdiSubWindow *frame = asking->frame();
        // Half the frame's width across and half the way down to the note inside it: if the note
        // starts at y = 30, the point lies at y = 15, above the note. Further down, the place
        // would belong to the note and not to the title bar.
        const QPoint titleBar(frame->width() / 2, asking->geometry().top() / 2);
        QContextMenuEvent request(QContextMenuEvent::Mouse, titleBar, frame->mapToGlobal(titleBar));
        QCoreApplication::sendEvent(frame, &request);

        QCOMPARE(
            menu.entries(),
            (QStringList{"Save Note As...", "&Print...", "&Duplicate", "-", "&Rename Window",
                         "Close &Window", "&Hide Window", "&Activate Window", "Mi&nimize Window",
                         "Ma&ximize Window", "Re&size Window...", "-", "&Properties..."}));
        QVERIFY(main->hidden(asking));
        QVERIFY(!main->hidden(other));
        QCOMPARE(asking->status(), MyWidget::Hidden);
    }
};

QTEST_MAIN(TestApplicationWindow)
#include "tst_ApplicationWindow.moc"
