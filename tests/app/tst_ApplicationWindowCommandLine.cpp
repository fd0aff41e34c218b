/*
 * Feeds command lines to a main window and checks which window is left and what it holds. m_start
 * plays the window built at program start: a file that opens brings a new main window and m_start
 * disappears, while refused arguments leave it in place. Tests therefore wait for m_start to
 * become null before they look up the other window. Version and help end the process, so for them
 * this executable starts itself again with an environment variable set, and main() then runs the
 * real start-up. All tests share one temporary folder as working directory.
 */
#include "app/ApplicationWindow.h"
#include "app/ProgramStart.h"
#include "common/MessageBoxRecorder.h"
#include "common/TemporarySettings.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "widgets/Folder.h"

#include <QDockWidget>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// Set in the program that the test starts: it runs the real start-up with its arguments and
// writes every box it would show to the standard output instead.
const char probeVariable[] = "KELVARO_COMMAND_LINE_PROBE";

// Picks the main windows from all top-level widgets. A window that is waiting for its deletion is
// still listed, so callers let m_start vanish before they count.
QList<ApplicationWindow *> mainWindows()
{
    QList<ApplicationWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ApplicationWindow *>(widget))
            windows << window;
    }
    return windows;
}

void writeFile(const QString &fileName, const QByteArray &content)
{
    // The QFile closes when it goes out of scope, so the content is complete on disk before the
    // caller hands the name to the program.
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestApplicationWindowCommandLine : public QObject
{
    Q_OBJECT

private:
    TemporarySettings m_settings;
    // Holds the files that the tests create and serves as the working directory. It is removed
    // with the test object, so cleanupTestCase() leaves it first.
    QTemporaryDir m_folder;
    // The working directory from before the tests, to return to at the end.
    QString m_startDir;
    //! The window that the program builds first, as it is built at start.
    QPointer<ApplicationWindow> m_start;

    QString path(const QString &name) const { return m_folder.filePath(name); }

    //! The one main window besides the start-up window; null unless there is exactly one.
    ApplicationWindow *openedWindow() const
    {
        // Once the start-up window is gone, m_start yields null, and removing null from the list
        // changes nothing. While it still exists, it is left out of the count.
        QList<ApplicationWindow *> windows = mainWindows();
        windows.removeAll(m_start.data());
        return windows.size() == 1 ? windows.first() : nullptr;
    }

    //! A project file \a name holding one worksheet.
    QString project(const QString &name)
    {
        // Lives on the stack, so it is gone on return and does not show up in mainWindows().
        ApplicationWindow source;
        source.newTable();
        const QString fileName = path(name);
        source.saveFolder(source.projectFolder(), fileName);
        // Clears the modified state before the window is destroyed.
        source.savedProject();
        return fileName;
    }

    //! Builds the start-up window again, with the settings as they are now.
    void restart()
    {
        // On the first call m_start is null, and deleting null does nothing. Later calls remove
        // the old window before the new one is built, so there are never two start-up windows.
        delete m_start;
        m_start = new ApplicationWindow;
        m_start->applyUserSettings();
        // Gives the window its one worksheet, which emptyAsciiFileLeavesTheStartWindow() counts.
        m_start->newTable();
        // Unsaved changes would raise the question about saving when a file replaces this window.
        m_start->savedProject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_folder.isValid());
        // The program finds its translations in "translations" below the working directory.
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("translations")));
        // The test's own translation is copied under the name that the program looks for when it
        // is asked for "de". Without it the German cases would end in the refusal of an unknown
        // language.
        QVERIFY(QFile::copy(
            QStringLiteral(TEST_TRANSLATIONS_DIR "/tst_ApplicationWindowCommandLine_de.qm"),
            path(QStringLiteral("translations/Kelvaro_de.qm"))));
        // Has to be read before the directory changes. The relative folder "translations" is found
        // only from inside m_folder.
        m_startDir = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
    }

    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    void init()
    {
        // Before restart(), so that the new window starts from defaults and not from what the
        // previous row stored.
        QSettings().clear();
        restart();
    }

    void cleanup()
    {
        // Runs after a failed test as well and removes whatever windows it left. The loop walks
        // over a list of its own, so deleting is fine, and m_start turns null along with its
        // window.
        for (ApplicationWindow *window : mainWindows()) {
            window->savedProject();
            delete window;
        }
    }

    void languageSwitchesBeforeTheProjectOpens_data()
    {
        QTest::addColumn<bool>("languageFirst");
        QTest::newRow("language, then project") << true;
        // The last argument is an option: there is no file to open.
        QTest::newRow("project, then language") << false;
    }

    void languageSwitchesBeforeTheProjectOpens()
    {
        QFETCH(bool, languageFirst);
        const QString fileName = project(QStringLiteral("german.kvw"));
        const QString language = QStringLiteral("-l=de");
        MessageBoxRecorder boxes;
        // The same two arguments in both orders; only the last one is ever taken as the file.
        m_start->parseCommandLineArguments(languageFirst ? QStringList{language, fileName}
                                                         : QStringList{fileName, language});
        QCOMPARE(boxes.texts(), QStringList());
        if (languageFirst) {
            // The replacement may finish only in the event loop, so the test waits before it looks
            // for the new window.
            QTRY_VERIFY(m_start.isNull());
            ApplicationWindow *opened = openedWindow();
            QVERIFY(opened);
            QCOMPARE(opened->windowTitle(), QStringLiteral("Kelvaro - ") + fileName);
            // The German title in the new window shows that the language was switched before that
            // window was built.
            QCOMPARE(opened->explorerWindow()->windowTitle(), QStringLiteral("Projekt-Explorer"));
            QCOMPARE(opened->appLanguage(), QStringLiteral("de"));
            // The new window starts in the folder of the file and keeps it.
            QCOMPARE(opened->workingDir(), m_folder.path());
            QCOMPARE(QSettings().value(QStringLiteral("General/Paths/WorkingDir")).toString(),
                     m_folder.path());
        } else {
            QVERIFY(m_start);
            // The language still takes effect, but in the start-up window itself, as no other
            // window is opened.
            QCOMPARE(mainWindows().size(), 1);
            QCOMPARE(m_start->explorerWindow()->windowTitle(), QStringLiteral("Projekt-Explorer"));
        }
        // Back to the source language for the next case.
        for (ApplicationWindow *window : mainWindows())
            window->switchToLanguage(QStringLiteral("en"));
    }

    void unknownLanguageIsRefused()
    {
        // Remembered so that the last check can show that a refused language changes nothing.
        const QString language = m_start->appLanguage();
        MessageBoxRecorder boxes;
        // The long form of the option; the language test uses the short one.
        m_start->parseCommandLineArguments({QStringLiteral("--lang=xx")});
        QCOMPARE(
            boxes.texts(),
            QStringList{"Error: <b> xx </b>: Wrong locale option or no translation available!"});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(m_start->appLanguage(), language);
    }

    void executeOptionRunsTheFileAsAScript_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("short") << "-x";
        QTest::newRow("long") << "--execute";
        // The options are told apart by how they begin.
        QTest::newRow("short, more letters") << "-xyz";
        QTest::newRow("long, more letters") << "--executefoo";
    }

    void executeOptionRunsTheFileAsAScript()
    {
        QFETCH(QString, option);
        const QString fileName = path(QStringLiteral("script.txt"));
        // Under muParser an incomplete expression, whose error the run writes below it.
        writeFile(fileName, "1+");
        MessageBoxRecorder boxes;
        m_start->parseCommandLineArguments({option, fileName});
        QCOMPARE(boxes.texts(), QStringList());
        QTRY_VERIFY(m_start.isNull());
        ApplicationWindow *opened = openedWindow();
        QVERIFY(opened);
        const QList<MyWidget *> windows = opened->projectFolder()->windowsList();
        // The script's window holds nothing but the note: the worksheet of the start-up window
        // does not come along.
        QCOMPARE(windows.size(), 1);
        auto *note = qobject_cast<Note *>(windows.first());
        QVERIFY(note);
        // The program writes its output below the script behind "#> ". Finding it proves that the
        // script was run and not merely loaded; on failure the text of the note is printed.
        QVERIFY2(note->text().contains(QLatin1String("\n#> ")), qPrintable(note->text()));
    }

    void unknownOptionIsReportedAndTheFileStillOpens_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("unknown letter") << "-q";
        // There is no end-of-options marker.
        QTest::newRow("double dash") << "--";
    }

    void unknownOptionIsReportedAndTheFileStillOpens()
    {
        QFETCH(QString, option);
        const QString fileName = project(QStringLiteral("after-option.kvw"));
        MessageBoxRecorder boxes;
        // The unknown option comes first, so the project is still the last argument and gets
        // opened after the box.
        m_start->parseCommandLineArguments({option, fileName});
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("Error: <b> %1 </b> unknown command line option!\nType "
                                            "'Kelvaro -h' to see the list of the valid options.")
                                 .arg(option)});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QTRY_VERIFY(m_start.isNull());
        ApplicationWindow *opened = openedWindow();
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Kelvaro - ") + fileName);
    }

    void onlyTheLastFileOpens()
    {
        // Both projects exist, so the empty list of boxes shows that the earlier one is passed
        // over in silence, not reported as missing.
        const QString first = project(QStringLiteral("first.kvw"));
        const QString last = project(QStringLiteral("last.kvw"));
        MessageBoxRecorder boxes;
        m_start->parseCommandLineArguments({first, last});
        QCOMPARE(boxes.texts(), QStringList());
        QTRY_VERIFY(m_start.isNull());
        ApplicationWindow *opened = openedWindow();
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Kelvaro - ") + last);
    }

    void unusableFilesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The folder exists, yet it is not taken for a missing file.
        QTest::newRow("directory") << "translations"
                                   << "<b>%1</b> is a directory, please specify a file name!";
        QTest::newRow("missing") << "missing.kvw"
                                 << "The file: <b>%1</b> doesn't exist!";
    }

    void unusableFilesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The full path goes to the program and also fills the %1 of the expected message.
        const QString fileName = path(name);
        MessageBoxRecorder boxes;
        m_start->parseCommandLineArguments({fileName});
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("File opening error: ") + message.arg(fileName)});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        // Lets work that was posted for later run first; otherwise the window could still be
        // replaced after the checks.
        QCoreApplication::processEvents();
        QVERIFY(m_start);
        QCOMPARE(mainWindows().size(), 1);
        // The folder of a file is remembered only if the file opens; compare the language test,
        // where it is stored.
        QVERIFY(!QSettings().contains(QStringLiteral("General/Paths/WorkingDir")));
    }

    void asciiFileIsPlottedInTheWindowThatReplacesTheStartWindow_data()
    {
        QTest::addColumn<bool>("renameColumns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("names");
        // The file has four lines. If the first one names the columns, 3 rows of data remain; if
        // not, all 4 are data and the columns keep the names 1, 2 and 3.
        QTest::newRow("first line names the columns") << true << 3 << QStringList({"t", "u", "v"});
        QTest::newRow("first line is data") << false << 4 << QStringList({"1", "2", "3"});
    }

    void asciiFileIsPlottedInTheWindowThatReplacesTheStartWindow()
    {
        QFETCH(bool, renameColumns);
        QFETCH(int, rows);
        QFETCH(QStringList, names);
        const QString fileName = path(QStringLiteral("data.dat"));
        // The remembered options skip a line: the command line never does.
        QSettings().setValue(QStringLiteral("ImportASCII/IgnoreLines"), 1);
        QSettings().setValue(QStringLiteral("ImportASCII/RenameColumns"), renameColumns);
        // init() has already built a window from empty settings, so it has to be built again to
        // pick up these two values.
        restart();
        writeFile(fileName, "t\tu\tv\n1\t2\t5\n2\t4\t6\n3\t8\t7\n");
        MessageBoxRecorder boxes;
        m_start->parseCommandLineArguments({fileName});
        QCOMPARE(boxes.texts(), QStringList());
        QCoreApplication::processEvents();
        // The busy cursor of the import has to be taken back; overrideCursor() is null when none
        // is set.
        QVERIFY(!QApplication::overrideCursor());
        QTRY_VERIFY(!m_start);

        QCOMPARE(mainWindows().size(), 1);
        ApplicationWindow *plotted = mainWindows().constFirst();
        QVERIFY(plotted->isMaximized());
        Table *table = nullptr;
        MultiLayer *graph = nullptr;
        // Sorts the windows by kind without relying on their order. The count of 2 below rules out
        // extra windows, such as the worksheet of the start-up window.
        for (MyWidget *window : plotted->windowsList()) {
            if (auto *t = qobject_cast<Table *>(window))
                table = t;
            else if (auto *g = qobject_cast<MultiLayer *>(window))
                graph = g;
        }
        QCOMPARE(plotted->windowsList().size(), 2);
        QVERIFY(table && graph);
        QCOMPARE(table->numRows(), rows);
        QCOMPARE(table->colNames(), names);
        QCOMPARE(table->captionPolicy(), MyWidget::Both);
        QCOMPARE(graph->layers(), 1);
        // Three columns make two curves, as one column supplies the X values.
        QCOMPARE(graph->activeGraph()->curves(), 2);
    }

    void emptyAsciiFileLeavesTheStartWindow()
    {
        const QString fileName = path(QStringLiteral("empty.dat"));
        writeFile(fileName, QByteArray());
        MessageBoxRecorder boxes;
        m_start->parseCommandLineArguments({fileName});
        // Waits, because a second main window may exist for a moment; in the end only the start-up
        // window may be left.
        QTRY_COMPARE(mainWindows(), QList<ApplicationWindow *>{m_start.data()});
        // It still has its own worksheet and nothing from the empty file.
        QCOMPARE(m_start->windowsList().size(), 1);
        QVERIFY(!QApplication::overrideCursor());
    }

    void versionAndHelpEndTheProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        // The expected output has the form that the hook in main() prints: the box title, a colon
        // with a space, the text and a line break. So "Kelvaro - Version" is the title and the
        // rest is the text. In the last row the missing file and the unknown option after -v must
        // leave no trace in the output.
        const QString version = QStringLiteral(
            "Kelvaro - Version: 0.01A-alpha\nReleased: March 10, 2016\nOriginal author: "
            "The Kelvaro developers <developers@kelvaro.org>\n\n");
        const QString usage = QStringLiteral(
            "Kelvaro - Help: \nUsage: Kelvaro [options] [file_name]\n\nValid options are:\n"
            "-h or --help: show command line options\n"
            "-l=XX or --lang=XX: start Kelvaro in language XX ('en', 'fr', 'de', ...)\n"
            "-v or --version: print Kelvaro version and release date\n"
            "-x or --execute: execute the script file given as argument\n\n"
            "'file_name' can be any .kvw, .kvw.gz, .py or ASCII file\n\n");
        QTest::newRow("version") << QStringList{"-v"} << version;
        QTest::newRow("long version") << QStringList{"--version"} << version;
        QTest::newRow("help") << QStringList{"-h"} << usage;
        QTest::newRow("long help") << QStringList{"--help"} << usage;
        // Options before it have taken effect; nothing after it runs.
        QTest::newRow("version after a language and a file")
            << QStringList{"-l=de", "missing.kvw", "-v", "-q"}
            << QStringLiteral(
                   "Kelvaro - Fassung: 0.01A-alpha\nErschienen: March 10, 2016\nOriginal author: "
                   "The Kelvaro developers <developers@kelvaro.org>\n\n");
    }

    void versionAndHelpEndTheProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        // Declared before the process so that it outlives it; the last check looks into it after
        // the program has ended.
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the presence of the variable counts, not its value.
        environment.insert(QLatin1String(probeVariable), QStringLiteral("1"));
        // The started program keeps its settings away from the user's.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        program.setProcessEnvironment(environment);
        // The started program needs this directory to find the German translation.
        program.setWorkingDirectory(m_folder.path());
        // Warnings go to the error output of the test, so the standard output holds nothing but
        // the boxes.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable, whose main() takes the other branch because of the
        // variable.
        program.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(program.waitForFinished(60000));
        // A crash is told apart from a regular end here; the exit code means something only after
        // a regular end.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), output);
        // No settings were written.
        QVERIFY(QDir(home.path()).isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Tested before a QApplication is created: a process can have only one, and in this branch the
    // start-up code gets the untouched arguments.
    if (qEnvironmentVariableIsSet(probeVariable)) {
        // Answers each box with Ok at once. The program runs unattended, and a real box would hold
        // it until the time limit of the test.
        MessageBoxHook::install([](const MessageBoxHook::Request &box) {
            std::fputs(qPrintable(box.title + QStringLiteral(": ") + box.text + QLatin1Char('\n')),
                       stdout);
            // Output to a pipe is buffered, so it is pushed out with each box and does not depend
            // on how the program ends.
            std::fflush(stdout);
            return QMessageBox::Ok;
        });
        return startProgram(argc, argv);
    }
    // Created before the test object and destroyed after it, as the tests build widgets. The
    // branch above is the reason for writing main() by hand in place of QTEST_MAIN.
    QApplication app(argc, argv);
    TestApplicationWindowCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ApplicationWindowCommandLine.moc"
