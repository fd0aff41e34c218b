/*
 * Drives a real main window through saving a project and checks what ends up on disk, in the
 * window, in the recent projects and in the autosave timer. A test writes its settings, opens a
 * window on a fresh temporary folder, usually makes a change, then saves by command, by Save As or
 * by a timer event sent by hand. Dialogs and message boxes block the save, so the object that
 * answers or records them is created before the call that opens them. The window, the signal spy
 * and the folder are shared through members that are rebuilt for every test row, so no test
 * depends on what another left behind.
 */
#include "app/ApplicationWindow.h"
#include "app/ProjectSaver.h"
#include "common/FileDialogAnswer.h"
#include "common/FileSizeLimit.h"
#include "common/Gunzip.h"
#include "common/MessageBoxRecorder.h"
#include "common/TemporarySettings.h"
#include "core/Kelvaro.h"
#include "core/Project.h"
#include "project/FolderListItem.h"
#include "scripting/Note.h"
#include "widgets/Folder.h"

#include "ui_ApplicationWindow.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimerEvent>
#include <QUndoStack>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// The tests both choose these strings and compare them with the filters the dialogs offer, so they
// have to match the application's text exactly.
const QString plainFilter = QStringLiteral("Kelvaro project (*.kvw)");
const QString compressedFilter = QStringLiteral("Compressed Kelvaro project (*.kvw.gz)");

//! The interval of \a object's timer \a id; -1 when no such timer runs.
int timerInterval(QObject *object, int id)
{
    // Timers are looked up through the event dispatcher, which knows them by the object that owns
    // them. Id 0 stands for "no timer" and is never registered, so it gives -1 as well.
    for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
        if (timer.timerId == id)
            return timer.interval;
    }
    return -1;
}

bool isGzip(const QString &fileName)
{
    QFile file(fileName);
    // Only the two leading magic bytes are compared. A file that cannot be opened also gives
    // false, so a false result alone does not show that a plain file was written.
    return file.open(QIODevice::ReadOnly) && file.read(2) == QByteArray("\x1f\x8b");
}

bool isProjectFile(const QString &fileName)
{
    // Used for plain and compressed projects alike, so it relies on gunzip() handing back the
    // content of a plain file as it is. The expected start is built from the running version, as
    // in the first line of a project file.
    return gunzip(fileName).startsWith(
        (Kelvaro::versionString() + QStringLiteral(" project file\n")).toUtf8());
}

QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class TestApplicationWindowSaving : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last, after the window that uses the settings.
    TemporarySettings m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ApplicationWindow> m_main;
    //! The saves that reach the window, from a command, Save As or the autosave timer.
    std::unique_ptr<QSignalSpy> m_saves;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    //! A shown main window with nothing unsaved, whose file dialogs start in the test's folder.
    void openWindow(const QVariantMap &settings = {})
    {
        // The settings are stored before the window is constructed, so that it starts with them.
        // The working folder goes in first, which lets an entry in the argument replace it.
        QSettings stored;
        stored.setValue(QStringLiteral("General/Paths/WorkingDir"), m_dir->path());
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            stored.setValue(it.key(), it.value());
        stored.sync();
        m_main = std::make_unique<ApplicationWindow>();
        // The spy is attached before anything can be saved, so the counts in the tests start from
        // zero.
        m_saves = std::make_unique<QSignalSpy>(m_main->projectSaver(), &ProjectSaver::saveStarted);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // Marks the new window's project as saved, so a later unsaved state comes from the test's
        // own change.
        m_main->savedProject();
    }

    //! Something to undo, as every change of a worksheet leaves.
    void changeSomething()
    {
        // A new table serves as the change. The two checks make sure that it reached both the undo
        // stack and the saved state, otherwise later checks of these would prove nothing.
        m_main->newTable();
        QVERIFY(m_main->ui()->actionUndo->isEnabled());
        QVERIFY(!m_main->isSaved());
    }

private slots:
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    // Runs before every data row, not just every test function. Clearing the store keeps the
    // recent projects or autosave values of one row from reaching the next.
    void init()
    {
        QSettings().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // Taken down in the reverse order of creation: the spy before the window it watches, and
        // the window while its folder still exists. Resetting m_main does nothing when a test has
        // already released the window.
        m_saves.reset();
        m_main.reset();
        m_dir.reset();
    }

    void namesThatAskForANewOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("untitled") << "untitled";
        QTest::newRow("another program's, in capitals") << "run.OPJ";
        QTest::newRow("another program's worksheet") << "sheet.ogw";
    }

    void namesThatAskForANewOne()
    {
        QFETCH(QString, name);
        openWindow();
        // "untitled" is the name of a project without a file and stays bare, while the other rows
        // need a full path in the test's folder.
        const QString projectName = name == QLatin1String("untitled") ? name : path(name);
        m_main->setProjectName(projectName);
        changeSomething();

        FileDialogAnswer cancel;
        // A cancelled dialog makes the save return false. Name, unsaved state and folder must be
        // as before, so the user can simply try again.
        QVERIFY(!m_main->saveProject());
        QVERIFY(cancel.answered());
        QCOMPARE(cancel.title, QStringLiteral("Save Project As"));
        QCOMPARE(cancel.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(cancel.filters, (QStringList{plainFilter, compressedFilter}));
        QCOMPARE(cancel.directory, m_dir->path());
        QCOMPARE(m_main->projectName(), projectName);
        QVERIFY(!m_main->isSaved());
        QVERIFY(m_main->ui()->actionSaveProject->isEnabled());
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    void saveAsNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "data" << plainFilter << "data.kvw"
                               << "data";
        QTest::newRow("compressed by the filter") << "data" << compressedFilter << "data.kvw.gz"
                                                  << "data";
        // The filter only decides when the typed name has no project extension: "data" with the
        // compressed filter becomes "data.kvw.gz", but "data.kvw" stays plain.
        QTest::newRow("typed extension wins over the filter")
            << "data.kvw" << compressedFilter << "data.kvw"
            << "data";
        QTest::newRow("typed compressed extension") << "data.kvw.gz" << plainFilter << "data.kvw.gz"
                                                    << "data";
        QTest::newRow("another program's extension kept")
            << "run.opj" << plainFilter << "run.opj.kvw"
            << "run";
        QTest::newRow("folder named up to the first dot")
            << "archive.2020.kvw" << plainFilter << "archive.2020.kvw"
            << "archive";
    }

    void saveAsNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        QFETCH(QString, folderName);
        const QString fileName = path(saved);
        // The file about to be saved is already listed twice. Saving must move it to the front and
        // drop both old entries: /a, file, /b, file becomes file, /a, /b.
        openWindow({{QStringLiteral("General/RecentProjects"),
                     QStringList{"/a.kvw", fileName, "/b.kvw", fileName}}});
        changeSomething();

        FileDialogAnswer answer(typed, filter);
        QVERIFY(m_main->saveProject());
        QVERIFY(answer.answered());
        // An untitled project counts twice: once when the save starts and finds no usable name,
        // and once more when it is saved under the name from the dialog.
        QCOMPARE(m_saves->count(), 2);
        QCOMPARE(m_main->projectName(), fileName);
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Kelvaro - ") + fileName);
        QVERIFY(m_main->isSaved());
        QVERIFY(isProjectFile(fileName));
        const bool compressed = saved.endsWith(QLatin1String(".gz"));
        QCOMPARE(isGzip(fileName), compressed);
        // Dropping the three characters of ".gz" gives the uncompressed name, for example data.kvw
        // for data.kvw.gz. No such file may be left beside the compressed one.
        if (compressed)
            QVERIFY(!QFile::exists(fileName.chopped(3)));

        QCOMPARE(m_main->recentProjects(), (QStringList{fileName, "/a.kvw", "/b.kvw"}));
        QCOMPARE(menuTexts(m_main->ui()->menuRecentProjects),
                 (QStringList{"&1 " + fileName, "&2 /a.kvw", "&3 /b.kvw"}));
        QCOMPARE(m_main->projectFolder()->objectName(), folderName);
        QCOMPARE(m_main->projectFolder()->folderListItem()->text(0), folderName);
    }

    void nextDialogStartsWhereTheLastFileWent()
    {
        openWindow();
        // The subfolder has to exist before the dialog's answer points into it.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
        {
            FileDialogAnswer answer(path(QStringLiteral("sub/data")), plainFilter);
            QVERIFY(m_main->saveProjectAs());
        }
        // Created only after the block above has ended, so the first answer is gone and cannot
        // take the second dialog.
        FileDialogAnswer cancel;
        QVERIFY(!m_main->saveProjectAs());
        QCOMPARE(cancel.directory, path(QStringLiteral("sub")));
    }

    void aSaveSettlesTheProject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("plain") << "x.kvw" << false;
        QTest::newRow("compressed") << "x.kvw.gz" << true;
        // The check for the compressed extension is case-sensitive: x.kvw.GZ is kept as the name,
        // but the content is plain.
        QTest::newRow("capital GZ is no compression") << "x.kvw.GZ" << false;
    }

    void aSaveSettlesTheProject()
    {
        QFETCH(QString, name);
        QFETCH(bool, compressed);
        openWindow();
        const QString fileName = path(name);
        m_main->setProjectName(fileName);
        changeSomething();
        // Undoing the change leaves something to redo, so the save can be seen to clear the redo
        // side as well.
        m_main->project()->undoStack()->undo();
        QVERIFY(m_main->ui()->actionRedo->isEnabled());

        QVERIFY(m_main->saveProject());
        // The name is usable as it stands, so the save starts once and no dialog follows, unlike
        // the two starts of a first Save As.
        QCOMPARE(m_saves->count(), 1);
        QVERIFY(isProjectFile(fileName));
        QCOMPARE(isGzip(fileName), compressed);
        // The listing must hold exactly the saved file, so an intermediate file left under another
        // name fails here.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{name});
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Kelvaro - ") + fileName);
        QVERIFY(m_main->isSaved());
        QVERIFY(!m_main->ui()->actionSaveProject->isEnabled());
        QVERIFY(!m_main->ui()->actionUndo->isEnabled());
        QVERIFY(!m_main->ui()->actionRedo->isEnabled());
        QVERIFY(m_main->project()->undoStack()->isClean());
        // Only Save As records a recent project.
        QVERIFY(m_main->recentProjects().isEmpty());
    }

    void autosaveTimer()
    {
        openWindow();
        // A fresh window has no autosave timer; the first successful save starts it.
        QCOMPARE(m_main->savingTimerId(), 0);
        m_main->setProjectName(path(QStringLiteral("x.kvw")));
        QVERIFY(m_main->saveProject());
        const int id = m_main->savingTimerId();
        QVERIFY(id != 0);
        // Fifteen minutes is the interval when nothing is stored: 15 * 60 * 1000 = 900000 ms.
        QCOMPARE(timerInterval(m_main.get(), id), 900000);

        // Timer events are sent directly instead of waiting for the interval. An event with a
        // foreign id must not save, so the count stays at 1 until the event with the right id
        // raises it to 2.
        QTimerEvent other(id + 1);
        QCoreApplication::sendEvent(m_main.get(), &other);
        QCOMPARE(m_saves->count(), 1);
        QTimerEvent expiry(id);
        QCoreApplication::sendEvent(m_main.get(), &expiry);
        QCOMPARE(m_saves->count(), 2);

        // The interval counts from the last save; the timer keeps whole seconds.
        QTest::qWait(1200);
        auto *dispatcher = QAbstractEventDispatcher::instance();
        // After the wait roughly 898800 of the 900000 ms remain. A save that restarts the timer
        // brings this back close to the full interval. The id is read again after the save because
        // a restart may change it.
        const int remaining = dispatcher->remainingTime(m_main->savingTimerId());
        QVERIFY(m_main->saveProject());
        QCOMPARE(m_saves->count(), 3);
        QVERIFY(dispatcher->remainingTime(m_main->savingTimerId()) > remaining);
        // Restarting must replace the old timer; a second one left running would save at the wrong
        // times.
        QCOMPARE(dispatcher->registeredTimers(m_main.get()).size(), 1);
    }

    void autosaveOff()
    {
        openWindow({{QStringLiteral("General/AutoSave"), false}});
        m_main->setProjectName(path(QStringLiteral("x.kvw")));
        QVERIFY(m_main->saveProject());
        QCOMPARE(m_main->savingTimerId(), 0);
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(m_main.get()).isEmpty());
    }

    void autosaveInterval_data()
    {
        QTest::addColumn<bool>("autoSaving");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("interval");
        QTest::newRow("twenty minutes") << true << 20 << 1200000;
        // Minutes are brought into the range 1 to 100 before use: 0 and -3 give 1 * 60000 ms, and
        // 100000 gives 100 * 60000 = 6000000 ms.
        QTest::newRow("no minutes: one") << true << 0 << 60000;
        QTest::newRow("negative: one") << true << -3 << 60000;
        QTest::newRow("beyond the preferences: a hundred") << true << 100000 << 6000000;
        QTest::newRow("off") << false << 20 << -1;
    }

    void autosaveInterval()
    {
        QFETCH(bool, autoSaving);
        QFETCH(int, minutes);
        QFETCH(int, interval);
        openWindow();
        // Starts from a running five-minute timer, so that the second call has one to replace or
        // stop.
        m_main->setSaveSettings(true, 5);
        const int before = m_main->savingTimerId();
        QVERIFY(before != 0);
        m_main->setSaveSettings(autoSaving, minutes);
        const int id = m_main->savingTimerId();
        QCOMPARE(id != 0, autoSaving);
        // Qt may hand a freed timer id out again. Only when the ids differ can the old one be
        // checked for having stopped.
        if (before != id)
            QCOMPARE(timerInterval(m_main.get(), before), -1);
        // With autosave off the id is 0, for which timerInterval() gives the expected -1.
        QCOMPARE(timerInterval(m_main.get(), id), interval);
        QCOMPARE(QAbstractEventDispatcher::instance()->registeredTimers(m_main.get()).size(),
                 autoSaving ? 1 : 0);
    }

    void storedAutosaveMinutesOutOfRange_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("interval");
        QTest::newRow("none: one") << 0 << 60000;
        QTest::newRow("beyond the preferences: a hundred") << 50000 << 6000000;
    }

    void storedAutosaveMinutesOutOfRange()
    {
        QFETCH(int, minutes);
        QFETCH(int, interval);
        openWindow({{QStringLiteral("General/AutoSaveTime"), minutes}});
        m_main->setProjectName(path(QStringLiteral("x.kvw")));
        QVERIFY(m_main->saveProject());
        QCOMPARE(timerInterval(m_main.get(), m_main->savingTimerId()), interval);
        // The timer takes them within its range; the store keeps what the user wrote.
        const QPointer<ApplicationWindow> alive(m_main.release());
        QVERIFY(alive->close());
        QTRY_VERIFY(alive.isNull());
        // Read after the window is gone, so anything it stores while closing is included: 50000
        // must still be there, not the 100 the timer used.
        QCOMPARE(QSettings().value(QStringLiteral("General/AutoSaveTime")).toInt(), minutes);
    }

    void autosaveWhileTheDialogIsOpenWaitsForIt()
    {
        openWindow();
        m_main->setSaveSettings(true, 20);
        const int id = m_main->savingTimerId();
        changeSomething();
        int savesInDialog = -1;
        // A second dialog would be cancelled, so that a fault ends instead of hanging.
        std::unique_ptr<FileDialogAnswer> second;
        // The callback runs while the first dialog is open and sends a second expiry from inside
        // it. The count is copied out and checked later, once the dialog has been rejected and the
        // outer save has returned.
        ModalDialogAnswerer first([&](QDialog *dialog) {
            second = std::make_unique<FileDialogAnswer>();
            QTimerEvent expiry(id);
            QCoreApplication::sendEvent(m_main.get(), &expiry);
            savesInDialog = m_saves->count();
            dialog->reject();
        });
        // The project is untitled, so this expiry counts as one save and then opens the dialog.
        // The nested expiry must add nothing, neither at once nor after the dialog closes, so the
        // count stays at 1.
        QTimerEvent expiry(id);
        QCoreApplication::sendEvent(m_main.get(), &expiry);
        // Has to come before second is used: the pointer is filled only in the callback, and a
        // failure here ends the test while it is still null.
        QVERIFY(first.seen());
        QCOMPARE(savesInDialog, 1);
        QVERIFY(!second->answered());
        QCOMPARE(m_saves->count(), 1);
        QVERIFY(!m_main->isSaved());
    }

    void aFailedSaveChangesNothingButTheName()
    {
        openWindow({{QStringLiteral("General/RecentProjects"), QStringList{"/a.kvw"}}});
        m_main->setSaveSettings(true, 20);
        const int id = m_main->savingTimerId();
        changeSomething();
        const QString title = m_main->windowTitle();
        const QString fileName = path(QStringLiteral("x.kvw"));
        // Nothing can be written where the new file must go first.
        QVERIFY(QDir().mkdir(fileName + QLatin1String(".new")));

        MessageBoxRecorder abort(QMessageBox::Abort);
        FileDialogAnswer answer(QStringLiteral("x"), plainFilter);
        QVERIFY(!m_main->saveProject());
        QVERIFY(answer.answered());
        QCOMPARE(abort.boxes.size(), 1);
        QCOMPARE(abort.boxes.first().title, QStringLiteral("File save error"));
        // The box names the project the user saves, not the file in between, and says why.
        QVERIFY(abort.boxes.first().text.startsWith(
            QStringLiteral("The file: <br><b>%1</b> cannot be written:<br>").arg(fileName)));
        // The text would end in the line break if no reason followed it.
        QVERIFY(!abort.boxes.first().text.endsWith(QLatin1String("<br>")));
        // The name chosen in the dialog is kept although the save failed, while title, recent
        // projects and root folder name still show the state before it.
        QCOMPARE(m_main->projectName(), fileName);
        QCOMPARE(m_main->windowTitle(), title);
        QVERIFY(!m_main->isSaved());
        QVERIFY(m_main->ui()->actionSaveProject->isEnabled());
        QVERIFY(m_main->ui()->actionUndo->isEnabled());
        QVERIFY(!m_main->project()->undoStack()->isClean());
        // The same id with the same interval shows that a failed save leaves the running timer
        // alone.
        QCOMPARE(m_main->savingTimerId(), id);
        QCOMPARE(timerInterval(m_main.get(), id), 1200000);
        QCOMPARE(m_main->recentProjects(), QStringList{"/a.kvw"});
        QCOMPARE(m_main->projectFolder()->objectName(), QStringLiteral("UNTITLED"));
    }

    void aSaveThatFillsTheDiskLeavesNoNewFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::newRow("plain") << "full" << plainFilter;
        QTest::newRow("compressed") << "full" << compressedFilter;
    }

    void aSaveThatFillsTheDiskLeavesNoNewFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        openWindow();
        changeSomething();
        // Created outside the block, so the recorded boxes can still be examined after the size
        // limit is lifted.
        MessageBoxRecorder boxes;
        {
            // Room for the header, not for the worksheet.
            const FileSizeLimit disk(200);
            FileDialogAnswer answer(typed, filter);
            QVERIFY(!m_main->saveProject());
            QVERIFY(answer.answered());
        }
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Error writing data to disk"));
        // Both rows expect the uncompressed name in the message, even when the compressed filter
        // was chosen. The closing tag directly after it rules out "full.kvw.new" and
        // "full.kvw.gz".
        const QString fileName = path(QStringLiteral("full.kvw"));
        QVERIFY2(boxes.boxes.first().text.contains(QStringLiteral("<em>%1</em>").arg(fileName)),
                 qPrintable(boxes.boxes.first().text));
        QVERIFY(boxes.boxes.first().text.startsWith(
            QStringLiteral("<html>%1<br>").arg(QString::fromLocal8Bit(std::strerror(EFBIG)))));
        // Hidden files are listed too, so a partial file cannot go unnoticed under a dotted name.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY(!m_main->isSaved());
    }

    void folderAsProject_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        QTest::newRow("extension added") << "data" << plainFilter << "data.kvw";
        // Differs from Save As, where a typed "data.kvw" wins over the compressed filter; here the
        // filter adds ".gz" to it.
        QTest::newRow("compressed filter compresses a typed extension")
            << "data.kvw" << compressedFilter << "data.kvw.gz";
        QTest::newRow("typed compressed extension")
            << "data.kvw.gz" << plainFilter << "data.kvw.gz";
    }

    void folderAsProject()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        openWindow();
        m_main->newNote(QStringLiteral("outside"));
        auto *folder = new Folder(m_main->projectFolder(), QStringLiteral("sub"));
        // The second note is created after the change of folder, so it belongs to "sub" while the
        // first stays in the root folder. Only the current folder is written.
        m_main->changeFolder(folder);
        m_main->newNote(QStringLiteral("inside"));
        const QString title = m_main->windowTitle();

        FileDialogAnswer answer(typed, filter);
        m_main->saveAsProject();
        QVERIFY(answer.answered());
        QCOMPARE(answer.title, QStringLiteral("Save project as"));
        QCOMPARE(answer.filters, (QStringList{plainFilter, compressedFilter}));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{saved});
        const QString fileName = path(saved);
        QCOMPARE(isGzip(fileName), saved.endsWith(QLatin1String(".gz")));
        QVERIFY(isProjectFile(fileName));
        const QByteArray text = gunzip(fileName);
        // The window count of 1 and the note that follows it show that the file holds the folder's
        // content alone.
        QVERIFY(text.contains("<windows>\t1\n<note>\ninside\t"));
        QVERIFY(!text.contains("outside"));

        // Writing a folder to its own file is not a save of the open project: it keeps its name,
        // title and unsaved state, gains no recent entry and starts no autosave timer.
        QCOMPARE(m_saves->count(), 0);
        QCOMPARE(m_main->projectName(), QStringLiteral("untitled"));
        QCOMPARE(m_main->windowTitle(), title);
        QVERIFY(!m_main->isSaved());
        QVERIFY(m_main->recentProjects().isEmpty());
        QCOMPARE(m_main->savingTimerId(), 0);
    }

    void recentMenuKeepsTheTenNewest()
    {
        QStringList stored;
        for (int i = 1; i <= 12; ++i)
            stored << QStringLiteral("/p%1.kvw").arg(i);
        // An ampersand marks the shortcut key in a menu text, so one in a file name has to be
        // doubled to be shown, while the stored path keeps a single one.
        stored[1] = QStringLiteral("/a&b.kvw");
        openWindow({{QStringLiteral("General/RecentProjects"), stored}});
        // Of the twelve stored entries the first ten are kept, /p1.kvw to /p10.kvw, with the
        // second one renamed above.
        QCOMPARE(m_main->recentProjects(), stored.mid(0, 10));
        const QStringList texts = menuTexts(m_main->ui()->menuRecentProjects);
        QCOMPARE(texts.size(), 10);
        QCOMPARE(texts.at(0), QStringLiteral("&1 /p1.kvw"));
        QCOMPARE(texts.at(1), QStringLiteral("&2 /a&&b.kvw"));
        QCOMPARE(texts.at(9), QStringLiteral("&10 /p10.kvw"));

        FileDialogAnswer answer(QStringLiteral("new"), plainFilter);
        QVERIFY(m_main->saveProjectAs());
        QCOMPARE(m_main->recentProjects(),
                 QStringList{path(QStringLiteral("new.kvw"))} + stored.mid(0, 9));
        QCOMPARE(m_main->ui()->menuRecentProjects->actions().size(), 10);
    }
};

// Supplies main() with an application object. The class with Q_OBJECT is defined in a source file,
// so its moc output has to be included at the end for the program to link.
QTEST_MAIN(TestApplicationWindowSaving)
#include "tst_ApplicationWindowSaving.moc"
