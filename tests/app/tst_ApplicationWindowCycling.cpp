#include "app/ApplicationWindow.h"
#include "common/FolderWithRow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "matrix/Matrix.h"
#include "plot2d/MultiLayer.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using CloseWay = std::function<void(ApplicationWindow &, MyWidget &)>;

} // namespace

Q_DECLARE_METATYPE(CloseWay)

// Which window is active after windows are closed, hidden and minimized, what the next and
// previous window commands reach from there, and what the main window's title names.
class TestApplicationWindowCycling : public MainWindowTest
{
    Q_OBJECT

private:
    QString m_plainTitle;

    Workspace *workspace() const { return m_main->workspace(); }
    MyWidget *active() const { return workspace()->activeProjectWindow(); }

    //! A table, a matrix, a graph and a note, each closing without a question, the note active.
    QList<MyWidget *> windowsOfEachKind() const
    {
        const QList<MyWidget *> windows = {m_main->newTable(), m_main->newMatrix(),
                                           m_main->newGraph(QStringLiteral("Graph")),
                                           m_main->newNote()};
        for (MyWidget *window : windows)
            window->setConfirmClose(false);
        return windows;
    }

    //! Runs the entry \a text of the Windows menu, as the user reaches it.
    void windowsMenuCommand(const QString &text) const
    {
        m_main->windowsMenuAboutToShow();
        for (QAction *action : m_main->windowsMenu()->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no Windows menu entry ") + text));
    }

    //! The windows that the next window command reaches from the active one, once round.
    QList<MyWidget *> cycle(const QString &command) const
    {
        QList<MyWidget *> reached;
        for (int step = 0; step <= workspace()->subWindowList().size(); ++step) {
            windowsMenuCommand(command);
            if (!active() || reached.contains(active()))
                break;
            reached << active();
        }
        return reached;
    }

    //! The main window's title names the active window when it fills the workspace, and no
    //! other window ever.
    void verifyTitleNamesTheActiveWindow() const
    {
        QString expected = m_plainTitle;
        if (MyWidget *window = active()) {
            if (window->frame()->isMaximized())
                expected += QStringLiteral(" - [") + window->windowTitle() + QLatin1Char(']');
        }
        QCOMPARE(m_main->windowTitle(), expected);
    }

    //! The active window is a shown window of the workspace, and the tool bars follow it.
    void verifyShownWindowActive() const
    {
        MyWidget *window = active();
        QVERIFY(window);
        QVERIFY(workspace()->subWindowList().contains(window->frame()));
        QVERIFY(!window->frame()->isHidden());
        verifyTitleNamesTheActiveWindow();
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        m_plainTitle = m_main->windowTitle();
    }

    void closingTheActiveWindowLeavesAShownOneActive_data()
    {
        QTest::addColumn<CloseWay>("close");
        QTest::newRow("title bar")
            << CloseWay([](ApplicationWindow &, MyWidget &window) { window.frame()->close(); });
        QTest::newRow("close question answered")
            << CloseWay([](ApplicationWindow &main, MyWidget &window) {
                   window.setConfirmClose(true);
                   const MessageBoxAnswer answer(QStringLiteral("Delete"));
                   main.closeActiveWindow();
                   QVERIFY(answer.answered);
               });
        QTest::newRow("close window command")
            << CloseWay([](ApplicationWindow &main, MyWidget &) { main.closeActiveWindow(); });
        QTest::newRow("explorer's window menu")
            << CloseWay([](ApplicationWindow &main, MyWidget &window) {
                   const std::unique_ptr<QMenu> menu = main.windowMenu(&window);
                   for (QAction *action : menu->actions()) {
                       if (action->text() == QLatin1String("Close &Window"))
                           action->trigger();
                   }
               });
        QTest::newRow("closed for good") << CloseWay(
            [](ApplicationWindow &main, MyWidget &window) { main.closeWindow(&window); });
    }

    void closingTheActiveWindowLeavesAShownOneActive()
    {
        QFETCH(CloseWay, close);
        const QList<MyWidget *> windows = windowsOfEachKind();
        MyWidget *table = windows.at(0);
        MyWidget *matrix = windows.at(1);
        MyWidget *graph = windows.at(2);
        MyWidget *note = windows.at(3);
        m_main->activateWindow(matrix);
        // The window that would take the closed one's place is hidden; one shown is minimized.
        m_main->hideWindow(graph);
        m_main->activateWindow(note);
        note->setMinimized();
        m_main->activateWindow(matrix);
        matrix->setMaximized();
        verifyTitleNamesTheActiveWindow();

        close(*m_main, *matrix);
        QCoreApplication::processEvents();
        verifyShownWindowActive();
        QCOMPARE(active(), note);
        QCOMPARE(m_main->currentFolder()->activeWindow(), note);

        // Round from the note and back; the hidden graph is passed over both ways.
        QCOMPARE(cycle(QStringLiteral("&Next")), (QList<MyWidget *>{table, note}));
        verifyShownWindowActive();
        QCOMPARE(cycle(QStringLiteral("&Previous")), (QList<MyWidget *>{note, table}));
        verifyShownWindowActive();
    }

    void hidingTheActiveWindowGoesBackToTheShownOneBefore()
    {
        const QList<MyWidget *> windows = windowsOfEachKind();
        MyWidget *note = windows.at(3);
        m_main->activateWindow(windows.at(1));
        windows.at(1)->setMaximized();
        m_main->hideWindow(windows.at(2));
        windowsMenuCommand(QStringLiteral("&Hide Window"));
        verifyShownWindowActive();
        QCOMPARE(active(), note);

        // A result table made hidden gives the activation back to the window the user was in.
        m_main->activateWindow(windows.at(0));
        m_main->newHiddenTable(QStringLiteral("Result"), QString(), {});
        QCOMPARE(active(), windows.at(0));
        // Hiding a window that is not active leaves the active one as it is.
        m_main->hideWindow(note);
        QCOMPARE(active(), windows.at(0));
        QCOMPARE(cycle(QStringLiteral("&Next")), QList<MyWidget *>{windows.at(0)});
    }

    void closingTheLastShownWindowLeavesNoneActive()
    {
        const QList<MyWidget *> windows = windowsOfEachKind();
        MyWidget *note = windows.at(3);
        for (MyWidget *window : windows.mid(0, 3))
            m_main->hideWindow(window);
        m_main->activateWindow(note);
        note->setMaximized();
        m_main->closeActiveWindow();
        QCoreApplication::processEvents();
        QVERIFY(!workspace()->activeSubWindow());
        verifyTitleNamesTheActiveWindow();

        // With every window hidden the commands find none and return.
        windowsMenuCommand(QStringLiteral("&Next"));
        windowsMenuCommand(QStringLiteral("&Previous"));
        QVERIFY(!workspace()->activeSubWindow());
        m_main->activateWindow(windows.at(1));
        verifyShownWindowActive();
    }

    void deletingTheCurrentFolderReturnsToTheParentsActiveWindow()
    {
        const QList<MyWidget *> windows = windowsOfEachKind();
        Folder *root = m_main->currentFolder();
        Folder *sub = folderWithRow(root, QStringLiteral("sub"));
        m_main->activateWindow(windows.at(1));
        windows.at(1)->setMaximized();
        m_main->changeFolder(sub);
        Note *inside = m_main->newNote();
        inside->setConfirmClose(false);
        inside->setMaximized();
        verifyTitleNamesTheActiveWindow();

        m_main->setConfirmCloseFolder(false);
        m_main->deleteFolder();
        QCoreApplication::processEvents();
        QCOMPARE(m_main->currentFolder(), root);
        verifyShownWindowActive();
        QCOMPARE(active(), windows.at(1));
        QCOMPARE(cycle(QStringLiteral("&Next")).size(), 4);
    }
};

QTEST_MAIN(TestApplicationWindowCycling)
#include "tst_ApplicationWindowCycling.moc"
