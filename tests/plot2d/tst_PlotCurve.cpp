#include "common/CurveThrough.h"
#include "plot2d/Plot.h"
#include "plot2d/PlotCurve.h"

#include <QtTest>

#include <qwt_scale_map.h>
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
            curve->setSymbol(new QwtSymbol(QwtSymbol::Style(symbolStyle), QBrush(), QPen(),
                                           QSize(7, 7)));
        if (onPlot)
            plot.insertCurve(curve.get());
        QCOMPARE(curve->boundingRect(), QRectF(2, 3, 4, 5));
        curve->detach();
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
