/*
 * Checks a workspace window both alone and inside a QMdiSubWindow frame: its caption, status,
 * closing, visibility and title bar menu. In a frame the two sides are tied together: show and
 * hide calls on the window act on the frame, while changes to the frame come back as the window's
 * status and signals. The tests therefore drive one side and watch the other. Spies are connected,
 * and any MessageBoxAnswer is made, before the call that sets things off, because the close
 * question holds up its caller until it is answered.
 */
#include "common/MessageBoxAnswer.h"
#include "widgets/MyWidget.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A window in a frame of a shown workspace, as the user meets it.
struct FramedWindow {
    FramedWindow()
    {
        area.resize(600, 400);
        window = new MyWidget(QString(), nullptr, QStringLiteral("Notes1"));
        // The area wraps the window in a new frame and owns it, and the frame owns the window, so
        // neither needs deleting here.
        frame = area.addSubWindow(window);
        frame->resize(200, 150);
        area.show();
        frame->show();
        // The frame and its window count as visible only once the area is shown, and the
        // visibility checks in the tests rely on that.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
    }

    QMdiArea area;
    // Guarded pointers turn null when a close deletes the object, so a test can still ask about it
    // afterwards.
    QPointer<MyWidget> window;
    QPointer<QMdiSubWindow> frame;
};

} // namespace

class TestMyWidget : public QObject
{
    Q_OBJECT

private slots:
    void caption_data()
    {
        // The enum travels as an int, which needs no metatype declaration.
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        // With Both, an empty label also drops the " - " between the parts. Label alone falls back
        // on the name when there is no label, so none of these rows ends with an empty title.
        QTest::newRow("both, no label") << int(MyWidget::Both) << ""
                                        << "Table1";
        QTest::newRow("both") << int(MyWidget::Both) << "data"
                              << "Table1 - data";
        QTest::newRow("label, no label") << int(MyWidget::Label) << ""
                                         << "Table1";
        QTest::newRow("label") << int(MyWidget::Label) << "data"
                               << "data";
        QTest::newRow("name") << int(MyWidget::Name) << "data"
                              << "Table1";
    }

    void caption()
    {
        QFETCH(int, policy);
        QFETCH(QString, label);
        QFETCH(QString, title);
        MyWidget window(label, nullptr, QStringLiteral("Table1"));
        QCOMPARE(window.captionPolicy(), MyWidget::Both);
        // The policy is Both already, so the "both" rows also show that setting the same policy
        // again writes the title.
        window.setCaptionPolicy(MyWidget::CaptionPolicy(policy));
        QCOMPARE(window.windowTitle(), title);
    }

    void settersUpdateTitleButBirthDateDoesNot()
    {
        MyWidget window(QString(), nullptr, QStringLiteral("Table1"));
        // The constructor leaves the title empty, although the name is known; the first setter
        // that concerns the caption builds it.
        QVERIFY(window.windowTitle().isEmpty());
        window.setBirthDate(QStringLiteral("1/2/25 10:00"));
        QVERIFY(window.windowTitle().isEmpty());
        window.setWindowLabel(QStringLiteral("data"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Table1 - data"));
        window.setName(QStringLiteral("Table2"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Table2 - data"));
        QCOMPARE(window.objectName(), QStringLiteral("Table2"));
        // A title written past the setters lasts until the next one rebuilds it from name and
        // label, even if the policy given is the one in force.
        window.setWindowTitle(QStringLiteral("stale"));
        window.setCaptionPolicy(MyWidget::Both);
        QCOMPARE(window.windowTitle(), QStringLiteral("Table2 - data"));

        // A policy outside the three leaves the title alone.
        window.setCaptionPolicy(MyWidget::CaptionPolicy(7));
        QCOMPARE(window.windowTitle(), QStringLiteral("Table2 - data"));
    }

    void statusSignals()
    {
        MyWidget window;
        QSignalSpy spy(&window, &MyWidget::statusChanged);
        // A new window is Normal from the start, so this changes nothing and emits nothing.
        window.setStatus(MyWidget::Normal);
        QCOMPARE(spy.count(), 0);
        window.setStatus(MyWidget::Maximized);
        QCOMPARE(spy.count(), 1);
        // The signal carries the window itself, so one receiver can tell several windows apart.
        QCOMPARE(spy.last().at(0).value<MyWidget *>(), &window);
        window.setStatus(MyWidget::Maximized);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(window.statusText(), QStringLiteral("Maximized"));

        // The show operations announce even an unchanged status.
        FramedWindow workspace;
        QSignalSpy shown(workspace.window.data(), &MyWidget::statusChanged);
        workspace.window->setNormal();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(workspace.window->status(), MyWidget::Normal);
    }

    void statusText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("hidden") << int(MyWidget::Hidden) << "Hidden";
        QTest::newRow("normal") << int(MyWidget::Normal) << "Normal";
        QTest::newRow("minimized") << int(MyWidget::Minimized) << "Minimized";
        QTest::newRow("maximized") << int(MyWidget::Maximized) << "Maximized";
        // 9 is no known status, and the text falls back on "Normal".
        QTest::newRow("out of range") << 9 << "Normal";
    }

    void statusText()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        MyWidget window;
        window.setStatus(MyWidget::Status(status));
        QCOMPARE(window.statusText(), text);
    }

    void closeQuestion_data()
    {
        // The two numbers are counts of closedWindow and hiddenWindow, and frameOpen tells whether
        // the frame is still there and visible. An empty answer stands for Escape.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<bool>("frameOpen");
        QTest::newRow("delete") << "Delete" << 1 << 0 << false;
        QTest::newRow("hide") << "Hide" << 0 << 1 << true;
        QTest::newRow("cancel") << "Cancel" << 0 << 0 << true;
        QTest::newRow("escape is cancel") << "" << 0 << 0 << true;
    }

    void closeQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(int, closed);
        QFETCH(int, hidden);
        QFETCH(bool, frameOpen);
        FramedWindow workspace;
        QSignalSpy closedSpy(workspace.window.data(), &MyWidget::closedWindow);
        QSignalSpy hiddenSpy(workspace.window.data(), &MyWidget::hiddenWindow);

        // Has to exist before close(), which does not return until the question is answered.
        MessageBoxAnswer box(answer);
        workspace.frame->close();
        QVERIFY(box.answered);
        QCOMPARE(box.title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.text, QStringLiteral("Do you want to hide or delete<p><b>'Notes1'</b> ?"));
        QCOMPARE(box.buttons, (QStringList{"Delete", "Hide", "Cancel"}));
        QCOMPARE(box.defaultButton, QStringLiteral("Delete"));
        QCOMPARE(box.escapeButton, QStringLiteral("Cancel"));
        QCOMPARE(closedSpy.count(), closed);
        QCOMPARE(hiddenSpy.count(), hidden);
        // After "Delete" the guarded pointer may be null already, so it is tested before the frame
        // is asked anything.
        QCOMPARE(workspace.frame && workspace.frame->isVisible(), frameOpen);
        // The window itself never hides: its main window hides the frame after "Hide".
        if (frameOpen)
            QVERIFY(workspace.window->isVisible());
    }

    void closeQuestionEscapesName()
    {
        FramedWindow workspace;
        workspace.window->setName(QStringLiteral("<i>a&b</i>"));
        MessageBoxAnswer box(QStringLiteral("Cancel"));
        workspace.frame->close();
        // The question is rich text, so the name is escaped. Without that, the tags in this name
        // would format the question instead of being shown as typed. The ampersand is escaped as
        // well.
        QVERIFY(box.text.contains(QStringLiteral("'&lt;i&gt;a&amp;b&lt;/i&gt;'")));
    }

    void closeWithoutQuestion()
    {
        FramedWindow workspace;
        workspace.window->setConfirmClose(false);
        QSignalSpy closedSpy(workspace.window.data(), &MyWidget::closedWindow);
        // Were a question asked after all, Cancel would keep the window open, and closedWindow
        // would not be counted below.
        MessageBoxAnswer box(QStringLiteral("Cancel"));
        workspace.frame->close();
        QCOMPARE(closedSpy.count(), 1);
        // Gives a box that was merely queued the chance to appear before the check that there was
        // none.
        QCoreApplication::processEvents();
        QVERIFY(!box.answered);
    }

    void hideAndShowThroughFrame()
    {
        FramedWindow workspace;
        MyWidget *window = workspace.window;
        QSignalSpy spy(window, &MyWidget::statusChanged);
        window->setHidden();
        QCOMPARE(window->status(), MyWidget::Hidden);
        QCOMPARE(spy.count(), 1);
        QVERIFY(workspace.frame->isHidden());
        // isHidden() tells whether this widget itself was hidden, while isVisible() is false under
        // a hidden parent too. Only the frame was hidden, so showing the frame is enough to bring
        // the window back.
        QVERIFY(!window->isHidden());

        window->setNormal();
        QVERIFY(workspace.frame->isVisible());
        QVERIFY(window->isVisible());
        QCOMPARE(window->status(), MyWidget::Normal);

        window->setMaximized();
        QVERIFY(workspace.frame->isMaximized());
        QCOMPARE(window->status(), MyWidget::Maximized);
        window->setMinimized();
        QVERIFY(workspace.frame->isMinimized());
        QCOMPARE(window->status(), MyWidget::Minimized);
    }

    void frameTitleFollowsCaption()
    {
        FramedWindow workspace;
        workspace.window->setWindowLabel(QStringLiteral("my notes"));
        // Only the label was set, on the window. The frame shows the whole caption, made of the
        // name "Notes1" and the label.
        QCOMPARE(workspace.frame->windowTitle(), QStringLiteral("Notes1 - my notes"));
    }

    void followsFrameState()
    {
        FramedWindow workspace;
        MyWidget *window = workspace.window;
        QSignalSpy spy(window, &MyWidget::statusChanged);
        // Here the frame is changed directly, past the window's own show operations. Three changes
        // give three signals, so none is announced twice.
        workspace.frame->showMaximized();
        QCOMPARE(window->status(), MyWidget::Maximized);
        QCOMPARE(spy.count(), 1);
        workspace.frame->showMinimized();
        QCOMPARE(window->status(), MyWidget::Minimized);
        workspace.frame->showNormal();
        QCOMPARE(window->status(), MyWidget::Normal);
        QCOMPARE(spy.count(), 3);

        // This event carries the old state. Given the present state as the old one, it describes
        // no change, and the window must stay silent.
        QWindowStateChangeEvent unchanged(workspace.frame->windowState());
        QCoreApplication::sendEvent(workspace.frame, &unchanged);
        QCOMPARE(spy.count(), 3);

        // A window on its own follows its own state, but not while it is hidden.
        MyWidget alone;
        QSignalSpy aloneSpy(&alone, &MyWidget::statusChanged);
        alone.setWindowState(Qt::WindowMaximized);
        QCOMPARE(alone.status(), MyWidget::Normal);
        QCOMPARE(aloneSpy.count(), 0);
        alone.showMinimized();
        alone.setWindowState(Qt::WindowMaximized);
        QCOMPARE(alone.status(), MyWidget::Maximized);
        // The one signal belongs to the step to Maximized. showMinimized() sets the state before
        // it makes the window visible, so that step is not announced.
        QCOMPARE(aloneSpy.count(), 1);
    }

    void titleBarMenuRequest()
    {
        FramedWindow workspace;
        MyWidget *window = workspace.window;
        QSignalSpy spy(window, &MyWidget::showTitleBarMenu);

        // The window lies below the title bar, so its top within the frame is the height of the
        // bar. Half of it hits the middle: a top of 30 gives y = 15.
        const QPoint titleBar(workspace.frame->width() / 2, window->geometry().top() / 2);
        QContextMenuEvent onTitleBar(QContextMenuEvent::Mouse, titleBar,
                                     workspace.frame->mapToGlobal(titleBar));
        QCoreApplication::sendEvent(workspace.frame, &onTitleBar);
        QCOMPARE(spy.count(), 1);
        QVERIFY(onTitleBar.isAccepted());

        // A request inside the window that the window leaves alone reaches the frame too.
        const QPoint inside(5, 5);
        QContextMenuEvent onWindow(QContextMenuEvent::Mouse, inside, window->mapToGlobal(inside));
        QCoreApplication::sendEvent(window, &onWindow);
        // Qt passes an ignored request on to the parent with its position mapped. It arrives at
        // the frame below the title bar, so the count stays at 1.
        QCOMPARE(spy.count(), 1);
    }

    void leavingTheFrameStopsWatchingIt()
    {
        FramedWindow workspace;
        // setWidget(nullptr) releases the window without deleting it and leaves it without a
        // parent, so the test must own it from here on.
        std::unique_ptr<MyWidget> window(workspace.window.data());
        workspace.frame->setWidget(nullptr);
        QCOMPARE(window->frame(), nullptr);
        QSignalSpy spy(window.get(), &MyWidget::statusChanged);
        // The frame lives on and does change its state; silence shows that the window no longer
        // listens to it.
        workspace.frame->showMaximized();
        QCOMPARE(spy.count(), 0);
        // With no frame left to act on, the call applies to the window itself.
        window->setHidden();
        QVERIFY(window->isHidden());
    }
};

QTEST_MAIN(TestMyWidget)
#include "tst_MyWidget.moc"
