/*
 * Tests how a plot layer inserts, finds, styles, reloads, renames and removes the curves it draws
 * from table columns. Each test builds a small in-memory table, feeds its columns to a fresh Graph
 * by name, and then compares what the layer reports with what the Qwt curves themselves hold.
 * Helpers at the top supply the shared table, a layer with error bars and the layer's next guess
 * of colour and symbol. Signal spies count the notifications a call causes, so they are created
 * only after the set-up whose signals should not count. The table has to outlive the layer, since
 * curves keep a pointer to it and read it again on reload.
 */
#include "common/NumbersTable.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "widgets/ColorBox.h"
#include "widgets/IconLoader.h"
#include "widgets/SymbolBox.h"

#include <QSignalSpy>
#include <QtTest>

#include <qwt_symbol.h>

#include <cmath>

namespace {

// Fills a column that yields no point; insertionFails() gives its fifth column, E, nothing else.
constexpr double empty = std::nan("");

// Columns A (X), B, C, D (Y) of three rows.
NumbersTable *fourColumns()
{
    // The caller owns the result, and each use wraps it in a unique_ptr. Tests address these
    // columns as Table1_A to Table1_D by name, but from 0 by index, so column(3) is D.
    return new NumbersTable({{1, 2, 3}, {10, 20, 30}, {5, 6, 7}, {0, 1, 0}});
}

int symbolIndex(const QwtPlotCurve *curve)
{
    // A curve without a symbol has a null pointer here, so it is mapped to 0 before anything is
    // dereferenced. Real symbols therefore count from 1.
    return curve->symbol() ? SymbolBox::symbolIndex(curve->symbol()->style()) : 0;
}

// Error bars of column D on \a master, after it on \a layer.
QwtErrorPlotCurve *errorBarsOn(Graph &layer, DataCurve *master)
{
    // The master must not be null, as its table is read here. Callers never delete the returned
    // bars: once inserted they are handled through the layer, and the pointer serves only for
    // comparison and look-up.
    auto *errorBars = new QwtErrorPlotCurve(master->table(), QStringLiteral("Table1_D"));
    layer.insertPlotItem(errorBars, Graph::ErrorBars);
    errorBars->setMasterCurve(master);
    return errorBars;
}

// Line curves of B and C over A; the first carries error bars of D.
struct LayerWithErrorBars {
    LayerWithErrorBars()
    {
        // Fixes the order the tests rely on: B is item 0, C is item 1, and the error bars, added
        // afterwards, are item 2.
        layer.insertCurvesList(table->window, {"Table1_B", "Table1_C"}, Graph::Line, 1, 7);
        master = static_cast<DataCurve *>(layer.curve(0));
        errorBars = errorBarsOn(layer, master);
    }

    // Members are destroyed in reverse order of declaration, so with the table first the layer and
    // its curves go before the data they point to.
    std::unique_ptr<NumbersTable> table{fourColumns()};
    Graph layer;
    // Plain pointers into the layer, not owned. A test that removes these items may read them only
    // until events are processed.
    DataCurve *master;
    QwtErrorPlotCurve *errorBars;
};

// The colour and symbol indexes the layer guesses for its next curve.
QPair<int, int> guess(const Graph &layer)
{
    // Both values are passed by reference and overwritten. Starting from -1, which no test expects
    // as a guess, makes a value left unset show up as a failure.
    int color = -1;
    int symbol = -1;
    layer.guessUniqueCurveLayout(color, symbol);
    return {color, symbol};
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. All tests share one object, so each builds its own table and layer and none
// depends on another having run.
class TestGraphCurves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test. The C locale makes number formatting and parsing
        // independent of the machine's regional settings.
        IconLoader::init();
        QLocale::setDefault(QLocale::c());
    }

    void columnsGetDistinctColoursAndSymbols()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        // The last two arguments are the line width and the symbol size, which come back below as
        // 2 and 9 by 9.
        QVERIFY(layer.insertCurvesList(table->window, {"Table1_B", "Table1_C", "Table1_D"},
                                       Graph::LineSymbols, 2, 9));
        QCOMPARE(layer.curves(), 3);
        for (int index = 0; index < 3; ++index) {
            const QwtPlotCurve *curve = layer.curve(index);
            QCOMPARE(curve->pen().color(), ColorBox::color(index));
            QCOMPARE(curve->pen().width(), 2);
            // The first curve takes symbol 1, because 0 means no symbol, while colours start from
            // 0. Column C, at index 1, thus gets colour 1 and symbol 2.
            QCOMPARE(symbolIndex(curve), index + 1);
            QCOMPARE(curve->symbol()->size(), QSize(9, 9));
            // Qwt draws this curve simply as lines with a symbol attached; that it is a
            // line-and-symbol curve is known only from the type the layer records.
            QCOMPARE(curve->style(), QwtPlotCurve::Lines);
            QCOMPARE(layer.curveType(index), int(Graph::LineSymbols));
        }
        // The association names both columns with their roles in brackets. Renaming and removal
        // are tested against this same text further down.
        QCOMPARE(static_cast<DataCurve *>(layer.curve(0))->plotAssociation(),
                 QStringLiteral("Table1_A(X),Table1_B(Y)"));
    }

    void barColumnsStandSideBySide_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("orientation");

        QTest::newRow("vertical") << int(Graph::VerticalBars) << int(QwtBarCurve::Vertical);
        QTest::newRow("horizontal") << int(Graph::HorizontalBars) << int(QwtBarCurve::Horizontal);
    }

    void barColumnsStandSideBySide()
    {
        QFETCH(int, style);
        QFETCH(int, orientation);

        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        QVERIFY(layer.insertCurvesList(table->window, {"Table1_B", "Table1_C", "Table1_D"}, style,
                                       1, 7));
        // Gathers gap and offset for all bars before comparing, so that one check covers their
        // number, their order and their values.
        QList<QVector<int>> bars;
        for (int index = 0; index < layer.curves(); ++index) {
            const auto *curve = dynamic_cast<const QwtBarCurve *>(layer.curve(index));
            // QVERIFY leaves the test function on failure, so a curve of another class stops the
            // test here instead of being dereferenced as null below.
            QVERIFY(curve);
            QCOMPARE(int(curve->orientation()), orientation);
            QCOMPARE(curve->type(), style);
            bars << QVector<int>{curve->gap(), curve->offset()};
        }
        // The offsets step by 100 and centre on the middle one of the three: (0 - 1) * 100 = -100,
        // then 0, then 100. The extra parentheses are needed because the preprocessor would
        // otherwise split the macro's arguments at the commas inside the braces.
        QCOMPARE(bars, (QList<QVector<int>>{{67, -100}, {67, 0}, {67, 100}}));
        QCOMPARE(layer.curveTypeList(), QVector<int>(3, style));
    }

    void errorColumnsAreNoCurvesOfTheirOwn()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        // Turns D from a Y column into an error column, which changes what the same insertion call
        // makes of it.
        table->column(3)->setPlotDesignation(Kelvaro::yErr);
        Graph layer;
        // D is named before the column it belongs to, and the last name does not exist. The call
        // still succeeds: B becomes the only curve, D follows it as error bars, and the unknown
        // name adds nothing.
        QVERIFY(layer.insertCurvesList(table->window, {"Table1_D", "Table1_B", "Table1_none"},
                                       Graph::Line, 1, 7));
        QCOMPARE(layer.analysableCurvesList(), QStringList{"Table1_B"});
        QCOMPARE(layer.curveTypeList(), (QVector<int>{Graph::Line, Graph::ErrorBars}));
    }

    void insertionFails_data()
    {
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("style");

        QTest::newRow("no table") << false << "Table1_B" << int(Graph::Line);
        QTest::newRow("no such column") << true << "Table1_Z" << int(Graph::Line);
        // Unlike Z, column E exists; it fails only because none of its rows holds a value.
        QTest::newRow("no valid row") << true << "Table1_E" << int(Graph::Line);
        QTest::newRow("pie") << true << "Table1_B" << int(Graph::Pie);
        QTest::newRow("histogram") << true << "Table1_B" << int(Graph::Histogram);
        QTest::newRow("box") << true << "Table1_B" << int(Graph::Box);
    }

    void insertionFails()
    {
        QFETCH(bool, withTable);
        QFETCH(QString, column);
        QFETCH(int, style);

        NumbersTable table({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {empty, empty}});
        Graph layer;
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        // data() gives a plain pointer, so that both branches of the conditional have a common
        // type with nullptr.
        QVERIFY(!layer.insertCurve(withTable ? table.window.data() : nullptr, column, style));
        QCOMPARE(layer.curves(), 0);
        // The plot widget is asked as well as the layer, so a refused curve cannot stay behind in
        // one of them while the other looks empty.
        QCOMPARE(layer.plotWidget()->curveKeys().size(), 0);
        QVERIFY(layer.curveTypeList().isEmpty());
        // The column without values is the one failure that still reports a modification; the
        // other rows are refused without any signal.
        QCOMPARE(modified.count(), column == "Table1_E" ? 1 : 0);
    }

    void insertionFormsAgree()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        // The last argument is the first row to plot, counted from 0. Starting at 1 skips one of
        // the three rows, hence the data size of 2 below.
        QVERIFY(layer.insertCurve(table->window, "Table1_A", "Table1_B", Graph::Scatter, 1));
        // Here X is given as a column index: 2 is column C, so the first point pairs its 5 with
        // the 0 of D.
        QVERIFY(layer.insertCurve(table->window, 2, "Table1_D", Graph::Line));
        QCOMPARE(modified.count(), 0);
        // This form takes Y alone, here even without the table's name, and finds X itself. It
        // reports the change, while the two forms that name X do not, so the count goes from 0 to
        // 1.
        QVERIFY(layer.insertCurve(table->window, "C", Graph::Area));
        QCOMPARE(modified.count(), 1);

        QCOMPARE(layer.plotItemsList(), (QStringList{"Table1_B", "Table1_D", "Table1_C"}));
        QCOMPARE(layer.curveTypeList(), (QVector<int>{Graph::Scatter, Graph::Line, Graph::Area}));
        QCOMPARE(layer.curve(0)->dataSize(), size_t(2));
        QCOMPARE(layer.curve(1)->sample(0), QPointF(5, 0));
        QCOMPARE(layer.curve(2)->pen(), QPen(Qt::black, 1));
    }

    void lookUps()
    {
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        DataCurve *master = fixture.master;
        QwtErrorPlotCurve *errorBars = fixture.errorBars;

        // Indexes on either side of the valid range answer with -1 or null and do not reach the
        // item list.
        QCOMPARE(layer.curveType(-1), -1);
        QCOMPARE(layer.curveType(layer.curves()), -1);
        QVERIFY(!layer.plotItem(layer.curves()));
        QVERIFY(!layer.curve(-1));

        // A key identifies an item in the plot and is not its position, so it has to be translated
        // back to an index. A key that is not in use gives -1.
        const int key = layer.curveKey(1);
        QCOMPARE(layer.curveIndex(key), 1);
        QCOMPARE(layer.curveIndex(-5), -1);
        QCOMPARE(layer.curveIndex(layer.curve(1)), 1);
        QCOMPARE(layer.plotItemIndex(errorBars), 2);
        QCOMPARE(layer.curveIndex(QStringLiteral("Table1_C")), 1);
        QCOMPARE(layer.curve(QStringLiteral("Table1_C")), layer.curve(1));
        QVERIFY(!layer.curve(QStringLiteral("Table1_Z")));
        // The error bars are item 2 of the layer but are left out here, since they are no data
        // series of their own.
        QCOMPARE(layer.analysableCurvesList(), (QStringList{"Table1_B", "Table1_C"}));

        QCOMPARE(layer.masterCurve(errorBars), master);
        // Never given a master and never inserted, so the look-up has to cope with an unset master
        // and return null.
        const QwtErrorPlotCurve withoutMaster(master->table(), QStringLiteral("Table1_D"));
        QVERIFY(!layer.masterCurve(&withoutMaster));
        // Looks a curve up by its X name and then its Y name. The order matters: the same two
        // names swapped find nothing.
        QCOMPARE(layer.masterCurve(QStringLiteral("Table1_A"), QStringLiteral("Table1_C")),
                 static_cast<DataCurve *>(layer.curve(1)));
        QVERIFY(!layer.masterCurve(QStringLiteral("Table1_C"), QStringLiteral("Table1_A")));
        QVERIFY(!layer.isPiePlot());

        QCOMPARE(layer.selectedCurveID(), -1);
        QCOMPARE(layer.selectedCurveIndex(), -1);
        QVERIFY(layer.selectedCurveTitle().isEmpty());
    }

    void showCurveReportsEvenWithoutItem()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurvesList(table->window, {"Table1_B", "Table1_C"}, Graph::Line, 1, 7);
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        layer.showCurve(1, false);
        QCOMPARE(layer.visibleCurves(), 1);
        // The layer has no item 7, so nothing is hidden, yet the call is reported like the first
        // one and brings the count to 2.
        layer.showCurve(7, false);
        QCOMPARE(modified.count(), 2);
    }

    void rangeWithoutRangeSelector()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, "Table1_B", Graph::Line);
        // The -1 marks both values as untouched, as it lies outside the X values 1 to 3.
        double start = -1;
        double end = -1;
        QCOMPARE(layer.range(0, &start, &end), 3);
        QCOMPARE(start, 1.0);
        QCOMPARE(end, 3.0);

        start = end = -1;
        // Index 1 has no curve: the result is 0 points and the outputs keep what the caller put
        // in, so callers must check the result before using them.
        QCOMPARE(layer.range(1, &start, &end), 0);
        QCOMPARE(start, -1.0);
        QCOMPARE(end, -1.0);
    }

    void connectionStyles_data()
    {
        // The connection codes are applied in this order to one curve, because what an earlier
        // code sets can survive a later one.
        QTest::addColumn<QList<int>>("styles");
        QTest::addColumn<int>("qwtStyle");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("recorded");
        // The code that draws the curve as it is drawn, which the plot details dialog shows.
        QTest::addColumn<int>("drawn");
        // The type and connection code a project file keeps: what is drawn, so that it reopens so.
        QTest::addColumn<QString>("saved");

        QTest::newRow("spline") << QList<int>{5} << int(QwtPlotCurve::Lines) << true << false
                                << int(Graph::Spline) << 5 << QStringLiteral("7\t5");
        // Only the codes of splines and steps change the recorded type.
        QTest::newRow("spline, then straight lines")
            << QList<int>{5, 1} << int(QwtPlotCurve::Lines) << false << false << int(Graph::Spline)
            << 1 << QStringLiteral("0\t1");
        // Code 2 changes the style but leaves the Fitted attribute that code 5 set, whereas code 1
        // in the row above clears it. The recorded type stays Spline, so the saved type has to
        // come from what is drawn.
        QTest::newRow("spline, then sticks")
            << QList<int>{5, 2} << int(QwtPlotCurve::Sticks) << true << false << int(Graph::Spline)
            << 2 << QStringLiteral("0\t2");
        QTest::newRow("spline, then steps")
            << QList<int>{5, 3} << int(QwtPlotCurve::Steps) << true << false
            << int(Graph::HorizontalSteps) << 3 << QStringLiteral("8\t3");
        // Codes 6 and 3 are both drawn as Qwt steps and differ in the Inverted attribute, which 6
        // sets and 3 clears, as the next row shows.
        QTest::newRow("steps rising first")
            << QList<int>{6} << int(QwtPlotCurve::Steps) << false << true
            << int(Graph::VerticalSteps) << 6 << QStringLiteral("15\t6");
        QTest::newRow("steps, after rising first")
            << QList<int>{6, 3} << int(QwtPlotCurve::Steps) << false << false
            << int(Graph::HorizontalSteps) << 3 << QStringLiteral("8\t3");
        // Inverted stays set after the dots are chosen and the recorded type is still
        // VerticalSteps, so neither alone tells how the curve is drawn. Code 4 and saved type 0
        // follow from the Dots style.
        QTest::newRow("steps rising first, then dots")
            << QList<int>{6, 4} << int(QwtPlotCurve::Dots) << false << true
            << int(Graph::VerticalSteps) << 4 << QStringLiteral("0\t4");
        // With no connecting line the step type is kept in the saved text, next to connection 0.
        QTest::newRow("steps, then none")
            << QList<int>{3, 0} << int(QwtPlotCurve::NoCurve) << false << false
            << int(Graph::HorizontalSteps) << 0 << QStringLiteral("8\t0");
        QTest::newRow("none") << QList<int>{0} << int(QwtPlotCurve::NoCurve) << false << false
                              << int(Graph::Line) << 0 << QStringLiteral("0\t0");
        QTest::newRow("sticks") << QList<int>{2} << int(QwtPlotCurve::Sticks) << false << false
                                << int(Graph::Line) << 2 << QStringLiteral("0\t2");
        QTest::newRow("dots") << QList<int>{4} << int(QwtPlotCurve::Dots) << false << false
                              << int(Graph::Line) << 4 << QStringLiteral("0\t4");
    }

    void connectionStyles()
    {
        QFETCH(QList<int>, styles);
        QFETCH(int, qwtStyle);
        QFETCH(bool, fitted);
        QFETCH(bool, inverted);
        QFETCH(int, recorded);
        QFETCH(int, drawn);
        QFETCH(QString, saved);

        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, "Table1_B", Graph::Line);
        for (const int style : styles)
            layer.setCurveStyle(0, style);
        const QwtPlotCurve *curve = layer.curve(0);
        QCOMPARE(int(curve->style()), qwtStyle);
        QCOMPARE(curve->testCurveAttribute(QwtPlotCurve::Fitted), fitted);
        QCOMPARE(curve->testCurveAttribute(QwtPlotCurve::Inverted), inverted);
        // The recorded type and the drawn code are checked apart because they may disagree: after
        // 5 and then 1 the type is still Spline, while the drawn code is 1.
        QCOMPARE(layer.curveType(0), recorded);
        QCOMPARE(Graph::drawnConnectCode(curve), drawn);
        // Keeps the first two tab-separated fields of the saved layout, the type and the
        // connection code, for example 7 and 5 for a spline.
        QCOMPARE(layer.saveCurveLayout(0).section(QLatin1Char('\t'), 0, 1), saved);
        // No curve has index 1, so the call must do nothing and, above all, add no curve.
        layer.setCurveStyle(1, 5);
        QCOMPARE(layer.curves(), 1);
    }

    void layoutIsApplied()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, "Table1_B", Graph::Line);
        layer.insertCurve(table->window, "Table1_C", Graph::Scatter);
        // Every value differs from what a new curve starts with or from its neighbours, so a field
        // applied to the wrong property would be noticed. Colours, patterns and symbols are
        // indexes, not Qt values: line style 2 comes out as Qt::DotLine, which Qt numbers 3.
        CurveLayout layout;
        layout.lineColor = 1;
        layout.lineWidth = 3;
        layout.lineStyle = 2;
        layout.filledArea = 1;
        layout.areaColor = 4;
        layout.areaStyle = 5;
        layout.symbolColor = 2;
        // A fill colour of -1 means an unfilled symbol and yields Qt::NoBrush below; index 5 later
        // gives a solid fill.
        layout.symbolFillColor = -1;
        layout.symbolPenWidth = 2;
        layout.symbolSize = 11;
        layout.symbolStyle = 3;
        layout.connectType = 2;
        // The same layout goes to a line and to a scatter curve, to show that connectType 2 turns
        // the first into sticks but leaves the second without a connecting line.
        for (int index = 0; index < 2; ++index)
            layer.updateCurveLayout(index, &layout);

        const QwtPlotCurve *line = layer.curve(0);
        QCOMPARE(line->pen(), QPen(ColorBox::color(1), 3, Qt::DotLine));
        QCOMPARE(line->brush(), QBrush(ColorBox::color(4), Qt::FDiagPattern));
        QCOMPARE(line->style(), QwtPlotCurve::Sticks);
        const QwtSymbol *symbol = line->symbol();
        QCOMPARE(symbol->style(), SymbolBox::style(3));
        QCOMPARE(symbol->pen(), QPen(ColorBox::color(2), 2));
        QCOMPARE(symbol->brush().style(), Qt::NoBrush);
        QCOMPARE(symbol->size(), QSize(11, 11));
        // The recorded type decides where it has its own style.
        QCOMPARE(layer.curve(1)->style(), QwtPlotCurve::NoCurve);

        // The area colour and pattern stay set in the layout; filledArea at 0 has to override
        // both.
        layout.filledArea = 0;
        layout.symbolFillColor = 5;
        layer.updateCurveLayout(0, &layout);
        QCOMPARE(line->brush().style(), Qt::NoBrush);
        // The symbol is fetched again instead of using the earlier pointer, because a Qwt curve
        // deletes its old symbol when it is given a new one.
        QCOMPARE(line->symbol()->brush(), QBrush(ColorBox::color(5)));
    }

    void layoutOfANewCurve_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("expected");

        // filledArea, areaColor, areaStyle, lineColor, symbolStyle, connectType; the layer
        // holds one black curve with symbol 1, so the next guess is colour 1, symbol 2.
        QTest::newRow("line") << int(Graph::Line) << QList<int>{0, 0, 0, 1, 0, 1};
        QTest::newRow("line and symbols")
            << int(Graph::LineSymbols) << QList<int>{0, 0, 0, 1, 2, 1};
        QTest::newRow("drop lines")
            << int(Graph::VerticalDropLines) << QList<int>{0, 0, 0, 1, 2, 2};
        QTest::newRow("spline") << int(Graph::Spline) << QList<int>{0, 0, 0, 1, 2, 5};
        QTest::newRow("steps") << int(Graph::HorizontalSteps) << QList<int>{0, 0, 0, 1, 0, 3};
        QTest::newRow("vertical steps")
            << int(Graph::VerticalSteps) << QList<int>{0, 0, 0, 1, 0, 3};
        QTest::newRow("area") << int(Graph::Area) << QList<int>{1, 1, 0, 1, 0, 1};
        // Colour 2 is used for both outline and fill, one past the guess of 1, with pattern 4. The
        // bars below take the same fill colour but keep a black outline, 0, and a solid pattern,
        // 0.
        QTest::newRow("histogram") << int(Graph::Histogram) << QList<int>{1, 2, 4, 2, 0, 1};
        QTest::newRow("bars") << int(Graph::VerticalBars) << QList<int>{1, 2, 0, 0, 0, 1};
    }

    void layoutOfANewCurve()
    {
        QFETCH(int, style);
        QFETCH(QList<int>, expected);

        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurvesList(table->window, {"Table1_B"}, Graph::LineSymbols, 1, 7);
        layer.insertCurve(table->window, "Table1_C", Graph::Line);
        const CurveLayout layout = layer.initCurveLayout(style, 1);
        // Packs the fields in the order listed above the data rows, so a failure reports the
        // position of the field that differs. The symbol colour is checked on its own, as it is 1
        // for every style.
        QCOMPARE((QList<int>{layout.filledArea, layout.areaColor, layout.areaStyle,
                             layout.lineColor, layout.symbolStyle, layout.connectType}),
                 expected);
        QCOMPARE(layout.symbolColor, 1);
    }

    void guessesWrapAround()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurve(table->window, "Table1_B", Graph::Line);
        layer.insertCurve(table->window, "Table1_C", Graph::Line);
        // Pairs of the colour on curve 0 and the colour expected next. After 3 comes 4, while 12
        // and 15 both lead back to 0.
        const QList<QPair<int, int>> lastAndNext{{12, 0}, {15, 0}, {3, 4}};
        for (const auto &[last, next] : lastAndNext) {
            layer.setCurvePen(0, QPen(ColorBox::color(last)));
            // Symbol 14 is followed by 1 and not by 0, because 0 would leave the next curve
            // without a symbol.
            layer.setCurveSymbol(0, QwtSymbol(SymbolBox::style(14)));
            QCOMPARE(guess(layer), qMakePair(next, 1));
        }
    }

    void errorBarsTakeTheirMastersColour()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurvesList(table->window, {"Table1_B", "Table1_C"}, Graph::LineSymbols, 1, 7);
        // C is the second column inserted and so has colour 1. With its error bars as the last
        // item, the guess repeats that 1 instead of moving on to 2, and offers symbol 0.
        auto *master = static_cast<DataCurve *>(layer.curve(1));
        errorBarsOn(layer, master);
        QCOMPARE(guess(layer), qMakePair(1, 0));
    }

    void removingACurveTakesItsErrorBars()
    {
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        DataCurve *master = fixture.master;
        QwtErrorPlotCurve *errorBars = fixture.errorBars;
        // Index 2 is the error bars. Removing C moves them to index 1, but their key must stay the
        // same, which is why the key is remembered and not the index.
        const int lastKey = layer.curveKey(2);

        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        layer.removeCurve(1);
        QCOMPARE(layer.curveKeyList().last(), lastKey);
        // Index 1 is now the error bars. Taking them off alone must also clear them from the
        // master's own list, or the master would keep a pointer to a removed item.
        layer.removeCurve(1);
        QVERIFY(master->errorBarsList().isEmpty());
        QCOMPARE(layer.curves(), 1);

        // Attaches a second set of bars, so that removing curve 0 has to take two items and leave
        // both the layer and the plot empty.
        errorBarsOn(layer, master);
        layer.removeCurve(0);
        QCOMPARE(layer.curves(), 0);
        QVERIFY(layer.plotWidget()->curves().isEmpty());
        QCOMPARE(modified.count(), 4);
        // The layer is empty by now, so this call finds nothing and must not signal.
        layer.removeCurve(0);
        QCOMPARE(modified.count(), 4);

        // Removed items stay readable until the event loop runs.
        QVERIFY(!master->plot());
        // This is the first set of bars, taken off by the second removal; the set attached later
        // is not held in a variable.
        QCOMPARE(errorBars->title().text(), QStringLiteral("Table1_D"));
    }

    void aCurveWithoutPointsLeavesTheLayer()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        layer.insertCurvesList(table->window, {"Table1_B", "Table1_C"}, Graph::Line, 1, 7);
        auto *curve = static_cast<DataCurve *>(layer.curve(0));
        for (int row = 0; row < 3; ++row)
            table->column(1)->setInvalidAt(row);
        // Reloading finds no valid row, returns false and takes the curve off the layer during the
        // call. The object itself can still be read on the lines that follow.
        QVERIFY(!curve->loadData());
        QCOMPARE(layer.curvesList(), QStringList{"Table1_C"});
        QCOMPARE(curve->title().text(), QStringLiteral("Table1_B"));
        // Lets work put off by the removal run, to show that the layer keeps its one remaining
        // curve afterwards. The pointer to the removed curve must not be used from here on.
        QCoreApplication::sendPostedEvents();
        QTest::qWait(0);
        QCOMPARE(layer.curves(), 1);
    }

    void fullRangeOfACurve()
    {
        std::unique_ptr<NumbersTable> table(fourColumns());
        Graph layer;
        // First and last row are both 1, so the curve starts with a single point. The full range
        // then brings it to all three rows.
        layer.insertCurve(table->window, "Table1_B", Graph::Line, 1, 1);
        QSignalSpy modified(&layer, &Graph::modifiedGraph);
        layer.setCurveFullRange(0);
        QCOMPARE(layer.curve(0)->dataSize(), size_t(3));
        QCOMPARE(modified.count(), 1);
        layer.setCurveFullRange(1);
        QCOMPARE(modified.count(), 1);
    }

    void removedColumnsTakeTheirCurves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Y column") << "Table1_B" << QStringList{"Table1_AB"};
        // Table1_A is also the beginning of Table1_AB. Only the curve over A goes, together with
        // its error bars; a match on the beginning of the name would take the other one too.
        QTest::newRow("X column, not a longer one") << "Table1_A" << QStringList{"Table1_AB"};
        QTest::newRow("X column of one curve") << "Table1_E" << QStringList{"Table1_B", "Table1_D"};
        // Removing the error column takes the bars alone and leaves the master B in place.
        QTest::newRow("error column") << "Table1_D" << QStringList{"Table1_AB", "Table1_B"};
        QTest::newRow("table name only")
            << "Table1" << QStringList{"Table1_AB", "Table1_B", "Table1_D"};
        QTest::newRow("unknown column")
            << "Table1_F" << QStringList{"Table1_AB", "Table1_B", "Table1_D"};
    }

    void removedColumnsTakeTheirCurves()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, left);
        // B over A with error bars of D, and AB over E.
        NumbersTable table({{1, 2, 3}, {10, 20, 30}, {5, 6, 7}, {0, 1, 0}, {3, 2, 1}});
        // Index 2 is the column otherwise called C. Its new name begins with that of column A,
        // which the prefix cases depend on.
        table.window->setColName(2, QStringLiteral("AB"));
        Graph layer;
        QVERIFY(layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line));
        errorBarsOn(layer, static_cast<DataCurve *>(layer.curve(0)));
        QVERIFY(layer.insertCurve(table.window, QStringLiteral("Table1_E"),
                                  QStringLiteral("Table1_AB"), Graph::Line));

        layer.removeCurves(name);
        QStringList titles = layer.plotItemsList();
        // The items were added as B, D, AB, but the expected lists are written in alphabetical
        // order, so sorting leaves only the question of which items remain.
        titles.sort();
        QCOMPARE(titles, left);
    }

    void removedColumnsAreWholeColumnsOfTheCurves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("X end of the vectors") << "Table1_C" << QStringList{"Table1_B"};
        QTest::newRow("Y end of the vectors") << "Table1_D" << QStringList{"Table1_B"};
        // The vectors and the line are both titled Table1_B, so the name stands twice when neither
        // is removed.
        QTest::newRow("not a column a space away")
            << "Table1_A" << QStringList{"Table1_B", "Table1_B"};
        QTest::newRow("whole name with the space") << "Table1_A B" << QStringList{};
        // X occurs in the association text only as a role, as in Table1_B(Y) and its X
        // counterpart, and must not be taken for a column name.
        QTest::newRow("a letter of the association") << "X" << QStringList{"Table1_B", "Table1_B"};
    }

    void removedColumnsAreWholeColumnsOfTheCurves()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, left);
        // Vectors from (A B, B) to (C, D), and a line of B over A B.
        NumbersTable table({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
        table.window->setColName(0, QStringLiteral("A B"));
        Graph layer;
        layer.plotVectorCurve(table.window, {"Table1_A B", "Table1_B", "Table1_C", "Table1_D"},
                              Graph::VectXYXY);
        QVERIFY(layer.insertCurve(table.window, QStringLiteral("Table1_A B"),
                                  QStringLiteral("Table1_B"), Graph::Line));
        QCOMPARE(layer.curves(), 2);
        // Created after both insertions, so it counts only what the removal reports.
        QSignalSpy namesChanged(&layer, &Graph::curveNamesChanged);

        layer.removeCurves(name);
        QCOMPARE(layer.plotItemsList(), left);
        // Told once, however many went.
        QCOMPARE(namesChanged.count(), layer.curves() == 2 ? 0 : 1);
    }

    void curvesFollowRenames_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("table");
        QTest::addColumn<QStringList>("associations");
        // With the flag set, the names are those of whole tables and the part before the column
        // changes in every association. Otherwise a full column name is replaced.
        QTest::newRow("worksheet")
            << "Table1"
            << "T1" << true
            << QStringList{"T1_A(X),T1_B(Y)", "T1_A(X),T1_C(Y)", "T1_A(X),T1_B(Y),T1_D(yErr)"};
        QTest::newRow("X column") << "Table1_A"
                                  << "Table1_X" << false
                                  << QStringList{"Table1_X(X),Table1_B(Y)",
                                                 "Table1_X(X),Table1_C(Y)",
                                                 "Table1_X(X),Table1_B(Y),Table1_D(yErr)"};
        // Only the error bars refer to D, so the first two associations stay as they were. Their
        // own text lists the master's X and Y before the error column.
        QTest::newRow("error column")
            << "Table1_D"
            << "Table1_E" << false
            << QStringList{"Table1_A(X),Table1_B(Y)", "Table1_A(X),Table1_C(Y)",
                           "Table1_A(X),Table1_B(Y),Table1_E(yErr)"};
        // Table is the beginning of Table1 but names another worksheet, so nothing may change.
        QTest::newRow("other worksheet")
            << "Table"
            << "T" << true
            << QStringList{"Table1_A(X),Table1_B(Y)", "Table1_A(X),Table1_C(Y)",
                           "Table1_A(X),Table1_B(Y),Table1_D(yErr)"};
    }

    void curvesFollowRenames()
    {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(bool, table);
        QFETCH(QStringList, associations);
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        QSignalSpy changed(&layer, &Graph::curveNamesChanged);
        layer.updateCurveNames(oldName, newName, table);
        QStringList found;
        // Goes through plotItem() so that the error bars at index 2 are included; their
        // association has to follow a rename like those of the curves.
        for (int index = 0; index < layer.curves(); ++index)
            found << static_cast<const DataCurve *>(layer.plotItem(index))->plotAssociation();
        QCOMPARE(found, associations);
        // Only a change of names is told.
        QCOMPARE(changed.count(), oldName == QLatin1String("Table") ? 0 : 1);
    }

    void changedColumnsReloadTheirCurves()
    {
        LayerWithErrorBars fixture;
        Graph &layer = fixture.layer;
        // Both cells are changed before any update, which shows that a curve keeps its loaded
        // points until a column it uses is named.
        fixture.table->column(0)->setValueAt(0, 4);
        fixture.table->column(2)->setValueAt(0, 8);

        // Curve 1 reads its X again along with its Y and becomes (4, 8). Curve 0 also lies over A,
        // but only C was named, so it keeps its old first point.
        layer.updateCurvesData(fixture.table->window, QStringLiteral("Table1_C"));
        QCOMPARE(layer.curve(1)->sample(0), QPointF(4, 8));
        QCOMPARE(layer.curve(0)->sample(0), QPointF(1, 10));
        // Another worksheet's column of that name is not this one.
        NumbersTable other({{1, 2}, {3, 4}});
        layer.updateCurvesData(other.window, QStringLiteral("Table1_A"));
        QCOMPARE(layer.curve(0)->sample(0), QPointF(1, 10));
        // A is the X column of everything in the layer, so curve 0 moves to (4, 10) and the error
        // bars at index 2 follow to the same X.
        layer.updateCurvesData(fixture.table->window, QStringLiteral("Table1_A"));
        QCOMPARE(layer.curve(0)->sample(0), QPointF(4, 10));
        QCOMPARE(layer.curve(2)->sample(0).x(), 4.0);

        // A column left without values takes its curves off the layer.
        for (int row = 0; row < 3; ++row)
            fixture.table->column(1)->setInvalidAt(row);
        // The error bars of B leave with it although D still has values, so C alone remains.
        layer.updateCurvesData(fixture.table->window, QStringLiteral("Table1_B"));
        QCOMPARE(layer.plotItemsList(), QStringList{"Table1_C"});
    }

    void brushStyleOfAPatternIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("style");

        QTest::newRow("solid") << 0 << int(Qt::SolidPattern);
        QTest::newRow("backward diagonals") << 4 << int(Qt::BDiagPattern);
        // 13 is the last valid index. The table therefore holds 14 patterns, 0 to 13, and an index
        // outside it on either side falls back to solid.
        QTest::newRow("densest last") << 13 << int(Qt::Dense7Pattern);
        QTest::newRow("negative, from a damaged file") << -1 << int(Qt::SolidPattern);
        QTest::newRow("past the table") << 14 << int(Qt::SolidPattern);
    }

    void brushStyleOfAPatternIndex()
    {
        QFETCH(int, index);
        QFETCH(int, style);
        QCOMPARE(int(Graph::getBrushStyle(index)), style);
    }

    void olderSymbolNumbers_data()
    {
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("index");

        QTest::newRow("first") << 0 << 1;
        QTest::newRow("last of the first run") << 4 << 5;
        // Old numbers 0 to 4 move up by one, but 5 moves up by two: 4 gives 5 and 5 gives 7, so
        // index 6 has no older number.
        QTest::newRow("after the gap") << 5 << 7;
    }

    void olderSymbolNumbers()
    {
        QFETCH(int, old);
        QFETCH(int, index);
        QCOMPARE(Graph::obsoleteSymbolStyle(old), index);
    }
};

// Supplies main() with the application object that widgets need. As the test class is declared in
// a .cpp file, the moc output must be included after it for its Q_OBJECT code to be built.
QTEST_MAIN(TestGraphCurves)
#include "tst_GraphCurves.moc"
