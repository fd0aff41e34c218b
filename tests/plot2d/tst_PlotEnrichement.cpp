/*
 * Checks how an enrichment converts between its rectangle in canvas pixels and its rectangle in
 * scale values. Most tests start from a marker on a plot that is laid out but not shown, set one
 * of the two views and compare the other with the plot's own canvas maps. Those maps follow the
 * scales and the layout of the moment, so the order of scale changes, resizes and setter calls
 * decides which numbers are right. The later tests pin down when a conversion is skipped, which
 * layout it uses and what remains without a plot.
 */
#include "plot2d/Plot.h"
#include "plot2d/PlotEnrichement.h"

#include <QtTest>

#include <qwt_scale_engine.h>
#include <qwt_scale_map.h>

namespace {

// A plot with both axes over 0..10, laid out, and an enrichment on it.
struct PlacedEnrichment {
    PlacedEnrichment()
    {
        setScales(0, 10);
        plot.insertMarker(marker);
    }

    // The axes and the layout are updated at once, so that maps fetched right after this call
    // already follow the new range.
    void setScales(double from, double to)
    {
        plot.setAxisScale(QwtPlot::xBottom, from, to);
        plot.setAxisScale(QwtPlot::yLeft, from, to);
        plot.updateAxes();
        plot.updateLayout();
    }

    QwtScaleMap xMap() const { return plot.canvasMap(QwtPlot::xBottom); }
    QwtScaleMap yMap() const { return plot.canvasMap(QwtPlot::yLeft); }

    Plot plot;
    PlotEnrichement *marker = new PlotEnrichement;
};

} // namespace

class TestPlotEnrichement : public QObject
{
    Q_OBJECT

private slots:
    void pixelsAndScaleValuesConvert_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<bool>("logarithmic");

        QTest::newRow("linear") << 0.0 << 10.0 << false;
        QTest::newRow("inverted") << 10.0 << 0.0 << false;
        QTest::newRow("logarithmic") << 1.0 << 1000.0 << true;
    }

    void pixelsAndScaleValuesConvert()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(bool, logarithmic);

        PlacedEnrichment placed;
        // The engines are swapped before setScales, so that the maps taken after it are
        // logarithmic.
        if (logarithmic) {
            placed.plot.setAxisScaleEngine(QwtPlot::xBottom, new QwtLogScaleEngine);
            placed.plot.setAxisScaleEngine(QwtPlot::yLeft, new QwtLogScaleEngine);
        }
        placed.setScales(from, to);
        const QwtScaleMap xMap = placed.xMap();
        const QwtScaleMap yMap = placed.yMap();

        placed.marker->setRect(100, 50, 80, 40);
        QCOMPARE(placed.marker->rect(), QRect(100, 50, 80, 40));
        // The far edges are the pixels just past the rectangle.
        const double left = xMap.invTransform(100);
        const double top = yMap.invTransform(50);
        // 100 + 80 gives 180, whereas QRect::right() would give 179.
        const double right = xMap.invTransform(180);
        const double bottom = yMap.invTransform(90);
        QCOMPARE(placed.marker->xValue(), left);
        QCOMPARE(placed.marker->yValue(), top);
        // The corner holds the values of the left and top pixels and the extents are absolute. On
        // an upward y axis the bottom() of this rectangle is therefore not the value at the lower
        // edge.
        QCOMPARE(placed.marker->boundingRect(),
                 QRectF(left, top, qAbs(right - left), qAbs(bottom - top)));
        QCOMPARE(placed.marker->pixelRectFromScale(), QRect(100, 50, 80, 40));

        auto *copy = new PlotEnrichement;
        placed.plot.insertMarker(copy);
        copy->setBoundingRect(left, top, right, bottom);
        QCOMPARE(copy->rect(), QRect(100, 50, 80, 40));
        QCOMPARE(copy->boundingRect(), placed.marker->boundingRect());
    }

    void theSameRectangleConvertsNothing()
    {
        PlacedEnrichment placed;
        placed.marker->setRect(100, 50, 80, 40);
        const QRectF scaleRect = placed.marker->boundingRect();
        // Over 0 to 20 the same pixels stand for other values, so an unchanged scale rectangle
        // shows that the repeated setRect converted nothing.
        placed.setScales(0, 20);
        placed.marker->setRect(100, 50, 80, 40);
        QCOMPARE(placed.marker->boundingRect(), scaleRect);
        // One more pixel of height makes it a different rectangle, which converts the untouched
        // left edge on the new scales as well.
        placed.marker->setRect(100, 50, 80, 41);
        QCOMPARE(placed.marker->boundingRect().left(), placed.xMap().invTransform(100));

        placed.marker->setBoundingRect(2, 8, 6, 4);
        const QRect pixels = placed.marker->rect();
        placed.setScales(0, 10);
        placed.marker->setBoundingRect(2, 8, 6, 4);
        QCOMPARE(placed.marker->rect(), pixels);
        placed.marker->setBoundingRect(2, 8, 6, 3);
        QCOMPARE(placed.marker->rect().left(), qRound(placed.xMap().transform(2)));
    }

    void scaleValuesConvertOnTheCurrentLayout()
    {
        PlacedEnrichment placed;
        placed.marker->setBoundingRect(2, 8, 6, 4);
        const QRect before = placed.marker->rect();
        // A hidden plot lays itself out only when asked.
        placed.plot.resize(800, 600);
        // The bottom edge moves from 4 to 3, since an unchanged rectangle would be skipped. The
        // call comes before the test's own updateLayout, so the marker itself must bring the
        // layout up to 800 x 600.
        placed.marker->setBoundingRect(2, 8, 6, 3);
        placed.plot.updateLayout();
        const int left = qRound(placed.xMap().transform(2));
        // Without a shift of the left edge the next check could not tell the old layout from the
        // new one.
        QVERIFY(left != before.left());
        QCOMPARE(placed.marker->rect().left(), left);
    }

    void withoutPlotOnlyTheGivenViewChanges()
    {
        PlotEnrichement marker;
        QCOMPARE(marker.rect(), QRect(0, 0, -1, -1));
        marker.setValue(1, 2);
        marker.setRect(10, 20, 30, 40);
        QCOMPARE(marker.rect(), QRect(10, 20, 30, 40));
        QCOMPARE(marker.xValue(), 1.0);
        QCOMPARE(marker.yValue(), 2.0);

        // The arguments are four edges, not a size: 1 to 5 and 2 to 8 give the extents 4 and 6.
        // With no maps to convert them, the pixel rectangle falls back to zeros.
        marker.setBoundingRect(1, 2, 5, 8);
        QCOMPARE(marker.rect(), QRect(0, 0, 0, 0));
        QCOMPARE(marker.boundingRect(), QRectF(1, 2, 4, 6));
    }

    void aReversedScaleRectangleHasPositiveExtents()
    {
        PlacedEnrichment placed;
        // Right of left and, on the upward y axis, bottom above top.
        placed.marker->setBoundingRect(8, 2, 4, 6);
        const QRect pixels = placed.marker->rect();
        QCOMPARE(pixels.topLeft(),
                 QPoint(qRound(placed.xMap().transform(8)), qRound(placed.yMap().transform(2))));
        QCOMPARE(pixels.width(), qAbs(qRound(placed.xMap().transform(4)) - pixels.left()));
        QVERIFY(pixels.width() > 0);
        QVERIFY(pixels.height() > 0);
        // The given left and top stay the corner, and |4 - 8| and |6 - 2| make both extents 4.
        QCOMPARE(placed.marker->boundingRect(), QRectF(8, 2, 4, 4));
    }
};

QTEST_MAIN(TestPlotEnrichement)
#include "tst_PlotEnrichement.moc"
