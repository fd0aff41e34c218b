/*
 * Checks that a part and its sub-window stay in step. The window is made on demand, takes its
 * title from the part's caption and reports changes of its status; closing it removes the part,
 * and removing the part closes it. TestPart supplies a bare widget as view. Shown puts such a part
 * into a project and its window into a visible QMdiArea, the starting point for the tests of
 * closing, hiding and the context menu.
 */
#include "common/AspectSignalRecorder.h"
#include "core/AbstractPart.h"
#include "core/PartMdiView.h"
#include "core/Project.h"

#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The least a part needs: a view that it keeps.
class TestPart : public AbstractPart
{
    Q_OBJECT

public:
    explicit TestPart(const QString &name) : AbstractPart(name), m_view(new QWidget) { }
    // The sub-window takes the view as its widget and may have deleted it first; the QPointer is
    // null then, and deleting null does nothing.
    ~TestPart() override { delete m_view; }

    QWidget *view() const override { return m_view; }

private:
    QPointer<QWidget> m_view;
};

// Separators are left out; the & that marks the shortcut letter stays in the texts.
QStringList entries(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

using Statuses = QList<QPair<int, int>>;

} // namespace

class TestAbstractPart : public QObject
{
    Q_OBJECT

private:
    // A part in a project, shown through its sub-window in a shown workspace.
    struct Shown {
        Shown()
        {
            project.addChild(part);
            view = part->mdiSubWindow();
            area.addSubWindow(view);
            area.resize(500, 400);
            area.show();
            view->show();
        }

        // Members are destroyed in reverse order: the area with its sub-window goes before the
        // project, which holds the part in its tree or on its undo stack.
        Project project;
        TestPart *part = new TestPart(QStringLiteral("T"));
        QMdiArea area;
        QPointer<PartMdiView> view;
    };

private slots:
    // QSignalSpy can store the status arguments of statusChanged only if their type is registered.
    void initTestCase() { qRegisterMetaType<PartMdiView::SubWindowStatus>(); }

    void subWindowIsMadeOnce()
    {
        TestPart part(QStringLiteral("T"));
        PartMdiView *view = part.mdiSubWindow();
        QCOMPARE(part.mdiSubWindow(), view);
        QCOMPARE(view->part(), &part);
        QCOMPARE(view->widget(), part.view());
        // A window that hasn't been shown yet counts as Closed, not as Hidden.
        QCOMPARE(view->status(), PartMdiView::Closed);
        QVERIFY(!part.fillProjectMenu(nullptr));
        QVERIFY(!part.fillToolBar(nullptr));
    }

    void titleFollowsCaption()
    {
        Project project;
        auto *part = new TestPart(QStringLiteral("T"));
        project.addChild(part);
        PartMdiView *view = part->mdiSubWindow();
        QCOMPARE(view->windowTitle(), QStringLiteral("T"));
        part->setName(QStringLiteral("Data"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Data"));
        // The title is the whole caption, so a comment changes it too: "Data" and "raw" give "Data
        // - raw".
        part->setComment(QStringLiteral("raw"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Data - raw"));

        // Another aspect's change leaves the title alone.
        auto *other = new TestPart(QStringLiteral("U"));
        project.addChild(other);
        other->setName(QStringLiteral("V"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Data - raw"));
    }

    void closingRemovesPartOnceAndUndoBringsItBack()
    {
        Shown shown;
        AspectSignalRecorder recorder(&shown.project);
        QUndoStack *stack = shown.project.undoStack();
        const int commands = stack->count();

        QVERIFY(shown.view->close());
        QCOMPARE(shown.project.childCount(), 0);
        // Closing removes the part, and removing a part closes its window. The single entry shows
        // that this circle stops after one round.
        QCOMPARE(recorder.log.count(QStringLiteral("aboutToBeRemoved(T)")), 1);
        QCOMPARE(stack->count(), commands + 1);
        QCOMPARE(shown.view->status(), PartMdiView::Closed);

        // The removal command kept part and window alive, so undo returns the same objects, not
        // copies.
        stack->undo();
        QCOMPARE(shown.project.childCount(), 1);
        QCOMPARE(shown.project.child(0), shown.part);
        QCOMPARE(shown.part->mdiSubWindow(), shown.view.data());
        shown.view->show();
        QVERIFY(shown.view->widget()->isVisible());
    }

    void removingPartClosesWindow()
    {
        Shown shown;
        AspectSignalRecorder recorder(&shown.project);
        shown.part->remove();
        QVERIFY(!shown.view->isVisible());
        QCOMPARE(shown.view->status(), PartMdiView::Closed);
        QCOMPARE(recorder.log.count(QStringLiteral("aboutToBeRemoved(T)")), 1);
        QCOMPARE(shown.project.childCount(), 0);
    }

    void reportsEveryShowHideAndClose()
    {
        Shown shown;
        QSignalSpy spy(shown.view.data(), &PartMdiView::statusChanged);
        shown.view->hide();
        shown.view->show();
        shown.view->close();
        Statuses reported;
        for (const QList<QVariant> &arguments : qAsConst(spy)) {
            QCOMPARE(arguments.at(0).value<PartMdiView *>(), shown.view.data());
            reported << qMakePair(arguments.at(1).toInt(), arguments.at(2).toInt());
        }
        // Pairs of old and new status. Closing hides the window as well, but is reported once, as
        // Closed, with no Hidden in between.
        const Statuses expected{{PartMdiView::Visible, PartMdiView::Hidden},
                                {PartMdiView::Hidden, PartMdiView::Visible},
                                {PartMdiView::Visible, PartMdiView::Closed}};
        QCOMPARE(reported, expected);
    }

    void contextMenuFollowsState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("expected");
        // The entry for the state the window is already in is left out: a normal window offers no
        // Restore.
        QTest::newRow("normal") << "normal" << QStringList{"&Remove", "Mi&nimize", "Ma&ximize"};
        QTest::newRow("maximized")
            << "maximized" << QStringList{"&Remove", "&Restore", "Mi&nimize"};
        QTest::newRow("minimized")
            << "minimized" << QStringList{"&Remove", "&Restore", "Ma&ximize"};
    }

    void contextMenuFollowsState()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, expected);
        Shown shown;
        if (state == QLatin1String("maximized"))
            shown.view->showMaximized();
        else if (state == QLatin1String("minimized"))
            shown.view->showMinimized();
        const std::unique_ptr<QMenu> menu(shown.part->createContextMenu());
        QCOMPARE(entries(menu.get()), expected);

        // Each entry acts on the sub-window.
        menu->actions().at(1)->trigger();
        // at(1) counts separators, unlike entries(). The action there minimizes a normal window
        // and restores a maximized or minimized one.
        if (state == QLatin1String("normal"))
            QVERIFY(shown.view->isMinimized());
        else
            QVERIFY(!shown.view->isMinimized() && !shown.view->isMaximized());
    }

    void deletingPartTakesItsWindowAlong()
    {
        QMdiArea area;
        auto part = std::make_unique<TestPart>(QStringLiteral("T"));
        QPointer<PartMdiView> view = part->mdiSubWindow();
        area.addSubWindow(view);
        // The window sits in the area, yet goes with the part, and the area must drop it from its
        // list.
        part.reset();
        QVERIFY(view.isNull());
        QVERIFY(area.subWindowList().isEmpty());
    }
};

QTEST_MAIN(TestAbstractPart)
#include "tst_AbstractPart.moc"
