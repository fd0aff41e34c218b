/*
 * Checks a plot's grid from three sides: the tab-separated line it is saved as and loaded from,
 * the pixels it paints, and the zero lines it adds to its plot as markers. The text checks pass a
 * line through fields() to load() and compare it with what saveToString() gives back. The pixel
 * checks set scale divisions on a Grid that stands alone and paint it into an image through maps
 * where a value equals its pixel. Every test builds its own Plot or Grid, so the tests share no
 * state.
 */
#include "plot2d/Grid.h"
#include "plot2d/Plot.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_map.h>

namespace {

// What a fresh plot's grid saves: the tag, four flags, four pens as colour, style and width, two
// zero-line flags and two axis numbers, 21 fields in all. In loadAndSave() it also serves as the
// expected result for input that must change nothing.
const QString defaultLine = QStringLiteral(
    "grid\t0\t0\t0\t0\t#0000ff\t0\t0\t#a0a0a4\t2\t0\t#0000ff\t0\t0\t#a0a0a4\t2\t0\t0\t0\t2\t0\n");

QStringList fields(const QString &line)
{
    // trimmed() takes off the closing newline, which would otherwise stick to the last field.
    return line.trimmed().split(QLatin1Char('\t'));
}

// Maps the values 0 to 100 onto the pixels 0 to 100 in both directions.
QwtScaleMap identityMap()
{
    // The y map is not turned over as on a real canvas, so a horizontal line at value 70 lies on
    // row 70.
    QwtScaleMap map;
    map.setScaleInterval(0, 100);
    map.setPaintInterval(0, 100);
    return map;
}

//! The columns of a 101 x 101 canvas that \a grid draws vertical lines on, as pixels hit on
//! its row 5, and the rows of horizontal lines, as pixels hit on its column 5 (no line comes
//! so close to the edges).
QPair<QList<int>, QList<int>> drawnLines(const Grid &grid)
{
    // 101 pixels a side give each whole value from 0 to 100 its own pixel.
    QImage image(101, 101, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    grid.draw(&painter, identityMap(), identityMap(), QRectF(0, 0, 101, 101));
    painter.end();
    QList<int> columns, rows;
    for (int p = 0; p <= 100; ++p) {
        if (image.pixelColor(p, 5) != Qt::white)
            columns << p;
        if (image.pixelColor(5, p) != Qt::white)
            rows << p;
    }
    return {columns, rows};
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    void gridOfANewPlot()
    {
        Plot plot;
        QCOMPARE(plot.grid()->saveToString(), defaultLine);
        QCOMPARE(plot.grid()->plot(), &plot);
    }

    void loadAndSave_data()
    {
        // The older form has 13 fields with the tag: four flags, two pens and two zero-line flags;
        // two axis numbers may follow. Its two pens serve both directions: the first becomes pens
        // one and three of the saved line, the second pens two and four. Colours are table numbers
        // there, 1 giving #ff0000 and 3 giving #0000ff.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("saved");
        QTest::newRow("current form") << "grid\t1\t0\t1\t1\t#ff0000\t1\t2\t#00ff00\t3\t1\t"
                                         "#000080\t0\t3\t#808080\t2\t0\t0\t0\t3\t1"
                                      << "grid\t1\t0\t1\t1\t#ff0000\t1\t2\t#00ff00\t3\t1\t"
                                         "#000080\t0\t3\t#808080\t2\t0\t0\t0\t3\t1\n";
        // Style 7 is accepted but written back as 4, so saving does not always repeat the number
        // that was loaded.
        QTest::newRow("style 7 is dash-dot-dot")
            << "grid\t1\t1\t1\t1\t#ff0000\t7\t1\t#ff0000\t7\t1\t#ff0000\t7\t1\t#ff0000\t7\t1\t0\t0\t2\t0"
            << "grid\t1\t1\t1\t1\t#ff0000\t4\t1\t#ff0000\t4\t1\t#ff0000\t4\t1\t#ff0000\t4\t1\t0\t0\t2\t0\n";
        QTest::newRow("older form, colour table")
            << "grid\t1\t1\t0\t1\t1\t1\t2\t3\t2\t1\t0\t0"
            << "grid\t1\t1\t0\t1\t#ff0000\t1\t2\t#0000ff\t2\t1\t#ff0000\t1\t2\t#0000ff\t2\t1\t0\t0\t2\t0\n";
        QTest::newRow("older form with axes")
            << "grid\t1\t1\t0\t1\t1\t1\t2\t3\t2\t1\t0\t0\t3\t1"
            << "grid\t1\t1\t0\t1\t#ff0000\t1\t2\t#0000ff\t2\t1\t#ff0000\t1\t2\t#0000ff\t2\t1\t0\t0\t3\t1\n";
        // A field that does not read as a number counts as 0: the flag "x", the style "?" and the
        // width "-" all become 0, while the fields around them are kept.
        QTest::newRow("numbers that are not") << "grid\tx\t1\t1\t1\t1\t?\t-\t1\t1\t1\t0\t0"
                                              << "grid\t0\t1\t1\t1\t#ff0000\t0\t0\t#ff0000\t1\t1\t"
                                                 "#ff0000\t0\t0\t#ff0000\t1\t1\t0\t0\t2\t0\n";
        // QwtPlot numbers its axes 0 yLeft, 1 yRight, 2 xBottom and 3 xTop. The x field asks for 1
        // and the y field for 3, so both are refused and 2 and 0 stay.
        QTest::newRow("axes of the wrong direction keep theirs")
            << "grid\t0\t0\t0\t0\t#0000ff\t0\t0\t#a0a0a4\t2\t0\t#0000ff\t0\t0\t#a0a0a4\t2\t0\t0\t0\t1\t3"
            << defaultLine;
        // Twelve fields are one fewer than the older form needs, so nothing is applied, not even
        // the leading flags.
        QTest::newRow("too short: ignored")
            << "grid\t1\t1\t1\t1\t1\t1\t2\t3\t2\t1\t1" << defaultLine;
    }

    void loadAndSave()
    {
        QFETCH(QString, line);
        QFETCH(QString, saved);
        Plot plot;
        plot.grid()->load(fields(line));
        QCOMPARE(plot.grid()->saveToString(), saved);
    }

    void loadSetsTheZeroLines()
    {
        Plot plot;
        Grid *grid = plot.grid();
        // The last two of the 13 fields switch the zero lines on, and each line puts one marker on
        // the plot.
        grid->load(fields(QStringLiteral("grid\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t1")));
        QVERIFY(grid->xZeroLineEnabled());
        QVERIFY(grid->yZeroLineEnabled());
        QCOMPARE(plot.markers().size(), 2);
    }

    void gridOffAPlotIgnoresLines()
    {
        Grid grid;
        // This line has the full 13 fields, so its length is no reason to refuse it; what keeps
        // the flags off is the lack of a plot.
        grid.load(fields(QStringLiteral("grid\t1\t1\t1\t1\t1\t1\t2\t3\t2\t1\t1\t1")));
        grid.enableZeroLineY();
        QVERIFY(!grid.xMinEnabled());
        QVERIFY(!grid.xZeroLineEnabled());
        QVERIFY(!grid.yZeroLineEnabled());
    }

    void linesKeepAwayFromTheEdges()
    {
        Grid grid;
        // The painted rectangle spans 0 to 101, and lines nearer than 10 pixels to an edge are
        // dropped: 9 and 92 go, while 10 and 91 are exactly 10 away and stay.
        grid.setXDiv(QwtScaleDiv(0, 100, {}, {}, {9, 10, 50, 91, 92}));
        grid.setYDiv(QwtScaleDiv(0, 100, {}, {}, {8, 10, 90, 91}));
        const auto [columns, rows] = drawnLines(grid);
        QCOMPARE(columns, (QList<int>{10, 50, 91}));
        QCOMPARE(rows, (QList<int>{10, 90, 91}));
    }

    void minorLinesWithoutMajorOnes()
    {
        Grid grid;
        grid.enableX(false);
        grid.enableY(false);
        grid.enableXMin(true);
        // QwtScaleDiv takes minor, medium and major ticks in that order. Minor lines stand on both
        // the minor tick 20 and the medium tick 40; the major one at 60 must not appear.
        grid.setXDiv(QwtScaleDiv(0, 100, {20}, {40}, {60}));
        grid.setYDiv(QwtScaleDiv(0, 100, {20}, {40}, {60}));
        const auto [columns, rows] = drawnLines(grid);
        QCOMPARE(columns, (QList<int>{20, 40}));
        QCOMPARE(rows, QList<int>());
    }

    void eachDirectionHasItsPens()
    {
        Grid grid;
        grid.setMajorPen(QPen(Qt::red, 0));
        // Must follow setMajorPen(), which sets both directions and would overwrite the green pen.
        grid.setMajPenY(QPen(Qt::green, 0));
        grid.setXDiv(QwtScaleDiv(0, 100, {}, {}, {30}));
        grid.setYDiv(QwtScaleDiv(0, 100, {}, {}, {70}));
        QImage image(101, 101, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        grid.draw(&painter, identityMap(), identityMap(), QRectF(0, 0, 101, 101));
        painter.end();
        // Both points lie off the crossing at (30, 70), where the colour would depend on which
        // line is painted last.
        QCOMPARE(image.pixelColor(30, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 70), QColor(Qt::green));
    }

    void zeroLines()
    {
        Plot plot;
        Grid *grid = plot.grid();
        grid->enableZeroLineX();
        // Enabling a line that is already there must not add a second marker.
        grid->enableZeroLineX();
        QCOMPARE(plot.markers().size(), 1);
        const QwtPlotMarker *line = plot.markers().first();
        QCOMPARE(line->lineStyle(), QwtPlotMarker::VLine);
        QCOMPARE(line->xValue(), 0.0);
        QVERIFY(!line->testRenderHint(QwtPlotItem::RenderAntialiased));

        grid->enableZeroLineX(false);
        QVERIFY(!grid->xZeroLineEnabled());
        QVERIFY(plot.markers().isEmpty());
        QVERIFY(plot.itemList(QwtPlotItem::Rtti_PlotMarker).isEmpty());

        // Keys are not given twice, so the line comes back under a new one.
        grid->enableZeroLineX();
        QCOMPARE(plot.markerKeys(), QList<int>{2});
    }

    void zeroLineWidth_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<bool>("yAxesShown");
        QTest::addColumn<int>("width");
        // The rows show an order of preference: the frame's 4 wins over the axes' 3, the 3 counts
        // when there is no frame but a y axis is shown, and 1 is what remains.
        QTest::newRow("canvas frame") << 4 << true << 4;
        QTest::newRow("axes line") << 0 << true << 3;
        QTest::newRow("no frame, no y axes") << 0 << false << 1;
    }

    void zeroLineWidth()
    {
        QFETCH(int, frameWidth);
        QFETCH(bool, yAxesShown);
        QFETCH(int, width);
        Plot plot;
        qobject_cast<QwtPlotCanvas *>(plot.canvas())->setLineWidth(frameWidth);
        plot.setAxesLinewidth(3);
        plot.enableAxis(QwtPlot::yLeft, yAxesShown);
        plot.enableAxis(QwtPlot::xBottom, false); // the x axes do not count for a vertical line
        plot.grid()->enableZeroLineX();
        QCOMPARE(plot.markers().first()->linePen().width(), width);
    }

    void copy()
    {
        Plot source;
        source.grid()->load(fields(QStringLiteral(
            "grid\t1\t0\t1\t1\t#ff0000\t1\t2\t#00ff00\t3\t1\t#000080\t0\t3\t#808080\t2\t0\t1\t0\t3\t1")));
        Plot target;
        // The target starts with the y zero line and the source has just the x one. A single
        // marker at the end means that copy() took the first away as well as adding the second,
        // and that the null source changed nothing.
        target.grid()->enableZeroLineY();
        target.grid()->copy(source.grid());
        target.grid()->copy(nullptr);
        QCOMPARE(target.grid()->saveToString(), source.grid()->saveToString());
        QCOMPARE(target.markers().size(), 1);
    }
};

QTEST_MAIN(TestGrid)
#include "tst_Grid.moc"
