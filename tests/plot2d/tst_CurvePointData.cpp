/*
 * Checks that CurvePointData measures the same bounding rectangle as Qwt's own QwtPointArrayData,
 * down to the last bit. The data rows supply x values chosen for rounding, overflow, signed zeros,
 * NaN and infinities; the test derives the y values from them and compares all four numbers of the
 * rectangle.
 */
#include "common/SameBits.h"
#include "plot2d/CurvePointData.h"

#include <QRandomGenerator>
#include <QtTest>

#include <qwt_point_data.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::nan("");

// Seeding with the count gives the same values on every run. They are centred on zero: a scale of
// 2e3 gives -1000 to 1000.
QVector<double> random(int count, double scale)
{
    QRandomGenerator generator(count);
    QVector<double> values(count);
    for (double &value : values)
        value = (generator.generateDouble() - 0.5) * scale;
    return values;
}

QVector<double> rising(int count, double from, double step)
{
    QVector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = from + i * step;
    return values;
}

QVector<double> reversed(QVector<double> values)
{
    std::reverse(values.begin(), values.end());
    return values;
}

} // namespace

class TestCurvePointData : public QObject
{
    Q_OBJECT

private slots:
    void boundingRectIsTheToolkitsBitForBit_data();
    void boundingRectIsTheToolkitsBitForBit();
};

void TestCurvePointData::boundingRectIsTheToolkitsBitForBit_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("none") << QVector<double>();
    QTest::newRow("one point") << QVector<double>{3.5};
    QTest::newRow("rising") << rising(1000, 0, 1);
    QTest::newRow("falling") << reversed(rising(1000, -3, 0.1));
    QTest::newRow("random") << random(1000, 2e3);
    // Doubles near 1e16 are 2 apart, so the width 1e16 + 2 - 0.1 cannot be held and rounds to 1e16
    // + 2.
    QTest::newRow("ends that round") << QVector<double>{0.1, 0.3, 0.7, 1e16, 1e16 + 2, 0.2};
    QTest::newRow("a start that rounds") << QVector<double>{1e17, 0.3, 5, 1e17 + 8};
    // From -1.7e308 to 1.5e308 is 3.2e308, more than a double can hold, so the width becomes
    // infinite.
    QTest::newRow("far apart") << QVector<double>{1e300, -1e300, 1e-300, 1.5e308, -1.7e308, 3};
    QTest::newRow("signed zeros") << QVector<double>{-0.0, 0.0, -0.0, 1, -0.0, -1, 0.0};
    QTest::newRow("starting at -0") << QVector<double>{-0.0, 2, 1, 3};
    // Comparisons with NaN are false, so the result can depend on where it stands among the
    // values; hence a row for each place.
    QTest::newRow("not a number first") << QVector<double>{notANumber, 1, 5, -2, 4};
    QTest::newRow("not a number within") << QVector<double>{1, 5, notANumber, 3, 2, 7, -1, 4};
    QTest::newRow("not a number last") << QVector<double>{1, 5, notANumber};
    QTest::newRow("infinities") << QVector<double>{2, infinity, 3, -infinity, 4, 1};
    QTest::newRow("only infinities") << QVector<double>{infinity, -infinity, infinity};
}

void TestCurvePointData::boundingRectIsTheToolkitsBitForBit()
{
    QFETCH(QVector<double>, values);
    // The two coordinates are measured apart: y runs the other way, scaled.
    QVector<double> ys = reversed(values);
    // The x values 0 to 999 give y values from -699.3 up to -0.0.
    for (double &y : ys)
        y *= -0.7;
    const QRectF expected = QwtPointArrayData(values, ys).boundingRect();
    const CurvePointData data(values, ys);
    // The second pass asks the same object again, so a repeated call has to give the same bits as
    // the first.
    for (int pass = 0; pass < 2; ++pass) {
        const QRectF rect = data.boundingRect();
        // 17 significant digits are enough to tell any two different doubles apart in the message.
        QVERIFY2(sameBits(rect.x(), expected.x()), qPrintable(QString::number(rect.x(), 'g', 17)));
        QVERIFY2(sameBits(rect.y(), expected.y()), qPrintable(QString::number(rect.y(), 'g', 17)));
        QVERIFY2(sameBits(rect.width(), expected.width()),
                 qPrintable(QString::number(rect.width(), 'g', 17)));
        QVERIFY2(sameBits(rect.height(), expected.height()),
                 qPrintable(QString::number(rect.height(), 'g', 17)));
    }
}

QTEST_MAIN(TestCurvePointData)
#include "tst_CurvePointData.moc"
