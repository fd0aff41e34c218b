/*
 * Checks how a histogram sorts a table column into bins, which statistics it keeps and which
 * pixels its bars cover. The usual path is a one-column table with a curve on it, a call of
 * setBinning() where the automatic bins are not wanted, then loadData(), which has to run before
 * points or statistics are compared. Many tests come in pairs: a data function lists the rows and
 * the function of the same name without the suffix fetches them and runs once for each row.
 * Expected counts are listed from the lowest bin upwards.
 */
#include "common/CurvePoints.h"
#include "common/NumbersTable.h"
#include "common/ShapeRecorder.h"
#include "plot2d/QwtHistogram.h"
#include "widgets/IconLoader.h"

#include <QPainter>
#include <QtTest>

#include <qwt_scale_map.h>

#include <cmath>
#include <memory>

namespace {

// Marks an empty cell in the lists of values; one test also passes it as a bin size that is not a
// number.
constexpr double empty = std::nan("");

// The curve holds one point for each bin, x being the lower edge and y the count, so the y values
// alone are the counts in bin order.
QVector<double> counts(const QwtPlotCurve &curve)
{
    QVector<double> all;
    for (const QPointF &point : curvePoints(curve))
        all << point.y();
    return all;
}

// A histogram of column A.
struct Histogram {
    explicit Histogram(const QVector<double> &values)
        : table(std::make_unique<NumbersTable>(QList<QVector<double>>{values})),
          curve(table->window, QStringLiteral("Table1_A"))
    { }

    // Declared before the curve because members are initialised in this order and the curve is
    // built from table->window. Destruction runs the other way, so the curve goes before its
    // table.
    std::unique_ptr<NumbersTable> table;
    QwtHistogram curve;
};

} // namespace

class TestQwtHistogram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // The C locale fixes the decimal point, so that a text such as "1.5" is read as a number
        // on a machine of any language.
        QLocale::setDefault(QLocale::c());
    }

    // The binning column holds begin, end and bin size. The range runs between whole numbers and
    // is cut into ten bins. For 1, 2, 3, 4 the size is (4 - 1) / 10 = 0.3: the value 2 lies (2 -
    // 1) / 0.3 = 3.33 bins from the beginning and counts in bin 3, the value 3 at 6.67 in bin 6,
    // and 4 would start bin 10 but is kept in bin 9.
    void automaticBinning_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QVector<double>>("binning");
        QTest::addColumn<QVector<double>>("expected");

        // A largest value on the end is counted in the last bin, as numpy.histogram(values,
        // bins=10, range=(begin, end)) counts it.
        QTest::newRow("whole numbers") << QVector<double>{1, 2, 3, 4} << QVector<double>{1, 4, 0.3}
                                       << QVector<double>{1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
        QTest::newRow("1 to 5, four of each")
            << QVector<double>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5}
            << QVector<double>{1, 5, 0.4} << QVector<double>{4, 0, 4, 0, 0, 4, 0, 4, 0, 4};
        QTest::newRow("equal values inside a unit")
            << QVector<double>{2.5, 2.5, 2.5} << QVector<double>{2, 3, 0.1}
            << QVector<double>{0, 0, 0, 0, 0, 3, 0, 0, 0, 0};
        // Rounding down and up both give 3 here, which would leave a range of no width, so the end
        // moves up to 4.
        QTest::newRow("equal whole numbers span one unit")
            << QVector<double>{3, 3, 3} << QVector<double>{3, 4, 0.1}
            << QVector<double>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("empty cells are left out")
            << QVector<double>{empty, 0.5, empty, 1.5} << QVector<double>{0, 2, 0.2}
            << QVector<double>{0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    }

    void automaticBinning()
    {
        QFETCH(QVector<double>, values);
        QFETCH(QVector<double>, binning);
        QFETCH(QVector<double>, expected);

        Histogram histogram(values);
        QVERIFY(histogram.curve.loadData());
        QCOMPARE(histogram.curve.begin(), binning.at(0));
        QCOMPARE(histogram.curve.end(), binning.at(1));
        QCOMPARE(histogram.curve.binSize(), binning.at(2));
        QCOMPARE(counts(histogram.curve), expected);
        // The second point lies one bin size past the beginning, which shows that points stand on
        // lower edges and not on bin centres.
        QCOMPARE(histogram.curve.sample(1).x(), binning.at(0) + binning.at(2));
    }

    // numpy's mean, std (ddof 0: the values are the whole population), min and max of all
    // the values, whatever the bins hold.
    void statisticsOfTheData_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<bool>("autoBinning");
        QTest::addColumn<QVector<double>>("expected");

        QTest::newRow("automatic binning") << QVector<double>{1, 2, 3, 4} << true
                                           << QVector<double>{2.5, 1.1180339887498949, 1, 4};
        QTest::newRow("1 to 5, four of each")
            << QVector<double>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5} << true
            << QVector<double>{3, 1.4142135623730951, 1, 5};
        // With bins of 2 from 0, the value -0.1 is in no bin, yet it is the minimum and counts in
        // the mean: 35.7 / 6 = 5.95.
        QTest::newRow("values outside the user's bins")
            << QVector<double>{0, 1.9, 10, 11.9, 12, -0.1} << false
            << QVector<double>{5.9499999999999993, 5.4285510651247133, -0.1, 12};
    }

    void statisticsOfTheData()
    {
        QFETCH(QVector<double>, values);
        QFETCH(bool, autoBinning);
        QFETCH(QVector<double>, expected);

        Histogram histogram(values);
        // The arguments are the automatic flag, bin size, begin and end. The call comes before
        // loadData() because the load sorts the values by the binning in force.
        if (!autoBinning)
            QVERIFY(histogram.curve.setBinning(false, 2, 0, 10));
        QVERIFY(histogram.curve.loadData());
        QCOMPARE(histogram.curve.mean(), expected.at(0));
        QCOMPARE(histogram.curve.standardDeviation(), expected.at(1));
        QCOMPARE(histogram.curve.minimum(), expected.at(2));
        QCOMPARE(histogram.curve.maximum(), expected.at(3));
    }

    void boundsHoldEveryBar()
    {
        Histogram histogram({1, 2, 3, 4});
        QVERIFY(histogram.curve.loadData());
        const QRectF rect = histogram.curve.boundingRect();
        QCOMPARE(rect.left(), 1.0);
        QCOMPARE(rect.right(), 4.0);
        QCOMPARE(rect.top(), 0.0);
        // The tallest bar counts 1, so the bounds leave 0.2 of free room above it. In a QRectF of
        // data coordinates the bottom is the larger y.
        QCOMPARE(rect.bottom(), 1.2);
    }

    // The end given by the user is where the last bin starts, not where it stops: 0 to 10 by 2
    // makes six bins, starting at 0, 2, 4, 6, 8 and 10. The last one takes 10, 11.9 and 12, the
    // first takes 0 and 1.9, and -0.1 is left out.
    void userBinningReachesPastTheEnd()
    {
        Histogram histogram({0, 1.9, 10, 11.9, 12, -0.1});
        QVERIFY(histogram.curve.setBinning(false, 2, 0, 10));
        QVERIFY(histogram.curve.loadData());
        // The last bin [10, 12] holds its upper edge, as in numpy.histogram.
        QCOMPARE(curvePoints(histogram.curve),
                 (QVector<QPointF>{{0, 2}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 3}}));
        QVERIFY(!histogram.curve.autoBinning());
        QCOMPARE(histogram.curve.end(), 10.0);
    }

    void valuesOnEdgesFallInTheBinTheyStart()
    {
        // Edges of a tenth are rounded: 3 * 0.1 is a little more than 0.3, which so belongs to
        // the bin below, though equal widths put it in the next.
        Histogram histogram({0.3, 0.6, 0.7, 0.1, 1.1, 0});
        QVERIFY(histogram.curve.setBinning(false, 0.1, 0, 1));
        QVERIFY(histogram.curve.loadData());
        // Eleven bins start at 0, 0.1 and so on up to 1. The values 0.6 and 0.7 also lie just
        // below their rounded edges 6 * 0.1 and 7 * 0.1, so they count in bins 5 and 6. The value
        // 1.1 is the upper edge of the last bin and stays in it.
        QCOMPARE(counts(histogram.curve), (QVector<double>{1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1}));
    }

    // Two equal values are too few, while the automatic binning rows show that three equal values,
    // or two different ones, are enough.
    void tooFewValues_data()
    {
        QTest::addColumn<QVector<double>>("values");

        QTest::newRow("none") << QVector<double>{empty};
        QTest::newRow("one") << QVector<double>{3};
        QTest::newRow("two equal") << QVector<double>{3, 3};
    }

    void tooFewValues()
    {
        QFETCH(QVector<double>, values);

        // A good load comes first, so that the failing one has points to replace and statistics to
        // keep.
        Histogram histogram({1, 2, 3, 4});
        QVERIFY(histogram.curve.loadData());
        // The four added empty cells overwrite what is left of the first four values; without them
        // old numbers would stay below the new ones and the load would succeed.
        setCells(histogram.table->column(0), values + QVector<double>(4, empty));
        QVERIFY(!histogram.curve.loadData());
        QCOMPARE(curvePoints(histogram.curve), (QVector<QPointF>{{0, 0}, {0, 0}}));
        // The statistics are those of the last load that succeeded.
        QCOMPARE(histogram.curve.mean(), 2.5);
    }

    void textsThatAreNoNumbersAreLeftOut()
    {
        Histogram histogram({empty, empty, empty});
        setTexts(histogram.table->column(0), {"1.5", "abc", "2.5"});
        QVERIFY(histogram.curve.loadData());
        QCOMPARE(histogram.curve.begin(), 1.0);
        QCOMPARE(histogram.curve.end(), 3.0);
        // The two numbers give the range 1 to 3 and bins of 0.2: 1.5 lies 2.5 bins from the
        // beginning and 2.5 lies 7.5, so they count in bins 2 and 7.
        QCOMPARE(counts(histogram.curve), (QVector<double>{0, 0, 1, 0, 0, 0, 0, 1, 0, 0}));
    }

    void unusableBinningIsRefused_data()
    {
        QTest::addColumn<double>("binSize");
        QTest::addColumn<double>("end");

        QTest::newRow("zero") << 0.0 << 10.0;
        QTest::newRow("negative") << -1.0 << 10.0;
        QTest::newRow("not a number") << empty << 10.0;
        QTest::newRow("infinite") << HUGE_VAL << 10.0;
        QTest::newRow("so small the count overflows") << 1e-300 << 10.0;
        // The beginning is 0 in these rows, so bins of 1 up to a last start of 1e6 would be
        // 1000001, one above the limit.
        QTest::newRow("more than a million bins") << 1.0 << 1e6;
        QTest::newRow("end before the beginning") << 1.0 << -2.0;
        QTest::newRow("infinite end") << 1.0 << HUGE_VAL;
    }

    void unusableBinningIsRefused()
    {
        QFETCH(double, binSize);
        QFETCH(double, end);

        Histogram histogram({1, 2, 3, 4});
        QVERIFY(histogram.curve.loadData());
        const QVector<QPointF> before = curvePoints(histogram.curve);
        // A refused call must change nothing: the curve stays automatic with its size of 0.3, and
        // a new load gives the same points as before.
        QVERIFY(!histogram.curve.setBinning(false, binSize, 0, end));
        QVERIFY(histogram.curve.autoBinning());
        QCOMPARE(histogram.curve.binSize(), 0.3);
        QVERIFY(histogram.curve.loadData());
        QCOMPARE(curvePoints(histogram.curve), before);

        // A million bins is the most.
        QVERIFY(histogram.curve.setBinning(false, 1, 0, 999999));
    }

    void binsTooNarrowForTheirEdgesKeepThePoints()
    {
        Histogram histogram({1, 2, 3, 4});
        QVERIFY(histogram.curve.loadData());
        const QVector<QPointF> before = curvePoints(histogram.curve);
        // Edges a unit apart cannot be told apart at this size.
        QVERIFY(histogram.curve.setBinning(false, 1, 1e17, 1e17 + 5));
        QVERIFY(!histogram.curve.loadData());
        QCOMPARE(curvePoints(histogram.curve), before);
    }

    void copyTakesTheBinningOnly()
    {
        Histogram source({1, 2, 3, 4});
        QVERIFY(source.curve.setBinning(false, 2, 0, 10));
        source.curve.setGap(10);
        QVERIFY(source.curve.loadData());

        Histogram copy({5, 6});
        copy.curve.copy(&source.curve);
        QVERIFY(!copy.curve.autoBinning());
        QCOMPARE(copy.curve.binSize(), 2.0);
        QCOMPARE(copy.curve.end(), 10.0);
        QCOMPARE(copy.curve.gap(), 10);
        // The copy has not been loaded, so its mean is still 0 and not the 2.5 of the source.
        QCOMPARE(copy.curve.mean(), 0.0);
        QCOMPARE(copy.curve.plotAssociation(), QStringLiteral("dummy(X),Table1_A(Y)"));
    }

    void barsStartAtTheLowerEdges_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<QRectF>>("expected");

        // Pixel 200 is 0, 40 pixels a unit; the counts go up from pixel 200.
        QTest::newRow("half the gap and the offset move them right")
            << QVector<double>{0.5, 1.5, 1.5, 2.5} << 2.0 << 20 << 25
            << QList<QRectF>{QRectF(212, 160, 32, 40), QRectF(252, 120, 32, 80),
                             QRectF(292, 160, 32, 40)};
        QTest::newRow("one bin is as wide as the bin size")
            << QVector<double>{0.2, 0.7} << 0.5 << 0 << 0
            << QList<QRectF>{QRectF(200, 120, 40, 80)};
    }

    void barsStartAtTheLowerEdges()
    {
        QFETCH(QVector<double>, values);
        QFETCH(double, end);
        QFETCH(int, gap);
        QFETCH(int, offset);
        QFETCH(QList<QRectF>, expected);

        Histogram histogram(values);
        QVERIFY(histogram.curve.setBinning(false, 1, 0, end));
        QVERIFY(histogram.curve.loadData());
        // Set after the load on purpose: both act when the bars are drawn and need no new binning.
        histogram.curve.setGap(gap);
        histogram.curve.setOffset(offset);

        QwtScaleMap xMap;
        xMap.setScaleInterval(-5, 5);
        xMap.setPaintInterval(0, 400);
        QwtScaleMap yMap = xMap;
        // The paint interval is reversed because pixel rows grow downwards while counts grow
        // upwards.
        yMap.setPaintInterval(400, 0);
        ShapeRecorder device(400, 400);
        QPainter painter(&device);
        histogram.curve.draw(&painter, xMap, yMap, QRectF());
        QCOMPARE(device.rects, expected);
    }
};

QTEST_MAIN(TestQwtHistogram)
#include "tst_QwtHistogram.moc"
