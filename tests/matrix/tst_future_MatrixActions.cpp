/*
 * Checks which menus a matrix offers, and that the text of the action for its controls follows the
 * state of the tab bar. The menu test is driven by data: each row pairs the expected texts with a
 * function that obtains one menu from a fresh matrix and lists its entries. Menus shown on a
 * request from the view are obtained by emitting its signal while a catcher exists, the others by
 * calling the part directly. The last test calls the menu builders without a parent and takes
 * ownership of what they return.
 */
#include "common/MatrixInProject.h"
#include "common/PopupMenuCatcher.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using MenuBuilder = std::function<QStringList(MatrixInProject &)>;

// The entries of the menu that the part pops up for one of the view's requests.
MenuBuilder poppedUp(void (MatrixView::*request)(const QPoint &))
{
    // The catcher has to exist before the signal is emitted, because the menu pops up inside the
    // emit. The signal is captured as a member pointer, so one function serves the cell, column
    // and row requests.
    return [request](MatrixInProject &m) {
        const PopupMenuCatcher catcher;
        emit(m.view->*request)(QPoint(20, 20));
        return catcher.entries();
    };
}

} // namespace

// QTest::addColumn and QFETCH keep the builders in a QVariant, which needs the type declared to
// Qt. The macro specialises a Qt template and so stands outside the anonymous namespace.
Q_DECLARE_METATYPE(MenuBuilder)

class TestFutureMatrixActions : public QObject
{
    Q_OBJECT

private slots:
    void controlsActionFollowsTheTabs()
    {
        // This matrix is made without a project or a request for its view, and its action then
        // carries the neutral text that names both states.
        future::Matrix unbound(1, 1, QStringLiteral("U"));
        QAction *unboundControls = nullptr;
        for (QAction *action : unbound.findChildren<QAction *>()) {
            if (action->text() == QLatin1String("Show/Hide Controls"))
                unboundControls = action;
        }
        QVERIFY(unboundControls);

        MatrixInProject m(1, 1);
        // The index depends on the order in which the view holds its actions, so an action added
        // before this one moves it. The text comparison that follows catches such a shift.
        QAction *controls = m.view->actions().at(8);
        QCOMPARE(controls->text(), QStringLiteral("Hide Controls"));
        controls->trigger();
        QVERIFY(!m.view->isControlTabBarVisible());
        QCOMPARE(controls->text(), QStringLiteral("Show Controls"));
        // This time the tab bar is toggled through the view and not through the action, so the
        // text has to follow the bar's state and not just its own trigger.
        m.view->toggleControlTabBar();
        QCOMPARE(controls->text(), QStringLiteral("Hide Controls"));
    }

    void menus_data()
    {
        QTest::addColumn<MenuBuilder>("build");
        QTest::addColumn<QStringList>("texts");
        // The lists are compared whole and in order. The ampersands of the shortcuts and the "-"
        // entries count too, so moving a shortcut letter or a group fails the row.
        QTest::newRow("cells") << poppedUp(&MatrixView::cellContextMenuRequested)
                               << QStringList{"Cu&t",
                                              "&Copy",
                                              "Past&e",
                                              "Clea&r",
                                              "-",
                                              "Hide Controls",
                                              "-",
                                              "Select All",
                                              "Clear Matrix",
                                              "-",
                                              "Assign &Formula",
                                              "Recalculate",
                                              "-",
                                              "Set Display &Format",
                                              "-",
                                              "&Go to Cell",
                                              "-"};
        QTest::newRow("column header") << poppedUp(&MatrixView::columnContextMenuRequested)
                                       << QStringList{"&Insert Empty Columns", "Remo&ve Columns",
                                                      "Clea&r Columns", "-", "Set &Coordinates"};
        QTest::newRow("row header") << poppedUp(&MatrixView::rowContextMenuRequested)
                                    << QStringList{"&Insert Empty Rows", "Remo&ve Rows",
                                                   "Clea&r Rows", "-", "Set &Coordinates"};
        // The title and the returned flag are put in front of the entries, so one list comparison
        // covers all three. A false result would show as "empty" in second place.
        QTest::newRow("project menu") << MenuBuilder([](MatrixInProject &m) {
            QMenu menu;
            const bool filled = m.matrix->fillProjectMenu(&menu);
            return QStringList{menu.title(), filled ? "filled" : "empty"} + menuEntries(menu);
        })
                                      << QStringList{"&Matrix",
                                                     "filled",
                                                     "Hide Controls",
                                                     "-",
                                                     "Set &Coordinates",
                                                     "&Dimensions",
                                                     "Set Display &Format",
                                                     "-",
                                                     "Assign &Formula",
                                                     "Recalculate",
                                                     "-",
                                                     "Clear Matrix",
                                                     "&Transpose",
                                                     "Mirror &Horizontally",
                                                     "Mirror &Vertically",
                                                     "-",
                                                     "&Import Image",
                                                     "-",
                                                     "&Go to Cell"};
        // Just the last two entries are compared: with n entries, mid(n - 2) starts at the one
        // before the last. What comes earlier in the tree's menu may change without failing this
        // row.
        QTest::newRow("part in the tree") << MenuBuilder([](MatrixInProject &m) {
            const std::unique_ptr<QMenu> menu(m.matrix->createContextMenu());
            return menuEntries(*menu).mid(menuEntries(*menu).size() - 2);
        }) << QStringList{"-", "&Duplicate"};
    }

    void menus()
    {
        QFETCH(MenuBuilder, build);
        QFETCH(QStringList, texts);
        MatrixInProject m(2, 2);
        QCOMPARE(build(m), texts);
    }

    void menuBuildersMakeMenusForTheCaller()
    {
        MatrixInProject m(1, 1);
        // The braces form an initializer list, which works with auto because the four member
        // functions have the same signature. A builder with other parameters would need a call of
        // its own.
        for (auto create : {&future::Matrix::createSelectionMenu, &future::Matrix::createColumnMenu,
                            &future::Matrix::createRowMenu, &future::Matrix::createMatrixMenu}) {
            // With no parent given, nothing else deletes the menu, so the unique_ptr does it at
            // the end of each pass.
            const std::unique_ptr<QMenu> menu((m.matrix->*create)(nullptr));
            QVERIFY(!menu->parent());
            QVERIFY(!menu->actions().isEmpty());
        }
    }
};

QTEST_MAIN(TestFutureMatrixActions)
#include "tst_future_MatrixActions.moc"
