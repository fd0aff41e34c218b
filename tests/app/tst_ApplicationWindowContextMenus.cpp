/*
 * Checks the menus that ApplicationWindow builds for folders, the window list, project windows and
 * the status bar. Each menu is flattened to a list of texts in which "-" is a separator, a title
 * ending in ">" opens a submenu and "<" closes it, so one list comparison covers content, order
 * and nesting. The menus are mostly taken straight from the methods that build them; where a right
 * click is imitated by emitting the signal, a PopupMenuCatcher is put in place first. Some entries
 * are also triggered to see their effect. init() gives the cases a visible explorer and the same
 * window policy to start from.
 */
#include "app/ApplicationWindow.h"
#include "common/FolderWithRow.h"
#include "common/MainWindowTest.h"
#include "common/PlacedWindow.h"
#include "common/PopupMenuCatcher.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

// The texts are compared exactly, including the ampersands that mark mnemonics, so a changed
// letter in the menu has to be changed here too. Without the closing "<" the entries that follow
// would read as part of the submenu.
const QStringList newWindow{"New &Window>",         "N&ew Table", "New &Matrix",
                            "New Note/&Script",     "New &Graph", "New &Function Plot",
                            "New &3D Surface Plot", "<"};
// The order counts beyond the comparison: folderMenus() looks for the entry of policy p at index 1
// + p, because index 0 is the submenu's title. Policy 2 is therefore the entry at index 3. The
// doubled ampersand is how Qt writes a literal one in an action's text.
const QStringList viewWindows{"&View Windows>", "&None", "&Windows in Active Folder",
                              "Windows in &Active Folder && Subfolders", "<"};
// Brings its own separator, as folderCommands does, so a menu without this group is described by
// an empty list in its place and no stray line remains.
const QStringList showAndHide{"&Show All Windows", "&Hide All Windows", "-"};
const QStringList folderCommands{"&Delete Folder", "&Rename", "-"};

//! The folder menu of a root or subfolder, with or without the entries for the folder tree.
QStringList folderMenu(bool subfolder, const QStringList &showHide, bool fromFolders)
{
    // With a subfolder, an empty showHide and no tree entries, the list runs from Find to the save
    // entry, then Delete Folder, Rename, New Folder, the View Windows submenu and Properties.
    return QStringList{"&Find...", "-", "App&end Project...",
                       subfolder ? "Save &As Project..." : "Save Project &As...", "-"}
           + showHide + (subfolder ? folderCommands : QStringList())
           + (fromFolders ? newWindow : QStringList()) + QStringList{"New F&older", "-"}
           + viewWindows + QStringList{"-", "&Properties..."};
}

// windowMenus() puts the entries special to a kind of window before these and those for related
// windows after them.
const QStringList windowCommands{"&Print...",
                                 "&Duplicate",
                                 "-",
                                 "&Rename Window",
                                 "Close &Window",
                                 "&Hide Window",
                                 "&Activate Window",
                                 "Mi&nimize Window",
                                 "Ma&ximize Window",
                                 "Re&size Window...",
                                 "-",
                                 "&Properties..."};

// A null menu becomes a list with one marker text. That keeps it apart from a menu that exists but
// has no entries, and a failed comparison then prints a readable difference.
QStringList texts(const std::unique_ptr<QMenu> &menu)
{
    return menu ? menuEntries(*menu) : QStringList{"(no menu)"};
}

// Searches depth first and returns the first match. The text must include the ampersands, but a
// submenu's title is given without the ">" used in the lists. The action belongs to the menu, so
// the menu has to outlive its use.
QAction *entry(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
        // Plain entries have no submenu and are passed over. The recursion is what finds "&None"
        // inside "&View Windows".
        if (QMenu *submenu = action->menu()) {
            if (QAction *found = entry(*submenu, text))
                return found;
        }
    }
    return nullptr;
}

} // namespace

// A slot whose name ends in _data supplies the rows for the test of the same name, which Qt Test
// runs once per row, with init() before each run.
class TestApplicationWindowContextMenus : public MainWindowTest
{
    Q_OBJECT

private:
    FolderListView *list() const { return m_main->windowListView(); }
    FolderListView *tree() const { return m_main->folderView(); }
    Folder *root() const { return m_main->projectFolder(); }

    // Returns null when the list shows no such row, since value(0) on an empty list gives a
    // default value. Null is also how windowListMenu() is asked for the menu beside the rows, so a
    // mistyped name would test that menu instead.
    QTreeWidgetItem *row(const QString &name) const
    {
        return list()->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).value(0);
    }

    //! A worksheet named \a name whose first column is X and second Y, with three rows of cells.
    Table *table(const QString &name) const
    {
        Table *table = m_main->newTable(name, 3, 2);
        // Gives the points (0, 0), (1, 1) and (2, 4). Plots refer to the second column by the
        // worksheet's name and the column's, as in Data_2.
        for (int row = 0; row < 3; ++row) {
            table->setCell(row, 0, row);
            table->setCell(row, 1, row * row);
        }
        return table;
    }

    //! A subfolder of the project folder, with its rows in both views.
    Folder *subfolder(const QString &name) const
    {
        Folder *folder = folderWithRow(root(), name);
        m_main->addFolderListViewItem(folder);
        return folder;
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        // A failed check in the base class returns from that function only, so the failure has to
        // be looked up here before m_main is used.
        if (QTest::currentTestFailed())
            return;
        m_main->ui()->actionShowExplorer->setChecked(true);
        // Showing the explorer may need some turns of the event loop, hence the wait. The height
        // leaves free space under the rows, which windowListMenus() needs for its click near the
        // bottom.
        QTRY_VERIFY(list()->viewport()->height() > 60);
        m_main->setShowWindowsPolicy(ApplicationWindow::ActiveFolderWindows);
    }

    void noMenuWhileAFolderIsRenamed()
    {
        Folder *folder = subfolder(QStringLiteral("raw"));
        Note *note = m_main->newNote();
        // The same call succeeds before the rename starts, so the nulls below come from the rename
        // and not from a row that is missing.
        QVERIFY(m_main->windowListMenu(row(note->name())));
        tree()->startRename(folder->folderListItem());
        QVERIFY(tree()->isRenaming());

        QVERIFY(!m_main->windowListMenu(row(note->name())));
        QVERIFY(!m_main->windowListMenu(nullptr));
        QVERIFY(!m_main->windowListMenu(row(QStringLiteral("raw"))));
        QVERIFY(!m_main->folderMenu(folder->folderListItem(), true));
        // The root is not the folder being renamed, yet its menu is withheld as well.
        QVERIFY(!m_main->folderMenu(root()->folderListItem(), true));
    }

    void windowListMenus()
    {
        const Note *note = m_main->newNote();
        subfolder(QStringLiteral("raw"));
        const QStringList offRows =
            newWindow + QStringList{"New F&older", "-", "Auto &Column Width"};
        QCOMPARE(texts(m_main->windowListMenu(nullptr)), offRows);

        // With several rows selected the row clicked does not count.
        list()->clearSelection();
        row(note->name())->setSelected(true);
        row(QStringLiteral("raw"))->setSelected(true);
        for (const QString &clicked : {note->name(), QStringLiteral("raw")})
            QCOMPARE(texts(m_main->windowListMenu(row(clicked))), QStringList{"&Delete Selection"});

        // A right click on the list opens one of these menus, and only that one: a second
        // would wait for a user.
        const QPoint onRow = list()->visualItemRect(row(note->name())).center();
        // Five pixels above the lower edge lies beneath the two rows, so this point hits none.
        // Both points are in viewport coordinates, which is what visualItemRect() returns and what
        // a scroll area reports in this signal.
        const QPoint belowRows(onRow.x(), list()->viewport()->height() - 5);
        // Both rows are still selected here, yet the click below them gets the menu for empty
        // space.
        for (const auto &click :
             {qMakePair(onRow, QStringList{"&Delete Selection"}), qMakePair(belowRows, offRows)}) {
            // Made anew for each click, so the entries compared belong to that click alone.
            const PopupMenuCatcher menu;
            emit list()->customContextMenuRequested(click.first);
            QCOMPARE(menu.entries(), click.second);
        }
    }

    void folderMenus_data()
    {
        QTest::addColumn<bool>("inSubfolder");
        QTest::addColumn<bool>("fromFolders");
        // The policies are stored as int because Qt Test requires each value to have the type of
        // its column, which is why the enumerators below are cast.
        QTest::addColumn<int>("policy");
        QTest::addColumn<QStringList>("entries");
        using W = ApplicationWindow;
        QTest::newRow("root in the tree")
            << false << true << int(W::ActiveFolderWindows) << folderMenu(false, showAndHide, true);
        QTest::newRow("subfolder in the tree") << true << true << int(W::FolderAndSubfolderWindows)
                                               << folderMenu(true, showAndHide, true);
        // When no windows are shown, the entries to show and hide all of them are expected to be
        // absent, whereas the New Window submenu stays.
        QTest::newRow("subfolder in the tree, no windows shown")
            << true << true << int(W::HideAllWindows) << folderMenu(true, QStringList(), true);
        QTest::newRow("subfolder in the window list")
            << true << false << int(W::ActiveFolderWindows)
            << folderMenu(true, QStringList(), false);
    }

    void folderMenus()
    {
        QFETCH(bool, inSubfolder);
        QFETCH(bool, fromFolders);
        QFETCH(int, policy);
        QFETCH(QStringList, entries);
        m_main->setShowWindowsPolicy(policy);
        Folder *folder = inSubfolder ? subfolder(QStringLiteral("raw")) : root();
        // The same kind of folder is reached in two ways: by its item in the tree, or by the row
        // of the window list that carries its name.
        const auto menu = fromFolders ? m_main->folderMenu(folder->folderListItem(), true)
                                      : m_main->windowListMenu(row(folder->objectName()));
        QCOMPARE(texts(menu), entries);

        // The policy in force is the one checked, and each entry switches to its own.
        QCOMPARE(entry(*menu, viewWindows.at(1 + policy))->isChecked(), true);
        // Steps through 0, 1 and 2 so that the target always differs from the policy in force: 1
        // leads to 2, and 2 wraps round to 0, whose entry is at index 1.
        const int other = (policy + 1) % 3;
        entry(*menu, viewWindows.at(1 + other))->trigger();
        QCOMPARE(m_main->showWindowsPolicy(), other);
    }

    void aFolderRowOfTheWindowListBecomesCurrentQuietly()
    {
        Folder *folder = subfolder(QStringLiteral("raw"));
        const Note *note = m_main->newNote();
        // The menu is dropped at once. What counts is the side effect of asking for it: the folder
        // of that row becomes the current one.
        QVERIFY(m_main->windowListMenu(row(QStringLiteral("raw"))));
        QCOMPARE(m_main->currentFolder(), folder);
        // The window list still shows the project folder.
        QVERIFY(row(note->name()));
    }

    void folderCommandsReachTheirSlots()
    {
        Folder *folder = subfolder(QStringLiteral("raw"));
        // Makes the subfolder current before its menu is asked for. The new folder is then
        // expected inside it, not beside it in the root.
        m_main->changeFolder(folder);
        const auto menu = m_main->folderMenu(folder->folderListItem(), true);
        entry(*menu, QStringLiteral("New F&older"))->trigger();
        QCOMPARE(folder->subfolders(), QStringList{"New Folder"});
        // Delete and Rename are checked by their shortcuts alone and are not triggered.
        QCOMPARE(entry(*menu, QStringLiteral("&Delete Folder"))->shortcut(),
                 QKeySequence(Qt::Key_F8));
        QCOMPARE(entry(*menu, QStringLiteral("&Rename"))->shortcut(), QKeySequence(Qt::Key_F2));
    }

    void windowMenus_data()
    {
        QTest::addColumn<QString>("kind");
        // The expected menu is first, then windowCommands, then related. An empty related list
        // means that the menu ends with the common commands, without a further separator.
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("related");
        QTest::newRow("note") << "note" << QStringList{"Save Note As..."} << QStringList();
        QTest::newRow("hidden note")
            << "hidden note" << QStringList{"Save Note As..."} << QStringList();
        QTest::newRow("worksheet alone")
            << "worksheet" << QStringList{"E&xport ASCII..."} << QStringList();
        QTest::newRow("worksheet with a graph and a 3D plot")
            << "plotted worksheet" << QStringList{"E&xport ASCII..."}
            << QStringList{"-", "D&epending Graphs>", "Graph1", "Graph2", "<"};
        QTest::newRow("graph") << "graph" << QStringList{"Save As Template..."}
                               << QStringList{"-", "D&epends on>", "Data", "<"};
        QTest::newRow("matrix with a 3D plot")
            << "matrix" << QStringList{"Save As Template..."}
            << QStringList{"-", "D&epending 3D Graphs>", "Graph1", "<"};
        // A surface drawn from a formula ends with the separator but names no source window. The
        // empty plot further down does not have the separator either.
        QTest::newRow("formula surface")
            << "formula surface" << QStringList{"Save As Template..."} << QStringList{"-"};
        QTest::newRow("3D plot of a worksheet") << "ribbon" << QStringList{"Save As Template..."}
                                                << QStringList{"-", "D&epends on>", "Data", "<"};
        QTest::newRow("3D plot of a matrix") << "matrix plot" << QStringList{"Save As Template..."}
                                             << QStringList{"-", "D&epends on>", "Matrix1", "<"};
        QTest::newRow("empty 3D plot")
            << "empty plot" << QStringList{"Save As Template..."} << QStringList();
    }

    void windowMenus()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, first);
        QFETCH(QStringList, related);
        MyWidget *asked = nullptr;
        // Matching the end of the kind takes "note" and "hidden note" together, and "worksheet"
        // and "plotted worksheet" likewise; the prefix then decides about the extra step.
        if (kind.endsWith(QLatin1String("note"))) {
            asked = m_main->newNote();
            if (kind.startsWith(QLatin1String("hidden")))
                m_main->hideWindow(asked);
        } else if (kind.endsWith(QLatin1String("worksheet"))) {
            Table *data = table(QStringLiteral("Data"));
            asked = data;
            if (kind.startsWith(QLatin1String("plotted"))) {
                m_main->multilayerPlot(data, {QStringLiteral("Data_2")}, Graph::Line);
                m_main->dataPlot3D(data, QStringLiteral("Data_2"));
            }
        } else if (kind == QLatin1String("graph")) {
            asked = m_main->multilayerPlot(table(QStringLiteral("Data")),
                                           {QStringLiteral("Data_2")}, Graph::Line);
        } else if (kind.startsWith(QLatin1String("matrix"))) {
            // The wireframe is drawn from the new matrix and becomes the active window, which is
            // where the "matrix plot" kind picks it up.
            Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
            m_main->plot3DWireframe();
            asked = kind == QLatin1String("matrix") ? static_cast<MyWidget *>(matrix)
                                                    : m_main->workspace()->activeProjectWindow();
        } else if (kind == QLatin1String("formula surface")) {
            asked = m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        } else if (kind == QLatin1String("ribbon")) {
            asked = m_main->dataPlot3D(table(QStringLiteral("Data")), QStringLiteral("Data_2"));
        } else {
            asked = m_main->newPlot3D();
        }
        QVERIFY(asked);
        // Another window is made active first, so that the last check can tell that windowMenu()
        // activated the one asked about.
        const Note *active = m_main->newNote();
        QCOMPARE(m_main->workspace()->activeProjectWindow(), active);

        QStringList commands = windowCommands;
        if (kind.startsWith(QLatin1String("hidden")))
            commands.removeAll(QStringLiteral("&Hide Window"));
        const auto menu = m_main->windowMenu(asked);
        QCOMPARE(texts(menu), first + commands + related);
        // For a hidden window this test leaves open which window is active afterwards.
        if (!kind.startsWith(QLatin1String("hidden")))
            QCOMPARE(m_main->workspace()->activeProjectWindow(), asked);
    }

    void aRelatedWindowsEntryActivatesItsWindow()
    {
        Table *data = table(QStringLiteral("Data"));
        MultiLayer *graph = m_main->multilayerPlot(data, {QStringLiteral("Data_2")}, Graph::Line);
        // Hidden beforehand, so the entry has to show the worksheet again as well as activate it.
        m_main->hideWindow(data);
        const auto menu = m_main->windowMenu(graph);
        entry(*menu, QStringLiteral("Data"))->trigger();
        QCOMPARE(m_main->workspace()->activeProjectWindow(), data);
        QVERIFY(!m_main->hidden(data));
    }

    void windowContextMenus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("entries");
        // The parts carry their own separators, so that the rows below can join them: a start for
        // the kind, these commands, its copy and export entries, and the ending.
        const QStringList commands{"-", "&Rename Window", "&Duplicate", "-"};
        const QStringList ending{"&Print...", "-", "Close &Window"};
        const QStringList graph = commands + QStringList{"&Copy Page", "E&xport Page"} + ending;
        const QStringList plot = commands + QStringList{"&Copy Graph", "&Export"} + ending;
        QTest::newRow("graph without layers") << "graph" << QStringList{"Add &Layer"} + graph;
        QTest::newRow("graph with a layer") << "graph, layer"
                                            << QStringList{"Add &Layer", "&Remove Layer", "-",
                                                           "&Layer Geometry", "Arran&ge Layers..."}
                                                   + graph;
        QTest::newRow("empty 3D plot")
            << "empty plot"
            << QStringList{"3D &Plot>", "&Data Set...", "&Matrix...", "&Surface...", "<"} + plot;
        QTest::newRow("formula surface")
            << "formula surface" << QStringList{"&Surface...", "C&lear"} + plot;
        QTest::newRow("3D plot of a worksheet")
            << "ribbon" << QStringList{"Choose &Data Set...", "C&lear"} + plot;
        QTest::newRow("3D plot of a matrix")
            << "matrix plot" << QStringList{"Choose &Matrix...", "C&lear"} + plot;
        const QStringList matrixStart{"Cu&t", "&Copy",       "&Paste",
                                      "-",    "&Insert Row", "&Insert Column"};
        QTest::newRow("matrix, cells") << "matrix" << matrixStart + QStringList{"Clea&r"};
        // With whole rows and whole columns selected together, only the deletion of rows is
        // offered.
        QTest::newRow("matrix, rows and columns")
            << "matrix, rows and columns" << matrixStart + QStringList{"&Delete Rows", "Clea&r"};
        QTest::newRow("matrix, columns")
            << "matrix, columns" << matrixStart + QStringList{"&Delete Columns", "Clea&r"};
        // An empty list stands for a menu without entries. If there were no menu at all, texts()
        // would give "(no menu)" and the comparison would fail.
        QTest::newRow("worksheet") << "worksheet" << QStringList();
    }

    void windowContextMenus()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, entries);
        // windowContextMenu() takes no window and answers for the active one, so every branch
        // relies on the window it creates last being active.
        if (kind.startsWith(QLatin1String("graph"))) {
            MultiLayer *graph = m_main->multilayerPlot(QStringLiteral("Graph"));
            if (kind.endsWith(QLatin1String("layer")))
                graph->addLayer();
        } else if (kind == QLatin1String("empty plot")) {
            m_main->newPlot3D();
        } else if (kind == QLatin1String("formula surface")) {
            m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        } else if (kind == QLatin1String("ribbon")) {
            m_main->dataPlot3D(table(QStringLiteral("Data")), QStringLiteral("Data_2"));
        } else if (kind == QLatin1String("matrix plot")) {
            // This exact match has to stay ahead of the branch for kinds that start with "matrix",
            // which would otherwise take "matrix plot" and leave the matrix active without a plot.
            m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
            m_main->plot3DWireframe();
        } else if (kind.startsWith(QLatin1String("matrix"))) {
            Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
            // Row 1 and column 2 whole, as far as asked for.
            if (kind.contains(QLatin1String("rows")))
                matrix->setCellsSelected(1, 0, 1, 2);
            // Not an alternative to the condition above: "matrix, rows and columns" contains both
            // words and gets both selections. The loop covers all three rows because the column
            // has to be selected whole.
            if (kind.contains(QLatin1String("columns"))) {
                for (int row = 0; row < 3; ++row)
                    matrix->setCellSelected(row, 2);
            }
        } else {
            m_main->newTable();
        }
        QCOMPARE(texts(m_main->windowContextMenu()), entries);
    }

    void noWindowContextMenuWithoutAnActiveWindow()
    {
        QVERIFY(!m_main->workspace()->activeProjectWindow());
        QVERIFY(!m_main->windowContextMenu());
    }

    void contextMenuEntriesReachTheirWindow()
    {
        Matrix *matrix = m_main->newMatrix(QStringLiteral("Matrix1"), 3, 3);
        const int rows = matrix->numRows();
        matrix->setCellsSelected(0, 0, 0, 2);
        // The temporary menu lives until the end of the full expression, so its action still
        // exists while trigger() runs. Splitting this line would need a variable to hold the menu.
        entry(*m_main->windowContextMenu(), QStringLiteral("&Insert Row"))->trigger();
        QCOMPARE(matrix->numRows(), rows + 1);

        // The new plot takes over as the active window, so the next menu is the plot's and no
        // longer the matrix's.
        Graph3D *plot = m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        entry(*m_main->windowContextMenu(), QStringLiteral("C&lear"))->trigger();
        QVERIFY(!plot->hasData());
    }

    void statusBarMenuCopiesTheText()
    {
        m_main->statusInfoLabel()->setText(QStringLiteral("x = 1"));
        const auto menu = m_main->statusBarMenu();
        QCOMPARE(texts(menu), QStringList{"&Copy status bar text"});
        menu->actions().first()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x = 1"));

        // The label asks for its menu as a user's right click does.
        QLabel *label = m_main->statusInfoLabel();
        // Has to exist before the signal is emitted, since a menu opened without it would wait for
        // a user.
        const PopupMenuCatcher catcher;
        emit label->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(catcher.entries(), QStringList{"&Copy status bar text"});
    }
};

QTEST_MAIN(TestApplicationWindowContextMenus)
#include "tst_ApplicationWindowContextMenus.moc"
