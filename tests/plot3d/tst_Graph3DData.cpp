/*
 * Checks what a Graph3D plot holds after it loads worksheet columns, a matrix or a function, and
 * after a refresh, a change of limits, a removed column or a cleared plot. Tests build a small
 * sheet or matrix, pass it to the plot, then read back axis limits, legend, source text and facet
 * counts. For the heights themselves, drawnVertices() swaps in a recording marker and redraws, and
 * heightAt() looks up a position in the recorded list. Because that swap replaces the plot style,
 * tests that check the style do so before they draw.
 */
#include "common/SurfaceSources.h"
#include "core/MemoryBudget.h"
#include "matrix/Matrix.h"
#include "plot3d/Graph3D.h"
#include "plot3d/SampledAxis.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QtTest>

#include <qwt3d_enrichment.h>

#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace {

using Vertices = std::vector<Qwt3D::Triple>;

// NaN marks a blank cell in the columns given to a Worksheet, and doubles as an unusable limit in
// the matrix tests. It never equals itself, so results are tested with std::isnan or
// std::isfinite.
const double empty = std::numeric_limits<double>::quiet_NaN();

// findChild() searches the children of the graph and gives null if there is no surface plot; the
// callers use the pointer without a check.
Qwt3D::SurfacePlot *surfaceOf(const Graph3D &graph)
{
    return graph.findChild<Qwt3D::SurfacePlot *>();
}

// A marker that records every vertex the plot draws it at.
class VertexRecorder : public Qwt3D::VertexEnrichment
{
public:
    // The plot keeps its own clone of a marker instead of the object passed in. The copy
    // constructor copies the shared pointer, so the clone writes to the same list as the recorder
    // the test holds.
    Qwt3D::Enrichment *clone() const override { return new VertexRecorder(*this); }
    void draw(const Qwt3D::Triple &vertex) override { vertices->push_back(vertex); }

    // Shared between a recorder and its clones. A plain vector member would be copied, and the
    // caller's recorder would stay empty.
    std::shared_ptr<Vertices> vertices = std::make_shared<Vertices>();
};

// The vertices of the loaded data, once each; the plot shows the recording marker afterwards.
Vertices drawnVertices(const Graph3D &graph)
{
    // The recorder can be const because it only serves as a model for the plot's clone, and the
    // vertices arrive through the shared list.
    const VertexRecorder recorder;
    // Redrawing issues OpenGL calls, so the plot's context has to be current first. The marker
    // must be set before updateData(), which is the call that draws the vertices into the list.
    surfaceOf(graph)->makeCurrent();
    surfaceOf(graph)->setPlotStyle(recorder);
    surfaceOf(graph)->updateData();
    return *recorder.vertices;
}

// The height drawn at (x, y); NaN when nothing is drawn there.
double heightAt(const Vertices &vertices, double x, double y)
{
    // qFuzzyCompare() is relative and would accept nothing but an exact zero when one side is 0.
    // Adding 1 to both sides gives a usable tolerance at coordinates such as y = 0. The first
    // match wins, so a point drawn twice is no problem.
    for (const Qwt3D::Triple &vertex : vertices) {
        if (qFuzzyCompare(vertex.x + 1, x + 1) && qFuzzyCompare(vertex.y + 1, y + 1))
            return vertex.z;
    }
    // Comparing NaN with an expected number fails, so a missing vertex cannot pass for a height of
    // 0.
    return std::numeric_limits<double>::quiet_NaN();
}

// An empty list also passes, so a test that needs something drawn has to check for that
// separately.
bool allFinite(const Vertices &vertices)
{
    return std::all_of(vertices.cbegin(), vertices.cend(), [](const Qwt3D::Triple &v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    });
}

// QCOMPARE wants the same type on both sides. The double parameters let a test write pair(1, 3)
// and still compare it with limits held as doubles.
std::pair<double, double> pair(double first, double second)
{
    return {first, second};
}

// A matrix of rows by columns over its own cell numbers, cell (r, c) holding r + c, but for
// a low and a high cell in the second row and column, which no thinned grid samples.
struct PeakedMatrix {
    // Needs at least two columns and two rows. The low cell is at row 1, column 1 and the high one
    // at row rows - 2, column 1, so three rows would put both in the same cell and lose the low
    // one.
    PeakedMatrix(int rows, int columns)
    {
        // The outer index is the column and the inner one the row, the layout setCells() is given
        // here.
        Columns cells(columns, QVector<double>(rows));
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row)
                cells[column][row] = row + column;
        }
        cells[1][1] = -500;
        cells[1][rows - 2] = 1e6;
        // The window starts as 1 x 1, so it is grown before the cells go in. The coordinates are
        // then set so that a cell's x is its column number and its y its row number, which makes
        // the plain height x + y.
        m.window->setNumRows(rows);
        m.window->setNumCols(columns);
        m.window->matrix()->setCells(0, 0, cells);
        m.window->setCoordinates(0, columns - 1, 0, rows - 1);
    }

    MatrixWindow m{1, 1, {0, 1, 0, 1}};
};

// The ways a worksheet becomes the data of a 3D plot.
enum class SheetForm { Ribbon, RibbonWithinLimits, Points, PointsWithinLimits };

// The points forms read columns 0 to 2, so the sheet needs three columns. The limits of -10 to 10
// enclose the values used by the callers, so they select the other overloads without dropping or
// clamping a row.
void addSheet(Graph3D &graph, Table *table, SheetForm form)
{
    switch (form) {
    case SheetForm::Ribbon:
        graph.addData(table, 0, 1);
        break;
    case SheetForm::RibbonWithinLimits:
        graph.addData(table, QStringLiteral("A"), QStringLiteral("B"), -10, 10, -10, 10, -10, 10);
        break;
    case SheetForm::Points:
        graph.addData(table, 0, 1, 2, 0);
        break;
    case SheetForm::PointsWithinLimits:
        graph.addData(table, 0, 1, 2, -10, 10, -10, 10, -10, 10);
        break;
    }
}

// Fills the data table for both budget tests, so each of them runs once per way of loading a
// sheet.
void addSheetForms()
{
    QTest::addColumn<SheetForm>("form");
    QTest::newRow("ribbon") << SheetForm::Ribbon;
    QTest::newRow("ribbon within limits") << SheetForm::RibbonWithinLimits;
    QTest::newRow("points") << SheetForm::Points;
    QTest::newRow("points within limits") << SheetForm::PointsWithinLimits;
}

} // namespace

// QtTest stores the enum in a QVariant for addColumn() and QFETCH, which needs this declaration.
// It must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SheetForm)

class TestGraph3DData : public QObject
{
    Q_OBJECT

private slots:
    void rowsBelowTheColumnsCostNothing_data() { addSheetForms(); }

    // Millions of rows below three cells each: the plot takes the three points, within a
    // budget that holds no more than a few hundred.
    void rowsBelowTheColumnsCostNothing()
    {
        QFETCH(SheetForm, form);
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {4, 6, 8}});
        // The added rows are blank. The sheet is grown before the budget shrinks, so the small
        // limit is set only for the loading of the plot.
        sheet.window->setNumRows(4000000);
        const MemoryBudget::Override small(1 << 16);
        Graph3D graph;
        addSheet(graph, sheet.window, form);
        // A ribbon draws each point twice, once on either edge.
        const Vertices vertices = drawnVertices(graph);
        // Three vertices for the points forms and six for the ribbons, whose two edges repeat each
        // of the three rows.
        QVERIFY2(vertices.size() >= 3 && vertices.size() <= 6,
                 qPrintable(QString::number(vertices.size())));
    }

    void sheetBeyondTheBudgetIsRefusedBeforeItsPoints_data() { addSheetForms(); }

    void sheetBeyondTheBudgetIsRefusedBeforeItsPoints()
    {
        QFETCH(SheetForm, form);
        // These 1000 rows are filled, unlike the blank ones of the test above. Under the same
        // budget of 65536 they must be refused, which shows that filled rows count against it and
        // blank ones do not.
        const QVector<double> column(1000, 1.0);
        Worksheet sheet({column, column, column});
        const MemoryBudget::Override small(1 << 16);
        Graph3D graph;
        // The check fails both when nothing is thrown and when the exception is of another type.
        QVERIFY_EXCEPTION_THROWN(addSheet(graph, sheet.window, form), std::bad_alloc);
    }

    void ribbonOfWholeColumns()
    {
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}});
        Graph3D graph;
        graph.addData(sheet.window, 0, 1);
        QCOMPARE(graph.getTable(), sheet.window);
        QVERIFY(graph.formula().isEmpty());
        // Three points along x, one per row, and two along y, the edges of the ribbon.
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(3, 2));
        QCOMPARE(pair(graph.xStart(), graph.xStop()), pair(1, 3));
        QCOMPARE(graph.yStart(), 0.0);
        // Without limits the ribbon runs from y = 0 to 5.4 for this data. Both edges carry the
        // heights of column B, so the checks below read 7 on the near edge and 9 on the far one.
        QCOMPARE(graph.yStop(), 5.4);
        QCOMPARE(graph.legendLimits(), pair(5, 9));
        const Vertices vertices = drawnVertices(graph);
        QCOMPARE(heightAt(vertices, 2, 0), 7.0);
        QCOMPARE(heightAt(vertices, 3, 5.4), 9.0);
    }

    void ribbonWithinLimits()
    {
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}});
        Graph3D graph;
        // The limits come in the order x, y, z. x from 2 to 3 drops the first row, y from 0 to 1
        // places the two edges, and z up to 8 clamps the last height from 9 to 8.
        graph.addData(sheet.window, QStringLiteral("A"), QStringLiteral("B"), 2, 3, 0, 1, 0, 8);
        QCOMPARE(graph.formula(), QStringLiteral("T_A(X),B(Y)"));
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(2, 2));
        QCOMPARE(pair(graph.xStart(), graph.xStop()), pair(2, 3));
        QCOMPARE(pair(graph.zStart(), graph.zStop()), pair(0, 8));
        QCOMPARE(graph.legendLimits(), pair(0, 8));
        const Vertices vertices = drawnVertices(graph);
        QCOMPARE(heightAt(vertices, 2, 1), 7.0);
        QCOMPARE(heightAt(vertices, 3, 0), 8.0);
    }

    void sourceTextsNameTheColumns_data()
    {
        // The numbers pick the case in the test's switch, so the two lists have to be changed
        // together.
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("text");
        // A Y column given by name appears in the text just as it was passed, here "B" and in the
        // next row "T_B", while the X column gets the table's name in front. Columns given by
        // index get it on all three axes.
        QTest::newRow("ribbon of a Y column") << 0 << "T_A(X),B(Y)";
        QTest::newRow("ribbon of two names") << 1 << "T_A(X),T_B(Y)";
        QTest::newRow("points") << 2 << "T_A(X),T_B(Y),T_C(Z)";
        QTest::newRow("points within limits") << 3 << "T_A(X),T_B(Y),T_C(Z)";
        QTest::newRow("trajectory of a Z column") << 4 << "T_A(X),T_B(Y),T_C(Z)";
        QTest::newRow("new Z column") << 5 << "T_A(X),T_B(Y),D(Z)";
    }

    void sourceTextsNameTheColumns()
    {
        QFETCH(int, form);
        QFETCH(QString, text);
        // Column D holds only 4 while C ends at 2. The check of zStop() after changeDataColumn()
        // therefore proves that the heights were reloaded, not just the text.
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}, {4, 4, 4}});
        Table *t = sheet.window;
        Graph3D graph;
        switch (form) {
        case 0:
            graph.addData(t, QStringLiteral("B"));
            break;
        case 1:
            graph.addData(t, QStringLiteral("A"), QStringLiteral("T_B"));
            break;
        case 2:
            graph.addData(t, 0, 1, 2, 0);
            break;
        case 3:
            graph.addData(t, 0, 1, 2, 0, 9, 0, 9, 0, 9);
            break;
        case 4:
            graph.insertNewData(t, QStringLiteral("C"));
            break;
        case 5:
            graph.addData(t, 0, 1, 2, 0);
            graph.changeDataColumn(t, QStringLiteral("D"));
            QCOMPARE(graph.zStop(), 4.0);
            break;
        }
        QCOMPARE(graph.formula(), text);
        QCOMPARE(graph.getTable(), t);
        QVERIFY(graph.hasData());
    }

    // "rows" is how many of the three rows should survive. A ribbon reads only A and B, so a blank
    // in C costs it nothing and it keeps three; points need all three cells and keep two.
    void rowsWithEmptyCellsAreSkipped_data()
    {
        QTest::addColumn<bool>("points");
        QTest::addColumn<int>("emptyColumn");
        QTest::addColumn<int>("rows");
        QTest::newRow("ribbon, empty Y") << false << 1 << 2;
        QTest::newRow("ribbon, empty Z") << false << 2 << 3;
        QTest::newRow("points, empty Y") << true << 1 << 2;
        QTest::newRow("points, empty Z") << true << 2 << 2;
    }

    void rowsWithEmptyCellsAreSkipped()
    {
        QFETCH(bool, points);
        QFETCH(int, emptyColumn);
        QFETCH(int, rows);
        Columns columns{{1, 2, 3}, {5, 7, 9}, {0, 1, 2}};
        // Blanks the middle row, so that a skipped row leaves a gap between two good ones.
        columns[emptyColumn][1] = empty;
        Worksheet sheet(columns);
        Graph3D graph;
        if (points)
            graph.addData(sheet.window, 0, 1, 2, 1);
        else
            graph.addData(sheet.window, 0, 1);
        const Vertices vertices = drawnVertices(graph);
        QCOMPARE(int(vertices.size()), points ? rows : 2 * rows);
        // Looks where the middle row would be drawn: (2, 7) for points, (2, 0) on the near edge of
        // a ribbon. Nothing may be there when the row was dropped, and something must be when all
        // three were kept.
        QCOMPARE(std::isnan(heightAt(vertices, 2, points ? 7 : 0)), rows == 2);
    }

    void scatterIsOneDotPerRow()
    {
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        Graph3D graph;
        // Set before the load. The z axis must then run exactly from 0 to 2, the range of column
        // C.
        graph.setAutoscale(false);
        graph.addData(sheet.window, 0, 1, 2, 0);
        QCOMPARE(graph.pointType(), Graph3D::Dots);
        QCOMPARE(graph.plotStyle(), Qwt3D::USER);
        QCOMPARE(pair(graph.zStart(), graph.zStop()), pair(0, 2));
        QCOMPARE(graph.legendLimits(), pair(0, 2));
        const Vertices vertices = drawnVertices(graph);
        QCOMPARE(int(vertices.size()), 3);
        QCOMPARE(heightAt(vertices, 2, 7), 1.0);
    }

    void pointStylesByType_data()
    {
        // The enum values travel as plain int, which spares them a metatype declaration; the test
        // casts the plot's answers the same way.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pointType");
        QTest::addColumn<int>("plotStyle");
        QTest::newRow("trajectory") << 1 << int(Graph3D::NoPoints) << int(Qwt3D::FILLEDMESH);
        QTest::newRow("bars") << 2 << int(Graph3D::VerticalBars) << int(Qwt3D::USER);
    }

    void pointStylesByType()
    {
        QFETCH(int, type);
        QFETCH(int, pointType);
        QFETCH(int, plotStyle);
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        Graph3D graph;
        graph.addData(sheet.window, 0, 1, 2, type);
        QCOMPARE(int(graph.pointType()), pointType);
        QCOMPARE(int(graph.plotStyle()), plotStyle);
        QVERIFY(!graph.isLegendOn());
    }

    void pointsWithinLimitsAreClamped()
    {
        Worksheet sheet({{1, 2, 3, 4}, {5, 7, 9, 20}, {0, 1, 2, 3}});
        Graph3D graph;
        // Limits are x 2 to 4, y 0 to 10 and z 0 to 1.5. Row (1, 5, 0) falls outside x and (4, 20,
        // 3) outside y, so both are dropped. Row (3, 9, 2) is only too high, so it stays and is
        // clamped to 1.5.
        graph.addData(sheet.window, 0, 1, 2, 2, 4, 0, 10, 0, 1.5);
        QCOMPARE(graph.pointType(), Graph3D::NoPoints);
        QCOMPARE(pair(graph.xStart(), graph.xStop()), pair(2, 4));
        QCOMPARE(graph.legendLimits(), pair(0, 1.5));
        const Vertices vertices = drawnVertices(graph);
        QCOMPARE(int(vertices.size()), 2);
        QCOMPARE(heightAt(vertices, 2, 7), 1.0);
        QCOMPARE(heightAt(vertices, 3, 9), 1.5);
    }

    void emptySelectionsStillLoadOneEntry_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("ribbon") << 0;
        QTest::newRow("ribbon within limits") << 1;
        QTest::newRow("points") << 2;
        QTest::newRow("points within limits") << 3;
    }

    void emptySelectionsStillLoadOneEntry()
    {
        QFETCH(int, form);
        // No row is usable in any form, yet the plot must still end up with data it can draw, at
        // finite coordinates.
        Worksheet sheet({{empty, empty}, {empty, empty}, {empty, empty}});
        Table *t = sheet.window;
        Graph3D graph;
        switch (form) {
        case 0:
            graph.addData(t, 0, 1);
            break;
        case 1:
            graph.addData(t, QStringLiteral("A"), QStringLiteral("B"), 0, 1, 0, 1, 0, 1);
            break;
        case 2:
            graph.addData(t, 0, 1, 2, 0);
            break;
        case 3:
            graph.addData(t, 0, 1, 2, 0, 1, 0, 1, 0, 1);
            break;
        }
        QVERIFY(graph.hasData());
        const Vertices vertices = drawnVertices(graph);
        // Needed besides allFinite(), which would accept an empty list.
        QVERIFY(!vertices.empty());
        QVERIFY(allFinite(vertices));
        QVERIFY(std::isfinite(graph.xStart()) && std::isfinite(graph.xStop()));
    }

    void refreshFollowsTheRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pointType");
        // A negative type stands for the ribbon; the others are passed to addData() as the point
        // type.
        QTest::newRow("ribbon") << -1 << int(Graph3D::NoPoints);
        QTest::newRow("scatter") << 0 << int(Graph3D::Dots);
        QTest::newRow("trajectory, never restyled") << 1 << int(Graph3D::NoPoints);
    }

    void refreshFollowsTheRows()
    {
        QFETCH(int, type);
        QFETCH(int, pointType);
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        Graph3D graph;
        if (type < 0)
            graph.addData(sheet.window, QStringLiteral("B"));
        else
            graph.addData(sheet.window, 0, 1, 2, type);
        // Read before the sheet shrinks and before anything is drawn, since either one changes the
        // style.
        const Qwt3D::PLOTSTYLE shown = graph.plotStyle();
        const QString source = graph.formula();

        // One row is too little for a plot, so it goes blank. Table and source text must survive,
        // because the next refresh needs them to find the data again.
        sheet.window->setNumRows(1);
        graph.updateData(sheet.window);
        QCOMPARE(graph.plotStyle(), Qwt3D::NOPLOT);
        QCOMPARE(graph.getTable(), sheet.window);
        QCOMPARE(graph.formula(), source);

        sheet.fill({{1, 2, 3, 4}, {5, 7, 9, 11}, {0, 1, 2, 3}});
        graph.updateData(sheet.window);
        // The ribbon takes its heights from B, 5 to 11, and the points from C, 0 to 3. Both ranges
        // include the new fourth row.
        QCOMPARE(graph.legendLimits(), type < 0 ? pair(5, 11) : pair(0, 3));
        QCOMPARE(graph.xStop(), 4.0);
        QCOMPARE(graph.plotStyle(), shown);
        QCOMPARE(int(graph.pointType()), pointType);
        // Has to come last, because drawing with the recorder replaces the style checked above.
        QCOMPARE(int(drawnVertices(graph).size()), type < 0 ? 2 * 4 : 4);
    }

    void neverRestyledPlotComesBackInThePlotsFirstStyle_data()
    {
        QTest::addColumn<bool>("points");
        QTest::newRow("ribbon") << false;
        QTest::newRow("trajectory") << true;
    }

    void neverRestyledPlotComesBackInThePlotsFirstStyle()
    {
        QFETCH(bool, points);
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        Graph3D graph;
        if (points)
            graph.addData(sheet.window, 0, 1, 2, 1);
        else
            graph.addData(sheet.window, QStringLiteral("B"));

        // Goes down to no rows at all, where the test above keeps one. No style was ever set by
        // hand, so the plot has to return as a filled mesh.
        sheet.window->setNumRows(0);
        graph.updateData(sheet.window);
        QCOMPARE(graph.plotStyle(), Qwt3D::NOPLOT);

        sheet.fill({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        graph.updateData(sheet.window);
        QCOMPARE(graph.plotStyle(), Qwt3D::FILLEDMESH);
    }

    void removedColumnEmptiesThePlot_data()
    {
        // "removed" is the index of the column to take out: 0 for A, 1 for B, 2 for C.
        QTest::addColumn<bool>("points");
        QTest::addColumn<int>("removed");
        QTest::newRow("ribbon without X") << false << 0;
        QTest::newRow("ribbon without Y") << false << 1;
        QTest::newRow("points without Y") << true << 1;
        QTest::newRow("points without Z") << true << 2;
    }

    void removedColumnEmptiesThePlot()
    {
        QFETCH(bool, points);
        QFETCH(int, removed);
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        Graph3D graph;
        if (points)
            graph.addData(sheet.window, 0, 1, 2, 0);
        else
            graph.addData(sheet.window, QStringLiteral("A"), QStringLiteral("B"));
        // The columns to the right move one place left. A ribbon that found its columns by
        // position would now read C where B had been and still draw, so the lookup has to go by
        // name.
        sheet.window->table()->removeColumns(removed, 1);
        graph.updateData(sheet.window);
        QCOMPARE(graph.plotStyle(), Qwt3D::NOPLOT);

        // New limits make the plot turn to its source again, which has lost a column. It may draw
        // nothing, but not a vertex with NaN or infinite coordinates.
        graph.updateScales(0, 1, 0, 1, 0, 1);
        QVERIFY(allFinite(drawnVertices(graph)));
    }

    void limitsReloadTheSource()
    {
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}, {0, 1, 2}});
        Graph3D graph;
        graph.addData(sheet.window, 0, 1, 2, 0);
        // x from 1 to 2 leaves out the third row, and z up to 0.5 clamps the second height from 1
        // to 0.5. Limits set this way thus act on the sheet's rows, not just on the axes.
        graph.updateScales(1, 2, 0, 10, 0, 0.5);
        QCOMPARE(graph.formula(), QStringLiteral("T_A(X),T_B(Y),T_C(Z)"));
        QCOMPARE(pair(graph.zStart(), graph.zStop()), pair(0, 0.5));
        Vertices vertices = drawnVertices(graph);
        QCOMPARE(int(vertices.size()), 2);
        QCOMPARE(heightAt(vertices, 2, 7), 0.5);

        // The ribbon replaces the points as source, so the next limits must reload the ribbon. y
        // from 0 to 1 becomes its two edges, and x from 2 to 3 leaves two rows.
        graph.addData(sheet.window, QStringLiteral("B"));
        graph.updateScales(2, 3, 0, 1, 0, 100);
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(2, 2));
        vertices = drawnVertices(graph);
        QCOMPARE(heightAt(vertices, 2, 0), 7.0);
        QCOMPARE(heightAt(vertices, 3, 1), 9.0);
    }

    void formulaIsNotReadFromTheTable()
    {
        Worksheet sheet({{1, 2, 3}, {5, 7, 9}});
        Graph3D graph;
        graph.addData(sheet.window, QStringLiteral("B"));
        graph.addFunction(QStringLiteral("x"), 0, 1, 0, 1, 0, 1);
        // The ribbon's table was the source before the function. Neither this refresh nor the new
        // limits may bring it back: the grid has to stay at the function's 41 by 31, where a
        // ribbon has only two points along y.
        graph.updateData(sheet.window);
        graph.updateScales(0, 2, 0, 2, 0, 2);
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(41, 31));
        QCOMPARE(graph.plotStyle(), Qwt3D::FILLEDMESH);
    }

    void matrixSurfaceShowsItsCells()
    {
        // Three rows by four columns over x 0 to 3 and y 0 to 2, so cells are 1 apart. The
        // expected heights fit 10 * row + column + 1: 4 at row 0, column 3; 22 at row 2, column 1;
        // and 24 in the last cell.
        MatrixWindow m(3, 4, {0, 3, 0, 2});
        Graph3D graph;
        graph.addMatrixData(m.window);
        QCOMPARE(graph.matrix(), m.window);
        QCOMPARE(graph.formula(), QStringLiteral("matrix<m>"));
        // Facets count x first, so the columns come before the rows.
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(4, 3));
        QCOMPARE(pair(graph.xStart(), graph.xStop()), pair(0, 3));
        QCOMPARE(pair(graph.yStart(), graph.yStop()), pair(0, 2));
        QCOMPARE(graph.legendLimits(), pair(1, 24));
        const Vertices vertices = drawnVertices(graph);
        QCOMPARE(heightAt(vertices, 3, 0), 4.0);
        QCOMPARE(heightAt(vertices, 1, 2), 22.0);

        graph.clearData();
        QVERIFY(!graph.matrix());
        QVERIFY(graph.formula().isEmpty());
        QVERIFY(!graph.hasData());
    }

    void resampledMatrixKeepsItsCellsInPlace()
    {
        MatrixWindow m(3, 4, {0, 3, 0, 2});
        Graph3D plain;
        plain.addMatrixData(m.window);
        // Heights drawn without limits serve as the reference for the resampled surface.
        const Vertices cells = drawnVertices(plain);

        Graph3D graph;
        // Doubles the x range but keeps the cell spacing of 1, which gives 7 points along x and 3
        // along y.
        graph.addMatrixData(m.window, 0, 6, 0, 2, 0, 20);
        QCOMPARE(graph.formula(), QStringLiteral("matrix<m>"));
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(7, 3));
        QCOMPARE(pair(graph.xStart(), graph.xStop()), pair(0, 6));
        QCOMPARE(graph.legendLimits(), pair(0, 20));
        const Vertices vertices = drawnVertices(graph);
        for (int x = 0; x <= 6; ++x) {
            for (int y = 0; y <= 2; ++y) {
                // Up to x = 3 there is a cell under the point, cut at the z limit: 22 at (1, 2)
                // becomes 20. From x = 4 on there is none, and the height is 0.
                const double expected = x <= 3 ? std::min(heightAt(cells, x, y), 20.0) : 0;
                QCOMPARE(heightAt(vertices, x, y), expected);
            }
        }
    }

    void degenerateMatricesGiveFiniteGrids_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QVector<double>>("coordinates");
        QTest::addColumn<double>("yl");
        QTest::addColumn<double>("yr");
        // A single row or column leaves no spacing to divide the range by, and equal y ends give a
        // spacing of 0. Each could turn into NaN or infinite coordinates.
        QTest::newRow("one row") << 1 << 4 << QVector<double>{0, 3, 0, 2} << 0.0 << 2.0;
        QTest::newRow("one column") << 3 << 1 << QVector<double>{0, 3, 0, 2} << 0.0 << 2.0;
        QTest::newRow("equal y ends") << 3 << 4 << QVector<double>{0, 3, 1, 1} << 1.0 << 1.0;
    }

    void degenerateMatricesGiveFiniteGrids()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QVector<double>, coordinates);
        QFETCH(double, yl);
        QFETCH(double, yr);
        MatrixWindow m(rows, columns, coordinates);
        Graph3D graph;
        graph.addMatrixData(m.window);
        QVERIFY(allFinite(drawnVertices(graph)));
        QVERIFY(std::isfinite(graph.yStop()) && std::isfinite(graph.xStop()));

        graph.updateScalesFromMatrix(0, 6, yl, yr, 0, 100);
        QVERIFY(graph.hasData());
        const Vertices vertices = drawnVertices(graph);
        QVERIFY(allFinite(vertices));
        // The largest grid wanted here is 7 by 3, cells 1 apart over x 0 to 6 and three rows. The
        // bound allows twice that many vertices.
        QVERIFY(vertices.size() <= 7 * 3 * 2);
        // The corner at (0, yl) must still show the first cell, whose value is 1.
        QCOMPARE(heightAt(vertices, 0, yl), 1.0);
    }

    void unboundedLimitsLeaveTheMatrixSurface_data()
    {
        QTest::addColumn<QVector<double>>("limits");
        const double infinity = std::numeric_limits<double>::infinity();
        // Both ends are finite, but their distance of 2e308 exceeds the largest double and becomes
        // infinite. Checking the ends alone would let this range through.
        QTest::newRow("x range overflows") << QVector<double>{-1e308, 1e308, 0, 2, 0, 1};
        QTest::newRow("infinite y") << QVector<double>{0, 3, 0, infinity, 0, 1};
        QTest::newRow("no z") << QVector<double>{0, 3, 0, 2, empty, 1};
    }

    void unboundedLimitsLeaveTheMatrixSurface()
    {
        QFETCH(QVector<double>, limits);
        MatrixWindow m(3, 4, {0, 3, 0, 2});
        Graph3D graph;
        graph.addMatrixData(m.window);
        graph.updateScalesFromMatrix(limits[0], limits[1], limits[2], limits[3], limits[4],
                                     limits[5]);
        // The refused limits must leave the earlier surface and its axes as they were.
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(4, 3));
        QCOMPARE(pair(graph.xStart(), graph.xStop()), pair(0, 3));
    }

    void resamplingIsBounded_data()
    {
        QTest::addColumn<double>("xEnd");
        QTest::addColumn<QVector<double>>("limits");
        // At the cells' own spacing of 1 this range would take about 1e12 points. The last row
        // reaches the same trouble from the other side, with cells about 3e-301 apart over a range
        // of 1.
        QTest::newRow("wide x") << 3.0 << QVector<double>{0, 1e12, 0, 2};
        QTest::newRow("wide both") << 3.0 << QVector<double>{-1e9, 1e9, -1e9, 1e9};
        QTest::newRow("fine cells") << 1e-300 << QVector<double>{0, 1, 0, 2};
    }

    void resamplingIsBounded()
    {
        QFETCH(double, xEnd);
        QFETCH(QVector<double>, limits);
        const SampledAxis x(0, xEnd, 4, limits[0], limits[1]);
        const SampledAxis y(0, 2, 3, limits[2], limits[3]);
        const SampledAxis *axes[] = {&x, &y};
        for (int a = 0; a < 2; ++a) {
            const SampledAxis &axis = *axes[a];
            // At least two points are needed to span a range, however few cells lie in it.
            QVERIFY(axis.points() >= 2 && axis.points() <= SampledAxis::maxPoints);
            // Spread over the whole range, within it.
            QCOMPARE(axis.at(0), limits[2 * a]);
            QCOMPARE(axis.last(), limits[2 * a + 1]);
        }
    }

    void sampledPointsLieOnTheCells_data()
    {
        // "axis" holds the first coordinate, the last one and the number of cells; "limits" is the
        // range to sample. In "cells", -1 means that the point has no cell under it.
        QTest::addColumn<QVector<double>>("axis");
        QTest::addColumn<QVector<double>>("limits");
        QTest::addColumn<QVector<double>>("positions");
        QTest::addColumn<QVector<int>>("cells");
        QTest::newRow("the matrix's own range")
            << QVector<double>{0, 3, 4} << QVector<double>{0, 3} << QVector<double>{0, 1, 2, 3}
            << QVector<int>{0, 1, 2, 3};
        // Positions still rise from 0 to 3, while the cell numbers fall because cell 0 sits at 3.
        QTest::newRow("falling coordinates")
            << QVector<double>{3, 0, 4} << QVector<double>{0, 3} << QVector<double>{0, 1, 2, 3}
            << QVector<int>{3, 2, 1, 0};
        // Points keep to the cells at 1 and 2 and do not start at the limits of 0.5 and 2.5. In
        // the wider case below, the same grid carries on past the cells, so it begins at -1 and
        // not at -1.5.
        QTest::newRow("narrower, between the cells")
            << QVector<double>{0, 3, 4} << QVector<double>{0.5, 2.5} << QVector<double>{1, 2}
            << QVector<int>{1, 2};
        QTest::newRow("wider, nothing beyond")
            << QVector<double>{0, 3, 4} << QVector<double>{-1.5, 5}
            << QVector<double>{-1, 0, 1, 2, 3, 4, 5} << QVector<int>{-1, 0, 1, 2, 3, -1, -1};
        QTest::newRow("no cell within: both ends, nearest cells")
            << QVector<double>{0, 3, 4} << QVector<double>{1.2, 1.4} << QVector<double>{1.2, 1.4}
            << QVector<int>{1, 1};
        // One cell has no neighbour to take a spacing from, so it covers the whole extent of 0 to
        // 3: the point at 2 gets it, the one at 6 does not.
        QTest::newRow("one cell") << QVector<double>{0, 3, 1} << QVector<double>{2, 6}
                                  << QVector<double>{2, 6} << QVector<int>{0, -1};
        // Four cells all lie at 1. Only the point exactly there gets a cell, and it is the first.
        QTest::newRow("no span") << QVector<double>{1, 1, 4} << QVector<double>{0, 1}
                                 << QVector<double>{0, 1} << QVector<int>{-1, 0};
    }

    void sampledPointsLieOnTheCells()
    {
        QFETCH(QVector<double>, axis);
        QFETCH(QVector<double>, limits);
        QFETCH(QVector<double>, positions);
        QFETCH(QVector<int>, cells);
        // The cell count travels in a vector of doubles, hence the conversion.
        const SampledAxis sampled(axis[0], axis[1], int(axis[2]), limits[0], limits[1]);
        QVector<double> sampledPositions;
        QVector<int> sampledCells;
        for (int point = 0; point < sampled.points(); ++point) {
            sampledPositions << sampled.at(point);
            sampledCells << sampled.cellAt(point);
        }
        QCOMPARE(sampledPositions, positions);
        QCOMPARE(sampledCells, cells);
    }

    // The user's surface of sin(x)*cos(y) over -3 to 3, narrowed to -2 to 2 and widened back.
    void reRangedMatrixIsDrawnFromTheSameCells_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("the default 32 x 32") << 32;
        QTest::newRow("thinned out") << 1500;
    }

    void reRangedMatrixIsDrawnFromTheSameCells()
    {
        QFETCH(int, size);
        MatrixWindow m(1, 1, {0, 1, 0, 1});
        m.window->setNumRows(size);
        m.window->setNumCols(size);
        m.window->setCoordinates(-3, 3, -3, 3);
        Columns cells(size, QVector<double>(size));
        // Cells sit on both ends of the range, so there is one gap fewer than cells: 32 cells are
        // 6 / 31, about 0.194, apart.
        const double step = 6.0 / (size - 1);
        for (int column = 0; column < size; ++column) {
            for (int row = 0; row < size; ++row)
                cells[column][row] = std::sin(-3 + column * step) * std::cos(-3 + row * step);
        }
        m.window->matrix()->setCells(0, 0, cells);
        Graph3D graph;
        graph.addMatrixData(m.window);
        const auto facets = surfaceOf(graph)->facets();
        const Vertices first = drawnVertices(graph);
        // The z limits are handed back unchanged below, so that no height is clamped and only the
        // choice of cells can alter a vertex.
        const double zl = graph.zStart();
        const double zr = graph.zStop();

        graph.updateScalesFromMatrix(-2, 2, -3, 3, zl, zr);
        const Vertices narrowed = drawnVertices(graph);
        QVERIFY(!narrowed.empty());
        // Up to maxPoints cells, each vertex must be one already drawn in the first surface. A
        // larger matrix is thinned anew over the narrower range and may show cells skipped before,
        // so only its x range is checked.
        for (const Qwt3D::Triple &vertex : narrowed) {
            QVERIFY(vertex.x >= -2 && vertex.x <= 2);
            // Every point shows the cell drawn at its place the first time.
            if (size <= SampledAxis::maxPoints)
                QCOMPARE(vertex.z, heightAt(first, vertex.x, vertex.y));
        }

        // Going back to the full range must restore the first grid exactly, vertex by vertex and
        // in the same order. Any drift from the narrowed state would show here.
        graph.updateScalesFromMatrix(-3, 3, -3, 3, zl, zr);
        QCOMPARE(surfaceOf(graph)->facets(), facets);
        const Vertices back = drawnVertices(graph);
        QCOMPARE(back.size(), first.size());
        for (std::size_t k = 0; k < first.size(); ++k) {
            QCOMPARE(back[k].x, first[k].x);
            QCOMPARE(back[k].y, first[k].y);
            QCOMPARE(back[k].z, first[k].z);
        }
    }

    void largeMatrixIsThinnedOverItsWholeDomainAndRange()
    {
        // 512 points over 0 to 1999 are about 3.91 apart, so the second one takes cell 4 and
        // column 1, with both extreme cells, is never drawn. The expected range of -500 to 1e6 can
        // therefore only come from looking at all the cells.
        PeakedMatrix peaked(2000, 2000);
        Matrix *window = peaked.m.window;
        Graph3D graph;
        graph.addMatrixData(window);
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(512, 512));
        QCOMPARE(pair(graph.xStart(), graph.xStop()), pair(0, 1999));
        QCOMPARE(pair(graph.yStart(), graph.yStop()), pair(0, 1999));
        QCOMPARE(pair(graph.zStart(), graph.zStop()), pair(-500, 1e6));
        QCOMPARE(graph.legendLimits(), pair(-500, 1e6));
        const Qwt3D::ParallelEpiped hull = surfaceOf(graph)->hull();
        QCOMPARE(pair(hull.minVertex.z, hull.maxVertex.z), pair(-500, 1e6));

        // The corners are cells of their own; the points between take the nearest cells.
        const Vertices vertices = drawnVertices(graph);
        QCOMPARE(heightAt(vertices, 0, 0), 0.0);
        QCOMPARE(heightAt(vertices, 1999, 0), 1999.0);
        QCOMPARE(heightAt(vertices, 1999, 1999), 3998.0);
        // The nearest cell is at most half a step away in each direction, and a height is row +
        // column, so the two errors add up to 1 at most.
        for (const Qwt3D::Triple &vertex : vertices)
            QVERIFY2(std::abs(vertex.z - vertex.x - vertex.y) <= 1, "a cell far from its point");

        // The range also stays when the display data is rebuilt without a new load.
        graph.update();
        QCOMPARE(surfaceOf(graph)->hull().maxVertex.z, 1e6);

        // This cell is not among those drawn either, so the refresh has to search the whole matrix
        // for its range again.
        window->setCell(1, 1, -800);
        graph.updateMatrixData(window);
        QCOMPARE(graph.zStart(), -800.0);
        QCOMPARE(surfaceOf(graph)->hull().minVertex.z, -800.0);
    }

    void matricesUpToTheBoundAreLoadedWhole_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("loaded");
        QTest::newRow("few") << 3 << 3;
        QTest::newRow("at the bound") << 512 << 512;
        QTest::newRow("one past it") << 513 << 512;
        QTest::newRow("far past it") << 5000 << 512;
    }

    void matricesUpToTheBoundAreLoadedWhole()
    {
        QFETCH(int, columns);
        QFETCH(int, loaded);
        // With four rows the high cell is at row 2, so a matrix loaded whole shows -500 at (1, 1)
        // and 1e6 at (1, 2).
        PeakedMatrix peaked(4, columns);
        Graph3D graph;
        graph.addMatrixData(peaked.m.window);
        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(loaded, 4));
        QCOMPARE(pair(graph.xStart(), graph.xStop()), pair(0, columns - 1));
        QCOMPARE(pair(graph.zStart(), graph.zStop()), pair(-500, 1e6));
        // A thinned grid has no vertex at x = 1 to look up: for 513 columns the points are 512 /
        // 511, about 1.002, apart.
        if (loaded == columns) {
            const Vertices vertices = drawnVertices(graph);
            QCOMPARE(heightAt(vertices, 1, 1), -500.0);
            QCOMPARE(heightAt(vertices, 1, 2), 1e6);
        }
    }

    void otherDataFindsItsOwnHeights()
    {
        // Larger than 512 both ways, so the plot has to keep a height range apart from the cells
        // it draws. That range must go with the matrix: afterwards both the function, with 2 * 3,
        // and column B reach 6, not 1e6.
        PeakedMatrix peaked(2000, 600);
        Graph3D graph;
        graph.addMatrixData(peaked.m.window);
        graph.clearData();
        graph.addFunction(QStringLiteral("x*y"), 0, 2, 0, 3, 0, 6);
        QCOMPARE(surfaceOf(graph)->hull().maxVertex.z, 6.0);

        graph.addMatrixData(peaked.m.window);
        graph.clearData();
        Worksheet sheet({{1, 2, 3}, {4, 6, 5}});
        graph.addData(sheet.window, QStringLiteral("B"));
        QCOMPARE(surfaceOf(graph)->hull().maxVertex.z, 6.0);
    }

    void shownMatrixIsNotReloaded()
    {
        MatrixWindow m(3, 4, {0, 3, 0, 2});
        Graph3D graph;
        graph.addMatrixData(m.window);
        // Adding or choosing the matrix already shown does not read its cells again, so the top
        // stays at the old 24 in spite of the 100 just entered.
        m.window->setCell(0, 0, 100);
        graph.addMatrixData(m.window);
        graph.changeMatrix(m.window);
        QCOMPARE(graph.zStop(), 24.0);

        // Loading with limits does read the cells each time, even for the same matrix: the top
        // follows to 100 and then down to 50. The z limit of 200 clamps neither.
        graph.addMatrixData(m.window, 0, 3, 0, 2, 0, 200);
        QCOMPARE(surfaceOf(graph)->hull().maxVertex.z, 100.0);
        m.window->setCell(0, 0, 50);
        graph.addMatrixData(m.window, 0, 3, 0, 2, 0, 200);
        QCOMPARE(surfaceOf(graph)->hull().maxVertex.z, 50.0);

        m.window->setCell(0, 0, 70);
        // An explicit refresh reads the shown matrix again, unlike adding it a second time.
        graph.updateMatrixData(m.window);
        QCOMPARE(graph.zStop(), 70.0);

        // A different matrix is loaded by changeMatrix(), and the source text follows its name.
        MatrixWindow other(2, 2, {0, 1, 0, 1}, QStringLiteral("n"));
        graph.changeMatrix(other.window);
        QCOMPARE(graph.matrix(), other.window);
        QCOMPARE(graph.formula(), QStringLiteral("matrix<n>"));
        QCOMPARE(graph.zStop(), 12.0);
    }
};

// The plots are widgets, so they need the application object that this macro creates before it
// runs the tests. The moc file is included because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestGraph3DData)
#include "tst_Graph3DData.moc"
