#include "app/ApplicationWindow.h"
#include "app/Workspace.h"
#include "common/MessageBoxAnswer.h"
#include "common/PopupMenuCatcher.h"
#include "common/ShownMainWindow.h"
#include "core/Project.h"
#include "project/Folder.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"
#include "widgets/MyWidget.h"
#include "widgets/Note.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <type_traits>

namespace {

// A stand-in for a window kind that the main window tells apart by class name.
class Matrix : public MyWidget
{
    Q_OBJECT

public:
    using MyWidget::MyWidget;
};

} // namespace

class TestApplicationWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ApplicationWindow> m_main;

    // Registers a window in the current folder and the workspace, wired as a note is; a
    // worksheet's part joins the project, which registers the window in the current folder.
    template<class Window>
    Window *addWindow(const QString &name, Folder *folder = nullptr)
    {
        Window *window = nullptr;
        if constexpr (std::is_same_v<Window, Table>) {
            window = new Table(m_main->scriptingEnv(), 1, 1, QString());
            window->setName(name);
            m_main->project()->addChild(window->table());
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

    void registerWindow(MyWidget *window, Folder *folder)
    {
        ApplicationWindow *main = m_main.get();
        folder->addWindow(window);
        main->workspace()->addWindow(window);
        connect(window, &MyWidget::modifiedWindow, main, qOverload<QWidget *>(&ApplicationWindow::modifiedProject));
        connect(window, &MyWidget::closedWindow, main, &ApplicationWindow::closeWindow);
        connect(window, &MyWidget::hiddenWindow, main, &ApplicationWindow::hideWindow);
        connect(window, &MyWidget::statusChanged, main, &ApplicationWindow::updateWindowStatus);
        connect(window, &MyWidget::showTitleBarMenu, main, &ApplicationWindow::showWindowTitleBarMenu);
        window->setNormal();
    }

private slots:
    void init()
    {
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup() { m_main.reset(); }

    void construction()
    {
        ApplicationWindow *main = m_main.get();
        QCOMPARE(main->centralWidget(), main->workspace());
        QCOMPARE(main->currentFolder(), main->projectFolder());
        QCOMPARE(main->projectFolder()->objectName(), QStringLiteral("UNTITLED"));
        QCOMPARE(main->project()->childCount(), 0);
        QVERIFY(main->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!IconLoader::iconSizes.isEmpty());
        const QColor c = main->palette().color(QPalette::Window);
        QCOMPARE(IconLoader::paletteLuma, int(0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue()));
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

    void activationFollowsTheStoredMaximizedState_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("maximized") << true;
        QTest::newRow("normal") << false;
    }

    void activationFollowsTheStoredMaximizedState()
    {
        QFETCH(bool, maximized);
        QSettings().setValue(QStringLiteral("General/Maximized"), maximized);
        auto *window = new ApplicationWindow;
        const QPointer<ApplicationWindow> alive(window);
        window->activateWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->isMaximized(), maximized);
        QVERIFY(QTest::qWaitForWindowActive(window));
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
        QPointer<MyWidget> window = table ? static_cast<MyWidget *>(addWindow<Table>(QStringLiteral("Table1")))
                                          : addWindow<Note>(QStringLiteral("Notes1"));
        QPointer<QMdiSubWindow> frame = window->frame();
        folder->setActiveWindow(window);
        main->savedProject();

        MessageBoxAnswer box(answer);
        frame->close();
        QVERIFY(box.answered);

        if (answer == QLatin1String("Delete")) {
            QVERIFY(folder->windowsList().isEmpty());
            QCOMPARE(folder->activeWindow(), nullptr);
            QVERIFY(main->workspace()->subWindowList().isEmpty());
            QVERIFY(!main->isSaved());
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
            QVERIFY(main->hidden(window));
            QCOMPARE(window->status(), MyWidget::Hidden);
            QVERIFY(frame->isHidden());
            QCOMPARE(folder->windowsList(), QList<MyWidget *>{window});
            QVERIFY(!main->isSaved());
        } else {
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
        auto *matrix = addWindow<Matrix>(QStringLiteral("Matrix1"), new Folder(main->projectFolder(), QStringLiteral("f")));
        auto *note = addWindow<Note>(QStringLiteral("Notes1"));
        auto *plain = addWindow<MyWidget>(QStringLiteral("Other1"));

        main->updateConfirmOptions(true, false, true, true, true);
        QVERIFY(table->confirmClose());
        QVERIFY(!matrix->confirmClose());
        QVERIFY(note->confirmClose());

        // An argument equal to the stored setting touches no window.
        note->setConfirmClose(false);
        main->updateConfirmOptions(true, false, true, true, true);
        QVERIFY(!note->confirmClose());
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
        auto *note = addWindow<Note>(QStringLiteral("Notes1"));
        main->savedProject();
        QVERIFY(main->isSaved());
        emit note->modifiedWindow(note);
        QVERIFY(!main->isSaved());
        main->savedProject();
        QVERIFY(main->project()->undoStack()->isClean());
    }

    void titleBarMenuIsForTheAskingWindow()
    {
        ApplicationWindow *main = m_main.get();
        auto *asking = addWindow<Note>(QStringLiteral("Notes1"));
        auto *other = addWindow<Note>(QStringLiteral("Notes2"));
        main->workspace()->setActiveSubWindow(other->frame());

        const PopupMenuCatcher menu(QStringLiteral("&Hide Window"));
        QMdiSubWindow *frame = asking->frame();
        const QPoint titleBar(frame->width() / 2, asking->geometry().top() / 2);
        QContextMenuEvent request(QContextMenuEvent::Mouse, titleBar, frame->mapToGlobal(titleBar));
        QCoreApplication::sendEvent(frame, &request);

        QCOMPARE(menu.entries(), (QStringList{"Close &Window", "&Hide Window", "Mi&nimize Window", "Ma&ximize Window"}));
        QVERIFY(main->hidden(asking));
        QVERIFY(!main->hidden(other));
        QCOMPARE(asking->status(), MyWidget::Hidden);
    }
};

QTEST_MAIN(TestApplicationWindow)
#include "tst_ApplicationWindow.moc"
