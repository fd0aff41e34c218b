/*
 * Checks that an index of project windows finds graph windows by the names of their curves and
 * columns, and 3D plots by the columns they draw. The tests build real worksheets and graph
 * windows, add them to a PlotIndex, change the windows and ask again. Most changes go through the
 * layers themselves and must be noticed without a call to the index; a title set directly on a
 * plot item needs markChanged. Windows are given to the index by plain pointer, so it must also
 * cope with their destruction.
 */
#include "common/NumbersTable.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/PlotIndex.h"

#include <QtTest>

#include <memory>

namespace {

using Windows = QList<MultiLayer *>;

// Graph windows of one layer with a curve of B over A each: one on Table1, one on Table10.
struct TwoGraphs {
    // The index gets its windows after their curves exist, so the first lookups depend on what
    // addWindow finds in them. Curves inserted later test the other way in.
    TwoGraphs()
    {
        // The rename comes before the loop, because the curve names are built from the worksheet
        // names. Table10 begins with Table1, so a lookup that compared mere beginnings would mix
        // up the two windows.
        other.window->setName(QStringLiteral("Table10"));
        for (auto [window, source] : {std::pair{&first, &table}, std::pair{&second, &other}})
            window->addLayer()->insertCurve(
                source->window, QStringLiteral("%1_B").arg(source->window->name()), Graph::Line);
        index.addWindow(&first);
        index.addWindow(&second);
    }

    NumbersTable table{{{1, 2}, {3, 4}, {5, 6}}};
    NumbersTable other{{{1, 2}, {3, 4}}};
    MultiLayer first{QString()};
    MultiLayer second{QString()};
    // Declared last and so destroyed first: the index goes while both windows still stand, and the
    // worksheets outlive the curves drawn from them.
    PlotIndex index;
};

} // namespace

class TestPlotIndex : public QObject
{
    Q_OBJECT

private slots:
    void graphWindowsByTheNamesOfTheirCurves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("windows");
        // The numbers are window positions: 0 is the window on Table1, 1 the one on Table10. A
        // curve answers to its Y column, which is its title, and to its X column too.
        QTest::newRow("Y column") << "Table1_B" << QList<int>{0};
        QTest::newRow("X column") << "Table1_A" << QList<int>{0};
        QTest::newRow("column of the longer name") << "Table10_B" << QList<int>{1};
        // Names match as a whole: Table1 is the beginning of Table1_B and Table1_A, yet finds
        // nothing.
        QTest::newRow("worksheet name") << "Table1" << QList<int>{};
        QTest::newRow("column plotted nowhere") << "Table1_C" << QList<int>{};
        // Only names that begin with a name character are indexed.
        QTest::newRow("other start") << "(Table1_C" << QList<int>{0, 1};
    }

    void graphWindowsByTheNamesOfTheirCurves()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, windows);
        TwoGraphs graphs;
        Windows expected;
        // Translates the positions into the windows of this run, as the data rows exist before any
        // window does. The row with 0 and 1 expects both, in the order they were added.
        for (int i : windows)
            expected << (i == 0 ? &graphs.first : &graphs.second);
        QCOMPARE(graphs.index.graphWindowsNaming(name), expected);
        QCOMPARE(graphs.index.graphWindows(), (Windows{&graphs.first, &graphs.second}));
    }

    void newCurvesAndRenamesAreFound()
    {
        TwoGraphs graphs;
        // Asking before the change matters: an index that kept this empty answer would fail the
        // lookup after the insertion.
        QVERIFY(graphs.index.graphWindowsNaming(QStringLiteral("Table1_C")).isEmpty());
        Graph *layer = graphs.second.addLayer();
        layer->insertCurve(graphs.table.window, QStringLiteral("Table1_C"), Graph::Line);
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table1_C")),
                 Windows{&graphs.second});

        // Layers count from 1, so this is the one layer the first window has. The renamed curve
        // must be found under T1_B and no longer under Table1_B.
        graphs.first.layerAt(1)->updateCurveNames(QStringLiteral("Table1"), QStringLiteral("T1"),
                                                  true);
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("T1_B")), Windows{&graphs.first});
        QVERIFY(graphs.index.graphWindowsNaming(QStringLiteral("Table1_B")).isEmpty());

        // A window told of changes by hand is read again.
        layer->plotItem(0)->setTitle(QStringLiteral("Q"));
        // Setting the title on the plot item does not reach the index, so the new name stays
        // unknown until markChanged names the window.
        QVERIFY(graphs.index.graphWindowsNaming(QStringLiteral("Q")).isEmpty());
        graphs.index.markChanged(&graphs.second);
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Q")), Windows{&graphs.second});
    }

    void removedCurvesAndLayersAreNoLongerFound()
    {
        TwoGraphs graphs;
        graphs.second.addLayer()->insertCurve(graphs.table.window, QStringLiteral("Table1_C"),
                                              Graph::Line);
        // Both windows count here: the first draws Table1_B over Table1_A, and the added layer of
        // the second draws Table1_C over the same X column.
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table1_A")).size(), 2);
        graphs.first.layerAt(1)->removeCurve(0);
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table1_A")),
                 Windows{&graphs.second});
        // The active layer, the one added last, goes.
        graphs.second.removeLayer();
        QVERIFY(graphs.index.graphWindowsNaming(QStringLiteral("Table1_A")).isEmpty());
        // The second window keeps its first layer, so removing the other one must not take the
        // names of the whole window away.
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table10_B")),
                 Windows{&graphs.second});
    }

    void namesOfCurvesThatWentComeBackWithThem()
    {
        TwoGraphs graphs;
        Graph *layer = graphs.first.layerAt(1);
        // Each round leaves names no window holds: the index forgets them as new ones come.
        for (int round = 0; round < 8; ++round) {
            // The worksheet lives for one round and is destroyed at its end, by which time its
            // curve has been removed from the layer.
            NumbersTable sheet({{1, 2}, {3, 4}});
            sheet.window->setName(QStringLiteral("Sheet%1").arg(round));
            const QString name = sheet.window->name() + QStringLiteral("_B");
            layer->insertCurve(sheet.window, name, Graph::Line);
            QCOMPARE(graphs.index.graphWindowsNaming(name), Windows{&graphs.first});
            layer->removeCurves(name);
            QVERIFY(graphs.index.graphWindowsNaming(name).isEmpty());
            // The X column has to go with the curve as well, while Table1_B, held by the curve
            // that stays, must survive each round of forgetting.
            QVERIFY(graphs.index.graphWindowsNaming(sheet.window->name() + "_A").isEmpty());
            QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table1_B")),
                     Windows{&graphs.first});
        }
        // A name that was forgotten must be found again when a curve brings it back, and the other
        // window's names must not suffer from it.
        layer->removeCurves(QStringLiteral("Table1_B"));
        QVERIFY(graphs.index.graphWindowsNaming(QStringLiteral("Table1_B")).isEmpty());
        layer->insertCurve(graphs.table.window, QStringLiteral("Table1_B"), Graph::Line);
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table1_B")),
                 Windows{&graphs.first});
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table10_B")),
                 Windows{&graphs.second});
    }

    void windowsThatGoAreForgotten()
    {
        TwoGraphs graphs;
        auto gone = std::make_unique<MultiLayer>(QString());
        gone->addLayer()->insertCurve(graphs.table.window, QStringLiteral("Table1_B"), Graph::Line);
        graphs.index.addWindow(gone.get());
        // The second addition of the same window must change nothing: the lookup below expects two
        // windows, the first one and this one, not three.
        graphs.index.addWindow(gone.get());
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table1_B")).size(), 2);
        // Destroying the window is enough to drop it from the index; removeWindow is not called
        // for it.
        gone.reset();
        QCOMPARE(graphs.index.graphWindowsNaming(QStringLiteral("Table1_B")),
                 Windows{&graphs.first});

        graphs.index.removeWindow(&graphs.first);
        QVERIFY(graphs.index.graphWindowsNaming(QStringLiteral("Table1_B")).isEmpty());
        QCOMPARE(graphs.index.graphWindows(), Windows{&graphs.second});
        // Removed windows tell the index nothing any more.
        graphs.first.layerAt(1)->insertCurve(graphs.table.window, QStringLiteral("Table1_C"),
                                             Graph::Line);
        QVERIFY(graphs.index.graphWindowsNaming(QStringLiteral("Table1_C")).isEmpty());
    }

    void plots3DByTheirSources()
    {
        NumbersTable table({{1, 2}, {3, 4}, {5, 6}});
        PlotIndex index;
        Graph3D ofB;
        ofB.addData(table.window, QStringLiteral("Table1_B"));
        auto formula = std::make_unique<Graph3D>();
        formula->addFunction(QStringLiteral("x*y"), 0, 1, 0, 1, 0, 1);
        MyWidget note(QString(), nullptr, QStringLiteral("Notes1"));
        // The index accepts a window of any kind. The note belongs to neither list, so it must
        // show up among neither the 3D plots nor the graph windows.
        for (MyWidget *window : std::initializer_list<MyWidget *>{&ofB, formula.get(), &note})
            index.addWindow(window);

        QCOMPARE(index.plots3D(), (QList<Graph3D *>{&ofB, formula.get()}));
        QCOMPARE(index.plots3DNaming(QStringLiteral("Table1_A")), QList<Graph3D *>{&ofB});
        // The formula plot has no worksheet behind it, so it appears in plots3D but not under a
        // column name. As with graphs, the worksheet name alone finds nothing.
        QVERIFY(index.plots3DNaming(QStringLiteral("Table1")).isEmpty());
        QVERIFY(index.graphWindows().isEmpty());
        formula.reset();
        QCOMPARE(index.plots3D(), QList<Graph3D *>{&ofB});
    }
};

QTEST_MAIN(TestPlotIndex)
#include "tst_PlotIndex.moc"
