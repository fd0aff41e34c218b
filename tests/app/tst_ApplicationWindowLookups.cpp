/*
 * Checks how the main window finds tables and columns by name, and how renames, removals and
 * changed cells reach the plots that use them. Before each test init() builds two tables, a graph
 * with two layers and two 3D plots. Their names overlap, as in Table1 and Table10 or B and AB, so
 * a match on part of a name gives a wrong result. Most results are read as association strings
 * such as "Table1_A(X),Table1_B(Y)", which name both columns of a curve.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/future_Table.h"
#include "widgets/Folder.h"
#include "widgets/Workspace.h"

#include <QPointer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

struct NamedColumn {
    const char *name;
    Kelvaro::PlotDesignation designation;
};

// The associations of the curves of every layer of \a window, layer by layer.
QStringList associations(const MultiLayer *window)
{
    // Layers are numbered from 1 and curves from 0. The cast is not checked at run time, so this
    // may only be called while every item on the layers is a DataCurve; the test that adds a
    // colour map reads plotItemsList() instead.
    QStringList found;
    for (int number = 1; number <= window->layers(); ++number) {
        const Graph *layer = window->layerAt(number);
        for (int index = 0; index < layer->curves(); ++index)
            found << static_cast<const DataCurve *>(layer->plotItem(index))->plotAssociation();
    }
    return found;
}

} // namespace

class TestApplicationWindowLookups : public MainWindowTest
{
    Q_OBJECT

private:
    // Table1: A (X), B (Y), X2 (X), AB (Y); Table10: X (X), A (Y).
    Table *m_table1 = nullptr;
    Table *m_table10 = nullptr;
    // Layer 1: Table1_B and Table10_A; layer 2: Table1_B and Table1_AB over Table1_X2.
    MultiLayer *m_graph = nullptr;
    // Starts with Table1_B as its data, so it must follow what happens to Table1.
    Graph3D *m_plotOfB = nullptr;
    // Starts with Table10_A and must stay untouched by changes to Table1. Some tests give it a
    // matrix instead.
    Graph3D *m_plotOf10 = nullptr;

    Table *addTable(const QString &name, const QList<NamedColumn> &columns)
    {
        Table *table = m_main->newTable(name, 3, columns.size());
        // Each cell tells its place: column 0 holds 1, 2, 3, column 1 holds 11, 12, 13, and the
        // first cell of column 3 is 10 * 3 + 0 + 1 = 31.
        for (int i = 0; i < columns.size(); ++i) {
            table->setColName(i, QLatin1String(columns.at(i).name));
            table->setColPlotDesignation(i, columns.at(i).designation);
            for (int row = 0; row < 3; ++row)
                table->setCell(row, i, 10 * i + row + 1);
        }
        return table;
    }

    // The plots are built directly and not by the main window, so they have to be entered in the
    // current folder and in the workspace by hand.
    void addWindow(MyWidget *window)
    {
        m_main->currentFolder()->addWindow(window);
        m_main->workspace()->addWindow(window);
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        // A failed check in the base init() only returns from that function. Without this test the
        // setup would go on with a main window that may not be there.
        if (QTest::currentTestFailed())
            return;
        m_table1 = addTable(
            QStringLiteral("Table1"),
            {{"A", Kelvaro::X}, {"B", Kelvaro::Y}, {"X2", Kelvaro::X}, {"AB", Kelvaro::Y}});
        m_table10 = addTable(QStringLiteral("Table10"), {{"X", Kelvaro::X}, {"A", Kelvaro::Y}});
        // The tests look the table up under this very name, so stop here if it was given another.
        QCOMPARE(m_table10->name(), QStringLiteral("Table10"));

        m_graph = new MultiLayer(QString());
        m_graph->setName(QStringLiteral("Graph1"));
        Graph *first = m_graph->addLayer();
        // Only the Y column is named. The associations expected below show the X column that goes
        // with it: A for B, X2 for AB, and X for the A of Table10.
        QVERIFY(first->insertCurve(m_table1, QStringLiteral("Table1_B"), Graph::Line));
        QVERIFY(first->insertCurve(m_table10, QStringLiteral("Table10_A"), Graph::Line));
        Graph *second = m_graph->addLayer();
        QVERIFY(second->insertCurve(m_table1, QStringLiteral("Table1_B"), Graph::Line));
        QVERIFY(second->insertCurve(m_table1, QStringLiteral("Table1_AB"), Graph::Line));
        addWindow(m_graph);

        m_plotOfB = new Graph3D();
        m_plotOfB->setName(QStringLiteral("Graph2"));
        m_plotOfB->addData(m_table1, QStringLiteral("Table1_B"));
        addWindow(m_plotOfB);
        m_plotOf10 = new Graph3D();
        m_plotOf10->setName(QStringLiteral("Graph3"));
        m_plotOf10->addData(m_table10, QStringLiteral("Table10_A"));
        addWindow(m_plotOf10);
    }

    void lookUps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("table");
        QTest::newRow("full column name") << "Table1_A"
                                          << "Table1";
        QTest::newRow("table name") << "Table1"
                                    << "Table1";
        QTest::newRow("no column name") << "Table1_"
                                        << "Table1";
        // "Table10_A" also begins with "Table1", so a lookup by prefix alone would return the
        // wrong table.
        QTest::newRow("longer table name") << "Table10_A"
                                           << "Table10";
        // A window of this name exists, but it is not a table and must not be returned as one.
        QTest::newRow("graph window") << "Graph1"
                                      << "";
        QTest::newRow("unknown") << "Table2_A"
                                 << "";
    }

    void lookUps()
    {
        QFETCH(QString, name);
        QFETCH(QString, table);
        const Table *found = m_main->table(name);
        // A null result is turned into an empty name, so one comparison covers both found and not
        // found.
        QCOMPARE(found ? found->name() : QString(), table);
    }

    void listsOfWindowsAndColumns()
    {
        m_main->newMatrix(QStringLiteral("M"), 2, 2);
        QCOMPARE(m_main->tableList(), (QWidgetList{m_table1, m_table10}));
        QCOMPARE(m_main->matrixNames(), QStringList{"M"});
        // Names come table by table, and within a table in column order.
        QCOMPARE(m_main->columnsList(Kelvaro::Y),
                 (QStringList{"Table1_B", "Table1_AB", "Table10_A"}));
        QCOMPARE(m_main->columnsList(Kelvaro::X),
                 (QStringList{"Table1_A", "Table1_X2", "Table10_X"}));
        QVERIFY(m_main->columnsList(Kelvaro::Z).isEmpty());
        QCOMPARE(m_main->columnsList(), (QStringList{"Table1_A", "Table1_B", "Table1_X2",
                                                     "Table1_AB", "Table10_X", "Table10_A"}));
    }

    void columnRenameAndRemovalReachEveryPlot()
    {
        // Column 1 is B, which is plotted on both layers and in the first 3D plot, so three places
        // have to change.
        m_table1->setColName(1, QStringLiteral("C"));
        QCOMPARE(associations(m_graph),
                 (QStringList{"Table1_A(X),Table1_C(Y)", "Table10_X(X),Table10_A(Y)",
                              "Table1_A(X),Table1_C(Y)", "Table1_X2(X),Table1_AB(Y)"}));
        QCOMPARE(m_plotOfB->formula(), QStringLiteral("Table1_A(X),Table1_C(Y)"));

        // The column is removed under its new name. Both curves of it go, and the 3D plot is
        // emptied, but its window stays open.
        m_table1->removeCol({QStringLiteral("Table1_C")});
        QCOMPARE(associations(m_graph),
                 (QStringList{"Table10_X(X),Table10_A(Y)", "Table1_X2(X),Table1_AB(Y)"}));
        QVERIFY(!m_plotOfB->hasData());
        QVERIFY(m_plotOfB->formula().isEmpty());
        QVERIFY(m_plotOf10->hasData());
        QVERIFY(m_main->windowsList().contains(m_plotOfB));
    }

    void renamesAndRemovalsTakeOnlyWholeNames()
    {
        // Table1 becomes T1 while Table10 keeps its name; replacing the text "Table1" everywhere
        // would have turned it into "T10".
        QVERIFY(m_main->renameWindow(m_table1, QStringLiteral("T1")));
        QCOMPARE(associations(m_graph), (QStringList{"T1_A(X),T1_B(Y)", "Table10_X(X),Table10_A(Y)",
                                                     "T1_A(X),T1_B(Y)", "T1_X2(X),T1_AB(Y)"}));
        QCOMPARE(m_plotOfB->formula(), QStringLiteral("T1_A(X),T1_B(Y)"));
        QCOMPARE(m_plotOf10->formula(), QStringLiteral("Table10_X(X),Table10_A(Y)"));

        // The X column of the curves of B goes, not the column AB.
        m_table1->removeCol({QStringLiteral("T1_A")});
        // Removing an X column takes the curves drawn over it. The curve of AB stays, because its
        // X column is X2.
        QCOMPARE(associations(m_graph),
                 (QStringList{"Table10_X(X),Table10_A(Y)", "T1_X2(X),T1_AB(Y)"}));
        QVERIFY(!m_plotOfB->hasData());
    }

    void changedColumnsAreReadAgain()
    {
        m_table1->setCell(0, 1, 42);
        // The curves are refreshed through the event loop, so wait for the first value. The cell
        // changed from 11 to 42, and x is still the 1 from column A.
        QTRY_COMPARE(m_graph->layerAt(2)->curve(0)->sample(0), QPointF(1, 42));
        QCOMPARE(m_graph->layerAt(1)->curve(0)->sample(0), QPointF(1, 42));
        // The neighbouring curve keeps its point: 10 * 2 + 1 = 21 from X2 and 10 * 3 + 1 = 31 from
        // AB.
        QCOMPARE(m_graph->layerAt(2)->curve(1)->sample(0), QPointF(21, 31));
    }

    void matrixRenamesReachTheirPlots()
    {
        Matrix *matrix = m_main->newMatrix(QStringLiteral("M1"), 2, 2);
        // A second matrix whose name begins with "M1" is present during the rename.
        m_main->newMatrix(QStringLiteral("M12"), 2, 2);
        // From here on this plot shows the matrix in place of the column of Table10.
        m_plotOf10->addMatrixData(matrix);
        m_graph->layerAt(1)->restoreSpectrogram(m_main.get(),
                                                {QStringLiteral("\t<matrix>M1</matrix>")});
        QVERIFY(m_main->renameWindow(matrix, QStringLiteral("M2")));
        QCOMPARE(m_plotOf10->formula(), QStringLiteral("matrix<M2>"));
        // The colour map was added after the two curves, so it is the last item on the layer.
        QCOMPARE(m_graph->layerAt(1)->plotItemsList().last(), QStringLiteral("M2"));
        QCOMPARE(m_plotOfB->formula(), QStringLiteral("Table1_A(X),Table1_B(Y)"));

        // A removed matrix takes its colour map off the layer and empties its 3D plot.
        matrix->matrix()->remove();
        QCOMPARE(m_graph->layerAt(1)->plotItemsList(), (QStringList{"Table1_B", "Table10_A"}));
        QVERIFY(!m_plotOf10->hasData());
        QVERIFY(!m_plotOf10->matrix());
    }

    void dependencies()
    {
        QCOMPARE(m_main->dependingPlots(QStringLiteral("Table1")),
                 (QStringList{"Graph1", "Graph2"}));
        QCOMPARE(m_main->dependingPlots(QStringLiteral("Table10")),
                 (QStringList{"Graph1", "Graph3"}));
        // Graph1 is missing although its curves of B use column A for x: a graph is found by its Y
        // columns here, whereas the 3D plot is found by its X column too.
        QCOMPARE(m_main->dependingPlots(QStringLiteral("Table1_A")), QStringList{"Graph2"});
        QCOMPARE(m_main->dependingPlots(QStringLiteral("Table1_AB")), QStringList{"Graph1"});
        // The beginning of a name is not enough to match.
        QVERIFY(m_main->dependingPlots(QStringLiteral("Table")).isEmpty());
        Matrix *matrix = m_main->newMatrix(QStringLiteral("M1"), 2, 2);
        m_plotOf10->addMatrixData(matrix);
        QCOMPARE(m_main->dependingPlots(QStringLiteral("M1")), QStringList{"Graph3"});

        // Each table is listed once, although three curves use Table1.
        QCOMPARE(m_main->multilayerDependencies(m_graph), (QStringList{"Table1", "Table10"}));
        // A 3D plot and a null pointer are both accepted and give an empty list.
        QVERIFY(m_main->multilayerDependencies(m_plotOfB).isEmpty());
        QVERIFY(m_main->multilayerDependencies(nullptr).isEmpty());
    }

    void deletedTableTakesItsCurvesAndStatistics()
    {
        // The statistics window is itself a table and depends on column 1 of Table1. The QPointer
        // shows whether the object still exists.
        QPointer<TableStatistics> statistics =
            m_main->newTableStatistics(m_table1, TableStatistics::Column, {1});
        QVERIFY(statistics);
        QUndoStack *stack = m_main->project()->undoStack();

        m_table1->table()->remove();
        // The statistics must disappear from the list along with their table.
        QCOMPARE(m_main->tableList(), QWidgetList{m_table10});
        QCOMPARE(associations(m_graph), QStringList{"Table10_X(X),Table10_A(Y)"});
        QVERIFY(!m_plotOfB->hasData());
        QVERIFY(m_plotOf10->hasData());

        // A single undo has to bring back the table and its statistics, which together with
        // Table10 makes three.
        stack->undo();
        const QWidgetList tables = m_main->tableList();
        QCOMPARE(tables.size(), 3);
        QVERIFY(tables.contains(m_table1) && tables.contains(statistics));
        // Compared by address: undo brings back the same window object, not a new one of the same
        // name.
        QCOMPARE(m_main->table(QStringLiteral("Table1_B")), m_table1);
    }
};

QTEST_MAIN(TestApplicationWindowLookups)
#include "tst_ApplicationWindowLookups.moc"
