/*
 * Checks how a folder of windows is saved as a project file: the exact text, the exchange of old
 * and new file, and the errors on the way. Expected texts are put together from the header, the
 * sections that the windows write themselves, and the folder lines. Saving goes through a file
 * with ".new" added to its name, and an existing project becomes the backup ending in "~"; the
 * error tests block one of these names and check what is left on disk. The last test follows a
 * saved project into its compressed form.
 */
#include "app/ApplicationWindow.h"
#include "common/FileBytes.h"
#include "common/Gunzip.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "core/Kelvaro.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/Folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestProjectWriter : public MainWindowTest
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Project path inside a temporary folder made anew for each test, so the backups and ".new"
    // files of one test do not reach the next.
    QString m_fileName;

    //! The first lines of every project of the main window, for \a windows windows.
    QString header(int windows) const
    {
        // Three lines: the version, the scripting language and the number of windows. The number
        // covers the windows in the folders below as well, so callers count the whole tree.
        return Kelvaro::versionString()
               + QStringLiteral(" project file\n<scripting-lang>\tmuParser\n<windows>\t")
               + QString::number(windows) + QLatin1Char('\n');
    }

    QString sectionOf(MyWidget *window) const
    {
        // Must be called in the state in which the project is saved, because the geometry is asked
        // for at this moment and may change with the current folder.
        return window->saveToString(m_main->windowGeometryInfo(window));
    }

    Note *noteIn(Folder *folder, const QString &name)
    {
        // New windows go to the current folder, so the folder is switched first. The switch stays
        // in force afterwards.
        m_main->changeFolder(folder);
        return m_main->newNote(name);
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        // A failed check in the base class returns from that function alone, so its failure has to
        // be asked for here before going on.
        if (QTest::currentTestFailed())
            return;
        m_dir = std::make_unique<QTemporaryDir>();
        m_fileName = m_dir->filePath(QStringLiteral("x.kvw"));
    }

    void cleanup()
    {
        MainWindowTest::cleanup();
        // The folder and the files in it are deleted after the main window has been cleaned up.
        m_dir.reset();
    }

    void emptyProjectIsFiveLines()
    {
        QVERIFY(m_main->saveFolder(m_main->projectFolder(), m_fileName));
        // Three header lines and the two of the empty log make five, with no line break at the
        // end.
        QCOMPARE(QString::fromUtf8(fileContents(m_fileName)),
                 header(0) + QStringLiteral("<log>\n</log>"));
        // The file for the new text has been moved to its final name, and without an old project
        // there is no backup. The waiting cursor must be gone too.
        QVERIFY(!QFile::exists(m_fileName + QLatin1String(".new")));
        QVERIFY(!QFile::exists(m_fileName + QLatin1Char('~')));
        QVERIFY(!QApplication::overrideCursor());
    }

    void foldersFollowTheSectionsOfTheirParent()
    {
        Folder *root = m_main->projectFolder();
        auto *sub = new Folder(root, QStringLiteral("sub"));
        auto *deep = new Folder(sub, QStringLiteral("deep"));
        // A recognizable text for the modification date. The other folders have none, and their
        // field stays empty in the file.
        deep->setModificationDate(QStringLiteral("read"));
        auto *other = new Folder(root, QStringLiteral("other"));
        Note *top = noteIn(root, QStringLiteral("Top"));
        Note *inSub = noteIn(sub, QStringLiteral("InSub"));
        Note *inDeep = noteIn(deep, QStringLiteral("InDeep"));
        // The sections carry the geometry of the moment they are written.
        m_main->changeFolder(sub);
        // What follows the creation date in the line of the current folder: an empty modification
        // date between two tabs, then the flag.
        const QString folderTail = QStringLiteral("\t\tcurrent\n");
        // A folder's own windows come first, then its subfolders, and its closing tag after those.
        // Deep is thus closed inside sub, before other begins, which has no windows but still gets
        // its two lines.
        const QString body = sectionOf(top) + QStringLiteral("<folder>\tsub\t") + sub->birthDate()
                             + folderTail + sectionOf(inSub) + QStringLiteral("<folder>\tdeep\t")
                             + deep->birthDate() + QStringLiteral("\tread\n") + sectionOf(inDeep)
                             + QStringLiteral("</folder>\n</folder>\n")
                             + QStringLiteral("<folder>\tother\t") + other->birthDate()
                             + QStringLiteral("\t\n</folder>\n");
        QVERIFY(m_main->saveFolder(root, m_fileName));
        QCOMPARE(QString::fromUtf8(fileContents(m_fileName)),
                 header(3) + body + QStringLiteral("<log>\n</log>"));

        // The folder saved has no line of its own, so the current folder is flagged nowhere.
        QVERIFY(m_main->saveFolder(sub, m_fileName));
        // The count is 2, for InSub and InDeep, since Top lies outside the saved folder. Neither
        // an opening nor a closing line is written for sub itself.
        QCOMPARE(QString::fromUtf8(fileContents(m_fileName)),
                 header(2) + sectionOf(inSub) + QStringLiteral("<folder>\tdeep\t")
                     + deep->birthDate() + QStringLiteral("\tread\n") + sectionOf(inDeep)
                     + QStringLiteral("</folder>\n<log>\n</log>"));
    }

    void eachKindOfWindowWritesItsOwnSection()
    {
        Table *table = m_main->newTable();
        TableStatistics *statistics =
            m_main->newTableStatistics(table, TableStatistics::Column, {0});
        auto *plot = new Graph3D(QString(), m_main.get(), QStringLiteral("Graph1"), Qt::Window);
        // A plot made by hand is not in a folder yet, and saving goes by the folders, so it has to
        // be added to the current one.
        m_main->currentFolder()->addWindow(plot);
        QVERIFY(m_main->saveFolder(m_main->projectFolder(), m_fileName));
        const QString text = QString::fromUtf8(fileContents(m_fileName));
        QCOMPARE(text, header(3) + sectionOf(table) + sectionOf(statistics) + sectionOf(plot)
                           + QStringLiteral("<log>\n</log>"));
        // The comparison above uses the windows' own text on both sides and would hold even with
        // wrong tags, so the tags are checked separately.
        QVERIFY(sectionOf(table).startsWith(QLatin1String("<table>\n")));
        QVERIFY(sectionOf(statistics).startsWith(QLatin1String("<TableStatistics>\n")));
        QVERIFY(sectionOf(plot).startsWith(QLatin1String("<SurfacePlot>\n")));
    }

    void theOldFileBecomesTheBackup_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("over an existing file") << true;
        QTest::newRow("under a new name") << false;
    }

    void theOldFileBecomesTheBackup()
    {
        QFETCH(bool, existing);
        const QString backup = m_fileName + QLatin1Char('~');
        // An older backup is there in both rows. It may be replaced only when there is an old
        // project to take its place.
        writeFile(backup, "older");
        if (existing)
            writeFile(m_fileName, "old");
        QVERIFY(m_main->saveFolder(m_main->projectFolder(), m_fileName));
        QVERIFY(fileContents(m_fileName).startsWith(Kelvaro::versionString().toUtf8()));
        // Over an existing file the backup now holds "old"; under a new name nothing was moved and
        // "older" remains.
        QCOMPARE(fileContents(backup), existing ? QByteArray("old") : QByteArray("older"));
        QVERIFY(!QFile::exists(m_fileName + QLatin1String(".new")));
    }

    void aNewFileThatCannotBeOpenedIsRetriedUntilAbort()
    {
        writeFile(m_fileName, "old");
        // Even the superuser cannot open a folder as a file.
        const QString newName = m_fileName + QLatin1String(".new");
        // The folder stands where the new text should go, so opening that file fails before
        // anything has been written.
        QVERIFY(QDir().mkdir(newName));
        {
            // The answers are used up in turn: two retries each fail again and bring another box,
            // and Abort ends the third. That makes three boxes and a failed save.
            MessageBoxRecorder recorder(
                {QMessageBox::Retry, QMessageBox::Retry, QMessageBox::Abort});
            QVERIFY(!m_main->saveFolder(m_main->projectFolder(), m_fileName));
            QCOMPARE(recorder.boxes.size(), 3);
            const MessageBoxHook::Request &box = recorder.boxes.first();
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.title, QStringLiteral("File save error"));
            // The project is named, with the system's reason.
            QFile obstacle(newName);
            // The same open is tried here to get the system's wording for the error, which the
            // test cannot know beforehand.
            QVERIFY(!obstacle.open(QIODevice::WriteOnly));
            QCOMPARE(box.text, QStringLiteral("The file: <br><b>%1</b> cannot be written:<br>%2")
                                   .arg(m_fileName, obstacle.errorString()));
            QCOMPARE(box.buttons, QMessageBox::Retry | QMessageBox::Abort);
            QCOMPARE(box.defaultButton, QMessageBox::Retry);
        }
        // Nothing was moved, so the old project keeps its name and no backup appears. The folder
        // in the way is left alone as well.
        QCOMPARE(fileContents(m_fileName), QByteArray("old"));
        QVERIFY(!QFile::exists(m_fileName + QLatin1Char('~')));
        QVERIFY(QFileInfo(newName).isDir());

        // Once the obstacle is gone, Retry saves.
        const auto before = MessageBoxHook::install([&](const MessageBoxHook::Request &) {
            // The box itself clears the way before it answers Retry, so the first attempt fails
            // and the second succeeds.
            QDir().rmdir(newName);
            return QMessageBox::Retry;
        });
        // The result is kept and checked after the old hook is back. A failing QVERIFY returns at
        // once and would leave the hook installed with references to variables that are gone.
        const bool retried = m_main->saveFolder(m_main->projectFolder(), m_fileName);
        MessageBoxHook::install(before);
        QVERIFY(retried);
        QCOMPARE(fileContents(m_fileName + QLatin1Char('~')), QByteArray("old"));
    }

    void aFullDiskIsReportedAndTouchesNothing()
    {
        writeFile(m_fileName, "old");
        const QString newName = m_fileName + QLatin1String(".new");
        // Writes to /dev/full fail with "no space left", although opening it succeeds. The link
        // brings that about under the very name the new text is written to.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), newName));
        m_main->newTable();
        MessageBoxRecorder recorder;
        QVERIFY(!m_main->saveFolder(m_main->projectFolder(), m_fileName));
        QCOMPARE(recorder.boxes.size(), 1);
        const MessageBoxHook::Request &box = recorder.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Error writing data to disk"));
        QCOMPARE(box.text,
                 QStringLiteral(
                     "<html>No space left on device<br><br>The project could not be written to "
                     "<em>%1</em>. \t\t\t\t\tIf there already was a version of this project "
                     "on disk, it has not been touched.</html>")
                     .arg(m_fileName));
        // Nothing of the new text stays behind.
        QVERIFY(!QFileInfo(newName).isSymLink());
        // QFile::exists follows a link, so the link itself is asked for first and this check
        // covers a plain file left under the name.
        QVERIFY(!QFile::exists(newName));
        // The failure comes before the files are exchanged, so the old project is untouched, no
        // backup is made, and the cursor is restored on this path too.
        QCOMPARE(fileContents(m_fileName), QByteArray("old"));
        QVERIFY(!QFile::exists(m_fileName + QLatin1Char('~')));
        QVERIFY(!QApplication::overrideCursor());

        // Each section is checked: the worksheet writes past the stream, straight to the file.
        QFile full(QStringLiteral("/dev/full"));
        // Here the writing function is called directly, without the exchange of files around it,
        // to see that it reports the failed writes itself.
        QVERIFY(full.open(QIODevice::WriteOnly));
        QVERIFY(!m_main->rawSaveFolder(m_main->projectFolder(), &full));
    }

    void aBackupThatCannotGoKeepsTheNewText()
    {
        writeFile(m_fileName, "old");
        const QString backup = m_fileName + QLatin1Char('~');
        // A folder with something in it holds the backup's name. It can be neither deleted like a
        // file nor replaced by one, so the old project cannot be moved there.
        QVERIFY(QDir().mkpath(backup + QLatin1String("/inside")));
        MessageBoxRecorder recorder;
        QVERIFY(!m_main->saveFolder(m_main->projectFolder(), m_fileName));
        QCOMPARE(recorder.boxes.size(), 1);
        const MessageBoxHook::Request &box = recorder.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Error renaming backup files"));
        const QString newName = m_fileName + QLatin1String(".new");
        // The message names all three files, because the user has to finish the exchange by hand:
        // where the new text is, where the old file should have gone, and the name both are meant
        // for.
        QVERIFY2(box.text.contains(
                     QStringLiteral(
                         "<br><br>Data was written to <em>%1</em>, but saving the original "
                         "file as <em>%2</em>\t\t\t\t\tand moving the new file to <em>%3</em> "
                         "failed.")
                         .arg(newName, backup, m_fileName)),
                 qPrintable(box.text));
        QVERIFY(box.text.endsWith(QLatin1String("</a>.</html>")));
        // Both versions survive: the old one under its own name, and the new one complete up to
        // the log, which is the last thing written.
        QCOMPARE(fileContents(m_fileName), QByteArray("old"));
        QVERIFY(fileContents(newName).endsWith("<log>\n</log>"));
    }

    void compressionReplacesTheOldFileOnlyWhenComplete()
    {
        const QString compressedName = m_fileName + QLatin1String(".gz");
        m_main->newNote();
        QVERIFY(m_main->saveFolder(m_main->projectFolder(), m_fileName));
        // Kept for comparison, as the uncompressed project is removed once compression succeeds.
        const QByteArray plain = fileContents(m_fileName);
        writeFile(compressedName, "previous");

        // A partial compressed file could never take the old one's place.
        QVERIFY(QDir().mkdir(compressedName + QLatin1String(".new")));
        MessageBoxRecorder recorder;
        // With a folder in the way of the new compressed file, the step fails with one critical
        // box. The earlier compressed file and the plain project both stay as they were.
        QVERIFY(!m_main->compressProjectFile(m_fileName));
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(fileContents(compressedName), QByteArray("previous"));
        QCOMPARE(fileContents(m_fileName), plain);
        QVERIFY(!QApplication::overrideCursor());

        QVERIFY(QDir().rmdir(compressedName + QLatin1String(".new")));
        QVERIFY(m_main->compressProjectFile(m_fileName));
        // The unpacked bytes must equal the saved project before it matters that the plain file
        // and the ".new" file are gone.
        QCOMPARE(gunzip(compressedName), plain);
        QVERIFY(!QFile::exists(m_fileName));
        QVERIFY(!QFile::exists(compressedName + QLatin1String(".new")));
        // Still the one box of the failed attempt: success is silent.
        QCOMPARE(recorder.boxes.size(), 1);
    }
};

QTEST_MAIN(TestProjectWriter)
#include "tst_ProjectWriter.moc"
