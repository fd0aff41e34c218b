#include "common/CurveThrough.h"
#include "plot2d/Plot.h"
#include "plot2d/PlotCurve.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_map.h>
#include <qwt_transform.h>
#include <qwt_symbol.h>

#include <cmath>
#include <memory>

namespace {

const QVector<QPointF> twoPoints{{2, 3}, {6, 8}};

// A plot of 500 x 400 pixels scaled from 0 to 10 on both axes, laid out.
void layOut(Plot &plot)
{
    plot.resize(500, 400);
    plot.setAxisScale(QwtPlot::xBottom, 0, 10);
    plot.setAxisScale(QwtPlot::yLeft, 0, 10);
    plot.updateAxes();
    plot.updateLayout();
}

double shifted(const QwtScaleMap &map, double value, int pixels)
{
    return map.invTransform(std::lround(map.transform(value)) + pixels);
}

QwtScaleMap scaleMap(double from, double to, double firstPixel, double lastPixel)
{
    QwtScaleMap map;
    map.setScaleInterval(from, to);
    map.setPaintInterval(firstPixel, lastPixel);
    return map;
}

// What \a curve draws on a white canvas of 300 x 200 pixels through the maps.
QImage drawn(const QwtPlotCurve &curve, const QwtScaleMap &xMap, const QwtScaleMap &yMap)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing,
                          curve.testRenderHint(QwtPlotItem::RenderAntialiased));
    curve.draw(&painter, xMap, yMap, QRectF(image.rect()));
    return image;
}

} // namespace

class TestPlotCurve : public QObject
{
    Q_OBJECT

private slots:
    void symbolsWidenTheBoundingRect()
    {
        Plot plot;
        layOut(plot);
        PlotCurve *curve = curveThrough(twoPoints);
        plot.insertCurve(curve);
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(), QPen(), QSize(7, 7)));

        // Seven pixels of symbol and one more on every side; pixels grow downwards.
        const QwtScaleMap x = plot.canvasMap(QwtPlot::xBottom);
        const QwtScaleMap y = plot.canvasMap(QwtPlot::yLeft);
        const QRectF rect = curve->boundingRect();
        QCOMPARE(rect.left(), shifted(x, 2, -8));
        QCOMPARE(rect.right(), shifted(x, 6, 8));
        QCOMPARE(rect.top(), shifted(y, 3, 8));
        QCOMPARE(rect.bottom(), shifted(y, 8, -8));
        QVERIFY(rect.left() < 2 && rect.top() < 3 && rect.right() > 6 && rect.bottom() > 8);
    }

    void pointsAloneWithoutSymbolOrPlot_data()
    {
        QTest::addColumn<bool>("onPlot");
        QTest::addColumn<int>("symbolStyle");

        QTest::newRow("no symbol") << true << -2;
        QTest::newRow("symbol style none") << true << int(QwtSymbol::NoSymbol);
        QTest::newRow("not on a plot") << false << int(QwtSymbol::Ellipse);
    }

    void pointsAloneWithoutSymbolOrPlot()
    {
        QFETCH(bool, onPlot);
        QFETCH(int, symbolStyle);

        Plot plot;
        layOut(plot);
        std::unique_ptr<PlotCurve> curve(curveThrough(twoPoints));
        if (symbolStyle != -2)
            curve->setSymbol(
                new QwtSymbol(QwtSymbol::Style(symbolStyle), QBrush(), QPen(), QSize(7, 7)));
        if (onPlot)
            plot.insertCurve(curve.get());
        QCOMPARE(curve->boundingRect(), QRectF(2, 3, 4, 5));
        curve->detach();
    }

    void denseLinesCoverTheToolkitsPixels_data()
    {
        QTest::addColumn<double>("xFrom");
        QTest::addColumn<double>("xTo");
        QTest::addColumn<double>("penWidth");
        QTest::addColumn<int>("pointCount");
        QTest::addColumn<bool>("toolkitClips");
        QTest::addColumn<bool>("smooth");

        // Hundreds of points to a pixel column, each jumping across the canvas.
        QTest::newRow("all points shown") << 0.0 << 20000.0 << 0.0 << 20000 << false << false;
        QTest::newRow("wide pen") << 0.0 << 20000.0 << 3.0 << 20000 << false << false;
        // Smoothing the few segments left would leave the columns grey where the toolkit's
        // hundreds of overlapping segments fill them: as solid as drawn on whole pixels.
        QTest::newRow("smooth") << 0.0 << 20000.0 << 0.0 << 20000 << false << true;
        // Most points beyond the canvas on both sides, a few to a column inside.
        QTest::newRow("zoomed in") << 9000.0 << 10000.0 << 0.0 << 20000 << false << false;
        // Points beyond the canvas on every side, which need not be drawn; a wide pen's
        // strokes from those just outside still reach in.
        QTest::newRow("zoomed in, wide pen") << 9000.0 << 10000.0 << 5.0 << 20000 << false << false;
        QTest::newRow("zoomed in to a few points")
            << 100.0 << 110.0 << 0.0 << 20000 << false << false;
        QTest::newRow("zoomed in to a few points, wide pen")
            << 100.0 << 110.0 << 7.0 << 20000 << false << false;
        QTest::newRow("one point") << 0.0 << 10.0 << 0.0 << 1 << false << false;
        // Neighbours billions of pixels apart, which the paint engine cannot take unclipped:
        // the line between them crosses the canvas as the toolkit's clipping draws it.
        QTest::newRow("zoomed in far") << 2.5 << 2.5000001 << 0.0 << 4 << true << false;
    }

    void denseLinesCoverTheToolkitsPixels()
    {
        QFETCH(double, xFrom);
        QFETCH(double, xTo);
        QFETCH(double, penWidth);
        QFETCH(int, pointCount);
        QFETCH(bool, toolkitClips);
        QFETCH(bool, smooth);

        QVector<double> x(pointCount);
        QVector<double> y(pointCount);
        for (int i = 0; i < pointCount; ++i) {
            x[i] = i;
            y[i] = std::sin(i) * 1.2;
        }
        QwtPlotCurve toolkit;
        PlotCurve curve;
        for (QwtPlotCurve *line : {&toolkit, static_cast<QwtPlotCurve *>(&curve)}) {
            line->setSamples(x, y);
            line->setPen(QPen(Qt::blue, penWidth));
            line->setPaintAttribute(QwtPlotCurve::FilterPoints);
        }
        const QwtScaleMap xMap = scaleMap(xFrom, xTo, 0, 299);
        const QwtScaleMap yMap = scaleMap(-1, 1, 199, 0);
        // Unclipped, the toolkit draws every segment as the paint engine does: the picture
        // to match.
        toolkit.setPaintAttribute(QwtPlotCurve::ClipPolygons, toolkitClips);
        curve.setRenderHint(QwtPlotItem::RenderAntialiased, smooth);
        const QImage expected = drawn(toolkit, xMap, yMap);
        if (pointCount > 1)
            QVERIFY(expected != drawn(QwtPlotCurve(), xMap, yMap));
        QCOMPARE(drawn(curve, xMap, yMap), expected);
    }

    void pointWithoutPixelLeavesAGap()
    {
        // Zero has no pixel on a logarithmic scale.
        const QVector<double> x{1, 2, 3, 4, 5};
        const QVector<double> y{1, 10, 0, 10, 1};
        PlotCurve curve;
        curve.setSamples(x, y);
        const QwtScaleMap xMap = scaleMap(1, 5, 0, 299);
        QwtScaleMap yMap = scaleMap(0.5, 20, 199, 0);
        yMap.setTransformation(new QwtLogTransform);

        // The toolkit's lines through the points before and after the gap.
        QImage expected(300, 200, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        for (const int first : {0, 3}) {
            QwtPlotCurve part;
            part.setSamples(x.mid(first, 2), y.mid(first, 2));
            part.setPaintAttribute(QwtPlotCurve::ClipPolygons, false);
            part.draw(&painter, xMap, yMap, QRectF(expected.rect()));
        }
        painter.end();
        QCOMPARE(drawn(curve, xMap, yMap), expected);
    }

    void pointsWithoutPlaceOnALogarithmicScaleAreLeftOut_data()
    {
        QTest::addColumn<bool>("logX");
        QTest::addColumn<bool>("logY");
        QTest::newRow("y below 0 and at 0") << false << true;
        QTest::newRow("x at 0") << true << false;
    }

    // Symbols of points without a place would stand on the canvas edge.
    void pointsWithoutPlaceOnALogarithmicScaleAreLeftOut()
    {
        QFETCH(bool, logX);
        QFETCH(bool, logY);
        const QVector<double> x{logX ? 0.0 : 1.0, 2, 3, 4};
        const QVector<double> y{1, logY ? -5.0 : 2.0, logY ? 0.0 : 3.0, 10};
        const auto symbolCurve = [](QwtPlotCurve &curve) {
            curve.setStyle(QwtPlotCurve::NoCurve);
            curve.setSymbol(
                new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::red), QPen(Qt::red), QSize(7, 7)));
        };
        PlotCurve curve;
        curve.setSamples(x, y);
        symbolCurve(curve);
        QwtScaleMap xMap = scaleMap(0.5, 5, 0, 299);
        QwtScaleMap yMap = scaleMap(0.5, 20, 199, 0);
        if (logX)
            xMap.setTransformation(new QwtLogTransform);
        if (logY)
            yMap.setTransformation(new QwtLogTransform);

        QVector<double> placedX;
        QVector<double> placedY;
        for (int i = 0; i < x.size(); ++i) {
            if ((!logX || x.at(i) > 0) && (!logY || y.at(i) > 0)) {
                placedX << x.at(i);
                placedY << y.at(i);
            }
        }
        QwtPlotCurve placed;
        placed.setSamples(placedX, placedY);
        symbolCurve(placed);
        QCOMPARE(drawn(curve, xMap, yMap), drawn(placed, xMap, yMap));
    }

    void aLogarithmicScaleBoundsThePositivePoints()
    {
        Plot plot;
        layOut(plot);
        plot.setAxisScaleEngine(QwtPlot::yLeft, new QwtLogScaleEngine);
        PlotCurve *curve = curveThrough({{1, -3}, {2, 0}, {3, 0.5}, {4, 200}});
        plot.insertCurve(curve);
        QCOMPARE(curve->boundingRect(), QRectF(QPointF(3, 0.5), QPointF(4, 200)));
        plot.setAxisAutoScale(QwtPlot::yLeft);
        plot.updateAxes();
        const QwtScaleDiv &division = plot.axisScaleDiv(QwtPlot::yLeft);
        QVERIFY2(division.lowerBound() > 0 && division.lowerBound() <= 0.5,
                 qPrintable(QString::number(division.lowerBound())));
        QVERIFY2(division.upperBound() >= 200 && division.upperBound() <= 1000,
                 qPrintable(QString::number(division.upperBound())));
        // On a linear scale every point counts.
        plot.setAxisScaleEngine(QwtPlot::yLeft, new QwtLinearScaleEngine);
        QCOMPARE(curve->boundingRect(), QRectF(QPointF(1, -3), QPointF(4, 200)));
    }

    void emptyCurveKeepsItsEmptyRect()
    {
        Plot plot;
        layOut(plot);
        PlotCurve *curve = curveThrough({});
        plot.insertCurve(curve);
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(), QPen(), QSize(7, 7)));
        QVERIFY(curve->boundingRect().width() < 0);
    }
};

QTEST_MAIN(TestPlotCurve)
#include "tst_PlotCurve.moc"
