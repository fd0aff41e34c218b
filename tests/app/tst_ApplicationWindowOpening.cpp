/*
 * Opens, appends, drops and creates projects and checks which main windows exist afterwards. A
 * test usually writes a project to a temporary folder through a throwaway main window, shows a
 * watched one, prepares the answers for its dialogs and then runs the command. The result is read
 * from the list of main windows, the recorded message boxes and the calls noted by the watched
 * window. Main windows live on the heap and may delete themselves, so tests that expect this hold
 * them by QPointer, and cleanup() deletes those that are left.
 */
#include "app/ApplicationWindow.h"
#include "app/FileOpener.h"
#include "common/FileDialogAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "common/TemporarySettings.h"
#include "dialogs/OpenProjectDialog.h"
#include "matrix/Matrix.h"
#include "plot2d/MultiLayer.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include "ui_ApplicationWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <zlib.h>

#include <memory>

namespace {

// A main window that records what its file opener hands on to the plotting of data files,
// the picture loader and the ASCII import, in the order it does.
class WatchedWindow : public ApplicationWindow
{
public:
    using ApplicationWindow::dragEnterEvent;
    using ApplicationWindow::dropEvent;

    // One call of the ASCII import with the options as the file opener passed them, copied so that
    // tests can read them after the drop is over.
    struct Import {
        QStringList files;
        int mode;
        QString separator;
        int ignoredLines;
        bool renameColumns;
        bool stripSpaces;
        bool simplifySpaces;
        bool convertToNumeric;
        QLocale locale;
        // MultiLayer windows present when the import was called. Since a loaded picture adds one,
        // this shows whether pictures were handled first.
        int graphWindowsBefore;
    };

    // One entry per call, made of the kind and the bare file names, such as "plot data.txt". The
    // order of the entries is the order of the calls.
    QStringList calls;
    QList<Import> imports;

    // Data files are not plotted, and none is imported; pictures are shown.
    WatchedWindow()
    {
        // The handlers are replaced in the constructor, before a test can open anything. The null
        // result of the first one is what openKvw() passes back for a data file. The second still
        // loads the picture, so a graph window really appears.
        fileOpener().setHandlers(
            {[this](const QString &fileName) -> ApplicationWindow * {
                 calls << QStringLiteral("plot ") + QFileInfo(fileName).fileName();
                 return nullptr;
             },
             [this](const QString &fileName) {
                 calls << QStringLiteral("image ") + QFileInfo(fileName).fileName();
                 return loadImage(fileName);
             },
             [this](const QStringList &files, int importMode, const AsciiImportOptions &options) {
                 recordImport(files, importMode, options);
             }});
    }

private:
    void recordImport(const QStringList &files, int importMode, const AsciiImportOptions &options)
    {
        QStringList names;
        for (const QString &file : files)
            names << QFileInfo(file).fileName();
        // Files imported together give a single entry, "ascii a.dat b.CSV", so two separate
        // imports would be told apart from one.
        calls << QStringLiteral("ascii ") + names.join(QLatin1Char(' '));
        int graphs = 0;
        // Counted now and not in the test, because windows may be added after the import. The
        // comparison adds 1 for a MultiLayer and 0 for other windows.
        for (MyWidget *window : windowsList())
            graphs += qobject_cast<MultiLayer *>(window) != nullptr;
        imports << Import{files,
                          importMode,
                          options.columnSeparator,
                          options.ignoredLines,
                          options.renameColumns,
                          options.stripSpaces,
                          options.simplifySpaces,
                          options.convertToNumeric,
                          options.asciiImportLocale,
                          graphs};
    }
};

QList<ApplicationWindow *> mainWindows()
{
    // Windows that asked for deleteLater() still exist until the event is delivered. Delivering it
    // here keeps windows already on their way out from being counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<ApplicationWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ApplicationWindow *>(widget))
            windows << window;
    }
    return windows;
}

//! The main window other than \a known; null unless there is exactly one more.
ApplicationWindow *otherMainWindow(const ApplicationWindow *known)
{
    QList<ApplicationWindow *> windows = mainWindows();
    // The cast only matches the list's element type; the window itself is not changed.
    windows.removeAll(const_cast<ApplicationWindow *>(known));
    return windows.size() == 1 ? windows.constFirst() : nullptr;
}

//! What zlib itself says about the data of \a fileName.
QString zlibMessage(const QString &fileName)
{
    gzFile file = gzopen(QFile::encodeName(fileName).constData(), "rb");
    char buffer[256];
    gzread(file, buffer, sizeof buffer);
    int code = Z_OK;
    // The text belongs to the open file, so it is copied into a QString before gzclose(). Asking
    // zlib keeps the test independent of its wording.
    const QString message = QString::fromLocal8Bit(gzerror(file, &code));
    gzclose(file);
    return message;
}

bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // Opening for writing empties an existing file, so this can also replace a project with
    // damaged data. A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QList<TableStatistics *> statisticsIn(const ApplicationWindow *main)
{
    QList<TableStatistics *> found;
    for (MyWidget *window : main->windowsList()) {
        if (auto *statistics = qobject_cast<TableStatistics *>(window))
            found << statistics;
    }
    return found;
}

//! Drops \a files on \a window as the window system hands them over.
void dropFiles(WatchedWindow *window, const QStringList &files)
{
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    // The event keeps only a pointer to the data, and both live on the stack, so the handler must
    // be done with them when it returns. It is called directly, without a drag enter event first.
    QMimeData data;
    data.setUrls(urls);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    window->dropEvent(&drop);
}

} // namespace

// Each test begins with empty settings and a new folder, and ends with all main windows deleted,
// so rows do not see each other's recent projects, files or windows.
class TestApplicationWindowOpening : public QObject
{
    Q_OBJECT

private:
    // Checked in initTestCase(), since init() clears QSettings as a whole before each test.
    TemporarySettings m_settings;
    // Replaced for each test, which removes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    //! A shown main window with nothing unsaved, starting its dialogs in the test's folder.
    template <class Window = WatchedWindow>
    Window *shownWindow()
    {
        // Written before the window is built, so that it starts with this folder.
        QSettings().setValue(QStringLiteral("General/Paths/WorkingDir"), m_dir->path());
        auto *window = new Window;
        window->resize(900, 700);
        window->show();
        // Callers must check for null. The window is not deleted on this path; cleanup() finds it
        // among the top-level widgets.
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        // Showing may not leave unsaved changes behind, or closing the window later would ask
        // whether to save.
        window->savedProject();
        return window;
    }

    //! A project of a worksheet named \a table, written as \a fileName; a name ending in
    //! ".gz" or ".gz~" (in any letter case) is written compressed.
    QString writeProject(const QString &fileName, const QString &table = QStringLiteral("Data"),
                         bool withStatisticsAndLog = false)
    {
        auto source = std::make_unique<ApplicationWindow>();
        Table *written = source->newTable(table, 3, 2);
        if (withStatisticsAndLog) {
            source->newTableStatistics(written, 1, {0});
            source->updateLog(QStringLiteral("Fit done\n"));
        }
        const QString target = path(fileName);
        // For "x.kvw.GZ~" the suffix is found at 5, so the project is saved as "plain-x.kvw",
        // compressed to "plain-x.kvw.gz" and renamed to the wanted name. For "x.KVW" the result is
        // -1 and the project is saved directly under its name.
        const int packed = fileName.lastIndexOf(QLatin1String(".gz"), -1, Qt::CaseInsensitive);
        const QString plain =
            packed < 0 ? target : path(QStringLiteral("plain-") + fileName.left(packed));
        source->saveFolder(source->projectFolder(), plain);
        if (packed >= 0) {
            source->compressProjectFile(plain);
            QFile::rename(plain + QLatin1String(".gz"), target);
        }
        source->savedProject();
        return target;
    }

private slots:
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    void init()
    {
        QSettings().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // The list is a copy, so windows can be deleted while going through it. This also removes
        // windows left by a test that failed halfway.
        for (ApplicationWindow *window : mainWindows()) {
            window->savedProject();
            delete window;
        }
    }

    void openByName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("opens");
        QTest::newRow("project ending in capitals") << "x.KVW"
                                                    << "project";
        QTest::newRow("compressed backup in mixed case") << "x.kvw.GZ~"
                                                         << "project";
        QTest::newRow("script") << "run.PY"
                                << "script";
        // The expected value doubles as the entry in calls, so it must match the form that the
        // plot handler records.
        QTest::newRow("text file") << "data.txt"
                                   << "plot data.txt";
    }

    void openByName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, opens);
        WatchedWindow *main = shownWindow();
        QVERIFY(main);
        const QString file =
            opens == QLatin1String("project") ? writeProject(fileName) : path(fileName);
        if (opens != QLatin1String("project"))
            QVERIFY(writeBytes(file, "1\t2\n"));
        ApplicationWindow *app = main->openKvw(file);
        // Projects and scripts give a window. For a data file the result is that of the plot
        // handler, which is null here.
        QCOMPARE(app != nullptr, !opens.startsWith(QLatin1String("plot")));
        QCOMPARE(main->calls,
                 opens.startsWith(QLatin1String("plot")) ? QStringList{opens} : QStringList());
        if (opens == QLatin1String("project")) {
            QCOMPARE(app->projectName(), file);
            QVERIFY(app->table(QStringLiteral("Data")));
        } else if (opens == QLatin1String("script")) {
            QVERIFY(qobject_cast<Note *>(app->windowsList().value(0)));
        }
        // Opening by name leaves the calling window in place; the command without a name replaces
        // it, as openCommandReplacesWindow() checks.
        QVERIFY(main->isVisible());
    }

    void openCommandReplacesWindow_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("project ending in capitals") << "x.KVW";
        QTest::newRow("compressed backup in mixed case") << "x.kvw.GZ~";
    }

    void openCommandReplacesWindow()
    {
        QFETCH(QString, fileName);
        const QString file = writeProject(fileName);
        // A QPointer turns null when the window is deleted, which is how the test sees the
        // replacement.
        QPointer<WatchedWindow> main = shownWindow();
        QVERIFY(main);
        FileDialogAnswer answer(fileName);
        main->openKvw();
        QVERIFY(answer.answered());
        QCOMPARE(answer.directory, m_dir->path());
        // The old window goes away through the event loop, so its end has to be waited for before
        // the remaining windows are counted.
        QTRY_VERIFY(!main);
        const QList<ApplicationWindow *> windows = mainWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.at(0)->projectName(), file);
        QCOMPARE(QSettings().value(QStringLiteral("General/Paths/WorkingDir")).toString(),
                 m_dir->path());
    }

    void openCommandRefuses_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("current project") << "current.kvw" << true << "File opening error"
                                         << "The file: <b>%1</b> is the current file!";
        // The file holds a real project, so only its name can be the reason for the refusal.
        QTest::newRow("not a project name") << "notes.txt" << false << "File opening error"
                                            << "The file <b>%1</b> is not a valid project file.";
        // The backup beside it is not offered: the file could not even be unpacked.
        QTest::newRow("damaged compressed project")
            << "broken.kvw.gz" << false << "File opening error"
            << "zlib";
    }

    void openCommandRefuses()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, current);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const QString file = writeProject(fileName);
        if (text == QLatin1String("zlib")) {
            // The bytes begin like a gzip file because zlib passes other data through unpacked
            // without an error. What follows is no valid stream, so unpacking fails.
            QVERIFY(writeBytes(file, QByteArray("\x1f\x8b not really compressed")));
            // An intact backup, "broken.kvw.gz~", is placed beside the damaged file to show that
            // it is neither opened nor offered.
            writeProject(fileName + QLatin1Char('~'));
            // "zlib" in the row is only a marker; the expected text is known once the damaged file
            // exists.
            text = zlibMessage(file);
            QVERIFY(!text.isEmpty());
        }
        QPointer<WatchedWindow> main = shownWindow();
        QVERIFY(main);
        if (current)
            main->setProjectName(file);
        MessageBoxRecorder boxes;
        FileDialogAnswer answer(fileName);
        main->openKvw();
        QVERIFY(answer.answered());
        // The list has a single entry, so a second box would fail too. The zlib message has no %1
        // and is used as it is, since arg() needs a place marker.
        QCOMPARE(boxes.texts(),
                 QStringList{title + QStringLiteral(": ")
                             + (text.contains(QLatin1String("%1")) ? text.arg(file) : text)});
        QCOMPARE(boxes.boxes.at(0).parent, main.data());
        QVERIFY(main);
        QCOMPARE(mainWindows().size(), 1);
    }

    void openCommandAppendsAsFolder()
    {
        writeProject(QStringLiteral("part.kvw"));
        QPointer<WatchedWindow> main = shownWindow();
        QVERIFY(main);
        FileDialogAnswer answer(QStringLiteral("part.kvw"));
        // Runs on the open dialog before it is answered, so the mode is already "new folder" when
        // the file is accepted. The window then stays, and the folder takes the file's base name,
        // "part".
        answer.beforeAnswer = [](QFileDialog *dialog) {
            qobject_cast<OpenProjectDialog *>(dialog)->openModeBox()->setCurrentIndex(
                OpenProjectDialog::NewFolder);
        };
        main->openKvw();
        QVERIFY(answer.answered());
        QVERIFY(main);
        QCOMPARE(mainWindows().size(), 1);
        QCOMPARE(main->projectFolder()->subfolders(), QStringList{"part"});
    }

    void openDialogPanelStateKept()
    {
        QPointer<WatchedWindow> main = shownWindow();
        QVERIFY(main);
        {
            // The inner block ends the life of this answer before the next one is set up for the
            // second dialog.
            FileDialogAnswer hide;
            hide.beforeAnswer = [](QFileDialog *dialog) {
                auto *toggle = dialog->findChild<QPushButton *>(QStringLiteral("extensionToggle"));
                // QVERIFY in a lambda leaves only the lambda. The failure is recorded, but the
                // test goes on after the dialog. With empty settings the panel is expected to
                // start open.
                QVERIFY(toggle && toggle->isChecked());
                toggle->click();
            };
            main->openKvw();
            QVERIFY(hide.answered());
        }
        // Starts as true, so the check below fails if the hook never ran.
        bool extended = true;
        FileDialogAnswer look;
        look.beforeAnswer = [&extended](QFileDialog *dialog) {
            extended = qobject_cast<OpenProjectDialog *>(dialog)->isExtended();
        };
        main->openKvw();
        QVERIFY(look.answered());
        QVERIFY(!extended);
        main->close();
        // The setting is read only after the window is gone, since closing may be what writes it.
        QTRY_VERIFY(!main);
        QCOMPARE(QSettings().value(QStringLiteral("General/Dialogs/ExtendedOpenDialog")),
                 QVariant(false));
    }

    void recentEntries_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("kind");
        QTest::newRow("the current project") << "p.kvw"
                                             << "current";
        QTest::newRow("a deleted file") << "p.kvw"
                                        << "deleted";
        QTest::newRow("a folder with an ampersand") << "a&b/p.kvw"
                                                    << "opens";
    }

    void recentEntries()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, kind);
        // Needed for the row with a subfolder; for the others the folder exists already.
        QVERIFY(QDir(m_dir->path()).mkpath(QFileInfo(path(fileName)).path()));
        const QString file = writeProject(fileName);
        if (kind == QLatin1String("deleted"))
            QVERIFY(QFile::remove(file));
        // Stored before the window is built, as the menu is expected to be filled once it is
        // shown.
        QSettings().setValue(QStringLiteral("General/RecentProjects"), QStringList{file});
        QPointer<WatchedWindow> main = shownWindow();
        QVERIFY(main);
        if (kind == QLatin1String("current"))
            main->setProjectName(file);
        QMenu *menu = main->ui()->menuRecentProjects;
        QCOMPARE(menu->actions().size(), 1);
        // A copy, because replace() changes the string in place and the unchanged path is needed
        // for the messages.
        QString shown = file;
        // A single ampersand in a menu text marks the shortcut key, as in "&1". Those in the path
        // are doubled, so "a&b" is shown as it is written.
        QCOMPARE(menu->actions().at(0)->text(),
                 QStringLiteral("&1 ") + shown.replace(QLatin1Char('&'), QLatin1String("&&")));

        MessageBoxRecorder boxes;
        menu->actions().at(0)->trigger();
        if (kind == QLatin1String("opens")) {
            QVERIFY(boxes.boxes.isEmpty());
            QTRY_VERIFY(!main);
            const QList<ApplicationWindow *> windows = mainWindows();
            QCOMPARE(windows.size(), 1);
            QCOMPARE(windows.at(0)->projectName(), file);
            return;
        }
        QVERIFY(main);
        QCOMPARE(mainWindows().size(), 1);
        if (kind == QLatin1String("current")) {
            QCOMPARE(
                boxes.texts(),
                QStringList{QStringLiteral("File opening error: The file: <p><b> %1 </b><p> is "
                                           "the current file!")
                                .arg(file)});
            QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Warning);
            // Refusing the current project keeps its entry, whereas a file that no longer exists
            // loses its entry in both the list and the menu.
            QCOMPARE(main->recentProjects(), QStringList{file});
        } else {
            QCOMPARE(
                boxes.texts(),
                QStringList{QStringLiteral("File Open Error: The file: <b> %1 </b> <p>does not "
                                           "exist anymore!<p>It will be removed from the list.")
                                .arg(file)});
            QCOMPARE(main->recentProjects(), QStringList());
            QVERIFY(menu->actions().isEmpty());
        }
    }

    void appendRefusedByName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<int>("boxes");
        // The content is a valid project, so the single box is caused by the name.
        QTest::newRow("text file holding a project") << "notes.txt" << QStringList() << 1;
        // Accepted, although the name does not end in a project suffix: ".kvw" inside it is
        // enough, and the folder is called "old".
        QTest::newRow("project name inside") << "old.kvw.bak" << QStringList{"old"} << 0;
    }

    void appendRefusedByName()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, folders);
        QFETCH(int, boxes);
        const QString file = writeProject(fileName);
        WatchedWindow *main = shownWindow();
        QVERIFY(main);
        MessageBoxRecorder recorder;
        main->appendProject(file);
        QCOMPARE(recorder.boxes.size(), boxes);
        if (boxes > 0) {
            QCOMPARE(recorder.texts().at(0),
                     QStringLiteral("File opening error: The file: <b>%1</b> is not a "
                                    "Kelvaro project file!")
                         .arg(file));
            QVERIFY(main->recentProjects().isEmpty());
        }
        QCOMPARE(main->projectFolder()->subfolders(), folders);
        // Each written project holds one worksheet, so there are as many windows as appended
        // folders: none when refused, one when accepted.
        QCOMPARE(main->windowsList().size(), folders.size());
    }

    void appendLeavesOutStatisticsAndLog()
    {
        const QString file = writeProject(QStringLiteral("run.kvw"), QStringLiteral("Data"), true);
        WatchedWindow *main = shownWindow();
        QVERIFY(main);
        // Takes the name "Data" first, so the appended worksheet has to be renamed. That is what
        // the one message box reports.
        main->newTable(QStringLiteral("Data"), 2, 2);
        main->savedProject();
        MessageBoxRecorder renamed;
        main->appendProject(file);
        QCOMPARE(renamed.boxes.size(), 1);
        QCOMPARE(main->projectFolder()->subfolders(), QStringList{"run"});
        const QList<MyWidget *> appended = main->projectFolder()->folders().at(0)->windowsList();
        // The file holds a worksheet and its statistics, but only the worksheet arrives.
        QCOMPARE(appended.size(), 1);
        QVERIFY(qobject_cast<Table *>(appended.at(0)));
        QVERIFY(appended.at(0)->name() != QLatin1String("Data"));
        QVERIFY(statisticsIn(main).isEmpty());
        QCOMPARE(main->resultsLog(), QString());
        QVERIFY(main->changedWindowNames().isEmpty());
        QCOMPARE(main->recentProjects().value(0), file);
        QCOMPARE(main->currentFolder(), main->projectFolder());
    }

    //! What a project of several windows, one of them minimised, reads into comes up
    //! unmodified.
    void openedProjectIsUnmodifiedWhenShown()
    {
        WatchedWindow *main = shownWindow();
        QVERIFY(main);
        Table *minimised = main->newTable(QStringLiteral("Data"), 3, 2);
        Matrix *source = main->newMatrix(QStringLiteral("Heights"), 4, 4);
        // The 3D plot is made from the active window, so the matrix has to be active and the
        // worksheet is minimized only afterwards.
        main->workspace()->setActiveSubWindow(source->frame());
        main->plot3DMatrix(4);
        minimised->setMinimized();
        const QString file = path(QStringLiteral("windows.kvw"));
        main->setProjectName(file);
        QVERIFY(main->saveProject());
        QVERIFY(main->isSaved());

        main->savedProject();
        ApplicationWindow *app = main->openKvw(file);
        QVERIFY(app);
        QVERIFY(QTest::qWaitForWindowExposed(app));
        app->activateWindow();
        // Gives late show and activation events time to arrive, as they could still mark the
        // project as modified.
        QTest::qWait(200);
        QVERIFY(app->isSaved());
        // The worksheet, the matrix and the 3D plot.
        QCOMPARE(app->windowsList().size(), 3);
    }

    //! Closing asks the save question exactly while the project is not saved.
    void appendMarksProjectModified()
    {
        const QString file = writeProject(QStringLiteral("run.kvw"));
        WatchedWindow *main = shownWindow();
        QVERIFY(main);
        main->appendProject(file);
        // shownWindow() marked the project as saved, so the change can come only from appending.
        QVERIFY(!main->isSaved());
    }

    void appendNumbersFolders()
    {
        const QString file = writeProject(QStringLiteral("p.kvw"));
        WatchedWindow *main = shownWindow();
        QVERIFY(main);
        // The worksheets of the later copies are renamed, which the user is told.
        MessageBoxRecorder renamed;
        for (int i = 0; i < 3; ++i)
            main->appendProject(file);
        // The first copy keeps the plain name, and numbering starts at 1 with the second.
        QCOMPARE(main->projectFolder()->subfolders(), (QStringList{"p", "p1", "p2"}));
    }

    void newProject_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("from a maximized window") << true;
        QTest::newRow("from a normal window") << false;
    }

    void newProject()
    {
        QFETCH(bool, maximized);
        QPointer<WatchedWindow> main = shownWindow();
        QVERIFY(main);
        if (maximized) {
            main->showMaximized();
            // The window system may maximize the window with a delay; newKvw() must not run before
            // that, or there would be no state to take over.
            QTRY_VERIFY(main->isMaximized());
        }
        main->newKvw();
        QTRY_VERIFY(!main);
        const QList<ApplicationWindow *> windows = mainWindows();
        QCOMPARE(windows.size(), 1);
        ApplicationWindow *app = windows.at(0);
        QVERIFY(app->isVisible());
        QCOMPARE(app->isMaximized(), maximized);
        QVERIFY(app->isSaved());
        QCOMPARE(app->windowsList().size(), 1);
        const auto *table = qobject_cast<Table *>(app->windowsList().at(0));
        QVERIFY(table);
        QCOMPARE(table->numRows(), 30);
        QCOMPARE(table->numCols(), 2);
    }

    void dropProject_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "run.kvw";
        QTest::newRow("ending in capitals") << "x.KVW";
        QTest::newRow("compressed backup in mixed case") << "x.kvw.GZ~";
    }

    void dropProject()
    {
        QFETCH(QString, fileName);
        const QString file = writeProject(fileName);
        QPointer<WatchedWindow> main = shownWindow();
        QVERIFY(main);
        dropFiles(main, {file});
        QVERIFY(main);
        QVERIFY(main->isVisible());
        // Unlike the open command, a drop keeps the window it was made on, so exactly one further
        // main window is expected.
        ApplicationWindow *opened = otherMainWindow(main);
        QVERIFY(opened);
        QCOMPARE(opened->projectName(), file);
        QVERIFY(main->calls.isEmpty());
    }

    void dropUnknownSuffix()
    {
        // It ends in ".dat" like the file imported in dropDataAndPicture(), but has another dot
        // before that. The last suffix alone therefore does not make it a data file, and nothing
        // is plotted, imported or opened.
        const QString file = path(QStringLiteral("results.2016.dat"));
        QVERIFY(writeBytes(file, "1\t2\n"));
        WatchedWindow *main = shownWindow();
        QVERIFY(main);
        dropFiles(main, {file});
        QVERIFY(main->calls.isEmpty());
        QVERIFY(main->windowsList().isEmpty());
        QCOMPARE(mainWindows().size(), 1);
    }

    void dropDataAndPicture()
    {
        QSettings settings;
        // The space is stored as "\s"; the import must receive the separator with a real space, ";
        // ".
        settings.setValue(QStringLiteral("ImportASCII/ColumnSeparator"), QStringLiteral(";\\s"));
        settings.setValue(QStringLiteral("ImportASCII/IgnoreLines"), 2);
        settings.setValue(QStringLiteral("ImportASCII/RenameColumns"), false);
        settings.setValue(QStringLiteral("ImportASCII/StripSpaces"), true);
        settings.setValue(QStringLiteral("ImportASCII/SimplifySpaces"), true);
        settings.setValue(QStringLiteral("ImportASCII/ConvertToNumeric"), false);
        settings.setValue(QStringLiteral("ImportASCII/AsciiImportLocale"), QStringLiteral("de_DE"));
        const QString first = path(QStringLiteral("a.dat"));
        const QString picture = path(QStringLiteral("pic.png"));
        const QString second = path(QStringLiteral("b.CSV"));
        QVERIFY(writeBytes(first, "1;2\n"));
        QVERIFY(writeBytes(second, "3;4\n"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        WatchedWindow *main = shownWindow();
        QVERIFY(main);

        dropFiles(main, {first, picture, second});
        // The picture was dropped between the data files but is handled first, and the two data
        // files are then gathered into one import in the order they were dropped.
        QCOMPARE(main->calls, (QStringList{"image pic.png", "ascii a.dat b.CSV"}));
        const WatchedWindow::Import &import = main->imports.at(0);
        // One graph window existed at the time of the import, the one made for the picture.
        QCOMPARE(import.graphWindowsBefore, 1);
        QCOMPARE(import.mode, 0);
        QCOMPARE(import.files, (QStringList{first, second}));
        QCOMPARE(import.separator, QStringLiteral("; "));
        QCOMPARE(import.ignoredLines, 2);
        QCOMPARE(import.renameColumns, false);
        QCOMPARE(import.stripSpaces, true);
        QCOMPARE(import.simplifySpaces, true);
        QCOMPARE(import.convertToNumeric, false);
        // Built from the stored name "de_DE", so the import must get this locale and not the
        // default one.
        QCOMPARE(import.locale, QLocale(QStringLiteral("de_DE")));
    }

    void dragEnter_data()
    {
        QTest::addColumn<QString>("carried");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("files") << "urls" << true;
        QTest::newRow("a picture") << "image" << true;
        QTest::newRow("text") << "text" << false;
    }

    void dragEnter()
    {
        QFETCH(QString, carried);
        QFETCH(bool, accepted);
        WatchedWindow *main = shownWindow();
        QVERIFY(main);
        QMimeData data;
        if (carried == QLatin1String("urls"))
            data.setUrls({QUrl::fromLocalFile(path(QStringLiteral("a.dat")))});
        else if (carried == QLatin1String("image"))
            data.setImageData(QImage(4, 4, QImage::Format_RGB32));
        else
            data.setText(QStringLiteral("words"));
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that an accepted event can only be the work of the handler. For plain
        // text it has to stay cleared.
        enter.setAccepted(false);
        main->dragEnterEvent(&enter);
        QCOMPARE(enter.isAccepted(), accepted);
    }
};

QTEST_MAIN(TestApplicationWindowOpening)
#include "tst_ApplicationWindowOpening.moc"
