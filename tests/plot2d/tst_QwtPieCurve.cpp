/*
 * Checks a pie chart by its pixels and by the numbers it loads from a table column. A helper
 * builds and loads a pie without a plot, another draws it on an image filled with one known
 * colour, and a third finds the pixels that differ from that colour; the tests then compare slice
 * colours or the extent of the drawing. The loading test puts its pie on a real layer instead, to
 * see that it stays there.
 */
#include "common/NumbersTable.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtPieCurve.h"
#include "widgets/ColorBox.h"
#include "widgets/IconLoader.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <qwt_scale_map.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double empty = std::nan("");
// Has to differ from the slice and outline colours, since a pixel of this colour counts as not
// drawn.
const QColor background(1, 2, 3);

// The first colour is set before the load. The table is only borrowed: the tests declare it before
// the pie, so that the pie is destroyed first.
std::unique_ptr<QwtPieCurve> pieOf(const NumbersTable &table, int firstColor = 0)
{
    auto pie = std::make_unique<QwtPieCurve>(table.window, QStringLiteral("Table1_A"));
    pie->setFirstColor(firstColor);
    pie->loadData();
    return pie;
}

// The pie drawn into \a canvas of an image of \a size.
QImage drawn(const QwtPieCurve &pie, const QSize &size, const QRect &canvas)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    // Default scale maps are enough, because the position and size of the pie follow from the
    // canvas rectangle.
    pie.draw(&painter, QwtScaleMap(), QwtScaleMap(), canvas);
    return image;
}

// Gives the smallest rectangle around the pixels that differ from the background. It starts null,
// and uniting a null rectangle with another gives the other, so an untouched image returns a null
// rectangle.
QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QVector<double> values(const QwtPlotCurve &curve)
{
    QVector<double> all;
    for (size_t i = 0; i < curve.dataSize(); ++i)
        all << curve.sample(i).y();
    return all;
}

} // namespace

class TestQwtPieCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        QLocale::setDefault(QLocale::c());
    }

    // Colours advance by one for each value and start again after index 23. With 1, 1, 2 the
    // quarters take 23 and 0 and the half takes 1, covering both left quadrants. With 1, 0, 1 the
    // zero has no area but uses up index 2, so the left half gets 3.
    void slicesRunClockwiseFromTwelve_data()
    {
        QTest::addColumn<QVector<double>>("cells");
        QTest::addColumn<int>("firstColor");
        // The colour table indexes of the quadrants top right, bottom right, bottom left and
        // top left.
        QTest::addColumn<QVector<int>>("quadrants");

        QTest::newRow("quarter, quarter, half")
            << QVector<double>{1, 1, 2} << 23 << QVector<int>{23, 0, 1, 1};
        QTest::newRow("a zero takes a colour")
            << QVector<double>{1, 0, 1} << 1 << QVector<int>{1, 1, 3, 3};
    }

    void slicesRunClockwiseFromTwelve()
    {
        QFETCH(QVector<double>, cells);
        QFETCH(int, firstColor);
        QFETCH(QVector<int>, quadrants);

        NumbersTable table({cells});
        const auto pie = pieOf(table, firstColor);
        const QImage image = drawn(*pie, QSize(200, 200), QRect(0, 0, 200, 200));
        const QPoint centre(99, 99);
        // One probe in the middle of each quadrant, about 42 pixels from the centre, clear of the
        // slice borders and the outline. Pixel rows grow downwards, so a negative y is the upper
        // half.
        const QPoint probes[] = {{30, -30}, {30, 30}, {-30, 30}, {-30, -30}};
        for (int q = 0; q < 4; ++q) {
            QCOMPARE(QColor(image.pixel(centre + probes[q])), ColorBox::color(quadrants.at(q)));
        }
    }

    // A slice is a share of the sum, so a sum of zero or infinity leaves no shares to draw. The
    // pie keeps its values all the same.
    void pieWithoutAWholeDrawsNothing_data()
    {
        QTest::addColumn<QVector<double>>("cells");

        QTest::newRow("zeros") << QVector<double>{0, 0};
        QTest::newRow("cancelling") << QVector<double>{2, -2};
        QTest::newRow("infinite") << QVector<double>{1, std::numeric_limits<double>::infinity()};
    }

    void pieWithoutAWholeDrawsNothing()
    {
        QFETCH(QVector<double>, cells);

        NumbersTable table({cells});
        const auto pie = pieOf(table);
        QCOMPARE(int(pie->dataSize()), cells.size());
        QVERIFY(inkOf(drawn(*pie, QSize(200, 200), QRect(0, 0, 200, 200))).isNull());
    }

    void pieFillsItsCanvas_data()
    {
        QTest::addColumn<QRect>("canvas");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("half");

        // The radius 100 gives a diameter of 2 × trunc(0.4 × 300): 240 pixels.
        QTest::newRow("400 by 300") << QRect(0, 0, 400, 300) << 100 << QPoint(199, 149) << 120;
        QTest::newRow("radius 50") << QRect(0, 0, 400, 300) << 50 << QPoint(199, 149) << 60;
        QTest::newRow("radius 60") << QRect(0, 0, 400, 300) << 60 << QPoint(199, 149) << 72;
        // By the rule above the diameter would be 2 × trunc(0.6 × 300) = 360 pixels, more than the
        // canvas height of 300, so it is held to 298.
        QTest::newRow("radius 150 stays on the canvas")
            << QRect(0, 0, 400, 300) << 150 << QPoint(199, 149) << 149;
        // An export draws the canvas elsewhere on its page.
        QTest::newRow("moved canvas") << QRect(100, 50, 400, 300) << 100 << QPoint(299, 199) << 120;
    }

    // The ink of the pie reaches one pixel further for the outline.
    void pieFillsItsCanvas()
    {
        QFETCH(QRect, canvas);
        QFETCH(int, radius);
        QFETCH(QPoint, centre);
        QFETCH(int, half);

        NumbersTable table({{1, 2, 3}});
        const auto pie = pieOf(table);
        pie->setRadius(radius);
        // The image is larger than any of the canvases, including the moved one that ends at 500
        // by 350, so ink outside the canvas would be seen rather than clipped away.
        const QRect ink = inkOf(drawn(*pie, QSize(600, 400), canvas));
        QCOMPARE(ink, QRect(centre - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1)));
    }

    // An end row of -1 means up to the last row, and an end past the table is cut to it. A start
    // after the end selects no row, which still counts as a successful load. Cells that are empty
    // or hold no number are skipped and leave no gap.
    void loadKeepsTheNumbers_data()
    {
        QTest::addColumn<QVector<double>>("cells");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("endRow");
        QTest::addColumn<QVector<double>>("values");

        QTest::newRow("empty cells")
            << QVector<double>{1, empty, 3} << QString() << 0 << -1 << QVector<double>{1, 3};
        QTest::newRow("texts") << QVector<double>{0, 0, 0} << "2;x;4.5" << 0 << -1
                               << QVector<double>{2, 4.5};
        QTest::newRow("rows past the end")
            << QVector<double>{1, 2, 3} << QString() << 1 << 99 << QVector<double>{2, 3};
        QTest::newRow("no row") << QVector<double>{1, 2, 3} << QString() << 2 << 1
                                << QVector<double>();
    }

    // Even a pie without values stays on its layer.
    void loadKeepsTheNumbers()
    {
        QFETCH(QVector<double>, cells);
        QFETCH(QString, texts);
        QFETCH(int, startRow);
        QFETCH(int, endRow);
        QFETCH(QVector<double>, values);

        NumbersTable table({cells});
        if (!texts.isEmpty()) {
            // The column becomes a text column before its cells are written, so that "x" can be
            // stored as it is.
            table.column(0)->setColumnMode(Kelvaro::Text);
            const QStringList cellTexts = texts.split(';');
            for (int row = 0; row < cellTexts.size(); ++row)
                table.column(0)->setTextAt(row, cellTexts.at(row));
        }
        Graph layer;
        // The layer takes the pie over in the next call, so the test does not delete it. Inserting
        // before loading lets the checks below see whether a load without values removes it.
        auto *pie = new QwtPieCurve(table.window, QStringLiteral("Table1_A"), startRow, endRow);
        layer.insertPlotItem(pie, Graph::Pie);
        QVERIFY(pie->loadData());
        // The leading colons reach the helper function, which the fetched variable of the same
        // name hides.
        QCOMPARE(::values(*pie), values);
        QCOMPARE(layer.curves(), 1);
        QCOMPARE(pie->plotAssociation(), QStringLiteral("Table1_A"));
    }

    void patternKeepsTheBrushColor()
    {
        NumbersTable table({{1}});
        const auto pie = pieOf(table);
        QCOMPARE(pie->type(), int(Graph::Pie));
        pie->setBrush(QBrush(Qt::red, Qt::SolidPattern));
        // Changing the pattern must touch only the style: the red set just before has to survive.
        pie->setBrushStyle(Qt::Dense4Pattern);
        QCOMPARE(pie->brush(), QBrush(Qt::red, Qt::Dense4Pattern));
    }
};

QTEST_MAIN(TestQwtPieCurve)
#include "tst_QwtPieCurve.moc"
