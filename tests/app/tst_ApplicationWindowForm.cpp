/*
 * Checks the form of the main window: the order and number of its actions, key bindings, menu
 * texts and bars. The size checks at compile time allow formActions() to read the leading members
 * as an array, which the first test walks. One window, built in initTestCase(), serves all the
 * tests, and changes to it last. The shortcut test disconnects actions and leaves the explorer
 * action checked, so the test expecting unchecked actions has to run before it, as the declaration
 * order ensures.
 */
#include "app/ApplicationWindow.h"
#include "common/HiddenToolbarSettings.h"
#include "common/PopupMenuCatcher.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <cstddef>

namespace {

// Adding or removing an action in the form means changing this number, or the assertions below
// stop the build.
constexpr int actionCount = 102;

// The form is a plain structure of pointers that declares its actions first, then the central
// widget with its layout and area, the menu bar, the 16 menus, the toolbar and the status bar.
static_assert(offsetof(Ui_ApplicationWindow, centralWidget) == actionCount * sizeof(QAction *));
// 102 + 3 + 1 + 16 + 2 makes 124 pointers, or 992 bytes where a pointer takes 8. An extra member
// of another kind is noticed here even if the actions still fit.
static_assert(sizeof(Ui_ApplicationWindow) == (actionCount + 3 + 1 + 16 + 2) * sizeof(void *));

QList<QAction *> formActions(const Ui_ApplicationWindow *ui)
{
    // Relies on the first assertion: the central widget comes directly after 102 pointers, so
    // nothing but actions is read. The list copies the pointers; the actions still belong to the
    // window.
    const auto *first = reinterpret_cast<QAction *const *>(ui);
    return QList<QAction *>(first, first + actionCount);
}

} // namespace

class TestApplicationWindowForm : public QObject
{
    Q_OBJECT

private:
    // Declared ahead of the window and therefore destroyed after it, so the settings outlast their
    // user.
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // The stored state has to be in place before the window is built on the next line.
        storeToolbarsHidden();
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    // Also runs when initTestCase() failed early; resetting an empty pointer does nothing.
    void cleanupTestCase() { m_main.reset(); }

    void actionsAreTheWindowsInDeclarationOrder()
    {
        const QList<QAction *> actions = formActions(m_main->ui());
        QSet<QString> names;
        int shortcuts = 0;
        int checkable = 0;
        for (QAction *action : actions) {
            QCOMPARE(action->parent(), m_main.get());
            QVERIFY(action->objectName().startsWith(QLatin1String("action")));
            names.insert(action->objectName());
            shortcuts += action->shortcut().isEmpty() ? 0 : 1;
            checkable += action->isCheckable() ? 1 : 0;
            QVERIFY(!action->isChecked());
        }
        // The set drops duplicates, so equal sizes prove that the names are unique.
        QCOMPARE(names.size(), actionCount);
        // The first and last names pin down both ends of the range that was read.
        QCOMPARE(actions.first()->objectName(), QStringLiteral("actionOpenKvw"));
        QCOMPARE(actions.last()->objectName(), QStringLiteral("action3DGreyScaleMap"));
        QCOMPARE(shortcuts, 32);
        QCOMPARE(checkable, 14);
        QCOMPARE(m_main->ui()->actionNewProject->toolTip(), QStringLiteral("Open a new project"));
    }

    void shortcutsReachTheirActions_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("triggered");
        QTest::newRow("save") << "Ctrl+S"
                              << "actionSaveProject" << true;
        QTest::newRow("quit") << "Ctrl+Q"
                              << "actionQuit" << true;
        QTest::newRow("clear selection") << "Backspace"
                                         << "actionClearSelection" << true;
        QTest::newRow("redo") << "Ctrl+R"
                              << "actionRedo" << true;
        // A negative case: the key must not reach the redo action, so no signal is expected.
        QTest::newRow("Ctrl+Y is no redo") << "Ctrl+Y"
                                           << "actionRedo" << false;
        QTest::newRow("explorer toggles") << "Ctrl+E"
                                          << "actionShowExplorer" << true;
    }

    void shortcutsReachTheirActions()
    {
        QFETCH(QString, keys);
        QFETCH(QString, action);
        QFETCH(bool, triggered);
        auto *target = m_main->findChild<QAction *>(action);
        QVERIFY(target);
        // Only the key binding is under test, not what the command does.
        disconnect(target, &QAction::triggered, nullptr, nullptr);
        // A disabled action does not respond to its shortcut, whatever state the empty project
        // leaves it in.
        target->setEnabled(true);
        target->setChecked(false);
        QSignalSpy spy(target, &QAction::triggered);
        m_main->activateWindow();
        // Shortcuts are matched only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));

        QTest::keySequence(m_main.get(), QKeySequence(keys));
        QCOMPARE(spy.count(), triggered ? 1 : 0);
        // Starting unchecked, one trigger checks a checkable action. "Ctrl+E" therefore expects
        // true, while "Ctrl+S" expects false because saving is not checkable.
        QCOMPARE(target->isChecked(), triggered && target->isCheckable());
    }

    void dialogTextsAndSharedMenuTitles()
    {
        const Ui_ApplicationWindow *ui = m_main->ui();
        QCOMPARE(ui->actionExportAllGraphs->text(), QStringLiteral("&All.."));
        QCOMPARE(ui->actionAddErrorBars->text(), QStringLiteral("Add &Error Bars.."));
        QCOMPARE(ui->actionAddFunctionCurve->text(), QStringLiteral("Add &Function..."));

        // Two separate menus share this title. One is a submenu of the plot menu, the other
        // belongs to the menu bar, so they must be told apart by member and not by text.
        QCOMPARE(ui->menuPlot3D->title(), QStringLiteral("&3D Plot"));
        QCOMPARE(ui->menu3DPlot->title(), QStringLiteral("&3D Plot"));
        QVERIFY(ui->menuPlot->actions().contains(ui->menuPlot3D->menuAction()));
        QCOMPARE(ui->menu3DPlot->parentWidget(), ui->menuBar);
        QVERIFY(!ui->menuPlot->actions().contains(ui->menu3DPlot->menuAction()));

        // Separators appear as "-", so the grouping and order of the entries are compared as well.
        QCOMPARE(menuEntries(*ui->menuHelp),
                 (QStringList{"&Help", "&Choose Help Folder", "-", "&Kelvaro Homepage",
                              "Check &Updates", "&Download Manual", "-", "&Visit Kelvaro Forum",
                              "&Report a Bug", "-", "A&bout"}));
    }

    void barsOfTheForm()
    {
        QCOMPARE(m_main->menuBar(), m_main->ui()->menuBar);
        QCOMPARE(m_main->ui()->mainToolBar->parent(), m_main.get());
        QCOMPARE(m_main->toolBarArea(m_main->ui()->mainToolBar), Qt::TopToolBarArea);
        // The toolbar that the form supplies has no actions of its own.
        QVERIFY(m_main->ui()->mainToolBar->actions().isEmpty());
    }
};

QTEST_MAIN(TestApplicationWindowForm)
#include "tst_ApplicationWindowForm.moc"
