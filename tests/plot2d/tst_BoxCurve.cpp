/*
 * Checks the box plot curve by what it draws and by the settings it stores. Box puts numbers in a
 * one-column table, loadData() takes them into the curve, and draw() paints with fixed maps onto a
 * ShapeRecorder, whose rectangles, lines, polygons and pixmaps are compared with positions worked
 * out by hand. The range and style setters may follow loading, since the limits drawn come from
 * the settings at the time of drawing. Other tests cover rows without numbers, the bounding
 * rectangle and copying.
 */
#include "common/NumbersTable.h"
#include "common/ShapeRecorder.h"
#include "plot2d/BoxCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtSingleArrayData.h"
#include "widgets/IconLoader.h"

#include <QPainter>
#include <QtTest>

#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <cmath>
#include <memory>

namespace {

// Stands for a table cell without a number. NaN is unequal even to itself, so no expected list
// contains it.
constexpr double empty = std::nan("");

// Chosen for easy statistics: mean and median are 5, the sample variance is 60 / 8 = 7.5, and
// percentile p lies at 1 + 8 p / 100, so percentile 25 is 3 and percentile 95 is 8.6.
QVector<double> oneToNine()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// A box of column A at x = 1, drawn where x runs from 0 to 2 over 400 pixels and y from 0 to
// 10 over 400 pixels upwards: the box stands at pixel 200, 161 pixels wide, and a y value v
// lies at pixel 400 - 40 v.
struct Box {
    // The data object starts with the position 1 and no values; they arrive with loadData(), which
    // a test must call before it expects a drawing.
    explicit Box(const QVector<double> &values)
        : table(std::make_unique<NumbersTable>(QList<QVector<double>>{values})),
          curve(table->window, QStringLiteral("Table1_A"))
    {
        curve.setData(new QwtSingleArrayData(1, {}));
        xMap.setScaleInterval(0, 2);
        xMap.setPaintInterval(0, 400);
        yMap.setScaleInterval(0, 10);
        // The paint interval is reversed because pixel rows grow downwards: the value 0 lies at
        // pixel 400 and 10 at pixel 0.
        yMap.setPaintInterval(400, 0);
    }

    void draw()
    {
        // A fresh recorder for every drawing, so shapes from an earlier one do not mix in. It is a
        // member because the tests read it after the painter is gone.
        device = std::make_unique<ShapeRecorder>(400, 400);
        QPainter painter(device.get());
        curve.draw(&painter, xMap, yMap, QRectF());
    }

    // Rounded, as the recorded shapes lie on whole pixels: 1.4 gives 344 and 8.6 gives 56.
    int y(double value) const { return qRound(yMap.transform(value)); }

    // Returns the loaded numbers in the order the curve holds them, so a test can check the
    // sorting too.
    QVector<double> values() const
    {
        QVector<double> all;
        for (size_t i = 0; i < curve.dataSize(); ++i)
            all << curve.sample(i).y();
        return all;
    }

    // Declared before the curve, which needs the table's window on construction and is destroyed
    // before the table.
    std::unique_ptr<NumbersTable> table;
    BoxCurve curve;
    QwtScaleMap xMap;
    QwtScaleMap yMap;
    std::unique_ptr<ShapeRecorder> device;
};

// The box's outline pixels from (120, top) to (280, bottom).
QRectF boxOutline(int top, int bottom)
{
    // Spans corner pixels, so its width is 160 although the outline covers 161 pixel columns. For
    // the values 7 and 3 it runs from (120, 120) to (280, 280).
    return QRectF(QPointF(120, top), QPointF(280, bottom));
}

// Symbols are drawn on whole pixels around their centres.
bool within1Pixel(const QPointF &a, const QPointF &b)
{
    // The horizontal and vertical offsets are added, so half a pixel in both directions passes and
    // a whole pixel in both does not.
    return (a - b).manhattanLength() <= 1;
}

// Also true for a polygon without points, so the number of corners has to be checked beforehand.
bool finite(const QPolygonF &polygon)
{
    return std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &point) {
        return std::isfinite(point.x()) && std::isfinite(point.y());
    });
}

} // namespace

class TestBoxCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // Makes numbers in cell texts read the same whatever the locale of the machine.
        QLocale::setDefault(QLocale::c());
    }

    void defaultsOfOneToNine()
    {
        Box box(oneToNine());
        QVERIFY(box.curve.loadData());
        // The crosses and the square are drawn with the curve's symbol, so tests that set none
        // find the lines of the box and whiskers alone.
        box.curve.setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(), QPen(), QSize(7, 7)));
        box.draw();

        // Percentiles 25 and 75, the median, and whiskers at percentiles 5 and 95 with caps
        // of a tenth of the width on each side.
        const QList<QRectF> rects = box.device->rects;
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects.first(), boxOutline(box.y(7), box.y(3)));
        const QList<QLineF> lines = box.device->lineSegments();
        // The comparison depends on the drawing order: lower cap, upper cap, upper stem, lower
        // stem, median. The caps reach 16 px, a tenth of 160, to either side of pixel 200.
        QCOMPARE(lines.mid(0, 5), (QList<QLineF>{{184, qreal(box.y(1.4)), 216, qreal(box.y(1.4))},
                                                 {184, qreal(box.y(8.6)), 216, qreal(box.y(8.6))},
                                                 {200, qreal(box.y(8.6)), 200, qreal(box.y(7))},
                                                 {200, qreal(box.y(1.4)), 200, qreal(box.y(3))},
                                                 {120, qreal(box.y(5)), 280, qreal(box.y(5))}}));
        // Crosses at 1 and 9, a square at the mean, no percentile 1 and 99 markers.
        QCOMPARE(lines.size(), 9);
        QVERIFY(within1Pixel(lines.at(5).center(), QPointF(200, box.y(1))));
        QVERIFY(within1Pixel(lines.at(7).center(), QPointF(200, box.y(9))));
        QCOMPARE(box.device->pixmaps.size(), 1);
        QVERIFY(within1Pixel(box.device->pixmaps.first().center(), QPointF(200, box.y(5))));
    }

    void ranges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<double>("storedCoefficient");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");

        // The sample deviation, divided by n - 1 = 8. The standard error below divides it by the
        // root of nine values, hence sd / 3.
        const double sd = std::sqrt(7.5);
        // Ranges with fixed limits replace the coefficient passed in: 3 goes in and 100 is stored,
        // and for percentiles 10 and 90 it is 90.
        QTest::newRow("smallest to largest")
            << int(BoxCurve::MinToMax) << 3.0 << 100.0 << 1.0 << 9.0;
        // Two deviations are about 5.48, so the box reaches from -0.48 to 10.48 and its outline
        // lies some 19 px outside the 400 px area at both ends.
        QTest::newRow("two standard deviations")
            << int(BoxCurve::StandardDeviation) << 2.0 << 2.0 << 5 - 2 * sd << 5 + 2 * sd;
        QTest::newRow("one standard error")
            << int(BoxCurve::StandardError) << 1.0 << 1.0 << 5 - sd / 3 << 5 + sd / 3;
        QTest::newRow("percentiles 10 and 90")
            << int(BoxCurve::Percentile10To90) << 3.0 << 90.0 << 1.8 << 8.2;
        // The coefficient names one limit and its complement the other: 60 pairs with 40, which
        // gives 5.8 and 4.2. With 50 both meet at the median.
        QTest::newRow("user percentile")
            << int(BoxCurve::UserPercentile) << 60.0 << 60.0 << 4.2 << 5.8;
        QTest::newRow("no range is a user percentile")
            << int(BoxCurve::NoRange) << 50.0 << 50.0 << 5.0 << 5.0;
        // 150 and its complement -50 are outside 0 to 100, so the limits stop at the smallest and
        // the largest value.
        QTest::newRow("percentiles beyond the values hold at the ends")
            << int(BoxCurve::UserPercentile) << 150.0 << 150.0 << 1.0 << 9.0;
    }

    void ranges()
    {
        QFETCH(int, type);
        QFETCH(double, coefficient);
        QFETCH(double, storedCoefficient);
        QFETCH(double, lower);
        QFETCH(double, upper);

        Box box(oneToNine());
        QVERIFY(box.curve.loadData());
        box.curve.setBoxRange(type, coefficient);
        QCOMPARE(box.curve.boxRangeType(), type);
        QCOMPARE(box.curve.boxRange(), storedCoefficient);
        box.draw();
        QCOMPARE(box.device->rects.first(), boxOutline(box.y(upper), box.y(lower)));
    }

    void aPercentileBoxSpansPercentiles10To90()
    {
        Box box(oneToNine());
        box.curve.setBoxStyle(BoxCurve::PercentileBox);
        // The style is set first and then holds the box range: asking for standard deviations
        // still leaves percentiles 10 and 90. The whiskers are not bound by the style and accept a
        // standard error with its own coefficient.
        box.curve.setBoxRange(BoxCurve::StandardDeviation, 2);
        QCOMPARE(box.curve.boxRangeType(), int(BoxCurve::Percentile10To90));
        QCOMPARE(box.curve.boxRange(), 90.0);
        box.curve.setWhiskersRange(BoxCurve::Percentile1To99, 5);
        QCOMPARE(box.curve.whiskersRange(), 99.0);
        box.curve.setWhiskersRange(BoxCurve::StandardError, 5);
        QCOMPARE(box.curve.whiskersRange(), 5.0);
    }

    void coincidingLimitsDrawNoStem()
    {
        Box box(oneToNine());
        QVERIFY(box.curve.loadData());
        // Box and whiskers both end at 1 and 9, so each stem would have no length. The two caps
        // and the median line remain.
        box.curve.setBoxRange(BoxCurve::MinToMax, 0);
        box.curve.setWhiskersRange(BoxCurve::MinToMax, 0);
        box.draw();
        QCOMPARE(box.device->lineSegments(),
                 (QList<QLineF>{{184, qreal(box.y(1)), 216, qreal(box.y(1))},
                                {184, qreal(box.y(9)), 216, qreal(box.y(9))},
                                {120, qreal(box.y(5)), 280, qreal(box.y(5))}}));
    }

    void withoutABoxTheWhiskersAreOneLine()
    {
        Box box(oneToNine());
        QVERIFY(box.curve.loadData());
        box.curve.setBoxStyle(BoxCurve::NoBox);
        box.draw();
        QVERIFY(box.device->rects.isEmpty());
        QVERIFY(box.device->polygons().isEmpty());
        // With no box to interrupt it, the stem runs from 8.6 to 1.4 in one piece, and the median
        // line goes with the box.
        QCOMPARE(box.device->lineSegments(),
                 (QList<QLineF>{{184, qreal(box.y(1.4)), 216, qreal(box.y(1.4))},
                                {184, qreal(box.y(8.6)), 216, qreal(box.y(8.6))},
                                {200, qreal(box.y(8.6)), 200, qreal(box.y(1.4))}}));
    }

    void polygonStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<int>("corners");
        QTest::addColumn<int>("lines");

        // Whisker caps and stems, and a median line unless the box is notched.
        QTest::newRow("diamond") << int(BoxCurve::Diamond) << oneToNine() << 4 << 5;
        QTest::newRow("percentile box") << int(BoxCurve::PercentileBox) << oneToNine() << 8 << 5;
        QTest::newRow("notch") << int(BoxCurve::Notch) << oneToNine() << 10 << 4;
        QTest::newRow("notch of five values")
            << int(BoxCurve::Notch) << QVector<double>{1, 2, 3, 4, 5} << 10 << 4;
        // Stems of no length are left out.
        QTest::newRow("notch of one value")
            << int(BoxCurve::Notch) << QVector<double>{4} << 10 << 2;
    }

    void polygonStyles()
    {
        QFETCH(int, style);
        QFETCH(QVector<double>, values);
        QFETCH(int, corners);
        QFETCH(int, lines);

        Box box(values);
        QVERIFY(box.curve.loadData());
        box.curve.setBoxStyle(style);
        box.draw();
        QCOMPARE(box.device->polygons().size(), 1);
        QCOMPARE(box.device->polygons().first().points.size(), corners);
        QVERIFY(finite(box.device->polygons().first().points));
        QCOMPARE(box.device->lineSegments().size(), lines);
        // The notch stays within the values.
        const QRectF bounds = box.device->polygons().first().points.boundingRect();
        // Pixels grow downwards, so the top is compared with the largest value. This takes the
        // last value as the largest, so the values of a new row must be given in ascending order.
        QVERIFY(bounds.top() >= box.y(values.last()));
        QVERIFY(bounds.bottom() <= box.y(values.first()));
    }

    // For a single value n - 1 is zero, and a plain division would give NaN. The spread has to
    // count as zero, which puts both box edges at 4, pixel 240.
    void oneValueHasNoSpread()
    {
        Box box({4});
        QVERIFY(box.curve.loadData());
        box.curve.setBoxRange(BoxCurve::StandardDeviation, 1);
        box.curve.setWhiskersRange(BoxCurve::StandardError, 1);
        box.draw();
        QCOMPARE(box.device->rects.first(), boxOutline(box.y(4), box.y(4)));
        for (const QLineF &line : box.device->lineSegments())
            QVERIFY(std::isfinite(line.y1()) && std::isfinite(line.y2()));
    }

    void loadingKeepsSortedNumbers()
    {
        Box box({empty, empty, empty, empty});
        // Fills three of the four cells. The text that is no number and the cell left empty are
        // skipped, and 4 and 2 come out sorted.
        setTexts(box.table->column(0), {"4", "x", "2"});
        QVERIFY(box.curve.loadData());
        QCOMPARE(box.values(), (QVector<double>{2, 4}));
        // Loading replaces the values but keeps the position given to the data object in Box.
        QCOMPARE(box.curve.position(), 1.0);
        QCOMPARE(box.curve.plotAssociation(), QStringLiteral("Table1_A"));
        QCOMPARE(box.curve.type(), int(Graph::Box));
    }

    void withoutValuesTheBoxLeavesItsLayer_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("endRow");

        // Rows count from zero, so 2 and 3 are the two cells without numbers.
        QTest::newRow("empty cells") << 2 << 3;
        QTest::newRow("end before the start") << 1 << 0;
    }

    void withoutValuesTheBoxLeavesItsLayer()
    {
        QFETCH(int, startRow);
        QFETCH(int, endRow);

        NumbersTable table({{1, 2, empty, empty}});
        Graph layer;
        auto *box = new BoxCurve(table.window, QStringLiteral("Table1_A"));
        layer.insertPlotItem(box, Graph::Box);
        QVERIFY(box->loadData());
        // Setting the range reloads the curve, and finding no numbers takes it off the layer at
        // once. The pointer is used again below, so this relies on the removal not deleting the
        // curve immediately.
        box->setRowRange(startRow, endRow);
        QCOMPARE(layer.curves(), 0);
        QVERIFY(!box->loadData());
        QVERIFY(!box->boundingRect().isValid());
    }

    void boundingRectangle()
    {
        Box box({0, 5, 10});
        box.curve.setData(new QwtSingleArrayData(3, {}));
        QVERIFY(box.curve.loadData());
        // Half a unit on either side of position 3, and 2 units, a fifth of the spread of 10,
        // below and above the values.
        QCOMPARE(box.curve.boundingRect(), QRectF(QPointF(2.5, -2), QPointF(3.5, 12)));
    }

    void copyTakesEveryField()
    {
        Box source({1});
        source.curve.setBoxStyle(BoxCurve::Diamond);
        source.curve.setBoxRange(BoxCurve::StandardError, 3);
        source.curve.setWhiskersRange(BoxCurve::UserPercentile, 70);
        source.curve.setBoxWidth(50);
        source.curve.setMinStyle(2);
        source.curve.setMaxStyle(3);
        source.curve.setMeanStyle(4);
        source.curve.setP1Style(5);
        // The five marker styles get different numbers, 2 to 6, so that two fields swapped in
        // copy() would show.
        source.curve.setP99Style(6);

        Box copy({1});
        copy.curve.copy(&source.curve);
        QCOMPARE((QList<double>{double(copy.curve.boxStyle()), double(copy.curve.boxRangeType()),
                                copy.curve.boxRange(), double(copy.curve.whiskersRangeType()),
                                copy.curve.whiskersRange(), double(copy.curve.boxWidth()),
                                double(copy.curve.minStyle()), double(copy.curve.maxStyle()),
                                double(copy.curve.meanStyle()), double(copy.curve.p1Style()),
                                double(copy.curve.p99Style())}),
                 (QList<double>{2, 2, 3, 8, 70, 50, 2, 3, 4, 5, 6}));
    }
};

QTEST_MAIN(TestBoxCurve)
#include "tst_BoxCurve.moc"
