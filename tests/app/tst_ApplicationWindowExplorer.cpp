/*
 * Drives the explorer of the main window, that is the folder tree and the window list, and checks
 * that both agree with the project's folders and windows. Before each test, and each data row,
 * init() shows the explorer, makes one note and marks the project as saved, so tests start with a
 * known row and can tell whether an action modified the project. Windows and folders are then
 * changed through the main window or by simulated mouse and key input, and the resulting rows are
 * read back by name. The list is not refilled when a folder is made directly, so such tests call
 * changeFolder() with its second argument true before they look for the new rows.
 */
#include "app/ApplicationWindow.h"
#include "common/FolderWithRow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

namespace {

// Reads the five columns that viewsAsBuilt() checks in the header: Name, Type, View, Created and
// Label, in that order. A whole row can then be compared at once, and a failure in one column
// shows up against the others. Tests that need the View text alone read column 2.
QStringList rowTexts(const QTreeWidgetItem *row)
{
    QStringList texts;
    for (int column = 0; column < 5; ++column)
        texts << row->text(column);
    return texts;
}

// QIcon has no comparison of its own, so icons are compared as the pixels they draw. Both sides of
// a comparison must go through this function to get the same size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

} // namespace

class TestApplicationWindowExplorer : public MainWindowTest
{
    Q_OBJECT

private:
    // Set anew by init() for each test and named "Notes1" by the program; tests look up its row
    // under that name until they rename it.
    Note *m_note = nullptr;

    FolderListView *list() const { return m_main->windowListView(); }

    // The first top-level row with exactly this text in column 0, or null if there is none,
    // because value(0) of an empty list yields a null pointer. Callers that use the result
    // unchecked rely on the row being there.
    QTreeWidgetItem *row(const QString &name) const
    {
        return list()->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).value(0);
    }

    // As the user does it: a click, then the second press that makes it double.
    void doubleClick(const QString &name) const
    {
        // The rectangle is in viewport coordinates, which is why the events go to the viewport and
        // not to the list itself. The point is worked out once, before the first click, so both
        // presses hit the same spot.
        const QPoint at = list()->visualItemRect(row(name)).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Names from top to bottom, so comparing them checks the order of the rows as well as their
    // presence.
    QStringList listNames() const
    {
        QStringList names;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            names << list()->topLevelItem(i)->text(0);
        return names;
    }

private slots:
    void init()
    {
        // A failed check inside the base init() returns from that function only. Without the test
        // below, this one would go on with a main window that may not be set up.
        MainWindowTest::init();
        if (QTest::currentTestFailed())
            return;
        m_main->ui()->actionShowExplorer->setChecked(true);
        // Simulated clicks need rows that have been laid out inside the viewport. The macro runs
        // the event loop until the list has got its height or the time runs out.
        QTRY_VERIFY(list()->viewport()->height() > 60);
        m_note = m_main->newNote();
        // Called after the note is made, so that tests can take a later isSaved() of false as the
        // effect of their own action.
        m_main->savedProject();
    }

    void viewsAsBuilt()
    {
        FolderListView *folders = m_main->folderView();
        QCOMPARE(folders->topLevelItemCount(), 1);
        // The cast is unchecked; it relies on the tree holding folder rows. The checks below
        // follow the link both ways: the row knows its folder and the folder knows its row.
        auto *root = static_cast<FolderListItem *>(folders->topLevelItem(0));
        QCOMPARE(root->text(0), QStringLiteral("UNTITLED"));
        QVERIFY(root->isExpanded());
        QCOMPARE(m_main->projectFolder(), root->folder());
        QCOMPARE(root->folder()->folderListItem(), root);
        QVERIFY(folders->isHeaderHidden());
        QVERIFY(folders->rootIsDecorated());
        QCOMPARE(folders->selectionMode(), QAbstractItemView::SingleSelection);

        QStringList headers;
        for (int column = 0; column < list()->columnCount(); ++column)
            headers << list()->headerItem()->text(column);
        QCOMPARE(headers, (QStringList{"Name", "Type", "View", "Created", "Label"}));
        QVERIFY(!list()->rootIsDecorated());
        QCOMPARE(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(list()->minimumHeight(), 80);
    }

    // "kind" chooses what windowRows() builds, "type" is the text expected in the Type column.
    // "icon" has three forms: a resource path starting with ":/", the theme icon name "table", or
    // empty for a row that must have no icon.
    void windowRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("table") << "Table"
                               << "Table"
                               << "table";
        QTest::newRow("statistics table") << "TableStatistics"
                                          << "Table"
                                          << "table";
        QTest::newRow("note") << "Note"
                              << "Note"
                              << ":/note.xpm";
        QTest::newRow("matrix") << "Matrix"
                                << "Matrix"
                                << ":/matrix.xpm";
        QTest::newRow("graph") << "MultiLayer"
                               << "Graph"
                               << ":/graph.xpm";
        QTest::newRow("3D plot") << "Graph3D"
                                 << "3D Graph"
                                 << ":/trajectory.xpm";
        // A plain MyWidget is none of the kinds above, and its row still appears, with an empty
        // type and a null icon.
        QTest::newRow("other kind") << "MyWidget"
                                    << ""
                                    << "";
    }

    void windowRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, icon);
        // Worksheets keep their birth date in the form in which they write it.
        const QString born = QLocale::system().toString(QDateTime(QDate(2003, 2, 1), QTime(4, 5)),
                                                        QLocale::ShortFormat);
        // Owns the windows built here without help from the main window. It stays null for notes,
        // tables and matrices, which is what the conditions further down test.
        std::unique_ptr<MyWidget> standIn;
        // A matrix part deletes its window.
        std::unique_ptr<future::Matrix> matrixPart;
        // The "Note" kind falls through all branches below and uses the note from init().
        MyWidget *window = m_note;
        if (kind.startsWith(QLatin1String("Table"))) {
            auto *table = new Table(m_main->scriptingEnv(), 3, 2, QString());
            table->setName(QStringLiteral("Data"));
            m_main->project()->addChild(table->table());
            window = table;
            // The statistics are built on the table, so both have a row now. That is why the row
            // is looked up later by window->name() and not by "Data".
            if (kind == QLatin1String("TableStatistics"))
                window = m_main->newTableStatistics(table, 1, {0});
        } else if (kind == QLatin1String("Matrix")) {
            auto *matrix = new Matrix(m_main->scriptingEnv(), 2, 2, QString());
            matrixPart.reset(matrix->matrix());
            window = matrix;
        } else if (kind != QLatin1String("Note")) {
            if (kind == QLatin1String("MultiLayer"))
                standIn = std::make_unique<MultiLayer>(QString());
            else if (kind == QLatin1String("Graph3D"))
                standIn = std::make_unique<Graph3D>();
            else
                standIn = std::make_unique<MyWidget>();
            window = standIn.get();
        }
        // Only these windows are unknown to the folder so far. The name is set before filing,
        // since the row is found by it.
        if (standIn || matrixPart) {
            window->setName(QStringLiteral("Data"));
            m_main->projectFolder()->addWindow(window);
        }
        window->setWindowLabel(QStringLiteral("measured"));
        window->setBirthDate(born);
        // Refilled from the folder, as on opening it.
        m_main->changeFolder(m_main->projectFolder(), true);

        QTreeWidgetItem *line = row(window->name());
        QVERIFY(line);
        QCOMPARE(rowTexts(line), (QStringList{window->name(), type, "Normal", born, "measured"}));
        // Type 0 is the default of QTreeWidgetItem. The cast on the next line is unchecked, so
        // this comes first.
        QCOMPARE(line->type(), 0);
        QCOMPARE(static_cast<WindowListItem *>(line)->window(), window);
        // Three cases, matching the three forms of the "icon" column: no icon, an icon of the
        // theme, and a pixmap from the resources. The theme icon has to be loaded with the same
        // IconLoader option to give equal pixels.
        if (icon.isEmpty())
            QVERIFY(line->icon(0).isNull());
        else if (icon == QLatin1String("table"))
            QCOMPARE(iconImage(line->icon(0)),
                     iconImage(IconLoader::load(icon, IconLoader::Themed)));
        else
            QCOMPARE(iconImage(line->icon(0)), iconImage(QIcon(icon)));
        // The unique pointers destroy these windows when the function returns, so the folder must
        // let go of them first or it would keep a pointer to a deleted window.
        if (standIn || matrixPart)
            m_main->projectFolder()->removeWindow(window);

        // A null window adds no row, which the unchanged count shows.
        const int rows = list()->topLevelItemCount();
        m_main->addListViewItem(nullptr);
        QCOMPARE(list()->topLevelItemCount(), rows);
    }

    void folderRows()
    {
        // This gives the folder its row in the tree; the row in the window list comes from
        // addFolderListViewItem() below.
        Folder *folder = folderWithRow(m_main->projectFolder(), QStringLiteral("data"));
        folder->setBirthDate(QStringLiteral("01/02/03 04:05"));
        m_main->addFolderListViewItem(folder);
        m_main->addFolderListViewItem(nullptr);
        // The note's row and the folder's row. The null folder has added nothing.
        QCOMPARE(list()->topLevelItemCount(), 2);

        auto *line = static_cast<FolderListItem *>(row(QStringLiteral("data")));
        QVERIFY(line);
        QCOMPARE(line->rtti(), 1001);
        QCOMPARE(line->folder(), folder);
        // Folder rows leave View and Label empty, as a folder has neither a window status nor a
        // window label here.
        QCOMPARE(rowTexts(line), (QStringList{"data", "Folder", "", "01/02/03 04:05", ""}));
        QVERIFY(!line->isSelected());
        QCOMPARE(iconImage(line->icon(0)),
                 iconImage(IconLoader::load(QStringLiteral("folder-closed"), IconLoader::Common)));
    }

    // Only the exact name may reach a row. "notes1" and "Notes" guard against a lookup that
    // ignores case or accepts a prefix, and "Elsewhere" names an existing window whose folder is
    // not the one on show.
    void rowSettersFindTheRowByItsWholeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("the row's name") << "Notes1" << true;
        QTest::newRow("other case") << "notes1" << false;
        QTest::newRow("part of the name") << "Notes" << false;
        QTest::newRow("window of another folder") << "Elsewhere" << false;
    }

    void rowSettersFindTheRowByItsWholeName()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        Folder *sub = folderWithRow(m_main->projectFolder(), QStringLiteral("sub"));
        // Lives on the stack, so the folder must give it back through removeWindow() before the
        // function ends.
        MyWidget elsewhere;
        elsewhere.setName(QStringLiteral("Elsewhere"));
        sub->addWindow(&elsewhere);
        const QStringList before = rowTexts(row(QStringLiteral("Notes1")));

        // The order matters: all four calls look the row up by name, and the renaming comes last
        // because after it "Notes1" would no longer be found.
        m_main->setListView(name, QStringLiteral("Hidden"));
        m_main->setListViewDate(name, QStringLiteral("05/06/07 08:09"));
        m_main->setListViewLabel(name, QStringLiteral("label"));
        m_main->renameListViewItem(name, QStringLiteral("Renamed"));

        // Still the note's row alone: neither the subfolder nor its window has got a row in this
        // list.
        QCOMPARE(list()->topLevelItemCount(), 1);
        QTreeWidgetItem *line = list()->topLevelItem(0);
        if (found) {
            QCOMPARE(rowTexts(line),
                     (QStringList{"Renamed", "Note", "Hidden", "05/06/07 08:09", "label"}));
            // The date is read back under the new name, since the old one left the list with the
            // renaming.
            QCOMPARE(m_main->listViewDate(QStringLiteral("Renamed")),
                     QStringLiteral("05/06/07 08:09"));
        } else {
            QCOMPARE(rowTexts(line), before);
            // An unknown name yields an empty string.
            QCOMPARE(m_main->listViewDate(name), QString());
        }
        // The rows follow the windows, never the other way round.
        QCOMPARE(m_note->name(), QStringLiteral("Notes1"));
        QCOMPARE(m_note->windowLabel(), QString());
        sub->removeWindow(&elsewhere);
    }

    // The first change goes through the main window and the second through the note itself; the
    // row has to follow both without a refill.
    void statusChangesShowInTheViewColumn()
    {
        m_main->hideWindow(m_note);
        QCOMPARE(row(QStringLiteral("Notes1"))->text(2), QStringLiteral("Hidden"));
        m_note->setMaximized();
        QCOMPARE(row(QStringLiteral("Notes1"))->text(2), QStringLiteral("Maximized"));
    }

    // QTreeWidget reports a changed item for texts set by code just as for typed ones. The main
    // window must therefore tell the two apart, or setting a label would be taken for a renaming.
    void textsSetByCodeRenameNoWindow()
    {
        Note *other = m_main->newNote(QStringLiteral("Other"));
        m_main->savedProject();
        QTreeWidgetItem *otherRow = row(QStringLiteral("Other"));
        // editItem() opens no editor on a row that lacks this flag.
        otherRow->setFlags(otherRow->flags() | Qt::ItemIsEditable);
        // Also while the user edits another row.
        for (bool editing : {false, true}) {
            // In the second pass an editor is open on "Other" while the texts of "Notes1" change,
            // so knowing that some renaming is going on is not enough to tell which row it
            // concerns.
            if (editing)
                list()->editItem(otherRow, 0);
            QCOMPARE(list()->isRenaming(), editing);
            MessageBoxAnswer none;
            m_main->setListViewLabel(QStringLiteral("Notes1"), QStringLiteral("Label"));
            m_main->setListView(QStringLiteral("Notes1"), QStringLiteral("View"));
            QVERIFY(!none.answered);
            QCOMPARE(m_note->name(), QStringLiteral("Notes1"));
            QCOMPARE(other->name(), QStringLiteral("Other"));
        }
        // Covers both passes: texts set by code leave the project unmodified.
        QVERIFY(m_main->isSaved());
    }

    void renameInPlace()
    {
        QTreeWidgetItem *line = row(QStringLiteral("Notes1"));
        line->setFlags(line->flags() | Qt::ItemIsEditable);
        list()->editItem(line, 0);
        auto *editor = list()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The underscore is turned into a hyphen on the way: "Memo_1" typed gives "Memo-1" in both
        // the window and the row.
        editor->setText(QStringLiteral("Memo_1"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The name may arrive only after the key press has returned, so the check waits while
        // events are handled.
        QTRY_COMPARE(m_note->name(), QStringLiteral("Memo-1"));
        QCOMPARE(line->text(0), QStringLiteral("Memo-1"));
        // The first editor has to be finished before the next one opens, otherwise findChild()
        // could return the old one.
        QTRY_VERIFY(!list()->isRenaming());
        QVERIFY(!m_main->isSaved());

        // A refused name leaves window and row as they were and opens the editor again.
        list()->editItem(line, 0);
        QTRY_VERIFY((editor = list()->findChild<QLineEdit *>()));
        editor->setText(QStringLiteral("a b"));
        // Set up before the key press, so that it is in place when the error box for the name with
        // a space appears.
        MessageBoxAnswer refused;
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(refused.answered);
        QCOMPARE(refused.title, QStringLiteral("Error"));
        QCOMPARE(m_note->name(), QStringLiteral("Memo-1"));
        QCOMPARE(line->text(0), QStringLiteral("Memo-1"));
        QTRY_VERIFY(list()->isRenaming());
        // The pointer is fetched again, as the editor that took the refused name need not be the
        // one now open. A valid name then ends the renaming, which also shows that the reopened
        // editor works.
        QTRY_VERIFY((editor = list()->findChild<QLineEdit *>()) && editor->isVisible());
        editor->setText(QStringLiteral("Memo2"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(m_note->name(), QStringLiteral("Memo2"));
    }

    void folderViewOpensFolders()
    {
        Folder *root = m_main->projectFolder();
        Folder *a = folderWithRow(root, QStringLiteral("a"));
        Folder *deep = folderWithRow(a, QStringLiteral("deep"));
        folderWithRow(a, QStringLiteral("second"));
        // Collapsed on purpose, so that the later check for an expanded row proves that opening
        // the folder expands it.
        a->folderListItem()->setExpanded(false);
        root->removeWindow(m_note);
        a->addWindow(m_note);

        FolderListView *folders = m_main->folderView();
        // Making the row current is all it takes to change the folder; changeFolder() is not
        // called here.
        folders->setCurrentItem(a->folderListItem());
        QCOMPARE(m_main->currentFolder(), a);
        // Subfolders come before windows. The list shows direct contents, in the order in which
        // the folders were made.
        QCOMPARE(listNames(), (QStringList{"deep", "second", "Notes1"}));
        QCOMPARE(row(QStringLiteral("Notes1"))->type(), 0);
        QVERIFY(a->folderListItem()->isExpanded());
        QVERIFY(a->folderListItem()->isSelected());
        QVERIFY(!root->folderListItem()->isSelected());
        QVERIFY(!deep->folderListItem()->isSelected());
        QCOMPARE(m_main->focusWidget(), folders);

        // Opening the current folder again changes nothing unless forced.
        delete row(QStringLiteral("deep"));
        // Deleting a tree widget item takes it out of its list, so the missing "deep" row shows
        // whether a refill took place. The plain call returns false and leaves the gap; the forced
        // one returns true and brings the row back.
        QVERIFY(!m_main->changeFolder(a));
        QCOMPARE(listNames(), (QStringList{"second", "Notes1"}));
        QVERIFY(m_main->changeFolder(a, true));
        QCOMPARE(listNames(), (QStringList{"deep", "second", "Notes1"}));
    }

    void deactivateFoldersReachesCollapsedRows()
    {
        Folder *a = folderWithRow(m_main->projectFolder(), QStringLiteral("a"));
        Folder *deep = folderWithRow(a, QStringLiteral("deep"));
        // Hides the row of "deep", so a pass over visible rows alone would miss it. Root, child
        // and grandchild must all end up deselected with the closed icon.
        a->folderListItem()->setExpanded(false);
        m_main->deactivateFolders();
        const QImage closed =
            iconImage(IconLoader::load(QStringLiteral("folder-closed"), IconLoader::Common));
        for (Folder *folder : {m_main->projectFolder(), a, deep}) {
            QVERIFY(!folder->folderListItem()->isSelected());
            QCOMPARE(iconImage(folder->folderListItem()->icon(0)), closed);
        }
    }

    void doubleClickOpensAFolderRow()
    {
        Folder *a = folderWithRow(m_main->projectFolder(), QStringLiteral("a"));
        // The new folder has a row in the tree only; the forced refill puts it into the list,
        // where it can be double-clicked.
        m_main->changeFolder(m_main->projectFolder(), true);
        QCOMPARE(listNames(), (QStringList{"a", "Notes1"}));
        doubleClick(QStringLiteral("a"));
        QCOMPARE(m_main->currentFolder(), a);
        QCOMPARE(m_main->folderView()->currentItem(), a->folderListItem());
        // The folder is empty, so the list must have lost the rows of the folder left behind.
        QVERIFY(listNames().isEmpty());
    }

    void doubleClickActivatesOrTogglesAWindow()
    {
        Note *other = m_main->newNote(QStringLiteral("Other"));
        // The note starts hidden with another window active, so the first double click has to show
        // and activate it, and not maximize it.
        m_main->hideWindow(m_note);
        m_main->workspace()->setActiveSubWindow(other->frame());
        m_main->savedProject();
        doubleClick(QStringLiteral("Notes1"));
        QCOMPARE(m_main->workspace()->activeProjectWindow(), m_note);
        QVERIFY(!m_main->hidden(m_note));
        QVERIFY(m_note->frame()->isVisible());
        QCOMPARE(m_note->status(), MyWidget::Normal);
        QCOMPARE(row(QStringLiteral("Notes1"))->text(2), QStringLiteral("Normal"));
        QVERIFY(!m_main->isSaved());

        // From here on the note is the active window, and a double click switches between
        // maximized and normal.
        doubleClick(QStringLiteral("Notes1"));
        QCOMPARE(m_note->status(), MyWidget::Maximized);
        doubleClick(QStringLiteral("Notes1"));
        QCOMPARE(m_note->status(), MyWidget::Normal);
        QCOMPARE(m_main->workspace()->activeProjectWindow(), m_note);
    }

    void returnOpensFolderRowsOnly()
    {
        Folder *a = folderWithRow(m_main->projectFolder(), QStringLiteral("a"));
        Note *other = m_main->newNote(QStringLiteral("Other"));
        m_main->changeFolder(m_main->projectFolder(), true);
        // With "Other" active, a Return that wrongly opened the row of "Notes1" would show as a
        // change of the active window.
        m_main->workspace()->setActiveSubWindow(other->frame());

        list()->setCurrentItem(row(QStringLiteral("Notes1")));
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(m_main->workspace()->activeProjectWindow(), other);
        QCOMPARE(m_main->currentFolder(), m_main->projectFolder());

        list()->setCurrentItem(row(QStringLiteral("a")));
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(m_main->currentFolder(), a);
    }

    // No refill is asked for: the rows come and go with the windows themselves.
    void closingAWindowRemovesItsRow()
    {
        Note *other = m_main->newNote(QStringLiteral("Other"));
        QCOMPARE(listNames(), (QStringList{"Notes1", "Other"}));
        m_main->closeWindow(other);
        QCOMPARE(listNames(), QStringList{"Notes1"});
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestApplicationWindowExplorer)
#include "tst_ApplicationWindowExplorer.moc"
