/*
 * Takes window templates through saving and opening in the main window: a window is saved to a
 * file, the file is checked or rewritten, and opening it must either make a new window or show a
 * message box. Two helpers answer the file dialogs as a user would, and the tests then compare
 * windows, box texts, undo steps and the cursor. Each test run gets its own folder, cleared
 * settings and main window, so numbered names and window counts start afresh. Templates that
 * saving would not produce, such as those with foreign headers or huge sizes, are written as text.
 */
#include "app/ApplicationWindow.h"
#include "common/FileBytes.h"
#include "common/FileDialogAnswer.h"
#include "common/LetteredWorksheet.h"
#include "common/MessageBoxRecorder.h"
#include "common/ShownActive.h"
#include "common/TemporarySettings.h"
#include "common/WindowsOfKind.h"
#include "core/Kelvaro.h"
#include "core/MemoryBudget.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "ui_ApplicationWindow.h"
#include "widgets/MessageBoxHook.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Saved templates are expected to begin with exactly this line. Tests cut it off by its length or
// put it before a body of their own.
const QString headerLine = Kelvaro::versionString() + QStringLiteral(" template file\n");
const QString graphFilter = QStringLiteral("Kelvaro/Trenvik 2D Graph Template (*.vpt)");
const QString tableFilter = QStringLiteral("Kelvaro/Trenvik Table Template (*.vtt)");

QString contents(const QString &fileName)
{
    return QString::fromUtf8(fileContents(fileName));
}

// Encodes as UTF-8, the counterpart of contents(), so text that is read, shortened and written
// back keeps its characters.
void write(const QString &fileName, const QString &text)
{
    writeFile(fileName, text.toUtf8());
}

} // namespace

class TestApplicationWindowTemplates : public QObject
{
    Q_OBJECT

private:
    // Declared before the main window's pointer, so it is destroyed after it.
    TemporarySettings m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ApplicationWindow> m_main;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    //! Saves \a window as a template under the name typed, picking \a filter; the dialog as
    //! the user met it.
    std::unique_ptr<FileDialogAnswer> saveTemplate(MyWidget *window, const QString &typed,
                                                   const QString &filter = QString())
    {
        // saveAsTemplate() is not told which window to save, so the wanted one is made active
        // first.
        m_main->activateWindow(window);
        // The answer must be waiting before the dialog opens. It is handed back so that the caller
        // can check answered() and what the dialog showed; QVERIFY returns without a value and so
        // cannot stand in this function.
        auto answer = std::make_unique<FileDialogAnswer>(typed, filter);
        // Reads the proposed name before the typed one replaces it. The line edit is found by the
        // object name that Qt's own file dialog gives it, so this relies on that dialog and not on
        // a native one.
        answer->beforeAnswer = [this](QFileDialog *dialog) {
            m_proposedName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        };
        m_main->saveAsTemplate();
        return answer;
    }

    // A failed QVERIFY in here marks the test as failed but leaves only this helper, so the
    // caller's next lines still run.
    void openTemplate(const QString &fileName)
    {
        FileDialogAnswer answer(fileName);
        m_main->openTemplate();
        QVERIFY(answer.answered());
    }

    // Holds the name from the latest save. One test object serves the whole run and init() does
    // not clear this, so it is meaningful only after a saveTemplate() in the same test.
    QString m_proposedName;

private slots:
    // init() clears the default QSettings, so no test may run unless the temporary settings are in
    // place; a failure here makes Qt Test skip the test functions.
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The folder is stored before the main window is built, so whatever the window reads of
        // the settings already belongs to this test. Clearing first keeps the choices of one test
        // from reaching the next.
        QSettings stored;
        stored.clear();
        stored.setValue(QStringLiteral("General/Paths/TemplatesDir"), m_dir->path());
        stored.sync();
        m_main = std::make_unique<ApplicationWindow>();
        m_main->resize(900, 700);
        QVERIFY(shownActive(m_main.get()));
    }

    void cleanup()
    {
        // The window goes while its templates folder still exists.
        m_main.reset();
        m_dir.reset();
    }

    void savingProposesTheWindowNameInTheTemplatesFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("a name without a dot takes the filter's extension") << "mine"
                                                                           << "mine.vpt";
        QTest::newRow("a name with a dot stays") << "mine.tpl"
                                                 << "mine.tpl";
    }

    void savingProposesTheWindowNameInTheTemplatesFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        MultiLayer *graph = m_main->newGraph(QStringLiteral("Graph"));
        // The name given to newGraph() is a stem that gets a number, here the first one. The
        // dialog must later propose this full name.
        QCOMPARE(graph->name(), QStringLiteral("Graph1"));
        const auto answer = saveTemplate(graph, typed, graphFilter);
        QVERIFY(answer->answered());
        QCOMPARE(answer->title, QStringLiteral("Save Window As Template"));
        QCOMPARE(answer->acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(answer->directory, m_dir->path());
        QCOMPARE(m_proposedName, QStringLiteral("Graph1"));
        QCOMPARE(answer->filters, QStringList{graphFilter});
        // With "mine" typed, only mine.vpt may exist and no bare "mine" beside it. With "mine.tpl"
        // the typed and the written name are the same, so the second half lets the check pass.
        QVERIFY(!QFile::exists(path(typed)) || typed == written);
        const QString text = contents(path(written));
        QVERIFY(text.startsWith(headerLine + QStringLiteral("<multiLayer>\t")));
        QVERIFY(text.endsWith(QStringLiteral("</multiLayer>\n")));
    }

    // An empty message means that the file must open; otherwise it is the whole text of the
    // expected box, with %1 standing for the path. A wrong extension and a wrong header have
    // different texts, down to the spaces inside the bold tag.
    void headerWordAndExtensionDecideWhatOpens_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("message");
        QTest::newRow("ours") << "t.vtt" << headerLine << QString();
        QTest::newRow("the older family's") << "t.vtt"
                                            << "Trenvik 0.9.8 template file\n"
                                            << QString();
        // The extension may stand anywhere in the name, so "x.vtt.bak" opens, but its case counts,
        // so "x.VTT" in the next row is refused although its header is right.
        QTest::newRow("extension inside the name") << "x.vtt.bak" << headerLine << QString();
        QTest::newRow("extension in capitals")
            << "x.VTT" << headerLine
            << "File opening error: The file: <b>%1</b> is not a Kelvaro "
               "template file!";
        QTest::newRow("another program's header")
            << "t.vtt"
            << "Othello 1.0 template file\n"
            << "File opening error: The file: <b> %1 </b> was not created "
               "using Kelvaro!";
        // The line is there but holds no word, so it must be refused like a foreign header and not
        // pass as a missing one.
        QTest::newRow("empty header")
            << "t.vtt"
            << "\n"
            << "File opening error: The file: <b> %1 </b> was not created using "
               "Kelvaro!";
    }

    void headerWordAndExtensionDecideWhatOpens()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, header);
        QFETCH(QString, message);
        Table *source = m_main->newTable(QStringLiteral("Source"), 7, 3);
        source->setColName(2, QStringLiteral("speed"));
        const auto answer = saveTemplate(source, QStringLiteral("saved"));
        QVERIFY(answer->answered());
        // Keeps everything after the first line of a really saved table, so the rows differ only
        // in the file name and the header.
        const QString body = contents(path(QStringLiteral("saved.vtt"))).mid(headerLine.size());
        QVERIFY(body.startsWith(QStringLiteral("<table>\t7\t3\n")));
        write(path(fileName), header + body);

        MessageBoxRecorder boxes;
        openTemplate(path(fileName));
        const QList<Table *> tables = windowsOfKind<Table>(*m_main);
        if (message.isEmpty()) {
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(tables.size(), 2);
            // The newest window is expected last in the list; the other tests pick the made window
            // in the same way.
            Table *made = tables.last();
            // The source is called "Source", so the name Table1 is still free. Column names carry
            // the table's name in front, which is why "speed" comes back as "Table1_speed" and not
            // with the source's prefix.
            QCOMPARE(made->name(), QStringLiteral("Table1"));
            QCOMPARE(made->numRows(), 7);
            QCOMPARE(made->colName(2), QStringLiteral("Table1_speed"));
            QVERIFY(made->isVisible());
        } else {
            QCOMPARE(boxes.texts(), QStringList{message.arg(path(fileName))});
            QCOMPARE(tables.size(), 1);
        }
    }

    void tableTemplateUnderATakenNameTakesTheProjectsName()
    {
        // Takes the very name that the table from the template would get, as the test above shows
        // for a free Table1. The new table must then become 'Table 2', and one box must say so.
        Table *source = m_main->newTable(QStringLiteral("Table1"), 4, 2);
        const auto answer = saveTemplate(source, QStringLiteral("taken"));
        QVERIFY(answer->answered());

        MessageBoxRecorder boxes;
        openTemplate(path(QStringLiteral("taken.vtt")));
        const QList<Table *> tables = windowsOfKind<Table>(*m_main);
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.last()->name(), QStringLiteral("Table 2"));
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("Renamed Window: The table 'Table1' already exists. "
                                            "It has been renamed 'Table 2'.")});
    }

    void graphTemplateOpensWithItsLayoutAndLayers_data()
    {
        QTest::addColumn<bool>("lastLayerEnded");
        QTest::newRow("whole") << true;
        QTest::newRow("last layer without its end line") << false;
    }

    void graphTemplateOpensWithItsLayoutAndLayers()
    {
        QFETCH(bool, lastLayerEnded);
        MultiLayer *source = m_main->newGraph(QStringLiteral("Graph"));
        // A new graph already has one layer, so this makes two.
        source->addLayer(0, 0, 200, 150);
        // The margins and spacings all differ, so a value read into the wrong place would show: 11
        // must come back as the left margin and 14 as the bottom one.
        source->setMargins(11, 12, 13, 14);
        source->setSpacing(21, 22);
        QCOMPARE(source->layers(), 2);
        const auto answer = saveTemplate(source, QStringLiteral("two"), graphFilter);
        QVERIFY(answer->answered());
        QString text = contents(path(QStringLiteral("two.vpt")));
        if (!lastLayerEnded) {
            // Both end lines are cut off together, so the file stops inside the second layer.
            // Opening must still give two layers, with no message box.
            const QString end = QStringLiteral("</graph>\n</multiLayer>\n");
            QVERIFY(text.endsWith(end));
            text.chop(end.size());
            write(path(QStringLiteral("two.vpt")), text);
        }

        MessageBoxRecorder boxes;
        openTemplate(path(QStringLiteral("two.vpt")));
        QVERIFY(boxes.boxes.isEmpty());
        const QList<MultiLayer *> graphs = windowsOfKind<MultiLayer>(*m_main);
        QCOMPARE(graphs.size(), 2);
        MultiLayer *made = graphs.last();
        QCOMPARE(made->name(), QStringLiteral("Graph2"));
        QCOMPARE(made->layers(), 2);
        QCOMPARE(made->leftMargin(), 11);
        QCOMPARE(made->bottomMargin(), 14);
        QCOMPARE(made->rowsSpacing(), 21);
        QCOMPARE(made->colsSpacing(), 22);
        QVERIFY(made->isVisible());
    }

    void graphTemplateKeepsTheLayersPlaceAndALegendWithoutCurves()
    {
        Table *table = letteredWorksheet(*m_main, QString(), 10, QStringLiteral("XY"),
                                         [](int row, int column) { return row * (column + 1); });
        MultiLayer *source = m_main->multilayerPlot(table, {table->name() + QStringLiteral("_B")},
                                                    Graph::Line, 0, -1);
        // A size chosen here lets the comparison below tell a restored frame from one of default
        // size. The events are processed so that the layer has its final geometry before it is
        // measured.
        source->frame()->resize(640, 480);
        QCoreApplication::processEvents();
        Legend *legend = source->activeGraph()->legend();
        QVERIFY(legend);
        // This part of the legend refers to the first curve. The made graph has no curves, so that
        // line must be dropped and only the line added by hand may remain.
        QVERIFY(legend->text().contains(QStringLiteral("\\c{1}")));
        legend->setText(legend->text() + QStringLiteral("Measured at 20 C\n"));
        const QRect layer = source->activeGraph()->geometry();
        const auto answer = saveTemplate(source, QStringLiteral("curves"), graphFilter);
        QVERIFY(answer->answered());

        openTemplate(path(QStringLiteral("curves.vpt")));
        MultiLayer *made = windowsOfKind<MultiLayer>(*m_main).last();
        QVERIFY(made != source);
        // The made window needs its pending resize and layout events too before its geometry can
        // be compared.
        QCoreApplication::processEvents();
        QCOMPARE(made->frame()->size(), source->frame()->size());
        QCOMPARE(made->activeGraph()->geometry(), layer);
        QCOMPARE(made->activeGraph()->curves(), 0);
        Legend *madeLegend = made->activeGraph()->legend();
        QVERIFY(madeLegend);
        QCOMPARE(madeLegend->text().trimmed(), QStringLiteral("Measured at 20 C"));
        // The legend grew with its layer when the window did, as the axis texts did; the file
        // keeps whole point sizes.
        QFont written = legend->font();
        // Setting the whole number back drops a fraction: a legend grown to 11.4 points is
        // expected as 11 in the made graph.
        written.setPointSize(written.pointSize());
        QCOMPARE(madeLegend->font(), written);
    }

    void statisticsWindowReopensAsPlainTable()
    {
        Table *base = m_main->newTable(QStringLiteral("Data"), 5, 2);
        TableStatistics *statistics = m_main->newTableStatistics(base, 1, {0, 1});
        QVERIFY(statistics);
        // Taken before the template is opened, so the made table is compared with the statistics
        // window's own column names.
        const QStringList names = statistics->colNames();
        const auto answer = saveTemplate(statistics, QStringLiteral("stats"));
        QVERIFY(answer->answered());
        QCOMPARE(answer->filters, QStringList{tableFilter});
        // The kind line is that of an ordinary table, so nothing in it asks for a statistics
        // window on opening.
        QVERIFY(contents(path(QStringLiteral("stats.vtt")))
                    .startsWith(headerLine + QStringLiteral("<table>")));

        MessageBoxRecorder boxes;
        openTemplate(path(QStringLiteral("stats.vtt")));
        const QList<Table *> tables = windowsOfKind<Table>(*m_main);
        // The base table, the statistics window, which counts as a Table too, and the one just
        // made.
        QCOMPARE(tables.size(), 3);
        Table *made = tables.last();
        QVERIFY(!qobject_cast<TableStatistics *>(made));
        QCOMPARE(made->numCols(), statistics->numCols());
        QCOMPARE(made->colNames(), names);
    }

    void noteTemplateHoldsTheHeaderOnlyAndIsRefused()
    {
        Note *note = m_main->newNote();
        // The typed name has a table's extension, so on opening the file gets past the check of
        // the name and fails only for its missing kind.
        const auto answer = saveTemplate(note, QStringLiteral("note.vtt"));
        QVERIFY(answer->answered());
        // No kind line follows the header, which is why the message below quotes an empty kind.
        QCOMPARE(contents(path(QStringLiteral("note.vtt"))), headerLine);

        MessageBoxRecorder boxes;
        openTemplate(path(QStringLiteral("note.vtt")));
        QCOMPARE(
            boxes.texts(),
            QStringList{QStringLiteral("File opening error: The file: <b>%1</b> is no template of "
                                       "a table, a matrix, a 2D graph or a 3D plot: its kind '' "
                                       "is unknown!")
                            .arg(path(QStringLiteral("note.vtt")))});
        // Only the note itself is left, so the refused file has made no window.
        QCOMPARE(windowsOfKind<MyWidget>(*m_main), QList<MyWidget *>{note});
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void unknownKindOfTemplateIsRefused()
    {
        // Extension and header are both valid here, so the refusal can come only from the kind.
        // The message quotes the first field of that line without the numbers after the tab, its
        // angle brackets escaped so that they show as text.
        write(path(QStringLiteral("odd.vpt")),
              headerLine + QStringLiteral("<graph3D>\t1\t1\ngeometry\t0\t0\t400\t300\t\n"));
        MessageBoxRecorder boxes;
        openTemplate(path(QStringLiteral("odd.vpt")));
        QCOMPARE(
            boxes.texts(),
            QStringList{QStringLiteral("File opening error: The file: <b>%1</b> is no template of "
                                       "a table, a matrix, a 2D graph or a 3D plot: its kind "
                                       "'&lt;graph3D&gt;' is unknown!")
                            .arg(path(QStringLiteral("odd.vpt")))});
        QVERIFY(windowsOfKind<MyWidget>(*m_main).isEmpty());
    }

    void surfaceTemplateOpensAPlotWithoutData()
    {
        Graph3D *source = m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        // The source has data from its formula, so the missing data in the made plot comes from
        // the template, which keeps the look of the plot only.
        QVERIFY(source->hasData());
        const auto answer = saveTemplate(source, QStringLiteral("surface"));
        QVERIFY(answer->answered());
        const QString text = contents(path(QStringLiteral("surface.vst")));
        QVERIFY(text.startsWith(headerLine + QStringLiteral("<SurfacePlot>\n")));

        openTemplate(path(QStringLiteral("surface.vst")));
        const QList<Graph3D *> plots = windowsOfKind<Graph3D>(*m_main);
        QCOMPARE(plots.size(), 2);
        QVERIFY(!plots.last()->hasData());
        QVERIFY(plots.last()->isVisible());
    }

    void windowFromATemplateLeavesTheHistoryAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        // The kind doubles as the extension of the saved file.
        QTest::newRow("table") << "vtt";
        QTest::newRow("matrix") << "vmt";
        QTest::newRow("graph") << "vpt";
    }

    // An undo would take the made window's sheet or its format away and leave the rest.
    void windowFromATemplateLeavesTheHistoryAsItWas()
    {
        QFETCH(QString, kind);
        MyWidget *source = nullptr;
        if (kind == QLatin1String("vtt")) {
            Table *table = m_main->newTable(QStringLiteral("Data"), 4, 3);
            // A renamed column and a text column set the sheet apart from a fresh one, so a lost
            // format would show when the forms are compared.
            table->setColName(1, QStringLiteral("speed"));
            table->setColumnType(2, Kelvaro::Text);
            source = table;
        } else if (kind == QLatin1String("vmt")) {
            source = m_main->newMatrix(QStringLiteral("M"), 3, 2);
        } else {
            source = m_main->newGraph(QStringLiteral("Graph"));
        }
        const auto answer = saveTemplate(source, QStringLiteral("form"),
                                         kind == QLatin1String("vpt") ? graphFilter : QString());
        QVERIFY(answer->answered());
        // Counted after the source was made and saved, so a step added by opening the template
        // would change the count. The index is compared as well, since a moved position would
        // alter what the next undo does.
        QUndoStack *stack = m_main->project()->undoStack();
        const int steps = stack->count();

        openTemplate(path(QStringLiteral("form.") + kind));
        const QList<MyWidget *> windows = windowsOfKind<MyWidget>(*m_main);
        QCOMPARE(windows.size(), 2);
        MyWidget *made = windows.last();
        QCOMPARE(stack->count(), steps);
        QCOMPARE(stack->index(), steps);

        // Undo reaches the steps before the template, and the made window keeps its form.
        const QString form = made->saveAsTemplate(QString());
        // Undoes everything through the menu action, as a user would, down to the making of the
        // source.
        while (stack->canUndo())
            m_main->ui()->actionUndo->trigger();
        // Making the source table or matrix is a step on the stack, so undoing it leaves only the
        // made window. Making a graph is not undone, so there both windows stay.
        QCOMPARE(windowsOfKind<MyWidget>(*m_main).size(), kind == QLatin1String("vpt") ? 2 : 1);
        QCOMPARE(windowsOfKind<MyWidget>(*m_main).last(), made);
        // The template text serves as a fingerprint of the window: it must read the same after the
        // undos as before them.
        QCOMPARE(made->saveAsTemplate(QString()), form);
    }

    void largeSheetIsMadeOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("yes");
        // Three columns of 100000 rows take some 4 MB, an eighth of the budget is 2 MB; the
        // worksheet of 99999999 rows of the 174-byte template takes some 4 GB of 8 GB.
        const qint64 small = qint64(16) << 20;
        // The small budget is 16 MB. At some 4 MB for 100000 rows, 1000 rows take about 40 KB, far
        // below the 2 MB share, so no question may come. The answer in this row is never used.
        QTest::newRow("small share, not asked") << "table" << 1000 << small << false << false;
        QTest::newRow("large share, made") << "table" << 100000 << small << true << true;
        QTest::newRow("large share, not made") << "table" << 100000 << small << true << false;
        // An eighth of this budget is 1 GB, which 4 GB exceeds. The answer is no, so the sheet is
        // never really built. The cast is needed because 8 shifted by 30 does not fit an int.
        QTest::newRow("99999999 rows, not made")
            << "table" << 99999999 << (qint64(8) << 30) << true << false;
        // A matrix of three columns takes as much for its rows as a worksheet.
        QTest::newRow("matrix, small share, not asked")
            << "matrix" << 1000 << small << false << false;
        QTest::newRow("matrix, large share, made") << "matrix" << 100000 << small << true << true;
        QTest::newRow("matrix of 99999999 rows, not made")
            << "matrix" << 99999999 << (qint64(8) << 30) << true << false;
    }

    void largeSheetIsMadeOnlyWhenTheUserSaysSo()
    {
        QFETCH(QString, kind);
        QFETCH(int, rows);
        QFETCH(qint64, budget);
        QFETCH(bool, asked);
        QFETCH(bool, yes);
        const bool table = kind == QLatin1String("table");
        const QString fileName =
            path(table ? QStringLiteral("large.vtt") : QStringLiteral("large.vmt"));
        const QString geometry = QStringLiteral("geometry\t0\t0\t264\t221\t\n");
        // The files are written by hand, as the row count in the kind line is what matters and
        // saving would need a sheet of that size first.
        if (table)
            write(fileName, headerLine + QStringLiteral("<table>\t%1\t3\n").arg(rows) + geometry
                                + QStringLiteral("header\t1[X]\t2[Y]\t3[Y]\nColWidth\t120\t120\t"
                                                 "120\t\n<com>\n</com>\nColType\t0;0/6\t0;0/6\t"
                                                 "0;0/6\nComments\t\t\t\t\n</table>\n"));
        else
            write(fileName, headerLine + QStringLiteral("<matrix>\t%1\t3\n").arg(rows) + geometry
                                + QStringLiteral("</matrix>\n"));
        // Has to be in force while the file opens, because the share is measured against this
        // budget and not against the memory of the machine running the test.
        const MemoryBudget::Override limit(budget);
        QList<MessageBoxHook::Request> boxes;
        QList<Qt::CursorShape> cursors;
        const MessageBoxHook::Hook before =
            MessageBoxHook::install([&](const MessageBoxHook::Request &box) {
                boxes << box;
                // The cursor is noted while the box is up, as it may change once the box is
                // answered. Without an override cursor the plain arrow is recorded.
                const QCursor *cursor = QGuiApplication::overrideCursor();
                cursors << (cursor ? cursor->shape() : Qt::ArrowCursor);
                return yes ? QMessageBox::Yes : QMessageBox::No;
            });
        openTemplate(fileName);
        // The hook refers to local variables of this function, so the earlier one is put back
        // before a failed check can return and leave it installed.
        MessageBoxHook::install(before);
        QCOMPARE(boxes.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(boxes.first().icon, QMessageBox::Question);
            QCOMPARE(boxes.first().title,
                     table ? QStringLiteral("Large table") : QStringLiteral("Large matrix"));
            // The path and the kind are filled in together as %1 and %2; the next call then fills
            // the lowest place left, %3, with the rows.
            QCOMPARE(boxes.first().text,
                     QStringLiteral("The file: <b>%1</b> asks for a %2 of %3 rows and 3 "
                                    "columns, which takes a large share of the memory. Do you "
                                    "want to make it?")
                         .arg(fileName, kind)
                         .arg(rows));
            // Pressing Enter without reading must not make the large sheet.
            QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
            // A question that waits for the user must not appear under the wait cursor.
            QVERIFY(cursors.first() != Qt::WaitCursor);
        }
        // A sheet below the share is made without a question, so the row with 1000 rows expects
        // one although its answer is no.
        const bool taken = !asked || yes;
        if (table) {
            const QList<Table *> made = windowsOfKind<Table>(*m_main);
            QCOMPARE(made.size(), taken ? 1 : 0);
            if (taken)
                QCOMPARE(made.first()->numRows(), rows);
        } else {
            const QList<Matrix *> made = windowsOfKind<Matrix>(*m_main);
            QCOMPARE(made.size(), taken ? 1 : 0);
            if (taken)
                QCOMPARE(made.first()->numRows(), rows);
        }
        // Holds whether the sheet was made or declined: both ways out must take the wait cursor
        // down.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void oversizedSheetIsRefusedWithTheNormalCursor_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("kind");
        const QString geometry = QStringLiteral("geometry\t0\t0\t400\t300\t\n");
        // 2000000000 still fits a 32-bit int, whose limit is 2147483647, so reading the number
        // succeeds and the size itself has to be refused.
        QTest::newRow("table of 2000000000 rows")
            << "huge.vtt"
            << "<table>\t2000000000\t2\n" + geometry + "</table>\n"
            << "table";
        // Rows and columns within their own limits, but cells beyond any machine's memory.
        QTest::newRow("table of 1000000 x 100000")
            << "wide.vtt"
            << "<table>\t1000000\t100000\n" + geometry + "</table>\n"
            << "table";
        // 5000000000 does not fit a 32-bit int, so here the number cannot even be held as a row
        // count. It must be refused all the same and not wrap round to a smaller size.
        QTest::newRow("table beyond what a number of rows holds")
            << "huger.vtt"
            << "<table>\t5000000000\t2\n" + geometry + "</table>\n"
            << "table";
        QTest::newRow("matrix of 2000000000 rows")
            << "huge.vmt"
            << "<matrix>\t2000000000\t2000000000\n" + geometry + "</matrix>\n"
            << "matrix";
        // A size below zero is under any upper limit, so it needs a refusal of its own.
        QTest::newRow("matrix of negative size") << "odd.vmt"
                                                 << "<matrix>\t-4\t3\n" + geometry + "</matrix>\n"
                                                 << "matrix";
    }

    void oversizedSheetIsRefusedWithTheNormalCursor()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, body);
        QFETCH(QString, kind);
        write(path(fileName), headerLine + body);
        MessageBoxRecorder boxes;
        openTemplate(path(fileName));
        // Exactly one box, and by its title the refusal: the user must not first be asked whether
        // to make a sheet that cannot be made.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("File opening error"));
        QVERIFY(boxes.boxes.first().text.contains(path(fileName)));
        // The wording must fit the file, "a table of" or "a matrix of", so one fixed text for both
        // kinds would fail.
        QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("a %1 of").arg(kind)));
        QVERIFY(windowsOfKind<MyWidget>(*m_main).isEmpty());
        // The refusal leaves the opening early, and the wait cursor must not stay behind on that
        // path.
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestApplicationWindowTemplates)
#include "tst_ApplicationWindowTemplates.moc"
