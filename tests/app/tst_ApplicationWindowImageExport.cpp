/*
 * Drives the image, PDF and export-all commands of the main window and inspects the files they
 * leave in a temporary folder. A test makes a plot or table, sets up objects that answer the file
 * dialog and the message boxes, runs the command, and then reads names, contents and boxes. The
 * answering objects must exist before the command, which does not return while a dialog is open.
 * The folder and settings are renewed for each data row, so file counts and remembered options
 * start from nothing.
 */
#include "app/ApplicationWindow.h"
#include "common/FileBytes.h"
#include "common/FileDialogAnswer.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// No image or vector format begins like this, so comparing a file with it tells whether an export
// replaced the file.
const QByteArray oldText = "old\n";

} // namespace

class TestApplicationWindowImageExport : public MainWindowTest
{
    Q_OBJECT

private:
    // Held by pointer so that each data row gets a new, empty folder; several tests compare the
    // complete list of files in it.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    //! \a window as the active window of the workspace, at a size a user would give it.
    template <class Window>
    Window *activated(Window *window)
    {
        // Needed for windows constructed directly, which newGraph() and newTable() do not: the
        // window is entered in the current folder and in the workspace before it can be activated.
        m_main->currentFolder()->addWindow(window);
        m_main->workspace()->addWindow(window)->resize(400, 300);
        window->setNormal();
        // The workspace activates the frame around a window, not the window itself. Commands such
        // as exportGraph() then work on this window.
        m_main->workspace()->setActiveSubWindow(window->frame());
        return window;
    }

    //! A 3D plot with a formula surface, the active window of the workspace.
    Graph3D *activePlot3D(const QString &name)
    {
        auto *plot = new Graph3D(QString(), nullptr, name);
        // With x and y between -1 and 1 the product stays within -1 and 1 as well.
        plot->addFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        return activated(plot);
    }

private slots:
    // The order matters: the folder must exist before its path is stored, and the path must be
    // stored before the base class sets up, so that the working directory is already known then.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("General/Paths/WorkingDir"), m_dir->path());
        MainWindowTest::init();
    }

    void cleanup()
    {
        // The base class cleans up first, while the folder is still there; resetting the pointer
        // then deletes the folder with its files.
        MainWindowTest::cleanup();
        m_dir.reset();
    }

    // The format column names what the content must be, independently of the suffix in the written
    // column.
    void nameIsCompletedByTheFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("no suffix") << "plot"
                                   << "*.png"
                                   << "plot.png" << QByteArray("png");
        // A suffix of no format offered is no choice of format: the filter's suffix follows.
        QTest::newRow("unknown suffix") << "plot.old"
                                        << "*.png"
                                        << "plot.old.png" << QByteArray("png");
        // The dot in the folder's name must not count as a suffix of the file, so ".png" is still
        // added.
        QTest::newRow("dotted folder") << "a.b/plot"
                                       << "*.png"
                                       << "a.b/plot.png" << QByteArray("png");
        // A suffix of a format offered chooses it, whatever the type box says.
        QTest::newRow("png typed, bmp selected") << "x.png"
                                                 << "*.bmp"
                                                 << "x.png" << QByteArray("png");
        QTest::newRow("png typed, xbm selected") << "x.png"
                                                 << "*.xbm"
                                                 << "x.png" << QByteArray("png");
        // The suffix is matched without regard to case, and the name keeps the capitals as typed.
        QTest::newRow("capitals typed") << "x.JPG"
                                        << "*.bmp"
                                        << "x.JPG" << QByteArray("jpeg");
        QTest::newRow("bmp typed, png selected") << "x.bmp"
                                                 << "*.png"
                                                 << "x.bmp" << QByteArray("bmp");
        // Both tif and tiff occur in the filter text: the first writer format that fits wins.
        QTest::newRow("tiff") << "plot"
                              << "*.tiff"
                              << "plot.tiff" << QByteArray("tiff");
        QTest::newRow("jpg") << "plot"
                             << "*.jpg"
                             << "plot.jpg" << QByteArray("jpeg");
    }

    // Exports a graph under the typed name and has the image reader judge the result.
    void nameIsCompletedByTheFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        // Made for each row though one row uses it; being a folder, it does not enter the count of
        // files below.
        QVERIFY(QDir().mkpath(path(QStringLiteral("a.b"))));
        m_main->newGraph(QStringLiteral("Graph"));
        FileDialogAnswer answer(path(typed), filter);
        MessageBoxRecorder recorder;
        m_main->exportGraph();
        QVERIFY(answer.answered());
        QVERIFY(recorder.boxes.isEmpty());
        // Hidden files are counted so that a leftover temporary file would show. The name
        // "a.b/plot" puts its file one level down, which leaves none at the top.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(),
                 typed.contains('/') ? 0 : 1);
        QImageReader reader(path(written));
        // Without this the reader could go by the suffix, and a BMP written as "x.png" might pass
        // for a PNG.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        // Decodes the whole picture, so a file with a good header and broken data fails.
        QVERIFY(!reader.read().isNull());
    }

    // The start column holds the opening bytes of each format, because a vector file cannot be
    // checked as the pictures above are.
    void typedVectorSuffixChoosesTheVectorFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("pdf, bmp selected") << "x.pdf"
                                           << "*.bmp" << QByteArray("%PDF-");
        QTest::newRow("pdf, xbm selected") << "x.pdf"
                                           << "*.xbm" << QByteArray("%PDF-");
        QTest::newRow("eps, png selected") << "x.eps"
                                           << "*.png" << QByteArray("%!PS-Adobe-3.0 EPSF");
        QTest::newRow("svg, bmp selected") << "x.svg"
                                           << "*.bmp" << QByteArray("<?xml");
    }

    void typedVectorSuffixChoosesTheVectorFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QByteArray, start);
        m_main->newGraph(QStringLiteral("Graph"));
        FileDialogAnswer answer(path(typed), filter);
        MessageBoxRecorder recorder;
        m_main->exportGraph();
        QVERIFY(answer.answered());
        QVERIFY(recorder.boxes.isEmpty());
        // Exactly the typed name may exist: no second suffix from the selected filter, and no
        // extra file beside it.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{typed});
        QVERIFY(fileContents(path(typed)).startsWith(start));
    }

    void defaultQualityPngIsCompressed()
    {
        // A wide scatter as a user plots it, exported with the dialog's default quality of 100.
        Table *table = m_main->newTable(QStringLiteral("T1"), 200, 2);
        for (int row = 0; row < 200; ++row) {
            table->column(0)->setValueAt(row, row);
            // 37 and 101 have no common factor, so the points scatter instead of forming a line:
            // rows 0 to 3 give 0, 37, 74 and 10, and a value repeats only after 101 rows.
            table->column(1)->setValueAt(row, (row * 37) % 101);
        }
        table->setColPlotDesignation(0, Kelvaro::X);
        table->setColPlotDesignation(1, Kelvaro::Y);
        MultiLayer *graph =
            m_main->multilayerPlot(table, QStringList{QStringLiteral("T1_2")}, Graph::Scatter);
        QVERIFY(graph);
        // Guards the premise: with another default the size check below would no longer test a
        // quality of 100.
        QCOMPARE(m_main->imageExportOptions().imageQuality, 100);
        FileDialogAnswer answer(path(QStringLiteral("scatter.png")), QStringLiteral("*.png"));
        m_main->exportGraph();
        QVERIFY(answer.answered());
        const QImage written(path(QStringLiteral("scatter.png")));
        QVERIFY(!written.isNull());
        // Widened before multiplying so that the product cannot overflow an int. A picture of 400
        // x 300 would count 480000 bytes, and its file would have to stay below 48000.
        const qint64 raw = qint64(written.width()) * written.height() * 4;
        // Uncompressed it would take the four bytes of every pixel.
        QVERIFY2(
            QFileInfo(path(QStringLiteral("scatter.png"))).size() * 10 < raw,
            qPrintable(QString::number(QFileInfo(path(QStringLiteral("scatter.png"))).size())));
    }

    // Both names have to end up as "plot.eps": the suffix is added when missing and not doubled
    // when typed.
    void plot3DGoesToEps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("no suffix") << "plot";
        QTest::newRow("own suffix") << "plot.eps";
    }

    void plot3DGoesToEps()
    {
        QFETCH(QString, typed);
        activePlot3D(QStringLiteral("Graph1"));
        FileDialogAnswer answer(path(typed), QStringLiteral("*.eps"));
        // Both flags start opposite to the expected result, so the test fails if the callback
        // never runs.
        bool vectorShown = false;
        bool vectorEnabled = true;
        answer.beforeAnswer = [&](QFileDialog *dialog) {
            const auto *group = dialog->findChild<QGroupBox *>(QStringLiteral("vectorOptions"));
            // A failure here leaves only the callback; the flags then keep their starting values
            // and the checks after the export fail too.
            QVERIFY(group);
            vectorShown = group->isVisible();
            vectorEnabled = group->isEnabled();
        };
        MessageBoxRecorder recorder;
        m_main->exportGraph();
        QVERIFY(answer.answered());
        QVERIFY(vectorShown);
        QVERIFY(!vectorEnabled);
        QVERIFY(recorder.boxes.isEmpty());
        const QByteArray written = fileContents(path(QStringLiteral("plot.eps")));
        QVERIFY(written.startsWith("%!PS-Adobe-3.0 EPSF"));
        // The end marker shows that writing reached the end of the document and did not stop after
        // the header.
        QVERIFY(written.contains("%%EOF"));
    }

    // A cancelled export still stores the chosen filter, and a later dialog has to open with it
    // and with the same folder.
    void nextDialogStartsWhereTheLastEnded()
    {
        m_main->newGraph(QStringLiteral("Graph"));
        {
            // Cancelled: the options are kept all the same, and nothing is written.
            FileDialogAnswer cancelled(QString(), QStringLiteral("*.eps"));
            m_main->exportGraph();
            QVERIFY(cancelled.answered());
            QCOMPARE(cancelled.directory, m_dir->path());
            QCOMPARE(cancelled.title, QStringLiteral("Choose a filename to save under"));
            QCOMPARE(cancelled.acceptMode, QFileDialog::AcceptSave);
        }
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(m_main->imageExportOptions().imageFileTypeFilter, QStringLiteral("*.eps"));
        // Given no path or filter, so the filter read in the callback is the one the application
        // selected.
        FileDialogAnswer next;
        QString filter;
        next.beforeAnswer = [&filter](QFileDialog *dialog) {
            filter = dialog->selectedNameFilter();
        };
        // A different command from the one cancelled above, which shows that the two share the
        // remembered options.
        m_main->exportLayer();
        QVERIFY(next.answered());
        QCOMPARE(filter, QStringLiteral("*.eps"));
        QCOMPARE(next.directory, m_dir->path());
    }

    void exportAllAsksBeforeOverwriting_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("written");
        // The last column counts replaced files. Two times yes and then cancel replaces two of
        // five; "All" at the second question covers that file and the three after it, which makes
        // five.
        QTest::newRow("cancel at the third") << QStringList{"&Yes", "&Yes", "&Cancel"} << 2;
        QTest::newRow("all at the second") << QStringList{"&Yes", "&All"} << 5;
    }

    void exportAllAsksBeforeOverwriting()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, written);
        QStringList files;
        for (int i = 0; i < 5; ++i) {
            // The name comes from the window itself, since the export names its files after the
            // windows; each target must exist beforehand to provoke the question.
            files << path(m_main->newGraph(QStringLiteral("Graph"))->name()
                          + QStringLiteral(".png"));
            QVERIFY(fileWritten(files.last(), oldText));
        }
        MessageBoxAnswer questions(answers);
        FileDialogAnswer answer(m_dir->path(), QStringLiteral("*.png"));
        m_main->exportAllGraphs();
        QVERIFY(answer.answered());
        // As many questions as answers: after "All" or "Cancel" no further one may follow, though
        // files remain.
        QCOMPARE(questions.texts.size(), answers.size());
        // Files before the index "written" must have changed and the others must not. With 2,
        // files 0 and 1 are new while 2, 3 and 4 still hold the old text, so the export has to
        // follow the order of creation.
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(fileContents(files.at(i)) == oldText, i >= written);
        // The wait cursor must be gone on the cancelled path as well as after a full run.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The folder is asked for even when the project has only a table; the export then finds
    // nothing to write.
    void exportAllWithoutGraphsWritesNothing()
    {
        m_main->newTable(QStringLiteral("T1"), 3, 2);
        FileDialogAnswer answer(m_dir->path(), QStringLiteral("*.png"));
        m_main->exportAllGraphs();
        QVERIFY(answer.answered());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void exportAllOfVectorKeepsThePlotsPage()
    {
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        // A reference to the window's own options, so the changes below take effect in the export
        // that follows.
        ImageExportOptions &options = m_main->imageExportOptions();
        options.exportPageSize = 0;
        options.exportKeepAspect = false;
        FileDialogAnswer answer(m_dir->path(), QStringLiteral("*.eps"));
        m_main->exportAllGraphs();
        QVERIFY(answer.answered());
        // Written by the plot directly, without the export-all command, to serve as the measure
        // for the page size.
        QVERIFY(graph->exportVector(path(QStringLiteral("reference.eps"))));
        // Cuts out the text from the marker to the end of its line. Only this is compared, since
        // other parts of two EPS files may differ.
        const auto boundingBox = [](const QByteArray &eps) {
            const int at = eps.indexOf("%%BoundingBox:");
            return eps.mid(at, eps.indexOf('\n', at) - at);
        };
        const QByteArray exported = fileContents(path(graph->name() + QStringLiteral(".eps")));
        QVERIFY(exported.startsWith("%!PS-Adobe"));
        QCOMPARE(boundingBox(exported),
                 boundingBox(fileContents(path(QStringLiteral("reference.eps")))));
    }

    void exportAllOfVectorTakesBothKinds()
    {
        // Hidden, the 3D plot is drawn nowhere on the screen and still written whole.
        const Graph3D *plot = activePlot3D(QStringLiteral("Graph1"));
        // Acts on the active window, which activePlot3D() has just made the 3D plot; creating the
        // other graph first would hide the wrong one.
        m_main->hideActiveWindow();
        QVERIFY(!plot->isVisible());
        const QString graphName = m_main->newGraph(QStringLiteral("Graph"))->name();
        FileDialogAnswer answer(m_dir->path(), QStringLiteral("*.eps"));
        MessageBoxRecorder recorder;
        m_main->exportAllGraphs();
        QVERIFY(answer.answered());
        QVERIFY(recorder.boxes.isEmpty());
        // One export has to write both plots, the hidden 3D one and the visible 2D one, each under
        // its window's name.
        for (const QString &name : {QStringLiteral("Graph1"), graphName}) {
            const QByteArray written = fileContents(path(name + QStringLiteral(".eps")));
            QVERIFY2(written.startsWith("%!PS-Adobe-3.0 EPSF"), qPrintable(name));
        }
    }

    // The commands differ in icon, title and wording, down to the final exclamation mark or full
    // stop, so each row states its box in full.
    void windowWithoutLayersIsNotExported_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("graph") << "exportGraph" << int(QMessageBox::Critical) << "Export Error"
                               << "<h4>There are no plot layers available in this window!</h4>";
        QTest::newRow("PDF") << "exportPDF" << int(QMessageBox::Warning) << "Warning"
                             << "<h4>There are no plot layers available in this window.</h4>";
        QTest::newRow("all")
            << "exportAllGraphs" << int(QMessageBox::Warning) << "Warning"
            << "There are no plot layers available in window <b>Empty</b>.<br>Graph window not "
               "exported!";
    }

    void windowWithoutLayersIsNotExported()
    {
        QFETCH(QString, command);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Created before the empty window, which must be the active one when the command runs. It
        // also gives the export of all windows something to write.
        const QString other = m_main->newGraph(QStringLiteral("Graph"))->name();
        // Constructed directly, as a window from newGraph() would come with a layer to export.
        MultiLayer *empty = activated(new MultiLayer(QString(), nullptr, QStringLiteral("Empty")));
        QVERIFY(empty->isEmpty());
        QCOMPARE(m_main->workspace()->activeProjectWindow(), empty);
        MessageBoxRecorder recorder;
        FileDialogAnswer answer(m_dir->path(), QStringLiteral("*.png"));
        // Called by name so that one test serves the three commands; the result is false if the
        // name matches no invokable method.
        QVERIFY(QMetaObject::invokeMethod(m_main.get(), qPrintable(command)));
        // The two commands for a single window stop before the file dialog, while the export of
        // all windows asks for the folder first and meets the empty window later.
        QCOMPARE(answer.answered(), command == QLatin1String("exportAllGraphs"));
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(int(recorder.boxes.first().icon), icon);
        QCOMPARE(recorder.boxes.first().title, title);
        QCOMPARE(recorder.boxes.first().text, text);
        // Export all goes on with the other windows.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 answer.answered() ? QStringList{other + QStringLiteral(".png")} : QStringList());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The command accepts a table as well as a plot, and completes "report" to "report.pdf".
    void exportPDFOfAWorksheet()
    {
        m_main->newTable(QStringLiteral("T1"), 3, 2);
        FileDialogAnswer answer(path(QStringLiteral("report")));
        m_main->exportPDF();
        QVERIFY(answer.answered());
        QVERIFY(fileContents(path(QStringLiteral("report.pdf"))).startsWith("%PDF"));
    }

    // A failed export must leave the existing file as it was and name it in an error box.
    void readOnlyFolderKeepsTheOldFile()
    {
        m_main->newGraph(QStringLiteral("Graph"));
        const QString folder = path(QStringLiteral("locked"));
        const QString file = folder + QStringLiteral("/plot.png");
        QVERIFY(QDir().mkpath(folder) && fileWritten(file, oldText));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
        // With no write permission on the folder, the export can neither create a temporary file
        // there nor replace the old one by renaming.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser
                                                  | QFile::ExeUser));
        MessageBoxRecorder recorder;
        // Agrees to overwriting, so that the export goes on to the attempt to write.
        MessageBoxAnswer replace(QStringLiteral("&Yes"));
        FileDialogAnswer answer(file, QStringLiteral("*.png"));
        m_main->exportGraph();
        QVERIFY(answer.answered());
        // Restored ahead of the comparisons, because one that fails returns at once and the
        // temporary folder could then not be emptied.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(fileContents(file), oldText);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Export Error"));
        QVERIFY(recorder.boxes.first().text.contains(file));
    }
};

// Provides main(). The .moc file has to be included after it because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(TestApplicationWindowImageExport)
#include "tst_ApplicationWindowImageExport.moc"
