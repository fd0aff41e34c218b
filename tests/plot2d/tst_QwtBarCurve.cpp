/*
 * Compares the rectangles a bar curve draws with pixels worked out by hand. The fixture fills a
 * table, loads a curve over its two columns and paints the series into a recorder that keeps the
 * rectangles. Fixed axis maps of 40 pixels per unit make the expected edges easy to calculate. The
 * other tests cover the width of a single bar, the bounding rectangle and what a copy takes over.
 */
#include "common/NumbersTable.h"
#include "common/ShapeRecorder.h"
#include "plot2d/QwtBarCurve.h"
#include "widgets/IconLoader.h"

#include <QPainter>
#include <QtTest>

#include <qwt_scale_map.h>

#include <memory>

namespace {

// Both axes run from -5 to 5 over 400 pixels: zero at pixel 200, 40 pixels per unit, the y
// axis upwards.
QwtScaleMap axisMap(bool upwards)
{
    QwtScaleMap map;
    map.setScaleInterval(-5, 5);
    // Pixel rows grow downwards, so the upward axis swaps the ends: the value 1 lies at pixel 240
    // across and at pixel 160 down.
    map.setPaintInterval(upwards ? 400 : 0, upwards ? 0 : 400);
    return map;
}

// The pixels a bar covers, corners included.
QRectF bar(int left, int top, int right, int bottom)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Bars of column B over column A.
struct Bars {
    Bars(QwtBarCurve::Orientation orientation, const QVector<double> &a, const QVector<double> &b)
        : table(std::make_unique<NumbersTable>(QList<QVector<double>>{a, b})),
          curve(orientation, table->window, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"))
    {
        curve.loadData();
    }

    // A last index of -1 means up to the end of the series, so the defaults draw all bars and
    // drawn(2, 2) just the third.
    QList<QRectF> drawn(int from = 0, int to = -1) const
    {
        ShapeRecorder device(400, 400);
        QPainter painter(&device);
        curve.drawSeries(&painter, axisMap(false), axisMap(true), QRectF(), from, to);
        return device.rects;
    }

    // Must stay declared before the curve: the curve's constructor reads table->window, and
    // members are destroyed in reverse order, so the table outlives the curve.
    std::unique_ptr<NumbersTable> table;
    QwtBarCurve curve;
};

} // namespace

class TestQwtBarCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::init(); }

    void barsAsDrawn_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QVector<double>>("a");
        QTest::addColumn<QVector<double>>("b");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<QRectF>>("expected");

        const QVector<double> steps{1, 2, 3};
        const int vertical = QwtBarCurve::Vertical;
        // Points one unit apart give bars 40 pixels wide. The first is centred on pixel 240, so it
        // runs from 220 to 260, and from the value 1 at pixel 160 down to the zero line at 200.
        QTest::newRow("without gap bars touch, centred")
            << vertical << steps << steps << 0 << 0
            << QList<QRectF>{bar(220, 160, 260, 200), bar(260, 120, 300, 200),
                             bar(300, 80, 340, 200)};
        // The gap is a percentage: 20 percent of 40 pixels is 8, so 4 come off each side and 220
        // to 260 becomes 224 to 256.
        QTest::newRow("a gap is split on both sides")
            << vertical << steps << steps << 20 << 0
            << QList<QRectF>{bar(224, 160, 256, 200), bar(264, 120, 296, 200),
                             bar(304, 80, 336, 200)};
        // The offset is a percentage too: 50 percent of 40 pixels moves each bar 20 to the right,
        // from 220 to 240.
        QTest::newRow("offset 50 puts the left edge on the point")
            << vertical << steps << steps << 0 << 50
            << QList<QRectF>{bar(240, 160, 280, 200), bar(280, 120, 320, 200),
                             bar(320, 80, 360, 200)};
        QTest::newRow("offset -50 puts the right edge on the point")
            << vertical << steps << steps << 0 << -50
            << QList<QRectF>{bar(200, 160, 240, 200), bar(240, 120, 280, 200),
                             bar(280, 80, 320, 200)};
        // The closest points, 2 and 2.5, are 20 pixels apart, and every bar takes that width. The
        // bar at 5 is centred on pixel 400 and runs past the end of the axis to 410.
        QTest::newRow("uneven spacing takes the smallest distance")
            << vertical << QVector<double>{1, 2, 2.5, 5} << QVector<double>{1, 1, 1, 1} << 0 << 0
            << QList<QRectF>{bar(230, 160, 250, 200), bar(270, 160, 290, 200),
                             bar(290, 160, 310, 200), bar(390, 160, 410, 200)};
        // The value 0 leaves a rectangle without height on the zero line. The value -1 lies at
        // pixel 240, and its bar ends at 239.
        QTest::newRow("zero stands, a negative value hangs one pixel short")
            << vertical << QVector<double>{1, 2} << QVector<double>{0, -1} << 0 << 0
            << QList<QRectF>{bar(220, 200, 260, 200), bar(260, 200, 300, 239)};
        // Column A now places the bars on the y axis and column B gives their length along x: 3
        // lies at pixel 320, so that bar ends at 319.
        QTest::newRow("horizontal bars end one pixel before their end or the zero line")
            << int(QwtBarCurve::Horizontal) << QVector<double>{1, 2} << QVector<double>{-2, 3} << 0
            << 0 << QList<QRectF>{bar(120, 140, 199, 180), bar(200, 100, 319, 140)};
    }

    void barsAsDrawn()
    {
        QFETCH(int, orientation);
        QFETCH(QVector<double>, a);
        QFETCH(QVector<double>, b);
        QFETCH(int, gap);
        QFETCH(int, offset);
        QFETCH(QList<QRectF>, expected);

        Bars bars(QwtBarCurve::Orientation(orientation), a, b);
        // Gap and offset are set after the data is loaded and take effect on the next drawing
        // without a reload.
        bars.curve.setGap(gap);
        bars.curve.setOffset(offset);
        QCOMPARE(bars.drawn(), expected);
    }

    void aLoneBarIsAsWideAsItsNeighbours()
    {
        Bars bars(QwtBarCurve::Vertical, {1, 2, 3}, {1, 2, 3});
        // Only the third point is drawn, yet the bar keeps its 40 pixels, because the width comes
        // from the whole series and not from the range drawn.
        QCOMPARE(bars.drawn(2, 2), QList<QRectF>{bar(300, 80, 340, 200)});

        // A curve of one point has no neighbours: one unit of the axis.
        Bars single(QwtBarCurve::Vertical, {1}, {1});
        QCOMPARE(single.drawn(), QList<QRectF>{bar(220, 160, 260, 200)});

        Bars none(QwtBarCurve::Vertical, {}, {});
        QVERIFY(none.drawn().isEmpty());
    }

    void boundingRectangle()
    {
        Bars vertical(QwtBarCurve::Vertical, {1, 2, 3}, {4, -1, 2});
        const QRectF rect = vertical.curve.boundingRect();
        // The positions are widened on both sides by their span over the number of points, here (3
        // - 1) / 3. The values keep their plain range of -1 to 4.
        QCOMPARE(rect.left(), 1 - 2.0 / 3);
        QCOMPARE(rect.right(), 3 + 2.0 / 3);
        QCOMPARE(rect.top(), -1.0);
        QCOMPARE(rect.bottom(), 4.0);

        Bars horizontal(QwtBarCurve::Horizontal, {1, 3}, {5, 6});
        // The roles of the axes swap: positions 1 and 3 widen by (3 - 1) / 2 = 1 to 0 and 4 on y,
        // while the values stay 5 to 6 on x without reaching down to zero.
        QCOMPARE(horizontal.curve.boundingRect(), QRectF(QPointF(5, 0), QPointF(6, 4)));
    }

    void lookAndCopy()
    {
        Bars bars(QwtBarCurve::Horizontal, {1}, {1});
        QCOMPARE(bars.curve.type(), 10);
        QCOMPARE(bars.curve.pen(), QPen(Qt::black, 1));
        QCOMPARE(bars.curve.brush(), QBrush(Qt::red));

        Bars other(QwtBarCurve::Vertical, {1}, {1});
        QCOMPARE(other.curve.type(), 3);
        bars.curve.setGap(30);
        bars.curve.setOffset(-20);
        // The copy takes the orientation along with the spacing, so a vertical curve turns
        // horizontal.
        other.curve.copy(&bars.curve);
        QCOMPARE(other.curve.gap(), 30);
        QCOMPARE(other.curve.offset(), -20);
        QCOMPARE(other.curve.orientation(), QwtBarCurve::Horizontal);
    }
};

QTEST_MAIN(TestQwtBarCurve)
#include "tst_QwtBarCurve.moc"
