/*
 * Exports worksheets to text files, one by one or all into a folder, and checks the file names,
 * the questions asked and the folders remembered for the next dialog. Each test gets its own
 * temporary directory, whose ASCII and working folders are written to the settings before the
 * window is built. Objects that answer file dialogs, message boxes and other dialogs are created
 * before the command that opens them, since the command waits for the answer. Expected contents
 * come from written(), the worksheet's own export, so the tests judge which files are written and
 * when rather than the text format itself.
 */
#include "app/ApplicationWindow.h"
#include "common/EventsDelivered.h"
#include "common/FileBytes.h"
#include "common/FileDialogAnswer.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "dialogs/ExportDialog.h"
#include "project/FolderListItem.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Differs from what the test worksheets export, so a file's contents tell whether it was
// overwritten.
const QByteArray oldText = "old\n";

// Every file below \a folder, by its path relative to it, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList found;
    // Lists files alone, so the empty folders made by init() do not count and an untouched
    // directory gives an empty list. The iterator promises no order, hence the sort below.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

template <class Widget>
Widget *part(const QWidget *dialog, const char *name)
{
    // Finds a widget by its object name at any depth and gives null when none of that type and
    // name exists.
    return dialog->findChild<Widget *>(QLatin1String(name));
}

} // namespace

class TestApplicationWindowAsciiExport : public MainWindowTest
{
    Q_OBJECT

private:
    // Owns the directory on disk: resetting it deletes the folder with everything the test wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Where the file dialogs of the export start: the ASCII folder and the working folder.
    QString m_asciiDir;
    QString m_workingDir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A worksheet of two columns and three rows of numbers, in the current folder.
    Table *addTable(const QString &name)
    {
        Table *table = m_main->newTable(name, 3, 2);
        for (int c = 0; c < 2; ++c) {
            // Gives six different numbers: 0.5, 1.5 and 2.5 in the first column, 10.5, 11.5 and
            // 12.5 in the second.
            for (int row = 0; row < 3; ++row)
                table->setCell(row, c, 10 * c + row + 0.5);
        }
        return table;
    }

    // Makes a folder below the current one, with its row in the folder view, the current one.
    bool enterNewSubfolder()
    {
        Folder *parent = m_main->currentFolder();
        auto *folder = new Folder(parent, QStringLiteral("Sub"));
        // The row in the folder view is attached under the parent's row before changeFolder()
        // makes the folder current. Worksheets added afterwards belong to the new folder.
        folder->setFolderListItem(new FolderListItem(parent->folderListItem(), folder));
        return m_main->changeFolder(folder);
    }

    // The text \a table writes itself, with a TAB between cells and the column names.
    QByteArray written(Table *table)
    {
        // The reference file sits in the test's own directory, which some tests list completely,
        // so it is removed again before returning. A failed export gives an empty text.
        const QString reference = path(QStringLiteral("reference"));
        if (!table->exportASCII(reference, QStringLiteral("\t"), true))
            return QByteArray();
        const QByteArray text = fileContents(reference);
        QFile::remove(reference);
        return text;
    }

    // Exports the worksheet T1 by the dialog's answer \a typed with \a filter chosen.
    void exportT1(const QString &typed, const QString &filter = QStringLiteral("*.txt"))
    {
        FileDialogAnswer answer(typed, filter);
        m_main->exportASCII(QStringLiteral("T1"), QStringLiteral("\t"), true, false);
        // A failed check in a helper leaves the helper alone: the test is marked as failed, but
        // the caller carries on.
        QVERIFY(answer.answered());
    }

    // Exports every worksheet into the folder \a folder, with a TAB and the column names.
    void exportAll(const QString &folder)
    {
        // For the folder dialog the answer is the directory itself, and no filter is involved.
        FileDialogAnswer answer(folder);
        m_main->exportAllTables(QStringLiteral("\t"), true, false);
        QVERIFY(answer.answered());
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_asciiDir = path(QStringLiteral("ascii"));
        m_workingDir = path(QStringLiteral("work"));
        // Both folders have to exist on disk, since the dialogs are expected to start in them.
        QVERIFY(QDir().mkpath(m_asciiDir) && QDir().mkpath(m_workingDir));
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("General/Paths/ASCII"), m_asciiDir);
        settings.setValue(QStringLiteral("General/Paths/WorkingDir"), m_workingDir);
        // The value is a semicolon followed by a backslash and the letter t, not a real tab
        // character; the dialog is expected to show it as ";TAB".
        settings.setValue(QStringLiteral("ImportASCII/ColumnSeparator"), QStringLiteral(";\\t"));
        // Comes last, because the window has to find the paths and the separator in the settings.
        MainWindowTest::init();
    }

    void cleanup()
    {
        // Undoes init() in reverse: the window goes before the directory its paths point to.
        MainWindowTest::cleanup();
        m_dir.reset();
    }

    void dialogListsEveryTableAndChoosesTheActive()
    {
        Table *first = addTable(QStringLiteral("T1"));
        QVERIFY(enterNewSubfolder());
        Table *inSub = addTable(QStringLiteral("T2"));
        // The active worksheet lies in the subfolder and T1 in its parent, so the list shows that
        // folders do not limit it, and the choice shows that the active window decides it.
        m_main->workspace()->setActiveSubWindow(inSub->frame());
        QVERIFY(first);

        QStringList listed;
        QString chosen;
        QString separator;
        Qt::WindowFlags flags;
        bool exportDialog = false;
        // Turns null by itself once the dialog is destroyed, which is how the test sees that a
        // closed dialog does not stay in memory.
        QPointer<QDialog> shown;
        const ModalDialogAnswerer answer([&](QDialog *dialog) {
            shown = dialog;
            exportDialog = qobject_cast<ExportDialog *>(dialog);
            flags = dialog->windowFlags();
            const auto *tables = part<QComboBox>(dialog, "tableBox");
            // A missing box leaves the results empty, so the comparisons after the command fail
            // instead of the callback crashing.
            for (int i = 0; tables && i < tables->count(); ++i)
                listed << tables->itemText(i);
            chosen = tables ? tables->currentText() : QString();
            const auto *separators = part<QComboBox>(dialog, "separatorBox");
            separator = separators ? separators->currentText() : QString();
            dialog->reject();
        });
        m_main->showExportASCIIDialog();
        QVERIFY(answer.seen());
        QVERIFY(exportDialog);
        QVERIFY(flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(listed, (QStringList{"T1", "T2"}));
        QCOMPARE(chosen, QStringLiteral("T2"));
        QCOMPARE(separator, QStringLiteral(";TAB"));
        // Waits with the event loop running, since the deletion may come only after the command
        // has returned.
        QTRY_VERIFY(shown.isNull());
        QVERIFY(filesBelow(m_dir->path()).isEmpty());
    }

    void dialogNeedsAnActiveTable_data()
    {
        QTest::addColumn<bool>("note");
        QTest::newRow("no window") << false;
        QTest::newRow("a note") << true;
    }

    void dialogNeedsAnActiveTable()
    {
        QFETCH(bool, note);
        if (note) {
            // A worksheet in the project is not enough: with a note as the active window the
            // dialog must still stay away.
            addTable(QStringLiteral("T1"));
            m_main->workspace()->setActiveSubWindow(m_main->newNote()->frame());
        }
        // Nothing should appear here. If a dialog does come up, it is rejected, so the test fails
        // instead of hanging.
        const ModalDialogAnswerer answer([](QDialog *dialog) { dialog->reject(); });
        m_main->showExportASCIIDialog();
        // Lets pending events run first, so that a dialog opened with a delay would be noticed
        // too.
        QVERIFY(eventsDelivered());
        QVERIFY(shownDialogs().isEmpty());
        QVERIFY(!answer.seen());
    }

    void dialogExportsEveryTableWithATypedTab()
    {
        Table *first = addTable(QStringLiteral("T1"));
        Table *second = addTable(QStringLiteral("T2"));
        m_main->workspace()->setActiveSubWindow(first->frame());
        const QString folder = path(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(folder));
        // Declared outside the callback because it has to outlive it: the title and start
        // directory it recorded are checked after the command has returned.
        std::unique_ptr<FileDialogAnswer> folderAnswer;
        bool tableBoxEnabled = true;
        const ModalDialogAnswerer answer([&](QDialog *dialog) {
            part<QCheckBox>(dialog, "allBox")->setChecked(true);
            tableBoxEnabled = part<QComboBox>(dialog, "tableBox")->isEnabled();
            // The separator is typed in lower case by hand; the files must still come out with
            // real tabs, as written() makes them.
            part<QComboBox>(dialog, "separatorBox")->setEditText(QStringLiteral("tab"));
            // Has to exist before the click on the next line, which opens the folder dialog while
            // this callback is still running.
            folderAnswer = std::make_unique<FileDialogAnswer>(folder);
            part<QPushButton>(dialog, "okButton")->click();
        });
        m_main->showExportASCIIDialog();
        QVERIFY(answer.seen());
        QVERIFY(folderAnswer && folderAnswer->answered());
        QVERIFY(!tableBoxEnabled);
        QCOMPARE(folderAnswer->title, QStringLiteral("Choose a directory to export the tables to"));
        // The export of all worksheets starts in the working folder, whereas the export of a
        // single one starts in the ASCII folder.
        QCOMPARE(folderAnswer->directory, m_workingDir);
        QCOMPARE(filesBelow(folder), (QStringList{"T1.txt", "T2.txt"}));
        QCOMPARE(fileContents(folder + QStringLiteral("/T1.txt")), written(first));
        QCOMPARE(fileContents(folder + QStringLiteral("/T2.txt")), written(second));
        // Makes sure the reference text really contains tabs, without which the comparisons above
        // would say nothing about the separator.
        QVERIFY(written(first).contains('\t'));
    }

    void oneTableTakesTheFilterExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::newRow("no extension") << "data"
                                      << "*.csv"
                                      << "data.csv";
        QTest::newRow("upper case filter") << "data"
                                           << "*.DAT"
                                           << "data.DAT";
        // A typed extension wins over the filter: data.old stays as it is, although *.txt is
        // chosen.
        QTest::newRow("own extension") << "data.old"
                                       << "*.txt"
                                       << "data.old";
        // A point counts as an extension only in the file name itself: "dir.d/data" has none there
        // and becomes dir.d/data.dat.
        QTest::newRow("point in a folder name") << "dir.d/data"
                                                << "*.dat"
                                                << "dir.d/data.dat";
    }

    void oneTableTakesTheFilterExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QVERIFY(QDir(m_asciiDir).mkdir(QStringLiteral("dir.d")));
        Table *table = addTable(QStringLiteral("T1"));
        // A second worksheet that must not be written; the file list below would show it.
        addTable(QStringLiteral("T2"));
        {
            FileDialogAnswer answer(typed, filter);
            // No window is called T1_2. The command has to find the worksheet T1 from such a
            // longer name and export all of it.
            m_main->exportASCII(QStringLiteral("T1_2"), QStringLiteral("\t"), true, false);
            QVERIFY(answer.answered());
            QCOMPARE(answer.title, QStringLiteral("Choose a filename to save under"));
            QCOMPARE(answer.filters, (QStringList{"*.txt", "*.csv", "*.dat", "*.DAT"}));
            QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
            QCOMPARE(answer.directory, m_asciiDir);
        }
        // Lists the whole temporary directory, so a file written beside the ASCII folder would be
        // found as well.
        QCOMPARE(filesBelow(m_dir->path()), QStringList{QStringLiteral("ascii/") + file});
        QCOMPARE(fileContents(m_asciiDir + QLatin1Char('/') + file), written(table));

        FileDialogAnswer next;
        m_main->exportASCII(QStringLiteral("T1"), QStringLiteral("\t"), true, false);
        // The next dialog starts where the last file went: in ascii/dir.d after the row with the
        // folder name, otherwise in ascii itself.
        QCOMPARE(next.directory, QFileInfo(m_asciiDir + QLatin1Char('/') + file).absolutePath());
    }

    void completedNameThatExistsIsAskedFor_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("overwritten");
        QTest::newRow("yes") << "&Yes" << true;
        QTest::newRow("cancel") << "&Cancel" << false;
        QTest::newRow("escape") << "" << false;
    }

    void completedNameThatExistsIsAskedFor()
    {
        QFETCH(QString, button);
        QFETCH(bool, overwritten);
        Table *table = addTable(QStringLiteral("T1"));
        const QString file = m_asciiDir + QStringLiteral("/data.txt");
        // The typed name is just "data", and the clash with data.txt arises when the extension is
        // added, so the command has to ask about the completed name itself.
        QVERIFY(fileWritten(file, oldText));
        const MessageBoxAnswer question(button);
        exportT1(QStringLiteral("data"));
        QVERIFY(question.answered);
        QCOMPARE(question.title, QStringLiteral("Overwrite file?"));
        // With a single file there is no "&All" button, unlike in the export of several
        // worksheets.
        QCOMPARE(question.buttons, (QStringList{"&Yes", "&Cancel"}));
        QVERIFY(question.text.contains(file));
        // "&Yes" puts the worksheet's text in the file; after "&Cancel" or escape the old bytes
        // must still be there.
        QCOMPARE(fileContents(file), overwritten ? written(table) : oldText);
    }

    void cancelledDialogsWriteNothingAndRememberNothing()
    {
        addTable(QStringLiteral("T1"));
        exportT1(QString());
        {
            // Constructed without a name, the answer cancels the dialog.
            FileDialogAnswer cancel;
            m_main->exportAllTables(QStringLiteral("\t"), true, false);
            QVERIFY(cancel.answered());
        }
        // The two dialogs opened from here on are cancelled too; they serve to read the start
        // folders, which must still be the ones from the settings.
        FileDialogAnswer asciiNext;
        m_main->exportASCII(QStringLiteral("T1"), QStringLiteral("\t"), true, false);
        QCOMPARE(asciiNext.directory, m_asciiDir);
        FileDialogAnswer workingNext;
        m_main->exportAllTables(QStringLiteral("\t"), true, false);
        QCOMPARE(workingNext.directory, m_workingDir);
        QVERIFY(filesBelow(m_dir->path()).isEmpty());
    }

    void unknownTableAsksNothing()
    {
        addTable(QStringLiteral("T1"));
        const ModalDialogAnswerer answer([](QDialog *dialog) { dialog->reject(); });
        // There is no worksheet T9, so the command has to end without opening a file dialog.
        m_main->exportASCII(QStringLiteral("T9_A"), QStringLiteral("\t"), true, false);
        QVERIFY(eventsDelivered());
        QVERIFY(shownDialogs().isEmpty());
        QVERIFY(!answer.seen());
    }

    void existingFilesAreAskedFor_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("writtenTables");
        QTest::newRow("all at the first") << QStringList{"T1", "T3"} << QStringList{"&All"}
                                          << QStringList{"T1"} << QStringList{"T1", "T2", "T3"};
        QTest::newRow("yes asks again") << QStringList{"T1", "T3"} << QStringList{"&Yes", "&Yes"}
                                        << QStringList{"T1", "T3"} << QStringList{"T1", "T2", "T3"};
        // T1 is asked for and answered with yes, T2 with all, and T3 is then overwritten without a
        // question, so two questions lead to three written files.
        QTest::newRow("yes then all")
            << QStringList{"T1", "T2", "T3"} << QStringList{"&Yes", "&All"}
            << QStringList{"T1", "T2"} << QStringList{"T1", "T2", "T3"};
        // T1 does not exist yet and is written without a question. The cancel at T2 keeps that
        // file, leaves the old T2 alone and stops before T3.
        QTest::newRow("cancel ends") << QStringList{"T2"} << QStringList{"&Cancel"}
                                     << QStringList{"T2"} << QStringList{"T1"};
        QTest::newRow("escape cancels")
            << QStringList{"T1"} << QStringList{""} << QStringList{"T1"} << QStringList{};
    }

    void existingFilesAreAskedFor()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, writtenTables);
        const QString folder = path(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(folder));
        QList<Table *> tables;
        for (const char *name : {"T1", "T2", "T3"})
            tables << addTable(QLatin1String(name));
        for (const QString &name : existing)
            QVERIFY(
                fileWritten(folder + QLatin1Char('/') + name + QStringLiteral(".txt"), oldText));

        // Gives its answers in order, one for each message box, and records the texts, so both the
        // number and the order of the questions are checked.
        const MessageBoxAnswer questions(answers);
        exportAll(folder);
        QStringList askedFiles;
        for (const QString &name : asked)
            askedFiles << QStringLiteral(
                              "A file called: <p><b>%1/%2.txt</b><p>already exists. Do you want to "
                              "overwrite it?")
                              .arg(folder, name);
        QCOMPARE(questions.texts, askedFiles);
        QCOMPARE(questions.title, QStringLiteral("Overwrite file?"));
        QCOMPARE(questions.icon, QMessageBox::Question);
        QCOMPARE(questions.buttons, (QStringList{"&Yes", "&All", "&Cancel"}));
        QCOMPARE(questions.defaultButton, QStringLiteral("&Yes"));
        for (Table *table : tables) {
            const QString file = folder + QLatin1Char('/') + table->name() + QStringLiteral(".txt");
            // Three outcomes are possible: the new text for a written worksheet, the old bytes for
            // an existing file left alone, and nothing for a worksheet that was not reached.
            const QByteArray expected = writtenTables.contains(table->name()) ? written(table)
                                        : existing.contains(table->name())    ? oldText
                                                                              : QByteArray();
            QCOMPARE(fileContents(file), expected);
        }
    }

    void everyKindOfTableIsWrittenByItsName()
    {
        Table *first = addTable(QStringLiteral("T1"));
        Table *hidden = addTable(QStringLiteral("Hidden"));
        // Hidden windows are exported too, and so are the statistics table made next and the
        // worksheet in the subfolder; the note leaves no file.
        m_main->hideWindow(hidden);
        TableStatistics *statistics =
            m_main->newTableStatistics(first, TableStatistics::Column, {0});
        QVERIFY(statistics);
        QVERIFY(enterNewSubfolder());
        addTable(QStringLiteral("InSub"));
        m_main->newNote();

        const QString out = path(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(out));
        exportAll(out);
        // The folders of the project are not repeated on disk: InSub.txt lies directly in the
        // target folder, next to the others.
        QStringList expected{"T1.txt", "Hidden.txt", "InSub.txt",
                             statistics->name() + QStringLiteral(".txt")};
        expected.sort();
        QCOMPARE(filesBelow(out), expected);
        QCOMPARE(fileContents(out + QStringLiteral("/Hidden.txt")), written(hidden));

        FileDialogAnswer next;
        m_main->exportAllTables(QStringLiteral("\t"), true, false);
        // After a successful export the chosen folder replaces the working folder as the start of
        // the next dialog.
        QCOMPARE(next.directory, out);
    }

    void namesLeavingTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../x";
        QTest::newRow("subfolder") << "sub/x";
        // The absolute path is not known yet: data rows are built before init() creates the
        // temporary directory, so the test fills in the name itself.
        QTest::newRow("absolute path") << "";
    }

    void namesLeavingTheFolderAreRefused()
    {
        QFETCH(QString, name);
        if (name.isEmpty())
            name = path(QStringLiteral("x"));
        const QString out = path(QStringLiteral("out"));
        // The subfolder exists, so "sub/x" could be written there; its refusal is not just a
        // failure to open the file.
        QVERIFY(QDir().mkpath(out + QStringLiteral("/sub")));
        addTable(QStringLiteral("T1"));
        // As a project written elsewhere could name it: the window commands refuse such names.
        addTable(QStringLiteral("T2"))->setName(name);
        addTable(QStringLiteral("T3"));
        // Confirms that the unusual name was taken over and that its worksheet stands between T1
        // and T3, so T3 shows that the export goes on after a refusal.
        QCOMPARE(m_main->projectTableNames().value(1), name);

        const MessageBoxRecorder boxes;
        exportAll(out);
        // Looks at the whole temporary directory, because "../x" and the absolute path would both
        // land outside the target folder.
        QCOMPARE(filesBelow(m_dir->path()), (QStringList{"out/T1.txt", "out/T3.txt"}));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QVERIFY(boxes.boxes.first().text.contains(QLatin1Char('"') + name + QLatin1Char('"')));
    }
};

QTEST_MAIN(TestApplicationWindowAsciiExport)
#include "tst_ApplicationWindowAsciiExport.moc"
