/*
 * Tests error bars, a curve that takes its points from a master curve and the size of its errors
 * from a column of its own. The fixture builds a table of three columns and a master over the
 * first two; a test then creates the bars on a column and attaches them with setMasterCurve, which
 * also loads them. From then on each side knows the other, so reloads, a change of master, removal
 * from a layer and destruction in either order must keep both ends in step. The drawing tests
 * record line segments and compare them with pixels worked out by hand.
 */
#include "common/CurvePoints.h"
#include "common/NumbersTable.h"
#include "common/ShapeRecorder.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtBarCurve.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "widgets/IconLoader.h"

#include <QPainter>
#include <QtTest>

#include <qwt_scale_map.h>
#include <qwt_symbol.h>
#include <qwt_transform.h>

#include <cmath>
#include <memory>

namespace {

// Marks a cell without a number; its row gets no error bar.
constexpr double empty = std::nan("");

// -5 to 5 over 400 pixels: zero at pixel 200, 40 pixels a unit.
QwtScaleMap axisMap(bool upwards)
{
    QwtScaleMap map;
    map.setScaleInterval(-5, 5);
    // With upwards set, the value 1 lies at pixel 160, otherwise at 240. The inverted axis case
    // below passes false for y.
    map.setPaintInterval(upwards ? 400 : 0, upwards ? 0 : 400);
    return map;
}

QList<QLineF> drawn(const QwtPlotCurve &curve, const QwtScaleMap &xMap, const QwtScaleMap &yMap)
{
    ShapeRecorder device(400, 400);
    QPainter painter(&device);
    curve.draw(&painter, xMap, yMap, QRectF());
    return device.lineSegments();
}

// Columns A (X), B (Y) and C (errors), and a curve of B over A that is not on a layer.
struct Master {
    Master(const QVector<double> &a, const QVector<double> &b, const QVector<double> &c)
        : table(std::make_unique<NumbersTable>(QList<QVector<double>>{a, b, c})),
          curve(table->window, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"))
    {
        curve.loadData();
    }

    // Declared ahead of the curve, which needs the window when it is built and must be gone before
    // the table is.
    std::unique_ptr<NumbersTable> table;
    DataCurve curve;
};

} // namespace

class TestQwtErrorPlotCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::init(); }

    void pointsWhereAllThreeColumnsAreValid()
    {
        Master master({1, 2, 3}, {10, 20, 30}, {0.5, empty, 1});
        QwtErrorPlotCurve errorBars(master.table->window, QStringLiteral("Table1_C"));
        QVERIFY(errorBars.plotAssociation().isEmpty());
        // Without a master there are no points to attach errors to, so loading reports failure.
        QVERIFY(!errorBars.loadData());

        errorBars.setMasterCurve(&master.curve);
        // Attaching the master loads the bars without a further call. The second row has no error
        // and drops out, although its x and y are valid.
        QCOMPARE(curvePoints(errorBars), (QVector<QPointF>{{1, 10}, {3, 30}}));
        // The index counts the points kept, not the table rows: index 1 is the third row. An index
        // outside the points gives 0.
        QCOMPARE(errorBars.errorValue(1), 1.0);
        QCOMPARE(errorBars.errorValue(2), 0.0);
        QCOMPARE(errorBars.errorValue(-1), 0.0);
        QCOMPARE(errorBars.type(), int(Graph::ErrorBars));
        QCOMPARE(errorBars.plotAssociation(),
                 QStringLiteral("Table1_A(X),Table1_B(Y),Table1_C(yErr)"));
        errorBars.setXErrors(true);
        QCOMPARE(errorBars.plotAssociation(),
                 QStringLiteral("Table1_A(X),Table1_B(Y),Table1_C(xErr)"));
        // X errors widen x only: 1 - 0.5 gives 0.5 and 3 + 1 gives 4, while y keeps the bare range
        // of 10 to 30.
        QCOMPARE(errorBars.boundingRect(), QRectF(QPointF(0.5, 10), QPointF(4, 30)));

        // The error column is the bars' own; the master follows its columns itself.
        QVERIFY(!errorBars.updateData(master.table->window, QStringLiteral("Table1_B")));
        // Fills the missing error in the second row, so the reload below finds three complete
        // rows.
        master.table->column(2)->setValueAt(1, 2);
        QVERIFY(errorBars.updateData(master.table->window, QStringLiteral("Table1_C")));
        QCOMPARE(errorBars.dataSize(), size_t(3));
    }

    void aReloadOfTheMasterKeepsEachErrorWithItsPoint()
    {
        Master master({1, 2, 3}, {10, 20, 30}, {0.5, empty, 1});
        QwtErrorPlotCurve errorBars(master.table->window, QStringLiteral("Table1_C"));
        errorBars.setMasterCurve(&master.curve);

        // Only the master is told of the change; the bars have to follow through their link to it.
        master.table->column(1)->setValueAt(2, 35);
        QVERIFY(master.curve.updateData(master.table->window, QStringLiteral("Table1_B")));
        QCOMPARE(curvePoints(errorBars), (QVector<QPointF>{{1, 10}, {3, 35}}));
        QCOMPARE(errorBars.errorValue(0), 0.5);
        QCOMPARE(errorBars.errorValue(1), 1.0);

        // Rows count from 0, so this keeps the second and third. The second has no error, which
        // leaves one point, and its error moves from index 1 to index 0. An index kept from before
        // the change would now be wrong.
        master.curve.setRowRange(1, 2);
        QCOMPARE(curvePoints(errorBars), (QVector<QPointF>{{3, 35}}));
        QCOMPARE(errorBars.errorValue(0), 1.0);
    }

    void barsAsDrawn_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("through");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<int>("symbolSize");
        QTest::addColumn<double>("error");
        QTest::addColumn<bool>("upwards");
        // The comparison depends on order and direction: caps come before stems, the plus side
        // before the minus side, and each line must run from the listed start to the listed end.
        QTest::addColumn<QList<QLineF>>("expected");

        // The point is at pixel (200, 200); caps are 10 pixels long.
        QTest::newRow("stops at the edge of a 7-pixel symbol")
            << 1 << false << true << 7 << 1.0 << true
            << QList<QLineF>{{195, 160, 205, 160},
                             {195, 240, 205, 240},
                             {200, 197, 200, 160},
                             {200, 203, 200, 240}};
        // An error of 0.05 is 2 pixels, less than the 3 the symbol covers, so no stem is left to
        // draw.
        QTest::newRow("shorter than the symbol: only the caps")
            << 1 << false << true << 7 << 0.05 << true
            << QList<QLineF>{{195, 198, 205, 198}, {195, 202, 205, 202}};
        // A single stem from the lower cap to the upper one replaces the two separate stems.
        QTest::newRow("through the symbol")
            << 1 << true << true << 7 << 1.0 << true
            << QList<QLineF>{{195, 160, 205, 160}, {195, 240, 205, 240}, {200, 240, 200, 160}};
        // With no lower cap to start from, the stem begins at the point itself.
        QTest::newRow("plus side only, through the symbol")
            << 1 << true << false << 7 << 1.0 << true
            << QList<QLineF>{{195, 160, 205, 160}, {200, 200, 200, 160}};
        // The plus side still comes first but now lies below the point, at pixel 240.
        QTest::newRow("inverted axis") << 1 << false << true << 7 << 1.0 << false
                                       << QList<QLineF>{{195, 240, 205, 240},
                                                        {195, 160, 205, 160},
                                                        {200, 203, 200, 240},
                                                        {200, 197, 200, 160}};
        // Direction 0 means errors of X: the caps stand upright at 240 and 160. Size 0 leaves the
        // master without a symbol, so the stems start at the point.
        QTest::newRow("errors of X") << 0 << false << true << 0 << 1.0 << true
                                     << QList<QLineF>{{240, 195, 240, 205},
                                                      {160, 195, 160, 205},
                                                      {200, 200, 240, 200},
                                                      {200, 200, 160, 200}};
    }

    void barsAsDrawn()
    {
        QFETCH(int, direction);
        QFETCH(bool, through);
        QFETCH(bool, minus);
        QFETCH(int, symbolSize);
        QFETCH(double, error);
        QFETCH(bool, upwards);
        QFETCH(QList<QLineF>, expected);

        Master master({0}, {0}, {error});
        // The symbol belongs to the master; the bars take from it the size they have to keep
        // clear.
        if (symbolSize > 0)
            master.curve.setSymbol(
                new QwtSymbol(QwtSymbol::Ellipse, QBrush(), QPen(), QSize(symbolSize, symbolSize)));
        QwtErrorPlotCurve errorBars(direction, master.table->window, QStringLiteral("Table1_C"));
        errorBars.setMasterCurve(&master.curve);
        errorBars.drawThroughSymbol(through);
        errorBars.drawMinusSide(minus);
        QCOMPARE(drawn(errorBars, axisMap(false), axisMap(upwards)), expected);
    }

    void belowALogarithmicScaleTheBarReachesTheAxis()
    {
        // The bar would run from 1 - 2 = -1 to 1 + 2 = 3, and -1 has no place on a logarithmic
        // scale.
        Master master({0}, {1}, {2});
        QwtErrorPlotCurve errorBars(master.table->window, QStringLiteral("Table1_C"));
        errorBars.setMasterCurve(&master.curve);
        QwtScaleMap yMap;
        yMap.setTransformation(new QwtLogTransform);
        yMap.setScaleInterval(0.1, 100);
        yMap.setPaintInterval(400, 0);

        const QList<QLineF> lines = drawn(errorBars, axisMap(false), yMap);
        const int high = qRound(yMap.transform(3));
        const int point = qRound(yMap.transform(1));
        // The lower stem runs to pixel 400, where the axis begins at 0.1, and has no cap because
        // the true end is not on the scale.
        QCOMPARE(lines, (QList<QLineF>{{195, qreal(high), 205, qreal(high)},
                                       {200, qreal(point), 200, qreal(high)},
                                       {200, qreal(point), 200, 400}}));
    }

    void onVerticalBarsTheyStandAtTheBarCentres()
    {
        NumbersTable table({{1, 2, 3}, {4, 5, 6}, {1, 1, 1}});
        Graph layer;
        layer.resize(500, 400);
        QVERIFY(layer.insertCurve(table.window, QStringLiteral("Table1_B"), Graph::VerticalBars));
        auto *bars = dynamic_cast<QwtBarCurve *>(layer.curve(0));
        QVERIFY(bars);
        // This puts the left edge of each bar on its point, so the centre lies half a bar further
        // right. Error bars placed at the plain x value would stand on the edge.
        bars->setOffset(50);
        auto *errorBars = new QwtErrorPlotCurve(table.window, QStringLiteral("Table1_C"));
        layer.insertPlotItem(errorBars, Graph::ErrorBars);
        errorBars->setMasterCurve(bars);
        // The layer is never shown, so the layout has to be brought up to date before the maps are
        // read.
        layer.plotWidget()->updateLayout();

        const QwtScaleMap xMap = layer.plotWidget()->canvasMap(QwtPlot::xBottom);
        const QwtScaleMap yMap = layer.plotWidget()->canvasMap(QwtPlot::yLeft);
        ShapeRecorder device(400, 400);
        QPainter painter(&device);
        bars->draw(&painter, xMap, yMap, QRectF());
        errorBars->draw(&painter, xMap, yMap, QRectF());
        QCOMPARE(device.rects.size(), 3);
        // Two caps, then two stems, for each bar.
        QCOMPARE(device.lineSegments().size(), 12);
        // Each bar owns four segments, so its first stem is at 4 * i + 2, that is 2, 6 and 10. One
        // pixel of tolerance allows for rounding.
        for (int i = 0; i < 3; ++i) {
            const QRectF bar = device.rects.at(i);
            QCOMPARE(bar.left(), qreal(qRound(xMap.transform(i + 1))));
            QVERIFY(std::abs(device.lineSegments().at(4 * i + 2).x1() - bar.center().x()) <= 1);
        }
    }

    void aSecondMasterTakesTheBarsFromTheFirst()
    {
        Master first({1, 2}, {3, 4}, {1, 1});
        DataCurve second(first.table->window, QStringLiteral("Table1_A"),
                         QStringLiteral("Table1_C"));
        second.loadData();
        QwtErrorPlotCurve errorBars(first.table->window, QStringLiteral("Table1_B"));
        errorBars.setMasterCurve(&first.curve);
        // Passing null does not detach the bars; they keep the master they have.
        errorBars.setMasterCurve(nullptr);
        QCOMPARE(errorBars.masterCurve(), &first.curve);

        // The switch must update three places: the old master's list, the new master's list and
        // the bars' own pointer.
        errorBars.setMasterCurve(&second);
        QVERIFY(first.curve.errorBarsList().isEmpty());
        QCOMPARE(second.errorBarsList(), QList<QwtErrorPlotCurve *>{&errorBars});
        // Reloads of the old master no longer reach the bars.
        first.curve.setRowRange(1, 1);
        // These are the points of the second master, with y from column C. Had the bars still
        // followed the first, its range of one row would have left a single point.
        QCOMPARE(curvePoints(errorBars), (QVector<QPointF>{{1, 1}, {2, 1}}));
    }

    void eitherSideMayBeDestroyedFirst()
    {
        Master master({1}, {2}, {3});
        auto *curve = new DataCurve(master.table->window, QStringLiteral("Table1_A"),
                                    QStringLiteral("Table1_B"));
        auto *errorBars = new QwtErrorPlotCurve(master.table->window, QStringLiteral("Table1_C"));
        errorBars->setMasterCurve(curve);
        // The dying master must clear the pointer in its bars, because drawing and loading below
        // would otherwise use a destroyed curve.
        delete curve;
        QVERIFY(!errorBars->masterCurve());
        ShapeRecorder device(400, 400);
        QPainter painter(&device);
        errorBars->draw(&painter, axisMap(false), axisMap(true), QRectF());
        QVERIFY(!errorBars->loadData());
        delete errorBars;

        errorBars = new QwtErrorPlotCurve(master.table->window, QStringLiteral("Table1_C"));
        errorBars->setMasterCurve(&master.curve);
        // The other direction: the bars take themselves off the master's list, so its next load
        // does not reach a destroyed object.
        delete errorBars;
        QVERIFY(master.curve.errorBarsList().isEmpty());
        QVERIFY(master.curve.loadData());
    }

    void removedFromTheLayerTheBarsLeaveTheirMaster()
    {
        NumbersTable table({{1, 2}, {3, 4}, {1, 1}});
        auto layer = std::make_unique<Graph>();
        QVERIFY(layer->insertCurve(table.window, QStringLiteral("Table1_B"), Graph::Line));
        auto *master = static_cast<DataCurve *>(layer->curve(0));
        auto *errorBars = new QwtErrorPlotCurve(table.window, QStringLiteral("Table1_C"));
        layer->insertPlotItem(errorBars, Graph::ErrorBars);
        errorBars->setMasterCurve(master);

        // Index 1 is the error bars, inserted after the master. The link is cut during the
        // removal, not later when the bars are deleted.
        layer->removeCurve(1);
        QVERIFY(master->errorBarsList().isEmpty());
        // The pointer may still be read here because the deletion waits for the event loop.
        QVERIFY(!errorBars->masterCurve());
        // The layer frees the master; the removed bars outlive it until the event loop runs.
        layer->removeCurve(0);
        layer.reset();
    }

    void copyTakesTheLookAndTheErrors()
    {
        Master master({1, 2}, {3, 4}, {0.5, 0.25});
        QwtErrorPlotCurve source(0, master.table->window, QStringLiteral("Table1_C"));
        source.setMasterCurve(&master.curve);
        source.setCapLength(6);
        source.drawPlusSide(false);
        source.drawThroughSymbol(true);
        source.setWidth(3);
        source.setColor(Qt::blue);

        QwtErrorPlotCurve copy(master.table->window, QStringLiteral("Table1_C"));
        // The target was built without a direction and so has errors of Y; xErrors() turning true
        // below shows that the direction is copied too.
        copy.copy(&source);
        QCOMPARE(copy.capLength(), 6);
        QVERIFY(copy.xErrors());
        QVERIFY(!copy.plusSide());
        QVERIFY(copy.minusSide());
        QVERIFY(copy.throughSymbol());
        QCOMPARE(copy.pen(), QPen(Qt::blue, 3));
        // The link to the master is not part of the copy. Without it there are no points, so the
        // size and the error value are 0 until a master is set.
        QVERIFY(!copy.masterCurve());
        QCOMPARE(copy.dataSize(), size_t(0));
        QCOMPARE(copy.errorValue(0), 0.0);
    }
};

QTEST_MAIN(TestQwtErrorPlotCurve)
#include "tst_QwtErrorPlotCurve.moc"
