/*
 * Checks the actions that a matrix part offers: their names, texts, shortcuts and icons as the
 * shared action manager and the part's own QAction objects show them, the list its view takes, and
 * which of two views reacts to a key. The first two tests compare with fixed tables, so adding,
 * renaming or reordering an action means changing those too. The last one needs real keyboard
 * focus, hence a window that is shown and active before any key is sent.
 */
#include "common/MatrixInProject.h"
#include "core/ActionManager.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

namespace {

// Which window is active is the X server's to say, and the tests that run beside this one
// take the focus too: this test has windows of its own, on the minimal platform.
const bool ownWindows = qputenv("QT_QPA_PLATFORM", "minimal");

} // namespace

// The platform variable above is set while static objects are initialised, before main() creates
// the QApplication that reads it. Setting it inside a test would be too late, as the platform
// plugin is loaded by then.
class TestFutureMatrixShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void actionsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("icon");
        // An empty shortcut stands for no shortcut at all, and icon tells whether the action must
        // show a picture.
        const struct {
            const char *name;
            const char *text;
            const char *shortcut;
            bool icon;
        } actions[] = {
            {"cut_selection", "Cu&t", "", true},
            {"copy_selection", "&Copy", "", true},
            {"paste_into_selection", "Past&e", "", true},
            {"clear_selection", "Clea&r", "", true},
            {"set_formula", "Assign &Formula", "Alt+Q", true},
            {"recalculate", "Recalculate", "Ctrl+Return", true},
            {"toggle_tabbar", "Hide Controls", "F12", true},
            {"select_all", "Select All", "", true},
            {"clear_matrix", "Clear Matrix", "", true},
            {"go_to_cell", "&Go to Cell", "Ctrl+Alt+G", true},
            {"transpose", "&Transpose", "", false},
            {"mirror_horizontally", "Mirror &Horizontally", "", false},
            {"mirror_vertically", "Mirror &Vertically", "", false},
            {"import_image", "&Import Image", "", false},
            {"duplicate", "&Duplicate", "", true},
            {"dimensions_dialog", "&Dimensions", "", true},
            {"edit_coordinates", "Set &Coordinates", "", false},
            {"edit_format", "Set Display &Format", "", false},
            {"insert_columns", "&Insert Empty Columns", "", true},
            {"remove_columns", "Remo&ve Columns", "", true},
            {"clear_columns", "Clea&r Columns", "", true},
            {"add_columns", "&Add Columns", "", true},
            {"insert_rows", "&Insert Empty Rows", "", true},
            {"remove_rows", "Remo&ve Rows", "", true},
            {"clear_rows", "Clea&r Rows", "", true},
            {"add_rows", "&Add Rows", "", true},
        };
        // The action's name doubles as the name of the data row, so a failure names the action.
        // QTest stores the character pointers as QString, which is what the columns are declared
        // as.
        for (const auto &action : actions)
            QTest::newRow(action.name)
                << action.name << action.text << action.shortcut << action.icon;
    }

    // A part whose view is bound, as every window's is.
    void actionsByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(bool, icon);
        MatrixInProject m(2, 2);
        ActionManager *manager = future::Matrix::actionManager();
        // The table above has 26 rows, one for each registered name; the count catches an action
        // that is registered but missing from the table.
        QCOMPARE(manager->registeredNames().size(), 26);
        QCOMPARE(manager->displayText(name), text);
        // An empty string must become an empty list, not a list with one empty key sequence, which
        // would compare as different.
        QCOMPARE(manager->shortcutsFor(name), shortcut.isEmpty()
                                                  ? QList<QKeySequence>()
                                                  : QList<QKeySequence>{QKeySequence(shortcut)});
        // The manager knows names and the part owns QAction objects; the display text links the
        // two. This works because no two texts in the table are equal, ampersands included.
        const QList<QAction *> actions = m.matrix->findChildren<QAction *>();
        const auto action = std::find_if(actions.cbegin(), actions.cend(),
                                         [&text](const QAction *a) { return a->text() == text; });
        // Leaves the test when nothing was found, before the iterator is dereferenced.
        QVERIFY(action != actions.cend());
        // The icon is rendered, since an icon object made from a file that cannot be loaded may
        // not count as null while its pixmap does.
        QCOMPARE(!(*action)->icon().pixmap(16, 16).isNull(), icon);
        QVERIFY(!(*action)->isCheckable());
    }

    void viewTakesEveryActionButDuplicate()
    {
        MatrixInProject m(1, 1);
        // In the order in which they were added to the view, which the comparison below checks as
        // well.
        const QList<QAction *> actions = m.view->actions();
        QStringList texts;
        for (const QAction *action : actions) {
            texts << action->text();
            // This context limits a shortcut to the view and its children, such as the table. With
            // a window-wide one, two views in a window would make each shortcut ambiguous, and Qt
            // would then trigger neither action.
            QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        }
        QCOMPARE(texts, QStringList({"Cu&t",
                                     "&Copy",
                                     "Past&e",
                                     "Assign &Formula",
                                     "Set &Coordinates",
                                     "Set Display &Format",
                                     "Clea&r",
                                     "Recalculate",
                                     "Hide Controls",
                                     "Select All",
                                     "Clear Matrix",
                                     "&Transpose",
                                     "Mirror &Horizontally",
                                     "Mirror &Vertically",
                                     "&Go to Cell",
                                     "&Dimensions",
                                     "&Import Image",
                                     "&Insert Empty Columns",
                                     "Remo&ve Columns",
                                     "Clea&r Columns",
                                     "&Insert Empty Rows",
                                     "Remo&ve Rows",
                                     "Clea&r Rows",
                                     "&Add Columns",
                                     "&Add Rows"}));
    }

    // Every matrix window has actions with the same shortcuts; only the focused one's act.
    void shortcutsActInTheFocusedViewOnly()
    {
        MatrixInProject first(2, 2);
        MatrixInProject second(2, 2);
        // Adding the views to the layout makes them children of this window. Declared after both
        // parts, it is destroyed before them and takes the views along.
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(first.view);
        layout->addWidget(second.view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // Key focus exists only in an active window, so the setFocus() calls below depend on this
        // wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        first.table()->setFocus();
        // The key goes to the table, a child of the view, and must hide the controls of that view
        // alone.
        QTest::keyClick(first.table(), Qt::Key_F12);
        QVERIFY(!first.view->isControlTabBarVisible());
        QVERIFY(second.view->isControlTabBarVisible());

        second.table()->setFocus();
        // Alt+Q is the shortcut of set_formula, which brings up the tab at index 2 in the focused
        // view.
        QTest::keyClick(second.table(), Qt::Key_Q, Qt::AltModifier);
        QVERIFY(second.view->isControlTabBarVisible());
        QCOMPARE(second.widget<QTabWidget>("tab_widget")->currentIndex(), 2);

        // The spies start after the keys above, so they count only what Ctrl+Return causes. The
        // shortcut must reach the signal of the second part once, and that of the first not at
        // all.
        const QSignalSpy firstRecalculations(first.matrix, &future::Matrix::recalculate);
        const QSignalSpy secondRecalculations(second.matrix, &future::Matrix::recalculate);
        QTest::keyClick(second.table(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(firstRecalculations.count(), 0);
        QCOMPARE(secondRecalculations.count(), 1);
    }
};

QTEST_MAIN(TestFutureMatrixShortcuts)
#include "tst_future_MatrixShortcuts.moc"
