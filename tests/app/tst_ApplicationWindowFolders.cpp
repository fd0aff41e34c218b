/*
 * Drives the project folders of a main window through key presses, drag signals and direct calls,
 * and checks the outcome in three places that must agree: the Folder objects, the rows of the
 * folder tree, and the list showing the contents of a folder. The helpers fetch rows, make notes,
 * fill the in-place editor and imitate drags; the test functions build small folder trees with
 * them and then add, rename, delete, move or open folders. QtTest runs init() before each test
 * function and each data row. Message boxes are caught by a recorder or answerer that has to exist
 * before the action opening the box.
 */
#include "app/ApplicationWindow.h"
#include "common/FolderWithRow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QDrag>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QtTest>

#include <memory>

class TestApplicationWindowFolders : public MainWindowTest
{
    Q_OBJECT

private:
    FolderListView *list() const { return m_main->windowListView(); }
    FolderListView *tree() const { return m_main->folderView(); }
    Folder *root() const { return m_main->projectFolder(); }

    // Returns null when no row has exactly this name, and the first match when several do. Callers
    // use the result unchecked, so the name must be listed at that moment.
    QTreeWidgetItem *row(const QString &name) const
    {
        return list()->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).value(0);
    }

    // Keeps the display order, so comparisons also check sorting: a reloaded list has folders
    // ahead of windows, as in {"raw", note name}.
    QStringList listNames() const
    {
        QStringList names;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            names << list()->topLevelItem(i)->text(0);
        return names;
    }

    // A shown note filed in \a folder.
    Note *noteIn(Folder *folder) const
    {
        Note *note = m_main->newNote();
        // A note that asks before closing would open a question in the middle of a folder deletion
        // and hold up the test.
        note->setConfirmClose(false);
        // A new note starts out in the current folder. It is taken out there before being filed
        // again, which also works when \a folder is the current one.
        m_main->currentFolder()->removeWindow(note);
        folder->addWindow(note);
        return note;
    }

    // The open in-place editor of \a view, once it shows.
    QLineEdit *editor(FolderListView *view) const
    {
        // The search is repeated on each poll because the editor may be created only once events
        // are processed. When the wait times out the result is null, which callers have to check.
        QLineEdit *edit = nullptr;
        if (!QTest::qWaitFor(
                [&]() { return (edit = view->findChild<QLineEdit *>()) && edit->isVisible(); }))
            return nullptr;
        return edit;
    }

    // Types \a text into the open editor of the folder tree and commits it.
    bool typeFolderName(const QString &text) const
    {
        QLineEdit *edit = editor(tree());
        if (!edit)
            return false;
        // Replaces the whole text, so the outcome does not depend on the old name or on what the
        // editor has selected.
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        // Committing ends the edit for refused names too, before the editor opens again, so true
        // means only that the text was handed in, not that it was accepted.
        return QTest::qWaitFor([this]() { return !tree()->isRenaming(); });
    }

    // The rows dragged from \a view and dropped on \a target, as the views report them.
    void dragAndDrop(FolderListView *view, const QList<QTreeWidgetItem *> &rows,
                     QTreeWidgetItem *target) const
    {
        // The rows have to be announced first, since the drop signal carries only its target.
        emit view->dragItems(rows);
        // The target may be a row of the list or of the tree; the view that owns it emits the
        // drop, so a drag can start in one view and end in the other.
        emit static_cast<FolderListView *>(target->treeWidget())->dropItems(target);
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        // A failed check inside the base class returns only from that function, so the failure has
        // to be looked up here before the window is used.
        if (QTest::currentTestFailed())
            return;
        m_main->ui()->actionShowExplorer->setChecked(true);
        // Showing the explorer takes effect through the event loop; the tests need a list that
        // already has room for its rows.
        QTRY_VERIFY(list()->viewport()->height() > 60);
        // Lets deleteFolder() run without a question. Tests about the question switch it on again.
        m_main->setConfirmCloseFolder(false);
    }

    void askingBeforeDeletingIsASetting()
    {
        // With no stored value the next window has to fall back to asking.
        QSettings().remove(QStringLiteral("Confirmations/Folder"));
        QVERIFY(ApplicationWindow().confirmCloseFolder());
        // Written when the window closes, read when the next one is built.
        const QPointer<ApplicationWindow> closing(m_main.release());
        // Marked as saved, the project gives no reason for a question on closing. The window was
        // released from m_main above because closing destroys it, and a second owner would delete
        // it twice.
        closing->savedProject();
        closing->close();
        QTRY_VERIFY(closing.isNull());
        // False is what init() set on this window, so the value can only have come from the window
        // being closed.
        QCOMPARE(QSettings().value(QStringLiteral("Confirmations/Folder")), QVariant(false));
        QVERIFY(!ApplicationWindow().confirmCloseFolder());
        // Leaves no stored answer behind for windows built by later tests.
        QSettings().remove(QStringLiteral("Confirmations/Folder"));
    }

    void addedFoldersAreNamedInPlace()
    {
        Note *note = noteIn(root());
        m_main->changeFolder(root(), true);
        m_main->savedProject();
        tree()->setCurrentItem(root()->folderListItem());
        // F7 acts on the tree's current row, here the project folder, so the new folder becomes
        // its child.
        QTest::keyClick(tree(), Qt::Key_F7);

        QCOMPARE(root()->subfolders(), QStringList{"New Folder"});
        Folder *added = root()->folders().first();
        // During the naming the new folder is already current, while the list still shows the
        // parent's contents with the new row appended at the end. Committing the name reloads the
        // list and puts the folder first.
        QCOMPARE(m_main->currentFolder(), added);
        QCOMPARE(added->folderListItem()->parent(), root()->folderListItem());
        QCOMPARE(listNames(), (QStringList{note->name(), "New Folder"}));
        QVERIFY(tree()->isRenaming());
        // Adding the folder is a change in itself, before a name has been typed.
        QVERIFY(!m_main->isSaved());

        QVERIFY(typeFolderName(QStringLiteral("raw")));
        QCOMPARE(added->objectName(), QStringLiteral("raw"));
        QCOMPARE(added->folderListItem()->text(0), QStringLiteral("raw"));
        // The row is editable only while it is being named; otherwise later clicks could start an
        // edit.
        QVERIFY(!(added->folderListItem()->flags() & Qt::ItemIsEditable));
        // The name must go to the added folder and not to the parent, which becomes current as the
        // edit ends.
        QCOMPARE(root()->objectName(), QStringLiteral("UNTITLED"));
        // The explorer shows the parent, and opens folders again.
        QCOMPARE(m_main->currentFolder(), root());
        QCOMPARE(tree()->currentItem(), root()->folderListItem());
        QCOMPARE(listNames(), (QStringList{"raw", note->name()}));
        tree()->setCurrentItem(added->folderListItem());
        QCOMPARE(m_main->currentFolder(), added);
    }

    void numberedNewFolders_data()
    {
        // Return on the unchanged text and Escape have to lead to the same names and the same
        // current folder.
        QTest::addColumn<int>("leavingKey");
        QTest::newRow("name kept as it was") << int(Qt::Key_Return);
        QTest::newRow("edit cancelled") << int(Qt::Key_Escape);
    }

    void numberedNewFolders()
    {
        QFETCH(int, leavingKey);
        // Each pass starts from the project folder again, because leaving the editor returns
        // there. The names therefore collide: "New Folder" is taken on the second pass, giving
        // "New Folder (2)", and the third gives "New Folder (3)". Nested folders would need no
        // numbers.
        for (const char *name : {"New Folder", "New Folder (2)", "New Folder (3)"}) {
            m_main->addFolder();
            QCOMPARE(m_main->currentFolder()->objectName(), QLatin1String(name));
            QLineEdit *edit = editor(tree());
            QVERIFY(edit);
            QTest::keyClick(edit, Qt::Key(leavingKey));
            QTRY_VERIFY(!tree()->isRenaming());
            // Leaving the editor without a new name keeps the name given and the explorer
            // working: the parent is shown, and picking a folder opens it.
            QCOMPARE(m_main->currentFolder(), root());
        }
        QCOMPARE(root()->subfolders(),
                 (QStringList{"New Folder", "New Folder (2)", "New Folder (3)"}));
        Folder *second = root()->folders().at(1);
        tree()->setCurrentItem(second->folderListItem());
        QCOMPARE(m_main->currentFolder(), second);
        // The folder has no subfolders or windows, so opening it must clear the rows of its
        // parent.
        QVERIFY(listNames().isEmpty());
    }

    void renameFolderInPlace_data()
    {
        // The columns hold the text typed, the name the folder has afterwards, and the message box
        // expected. An empty refusal means the text is accepted, which includes typing the
        // folder's own name again.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("new name") << "raw"
                                  << "raw"
                                  << "";
        QTest::newRow("own name") << "a"
                                  << "a"
                                  << "";
        QTest::newRow("sibling's name")
            << "b"
            << "a"
            << "Error: Name already exists!\nPlease choose another name!";
        QTest::newRow("empty") << ""
                               << "a"
                               << "Error: Please enter a valid name!";
    }

    void renameFolderInPlace()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        folderWithRow(root(), QStringLiteral("b"));
        // Gives "a" contents of its own, so a list left on "a" would read {"b-below"} and could
        // not pass for the parent's {name, "b"}.
        folderWithRow(a, QStringLiteral("b-below"));
        m_main->changeFolder(root(), true);

        // F2 on a folder row of the list edits the folder's row in the folder tree.
        list()->setCurrentItem(row(QStringLiteral("a")));
        QTest::keyClick(list(), Qt::Key_F2);
        // Starting the edit from the list opens the folder itself, just as adding a folder does.
        QCOMPARE(m_main->currentFolder(), a);
        // Has to exist before the name is committed, because a refusal opens its box during the
        // commit.
        MessageBoxRecorder boxes;
        QVERIFY(typeFolderName(text));

        QCOMPARE(a->objectName(), name);
        QCOMPARE(a->folderListItem()->text(0), name);
        if (refusal.isEmpty()) {
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(m_main->currentFolder(), root());
            QCOMPARE(listNames(), (QStringList{name, "b"}));
            return;
        }
        // Recorded texts join title and message with ": ", so this box is titled "Error". Exactly
        // one box is expected per refused name.
        QCOMPARE(boxes.texts(), QStringList{refusal});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        // The editor opens again until the user gives up; the folder tree opens folders again.
        QLineEdit *again = editor(tree());
        QVERIFY(again);
        // Giving up restores the old name: after typing "b" or nothing, the folder is still called
        // "a".
        QTest::keyClick(again, Qt::Key_Escape);
        QTRY_COMPARE(m_main->currentFolder(), root());
        QCOMPARE(a->objectName(), QStringLiteral("a"));
        tree()->setCurrentItem(a->folderListItem());
        QCOMPARE(m_main->currentFolder(), a);
    }

    void renamingTheCurrentFolderInTheTree()
    {
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        tree()->setCurrentItem(a->folderListItem());
        QCOMPARE(m_main->currentFolder(), a);
        // The project folder's row is not renamed by F2, only by the command.
        tree()->setCurrentItem(root()->folderListItem());
        // The key is ignored on this row, whereas startRenameFolder() opens the editor for the
        // same folder.
        QTest::keyClick(tree(), Qt::Key_F2);
        QVERIFY(!tree()->isRenaming());
        m_main->startRenameFolder();
        QVERIFY(typeFolderName(QStringLiteral("Project")));
        QCOMPARE(root()->objectName(), QStringLiteral("Project"));
        // Ending an edit normally shows the parent. The project folder has none above it and stays
        // current itself.
        QCOMPARE(m_main->currentFolder(), root());

        tree()->setCurrentItem(a->folderListItem());
        QTest::keyClick(tree(), Qt::Key_F2);
        QVERIFY(typeFolderName(QStringLiteral("renamed")));
        QCOMPARE(a->objectName(), QStringLiteral("renamed"));
        // The folder was current before its renaming, yet the view still moves up to the parent,
        // as it does after naming a new folder.
        QCOMPARE(m_main->currentFolder(), root());
        QCOMPARE(tree()->currentItem(), root()->folderListItem());
    }

    void deletingAFolderClosesEverythingBelow()
    {
        Note *kept = noteIn(root());
        Table *keptTable = m_main->newTable();
        // Builds a > b > c with b2 next to b, so the deletion has to go down several levels and
        // across siblings.
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        Folder *b = folderWithRow(a, QStringLiteral("b"));
        Folder *c = folderWithRow(b, QStringLiteral("c"));
        folderWithRow(a, QStringLiteral("b2"));
        // The guarded pointers become null when the notes are destroyed, which shows that they
        // were closed and not merely hidden.
        QPointer<Note> inA = noteIn(a);
        QPointer<Note> inC = noteIn(c);
        // New tables and matrices land in the current folder, so "b" is opened first. The matrix
        // is then moved on to "c" to have project data at the deepest level.
        m_main->changeFolder(b);
        QPointer<Table> tableInB = m_main->newTable();
        QPointer<Matrix> matrixInC = m_main->newMatrix();
        m_main->currentFolder()->removeWindow(matrixInC);
        c->addWindow(matrixInC);
        m_main->changeFolder(root());
        // Counts the two tables and the matrix. The three notes are not children of the project,
        // so they are checked through their pointers and the window list instead.
        QCOMPARE(m_main->project()->childCount(), 3);
        m_main->savedProject();

        QVERIFY(m_main->deleteFolder(a));
        QVERIFY(root()->folders().isEmpty());
        QCOMPARE(root()->folderListItem()->childCount(), 0);
        QCOMPARE(listNames(), (QStringList{kept->name(), keptTable->name()}));
        QCOMPARE(m_main->windowsList(), (QList<MyWidget *>{kept, keptTable}));
        // No worksheet or matrix of the folder stays in the project, unseen yet saved.
        QCOMPARE(m_main->project()->childCount(), 1);
        // The cast gives both sides the same pointer type, which QCOMPARE requires.
        QCOMPARE(m_main->project()->child(0), static_cast<AbstractAspect *>(keptTable->table()));
        QVERIFY(!m_main->isSaved());
        // The notes may be destroyed only after control returns to the event loop, hence the wait.
        QTRY_VERIFY(inA.isNull() && inC.isNull());
        // The kept note and the kept table are the two remaining subwindows.
        QCOMPARE(m_main->workspace()->subWindowList().size(), 2);
        // The project folder is refused even though it has no subfolders left and questions are
        // off.
        QVERIFY(!m_main->deleteFolder(root()));
    }

    void deletingAFolderAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }

    void deletingAFolderAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        // Undoes the setting made by init(), which would skip the question.
        m_main->setConfirmCloseFolder(true);
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        Folder *below = folderWithRow(a, QStringLiteral("below"));
        // The note lies one level below the deleted folder, so "yes" has to reach it and "no" has
        // to spare it.
        QPointer<Note> note = noteIn(below);
        m_main->changeFolder(root(), true);
        m_main->savedProject();

        MessageBoxRecorder boxes{QMessageBox::StandardButton(answer)};
        QCOMPARE(m_main->deleteFolder(a), deleted);
        QCOMPARE(boxes.texts(),
                 QStringList{"Delete folder?: Delete folder 'a' and all the windows it contains?"});
        QCOMPARE(boxes.boxes.first().buttons, QMessageBox::Yes | QMessageBox::No);
        // The expected answer doubles as the expected state: after "yes" the project folder is
        // empty, after "no" it still holds "a". In the same way, only "yes" leaves the project
        // unsaved.
        QCOMPARE(root()->subfolders().isEmpty(), deleted);
        QCOMPARE(listNames().isEmpty(), deleted);
        QCOMPARE(m_main->isSaved(), !deleted);
        if (deleted) {
            QTRY_VERIFY(note.isNull());
        } else {
            QCOMPARE(a->folders(), QList<Folder *>{below});
            QCOMPARE(note->folder(), below);
        }
    }

    void closingTheQuestionKeepsTheFolder()
    {
        m_main->setConfirmCloseFolder(true);
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        MessageBoxAnswer escaped;
        // Closing the box without choosing a button has to count as "No".
        QVERIFY(!m_main->deleteFolder(a));
        QVERIFY(escaped.answered);
        QCOMPARE(escaped.title, QStringLiteral("Delete folder?"));
        QCOMPARE(root()->folders(), QList<Folder *>{a});
    }

    void deleteKeyInTheFolderTreeDeletesTheCurrentFolder()
    {
        m_main->activateWindow();
        // Keyboard focus is reported only in an active window, so the focus check below depends on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        Folder *deep = folderWithRow(a, QStringLiteral("deep"));
        folderWithRow(root(), QStringLiteral("other"));
        tree()->setCurrentItem(deep->folderListItem());
        tree()->setFocus();
        QTest::keyClick(tree(), Qt::Key_F8);
        // The parent of the deleted folder opens, not the project folder two levels up.
        QCOMPARE(m_main->currentFolder(), a);
        QCOMPARE(tree()->currentItem(), a->folderListItem());
        QVERIFY(a->folders().isEmpty());
        QVERIFY(listNames().isEmpty());
        // The tree keeps the focus, so the keyboard still works there after the deletion.
        QVERIFY(tree()->hasFocus());

        // The project folder is never deleted.
        tree()->setCurrentItem(root()->folderListItem());
        QTest::keyClick(tree(), Qt::Key_F8);
        QCOMPARE(root()->subfolders(), (QStringList{"a", "other"}));
    }

    void deleteKeyInTheListDeletesTheSelection()
    {
        Note *first = noteIn(root());
        QPointer<Note> second = noteIn(root());
        Note *asking = noteIn(root());
        // Overrides noteIn(), so closing this one note does open a question.
        asking->setConfirmClose(true);
        folderWithRow(root(), QStringLiteral("a"));
        folderWithRow(root(), QStringLiteral("b"));
        m_main->changeFolder(root(), true);
        for (const QString &name : {QStringLiteral("a"), second->name(), asking->name()})
            row(name)->setSelected(true);
        // Moves the current row without touching the selection. The first note is thus current but
        // not selected, and has to survive because the key deletes the selected rows.
        list()->setCurrentItem(row(first->name()), 0, QItemSelectionModel::NoUpdate);

        // Each window asks its own question; "Cancel" keeps it.
        MessageBoxAnswer cancelled(QStringLiteral("Cancel"));
        QTest::keyClick(list(), Qt::Key_F8);
        QTRY_VERIFY(cancelled.answered);
        // The cancelled note does not stop the rest: folder "a" and the second note are gone,
        // while "b" was never selected.
        QCOMPARE(root()->subfolders(), QStringList{"b"});
        QTRY_VERIFY(second.isNull());
        QCOMPARE(listNames(), (QStringList{"b", first->name(), asking->name()}));
        QCOMPARE(m_main->windowsList(), (QList<MyWidget *>{first, asking}));
    }

    void droppingAFolderOnASiblingMovesItsTree()
    {
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        Folder *below = folderWithRow(a, QStringLiteral("below"));
        Folder *b = folderWithRow(root(), QStringLiteral("b"));
        Note *inA = noteIn(a);
        Note *inBelow = noteIn(below);
        const QString born = a->birthDate();
        // A marker that no clock would produce, so a move that stamps the folder anew is noticed.
        a->setModificationDate(QStringLiteral("changed"));
        m_main->changeFolder(root(), true);
        m_main->savedProject();
        MessageBoxRecorder boxes;

        // The row comes from the list and the target is in the tree. The whole branch has to
        // follow: "below" and both notes stay where they were relative to "a".
        dragAndDrop(list(), {row(QStringLiteral("a"))}, b->folderListItem());
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(root()->folders(), QList<Folder *>{b});
        QCOMPARE(b->folders(), QList<Folder *>{a});
        QCOMPARE(a->folders(), QList<Folder *>{below});
        QCOMPARE(a->birthDate(), born);
        QCOMPARE(a->modificationDate(), QStringLiteral("changed"));
        QCOMPARE(a->windowsList(), QList<MyWidget *>{inA});
        QCOMPARE(below->windowsList(), QList<MyWidget *>{inBelow});
        QCOMPARE(a->folderListItem()->parent(), b->folderListItem());
        QCOMPARE(below->folderListItem()->parent(), a->folderListItem());
        QVERIFY(a->folderListItem()->isExpanded());
        QVERIFY(below->folderListItem()->isExpanded());
        // The destination opens; the windows moved below it stay out of sight.
        QCOMPARE(m_main->currentFolder(), b);
        QCOMPARE(tree()->currentItem(), b->folderListItem());
        QCOMPARE(listNames(), QStringList{"a"});
        QVERIFY(inA->frame()->isHidden());
        QVERIFY(inBelow->frame()->isHidden());
        QVERIFY(!m_main->isSaved());
    }

    void draggingAFolderInTheTree()
    {
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        Folder *b = folderWithRow(root(), QStringLiteral("b"));
        // The view runs the drag; the drop is handed to it while the drag runs, since only
        // drags of the windowing system deliver drop events.
        connect(tree(), &FolderListView::dragItems, this, [this, b]() {
            QTimer::singleShot(0, this, [this, b]() {
                // The data stays empty; the target is found from the position of the drop.
                QMimeData data;
                const QPoint at = tree()->visualItemRect(b->folderListItem()).center();
                // Drops go where the drag entered.
                QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(tree()->viewport(), &enter);
                QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(tree()->viewport(), &drop);
                // Ends the drag's event loop. Without it the mouse move below would not return.
                QDrag::cancel();
            });
        });
        const QPoint at = tree()->visualItemRect(a->folderListItem()).center();
        QTest::mousePress(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Pressing the button already selects the row, which opens the folder.
        QCOMPARE(m_main->currentFolder(), a);
        // A shift of 40 pixels is well beyond Qt's default start distance of 10, so the move
        // counts as a drag. A move has no button of its own, only the left one held down.
        QMouseEvent move(QEvent::MouseMove, at + QPoint(40, 0),
                         tree()->viewport()->mapToGlobal(at + QPoint(40, 0)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree()->viewport(), &move);
        QTRY_COMPARE(a->parentFolder(), b);
        QCOMPARE(a->folderListItem()->parent(), b->folderListItem());
        QCOMPARE(m_main->currentFolder(), b);
    }

    void refusedFolderDrops_data()
    {
        // The columns hold the folder dropped on, the box expected, and the folder that is current
        // afterwards. A drop on the own parent is ignored without a box. On a name clash the
        // destination "b" opens although nothing was moved.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("opened");
        QTest::newRow("on itself") << "a"
                                   << "Error: Cannot move an object to itself!"
                                   << "UNTITLED";
        QTest::newRow("on its subfolder")
            << "below"
            << "Error: Cannot move a parent folder into a child folder!"
            << "UNTITLED";
        QTest::newRow("on its own parent") << "UNTITLED"
                                           << ""
                                           << "UNTITLED";
        QTest::newRow("on a folder holding that name")
            << "b"
            << "Kelvaro - Skipped moving folder: The destination folder already contains a folder called 'a'! "
               "Folder skipped!"
            << "b";
    }

    void refusedFolderDrops()
    {
        QFETCH(QString, target);
        QFETCH(QString, box);
        QFETCH(QString, opened);
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        Folder *below = folderWithRow(a, QStringLiteral("below"));
        Folder *b = folderWithRow(root(), QStringLiteral("b"));
        // This second "a" inside "b" causes the name clash. The map below leads "a" to the one
        // being dragged.
        Folder *otherA = folderWithRow(b, QStringLiteral("a"));
        const QMap<QString, Folder *> folders{
            {"UNTITLED", root()}, {"a", a}, {"below", below}, {"b", b}};
        m_main->changeFolder(root(), true);
        m_main->savedProject();

        MessageBoxRecorder boxes;
        dragAndDrop(list(), {row(QStringLiteral("a"))}, folders.value(target)->folderListItem());
        QCOMPARE(boxes.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        // The checks from here on are the same for each row, since a refused drop leaves the
        // folders as they were.
        QCOMPARE(root()->folders(), (QList<Folder *>{a, b}));
        QCOMPARE(a->folders(), QList<Folder *>{below});
        QCOMPARE(b->folders(), QList<Folder *>{otherA});
        QCOMPARE(a->folderListItem()->parent(), root()->folderListItem());
        QCOMPARE(m_main->currentFolder(), folders.value(opened));
    }

    void droppingWindowsOnAFolderRow()
    {
        Note *first = noteIn(root());
        Note *second = noteIn(root());
        Note *staying = noteIn(root());
        Folder *data = folderWithRow(root(), QStringLiteral("data"));
        m_main->changeFolder(root(), true);
        m_main->savedProject();

        // This time the target is a folder row of the list itself. The two notes have to arrive in
        // the order they were dragged.
        dragAndDrop(list(), {row(first->name()), row(second->name())}, row(QStringLiteral("data")));
        QCOMPARE(data->windowsList(), (QList<MyWidget *>{first, second}));
        QCOMPARE(root()->windowsList(), QList<MyWidget *>{staying});
        QCOMPARE(m_main->currentFolder(), data);
        QCOMPARE(tree()->currentItem(), data->folderListItem());
        QCOMPARE(listNames(), (QStringList{first->name(), second->name()}));
        QVERIFY(first->frame()->isVisible());
        QVERIFY(second->frame()->isVisible());
        // It stays in the project folder, which is no longer the one shown.
        QVERIFY(staying->frame()->isHidden());
        QVERIFY(!m_main->isSaved());

        // Windows dropped on the folder they are in stay.
        Folder *sub = folderWithRow(data, QStringLiteral("sub"));
        m_main->changeFolder(data, true);
        // The folder accepts its own window without moving it, listing it twice or passing it on
        // to the subfolder.
        dragAndDrop(list(), {row(first->name())}, data->folderListItem());
        QCOMPARE(data->windowsList(), (QList<MyWidget *>{first, second}));
        QVERIFY(sub->windowsList().isEmpty());
    }

    void openingAFolderShowsItsSubfoldersByPolicy_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<bool>("belowShown");
        QTest::newRow("active folder") << int(ApplicationWindow::ActiveFolderWindows) << false;
        QTest::newRow("folder and subfolders")
            << int(ApplicationWindow::FolderAndSubfolderWindows) << true;
    }

    void openingAFolderShowsItsSubfoldersByPolicy()
    {
        QFETCH(int, policy);
        QFETCH(bool, belowShown);
        // Set before folders are opened, because the policy decides at each change of folder which
        // windows show.
        m_main->setShowWindowsPolicy(policy);
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        Folder *below = folderWithRow(a, QStringLiteral("below"));
        Folder *deepest = folderWithRow(below, QStringLiteral("deepest"));
        Note *inRoot = noteIn(root());
        Note *inA = noteIn(a);
        Note *inBelow = noteIn(below);
        Note *inDeepest = noteIn(deepest);
        Note *hiddenBelow = noteIn(below);
        // Hidden on purpose, this note has to stay out of sight even when the windows of
        // subfolders are shown.
        m_main->hideWindow(hiddenBelow);

        QVERIFY(m_main->changeFolder(a));
        QVERIFY(inRoot->frame()->isHidden());
        QVERIFY(inA->frame()->isVisible());
        QCOMPARE(inBelow->frame()->isVisible(), belowShown);
        QCOMPARE(inDeepest->frame()->isVisible(), belowShown);
        QVERIFY(hiddenBelow->frame()->isHidden());
        // The policy affects the windows only: the list holds the folder's direct contents in both
        // cases.
        QCOMPARE(listNames(), (QStringList{"below", inA->name()}));

        QVERIFY(m_main->changeFolder(root()));
        QVERIFY(inRoot->frame()->isVisible());
        QCOMPARE(inA->frame()->isVisible(), belowShown);
        // Two levels further down than the project folder's own notes, so the policy is seen to
        // reach the whole branch and not just direct subfolders.
        QCOMPARE(inDeepest->frame()->isVisible(), belowShown);
    }

    void openingAFolderHidesTheHiddenWindows()
    {
        Note *shown = noteIn(root());
        Note *hidden = noteIn(root());
        m_main->hideWindow(hidden);
        m_main->changeFolder(root(), true);
        QCOMPARE(hidden->status(), MyWidget::Hidden);
        QVERIFY(hidden->frame()->isHidden());
        // Column 2 of the list holds the status text of a window.
        QCOMPARE(row(hidden->name())->text(2), QStringLiteral("Hidden"));

        m_main->setShowWindowsPolicy(ApplicationWindow::HideAllWindows);
        m_main->changeFolder(root(), true);
        // The policy changes the status of the window and does not merely hide its frame.
        QCOMPARE(shown->status(), MyWidget::Hidden);
        QVERIFY(shown->frame()->isHidden());
    }

    void returningToAFolderBringsBackItsActiveWindow_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("normal") << int(MyWidget::Normal);
        QTest::newRow("maximized") << int(MyWidget::Maximized);
        QTest::newRow("minimized") << int(MyWidget::Minimized);
    }

    void returningToAFolderBringsBackItsActiveWindow()
    {
        QFETCH(int, status);
        Folder *a = folderWithRow(root(), QStringLiteral("a"));
        Note *first = noteIn(a);
        Note *active = noteIn(a);
        m_main->changeFolder(a);
        // The note made last is active already; activation moves to it from another one.
        m_main->activateWindow(first);
        m_main->activateWindow(active);
        // The status is set after activation, so it belongs to the active note. The "normal" row
        // needs no step here.
        if (status == MyWidget::Maximized)
            active->setMaximized();
        else if (status == MyWidget::Minimized)
            active->setMinimized();
        // Maximizing or minimizing must not change which window the folder remembers.
        QCOMPARE(a->activeWindow(), active);

        m_main->changeFolder(root());
        QVERIFY(active->frame()->isHidden());
        QVERIFY(first->frame()->isHidden());
        m_main->changeFolder(a);
        // The workspace and the folder have to name the same window, although both notes were
        // hidden in between.
        QCOMPARE(m_main->workspace()->activeProjectWindow(), active);
        QCOMPARE(a->activeWindow(), active);
        QVERIFY(active->frame()->isVisible());
        // Leaving the folder hides the frame, but the status from before has to return: a
        // minimized note comes back minimized, not opened.
        QCOMPARE(int(active->status()), status);
        QCOMPARE(active->frame()->isMaximized(), status == MyWidget::Maximized);
        QCOMPARE(active->frame()->isMinimized(), status == MyWidget::Minimized);
        QCOMPARE(row(active->name())->text(2), active->statusText());
    }
};

// The test class is defined in this source file, so its meta-object code has to be included below;
// otherwise the Q_OBJECT class would not link.
QTEST_MAIN(TestApplicationWindowFolders)
#include "tst_ApplicationWindowFolders.moc"
