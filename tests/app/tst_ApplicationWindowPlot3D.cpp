/*
 * Drives the 3D plot commands of a real main window and checks the Graph3D windows that result:
 * names, formulas, sizes, ranges and the project's saved state. The helpers table() and matrix()
 * build a source window with known cells, make it active and mark the project saved, so a later
 * isSaved() shows what the command under test did. Slots with a partner ending in _data run once
 * for each row it adds. Commands work from the active window, reader forms from a caption and a
 * source text, and the last slots change, remove or rebind the source of an existing plot.
 */
#include "app/ApplicationWindow.h"
#include "common/LetteredWorksheet.h"
#include "common/MainWindowTest.h"
#include "common/MessageBoxRecorder.h"
#include "common/WindowsOfKind.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <qwt_plot_spectrogram.h>
#include <qwt_raster_data.h>
#include <QtTest>

#include <memory>

class TestApplicationWindowPlot3D : public MainWindowTest
{
    Q_OBJECT

private:
    //! Table1 of five rows: A (X), B (Y), C (Z), with the cells of \a first to \a last selected.
    Table *table(int first = 2, int last = 2)
    {
        // The cells follow from the product: A holds 1 to 5, B 2 to 10 and C 3 to 15 (row 4,
        // column 2 gives 3 * 5 = 15). The ranges 0 to 5, 0 to 10 and 0 to 15 passed by the reader
        // tests therefore cover the data.
        Table *window =
            letteredWorksheet(*m_main, QString(), 5, QStringLiteral("XYZ"),
                              [](int row, int column) { return (column + 1) * (row + 1); });
        // Rows 0 to 4 are the whole height, so whole columns are selected. The defaults 2 and 2
        // select C alone, the Z column that the ribbon and scatter commands accept.
        window->setCellsSelected(0, first, 4, last);
        activate(window);
        // Comes last, after the window is made and filled, so that a false isSaved() later can be
        // put down to the command and not to this helper.
        m_main->savedProject();
        return window;
    }

    Matrix *matrix()
    {
        Matrix *window = m_main->newMatrix(4, 5);
        // Cells are row + column, so the values run from 0 to 3 + 4 = 7. The tests that write 100
        // into a cell rely on that lying above the old maximum.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column)
                window->setCell(row, column, row + column);
        activate(window);
        m_main->savedProject();
        return window;
    }

    // The workspace knows the frame around a window, not the MyWidget inside it, so it is the
    // frame that has to be made active.
    void activate(MyWidget *window) { m_main->workspace()->setActiveSubWindow(window->frame()); }

private slots:
    void newPlotIsActiveAndLeavesTheOtherWindowsAsTheyWere()
    {
        Table *minimised = m_main->newTable(QStringLiteral("Data"), 3, 2);
        Matrix *source = m_main->newMatrix(QStringLiteral("Heights"), 4, 4);
        // Minimised before the matrix is activated and the plot made, since the point is that
        // activating other windows neither restores this one nor changes its recorded status.
        minimised->setMinimized();
        m_main->workspace()->setActiveSubWindow(source->frame());
        m_main->plot3DMatrix(4);
        auto *plot = qobject_cast<Graph3D *>(m_main->workspace()->activeProjectWindow());
        QVERIFY(plot);
        // Tied to the matrix that was active when the command ran, compared by pointer.
        QCOMPARE(plot->matrix(), source);
        QVERIFY(minimised->frame()->isMinimized());
        QCOMPARE(minimised->status(), MyWidget::Minimized);
        QVERIFY(!source->frame()->isMaximized());
    }

    void ribbonsAreNumberedAfterEveryGraphName_data()
    {
        QTest::addColumn<bool>("graph2D");
        QTest::addColumn<QStringList>("names");
        // 2D and 3D graphs share one row of numbers: with a 2D Graph1 in the project the first
        // ribbon becomes Graph2, not Graph1.
        QTest::newRow("empty project") << false << QStringList{"Graph1", "Graph2"};
        QTest::newRow("with Graph1") << true << QStringList{"Graph2", "Graph3"};
    }

    void ribbonsAreNumberedAfterEveryGraphName()
    {
        QFETCH(bool, graph2D);
        QFETCH(QStringList, names);
        if (graph2D)
            m_main->newGraph();
        // Made after the optional 2D graph, so that the worksheet is the active window and the
        // saved mark covers the graph as well.
        Table *window = table();
        QStringList made;
        for (int i = 0; i < 2; ++i) {
            // The ribbon made in the first round has become a window of its own, so the worksheet
            // is made active again before the second one; its selection is still there.
            activate(window);
            m_main->plot3DRibbon();
            made << windowsOfKind<Graph3D>(*m_main).last()->name();
        }
        QCOMPARE(made, names);
        Graph3D *plot = windowsOfKind<Graph3D>(*m_main).first();
        // C is a Z column of the worksheet, yet the ribbon writes it as (Y): the formula gives the
        // role in the plot, with the worksheet's X column put in front of the selected one.
        QCOMPARE(plot->formula(), QStringLiteral("Table1_A(X),Table1_C(Y)"));
        QCOMPARE(plot->windowTitle(), names.first());
        QCOMPARE(plot->folder(), m_main->currentFolder());
        QVERIFY(plot->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(plot->hasData());
        QVERIFY(!m_main->isSaved());
        // Qt keeps override cursors on a stack, so a null pointer here means that whatever waiting
        // cursor the command set was taken back again.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void selectionChecks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("message");
        const QString one =
            QStringLiteral("Plot error: You must select exactly one column for plotting!");
        const QString z = QStringLiteral("Error: Please select a Z column for this operation!");
        // Columns 1 to 2 are B and C. The same selection gives two different messages: the ribbon
        // counts the columns first, while the scatter first looks at the designation and stops at
        // B, which is a Y column.
        QTest::newRow("ribbon on two columns") << "ribbon" << 1 << 2 << one;
        QTest::newRow("scatter on two columns checks the Z column first")
            << "scatter" << 1 << 2 << z;
        // An empty message stands for success: no box and one plot.
        QTest::newRow("scatter on the Z column") << "scatter" << 2 << 2 << QString();
        QTest::newRow("ribbon on a Y column") << "ribbon" << 1 << 1 << z;
        QTest::newRow("bars on a Y column") << "bars" << 1 << 1 << z;
    }

    void selectionChecks()
    {
        QFETCH(QString, command);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, message);
        // Runs before the recorder exists, so the texts compared below are those of the command
        // alone.
        table(first, last);
        MessageBoxRecorder boxes;
        if (command == QLatin1String("ribbon"))
            m_main->plot3DRibbon();
        else if (command == QLatin1String("scatter"))
            m_main->plot3DScatter();
        else
            m_main->plot3DBars();
        QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refused command must leave no plot window behind, not even an empty one.
        QCOMPARE(windowsOfKind<Graph3D>(*m_main).size(), message.isEmpty() ? 1 : 0);
    }

    void matrixCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("plots");
        QTest::addColumn<int>("style");
        QTest::newRow("scatter gives points") << "scatter" << 1 << int(Graph3D::Dots);
        QTest::newRow("bars") << "bars" << 1 << int(Graph3D::VerticalBars);
        // The style is 0 as a filler: with no plot expected, the slot skips the comparison of
        // styles.
        QTest::newRow("trajectory does nothing") << "trajectory" << 0 << 0;
    }

    void matrixCommands()
    {
        QFETCH(QString, command);
        QFETCH(int, plots);
        QFETCH(int, style);
        Matrix *window = matrix();
        if (command == QLatin1String("scatter"))
            m_main->plot3DScatter();
        else if (command == QLatin1String("bars"))
            m_main->plot3DBars();
        else
            m_main->plot3DTrajectory();
        QCOMPARE(windowsOfKind<Graph3D>(*m_main).size(), plots);
        // The helper left the project saved, so it stays saved exactly when the command made
        // nothing.
        QCOMPARE(m_main->isSaved(), plots == 0);
        // The guard keeps first() away from the empty list of the trajectory row.
        if (plots) {
            Graph3D *plot = windowsOfKind<Graph3D>(*m_main).first();
            QCOMPARE(plot->matrix(), window);
            QCOMPARE(int(plot->pointType()), style);
            // The link is checked from the other side too: the matrix must find the plot by name,
            // as the main window does when it looks for the plots that depend on it.
            QCOMPARE(m_main->depending3DPlots(window), QStringList{plot->name()});
        }
    }

    void commandPlotsOpenAtTheirOwnSize_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("empty") << "empty";
        QTest::newRow("formula") << "formula";
        QTest::newRow("matrix") << "matrix";
        QTest::newRow("worksheet columns") << "worksheet";
    }

    // A plot lays out no widgets of its own: its frame would shrink to a title bar.
    void commandPlotsOpenAtTheirOwnSize()
    {
        QFETCH(QString, source);
        if (source == QLatin1String("empty")) {
            m_main->newPlot3D();
        } else if (source == QLatin1String("formula")) {
            // The form without a caption: a function followed by the lower and upper limits of x,
            // y and z.
            m_main->newPlot3D(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        } else if (source == QLatin1String("matrix")) {
            matrix();
            m_main->plot3DMatrix(4);
        } else {
            table();
            m_main->plot3DRibbon();
        }
        QCOMPARE(windowsOfKind<Graph3D>(*m_main).size(), 1);
        const Graph3D *plot = windowsOfKind<Graph3D>(*m_main).first();
        QCOMPARE(plot->status(), MyWidget::Normal);
        // The size is the same for the four sources, whichever path made the plot, and is that of
        // the frame, title bar included.
        QCOMPARE(plot->frame()->size(), QSize(500, 400));
    }

    void emptyPlotHasNoData()
    {
        Graph3D *plot = m_main->newPlot3D();
        QVERIFY(!plot->hasData());
        QCOMPARE(plot->name(), QStringLiteral("Graph1"));
        // Even a plot without data counts as a change to the project.
        QVERIFY(!m_main->isSaved());
    }

    void readerFormsKeepAFreeCaption_data()
    {
        // In the matrix rows this column does double duty: the text is handed on as the source,
        // once in the form matrix<Matrix1> and once as the bare name.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("formula, free") << "formula"
                                       << "Surface"
                                       << "Surface";
        // Table1 is the name of the worksheet that the slot makes first, so this caption is taken
        // and the plot falls back to the next free graph name.
        QTest::newRow("formula, taken") << "formula"
                                        << "Table1"
                                        << "Graph1";
        QTest::newRow("ribbon, free") << "ribbon"
                                      << "Ribbon"
                                      << "Ribbon";
        QTest::newRow("points, taken") << "points"
                                       << "Table1"
                                       << "Graph1";
        // The matrix form differs from the others: it keeps the caption although a worksheet bears
        // the same name.
        QTest::newRow("matrix, taken") << "matrix<Matrix1>"
                                       << "Table1"
                                       << "Table1";
        QTest::newRow("matrix, bare name") << "Matrix1"
                                           << "M"
                                           << "M";
    }

    void readerFormsKeepAFreeCaption()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        table();
        // The first matrix of the project, hence Matrix1 in the rows above. Like table(), this
        // marks the project saved, which the last check of the slot relies on.
        Matrix *source = matrix();
        Graph3D *plot = nullptr;
        if (kind == QLatin1String("formula"))
            plot = m_main->newPlot3D(caption, QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        else if (kind == QLatin1String("ribbon"))
            plot = m_main->dataPlot3D(caption, QStringLiteral("Table1_A(X),Table1_B(Y)"), 0, 5, 0,
                                      10, 0, 10);
        else if (kind == QLatin1String("points"))
            plot = m_main->dataPlotXYZ(
                caption, QStringLiteral("Table1_A(X),Table1_B(Y),Table1_C(Z)"), 0, 5, 0, 10, 0, 15);
        else
            plot = m_main->openMatrixPlot3D(caption, kind, 0, 5, 0, 4, 0, 10);
        QVERIFY(plot);
        QCOMPARE(plot->name(), name);
        QVERIFY(plot->hasData());
        // Both matrix rows contain this text, the bare name included, so both are checked for the
        // link to the source.
        if (kind.contains(QLatin1String("Matrix1")))
            QCOMPARE(plot->matrix(), source);
        // Unlike the menu commands, the forms used for reading a project must not mark it
        // modified.
        QVERIFY(m_main->isSaved());
    }

    void readerFormsRefuseMissingSources_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("source");
        QTest::newRow("ribbon without the table") << "ribbon"
                                                  << "Table9_A(X),Table9_B(Y)";
        // The worksheet is there but has no column Q, so finding the window alone is not enough;
        // the rows for points do the same with Z and with X.
        QTest::newRow("ribbon without the column") << "ribbon"
                                                   << "Table1_A(X),Table1_Q(Y)";
        QTest::newRow("points without the Z column") << "points"
                                                     << "Table1_A(X),Table1_B(Y),Table1_Q(Z)";
        QTest::newRow("points without the X column") << "points"
                                                     << "Table1_Q(X),Table1_B(Y),Table1_C(Z)";
        QTest::newRow("matrix missing") << "matrix"
                                        << "matrix<Matrix7>";
    }

    void readerFormsRefuseMissingSources()
    {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        table();
        // Counted after the worksheet is made. An unchanged count shows that a refusal left no
        // half-made window behind, which a null result alone would not.
        const int windows = m_main->windowsList().size();
        Graph3D *plot = nullptr;
        if (kind == QLatin1String("ribbon"))
            plot = m_main->dataPlot3D(QStringLiteral("G"), source, 0, 5, 0, 10, 0, 10);
        else if (kind == QLatin1String("points"))
            plot = m_main->dataPlotXYZ(QStringLiteral("G"), source, 0, 5, 0, 10, 0, 15);
        else
            plot = m_main->openMatrixPlot3D(QStringLiteral("G"), source, 0, 5, 0, 4, 0, 10);
        QVERIFY(!plot);
        QCOMPARE(m_main->windowsList().size(), windows);
        QVERIFY(m_main->isSaved());
    }

    void removedMatrixTakesItsSpectrogramsAndEmptiesItsPlot()
    {
        Matrix *window = matrix();
        m_main->plot3DPolygons();
        Graph3D *plot = windowsOfKind<Graph3D>(*m_main).first();
        Graph *layer = m_main->newGraph(QStringLiteral("Graph"))->activeGraph();
        // Two items of the same matrix in one layer, so that the removal has to go on after the
        // first one it finds.
        layer->plotSpectrogram(window, Graph::ColorMap);
        layer->plotSpectrogram(window, Graph::ContourMap);
        QCOMPARE(layer->curves(), 2);

        m_main->remove3DMatrixPlots(window);
        QCOMPARE(layer->curves(), 0);
        // The pointer is looked up before it is used: had the plot been deleted, this check would
        // end the slot and the lines below would not touch freed memory.
        QVERIFY(windowsOfKind<Graph3D>(*m_main).contains(plot));
        QVERIFY(!plot->hasData());
        QVERIFY(!plot->matrix());
        QVERIFY(m_main->depending3DPlots(window).isEmpty());
    }

    void changedMatrixIsReadAgainByItsPlots()
    {
        Matrix *window = matrix();
        m_main->plot3DPolygons();
        Graph3D *plot = windowsOfKind<Graph3D>(*m_main).first();
        Graph *layer = m_main->newGraph(QStringLiteral("Graph"))->activeGraph();
        layer->plotSpectrogram(window, Graph::ColorMap);
        // A hidden plot must follow its matrix as well.
        m_main->hideWindow(plot);

        // 100 lies above the old maximum of 7, so it becomes the upper end of both the surface and
        // the spectrogram.
        window->setCell(0, 0, 100);
        QCOMPARE(plot->zStop(), 100.0);
        // Qwt plot items are no QObjects, so qobject_cast does not serve here; the result is null
        // for an item of another class.
        const auto *item = dynamic_cast<const QwtPlotSpectrogram *>(layer->plotItem(0));
        QVERIFY(item);
        QCOMPARE(item->data()->interval(Qt::ZAxis).maxValue(), 100.0);
    }

    void changeOfACellLeftOutOfTheSurfaceReachesItsRange()
    {
        // Large enough for the 3D plot to load it thinned out; the second row and column
        // are not among the points loaded.
        constexpr int size = 1500;
        Matrix *window = m_main->newMatrix(size, size);
        // Fills the 2250000 cells with 1 in one call. With a flat matrix, the one cell changed
        // later decides the range by itself.
        window->matrix()->setCells(0, 0, QVector<QVector<double>>(size, QVector<double>(size, 1)));
        activate(window);
        m_main->plot3DPolygons();
        Graph3D *plot = windowsOfKind<Graph3D>(*m_main).first();
        Graph *layer = m_main->newGraph(QStringLiteral("Graph"))->activeGraph();
        layer->plotSpectrogram(window, Graph::ColorMap);
        const auto *item = dynamic_cast<const QwtPlotSpectrogram *>(layer->plotItem(0));
        QVERIFY(item);

        window->setCell(1, 1, 100);
        QCOMPARE(std::make_pair(plot->zStart(), plot->zStop()), std::make_pair(1.0, 100.0));
        QCOMPARE(item->data()->interval(Qt::ZAxis).maxValue(), 100.0);
        // The step from 100 to -100 shows that the range is worked out afresh: one that merely
        // widened would still end at 100 instead of 1.
        window->setCell(1, 1, -100);
        QCOMPARE(std::make_pair(plot->zStart(), plot->zStop()), std::make_pair(-100.0, 1.0));
        QCOMPARE(item->data()->interval(Qt::ZAxis).minValue(), -100.0);
    }

    void changeToTheOwnMatrixOnlyMarksModified()
    {
        Matrix *window = matrix();
        m_main->plot3DPolygons();
        Graph3D *plot = windowsOfKind<Graph3D>(*m_main).first();
        const double top = plot->zStop();
        // Making the plot has modified the project, so the mark is reset to let the last check see
        // the effect of change3DMatrix() alone.
        m_main->savedProject();
        m_main->change3DMatrix(window->name());
        QCOMPARE(plot->matrix(), window);
        QCOMPARE(plot->zStop(), top);
        QVERIFY(!m_main->isSaved());
    }

    void dataChoicesRefuseWithoutSources_data()
    {
        // When true, the slot adds a worksheet of two columns, too few to have a Z column, which
        // leads to the second message.
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<QString>("message");
        QTest::newRow("no table")
            << false
            << "Warning: <h4>There are no tables available in this project.</h4>"
               "<p><h4>Please create a table and try again!</h4>";
        QTest::newRow("no Z column")
            << true << "Warning: There are no available columns with plot designation set to Z!";
    }

    void dataChoicesRefuseWithoutSources()
    {
        QFETCH(bool, withTable);
        QFETCH(QString, message);
        // The main window starts without a table in the tests.
        if (withTable)
            m_main->newTable(3, 2);
        // add3DData() works on the active plot, so an empty one is made first; the recorder
        // follows, and sees the box of the command alone.
        m_main->newPlot3D();
        MessageBoxRecorder boxes;
        m_main->add3DData();
        QCOMPARE(boxes.texts(), QStringList{message});
    }

    void columnChoicesRebindTheActivePlot()
    {
        Table *window = table();
        Graph3D *plot = m_main->newPlot3D();
        activate(plot);
        // The Z column alone is named; the X and Y columns of the formula are found in the same
        // worksheet.
        m_main->insertNew3DData(QStringLiteral("Table1_C"));
        QCOMPARE(plot->formula(), QStringLiteral("Table1_A(X),Table1_B(Y),Table1_C(Z)"));
        QCOMPARE(plot->getTable(), window);
        m_main->savedProject();
        // There is no column Q. The plot must keep its formula and the project its saved mark,
        // which was set just before for this check.
        m_main->change3DData(QStringLiteral("Table1_Q"));
        QCOMPARE(plot->formula(), QStringLiteral("Table1_A(X),Table1_B(Y),Table1_C(Z)"));
        QVERIFY(m_main->isSaved());
    }
};

// The class with Q_OBJECT is declared in this source file, so the code moc makes for it is
// included below, where the class is known.
QTEST_MAIN(TestApplicationWindowPlot3D)
#include "tst_ApplicationWindowPlot3D.moc"
