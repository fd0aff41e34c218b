/*
 * Writes projects with a main window, often edits the saved text, and checks what a second main
 * window makes of it on opening or what the first one gains on appending. The slots cover header
 * lines, folders, logs, undo history, compressed and damaged files, sections too large for the
 * memory, cancelling and backup copies. Fixtures build and save the windows, open() keeps the new
 * main window for cleanup(), and ReadingWatcher looks into a reading while it runs. Refusals must
 * leave the first window's project as it was, and mainWindowCount() shows that no second one stays
 * behind.
 */
#include "app/ApplicationWindow.h"
#include "common/FileBytes.h"
#include "common/FolderWithRow.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/PlacedWindow.h"
#include "common/WindowsOfKind.h"
#include "core/Project.h"
#include "plot2d/Graph.h"
#include "core/MemoryBudget.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "ui_ApplicationWindow.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <qwt3d_surfaceplot.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Lines that look exactly like the tags of a project file. Inside a note they are text, and a
// reader that went by lines alone would end the folder, open others or start the log here.
const QString awkwardNote =
    QStringLiteral("before\n<log>\n</folder>\n<multiLayer>\n<folder>\tX\nafter");

//! What the progress dialog of a reading showed as each project window joined its main window.
struct Sighting {
    // The class name of the window, such as Table or MultiLayer.
    QString kind;
    QString label;
    // The number of windows the header announces, or 0 when its count cannot be read.
    int maximum;
};

// Watches a reading from inside: every project window that gets its place in a workspace is
// noted with the progress dialog's state at that moment, and \a onWindow may act on it.
class ReadingWatcher : public QObject
{
public:
    // The caller is the main window that starts the reading, as the progress dialog is looked for
    // among its children; the callback may be left empty.
    ReadingWatcher(QWidget *caller,
                   std::function<void(MyWidget *, QProgressDialog *)> onWindow = {})
        : m_caller(caller), m_onWindow(std::move(onWindow))
    {
        // A filter on the application object sees the events of the objects in this thread before
        // they do, so the windows need not be known beforehand.
        qApp->installEventFilter(this);
    }
    ~ReadingWatcher() override { qApp->removeEventFilter(this); }

    QList<Sighting> sightings;

    // One line per window, such as "Table Window: 1/4", in the order in which the windows joined.
    QStringList labels() const
    {
        QStringList result;
        for (const Sighting &seen : sightings)
            result << seen.kind + QLatin1Char(' ') + seen.label;
        return result;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<MyWidget *>(object);
        // Being given a parent is what marks the joining of the workspace. It may happen more than
        // once to a window, so those already noted are skipped.
        if (event->type() != QEvent::ParentChange || !window || m_seen.contains(window))
            return false;
        // Without a dialog no reading is under way. The window is then left unnoted, so that a
        // later change of parent during a reading still counts.
        auto *progress = m_caller->findChild<QProgressDialog *>();
        if (!progress)
            return false;
        // Noted before the callback runs: if that causes another change of parent for the same
        // window, the window is not reported twice.
        m_seen << window;
        sightings << Sighting{QString::fromLatin1(window->metaObject()->className()),
                              progress->labelText(), progress->maximum()};
        if (m_onWindow)
            m_onWindow(window, progress);
        // False lets the event go on to its object; the watcher merely looks on.
        return false;
    }

private:
    QWidget *m_caller;
    std::function<void(MyWidget *, QProgressDialog *)> m_onWindow;
    // The pointers are compared and not followed, so it does no harm when a window noted here is
    // deleted by a cancelled reading.
    QList<QObject *> m_seen;
};

QString readText(const QString &fileName)
{
    return QString::fromUtf8(fileContents(fileName));
}

bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // True when the whole of the bytes went out; a failed open or a short write gives false, which
    // the callers check.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeText(const QString &fileName, const QString &text)
{
    return writeBytes(fileName, text.toUtf8());
}

int mainWindowCount()
{
    // A refused window may be waiting for deleteLater(), and would still be listed among the top
    // level widgets. Delivering the deferred deletions first leaves those that really stay; 1
    // means m_main alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<ApplicationWindow *>(widget) != nullptr;
    return count;
}

MultiLayer *graphWindow(ApplicationWindow *main, const QString &name)
{
    MultiLayer *window = main->newGraph(name);
    // Sets the exact name, whatever newGraph() made of the one it was given, because the tests
    // look for it in the saved text and in messages.
    window->setName(name);
    return window;
}

//! \a text with the first \a size after the first section \a tag made \a asked, the section's
//! length line counting the whole XML still; empty when \a text has no such section.
QString resized(QString text, const QString &tag, const QString &size, const QString &asked)
{
    // The line feeds around the tag make it match a whole line, and the + 1 steps over the first
    // of them. When the tag is missing, -1 + 1 gives 0, which the check below catches.
    const int tagAt = text.indexOf(QLatin1Char('\n') + tag + QLatin1Char('\n')) + 1;
    const int lengthAt = tagAt + tag.size() + 1;
    const int lengthEnd = text.indexOf(QLatin1Char('\n'), lengthAt);
    // Searched from the end of the length line on, so the match lies inside the section or after
    // it, not before.
    const int sizeAt = text.indexOf(size, lengthEnd);
    if (tagAt <= 0 || sizeAt < 0)
        return QString();
    // The length line has to go on telling the true number of characters. Making index="0" (9
    // characters) into index="99999999" (16) adds 7.
    const int length =
        text.mid(lengthAt, lengthEnd - lengthAt).toInt() + asked.size() - size.size();
    // The later place is replaced first: a new length with more digits would shift everything
    // after it and make sizeAt wrong.
    text.replace(sizeAt, size.size(), asked);
    text.replace(lengthAt, lengthEnd - lengthAt, QString::number(length));
    return text;
}

} // namespace

class TestApplicationWindowProjectReader : public MainWindowTest
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Turns null by itself when the window is deleted, so cleanup() does not delete it a second
    // time.
    QPointer<ApplicationWindow> m_opened;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    void add3DPlot(const QString &name)
    {
        placedWindow(m_main.get(), new Graph3D(), name)
            ->addFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
    }

    //! Two worksheets, a statistics table on the first, a graph window and, \a with3D, a 3D
    //! plot, saved as \a name.
    QString saveMixedProject(const QString &name, bool with3D)
    {
        // Gives four windows, the statistics table counted, or five with the 3D plot; the header
        // line <windows> and the labels in the tests follow from that.
        Table *first = m_main->newTable(QStringLiteral("Table1"), 3, 2);
        m_main->newTable(QStringLiteral("Table2"), 4, 2);
        m_main->newTableStatistics(first, 1, {0});
        graphWindow(m_main.get(), QStringLiteral("Graph1"));
        if (with3D)
            add3DPlot(QStringLiteral("Graph2"));
        const QString fileName = path(name);
        m_main->saveFolder(m_main->projectFolder(), fileName);
        return fileName;
    }

    //! A worksheet "Data" of numbers with a graph of its second column, and a matrix, saved as
    //! \a name.
    QString savePlottedProject(const QString &name)
    {
        Table *table = m_main->newTable(QStringLiteral("Data"), 3, 2);
        for (int row = 0; row < 3; ++row) {
            // The first column gets 1, 2, 3 and the second 10, 20, 30, so the last cell of the
            // second, which contentsOf() prints, is 30.
            table->setCell(row, 0, row + 1);
            table->setCell(row, 1, 10 * (row + 1));
        }
        m_main->multilayerPlot(table, {QStringLiteral("Data_2")}, 0);
        m_main->newMatrix(QStringLiteral("M"), 2, 2);
        const QString fileName = path(name);
        m_main->saveFolder(m_main->projectFolder(), fileName);
        return fileName;
    }

    //! What the user sees of \a app's worksheets, matrices and plotted curves.
    static QStringList contentsOf(ApplicationWindow *app)
    {
        // One line per window: a worksheet as "Data 3x2 30" with its size and the cell in row 2,
        // column 1, a graph as its name and curves, and other windows as their name. The row 2
        // read here needs worksheets of at least three rows and two columns.
        QStringList seen;
        for (MyWidget *window : app->windowsList()) {
            QString line = window->name();
            if (auto *table = qobject_cast<Table *>(window))
                line += QStringLiteral(" %1x%2 %3")
                            .arg(table->numRows())
                            .arg(table->numCols())
                            .arg(table->cell(2, 1));
            else if (auto *graph = qobject_cast<MultiLayer *>(window))
                line +=
                    QLatin1Char(' ') + graph->activeGraph()->curvesList().join(QLatin1Char(','));
            seen << line;
        }
        // Windows are read kind by kind, not in the order they were made.
        seen.sort();
        return seen;
    }

    ApplicationWindow *open(const QString &fileName)
    {
        // Kept even when null; a refused file leaves nothing for cleanup() to delete.
        m_opened = m_main->openProject(fileName);
        return m_opened;
    }

    //! The text of a project with a section of every kind the first pass reads, a graph window
    //! and a log, as the program writes it.
    //! \a linesInText gives the first worksheet a text cell over three lines of its XML.
    QString damageFixture(bool linesInText = false)
    {
        // The order of the file is Table1, Table2, M, Remark, Graph1 and then the log: five
        // windows, four of them before the graph section. The expected texts and the numbers 2/5
        // and 3/5 build on this.
        Table *table = m_main->newTable(QStringLiteral("Table1"), 3, 2);
        table->setText(0, 0, QStringLiteral("1.5"));
        if (linesInText) {
            // The column is made a text column first, as a numeric one could not hold the lines.
            // The value has both a bare line feed and a carriage return with one.
            table->column(1)->setColumnMode(Kelvaro::Text);
            table->column(1)->setTextAt(0, QStringLiteral("first\nsecond\r\nthird"));
        }
        m_main->newTable(QStringLiteral("Table2"), 2, 2);
        m_main->newMatrix(QStringLiteral("M"), 3, 3);
        m_main->newNote(QStringLiteral("Remark"))
            ->setText(QStringLiteral("first line\nsecond line"));
        graphWindow(m_main.get(), QStringLiteral("Graph1"));
        m_main->updateLog(QStringLiteral("Fit done\n"));
        const QString fileName = path(QStringLiteral("whole.kvw"));
        m_main->saveFolder(m_main->projectFolder(), fileName);
        // Returns what was written, read back from the file, so that the tests edit the program's
        // own output rather than a copy kept by hand.
        return readText(fileName);
    }

private slots:
    void init()
    {
        // The settings outlive a slot. They are cleared before the base class makes the main
        // window, so the list of recent projects starts empty.
        QSettings().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        MainWindowTest::init();
    }

    void cleanup()
    {
        // The pointer is null when nothing was opened or the window is already gone. The opened
        // window is deleted before the base class puts away m_main, from which it was opened.
        if (m_opened) {
            m_opened->savedProject();
            delete m_opened;
        }
        MainWindowTest::cleanup();
    }

    void headerLines_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The maximum that the progress dialog must show during the reading.
        QTest::addColumn<int>("maximum");
        QTest::newRow("as written") << QString() << QString() << 4;
        QTest::newRow("no scripting line")
            << QStringLiteral("<scripting-lang>\tmuParser\n") << QString() << 4;
        // The count is for the progress dialog: when it is no number the maximum becomes 0, and
        // the four windows are still read, as the end of the slot checks.
        QTest::newRow("count not a number")
            << QStringLiteral("<windows>\t4\n") << QStringLiteral("<windows>\tx\n") << 0;
    }

    void headerLines()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, maximum);
        const QString fileName = saveMixedProject(QStringLiteral("header.kvw"), false);
        QString text = readText(fileName);
        // Makes sure that the lines to be replaced are there; otherwise replace() would change
        // nothing and the row would test an untouched file.
        QVERIFY(text.contains(QLatin1String("<scripting-lang>\tmuParser\n<windows>\t4\n")));
        if (!from.isEmpty())
            QVERIFY(writeText(fileName, text.replace(from, to)));
        ReadingWatcher watcher(m_main.get());
        ApplicationWindow *app = open(fileName);
        QVERIFY(app);
        // Without a sighting the loop below would pass without comparing anything.
        QVERIFY(!watcher.sightings.isEmpty());
        for (const Sighting &seen : watcher.sightings)
            QCOMPARE(seen.maximum, maximum);
        QCOMPARE(app->windowsList().size(), 4);
    }

    void windowNumbers_data()
    {
        QTest::addColumn<bool>("with3D");
        QTest::addColumn<QStringList>("labels");
        // The statistics table does not advance the number: it shows 2 like the worksheet before
        // it, and the graph goes on with 3. The last label thus stays one below the total, 3/4
        // here and 4/5 with the 3D plot.
        QTest::newRow("tables, statistics and a graph")
            << false
            << QStringList{"Table Window: 1/4", "Table Window: 2/4", "TableStatistics Window: 2/4",
                           "MultiLayer Window: 3/4"};
        QTest::newRow("and a 3D plot")
            << true
            << QStringList{"Table Window: 1/5", "Table Window: 2/5", "TableStatistics Window: 2/5",
                           "MultiLayer Window: 3/5", "Graph3D Window: 4/5"};
    }

    void windowNumbers()
    {
        QFETCH(bool, with3D);
        QFETCH(QStringList, labels);
        const QString fileName = saveMixedProject(QStringLiteral("numbers.kvw"), with3D);
        ReadingWatcher watcher(m_main.get());
        QVERIFY(open(fileName));
        QCOMPARE(watcher.labels(), labels);
        // The dialog is a child of the main window that opened the file and has to be gone, not
        // merely hidden, once the reading is over.
        QCOMPARE(m_main->findChild<QProgressDialog *>(), nullptr);
    }

    void shownFolderAndProjectName()
    {
        Folder *a = folderWithRow(m_main->projectFolder(), QStringLiteral("A"));
        folderWithRow(m_main->projectFolder(), QStringLiteral("B"));
        m_main->changeFolder(a);
        m_main->newTable(QStringLiteral("InA"), 2, 2);
        // A name with two dots: the project folder is called after the part before the first one,
        // "run".
        const QString fileName = path(QStringLiteral("run.2.kvw"));
        m_main->saveFolder(m_main->projectFolder(), fileName);
        QString text = readText(fileName);
        // Folder A was current on saving and bears the mark. Without it the file would have one
        // marked folder, and the choice between two would go untested.
        QVERIFY(text.contains(QLatin1String("\tcurrent\n")));
        // The later of two marked folders is shown.
        const int b = text.indexOf(QLatin1String("<folder>\tB\t"));
        QVERIFY(b > 0);
        // Puts the mark at the end of B's own line, just before its line feed, the way the program
        // marks a folder.
        text.insert(text.indexOf(QLatin1Char('\n'), b), QLatin1String("\tcurrent"));
        QVERIFY(writeText(fileName, text));

        ApplicationWindow *app = open(fileName);
        QVERIFY(app);
        QCOMPARE(app->currentFolder()->objectName(), QStringLiteral("B"));
        QCOMPARE(app->projectFolder()->objectName(), QStringLiteral("run"));
        QCOMPARE(app->projectName(), fileName);
        QCOMPARE(app->windowTitle(), QStringLiteral("Kelvaro - ") + fileName);
        QVERIFY(app->isVisible());
        QVERIFY(app->isSaved());
        QCOMPARE(app->recentProjects().value(0), fileName);
        // The worksheet stays in A, the first sub folder, although B is the one shown.
        QCOMPARE(app->projectFolder()->folders().value(0)->windowsList().size(), 1);
    }

    void cancelInSecondPass()
    {
        // Set beforehand so that the check at the end can tell whether a reading given up halfway
        // writes its own window state over the user's.
        QSettings().setValue(QStringLiteral("General/Maximized"), true);
        const QString fileName = saveMixedProject(QStringLiteral("cancel.kvw"), false);
        const QStringList recentBefore = m_main->recentProjects();
        // Follows the first worksheet of the window being read, and turns null when that window is
        // deleted with it.
        QPointer<Table> table;
        // Cancels as the graph window joins. By then the worksheets have been read, so there is a
        // half-filled main window to be thrown away.
        ReadingWatcher watcher(m_main.get(), [&table](MyWidget *window, QProgressDialog *progress) {
            if (!table)
                table = qobject_cast<Table *>(window);
            if (qobject_cast<MultiLayer *>(window))
                progress->cancel();
        });
        QCOMPARE(open(fileName), nullptr);
        // The order of these three checks matters: the worksheet still exists here,
        // mainWindowCount() delivers the pending deletions, and after it the pointer must be null.
        QVERIFY(table);
        QCOMPARE(mainWindowCount(), 1);
        QVERIFY(!table);
        QCOMPARE(m_main->recentProjects(), recentBefore);
        // Read afresh from the store, since the cancelled window might have written there without
        // the first one knowing.
        QSettings settings;
        QVERIFY(!settings.value(QStringLiteral("General/RecentProjects"))
                     .toStringList()
                     .contains(fileName));
        QCOMPARE(settings.value(QStringLiteral("General/Maximized")).toBool(), true);
    }

    void noteLinesAreNoTags()
    {
        // One graph in the root and one in each sub folder, with the note ahead of GraphA. If the
        // </folder> line in the note closed A, GraphA would end up elsewhere; if its <folder> line
        // counted, A would gain a sub folder.
        graphWindow(m_main.get(), QStringLiteral("TopGraph"));
        Folder *a = folderWithRow(m_main->projectFolder(), QStringLiteral("A"));
        Folder *b = folderWithRow(m_main->projectFolder(), QStringLiteral("B"));
        m_main->changeFolder(a);
        m_main->newNote(QStringLiteral("Tricky"))->setText(awkwardNote);
        graphWindow(m_main.get(), QStringLiteral("GraphA"));
        m_main->changeFolder(b);
        graphWindow(m_main.get(), QStringLiteral("GraphB"));
        m_main->changeFolder(m_main->projectFolder());
        const QString fileName = path(QStringLiteral("notes.kvw"));
        m_main->saveFolder(m_main->projectFolder(), fileName);
        // Added after saving, so the file has an empty log. The log of the opened window must be
        // empty: neither this line nor what follows <log> in the note may get into it.
        m_main->updateLog(QStringLiteral("unused\n"));

        ApplicationWindow *app = open(fileName);
        QVERIFY(app);
        const auto namesIn = [](Folder *folder) {
            QStringList names;
            for (const MyWidget *window : folder->windowsList())
                names << window->name();
            return names;
        };
        Folder *root = app->projectFolder();
        QCOMPARE(root->folders().size(), 2);
        QCOMPARE(namesIn(root), QStringList{"TopGraph"});
        QCOMPARE(namesIn(root->folders().at(0)), (QStringList{"Tricky", "GraphA"}));
        QCOMPARE(namesIn(root->folders().at(1)), QStringList{"GraphB"});
        QCOMPARE(root->folders().at(0)->folders().size(), 0);
        // TopGraph, Tricky, GraphA and GraphB: a tag taken from the note would add a window or
        // lose one.
        QCOMPARE(app->windowsList().size(), 4);
        auto *note = qobject_cast<Note *>(root->folders().at(0)->windowsList().at(0));
        QVERIFY(note);
        // White space at the two ends is left out of the comparison; the lines between have to
        // come back unchanged.
        QCOMPARE(note->text().trimmed(), awkwardNote);
        QCOMPARE(app->resultsLog(), QString());
    }

    void sameTextAfterReading_data()
    {
        QTest::addColumn<bool>("with3D");
        QTest::newRow("2D windows") << false;
        QTest::newRow("with a 3D plot") << true;
    }

    void sameTextAfterReading()
    {
        QFETCH(bool, with3D);
        // The project has windows of several kinds at three depths of folders, so the comparison
        // at the end covers how they nest as well as what they hold.
        Table *table = m_main->newTable(QStringLiteral("Data"), 3, 2);
        table->setText(0, 0, QStringLiteral("1.5"));
        m_main->newTableStatistics(table, 1, {1});
        Folder *outer = folderWithRow(m_main->projectFolder(), QStringLiteral("Outer"));
        m_main->changeFolder(outer);
        m_main->newMatrix(QStringLiteral("M"), 3, 3);
        // A line that closes a note in the file format stands in the middle of this one, and text
        // follows it.
        m_main->newNote(QStringLiteral("Remark"))
            ->setText(QStringLiteral("a note\n</note>\nends here"));
        Folder *inner = folderWithRow(outer, QStringLiteral("Inner"));
        m_main->changeFolder(inner);
        graphWindow(m_main.get(), QStringLiteral("Plot"));
        if (with3D)
            add3DPlot(QStringLiteral("Surface"));
        // Saved with Outer as the current folder, neither the root nor the one used last, so the
        // mark in the file has to be read to come out right.
        m_main->changeFolder(outer);
        m_main->updateLog(QStringLiteral("Fit done\n"));
        const QString first = path(QStringLiteral("first.kvw"));
        m_main->saveFolder(m_main->projectFolder(), first);

        ApplicationWindow *app = open(first);
        QVERIFY(app);
        QCOMPARE(app->currentFolder()->objectName(), QStringLiteral("Outer"));
        const QString second = path(QStringLiteral("second.kvw"));
        QVERIFY(app->saveFolder(app->projectFolder(), second));
        // Compares the whole text, so whatever the reading drops, reorders or stamps anew shows
        // up, even where a window looks the same.
        QCOMPARE(readText(second), readText(first));
    }

    // An undo right after the windows were read would take them apart: the tables go, the
    // graph keeps no curve, and a redo brings back the tables without it.
    void openedProjectHasNothingToUndo()
    {
        const QString fileName = savePlottedProject(QStringLiteral("plotted.kvw"));
        const QStringList saved = contentsOf(m_main.get());
        // Confirms the fixture first: the comparisons below are against this list and would mean
        // little if the curve were missing from the start. The matrix has its name alone.
        QCOMPARE(saved, (QStringList{"Data 3x2 30", "Graph1 Data_2", "M"}));

        // Goes straight to the reader for the project format, not through openProject() as open()
        // does, so the result is put into m_opened here.
        m_opened = m_main->openKvw(fileName);
        QVERIFY(m_opened);
        QUndoStack *stack = m_opened->project()->undoStack();
        // Reading makes windows through the same project object that records undo steps, so the
        // stack has to be empty again when the reading is done.
        QCOMPARE(stack->count(), 0);
        QVERIFY(!m_opened->ui()->actionUndo->isEnabled());
        // Pressed twice, as an undo that took back one hidden step could leave more behind it.
        for (int press = 0; press < 2; ++press)
            m_opened->ui()->actionUndo->trigger();
        QCOMPARE(contentsOf(m_opened), saved);
        QVERIFY(m_opened->isSaved());

        // The history starts here: the first change is the one step there is.
        Table *table = m_opened->table(QStringLiteral("Data"));
        QVERIFY(table);
        // Changes 10 to 99. The undo below has to bring back 10 and must not reach into the
        // reading.
        table->setCell(0, 1, 99);
        QCOMPARE(stack->count(), 1);
        m_opened->ui()->actionUndo->trigger();
        QCOMPARE(contentsOf(m_opened), saved);
        QCOMPARE(table->cell(0, 1), 10.0);
    }

    void appendedProjectLeavesTheHistoryAsItWas()
    {
        const QString fileName = savePlottedProject(QStringLiteral("appended.kvw"));
        // The appended windows get new names, so the name is cut off the expected lines: "Data 3x2
        // 30" becomes "3x2 30".
        QStringList appended;
        for (const QString &line : contentsOf(m_main.get()))
            appended << line.section(QLatin1Char(' '), 1);
        m_main->savedProject();
        // The user's own step, which the first undo after the append must still reach.
        Table *own = m_main->table(QStringLiteral("Data"));
        // Changes the first cell from 1 to 7; the undo at the end must bring back the 1.
        own->setCell(0, 0, 7);
        QUndoStack *stack = m_main->project()->undoStack();
        const int steps = stack->count();
        const QString last = stack->text(steps - 1);

        // The appended worksheet is renamed, and the user told.
        const MessageBoxRecorder renamed;
        m_main->appendProject(fileName);
        QCOMPARE(renamed.boxes.size(), 1);
        // Count, index and the text of the last step are checked together: the append must neither
        // add a step nor drop one, nor leave the stack at another place.
        QCOMPARE(stack->count(), steps);
        QCOMPARE(stack->index(), steps);
        QCOMPARE(stack->text(steps - 1), last);
        // The appended project arrives as a folder below the project folder, here its first one,
        // with the worksheet, the graph and the matrix.
        const QList<MyWidget *> windows =
            m_main->projectFolder()->folders().value(0)->windowsList();
        QCOMPARE(windows.size(), 3);
        // Reads the windows again at each call, so that the state before the undo can be compared
        // with the one after it.
        const auto appendedContents = [&windows] {
            QStringList seen;
            for (MyWidget *window : windows) {
                QString line;
                if (auto *table = qobject_cast<Table *>(window))
                    line = QStringLiteral("%1x%2 %3")
                               .arg(table->numRows())
                               .arg(table->numCols())
                               .arg(table->cell(2, 1));
                else if (auto *graph = qobject_cast<MultiLayer *>(window))
                    line = graph->activeGraph()->curvesList().join(QLatin1Char(','));
                seen << line;
            }
            return seen;
        };
        const QStringList before = appendedContents();
        // Both lists begin with the worksheet: the saved one because "Data" sorts first, the
        // appended one because worksheets are read ahead of graphs.
        QCOMPARE(before.at(0), appended.at(0));

        m_main->ui()->actionUndo->trigger();
        QCOMPARE(own->cell(0, 0), 1.0);
        // The undo must reach the user's own cell and leave the appended windows with their size,
        // value and curve.
        QCOMPARE(appendedContents(), before);
    }

    void logWithoutFinalLineBreak()
    {
        m_main->updateLog(QStringLiteral("Fit done"));
        const QString fileName = path(QStringLiteral("log.kvw"));
        m_main->saveFolder(m_main->projectFolder(), fileName);
        // The end tag stands on the same line as the last words of the log. A reader that waited
        // for a line holding the tag alone would miss it.
        QVERIFY(readText(fileName).endsWith(QLatin1String("Fit done</log>")));
        ApplicationWindow *app = open(fileName);
        QVERIFY(app);
        QCOMPARE(app->resultsLog(), QStringLiteral("Fit done"));
    }

    // A file without plots is read in one pass, which keeps the log for the results log.
    void logIsReadWithOrWithoutPlots_data()
    {
        QTest::addColumn<QString>("log");
        // Decides which way the file is read; the rows run through the same logs with and without
        // a plot so that both ways must agree.
        QTest::addColumn<bool>("withPlot");
        QTest::addColumn<bool>("appended");
        for (const bool withPlot : {false, true}) {
            const char *windows = withPlot ? "worksheet and plot" : "worksheet only";
            QTest::addRow("lines, %s", windows) << "Fit done\nsecond line\n" << withPlot << false;
            QTest::addRow("empty, %s", windows) << "" << withPlot << false;
            QTest::addRow("no final line break, %s", windows) << "Fit done" << withPlot << false;
            QTest::addRow("appended, %s", windows) << "Fit done\n" << withPlot << true;
        }
    }

    void logIsReadWithOrWithoutPlots()
    {
        QFETCH(QString, log);
        QFETCH(bool, withPlot);
        QFETCH(bool, appended);
        m_main->newTable(QStringLiteral("T"), 2, 2);
        if (withPlot)
            graphWindow(m_main.get(), QStringLiteral("G"));
        m_main->updateLog(log);
        // Taken from the window rather than from the row, so the comparison is with the log as it
        // really was when the file was saved.
        const QString saved = m_main->resultsLog();
        const QString fileName = path(QStringLiteral("logged.kvw"));
        QVERIFY(m_main->saveFolder(m_main->projectFolder(), fileName));
        if (appended) {
            // The appended windows are renamed, and the user told.
            const MessageBoxRecorder renamed;
            m_main->appendProject(fileName);
            // Appending must leave the log of the current project as it is, without adding the one
            // from the file to it.
            QCOMPARE(m_main->resultsLog(), saved);
            QCOMPARE(m_main->projectFolder()->folders().value(0)->windowsList().size(),
                     withPlot ? 2 : 1);
            // Nothing was opened here, so the checks on a second window below do not apply.
            return;
        }
        ApplicationWindow *app = open(fileName);
        QVERIFY(app);
        QCOMPARE(app->resultsLog(), saved);
        QCOMPARE(app->windowsList().size(), withPlot ? 2 : 1);
    }

    void compressedProject()
    {
        const QString plain = saveMixedProject(QStringLiteral("packed.kvw"), false);
        QVERIFY(m_main->compressProjectFile(plain));
        // The suffix is put in capitals to check that a compressed project is recognised whatever
        // the case of its name.
        const QString upper = path(QStringLiteral("packed.kvw.GZ"));
        QVERIFY(QFile::rename(plain + QLatin1String(".gz"), upper));
        ApplicationWindow *app = open(upper);
        QVERIFY(app);
        QCOMPARE(app->windowsList().size(), 4);
    }

    void damagedCompressedProject()
    {
        const QString fileName = path(QStringLiteral("broken.kvw.gz"));
        // The two bytes that begin a gzip file, followed by plain text: the file is taken for a
        // compressed one and then fails to unpack.
        QVERIFY(writeBytes(fileName, QByteArray("\x1f\x8b not really compressed")));
        MessageBoxRecorder boxes;
        QCOMPARE(open(fileName), nullptr);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("File opening error"));
        QCOMPARE(boxes.boxes.at(0).parent, m_main.get());
        QCOMPARE(mainWindowCount(), 1);
    }

    void damagedProjectIsToldAndTheCurrentOneKept_data()
    {
        // One of "cut", "after XML", "after geometry" and "spoil"; the slot chooses how to damage
        // the text by it.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("offset");
        // The middle part of the message, where %1 stands for the line number that the slot works
        // out from the damaged text.
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("linesInText");
        // Each file is the whole project cut at \a offset characters after the line \a tag,
        // or, spoilt, with \a offset characters from its first worksheet's row count on
        // replaced by a count that is no number (9 take the end of the tag too).
        // A cut "after XML" or "after geometry" ends the file after that line of the first
        // worksheet.
        QTest::newRow("cut inside a worksheet")
            << "cut"
            << "<table>" << 200
            << "it ends inside the section of the window 'Table1', which starts on line %1"
            << false;
        QTest::newRow("worksheet cut after its XML line")
            << "after XML"
            << "<table>" << 0
            << "it ends inside the section of the window 'Table1', which starts on line %1"
            << false;
        QTest::newRow("worksheet cut after its geometry line")
            << "after geometry"
            << "<table>" << 0
            << "it ends inside the section of the window 'Table1', which starts on line %1"
            << false;
        // No name is made up for a window the file ends before naming.
        QTest::newRow("worksheet cut before its name")
            << "cut"
            << "<table>" << 0 << "it ends inside the section of a window, which starts on line %1"
            << false;
        QTest::newRow("graph section cut before its name")
            << "cut"
            << "<multiLayer>" << 0
            << "it ends inside the section of a window, which starts on line %1" << false;
        QTest::newRow("cut inside a matrix")
            << "cut"
            << "<matrix>" << 200
            << "it ends inside the section of the window 'M', which starts on line %1" << false;
        QTest::newRow("cut inside a note")
            << "cut"
            << "<note>" << 20
            << "it ends inside the section of the window 'Remark', which starts on line %1"
            << false;
        QTest::newRow("cut inside the graph section")
            << "cut"
            << "<multiLayer>" << 30
            << "it ends inside the section of the window 'Graph1', which starts on line %1"
            << false;
        // Where no section is cut, the line told is the last one.
        QTest::newRow("cut between two sections")
            << "cut"
            << "<multiLayer>" << -1 << "it ends on line %1, after 4 of its 5 windows" << false;
        // The five windows are complete and the <log> tag itself is missing, so the log is the one
        // thing the message can name.
        QTest::newRow("cut before the log")
            << "cut"
            << "<log>" << -1 << "it ends on line %1, before its results log" << false;
        // Here the log has begun but does not end. It is told like a missing one, with the last
        // line of the file.
        QTest::newRow("cut inside the log")
            << "cut"
            << "<log>" << 4 << "it ends on line %1, before its results log" << false;
        QTest::newRow("worksheet whose row count is no number")
            << "spoil"
            << "<table>" << 8 << "the section of the window 'Table1' on line %1 cannot be read"
            << false;
        // The tag that would name the window does not parse.
        QTest::newRow("worksheet that does not parse")
            << "spoil"
            << "<table>" << 9 << "the section of a window on line %1 cannot be read" << false;
        // The line feeds inside a worksheet's XML count for the sections after it.
        QTest::newRow("cut inside a matrix after a worksheet of text over several lines")
            << "cut"
            << "<matrix>" << 200
            << "it ends inside the section of the window 'M', which starts on line %1" << true;
    }

    void damagedProjectIsToldAndTheCurrentOneKept()
    {
        QFETCH(QString, damage);
        QFETCH(QString, tag);
        QFETCH(int, offset);
        QFETCH(QString, told);
        QFETCH(bool, linesInText);
        QString text = damageFixture(linesInText);
        if (linesInText)
            QVERIFY(text.contains(QLatin1String("first\nsecond")));
        // Finds the first section of that kind, so for <table> it is Table1 that gets damaged.
        const int tagAt = text.indexOf(QLatin1Char('\n') + tag + QLatin1Char('\n')) + 1;
        QVERIFY(tagAt > 0);
        if (damage == QLatin1String("cut")) {
            // A negative offset drops the tag line too, so the file ends after the section before
            // it. Otherwise the count starts behind the tag and its line feed: for <table> and 200
            // that is 7 + 1 + 200 characters after tagAt.
            text.truncate(offset < 0 ? tagAt : tagAt + tag.size() + 1 + offset);
        } else if (damage.startsWith(QLatin1String("after"))) {
            // The line after the tag tells how many characters of XML follow. The end is found by
            // that number and not by the next line feed, as text cells may contain line feeds of
            // their own.
            const int lengthAt = tagAt + tag.size() + 1;
            const int xmlAt = text.indexOf(QLatin1Char('\n'), lengthAt) + 1;
            int end = text.indexOf(QLatin1Char('\n'),
                                   xmlAt + text.mid(lengthAt, xmlAt - 1 - lengthAt).toInt());
            // Confirms that the jump landed on the end of the XML, with the geometry line next.
            QVERIFY(text.mid(end + 1).startsWith(QLatin1String("geometry\t")));
            if (damage == QLatin1String("after geometry"))
                end = text.indexOf(QLatin1Char('\n'), end + 1);
            text.truncate(end + 1);
        } else {
            // Table1 has three rows. The attribute is 8 characters long, so an offset of 8
            // replaces it exactly and leaves the XML well formed.
            const int rows = text.indexOf(QLatin1String("rows=\"3\""), tagAt);
            QVERIFY(rows > 0);
            text.replace(rows, offset, QStringLiteral("rows=\"x\""));
        }
        const QString fileName = path(QStringLiteral("damaged.kvw"));
        QVERIFY(writeText(fileName, text));
        // Lines count from 1: the line feeds before the tag, plus one.
        const int tagLine = text.left(tagAt).count(QLatin1Char('\n')) + 1;
        // The last character is left out so that a closing line feed does not count as the start
        // of another line: "a\nb\n" has two lines, not three.
        const int lastLine = text.left(text.size() - 1).count(QLatin1Char('\n')) + 1;
        const QList<MyWidget *> windows = m_main->windowsList();
        const QString title = m_main->windowTitle();

        MessageBoxRecorder boxes;
        QCOMPARE(open(fileName), nullptr);
        QVERIFY(!boxes.boxes.isEmpty());
        // Reading a spoilt worksheet may have shown a box of its own before, so the refusal is
        // looked for as the last one.
        const MessageBoxHook::Request &last = boxes.boxes.constLast();
        QCOMPARE(last.title, QStringLiteral("File opening error"));
        QCOMPARE(last.icon, QMessageBox::Critical);
        // Messages that begin with "it ends on" name the last line of the file, the others the
        // line of the section's tag. Both arguments go in with one call, so a % in the file name
        // is not taken for a place to fill.
        QCOMPARE(
            last.text,
            QStringLiteral("The file <b>%1</b> is damaged: %2. It was not opened; the current "
                           "project is kept.")
                .arg(fileName,
                     told.arg(told.startsWith(QLatin1String("it ends on")) ? lastLine : tagLine)));
        QCOMPARE(last.parent, m_main.get());
        QCOMPARE(mainWindowCount(), 1);
        // The lists hold pointers, so this asks for the very same windows, not for others with
        // equal contents.
        QCOMPARE(m_main->windowsList(), windows);
        QCOMPARE(m_main->windowTitle(), title);
        QVERIFY(!m_main->recentProjects().contains(fileName));
    }

    // The damage told in the real box, whose event loop deletes the refused window; without a
    // loop running already (as at the program's start) it does so before the box returns.
    void refusalInARealBoxLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("damage");
        // Qt carries out deleteLater() according to the depth of the event loop it was called in,
        // so the refused window can go at different moments in the two cases.
        QTest::addColumn<bool>("inLoop");
        QTest::newRow("more windows announced, outside an event loop") << "windows" << false;
        QTest::newRow("more windows announced, inside an event loop") << "windows" << true;
        QTest::newRow("graph section cut, outside an event loop") << "graph" << false;
        QTest::newRow("graph section cut, inside an event loop") << "graph" << true;
    }

    void refusalInARealBoxLeavesNothingBehind()
    {
        QFETCH(QString, damage);
        QFETCH(bool, inLoop);
        QString text = damageFixture();
        if (damage == QLatin1String("windows")) {
            // The header announces six windows for the five that follow. The sections are whole,
            // and the damage can be told only after the last of them has been read.
            QVERIFY(text.contains(QLatin1String("\n<windows>\t5\n")));
            text.replace(QLatin1String("\n<windows>\t5\n"), QLatin1String("\n<windows>\t6\n"));
        } else {
            text.truncate(text.indexOf(QLatin1String("\n<multiLayer>\n")) + 30);
        }
        const QString fileName = path(QStringLiteral("damaged.kvw"));
        QVERIFY(writeText(fileName, text));
        const QList<MyWidget *> windows = m_main->windowsList();

        QStringList told;
        // The box blocks in an event loop of its own, which still runs timers: one finds the box
        // by being the active modal widget, notes its text and presses OK.
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&told] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                told << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start();
        // Empty until openProject() has returned, so that a call that did not take place can be
        // told from one that returned null.
        std::optional<ApplicationWindow *> opened;
        if (inLoop) {
            QEventLoop loop;
            // Runs as soon as the loop does, which puts the whole opening, box included, one loop
            // deeper than in the other branch.
            QTimer::singleShot(0, &loop, [&] {
                opened = m_main->openProject(fileName);
                loop.quit();
            });
            loop.exec();
        } else {
            opened = m_main->openProject(fileName);
        }
        answer.stop();
        QVERIFY(opened.has_value());
        QCOMPARE(*opened, nullptr);
        // A single box: the damage is told once, and the opening goes on to return after it is
        // closed.
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.constFirst().startsWith(
                     QStringLiteral("The file <b>%1</b> is damaged: ").arg(fileName)),
                 qPrintable(told.constFirst()));
        QCOMPARE(mainWindowCount(), 1);
        QCOMPARE(m_main->windowsList(), windows);
    }

    void cutCompressedProjectIsTold_data()
    {
        // A positive number is the part of the file to keep, a negative one the bytes to take off
        // its end.
        QTest::addColumn<double>("kept");
        QTest::newRow("half") << 0.5;
        QTest::newRow("nine tenths") << 0.9;
        QTest::newRow("all but the last hundredth") << 0.99;
        // A gzip file ends with a check sum of 4 bytes and then the length in 4 more. The data
        // before them is whole here, so the loss shows only to a reader that looks at the end of
        // the stream.
        QTest::newRow("without its length") << -4.0;
        QTest::newRow("without its check sum and length") << -8.0;
    }

    void cutCompressedProjectIsTold()
    {
        QFETCH(double, kept);
        // Called for the file it writes, whole.kvw; the text it returns is not needed.
        damageFixture();
        const QString plain = path(QStringLiteral("whole.kvw"));
        QVERIFY(m_main->compressProjectFile(plain));
        const QByteArray packed = fileContents(plain + QLatin1String(".gz"));
        // For a packed file of 1000 bytes, 0.5 keeps 500 and -4 keeps 996.
        const int size = kept < 0 ? packed.size() + int(kept) : int(packed.size() * kept);
        const QString fileName = path(QStringLiteral("cut.kvw.gz"));
        QVERIFY(writeBytes(fileName, packed.left(size)));
        const QList<MyWidget *> windows = m_main->windowsList();

        MessageBoxRecorder boxes;
        QCOMPARE(open(fileName), nullptr);
        // zlib's own words, which name the file.
        QCOMPARE(
            boxes.texts(),
            QStringList{
                QStringLiteral("File opening error: %1: unexpected end of file").arg(fileName)});
        QCOMPARE(boxes.boxes.at(0).parent, m_main.get());
        QCOMPARE(mainWindowCount(), 1);
        QCOMPARE(m_main->windowsList(), windows);
    }

    void boxesOfADamagedSectionShowAboveTheProgressDialog()
    {
        QString text = damageFixture();
        // The second worksheet breaks, once the dialog shows.
        const int second = text.indexOf(QLatin1String("name=\"Table2\""));
        const int rows = text.indexOf(QLatin1String("rows=\"2\""), second);
        QVERIFY(second > 0 && rows > 0);
        // Nine characters, so the bracket that closes the tag goes as well and the XML no longer
        // parses.
        text.replace(rows, 9, QStringLiteral("rows=\"x\""));
        const QString fileName = path(QStringLiteral("damaged.kvw"));
        QVERIFY(writeText(fileName, text));
        // QProgressDialog waits a while before it shows itself and this file is read quickly, so
        // the dialog is shown by force when the first worksheet joins.
        ReadingWatcher watcher(m_main.get(),
                               [](MyWidget *, QProgressDialog *progress) { progress->show(); });
        // Written down while a box is up: the progress dialog is gone by the time the slot
        // compares, so its state is kept as plain values.
        struct Shown {
            QString title;
            QWidget *parent;
            // Worked out at once for the same reason: the parent pointer must not be followed
            // after the dialog has been deleted.
            bool onProgress;
            bool progressVisible;
        };
        QList<Shown> shown;
        const MessageBoxHook::Hook before =
            MessageBoxHook::install([&](const MessageBoxHook::Request &box) {
                const auto *progress = m_main->findChild<QProgressDialog *>();
                shown << Shown{box.title, box.parent,
                               qobject_cast<QProgressDialog *>(box.parent) != nullptr,
                               progress && progress->isVisible()};
                return QMessageBox::Ok;
            });
        ApplicationWindow *app = open(fileName);
        // Put back before the first check, since a failing QCOMPARE leaves the slot at once and
        // the hook refers to local variables.
        MessageBoxHook::install(before);
        QCOMPARE(app, nullptr);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).title, QStringLiteral("Error reading table from project file"));
        // The first box belongs to the section and comes while the dialog shows. It needs the
        // dialog as its parent to appear above it; the second box comes after the dialog has gone
        // and belongs to the main window.
        QVERIFY(shown.at(0).progressVisible);
        QVERIFY(shown.at(0).onProgress);
        QCOMPARE(shown.at(1).title, QStringLiteral("File opening error"));
        QCOMPARE(shown.at(1).parent, m_main.get());
        QVERIFY(!shown.at(1).progressVisible);
    }

    void appendingADamagedProjectAddsNothing()
    {
        QString text = damageFixture();
        // The tag with its two line feeds takes 14 of the 30 characters, so 16 are left of the
        // section, enough for the name Graph1 that the message must give.
        text.truncate(text.indexOf(QLatin1String("\n<multiLayer>\n")) + 30);
        const QString fileName = path(QStringLiteral("damaged.kvw"));
        QVERIFY(writeText(fileName, text));
        const QList<MyWidget *> windows = m_main->windowsList();
        // Appending puts the windows into a new folder, so the number of folders shows whether
        // that one was taken away again.
        const int folders = m_main->projectFolder()->folders().size();
        MessageBoxRecorder boxes;
        m_main->appendProject(fileName);
        QVERIFY(!boxes.boxes.isEmpty());
        QCOMPARE(boxes.boxes.constLast().title, QStringLiteral("File opening error"));
        QVERIFY2(
            boxes.boxes.constLast().text.endsWith(QLatin1String("Nothing of it was appended.")),
            qPrintable(boxes.boxes.constLast().text));
        QVERIFY(boxes.boxes.constLast().text.contains(QLatin1String("the window 'Graph1'")));
        QCOMPARE(m_main->projectFolder()->folders().size(), folders);
        QCOMPARE(m_main->windowsList(), windows);
        // The append works inside its own folder for a while, and a refusal has to bring the user
        // back to the one shown before.
        QCOMPARE(m_main->currentFolder(), m_main->projectFolder());
    }

    void sectionBeyondTheMemoryIsRefused_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("asked");
        // In bytes, with 0 for the budget of the machine the test runs on.
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("window");
        // Counts each within its own limit, cells beyond what the machine can give: the rows
        // at the limit with just enough columns, and four rows with just enough columns.
        const qint64 machine = MemoryBudget::bytes();
        const qint64 rows = Column::MaxRowCount;
        // The least number of columns whose cells, at 8 bytes, exceed the budget, held to the
        // limit for columns. With 16 GiB and about 100 million rows, 17179869184 / 800 million
        // gives 21, and one more makes 22.
        const qint64 columns =
            qMin(qint64(future::Table::MaxColumnCount), machine / (8 * rows) + 1);
        QTest::newRow("worksheet of 99999999 rows and many columns")
            << "<table>"
            << "columns=\"2\" rows=\"3\""
            << QStringLiteral("columns=\"%1\" rows=\"%2\"").arg(columns).arg(rows) << qint64(0)
            << "invalid row or column count"
            << "Table1";
        // Four rows of 8 bytes make 32 bytes per column, so one column more than budget / 32 is
        // too many; with 16 GiB that is 536870913. On larger machines the limit on counts plus one
        // is taken instead, which is refused as well.
        const qint64 wide = qMin(qint64(future::Matrix::MaxCount) + 1, machine / (4 * 8) + 1);
        QTest::newRow("matrix of four rows and many columns")
            << "<matrix>"
            << "columns=\"3\" rows=\"3\"" << QStringLiteral("columns=\"%1\" rows=\"4\"").arg(wide)
            << qint64(0)
            << QStringLiteral("a matrix of 4 rows and %1 columns is too large").arg(wide) << "M";
        // Sizes a large machine allows, tried against a small budget: each is told at once.
        const qint64 small = qint64(256) << 20;
        // Two columns of 99999999 rows would take about 1.6 billion bytes, against the 268435456
        // of the small budget.
        QTest::newRow("worksheet of 99999999 rows")
            << "<table>"
            << "columns=\"2\" rows=\"3\""
            << "columns=\"2\" rows=\"99999999\"" << small << "invalid row or column count"
            << "Table1";
        // The declared size stays at three rows here. It is the index of a single cell that would
        // make the column grow to a hundred million rows.
        QTest::newRow("cell at row 99999999")
            << "<table>"
            << "index=\"0\""
            << "index=\"99999999\"" << small << "invalid or missing row index"
            << "Table1";
        // 4 * 100000000 cells of 8 bytes come to 3.2 billion bytes.
        QTest::newRow("matrix of 4 x 100000000")
            << "<matrix>"
            << "columns=\"3\" rows=\"3\""
            << "columns=\"100000000\" rows=\"4\"" << small
            << "a matrix of 4 rows and 100000000 columns is too large"
            << "M";
    }

    void sectionBeyondTheMemoryIsRefused()
    {
        QFETCH(QString, tag);
        QFETCH(QString, size);
        QFETCH(QString, asked);
        QFETCH(qint64, budget);
        QFETCH(QString, told);
        QFETCH(QString, window);
        std::optional<MemoryBudget::Override> smaller;
        if (budget > 0)
            smaller.emplace(budget);
        // The length line is corrected along with the size, so the section is refused for what it
        // asks and not for being cut short.
        const QString text = resized(damageFixture(), tag, size, asked);
        QVERIFY(!text.isEmpty());
        const QString fileName = path(QStringLiteral("huge.kvw"));
        QVERIFY(writeText(fileName, text));
        // The line of the tag, counted from 1. The size is changed inside a line, so the lines
        // before the section stay as they were.
        const int tagLine =
            text.left(text.indexOf(QLatin1Char('\n') + tag + QLatin1Char('\n')) + 1).count('\n')
            + 1;
        const QList<MyWidget *> windows = m_main->windowsList();

        MessageBoxRecorder boxes;
        QCOMPARE(open(fileName), nullptr);
        // Two boxes: the first gives the reason found inside the section, the second the refusal
        // of the whole file with the window and the line.
        QCOMPARE(boxes.boxes.size(), 2);
        QVERIFY2(boxes.boxes.at(0).text.contains(told), qPrintable(boxes.boxes.at(0).text));
        QCOMPARE(
            boxes.boxes.at(1).text,
            QStringLiteral(
                "The file <b>%1</b> is damaged: the section of the window '%2' on line %3 cannot be "
                "read. It was not opened; the current project is kept.")
                .arg(fileName, window)
                .arg(tagLine));
        QCOMPARE(mainWindowCount(), 1);
        QCOMPARE(m_main->windowsList(), windows);
    }

    // A ribbon over a worksheet whose columns hold no cell, as in a 950-byte project of
    // 99999999 rows, here fewer: the rows without cells cost the plot nothing, within a
    // budget that holds the worksheet but not a point for each of its rows.
    void ribbonOverRowsWithoutCellsCostsNothing()
    {
        const QString created = QStringLiteral("creation_time=\"2026-16-12 15:35:48:971\"");
        // The same creation time goes into the three places marked %1. The columns are declared
        // without a single row element, so the file stays small whatever the row count says.
        const QString xml =
            QStringLiteral(
                "<table %1 name=\"T\" columns=\"2\" rows=\"2000000\"><column %1 name=\"1\" "
                "type=\"TypeDouble\" mode=\"Numeric\" plot_designation=\"X\"></column><column %1 "
                "name=\"2\" type=\"TypeDouble\" mode=\"Numeric\" plot_designation=\"Y\"></column>"
                "</table>")
                .arg(created);
        // The numbered places are filled in the first literal alone; the plot section is joined on
        // afterwards. The length line is the size of the XML itself, so the two cannot drift
        // apart.
        const QString text =
            QStringLiteral("Kelvaro 0.0.1 project file\n<scripting-lang>\tmuParser\n<windows>\t2\n"
                           "<table>\n%1\n%2\ngeometry\t0\t0\t264\t221\t\n</table>\n")
                .arg(xml.size())
                .arg(xml)
            + QStringLiteral(
                "<SurfacePlot>\n"
                "Graph6\t16 Dec 2026 15:35:53\n"
                "geometry\t597\t429\t125\t29\t\n"
                "SurfaceFunction\tT_1(X),T_2(Y)\t0\t4\t0\t9.6\t0\t16\n"
                "Style\tbox\tnofloor\tfilledmesh\n"
                "grids\t0\n"
                "title\t\t#000000\tTimes New Roman\t14\t75\t0\n"
                "colors\t#000000\t#000000\t#000000\t#000000\t#ffffff\t#000000\t#ff0000\t#0000ff\t1\t\n"
                "axesLabels\tX axis\tY axis\tZ axis\n"
                "tics\t5\t5\t5\t5\t5\t5\n"
                "tickLengths\t0.96\t0.576\t0.4\t0.24\t0.4\t0.24\n"
                "options\t0\t1\t0\n"
                "numbersFont\tCourier\t12\t50\t0\n"
                "xAxisLabelFont\tCourier\t14\t75\t0\n"
                "yAxisLabelFont\tCourier\t14\t75\t0\n"
                "zAxisLabelFont\tCourier\t14\t75\t0\n"
                "rotation\t30\t0\t15\n"
                "zoom\t11.0176\n"
                "scaling\t0.25\t0.104167\t0.0625\n"
                "shift\t0.15\t0\t0\n"
                "LineWidth\t1\n"
                "WindowLabel\t\t2\n"
                "Orthogonal\t0\n"
                "</SurfacePlot>\n<log>\n</log>\n");
        const QString fileName = path(QStringLiteral("ribbon.kvw"));
        QVERIFY(writeText(fileName, text));
        // 128 MiB. The worksheet needs 2 * 2000000 * 8 = 32 million bytes, which fits. The budget
        // is set before the file is opened and holds until the slot ends.
        const MemoryBudget::Override budget(qint64(128) << 20);
        MessageBoxRecorder boxes;
        ApplicationWindow *opened = open(fileName);
        QVERIFY(opened);
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
        const QList<Graph3D *> plots = windowsOfKind<Graph3D>(*opened);
        QCOMPARE(plots.size(), 1);
        QCOMPARE(plots.first()->getTable(), opened->table(QStringLiteral("T")));
        // The worksheet itself keeps its two million rows; it is the plot that must not copy them.
        QCOMPARE(plots.first()->getTable()->numRows(), 2000000);
        // The first number of the mesh's facets is its count of columns, which would be near two
        // million with one for each row.
        const int columns = plots.first()->findChild<Qwt3D::SurfacePlot *>()->facets().first;
        QVERIFY2(columns <= 2, qPrintable(QString::number(columns)));
    }

    void longSectionTellsItsProgressAndTakesACancel_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("window");
        // An upper limit for the rows present when the cancel takes effect: a section read to its
        // end would reach it.
        QTest::addColumn<int>("rows");
        // Long sections: a worksheet of many cells (its rows without cells cost the reading
        // nothing) and a matrix of several steps of rows, each of which a reading takes in one
        // go; a cancel comes after the first that is told, so the test takes a fraction of the
        // whole load. The worksheet's cells are enough to take the reading well past the time
        // between two reports, fast as it reads them.
        const int rows = 8 * 1024 * 1024 + 1;
        // 4194304 cells, each written out as an element with its own index and value.
        const int cells = 1 << 22;
        QString column;
        for (int row = 0; row < cells; ++row)
            column +=
                QStringLiteral("<row type=\"TypeDouble\" index=\"%1\" invalid=\"no\">%1</row>")
                    .arg(row);
        // The first </column> of the section is replaced by the cells followed by the same tag,
        // which puts them at the end of the first column. The label says 2/5 because the second
        // worksheet is the one that grows.
        QTest::newRow("worksheet")
            << "<table>"
            << "</column>" << column + QStringLiteral("</column>") << "2/5" << cells;
        QTest::newRow("matrix") << "<matrix>"
                                << "columns=\"3\" rows=\"3\""
                                << QStringLiteral("columns=\"1\" rows=\"%1\"").arg(rows) << "3/5"
                                << rows;
    }

    void longSectionTellsItsProgressAndTakesACancel()
    {
        QFETCH(QString, tag);
        QFETCH(QString, size);
        QFETCH(QString, asked);
        QFETCH(QString, window);
        QFETCH(int, rows);
        // The second worksheet grows: the first one is read whole before.
        QString text = damageFixture();
        if (tag == QLatin1String("<table>")) {
            // The second search starts one character behind the first match, and so finds the next
            // worksheet.
            const int second = text.indexOf(QLatin1String("\n<table>\n"),
                                            text.indexOf(QLatin1String("\n<table>\n")) + 1);
            // The part cut off begins with the line feed ahead of <table>, which resized() needs
            // to find the tag as a whole line.
            text = text.left(second) + resized(text.mid(second), tag, size, asked);
        } else {
            text = resized(text, tag, size, asked);
        }
        // resized() returns an empty text when it finds no place to change, and this check catches
        // that.
        QVERIFY(text.contains(asked));
        const QString fileName = path(QStringLiteral("long.kvw"));
        QVERIFY(writeText(fileName, text));
        const QList<MyWidget *> windows = m_main->windowsList();

        // Whenever the reading lets events through, a label that tells how far the long section
        // came is noted and answered with a cancel.
        QStringList told;
        // With an interval of 0 the timer fires whenever the reading lets events through, so an
        // early report is not missed.
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *progress = m_main->findChild<QProgressDialog *>();
            const QString label = progress ? progress->labelText() : QString();
            // Reports of other windows and labels without a percentage are passed over, and after
            // the cancel nothing more is noted; hence the single entry expected below.
            if (progress && !progress->wasCanceled()
                && label.startsWith(QStringLiteral("Window: ") + window)
                && label.endsWith(QLatin1Char('%'))) {
                told << label;
                progress->cancel();
            }
        });
        watch.start();
        // Stays -1 if the long section's window does not turn up at all, which the check below
        // also refuses.
        int grown = -1;
        // Takes the row count at the moment the window joins. Table2 is asked for by name, because
        // Table1 joins before it and is not the long one; there is one matrix, so no name is
        // needed.
        ReadingWatcher watcher(m_main.get(), [&](MyWidget *seen, QProgressDialog *) {
            if (auto *table = qobject_cast<Table *>(seen);
                table && table->name() == QLatin1String("Table2"))
                grown = table->numRows();
            if (auto *matrix = qobject_cast<Matrix *>(seen))
                grown = matrix->numRows();
        });
        MessageBoxRecorder boxes;
        QCOMPARE(open(fileName), nullptr);
        watch.stop();
        QCOMPARE(told.size(), 1);
        QVERIFY2(
            told.constFirst().startsWith(QStringLiteral("Window: ") + window + QLatin1String("  ")),
            qPrintable(told.constFirst()));
        // The cancel stopped the section, not only the reading after it.
        QVERIFY2(grown > 0 && grown < rows, qPrintable(QString::number(grown)));
        // A cancel is the user's own wish and must not be told as an error.
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(mainWindowCount(), 1);
        QCOMPARE(m_main->windowsList(), windows);
    }

    void backupQuestion_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("opened");
        // Without a copy there is nothing to ask, so one box tells the failure and the answer
        // given to it makes no difference.
        QTest::newRow("no backup")
            << false << int(QMessageBox::Yes) << QStringList{"File opening error"} << false;
        // The first box asks under the title of the error; after a Yes a second one tells that the
        // copy is opened.
        QTest::newRow("backup taken")
            << true << int(QMessageBox::Yes)
            << QStringList{"File opening error", "Opening backup copy"} << true;
        // After a No the failure is told in a second box with the same title.
        QTest::newRow("backup refused")
            << true << int(QMessageBox::No)
            << QStringList{"File opening error", "File opening error"} << false;
    }

    void backupQuestion()
    {
        QFETCH(bool, backup);
        QFETCH(int, answer);
        QFETCH(QStringList, titles);
        QFETCH(bool, opened);
        const QString fileName = path(QStringLiteral("damaged.kvw"));
        // The copy lies beside the file under its name with a ~ at the end; here it is a whole
        // project without added windows.
        if (backup)
            m_main->saveFolder(m_main->projectFolder(), fileName + QLatin1Char('~'));
        // Written after the copy: the first line is shorter than the header the program writes, so
        // the file is not taken for a project.
        QVERIFY(writeText(fileName, QStringLiteral("Kelvaro\n<windows>\t0\n")));
        // The recorder gives this answer to each box in turn, the question as well as the plain
        // messages.
        MessageBoxRecorder boxes{QMessageBox::StandardButton(answer)};
        ApplicationWindow *app = open(fileName);
        QStringList shownTitles;
        for (const MessageBoxHook::Request &box : boxes.boxes)
            shownTitles << box.title;
        QCOMPARE(shownTitles, titles);
        QCOMPARE(app != nullptr, opened);
        // The opened project goes by the name of the copy, so a later save does not silently
        // replace the damaged file.
        if (app)
            QCOMPARE(app->projectName(), fileName + QLatin1Char('~'));
        // The first main window stays open beside the one opened from the copy, which makes two.
        QCOMPARE(mainWindowCount(), opened ? 2 : 1);
    }
};

QTEST_MAIN(TestApplicationWindowProjectReader)
#include "tst_ApplicationWindowProjectReader.moc"
