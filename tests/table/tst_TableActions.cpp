/*
 * Checks the actions a table offers: their texts, shortcuts and icons, the menus and tool bar that
 * hold them, and how they react in a live view. The first tests need just a part without a window,
 * while the later ones show windows and send them keys and context menu requests. The platform
 * variable is set while globals are initialised, before main() creates the application that reads
 * it. Actions are found as direct children of the part, in order of creation or by the text
 * registered for their name.
 */
#include "common/ModalDialogAnswerer.h"
#include "common/PopupMenuCatcher.h"
#include "common/TableWindow.h"

#include "core/ActionManager.h"
#include "table/Table.h"
#include "table/TableViewWidget.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Which window is active is the X server's to say, and the tests that run beside this one
// take the focus too: this test has windows of its own, on the minimal platform.
const bool ownWindows = qputenv("QT_QPA_PLATFORM", "minimal");

QList<QAction *> actionsOf(const future::Table &table)
{
    // Restricted to direct children, so actions that belong to menus or other nested objects stay
    // out. The children come in the order they were added, which actionsAsOneTable() relies on.
    return table.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
}

QAction *actionNamed(const future::Table &table, const QString &name)
{
    // The newest action of a name is the one the registry shows, and its text names it.
    const QString text = future::Table::actionManager()->displayText(name);
    // Finds an action only while it still carries its registered text. The two toggles change
    // theirs once a menu is about to be shown, so look those up before that.
    for (QAction *action : actionsOf(table)) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Brings the window to the front and puts the focus into its view, which shortcuts limited to a
// widget and its children need. The function returns void because QVERIFY leaves it with a plain
// return.
void showAndFocus(Table *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Activation is requested from the application and from the window, and then waited for,
    // because it may arrive later through the event loop.
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->findChild<TableViewWidget *>()->setFocus();
}

} // namespace

class TestTableActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::init(); }

    void actionsAsOneTable_data()
    {
        // Position of the action among the part's children, so the rows below have to stay in the
        // order in which the actions are created.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("icon"); // "pair" of sizes, "one" pixmap or "" for none
        QTest::addColumn<QString>("toolTip");
        const struct {
            const char *name, *text, *shortcut, *icon, *toolTip;
        } rows[] = {
            {"cut_selection", "Cu&t", "", "one", ""},
            {"copy_selection", "&Copy", "", "one", ""},
            {"paste_into_selection", "Past&e", "", "one", ""},
            {"set_formula", "Assign &Formula", "Alt+Q", "pair", ""},
            {"clear_selection", "Clea&r", "", "pair", ""},
            {"recalculate", "Recalculate", "Ctrl+Return", "pair", ""},
            {"fill_row_numbers", "Row Numbers", "", "one", ""},
            {"fill_random", "Random Values", "", "one", ""},
            {"toggle_comments", "Show/Hide comments", "", "pair", ""},
            {"toggle_tabbar", "Show/Hide Controls", "F12", "pair", ""},
            {"formula_mode", "Formula Edit Mode", "", "", ""},
            {"select_all", "Select All", "", "pair", ""},
            {"add_column", "&Add Column", "", "pair", "append a new column to the table"},
            {"clear_table", "Clear Table", "", "pair", ""},
            {"export_to_TeX", "Export to TeX...", "", "pair", ""},
            {"sort_table", "&Sort Table", "", "pair", ""},
            {"go_to_cell", "&Go to Cell", "Ctrl+Alt+G", "pair", ""},
            {"dimensions_dialog", "&Dimensions", "", "one", "change the table size"},
            {"insert_columns", "&Insert Empty Columns", "", "pair", ""},
            {"remove_columns", "Remo&ve Columns", "", "pair", ""},
            {"clear_columns", "Clea&r Columns", "", "pair", ""},
            {"add_columns", "&Add Columns", "", "pair", ""},
            {"set_as_x", "X", "", "", ""},
            {"set_as_y", "Y", "", "", ""},
            {"set_as_z", "Z", "", "", ""},
            {"set_as_xerr", "X Error", "", "pair", ""},
            {"set_as_yerr", "Y Error", "", "pair", ""},
            {"set_as_none", "None", "", "", ""},
            {"normalize_columns", "&Normalize Columns", "", "pair", ""},
            {"normalize_selection", "&Normalize Selection", "", "pair", ""},
            {"sort_columns", "&Sort Columns", "", "pair", ""},
            {"statistics_columns", "Column Statisti&cs", "", "one", "statistics on columns"},
            {"type_format", "Change &Type && Format", "Ctrl+Alt+O", "pair", ""},
            {"edit_description", "Edit Column &Description", "", "pair", ""},
            {"insert_rows", "&Insert Empty Rows", "", "pair", ""},
            {"remove_rows", "Remo&ve Rows", "", "pair", ""},
            {"clear_rows", "Clea&r Rows", "", "pair", ""},
            {"add_rows", "&Add Rows", "", "pair", ""},
            {"statistics_rows", "Row Statisti&cs", "", "one", "statistics on rows"},
        };
        int index = 0;
        // The index is counted here rather than written in each row. A new action goes into the
        // list at its place of creation, and the rows after it move along.
        for (const auto &row : rows) {
            QTest::newRow(row.name)
                << index++ << row.name << row.text << row.shortcut << row.icon << row.toolTip;
        }
    }

    void actionsAsOneTable()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        QFETCH(QString, toolTip);
        // Made without a window or a project: the actions exist as soon as the part does.
        future::Table table(nullptr, 1, 1, QStringLiteral("T"));
        const QList<QAction *> actions = actionsOf(table);
        // Equals the number of rows in the data table. An action added without a row fails here,
        // and the check also keeps at(index) within range.
        QCOMPARE(actions.size(), 39);
        QAction *action = actions.at(index);
        QCOMPARE(action->text(), text);
        // The registry and the action have to agree, since actionNamed() goes from the name to the
        // registered text and from there to the action.
        QCOMPARE(future::Table::actionManager()->displayText(name), text);
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        // For an action without a shortcut the registry has to give an empty list, not a list with
        // one empty sequence.
        QCOMPARE(future::Table::actionManager()->shortcutsFor(name),
                 shortcut.isEmpty() ? QList<QKeySequence>()
                                    : QList<QKeySequence>{QKeySequence(shortcut)});
        // Several tables can share one main window and carry the same keys. With a context of the
        // whole window Qt would find these ambiguous and trigger none of them.
        QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        QCOMPARE(action->isCheckable(), name == QLatin1String("formula_mode"));
        // QAction falls back to its own text when no tool tip is set, so rows without one are not
        // compared.
        if (!toolTip.isEmpty())
            QCOMPARE(action->toolTip(), toolTip);
        const QList<QSize> sizes = action->icon().availableSizes();
        // A pair has to offer exactly 16 and 32 pixels, while for a single pixmap any size will
        // do.
        if (icon == QLatin1String("pair"))
            QCOMPARE(sizes, QList<QSize>({QSize(16, 16), QSize(32, 32)}));
        else if (icon == QLatin1String("one"))
            QCOMPARE(sizes.size(), 1);
        else
            QVERIFY(action->icon().isNull());
    }

    void menusHoldTheirActions()
    {
        future::Table table(nullptr, 1, 1, QStringLiteral("T"));
        // In these lists a title ending in ">" opens a submenu, "<" closes it and "-" is a
        // separator. The fill submenu is shared by all menus except the table's own.
        const QStringList fill = {"Fi&ll Selection with>", "Row Numbers", "Random Values", "<"};
        const QStringList designation = {
            "S&et Column(s) As>", "X", "Y", "Z", "-", "X Error", "Y Error", "-", "None", "<"};
        // The separator at the end is expected: the context menu test sees it as the last entry
        // too.
        const QStringList selectionMenu = fill
                                          + QStringList{"-",
                                                        "Cu&t",
                                                        "&Copy",
                                                        "Past&e",
                                                        "Clea&r",
                                                        "-",
                                                        "&Normalize Selection",
                                                        "-",
                                                        "Assign &Formula",
                                                        "Recalculate",
                                                        "-"};
        const QStringList columnMenu = designation + QStringList{"-"} + fill
                                       + QStringList{"-",
                                                     "&Insert Empty Columns",
                                                     "Remo&ve Columns",
                                                     "Clea&r Columns",
                                                     "&Add Columns",
                                                     "-",
                                                     "&Normalize Columns",
                                                     "&Sort Columns",
                                                     "-",
                                                     "Edit Column &Description",
                                                     "Change &Type && Format",
                                                     "Show/Hide comments",
                                                     "-",
                                                     "Column Statisti&cs"};
        // Neither the designation submenu nor the comment toggle appears here, as both concern
        // columns.
        const QStringList rowMenu =
            QStringList{"&Insert Empty Rows", "Remo&ve Rows", "Clea&r Rows", "&Add Rows", "-"}
            + fill + QStringList{"-", "Row Statisti&cs"};
        const QStringList tableMenu = {"Show/Hide comments", "Show/Hide Controls",
                                       "Formula Edit Mode",  "-",
                                       "Select All",         "Clear Table",
                                       "Export to TeX...",   "-",
                                       "&Add Column",        "-",
                                       "&Go to Cell"};
        // The same toggles, clearing and fill entries as elsewhere, joined by sorting and
        // dimensions, which none of the four context menus offers.
        const QStringList projectMenu = designation + QStringList{"-"} + fill
                                        + QStringList{"-",
                                                      "Show/Hide comments",
                                                      "Show/Hide Controls",
                                                      "Formula Edit Mode",
                                                      "Edit Column &Description",
                                                      "Change &Type && Format",
                                                      "-",
                                                      "Clear Table",
                                                      "&Sort Table",
                                                      "-",
                                                      "Assign &Formula",
                                                      "Recalculate",
                                                      "-",
                                                      "&Add Column",
                                                      "&Dimensions",
                                                      "-",
                                                      "&Go to Cell"};

        // The create functions hand the menu over to the caller, so the smart pointer deletes each
        // one when the next is set or the test ends.
        std::unique_ptr<QMenu> menu(table.createSelectionMenu());
        QCOMPARE(menuEntries(*menu), selectionMenu);
        menu.reset(table.createColumnMenu());
        QCOMPARE(menuEntries(*menu), columnMenu);
        menu.reset(table.createRowMenu());
        QCOMPARE(menuEntries(*menu), rowMenu);
        menu.reset(table.createTableMenu());
        QCOMPARE(menuEntries(*menu), tableMenu);

        QMenu project;
        // Here the caller supplies the menu and the table only fills it and sets its title, unlike
        // the create functions above. The tool bar below works the same way.
        QVERIFY(table.fillProjectMenu(&project));
        QCOMPARE(project.title(), QStringLiteral("&Table"));
        QCOMPARE(menuEntries(project), projectMenu);
        QToolBar bar;
        QVERIFY(table.fillToolBar(&bar));
        QStringList tools;
        for (const QAction *action : bar.actions())
            tools << action->text();
        QCOMPARE(tools, QStringList({"&Dimensions", "&Add Column", "Column Statisti&cs",
                                     "Row Statisti&cs"}));
    }

    void menusNameTheTogglesAfterTheView()
    {
        TableWindow w({"a"});
        future::Table *table = w.window->table();
        // Fetched before any menu is about to be shown, while both toggles still carry the texts
        // that actionNamed() searches for.
        QAction *comments = actionNamed(*table, QStringLiteral("toggle_comments"));
        QAction *controls = actionNamed(*table, QStringLiteral("toggle_tabbar"));
        std::unique_ptr<QMenu> columnMenu(table->createColumnMenu());
        std::unique_ptr<QMenu> tableMenu(table->createTableMenu());
        // Creating the menus changes nothing yet; the neutral text stays until one of them is
        // about to be shown.
        QCOMPARE(comments->text(), QStringLiteral("Show/Hide comments"));

        // The texts are refreshed on this signal, so emitting it by hand is enough and no menu has
        // to pop up.
        emit columnMenu->aboutToShow();
        QCOMPARE(comments->text(), QStringLiteral("Show Comments"));
        w.window->showComments(true);
        // Changing the view does not count until the menu is about to be shown again, so the
        // signal is sent once more.
        emit columnMenu->aboutToShow();
        QCOMPARE(comments->text(), QStringLiteral("Hide Comments"));

        // The next key reaches its action only if the focus lies inside the table's view.
        showAndFocus(w.window);
        // The test does not assume whether the controls start out visible; what it expects after
        // the key follows from this value.
        const bool shown = w.window->isControlTabBarVisible();
        QTest::keyClick(w.grid(), Qt::Key_F12);
        QCOMPARE(w.window->isControlTabBarVisible(), !shown);
        // This toggle is checked through the table menu, since the column menu does not contain
        // it.
        emit tableMenu->aboutToShow();
        QCOMPARE(controls->text(),
                 shown ? QStringLiteral("Show Controls") : QStringLiteral("Hide Controls"));
    }

    void contextMenusOfTheView()
    {
        TableWindow w({"a"});
        future::Table *table = w.window->table();
        showAndFocus(w.window);
        const auto menuAt = contextMenuEntries;
        QStringList cellMenu = menuAt(w.grid());
        QCOMPARE(cellMenu.first(), QStringLiteral("Fi&ll Selection with>"));
        // The toggle already has its specific text, so opening a context menu went through the
        // refresh that the test above triggers by hand.
        QVERIFY(cellMenu.contains(QStringLiteral("Show Comments")));
        QCOMPARE(cellMenu.last(), QStringLiteral("-"));
        QCOMPARE(menuAt(w.header()).first(), QStringLiteral("S&et Column(s) As>"));
        QCOMPARE(menuAt(w.grid()->verticalHeader()).first(), QStringLiteral("&Insert Empty Rows"));

        QMenu plot(QStringLiteral("&Plot"));
        plot.addAction(QStringLiteral("&Line"));
        // From here on the plot menu leads the cell and column menus.
        table->setPlotMenu(&plot);
        cellMenu = menuAt(w.grid());
        // The plot submenu goes in front and gets a separator of its own, after which the usual
        // entries follow.
        QCOMPARE(cellMenu.mid(0, 4), QStringList({"&Plot>", "&Line", "<", "-"}));
        QCOMPARE(menuAt(w.header()).first(), QStringLiteral("&Plot>"));
        // The row menu stays as it was: plotting is offered for cells and columns only.
        QCOMPARE(menuAt(w.grid()->verticalHeader()).first(), QStringLiteral("&Insert Empty Rows"));
    }

    // Every worksheet window carries the same shortcuts. With two of them in one main window,
    // in the workspace or side by side, each shortcut reaches the focused one and only that.
    void shortcutsWorkInTheFocusedWorksheet_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        const struct {
            const char *name, *keys;
        } shortcuts[] = {{"set_formula", "Alt+Q"},
                         {"recalculate", "Ctrl+Return"},
                         {"toggle_tabbar", "F12"},
                         {"go_to_cell", "Ctrl+Alt+G"},
                         {"type_format", "Ctrl+Alt+O"}};
        // Two arrangements with five shortcuts each make ten rows.
        for (bool workspace : {true, false}) {
            for (const auto &shortcut : shortcuts) {
                // The arrangement is part of the row's name, because each shortcut appears twice
                // and the names have to differ.
                QTest::addRow("%s %s", workspace ? "workspace" : "side by side", shortcut.name)
                    << workspace << shortcut.name << QKeySequence(QLatin1String(shortcut.keys));
            }
        }
    }

    void shortcutsWorkInTheFocusedWorksheet()
    {
        QFETCH(bool, workspace);
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        // Both fixtures are declared before the main window and so outlive it, which is why their
        // windows have to be taken out again at the end.
        TableWindow first({"a"});
        TableWindow second({"b"});
        // As the later local it is destroyed first, and with it all widgets that are still its
        // children.
        std::unique_ptr<QWidget> mainWindow;
        if (workspace) {
            // The area wraps each window in a frame of its own. The focus then has to pick the
            // right worksheet within one top-level window, just as in the side by side layout.
            auto *area = new QMdiArea;
            area->addSubWindow(first.window);
            area->addSubWindow(second.window);
            mainWindow.reset(area);
        } else {
            mainWindow = std::make_unique<QWidget>();
            auto *layout = new QHBoxLayout(mainWindow.get());
            layout->addWidget(first.window);
            layout->addWidget(second.window);
        }
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));

        // The two spies watch actions of the same name and keys in different tables, so a shortcut
        // that reaches the wrong one shows up in the counts.
        QSignalSpy firstTriggers(actionNamed(*first.window->table(), name), &QAction::triggered);
        QSignalSpy secondTriggers(actionNamed(*second.window->table(), name), &QAction::triggered);
        // The first worksheet has the focus in the first round, the second in the other. One main
        // window holds both, so nothing but the focus tells them apart.
        for (TableWindow *focused : {&first, &second}) {
            // A dialog of the first round may have taken the activation along.
            QApplication::setActiveWindow(mainWindow.get());
            mainWindow->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
            // Going to a cell asks for it; the question is turned down.
            ModalDialogAnswerer answerer([](QDialog *dialog) { dialog->reject(); });
            // The answerer above lives for one round only and is in place before the keys are
            // sent, so a dialog opened by the shortcut cannot block the test.
            focused->grid()->setFocus();
            // The focus may move only after events have been processed, so this retries for a
            // while instead of checking once.
            QTRY_VERIFY(focused->grid()->hasFocus());
            QTest::keySequence(focused->grid(), keys);
            // Must be 1 after both rounds: the first round triggers it once and the second must
            // not add to it.
            QCOMPARE(firstTriggers.count(), 1);
        }
        // Checked at the end, when the total is 1 only if the second worksheet reacted in its own
        // round and stayed quiet in the first.
        QCOMPARE(secondTriggers.count(), 1);
        // The parts delete their windows.
        first.window->setParent(nullptr);
        // Both windows have to leave the main window before it is destroyed, or it would delete
        // them as its children ahead of their parts.
        second.window->setParent(nullptr);
    }
};

QTEST_MAIN(TestTableActions)
#include "tst_TableActions.moc"
