/*
 * Pins down what becomes of curves already on a layer when their type, their worksheet data or
 * their names change, or when they are removed. The tests plot columns of a small worksheet, call
 * one Graph method and read the result back from the list of items, the types, the legend and the
 * plot. Pointer and key comparisons tell whether a curve was altered in place or replaced by a new
 * object, which matters to whoever holds a pointer to it. The last tests cover warnings, which a
 * recorder collects. initTestCase() runs once before them all and sets the locale they share.
 */
#include "common/MessageBoxRecorder.h"
#include "common/NumbersTable.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "plot2d/QwtPieCurve.h"
#include "widgets/IconLoader.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Stands for a cell without a number: a column of {1, 2, empty} gives a curve of two points, on
// which the test of the analyses relies.
constexpr double empty = std::nan("");

// Columns A (X), B, C, D of three rows.
NumbersTable *fourColumns()
{
    // The caller owns the table. Column indexes start at 0, so column(1) is Table1_B and column(3)
    // is Table1_D.
    return new NumbersTable({{1, 2, 3}, {10, 20, 30}, {5, 6, 7}, {1, 1, 1}});
}

// Line curves of B and C over A with a legend; B carries error bars of D.
struct LayerWithErrorBars {
    // Leaves three items in a fixed order that the tests count on: the line of B at 0, the line of
    // C at 1, the bars at 2. The bars name B as their master, so B has to be inserted before them.
    LayerWithErrorBars()
    {
        layer.insertCurvesList(table->window, {"Table1_B", "Table1_C"}, Graph::Line, 1, 7);
        layer.newLegend();
        layer.addErrorBars(QStringLiteral("Table1_B"), table->window, QStringLiteral("Table1_D"));
    }

    // Declared before the layer and so destroyed after it: the curves go while the worksheet they
    // refer to still exists.
    std::unique_ptr<NumbersTable> table{fourColumns()};
    Graph layer;
};

} // namespace

class TestGraphCurveUpdates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // Code that formats numbers with the default locale then gives the same text on every
        // machine, whatever its regional settings.
        QLocale::setDefault(QLocale::c());
    }

    void convertingACurve_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The type the curve must report afterwards. It equals the wanted type where the
        // conversion is allowed and the old one where it is refused.
        QTest::addColumn<int>("recorded");
        // Tells whether the curve object and its key survive. Going to or from bars makes a new
        // curve, even from vertical to horizontal bars; the other conversions and the refused ones
        // keep the old object.
        QTest::addColumn<bool>("sameCurve");

        QTest::newRow("line to bars")
            << int(Graph::Line) << int(Graph::VerticalBars) << int(Graph::VerticalBars) << false;
        QTest::newRow("bars to horizontal bars")
            << int(Graph::VerticalBars) << int(Graph::HorizontalBars) << int(Graph::HorizontalBars)
            << false;
        QTest::newRow("horizontal bars to a line")
            << int(Graph::HorizontalBars) << int(Graph::Line) << int(Graph::Line) << false;
        QTest::newRow("line to symbols")
            << int(Graph::Line) << int(Graph::Scatter) << int(Graph::Scatter) << true;
        QTest::newRow("area to steps")
            << int(Graph::Area) << int(Graph::VerticalSteps) << int(Graph::VerticalSteps) << true;
        // From here on the requests are refused: pies, histograms, boxes and error bars are no
        // targets for a curve that exists, nor are numbers beyond the known types.
        QTest::newRow("to a pie") << int(Graph::Line) << int(Graph::Pie) << int(Graph::Line)
                                  << true;
        QTest::newRow("to a histogram")
            << int(Graph::Line) << int(Graph::Histogram) << int(Graph::Line) << true;
        QTest::newRow("to a box") << int(Graph::VerticalBars) << int(Graph::Box)
                                  << int(Graph::VerticalBars) << true;
        QTest::newRow("to error bars")
            << int(Graph::Line) << int(Graph::ErrorBars) << int(Graph::Line) << true;
        QTest::newRow("out of range") << int(Graph::Line) << 25 << int(Graph::Line) << true;
        QTest::newRow("negative") << int(Graph::Line) << -1 << int(Graph::Line) << true;
    }

    void convertingACurve()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, recorded);
        QFETCH(bool, sameCurve);

        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurvesList(table->window, {"Table1_B"}, from, 1, 7);
        // A second curve, so that the test can see whether a rebuilt first curve returns to index
        // 0 or ends up behind it.
        layer.insertCurve(table->window, QStringLiteral("Table1_C"), Graph::Line);
        const auto *old = static_cast<const DataCurve *>(layer.curve(0));
        const int oldKey = layer.curveKey(0);
        // Puts the curve on the list of fit curves. If the curve is replaced, the list has to name
        // the new object, or it would keep a pointer to one that left the layer.
        layer.addFitCurve(layer.curve(0));
        // Created after the insertions, so that only signals of the conversion count.
        // setCurveType() is expected to send none.
        QSignalSpy modified(&layer, &Graph::modifiedGraph);

        layer.setCurveType(0, to);
        QCOMPARE(layer.curveType(0), recorded);
        QCOMPARE(layer.curves(), 2);
        // The old pointer is only compared, not followed, because a replaced curve may no longer
        // exist.
        QCOMPARE(layer.curve(0) == old, sameCurve);
        QCOMPARE(layer.curveKey(0) == oldKey, sameCurve);
        QCOMPARE(layer.fitCurvesList(), QList<QwtPlotCurve *>{layer.curve(0)});
        QCOMPARE(modified.count(), 0);

        const auto *converted = dynamic_cast<const DataCurve *>(layer.curve(0));
        QVERIFY(converted);
        // A rebuilt curve must read the same columns again and find all three rows.
        QCOMPARE(converted->plotAssociation(), QStringLiteral("Table1_A(X),Table1_B(Y)"));
        QCOMPARE(converted->dataSize(), size_t(3));
        const auto *bars = dynamic_cast<const QwtBarCurve *>(converted);
        QCOMPARE(bars != nullptr,
                 recorded == Graph::VerticalBars || recorded == Graph::HorizontalBars);
        // Both bar directions share one class, so going from vertical to horizontal bars shows
        // only in this type.
        if (bars)
            QCOMPARE(bars->type(), recorded);
        // The other curve keeps its place.
        QCOMPARE(layer.curve(1)->title().text(), QStringLiteral("Table1_C"));
    }

    // Qwt has no style of its own for splines or for rising steps. A spline is Lines with the
    // Fitted attribute, rising steps are Steps with Inverted. A conversion therefore has to clear
    // the flag of the old type besides setting the style of the new one: a spline turned into a
    // line that kept Fitted would still be drawn curved.
    void convertedCurvesDropTheDrawingOfTheirOldType_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<bool>("inverted");

        QTest::newRow("spline to line")
            << int(Graph::Spline) << int(Graph::Line) << int(QwtPlotCurve::Lines) << false << false;
        QTest::newRow("rising steps to steps")
            << int(Graph::VerticalSteps) << int(Graph::HorizontalSteps) << int(QwtPlotCurve::Steps)
            << false << false;
        // The row that needs both at once: Fitted must go and Inverted must come.
        QTest::newRow("spline to rising steps") << int(Graph::Spline) << int(Graph::VerticalSteps)
                                                << int(QwtPlotCurve::Steps) << false << true;
        QTest::newRow("line to spline")
            << int(Graph::Line) << int(Graph::Spline) << int(QwtPlotCurve::Lines) << true << false;
    }

    void convertedCurvesDropTheDrawingOfTheirOldType()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, style);
        QFETCH(bool, fitted);
        QFETCH(bool, inverted);

        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurvesList(table->window, {"Table1_B"}, from, 1, 7);
        layer.setCurveType(0, to);
        const QwtPlotCurve *converted = layer.curve(0);
        QCOMPARE(int(converted->style()), style);
        QCOMPARE(converted->testCurveAttribute(QwtPlotCurve::Fitted), fitted);
        QCOMPARE(converted->testCurveAttribute(QwtPlotCurve::Inverted), inverted);
    }

    void boxesAndPiesKeepTheirKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("box") << int(Graph::Box);
        QTest::newRow("pie") << int(Graph::Pie);
    }

    void boxesAndPiesKeepTheirKind()
    {
        QFETCH(int, kind);
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurvesList(table->window, {"Table1_B"}, kind, 1, 7);
        const QwtPlotCurve *before = layer.curve(0);
        // The two targets stand for the two ways of converting seen above, altering the curve in
        // place and building a new one. Both must be refused, with type and object unchanged.
        for (const int type : {int(Graph::Line), int(Graph::VerticalBars)}) {
            layer.setCurveType(0, type);
            QCOMPARE(layer.curveType(0), kind);
            QCOMPARE(layer.curve(0), before);
        }
    }

    void convertingToBarsDropsTheErrorBarsAndKeepsTheLegend()
    {
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        const QString legend = layer.legend()->text();
        // The bars hang on the old line object. When a bar curve takes its place they go too, and
        // three items become two.
        layer.setCurveType(0, Graph::VerticalBars);
        QCOMPARE(layer.curveTypeList(), (QVector<int>{Graph::VerticalBars, Graph::Line}));
        QVERIFY(dynamic_cast<const QwtBarCurve *>(layer.curve(0)));
        QVERIFY(static_cast<const DataCurve *>(layer.curve(0))->errorBarsList().isEmpty());
        // The new curve has the title and the place of the old one, so the legend must come
        // through untouched, without a lost or doubled entry.
        QCOMPARE(layer.legend()->text(), legend);
        // Asks the plot as well as the layer: a curve dropped from the layer's list but still
        // attached to the plot would go on being drawn.
        QCOMPARE(layer.plotWidget()->curves().size(), 2);
    }

    void convertingWithoutUpdateKeepsTheLook()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, QStringLiteral("Table1_B"), Graph::Line);
        layer.setCurvePen(0, QPen(Qt::green, 4));
        // With false as third argument only the recorded type changes. The pen stays green and 4
        // wide, and no symbol appears although the type is now Scatter.
        layer.setCurveType(0, Graph::Scatter, false);
        QCOMPARE(layer.curveType(0), int(Graph::Scatter));
        QCOMPARE(layer.curve(0)->pen(), QPen(Qt::green, 4));
        QVERIFY(!layer.curve(0)->symbol());
        // Without that argument the look follows the type: LineSymbols brings a symbol and the
        // Lines style.
        layer.setCurveType(0, Graph::LineSymbols);
        QVERIFY(layer.curve(0)->symbol());
        QCOMPARE(layer.curve(0)->style(), QwtPlotCurve::Lines);
    }

    void conversionThatFindsNoPointsStops()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, QStringLiteral("Table1_B"), Graph::Line);
        layer.insertCurve(table->window, QStringLiteral("Table1_C"), Graph::Scatter);
        // Empties column B after it was plotted. The line still has its points, but a curve
        // rebuilt from the worksheet will find none.
        for (int row = 0; row < 3; ++row)
            table->column(1)->setInvalidAt(row);
        // The rebuild removes the curve of B, and index 0 then belongs to the curve of C. Work
        // that went on with index 0 would turn C into bars, so the test expects C to be still a
        // Scatter.
        layer.setCurveType(0, Graph::VerticalBars);
        QCOMPARE(layer.plotItemsList(), QStringList{"Table1_C"});
        QCOMPARE(layer.curveTypeList(), QVector<int>{Graph::Scatter});
    }

    void functionCurvesAreNotRebuiltAsBars()
    {
        Graph layer;
        layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x"}, "x", {0, 1}, 3);
        const QwtPlotCurve *function = layer.curve(0);
        // A function curve is drawn from a formula, not from worksheet columns that a bar curve
        // could be filled with. The request is ignored and the type stays Line.
        layer.setCurveType(0, Graph::VerticalBars, false);
        QCOMPARE(layer.curveType(0), int(Graph::Line));
        QCOMPARE(layer.curve(0), function);
        // Scatter needs no new object, so here the same function curve takes the type.
        layer.setCurveType(0, Graph::Scatter, false);
        QCOMPARE(layer.curveType(0), int(Graph::Scatter));
        QCOMPARE(layer.curve(0), function);
    }

    void whichCurvesMayChangeType_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("allowed");

        // The test collects the allowed types in rising order of their numbers and compares whole
        // lists. Entries here must therefore keep that order, and a new type has to be put in at
        // its value.
        const QList<int> lines{Graph::Line,           Graph::Scatter,
                               Graph::LineSymbols,    Graph::VerticalBars,
                               Graph::Area,           Graph::VerticalDropLines,
                               Graph::Spline,         Graph::HorizontalSteps,
                               Graph::HorizontalBars, Graph::VerticalSteps};
        QTest::newRow("data curve") << int(Graph::Line) << lines;
        // Bars may be converted to the same types as lines, their own type included.
        QTest::newRow("bars") << int(Graph::HorizontalBars) << lines;
        QTest::newRow("histogram") << int(Graph::Histogram) << QList<int>();
        QTest::newRow("box") << int(Graph::Box) << QList<int>();
        QTest::newRow("pie") << int(Graph::Pie) << QList<int>();
        QTest::newRow("error bars") << int(Graph::ErrorBars) << QList<int>();
        QTest::newRow("vectors") << int(Graph::VectXYXY) << QList<int>();
        QTest::newRow("function") << int(Graph::Function) << QList<int>();
    }

    void whichCurvesMayChangeType()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, allowed);

        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        // Each kind is made by the call that suits it. The three kinds plotted from a list get all
        // four columns, error bars need a line as master first, and a function needs a formula
        // instead of columns.
        switch (kind) {
        case Graph::Histogram:
            layer.plotHistogram(table->window, {"Table1_B"});
            break;
        case Graph::Box:
        case Graph::Pie:
        case Graph::VectXYXY:
            layer.insertCurvesList(table->window, {"Table1_A", "Table1_B", "Table1_C", "Table1_D"},
                                   kind, 1, 7);
            break;
        case Graph::ErrorBars:
            layer.insertCurve(table->window, QStringLiteral("Table1_B"), Graph::Line);
            layer.addErrorBars(QStringLiteral("Table1_B"), table->window,
                               QStringLiteral("Table1_D"));
            break;
        case Graph::Function:
            layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x"}, "x", {0, 1}, 3);
            break;
        default:
            layer.insertCurve(table->window, QStringLiteral("Table1_B"), kind);
            break;
        }
        // The curve under test is the one added last; for error bars this skips the line they hang
        // on.
        QwtPlotCurve *curve = layer.curve(layer.curves() - 1);
        QVERIFY(curve);
        QList<int> found;
        // Starts at -1 and ends one past Function, so that numbers just outside this range are
        // shown to be refused as well.
        for (int type = -1; type <= Graph::Function + 1; ++type) {
            if (layer.canConvertTo(curve, type))
                found << type;
        }
        QCOMPARE(found, allowed);
        QVERIFY(!layer.canConvertTo(nullptr, Graph::Line));
    }

    void removingAMasterTakesItsErrorBars()
    {
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        layer.addErrorBars(QStringLiteral("Table1_B"), fixture.table->window,
                           QStringLiteral("Table1_C"));
        // Two lines, the bars of the fixture and the second set just added. Removing B has to take
        // both sets, which leaves the line of C alone.
        QCOMPARE(layer.curves(), 4);
        layer.removeCurve(QStringLiteral("Table1_B"));
        QCOMPARE(layer.plotItemsList(), QStringList{"Table1_C"});
        QCOMPARE(layer.plotWidget()->curves().size(), 1);
        // The curve of C was second and is now first, so its legend entry must read \c{1}, and the
        // entry of B must be gone.
        QCOMPARE(layer.legend()->text(), QStringLiteral("\\c{1}Table1_C\n"));
        // A name that no curve bears is ignored.
        layer.removeCurve(QStringLiteral("Table1_Z"));
        QCOMPARE(layer.curves(), 1);
    }

    void removedFitCurvesLeaveTheFitList()
    {
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        // Lists the line of C and the error bars as fit curves. Removing B at index 0 takes the
        // bars along, so they must leave the list too, while C stays on it and moves from index 1
        // to 0.
        layer.addFitCurve(layer.curve(1));
        layer.addFitCurve(layer.curve(2));
        layer.removeCurve(0);
        QCOMPARE(layer.fitCurvesList(), QList<QwtPlotCurve *>{layer.curve(0)});
    }

    void curvesOfARemovedColumnGoWhereverTheyStand()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, QStringLiteral("Table1_B"), Graph::Line);
        layer.insertCurve(table->window, QStringLiteral("Table1_C"), Graph::Line);
        // Columns D and B together make the third curve, so B is used by the first and the third
        // curve with C between them. Indexes shift when the first one goes, and a removal that
        // lost count would miss the third.
        layer.insertCurve(table->window, QStringLiteral("Table1_D"), QStringLiteral("Table1_B"),
                          Graph::Scatter);
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        layer.removeCurves(QStringLiteral("Table1_B"));
        QCOMPARE(layer.plotItemsList(), QStringList{"Table1_C"});
        // One signal for each of the two curves removed.
        QCOMPARE(modified.count(), 2);
    }

    void removedCurvesLeaveTheLayerAsItWouldLook_data()
    {
        QTest::addColumn<bool>("markers");
        QTest::addColumn<bool>("secondaryAxes");
        QTest::addColumn<bool>("rightCurve");
        QTest::addColumn<bool>("shown");
        // One string per axis in Qwt's order of left, right, bottom, top, with bounds and major
        // ticks, then the canvas in pixels. With markers follow the box of the line in axis values
        // and that of the legend in pixels with its text.
        QTest::addColumn<QStringList>("look");

        // Without B the left scale covers only C, with values 5 to 7. The hidden right and top
        // axes show the same divisions as the left and bottom ones.
        QTest::newRow("plain") << false << false << false << false
                               << QStringList{"0:5..7[5 5.5 6 6.5 7]", "1:5..7[5 5.5 6 6.5 7]",
                                              "2:1..3[1 1.5 2 2.5 3]", "3:1..3[1 1.5 2 2.5 3]",
                                              "canvas 61,5 435x347"};
        QTest::newRow("plain, shown")
            << false << false << false << true
            << QStringList{"0:5..7[5 5.5 6 6.5 7]", "1:5..7[5 5.5 6 6.5 7]",
                           "2:1..3[1 1.5 2 2.5 3]", "3:1..3[1 1.5 2 2.5 3]", "canvas 61,5 435x347"};
        // The line keeps its place on the canvas, not its values. Its end at 25 stood four fifths
        // up the old range of 5 to 30, which on the new range of 5 to 7 is 5 + 0.8 * 2 = 6.6. Its
        // height of 13 out of 25 becomes 0.52 * 2 = 1.04. Whole pixels account for the small
        // differences.
        QTest::newRow("markers") << true << false << false << false
                                 << QStringList{"0:5..7[5 5.5 6 6.5 7]",
                                                "1:5..7[5 5.5 6 6.5 7]",
                                                "2:1..3[1 1.5 2 2.5 3]",
                                                "3:1..3[1 1.5 2 2.5 3]",
                                                "canvas 61,5 435x347",
                                                "line 1.50691,6.60116 1.00922x1.04046",
                                                "legend 10,10 124x30 \\c{1}Table1_C\n"};
        // The top axis takes 20 pixels: the canvas starts at 25 instead of 5 and is 327 high
        // instead of 347.
        QTest::newRow("secondary axes")
            << false << true << false << false
            << QStringList{"0:5..7[5 5.5 6 6.5 7]", "1:5..7[5 5.5 6 6.5 7]",
                           "2:1..3[1 1.5 2 2.5 3]", "3:1..3[1 1.5 2 2.5 3]",
                           "canvas 61,25 406x327"};
        QTest::newRow("secondary axes and markers, shown")
            << true << true << false << true
            << QStringList{"0:5..7[5 5.5 6 6.5 7]",
                           "1:5..7[5 5.5 6 6.5 7]",
                           "2:1..3[1 1.5 2 2.5 3]",
                           "3:1..3[1 1.5 2 2.5 3]",
                           "canvas 61,25 401x327",
                           "line 1.50864,6.60123 1.01235x1.04294",
                           "legend 10,10 124x30 \\c{1}Table1_C\n"};
        // With C on the right axis nothing is left on the left one after the removal. It then
        // keeps 10 to 30, and the line keeps its values near 25 and 13.
        QTest::newRow("a curve on the right axis, markers")
            << true << true << true << false
            << QStringList{"0:10..30[10 15 20 25 30]",
                           "1:5..7[5 5.5 6 6.5 7]",
                           "2:1..3[1 1.5 2 2.5 3]",
                           "3:1..3[1 1.5 2 2.5 3]",
                           "canvas 56,25 406x327",
                           "line 1.50864,24.9693 1.01235x12.9448",
                           "legend 10,10 124x30 \\c{1}Table1_C\n"};
        QTest::newRow("a curve on the right axis, shown")
            << false << true << true << true
            << QStringList{"0:10..30[10 15 20 25 30]", "1:5..7[5 5.5 6 6.5 7]",
                           "2:1..3[1 1.5 2 2.5 3]", "3:1..3[1 1.5 2 2.5 3]",
                           "canvas 56,25 406x327"};
    }

    // The scales, the canvas and the markers after a removal are those of the layer that
    // redraws each step in full.
    void removedCurvesLeaveTheLayerAsItWouldLook()
    {
        QFETCH(bool, markers);
        QFETCH(bool, secondaryAxes);
        QFETCH(bool, rightCurve);
        QFETCH(bool, shown);
        QFETCH(QStringList, look);

        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        // The expected rectangles are in pixels and hold for this size only.
        layer.plotWidget()->resize(500, 400);
        layer.insertCurvesList(table->window, {"Table1_B", "Table1_C"}, Graph::Line, 1, 7);
        if (rightCurve)
            layer.curve(1)->setYAxis(QwtPlot::yRight);
        if (secondaryAxes) {
            layer.enableAxis(QwtPlot::xTop);
            layer.enableAxis(QwtPlot::yRight);
        }
        int arrowKey = -1;
        if (markers) {
            layer.newLegend();
            layer.addArrow(QStringList{"<line>", "1.5", "12", "2.5", "25", "1", "#000000",
                                       "SolidLine", "1", "0", "4", "45", "1"});
            // The arrow was added last, so its key is the last one; it is needed to find the arrow
            // after the removal.
            arrowKey = layer.lineMarkerKeys().last();
        }
        // Brings scales and markers up to date before the removal, so that the arrow has its place
        // on the old scale and what is measured later stems from the removal.
        layer.updatePlot();
        if (shown) {
            layer.show();
            // Lets the events that show() queued arrive first. None are processed after the
            // removal, so removeCurves() must leave scales and canvas finished when it returns.
            QCoreApplication::processEvents();
        }

        layer.removeCurves(QStringLiteral("Table1_B"));

        const Plot *plot = layer.plotWidget();
        QStringList seen;
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
            const QwtScaleDiv &division = plot->axisScaleDiv(axis);
            QStringList ticks;
            // QString::number writes at most six significant digits, so tiny rounding errors in a
            // tick do not break the comparison.
            for (const double tick : division.ticks(QwtScaleDiv::MajorTick))
                ticks << QString::number(tick);
            seen << QStringLiteral("%1:%2..%3[%4]")
                        .arg(axis)
                        .arg(division.lowerBound())
                        .arg(division.upperBound())
                        .arg(ticks.join(QLatin1Char(' ')));
        }
        const QRect canvas = plot->canvas()->geometry();
        seen << QStringLiteral("canvas %1,%2 %3x%4")
                    .arg(canvas.x())
                    .arg(canvas.y())
                    .arg(canvas.width())
                    .arg(canvas.height());
        if (markers) {
            const QRectF line = layer.arrow(arrowKey)->boundingRect();
            const QRect legend = layer.legend()->rect();
            seen << QStringLiteral("line %1,%2 %3x%4")
                        .arg(line.x())
                        .arg(line.y())
                        .arg(line.width())
                        .arg(line.height())
                 << QStringLiteral("legend %1,%2 %3x%4 %5")
                        .arg(legend.x())
                        .arg(legend.y())
                        .arg(legend.width())
                        .arg(legend.height())
                        .arg(layer.legend()->text());
        }
        QCOMPARE(seen, look);
    }

    void columnsThatNoLongerFitTheirAxis_data()
    {
        QTest::addColumn<int>("style");
        // The axis that is given the column's texts as labels, or -1 for none.
        QTest::addColumn<int>("textAxis");
        // A column turned into text keeps its curve only if the axis of its values shows texts.
        // That is the left axis for lines and the bottom axis for horizontal bars.
        QTest::addColumn<bool>("kept");

        QTest::newRow("line on numbers") << int(Graph::Line) << -1 << false;
        QTest::newRow("line on texts") << int(Graph::Line) << int(QwtPlot::yLeft) << true;
        // Texts on the bottom axis do not help a line, whose values run along the left one.
        QTest::newRow("line, texts on the other axis")
            << int(Graph::Line) << int(QwtPlot::xBottom) << false;
        QTest::newRow("horizontal bars on numbers") << int(Graph::HorizontalBars) << -1 << false;
        QTest::newRow("horizontal bars on texts")
            << int(Graph::HorizontalBars) << int(QwtPlot::xBottom) << true;
    }

    void columnsThatNoLongerFitTheirAxis()
    {
        QFETCH(int, style);
        QFETCH(int, textAxis);
        QFETCH(bool, kept);

        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, QStringLiteral("Table1_B"), style);
        // This curve must stay in every row: its own column does not change.
        layer.insertCurve(table->window, QStringLiteral("Table1_C"), Graph::Line);
        // Changes the column behind the curve's back; the layer learns of it only through
        // updateCurvesData() below.
        table->column(1)->setColumnMode(Kelvaro::Text);
        if (textAxis >= 0)
            layer.setLabelsTextFormat(textAxis, table->column(1), 0, 2);
        layer.updateCurvesData(table->window, QStringLiteral("Table1_B"));

        QCOMPARE(layer.plotItemsList().contains(QStringLiteral("Table1_B")), kept);
        QCOMPARE(layer.plotItemsList().contains(QStringLiteral("Table1_C")), true);
        if (kept) {
            const QwtPlotCurve *curve = layer.curve(0);
            // Horizontal bars carry their values as x, hence the choice of coordinate. The third
            // row gives 3, where the number in the column was 30.
            const QPointF last = curve->sample(2);
            // The texts stand at their row numbers.
            QCOMPARE(style == Graph::HorizontalBars ? last.x() : last.y(), 3.0);
        }
    }

    void unusedColumnsChangeNothing()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, QStringLiteral("Table1_B"), Graph::Line);
        // A fixed scale switches autoscaling off for this axis, so the checks can tell whether an
        // update touched the axis.
        layer.setScale(QwtPlot::yLeft, 0, 100);
        const Plot *plot = layer.plotWidget();
        layer.updateCurvesData(table->window, QStringLiteral("Table1_D"));
        QVERIFY(!plot->axisAutoScale(QwtPlot::yLeft));
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 100.0);

        // B is on the layer, so this update reloads a curve and lets the axis scale itself again.
        layer.updateCurvesData(table->window, QStringLiteral("Table1_B"));
        QVERIFY(plot->axisAutoScale(QwtPlot::yLeft));
        layer.setScale(QwtPlot::yLeft, 0, 100);
        // With autoscaling disabled for the layer, the same update must leave the fixed scale
        // alone.
        layer.enableAutoscaling(false);
        layer.updateCurvesData(table->window, QStringLiteral("Table1_B"));
        QVERIFY(!plot->axisAutoScale(QwtPlot::yLeft));
    }

    void piesAndBoxesReadTextColumnsAgain_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("pie") << int(Graph::Pie);
        QTest::newRow("box") << int(Graph::Box);
    }

    void piesAndBoxesReadTextColumnsAgain()
    {
        QFETCH(int, style);
        // The second column starts empty and gets its values as texts in the next step.
        NumbersTable table({{1, 2, 3}, {}});
        setTexts(table.column(1), {"1", "2", "3"});
        Graph layer;
        layer.insertCurvesList(table.window, {"Table1_B"}, style, 1, 7);
        // Changes the last row from 3 to 5. The update must read the number out of the text and
        // must not drop the curve, as happens to a line whose column becomes text on an axis of
        // numbers.
        table.column(1)->setTextAt(2, QStringLiteral("5"));
        layer.updateCurvesData(table.window, QStringLiteral("Table1_B"));
        QCOMPARE(layer.curveTypeList(), QVector<int>{style});
        const QwtPlotCurve *curve = layer.curve(0);
        QCOMPARE(curve->sample(curve->dataSize() - 1).y(), 5.0);
    }

    // One change of several columns reloads every curve that shows any of them.
    void updatesOfSeveralColumnsAtOnce()
    {
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        fixture.table->column(1)->setValueAt(0, 11);
        fixture.table->column(2)->setValueAt(0, 55);
        fixture.table->column(3)->setValueAt(0, 4);
        // The names come in another order than the curves, and D is shown only by the error bars.
        // A single call must reload all three.
        layer.updateCurvesOfColumns(fixture.table->window, {"Table1_C", "Table1_B", "Table1_D"});
        QCOMPARE(layer.curve(layer.curveIndex(QStringLiteral("Table1_B")))->sample(0).y(), 11.0);
        QCOMPARE(layer.curve(layer.curveIndex(QStringLiteral("Table1_C")))->sample(0).y(), 55.0);
        // The bars are found under the name of their error column, D, and their new first error is
        // 4.
        const auto *errorBars = dynamic_cast<const QwtErrorPlotCurve *>(
            layer.curve(layer.curveIndex(QStringLiteral("Table1_D"))));
        QVERIFY(errorBars);
        QCOMPARE(errorBars->errorValue(0), 4.0);
    }

    void reloadsThatRemoveCurvesAndTheirErrorBars()
    {
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        // Kept from before the reload in order to look at the curve once it has left the layer.
        auto *master = static_cast<DataCurve *>(layer.curve(0));
        // With all rows empty the reload finds no points for B, so its line goes and the bars go
        // with it.
        for (int row = 0; row < 3; ++row)
            fixture.table->column(1)->setInvalidAt(row);
        layer.updateCurvesData(fixture.table->window, QStringLiteral("Table1_B"));
        QCOMPARE(layer.plotItemsList(), QStringList{"Table1_C"});
        // What left stays readable until the event loop runs.
        QCOMPARE(master->title().text(), QStringLiteral("Table1_B"));
        QTest::qWait(0);
        QCOMPARE(layer.curves(), 1);
    }

    void legendFollowsWholeNames_data()
    {
        QTest::addColumn<QString>("legend");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        // True if the names are those of a worksheet, which stand before the underscore; false if
        // they are full column names.
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("renamed");

        // The letter c also occurs in the curve codes. Replacing it wherever it stands would turn
        // \c{1} into \d{1}.
        QTest::newRow("worksheet c keeps the curve codes") << "\\c{1}c_A\n\\c{2}c_B\n"
                                                           << "c"
                                                           << "d" << true << "\\c{1}d_A\n\\c{2}d_B";
        QTest::newRow("worksheet T, not TX") << "\\c{1}T_A\n\\c{2}TX_B\n"
                                             << "T"
                                             << "U" << true << "\\c{1}U_A\n\\c{2}TX_B";
        // Table10 begins with the old name but is another worksheet. The blank line between the
        // entries and the line break at the end are dropped.
        QTest::newRow("Table1, not Table10, and no empty lines")
            << "\\c{1}Table1_A\n\n\\c{2}Table10_A\n"
            << "Table1"
            << "Data" << true << "\\c{1}Data_A\n\\c{2}Table10_A";
        // Here the whole entry has to match: Table1_A changes, Table1_AB does not.
        QTest::newRow("column, not a longer one")
            << "\\c{1}Table1_A\n\\c{2}Table1_AB\n"
            << "Table1_A"
            << "Table1_X" << false << "\\c{1}Table1_X\n\\c{2}Table1_AB";
    }

    void legendFollowsWholeNames()
    {
        QFETCH(QString, legend);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(bool, table);
        QFETCH(QString, renamed);

        Graph layer;
        layer.newLegend()->setText(legend);
        // The layer has no curves, so the result depends on the legend text alone.
        layer.updateCurveNames(oldName, newName, table);
        QCOMPARE(layer.legend()->text(), renamed);
    }

    void curvesAndLegendFollowATableRename()
    {
        NumbersTable table({{1, 2}, {3, 4}});
        table.window->setName(QStringLiteral("c"));
        Graph layer;
        layer.insertCurve(table.window, QStringLiteral("c_B"), Graph::Line);
        layer.newLegend();
        // Without a third argument the names are taken as worksheet names: both columns of the
        // curve change from c to d, and so does the legend entry.
        layer.updateCurveNames(QStringLiteral("c"), QStringLiteral("d"));
        QCOMPARE(static_cast<const DataCurve *>(layer.curve(0))->plotAssociation(),
                 QStringLiteral("d_A(X),d_B(Y)"));
        QCOMPARE(layer.legend()->text(), QStringLiteral("\\c{1}d_B"));
    }

    void analysesNeedMoreThanTwoPoints_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("boxes");

        QTest::newRow("three points") << QVector<double>{1, 2, 3} << true << QStringList();
        // The third cell is empty, which leaves two points, one too few.
        QTest::newRow("two points")
            << QVector<double>{1, 2, empty} << false
            << QStringList{"Error: There are no curves with more than two points on this "
                           "plot. Operation aborted!"};
        QTest::newRow("no curve") << QVector<double>() << false
                                  << QStringList{
                                         "Warning: There are no curves available on this plot!"};
    }

    void analysesNeedMoreThanTwoPoints()
    {
        QFETCH(QVector<double>, values);
        QFETCH(bool, valid);
        QFETCH(QStringList, boxes);

        NumbersTable table({{1, 2, 3}, values});
        Graph layer;
        // The row without values inserts no curve, and the layer then has to give a different
        // warning from the one about too few points.
        if (!values.isEmpty())
            layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line);
        // Has to exist before the call that may open a box, since it collects the boxes.
        MessageBoxRecorder recorder;
        QCOMPARE(layer.validCurvesDataSize(), valid);
        QCOMPARE(recorder.texts(), boxes);
        for (const MessageBoxHook::Request &box : recorder.boxes) {
            QCOMPARE(box.icon, QMessageBox::Warning);
            // The layer as parent ties the warning to the window it is about.
            QCOMPARE(box.parent, static_cast<QWidget *>(&layer));
        }
    }

    void emptyColumnsAreReported_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("boxes");

        // Without names no box may appear.
        QTest::newRow("none") << QStringList() << QStringList();
        // One name and several names have different wordings, so both are spelled out.
        QTest::newRow("one") << QStringList{"Table1_B"}
                             << QStringList{"Warning: The column <b>Table1_B</b> is empty and "
                                            "will not be added to the plot!"};
        QTest::newRow("several")
            << QStringList{"Table1_B", "Table1_C"}
            << QStringList{"Warning: The columns: <p><b>Table1_B</b></p><p><b>Table1_C</b></p>"
                           "are empty and will not be added to the plot!"};
    }

    void emptyColumnsAreReported()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, boxes);

        QWidget parent;
        MessageBoxRecorder recorder;
        // Stands in for a plotting call that has set the wait cursor. The cursor belongs to the
        // whole application.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Graph::showPlotErrorMessage(&parent, names);
        // Holds for the row without names as well: the cursor must be restored even when there is
        // nothing to report, or it would stay on for everything that runs afterwards.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(recorder.texts(), boxes);
        for (const MessageBoxHook::Request &box : recorder.boxes)
            QCOMPARE(box.parent, &parent);
    }
};

QTEST_MAIN(TestGraphCurveUpdates)
#include "tst_GraphCurveUpdates.moc"
