/*
 * Checks how a vector curve turns worksheet rows of four numbers into arrows, and how it handles
 * bad rows, renamed columns and copying. NumbersTable supplies the columns, vectorsOf() builds a
 * curve on the first four, and drawn() paints it onto a ShapeRecorder whose recorded lines and
 * polygons are the shafts and heads. Because the axis maps are fixed at ten pixels per unit,
 * expected pixels can be worked out by hand. The curve has to be loaded with loadData() before its
 * bounds, ends or drawing are looked at.
 */
#include "common/NumbersTable.h"
#include "common/ShapeRecorder.h"
#include "plot2d/Graph.h"
#include "plot2d/VectorCurve.h"
#include "widgets/IconLoader.h"

#include <QPainter>
#include <QtTest>

#include <qwt_point_data.h>
#include <qwt_scale_map.h>

#include <cmath>
#include <memory>

namespace {

// Stands for an empty cell in the numbers given to a NumbersTable.
constexpr double empty = std::nan("");

// Ten pixels per unit on both axes, the y axis upwards: (0, 0) is the pixel (0, 100).
QwtScaleMap axisMap(bool vertical)
{
    QwtScaleMap map;
    map.setScaleInterval(0, 10);
    // The y interval is reversed because pixels count downwards: the point (1, 1) lands on pixel
    // (10, 90).
    map.setPaintInterval(vertical ? 100 : 0, vertical ? 0 : 100);
    return map;
}

// A curve of the columns A to D of \a table, drawn as arrows only.
std::unique_ptr<VectorCurve> vectorsOf(const NumbersTable &table, VectorCurve::VectorStyle style)
{
    // A and B hold the arrow's own position. C and D are read by style: the end point for XYXY,
    // the angle and the length for XYAM.
    auto curve = std::make_unique<VectorCurve>(
        style, table.window, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"),
        QStringLiteral("Table1_C"), QStringLiteral("Table1_D"));
    // Without this Qwt would also join the points themselves, and lines() would hold more than the
    // arrow shafts.
    curve->setStyle(QwtPlotCurve::NoCurve);
    return curve;
}

std::unique_ptr<ShapeRecorder> drawn(const VectorCurve &curve)
{
    // On the heap, so the address the painter holds stays valid while the ownership passes to the
    // caller.
    auto device = std::make_unique<ShapeRecorder>(100, 100);
    QPainter painter(device.get());
    curve.draw(&painter, axisMap(false), axisMap(true), QRectF(0, 0, 100, 100));
    return device;
}

bool near(const QRectF &a, const QRectF &b)
{
    // An absolute tolerance, because a relative one is too strict near zero: cos(pi/2) comes out
    // as about 6e-17, which should count as 0.
    const double tolerance = 1e-9;
    return qAbs(a.left() - b.left()) < tolerance && qAbs(a.top() - b.top()) < tolerance
           && qAbs(a.right() - b.right()) < tolerance && qAbs(a.bottom() - b.bottom()) < tolerance;
}

} // namespace

class TestVectorCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // Makes a text such as "1.5" mean the same number on every machine.
        QLocale::setDefault(QLocale::c());
    }

    void arrowsPointAlongTheirData_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QVector<double>>("row");
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QRectF>("bounds");

        const int xyxy = VectorCurve::XYXY;
        const int xyam = VectorCurve::XYAM;
        // From (0, 0) to (1, 1) is from pixel (0, 100) to (10, 90). The painter turns clockwise
        // for positive angles, so an arrow pointing up has a negative rotation.
        QTest::newRow("end point up right")
            << xyxy << QVector<double>{0, 0, 1, 1} << 0 << QPoint(0, 100) << QPoint(10, 90) << -45.0
            << QRectF(0, 0, 1, 1);
        // Start and end share their x, so the slope has no finite value and the bounds have no
        // width.
        QTest::newRow("vertical up") << xyxy << QVector<double>{1, 0, 1, 1} << 0 << QPoint(10, 100)
                                     << QPoint(10, 90) << -90.0 << QRectF(1, 0, 0, 1);
        QTest::newRow("vertical down") << xyxy << QVector<double>{1, 1, 1, 0} << 0 << QPoint(10, 90)
                                       << QPoint(10, 100) << -270.0 << QRectF(1, 0, 0, 1);
        // The angle is in radians, counted from the x axis towards the y axis. A quarter turn with
        // length 1 leads from (1, 1) to (1, 2), which is pixel (10, 80).
        QTest::newRow("angle a quarter turn")
            << xyam << QVector<double>{1, 1, M_PI / 2, 1} << 0 << QPoint(10, 90) << QPoint(10, 80)
            << -90.0 << QRectF(1, 1, std::cos(M_PI / 2), 1);
        // The position says which part of the arrow sits on the data point. With length 2 at x =
        // 1, the tail gives 1 to 3, the middle 0 to 2 and the head -1 to 1.
        QTest::newRow("tail") << xyam << QVector<double>{1, 1, 0, 2} << int(VectorCurve::Tail)
                              << QPoint(10, 90) << QPoint(30, 90) << 0.0 << QRectF(1, 1, 2, 0);
        QTest::newRow("middle") << xyam << QVector<double>{1, 1, 0, 2} << int(VectorCurve::Middle)
                                << QPoint(0, 90) << QPoint(20, 90) << 0.0 << QRectF(0, 1, 2, 0);
        // The start lies left of the device at pixel -10 and must still be recorded there, not cut
        // off at the edge.
        QTest::newRow("head") << xyam << QVector<double>{1, 1, 0, 2} << int(VectorCurve::Head)
                              << QPoint(-10, 90) << QPoint(10, 90) << 0.0 << QRectF(-1, 1, 2, 0);
        QTest::newRow("unknown position stands on the tail")
            << xyam << QVector<double>{1, 1, 0, 2} << 7 << QPoint(10, 90) << QPoint(30, 90) << 0.0
            << QRectF(1, 1, 2, 0);
    }

    // The line runs from start to end and the head's tip sits on the end, turned along it.
    void arrowsPointAlongTheirData()
    {
        QFETCH(int, style);
        QFETCH(QVector<double>, row);
        QFETCH(int, position);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QFETCH(double, rotation);
        QFETCH(QRectF, bounds);

        NumbersTable table({{row[0]}, {row[1]}, {row[2]}, {row[3]}});
        const auto curve = vectorsOf(table, VectorCurve::VectorStyle(style));
        curve->setPosition(position);
        QVERIFY(curve->loadData());
        // The bounds must cover the whole arrow. Its data point alone would give an empty
        // rectangle.
        QVERIFY(near(curve->boundingRect(), bounds));

        const auto device = drawn(*curve);
        QCOMPARE(device->lines().size(), 1);
        QCOMPARE(device->lines().first().points, QPolygonF(QVector<QPointF>{start, end}));
        QCOMPARE(device->polygons().size(), 1);
        const ShapeRecorder::Shape head = device->polygons().first();
        // The tip is the polygon's first point. The two points after it form the base of the head.
        QCOMPARE(head.points.first(), QPointF(end));
        // The remainder folds the difference into -180 to 180, so -270 and 90 count as the same
        // direction. Adding 1 to both sides is needed because the fuzzy comparison of doubles
        // hardly tolerates any error next to zero.
        QCOMPARE(std::remainder(head.rotation - rotation, 360.0) + 1.0, 1.0);
    }

    void headShape_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<double>("base");

        // The angle lies between the shaft and one side of the head, so the base is twice length
        // times tan(angle): 2 * 4 * tan 45° = 8.
        QTest::newRow("45 degrees, filled") << 4 << 45 << true << 8.0;
        QTest::newRow("45 degrees, outline") << 4 << 45 << false << 8.0;
        // The head shrinks to a line but is still drawn as a polygon of three points.
        QTest::newRow("0 degrees") << 4 << 0 << true << 0.0;
        // The exact base would be 2 * 10 * tan 15° = 5.36. The expected 6 is twice 2.68 rounded to
        // 3, so half the base is a whole number of pixels.
        QTest::newRow("long and narrow") << 10 << 15 << true << 6.0;
    }

    void headShape()
    {
        QFETCH(int, length);
        QFETCH(int, angle);
        QFETCH(bool, filled);
        QFETCH(double, base);

        // A flat arrow from x = 0 to x = 5 has its tip at pixel 50 and no rotation, so the base
        // stands exactly the head length to the left of that.
        NumbersTable table({{0}, {0}, {5}, {0}});
        const auto curve = vectorsOf(table, VectorCurve::XYXY);
        curve->setHeadLength(length);
        curve->setHeadAngle(angle);
        curve->fillArrowHead(filled);
        curve->setColor(Qt::red);
        curve->setWidth(2);
        QVERIFY(curve->loadData());

        const auto device = drawn(*curve);
        QCOMPARE(device->lines().first().pen.color(), QColor(Qt::red));
        QCOMPARE(device->lines().first().pen.width(), 2);
        const ShapeRecorder::Shape head = device->polygons().first();
        QCOMPARE(head.points.size(), 3);
        QCOMPARE(QLineF(head.points[1], head.points[2]).length(), base);
        QCOMPARE(head.points[1].x(), 50.0 - length);
        QCOMPARE(head.brush.style(), filled ? Qt::SolidPattern : Qt::NoBrush);
        // An outlined head has no brush, so there is no fill colour to compare.
        if (filled)
            QCOMPARE(head.brush.color(), QColor(Qt::red));
    }

    void rowsWithoutFourNumbersAreLeftOut_data()
    {
        QTest::addColumn<QString>("endTexts");
        QTest::addColumn<QVector<double>>("endY");

        // An empty text keeps column D numeric, with its gap in row 1, so only the ends 1 and 3
        // remain.
        QTest::newRow("empty end y") << QString() << QVector<double>{1, 3};
        QTest::newRow("text end y") << "1;x;3" << QVector<double>{1, 3};
        // A text column is not refused as such: cells whose text reads as a number still count.
        QTest::newRow("text numbers") << "1.5;2;3" << QVector<double>{1.5, 2, 3};
    }

    void rowsWithoutFourNumbersAreLeftOut()
    {
        QFETCH(QString, endTexts);
        QFETCH(QVector<double>, endY);

        NumbersTable table({{0, 1, 2}, {0, 0, 0}, {1, 2, 3}, {1, empty, 3}});
        if (!endTexts.isEmpty()) {
            Column *column = table.column(3);
            // The mode is changed before the texts go in, and every one of the three rows is then
            // overwritten, the gap in row 1 included.
            column->setColumnMode(Kelvaro::Text);
            const QStringList texts = endTexts.split(';');
            for (int row = 0; row < texts.size(); ++row)
                column->setTextAt(row, texts.at(row));
        }
        const auto curve = vectorsOf(table, VectorCurve::XYXY);
        QVERIFY(curve->loadData());
        QCOMPARE(curve->vectorEnd()->yData(), endY);
        // Starts, ends and drawn arrows must agree in number. Leaving a row out of one list only
        // would pair later starts with the wrong ends.
        QCOMPARE(int(curve->dataSize()), endY.size());
        QCOMPARE(drawn(*curve)->lines().size(), endY.size());
    }

    // Drawn from the number itself, not from the digits the worksheet shows.
    void numbersKeepAllTheirDigits()
    {
        // Eight digits, more than the six of a default number text: going through such a text
        // would give 1.23457e+06.
        NumbersTable table({{0}, {0}, {1234567.8}, {1}});
        const auto curve = vectorsOf(table, VectorCurve::XYXY);
        QVERIFY(curve->loadData());
        QCOMPARE(curve->vectorEnd()->xData(), QVector<double>{1234567.8});
        QCOMPARE(curve->boundingRect().right(), 1234567.8);
    }

    void loadWithoutRowsKeepsTheArrows()
    {
        // Column E has no number at all, so no row is complete once it supplies the ends.
        NumbersTable table({{0, 1}, {0, 0}, {1, 2}, {1, 1}, {empty, empty}});
        const auto curve = vectorsOf(table, VectorCurve::XYXY);
        QVERIFY(curve->loadData());
        // The new column name is kept although nothing can be loaded from it, while the two arrows
        // loaded earlier stay.
        curve->setVectorEnd(QStringLiteral("Table1_C"), QStringLiteral("Table1_E"));
        QCOMPARE(curve->endYColumnName(), QStringLiteral("Table1_E"));
        QVERIFY(!curve->updateData(table.window, QStringLiteral("Table1_E")));
        QCOMPARE(int(curve->dataSize()), 2);
        QCOMPARE(curve->vectorEnd()->yData(), (QVector<double>{1, 1}));
        // No column of this curve has that name, so there is nothing to update.
        QVERIFY(!curve->updateData(table.window, QStringLiteral("Table1_Z")));

        curve->setVectorEnd(QStringLiteral("Table1_C"), QStringLiteral("Table1_A"));
        // No load is called here: setVectorEnd() itself reads the new column, and the ends become
        // A's 0 and 1.
        QCOMPARE(curve->vectorEnd()->yData(), (QVector<double>{0, 1}));
    }

    void associationFollowsRenames_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("tableName");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        // The letter in brackets is the column's role: X and Y for the position, A for the angle,
        // M for the length. In the XYXY style the last two are X and Y again.
        const QString amBefore = "Table1_A(X),Table1_B(Y),Table1_C(A),Table1_D(M)";
        QTest::newRow("worksheet, angles")
            << int(VectorCurve::XYAM) << "Table1"
            << "Data" << true << amBefore << "Data_A(X),Data_B(Y),Data_C(A),Data_D(M)";
        QTest::newRow("angle column")
            << int(VectorCurve::XYAM) << "Table1_C"
            << "Table1_Z" << false << amBefore << "Table1_A(X),Table1_B(Y),Table1_Z(A),Table1_D(M)";
        QTest::newRow("worksheet, end points")
            << int(VectorCurve::XYXY) << "Table1"
            << "Data" << true << "Table1_A(X),Table1_B(Y),Table1_C(X),Table1_D(Y)"
            << "Data_A(X),Data_B(Y),Data_C(X),Data_D(Y)";
        // "Table" is only the beginning of "Table1", so a rename has to match the whole worksheet
        // name and not a prefix.
        QTest::newRow("other worksheet")
            << int(VectorCurve::XYXY) << "Table"
            << "Data" << true << "Table1_A(X),Table1_B(Y),Table1_C(X),Table1_D(Y)"
            << "Table1_A(X),Table1_B(Y),Table1_C(X),Table1_D(Y)";
    }

    void associationFollowsRenames()
    {
        QFETCH(int, style);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(bool, tableName);
        QFETCH(QString, before);
        QFETCH(QString, after);

        NumbersTable table({{0}, {0}, {1}, {1}});
        const auto curve = vectorsOf(table, VectorCurve::VectorStyle(style));
        QCOMPARE(curve->type(),
                 style == VectorCurve::XYAM ? int(Graph::VectXYAM) : int(Graph::VectXYXY));
        QCOMPARE(curve->plotAssociation(), before);
        curve->updateColumnNames(oldName, newName, tableName);
        QCOMPARE(curve->plotAssociation(), after);
    }

    void copyTakesTheLookAndTheEnds()
    {
        NumbersTable table({{0}, {0}, {1}, {2}});
        const auto source = vectorsOf(table, VectorCurve::XYAM);
        source->setColor(Qt::blue);
        source->setWidth(3);
        source->setHeadLength(9);
        source->setHeadAngle(20);
        source->fillArrowHead(false);
        source->setPosition(VectorCurve::Head);
        // The source is loaded before it is copied, because the copy is expected to take over its
        // end values and not just its settings.
        QVERIFY(source->loadData());

        // Starts with the other style and with end columns the worksheet lacks, so the end value
        // found below can only have come from the source.
        VectorCurve copy(VectorCurve::XYXY, table.window, "Table1_A", "Table1_B", "Table1_E",
                         "Table1_F");
        copy.copy(source.get());
        QCOMPARE(copy.type(), int(Graph::VectXYAM));
        QCOMPARE(copy.color(), QColor(Qt::blue));
        QCOMPARE(copy.width(), 3);
        QCOMPARE(copy.headLength(), 9);
        QCOMPARE(copy.headAngle(), 20);
        QVERIFY(!copy.filledArrowHead());
        QCOMPARE(copy.position(), int(VectorCurve::Head));
        QCOMPARE(copy.vectorEnd()->yData(), QVector<double>{2});
        // The end values are copied but the column names are not: the copy goes on naming its own
        // E.
        QCOMPARE(copy.endXColumnName(), QStringLiteral("Table1_E"));
    }
};

QTEST_MAIN(TestVectorCurve)
#include "tst_VectorCurve.moc"
