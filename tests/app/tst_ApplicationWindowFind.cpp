/*
 * Tests the find dialog together with the search of the main window, by typing texts, ticking
 * options and clicking buttons. Most tests build the same small project, open a start folder
 * through the tree, search, and then read the outcome from the active window, the current folder
 * and the recorded message boxes. A search starts at the current folder, whatever path the dialog
 * displays, and moves the explorer to the folder of the match. The helper around the dialog finds
 * controls by their visible texts, so a changed caption breaks these tests.
 */
#include "app/ApplicationWindow.h"
#include "common/FolderWithRow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "dialogs/FindDialog.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// The captions serve as keys for the check boxes. The ampersands belong to them, because the
// text() of a button returns the mnemonic marker too.
const QString windowNames = QStringLiteral("&Window Names");
const QString labels = QStringLiteral("Window &Labels");
const QString folderNames = QStringLiteral("Folder &Names");
const QString caseSensitive = QStringLiteral("Case &Sensitive");
const QString partialMatch = QStringLiteral("&Partial Match Allowed");
const QString subfolders = QStringLiteral("&Include Subfolders");
// checkedOptions() reports in this order, so expected lists must keep to it. The strings above
// have to be defined first, as constants in one source file are initialized from top to bottom.
const QStringList options{windowNames,   labels,       folderNames,
                          caseSensitive, partialMatch, subfolders};

// The find dialog as the user meets it: shown, its controls found by what they show.
struct ShownFindDialog {
    // With this attribute a closed dialog deletes itself, which is why it is held by a QPointer
    // that turns null at that moment.
    explicit ShownFindDialog(ApplicationWindow *main) : dialog(new FindDialog(main))
    {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
    // Deleting null does nothing, so this also holds for a test that has already closed the
    // dialog.
    ~ShownFindDialog() { delete dialog; }

    QComboBox *texts() const { return dialog->findChild<QComboBox *>(); }
    // Null if no button has this caption, ampersand included; the start test uses that to check
    // that a button exists.
    QPushButton *button(const QString &text) const
    {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
    QString startPath() const
    {
        return dialog->findChild<QLabel *>(QStringLiteral("startPath"))->text();
    }
    //! Exactly the options in \a checked are checked.
    void check(const QStringList &checked) const
    {
        // Boxes left out of the list are unchecked too, so the options the dialog starts with
        // cannot slip into a search.
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            box->setChecked(checked.contains(box->text()));
    }
    //! In the order of the search's arguments.
    QStringList checkedOptions() const
    {
        QStringList checked;
        // The options form the outer loop to give the result their order, independent of the order
        // in which the dialog's boxes are found.
        for (const QString &option : options) {
            for (const QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
                if (box->text() == option && box->isChecked())
                    checked << option;
            }
        }
        return checked;
    }
    //! Types \a text and presses "&Find".
    void search(const QString &text) const
    {
        // The text has to come first: Find is disabled while the field is empty, and a disabled
        // button ignores clicks.
        texts()->setEditText(text);
        QTest::mouseClick(button(QStringLiteral("&Find")), Qt::LeftButton);
    }
    // Entries from top to bottom, which means the latest search first.
    QStringList remembered() const
    {
        QStringList entries;
        for (int i = 0; i < texts()->count(); ++i)
            entries << texts()->itemText(i);
        return entries;
    }

    // Turns null when the dialog deletes itself, which closeEndsTheDialog() waits for.
    QPointer<FindDialog> dialog;
};

} // namespace

class TestApplicationWindowFind : public MainWindowTest
{
    Q_OBJECT

private:
    FolderListView *tree() const { return m_main->folderView(); }
    Folder *root() const { return m_main->projectFolder(); }
    // May be null when no window is active; searches() allows for that when it asks for the name.
    MyWidget *active() const { return m_main->workspace()->activeProjectWindow(); }

    // A note named \a name filed in \a folder, out of sight until its folder opens.
    Note *noteIn(Folder *folder, const QString &name) const
    {
        Note *note = m_main->newNote();
        // Keeps a question about closing the note from interrupting a test.
        note->setConfirmClose(false);
        note->setName(name);
        // A new note is filed in the current folder, so it is taken out there before it goes to
        // its own.
        m_main->currentFolder()->removeWindow(note);
        folder->addWindow(note);
        note->frame()->hide();
        return note;
    }

    // The project of every search below:
    //   /UNTITLED/        Table1 (label "raw data"), Summary
    //   /UNTITLED/A/      Alpha, Beta
    //   /UNTITLED/A/A1/   nothing
    //   /UNTITLED/B/      Target
    //   /UNTITLED/B/Deep/ nothing
    void buildProject() const
    {
        Table *table = m_main->newTable();
        // The expected results refer to the table by this automatic name, so a different one is
        // reported here and not as a failed search.
        QCOMPARE(table->name(), QStringLiteral("Table1"));
        table->setWindowLabel(QStringLiteral("raw data"));
        Folder *a = folderWithRow(root(), QStringLiteral("A"));
        folderWithRow(a, QStringLiteral("A1"));
        Folder *b = folderWithRow(root(), QStringLiteral("B"));
        folderWithRow(b, QStringLiteral("Deep"));
        noteIn(a, QStringLiteral("Alpha"));
        noteIn(a, QStringLiteral("Beta"));
        noteIn(b, QStringLiteral("Target"));
        Note *summary = m_main->newNote();
        summary->setConfirmClose(false);
        summary->setName(QStringLiteral("Summary"));
        // Forced, because the root may already be the current folder, and a plain call would then
        // do nothing.
        m_main->changeFolder(root(), true);
        // No search below looks for "Summary". As the active window at the root it makes a hit
        // recognizable, since finding any other window changes the active one.
        m_main->activateWindow(summary);
    }

    //! Opens the folder at \a path through the folder tree, as a click on its row does.
    void open(const QString &path) const
    {
        // The root is put in front because foldersBelow() supplies only the folders under it. If
        // no path matches, nothing is opened and the comparison after the loop fails.
        for (Folder *folder : QList<Folder *>{root()} + root()->foldersBelow()) {
            if (folder->path() == path)
                tree()->setCurrentItem(folder->folderListItem());
        }
        QCOMPARE(m_main->currentFolder()->path(), path);
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        // A failed check in the base init() only leaves that function, so the failure has to be
        // asked for here.
        if (QTest::currentTestFailed())
            return;
        m_main->ui()->actionShowExplorer->setChecked(true);
        m_main->setShowWindowsPolicy(ApplicationWindow::ActiveFolderWindows);
    }

    void startsWithWindowNamesPartlyMatchedEverywhere()
    {
        const ShownFindDialog find(m_main.get());
        QCOMPARE(find.dialog->windowTitle(), QStringLiteral("Kelvaro - Find"));
        // These are three of the six options; labels, folder names and case sensitivity start
        // unchecked.
        QCOMPARE(find.checkedOptions(), (QStringList{windowNames, partialMatch, subfolders}));
        QCOMPARE(find.texts()->maxCount(), 10);
        QVERIFY(find.texts()->isEditable());
        // Being the default button lets Return in the dialog start the search.
        QVERIFY(find.button(QStringLiteral("&Find"))->isDefault());
        QVERIFY(find.button(QStringLiteral("&Update Start Path")));
        QVERIFY(find.button(QStringLiteral("&Close")));
    }

    // From the folder \a start, \a text searched with the options \a checked: the window that
    // became active and the folder it was found in, the folder that a folder search opened, or
    // the box that says that nothing was found.
    void searches_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("result");

        const QString top = QStringLiteral("/UNTITLED/");
        const QString a = QStringLiteral("/UNTITLED/A/");
        const QString b = QStringLiteral("/UNTITLED/B/");
        const QString a1 = QStringLiteral("/UNTITLED/A/A1/");
        // The two lists differ only in the subfolder option, so pairs of rows with the same text
        // show what that option adds.
        const QStringList names{windowNames, partialMatch};
        const QStringList everywhere{windowNames, partialMatch, subfolders};

        QTest::newRow("names, the start of a name in any case")
            << top << "tab" << names << "window Table1 in /UNTITLED/";
        QTest::newRow("names, whole in any case")
            << top << "TABLE1" << QStringList{windowNames} << "window Table1 in /UNTITLED/";
        QTest::newRow("names, whole in another case, case sensitive")
            << top << "TABLE1" << QStringList{windowNames, caseSensitive} << "no match";
        // A partial match means the start of a name: "tab" finds "Table1" but "able" does not.
        QTest::newRow("names, a part that is no start") << top << "able" << names << "no match";
        QTest::newRow("labels") << top << "raw" << QStringList{labels, partialMatch}
                                << "window Table1 in /UNTITLED/";
        QTest::newRow("names, no label") << top << "raw" << names << "no match";
        QTest::newRow("names in a subfolder")
            << top << "Alpha" << everywhere << "window Alpha in /UNTITLED/A/";
        QTest::newRow("names in a subfolder, not included")
            << top << "Alpha" << names << "no match";
        // "B" is not below "A" but comes after it in the tree. With subfolders included the search
        // therefore goes on past the start folder's own branch.
        QTest::newRow("names in the folder after the start")
            << a << "Target" << everywhere << "window Target in /UNTITLED/B/";
        QTest::newRow("names in the folder after the start, not included")
            << a << "Target" << names << "no match";
        // "A1" has no subfolders, so the search ends there, although from its parent "A" the same
        // text and options reach "Target".
        QTest::newRow("names from a folder without subfolders, which alone is searched")
            << a1 << "Target" << everywhere << "no match";
        // "B" fits the start of both the window "Beta" and the folder "B". With both kinds checked
        // the window wins, even though it lies one level deeper than the folder.
        QTest::newRow("names before folder names")
            << top << "B" << QStringList{windowNames, folderNames, partialMatch, subfolders}
            << "window Beta in /UNTITLED/A/";
        QTest::newRow("folder names, a subfolder")
            << top << "b" << QStringList{folderNames, partialMatch} << "folder /UNTITLED/B/";
        QTest::newRow("folder names, below a folder after the start")
            << a << "deep" << QStringList{folderNames, partialMatch, subfolders}
            << "folder /UNTITLED/B/Deep/";
        // The start folder "B" would match its own name but is left out, and "Deep" below it does
        // not begin with "B".
        QTest::newRow("folder names, never the start itself")
            << b << "B" << QStringList{folderNames, partialMatch, subfolders} << "no match";
        // Matching options alone pick nothing to compare with, so even the full name of an
        // existing table ends in the box.
        QTest::newRow("nothing to search in")
            << top << "Table1" << QStringList{partialMatch, subfolders} << "no match";
    }

    void searches()
    {
        QFETCH(QString, start);
        QFETCH(QString, text);
        QFETCH(QStringList, checked);
        QFETCH(QString, result);
        buildProject();
        open(start);
        // Taken after the start folder is open, since opening a folder can itself change the
        // active window.
        MyWidget *activeBefore = active();
        const ShownFindDialog find(m_main.get());
        find.check(checked);
        // Must exist before the search, so that it can record the box for a text without a match.
        const MessageBoxRecorder boxes;

        find.search(text);

        const QString path = m_main->currentFolder()->path();
        QString found;
        // The box is asked about first. Without one, a changed active window counts as a window
        // hit if names or labels were searched, and anything else as an opened folder. For "Alpha"
        // from the root, the active window goes from "Summary" to "Alpha" and the current folder
        // to "A", which gives "window Alpha in /UNTITLED/A/".
        if (!boxes.boxes.isEmpty())
            found = QStringLiteral("no match");
        else if ((checked.contains(windowNames) || checked.contains(labels))
                 && active() != activeBefore)
            found = QStringLiteral("window ")
                    + (active() ? active()->name() : QStringLiteral("none"))
                    + QStringLiteral(" in ") + path;
        else
            found = QStringLiteral("folder ") + path;
        QCOMPARE(found, result);
        // The explorer shows the folder the search ended in.
        QCOMPARE(tree()->currentItem(), m_main->currentFolder()->folderListItem());
        if (found == QLatin1String("no match")) {
            QCOMPARE(
                boxes.texts(),
                QStringList{"No match found: Sorry, no match found for string: '" + text + "'"});
            QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
            // A search without a match leaves the user in the folder where it started.
            QCOMPARE(path, start);
        } else if (found.startsWith(QLatin1String("window"))) {
            // The notes in subfolders were hidden when filed, so a hit has to show its window as
            // well as activate it.
            QVERIFY(active()->frame()->isVisible());
        }
        // The dialog stays open for the next search, which remembers the text.
        QVERIFY(find.dialog->isVisible());
        QCOMPARE(find.remembered(), QStringList{text});
    }

    void anEmptyTextIsNeverSearched()
    {
        buildProject();
        MyWidget *activeBefore = active();
        const ShownFindDialog find(m_main.get());
        const MessageBoxRecorder boxes;
        QPushButton *findButton = find.button(QStringLiteral("&Find"));
        QVERIFY(!findButton->isEnabled());
        // Return must not get round the disabled button, so it is tried while the field is empty.
        QTest::keyClick(find.texts()->lineEdit(), Qt::Key_Return);
        QTest::keyClicks(find.texts()->lineEdit(), QStringLiteral("S"));
        QVERIFY(findButton->isEnabled());
        // Emptying the field again has to disable the button, not just the state at the start.
        QTest::keyClick(find.texts()->lineEdit(), Qt::Key_Backspace);
        QVERIFY(!findButton->isEnabled());
        // Partial matching of an empty text would have taken the folder's first window.
        m_main->find(QString(), true, true, true, false, true, true);

        // Holds for the Return key and for the direct call: an empty text gives neither a match
        // nor a box about a missing one.
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(active(), activeBefore);
        QVERIFY(find.remembered().isEmpty());
    }

    void theLastTenTextsAreRemembered()
    {
        // The project is not built here, so nothing matches and every search leaves one box to
        // count.
        const ShownFindDialog find(m_main.get());
        const MessageBoxRecorder boxes;
        find.search(QStringLiteral("Table1"));
        find.search(QStringLiteral("Table1"));
        QCOMPARE(find.remembered(), QStringList{"Table1"});
        // Only an exact repetition is one.
        find.search(QStringLiteral("table1"));
        // A text that differs in case is an entry of its own, and the newest stands on top.
        QCOMPARE(find.remembered(), (QStringList{"table1", "Table1"}));
        QCOMPARE(find.texts()->currentText(), QStringLiteral("table1"));

        QStringList searched{"table1", "Table1"};
        // Nine more texts make eleven with the two above, one over the limit. The oldest,
        // "Table1", drops out, and the list runs from "text 8" down to "text 0" and "table1".
        for (int i = 0; i < 9; ++i) {
            const QString text = QStringLiteral("text %1").arg(i);
            find.search(text);
            searched.prepend(text);
        }
        QCOMPARE(find.remembered(), searched.mid(0, 10));
        // Three searches before the loop and nine in it. The repeated "Table1" counts here,
        // although it is remembered once.
        QCOMPARE(boxes.boxes.size(), 12);
    }

    void theStartPathFollowsOnlyWhenAsked()
    {
        buildProject();
        const ShownFindDialog find(m_main.get());
        QCOMPARE(find.startPath(), QStringLiteral("/UNTITLED/"));
        // The folder changes while the dialog is open, and the displayed path is meant to stay
        // behind.
        open(QStringLiteral("/UNTITLED/A/"));
        QCOMPARE(find.startPath(), QStringLiteral("/UNTITLED/"));

        // The search starts at the current folder all the same.
        find.check({windowNames, partialMatch});
        const MessageBoxRecorder boxes;
        find.search(QStringLiteral("Alpha"));
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(active()->name(), QStringLiteral("Alpha"));

        QTest::mouseClick(find.button(QStringLiteral("&Update Start Path")), Qt::LeftButton);
        QCOMPARE(find.startPath(), QStringLiteral("/UNTITLED/A/"));
    }

    void closeEndsTheDialog()
    {
        const ShownFindDialog find(m_main.get());
        QTest::mouseClick(find.button(QStringLiteral("&Close")), Qt::LeftButton);
        // A dialog that deletes itself on closing does so through the event loop, so the pointer
        // is not yet null right after the click and the check has to wait.
        QTRY_VERIFY(find.dialog.isNull());
    }
};

// As the test class is defined in this source file, its moc output is included right after.
QTEST_MAIN(TestApplicationWindowFind)
#include "tst_ApplicationWindowFind.moc"
