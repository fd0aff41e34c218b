/*
 * Checks the text markers of a layer: how codes in their text become curve, pie and vector
 * samples, what text remains, and how frame, fill and position behave. The fixtures build a layer
 * over a small worksheet with pinned scales and font, because the expected pixels are worked out
 * from margins and measured text sizes. A marker is painted alone on a white image, and the ink
 * helpers then reduce its colours to bounding rectangles that can be compared. The later tests
 * turn to the legend that a layer writes for itself and to how a marker keeps its pixel when
 * scales change.
 */
#include "common/CurveThrough.h"
#include "common/NumbersTable.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/QwtPieCurve.h"
#include "plot2d/VectorCurve.h"
#include "widgets/ColorBox.h"
#include "widgets/IconLoader.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <memory>

namespace {

const QColor lineColor(Qt::red);
const QColor symbolColor(Qt::blue);

// A layer over 0..10 on both axes once fixScales() has run, over a worksheet of
// \a columns, whose text markers get a pinned font and no frame.
struct LegendFixture {
    explicit LegendFixture(const QList<QVector<double>> &columns) : table(new NumbersTable(columns))
    { }

    void fixScales()
    {
        // The layout comes after the scales because axis labels take room from the canvas, and so
        // decide its size and the maps.
        layer.setScale(QwtPlot::xBottom, 0, 10);
        layer.setScale(QwtPlot::yLeft, 0, 10);
        plot()->updateLayout();
    }

    //! A text marker of \a text at canvas pixel (20, 20).
    Legend *pinnedLegend(const QString &text)
    {
        Legend *marker = layer.newLegend(text);
        // Font, frame and origin are all set here, so that expected positions can start from (20,
        // 20) and from text measured by lineSize() in the same font.
        marker->setFont(font);
        marker->setFrameStyle(0);
        marker->setOrigin(QPoint(20, 20));
        return marker;
    }

    Plot *plot() const { return layer.plotWidget(); }
    QwtScaleMap xMap() const { return plot()->canvasMap(QwtPlot::xBottom); }
    QwtScaleMap yMap() const { return plot()->canvasMap(QwtPlot::yLeft); }

    // The marker alone, drawn on white as the canvas would draw it.
    QImage drawn(const Legend *marker) const
    {
        // The image has the canvas's size and the maps are the canvas's own, so a canvas pixel and
        // an image pixel have the same coordinates.
        QImage image(plot()->canvas()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        marker->draw(&painter, xMap(), yMap(), image.rect());
        return image;
    }

    QSize lineSize(const QString &text) const
    {
        // Rounded to whole pixels, since the tests add these sizes to integer margins.
        const QSizeF size = QwtText(text).textSize(font);
        return QSize(qRound(size.width()), qRound(size.height()));
    }

    // Declared before the layer and so destroyed after it: the layer's curves go before the table
    // they were made from.
    std::unique_ptr<NumbersTable> table;
    Graph layer;
    const QFont font{QStringLiteral("DejaVu Sans"), 12};
};

// A red line curve of column B (no symbol) and a scatter curve of column C with blue square
// symbols, and a text marker.
struct LegendLayer : LegendFixture {
    explicit LegendLayer(int symbolSize = 9) : LegendFixture({{1, 2, 3}, {10, 20, 30}, {5, 6, 7}})
    {
        // The order matters to the tests: curve numbers in marker texts start at 1, so \c{1} is
        // this one and \c{2} the scatter curve, while setCurvePen() and setCurveSymbol() below
        // count from 0.
        layer.insertCurvesList(table->window, {"Table1_B"}, Graph::Line, 1, symbolSize);
        layer.insertCurvesList(table->window, {"Table1_C"}, Graph::Scatter, 1, symbolSize);
        layer.setCurvePen(0, QPen(lineColor, 1));
        layer.setCurveSymbol(1, QwtSymbol(QwtSymbol::Rect, QBrush(symbolColor), QPen(symbolColor),
                                          QSize(symbolSize, symbolSize)));
        // Runs once the curves are in, so that the scales end at 0 to 10 whatever the insertion
        // did to them.
        fixScales();
        legend = pinnedLegend(QString());
    }

    using LegendFixture::drawn;
    // Declaring drawn() here hides the base version that takes a marker, hence the using line
    // above.
    QImage drawn() const { return drawn(legend); }

    Legend *legend;
};

// The bounding rectangle of the pixels within \a area that pass \a test.
template <typename Test>
QRect inkWhere(const QImage &image, const QRect &area, Test test)
{
    // Starts as a null rectangle, which the union ignores. It is returned unchanged when no pixel
    // passes, so comparing with QRect() means "no such ink".
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(QColor(image.pixel(x, y))))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect inkOf(const QImage &image, const QColor &color)
{
    // The match is exact: a blended edge pixel would not count as the colour.
    return inkWhere(image, image.rect(), [&](const QColor &c) { return c == color; });
}

// Text, frames and shadows: the dark pixels, not the samples' red or blue.
QRect darkInk(const QImage &image, const QRect &area)
{
    return inkWhere(image, area, [](const QColor &c) {
        // All three channels must be dark. Pure red and pure blue each have one channel at 255, so
        // samples within the searched area do not disturb the text's bounds.
        return c.red() < 128 && c.green() < 128 && c.blue() < 128;
    });
}

QRect anyInk(const QImage &image)
{
    return inkWhere(image, image.rect(), [](const QColor &c) { return c != Qt::white; });
}

// Four rows of start points, end points and values, for pies and vector fields.
struct SampleLayer : LegendFixture {
    SampleLayer() : LegendFixture({{1, 2}, {1, 1}, {3, 3}, {2, 2}}) { fixScales(); }

    // The vertical centre of the first line of a text marker at y = 20.
    int firstCentre(const Legend *marker, const QString &firstLine) const
    {
        // Marker top, plus a margin of 5, plus half the line's height. The height is that of the
        // displayed text, without the code, since the code is not painted.
        return 20 + 5 + lineSize(marker->displayText(firstLine)).height() / 2;
    }
};

} // namespace

class TestLegend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set up once for all tests. The fixed locale keeps number formats, and with them the
        // widths of axis labels, the same on every machine.
        IconLoader::init();
        QLocale::setDefault(QLocale::c());
    }

    void curveSamplesStandBeforeTheirTexts_data()
    {
        QTest::addColumn<QString>("text");
        // The doubled backslash is C++ escaping; the marker sees \c{1}. Both spellings must give
        // identical samples and texts.
        QTest::newRow("braces") << "\\c{1}Data\n\\c{2}Fit";
        QTest::newRow("parentheses") << "\\c{1}Data\n\\l(2)Fit";
    }

    void curveSamplesStandBeforeTheirTexts()
    {
        QFETCH(QString, text);
        LegendLayer fixture;
        fixture.legend->setText(text);
        const QStringList lines = text.split('\n');
        QCOMPARE(fixture.legend->displayText(lines.at(0)), QStringLiteral("Data"));
        QCOMPARE(fixture.legend->displayText(lines.at(1)), QStringLiteral("Fit"));
        // The scatter curve's symbol is the widest.
        const int samples = 9;
        QCOMPARE(fixture.legend->sampleWidth(), samples);

        const QImage image = fixture.drawn();
        const QPoint topLeft = fixture.legend->rect().topLeft();
        QCOMPARE(topLeft, QPoint(20, 20));
        // A margin of 10 precedes the sample, which is 20 longer than the sample width. With 9
        // that puts the line at 30 and makes its length 29.
        const int left = topLeft.x() + 10;
        const int length = samples + 20;
        const QSize data = fixture.lineSize(QStringLiteral("Data"));
        const QSize fit = fixture.lineSize(QStringLiteral("Fit"));
        const int firstCentre = topLeft.y() + 5 + data.height() / 2;
        const int secondCentre = topLeft.y() + 5 + data.height() + fit.height() / 2;

        // Both end points are painted, so the line is 30 pixels wide, from 30 to 59, and one pixel
        // high.
        QCOMPARE(inkOf(image, lineColor), QRect(left, firstCentre, length + 1, 1));
        QCOMPARE(inkOf(image, symbolColor).center(), QPoint(left + length / 2, secondCentre));

        // The text begins 30 beyond the sample width: 30 + 9 + 30 = 69. That is 10 past the end of
        // the line at 59.
        const int textLeft = left + samples + 30;
        const int width = fixture.legend->rect().width();
        const QRect firstText =
            darkInk(image, QRect(topLeft.x(), topLeft.y() + 5, width, data.height()));
        const QRect secondText = darkInk(
            image, QRect(topLeft.x(), topLeft.y() + 5 + data.height(), width, fit.height()));
        for (const QRect &ink : {firstText, secondText}) {
            // A few pixels of play allow for the blank space that a glyph may have on its left.
            QVERIFY2(ink.left() >= textLeft && ink.left() <= textLeft + 3,
                     qPrintable(QString::number(ink.left())));
        }
        // The painted box is one pixel wider than rect(), and its width is what precedes the text,
        // 69 - 20 = 49, plus the wider text and a right margin of 10.
        QCOMPARE(width + 1, textLeft - topLeft.x() + data.width() + 10);
    }

    void pieSlicesShowTheirColours_data()
    {
        QTest::addColumn<bool>("onlyThePie");

        QTest::newRow("pie layer") << true;
        QTest::newRow("pie among other curves") << false;
    }

    void pieSlicesShowTheirColours()
    {
        QFETCH(bool, onlyThePie);

        SampleLayer fixture;
        auto *pie = new QwtPieCurve(fixture.table->window, QStringLiteral("Table1_A"));
        // Slices count up from this colour: slice 1 takes colour 3 and slice 2 takes colour 4, as
        // checked at the end.
        pie->setFirstColor(3);
        pie->setBrushStyle(Qt::SolidPattern);
        pie->setPen(QPen(Qt::red, 3));
        fixture.layer.insertPlotItem(pie, Graph::Pie);
        pie->loadData();
        if (!onlyThePie)
            fixture.layer.insertCurve(fixture.table->window, "Table1_A", "Table1_B", Graph::Line);
        const QString first = QStringLiteral("\\p{1} 1");
        const Legend *legend = fixture.pinnedLegend(first + QStringLiteral("\n\\p{2} 2"));
        // Pie lines give a width of 10 in both rows, even where the extra curve keeps the slice
        // boxes from being painted.
        QCOMPARE(legend->sampleWidth(), 10);

        const QImage image = fixture.drawn(legend);
        const int centre = fixture.firstCentre(legend, first);
        // The box runs from the left margin over the sample length of 10 + 20 pixels.
        const QRect box(30, centre - 4, 31, 11);
        QCOMPARE(QColor(image.pixel(box.center())),
                 QColor(onlyThePie ? ColorBox::color(3) : QColor(Qt::white)));
        if (onlyThePie) {
            QCOMPARE(QColor(image.pixel(box.topLeft())), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(box.bottomRight())), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(box.bottomRight() + QPoint(1, 1))), QColor(Qt::white));
            // centre - 25 is half the line height, so doubling it steps to the next line. Integer
            // halving may lose a pixel, for instance 18 for a height of 19, which still lands
            // inside the second box.
            const int lineHeight = 2 * (centre - 25);
            QCOMPARE(QColor(image.pixel(box.center() + QPoint(0, lineHeight))), ColorBox::color(4));
        }
    }

    void vectorSampleIsAnArrow_data()
    {
        QTest::addColumn<bool>("filled");

        QTest::newRow("filled head") << true;
        QTest::newRow("open head") << false;
    }

    void vectorSampleIsAnArrow()
    {
        QFETCH(bool, filled);

        SampleLayer fixture;
        auto *vectors = new VectorCurve(VectorCurve::XYXY, fixture.table->window, "Table1_A",
                                        "Table1_B", "Table1_C", "Table1_D");
        vectors->setColor(Qt::blue);
        vectors->fillArrowHead(filled);
        // The start points' symbols do not show in the sample.
        vectors->setSymbol(
            new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::red), QPen(Qt::red), QSize(9, 9)));
        fixture.layer.insertPlotItem(vectors, Graph::VectXYXY);
        QVERIFY(vectors->loadData());
        const QString first = QStringLiteral("\\c{1}Vectors");
        const Legend *legend = fixture.pinnedLegend(first);

        const QImage image = fixture.drawn(legend);
        const int centre = fixture.firstCentre(legend, first);
        // The arrow is as long as a line sample: it starts at the margin of 10, at pixel 30, and
        // is 20 longer than the sample width.
        const int tip = 30 + legend->sampleWidth() + 20;
        // The head sets the height, 4 pixels to each side of the shaft, and the tip is the last
        // blue column.
        QCOMPARE(inkOf(image, QColor(Qt::blue)),
                 QRect(QPoint(30, centre - 4), QPoint(tip, centre + 4)));
        QCOMPARE(inkOf(image, QColor(Qt::red)), QRect());
        // A point within the head but off the shaft: blue when the head is filled, background when
        // it is only outlined.
        QCOMPARE(QColor(image.pixel(tip - 2, centre - 1)), QColor(filled ? Qt::blue : Qt::white));
    }

    void sampleWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("symbolSize");
        QTest::addColumn<int>("width");

        // The size applies to the scatter curve alone. Curve 1 has no symbol, so its line asks for
        // no width.
        QTest::newRow("line without symbol") << "\\c{1}Data" << 9 << 0;
        QTest::newRow("scatter symbol") << "\\c{1}Data\n\\c{2}Fit" << 9 << 9;
        QTest::newRow("parentheses") << "\\l(2)Fit" << 9 << 9;
        // A code that names no curve, or holds no number, adds nothing to the width and is no
        // error.
        QTest::newRow("no such curve") << "\\c{3}x" << 9 << 0;
        QTest::newRow("not a number") << "\\c{two}x" << 9 << 0;
        QTest::newRow("title reference only") << "%(2)" << 9 << 0;
        // The symbol's width is kept within 3 to 15: 20 comes out as 15 and 1 as 3.
        QTest::newRow("wide symbol") << "\\c{2}Fit" << 20 << 15;
        QTest::newRow("small symbol") << "\\c{2}Fit" << 1 << 3;
        // Lines are taken in order, and a pie line sets the width to 10 whatever came before, even
        // the 15 of a wide symbol. In the next row the curve line comes second and brings the 10
        // up to 15.
        QTest::newRow("pie line after") << "\\c{2}Fit\n\\p{1} 1" << 20 << 10;
        QTest::newRow("pie line before") << "\\p{1} 1\n\\c{2}Fit" << 20 << 15;
    }

    void sampleWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, symbolSize);
        QFETCH(int, width);

        LegendLayer fixture(symbolSize);
        fixture.legend->setText(text);
        QCOMPARE(fixture.legend->sampleWidth(), width);
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");

        QTest::newRow("curve code") << "\\c{1}Data"
                                    << "Data";
        QTest::newRow("parentheses") << "\\l(2)Fit"
                                     << "Fit";
        // Just the code is cut; the space after it belongs to the text and stays.
        QTest::newRow("pie slice") << "\\p{3} 3"
                                   << " 3";
        QTest::newRow("missing curve keeps its code cut") << "\\c{7}Gone"
                                                          << "Gone";
        QTest::newRow("title") << "%(2) fitted"
                               << "Table1_C fitted";
        // One title is filled in per line, so a second reference is shown as typed.
        QTest::newRow("second title stays") << "%(2) and %(1)"
                                            << "Table1_C and %(1)";
        QTest::newRow("title after code") << "\\c{1}%(1)"
                                          << "Table1_B";
        // Valid numbers run from 1 to the number of curves, here 2. Both 3 and 0 leave the
        // reference standing, unlike a \c code, which is cut even when its curve is missing.
        QTest::newRow("title of no curve") << "%(3) x"
                                           << "%(3) x";
        QTest::newRow("title of curve 0") << "%(0) x"
                                          << "%(0) x";
        QTest::newRow("unclosed title") << "%(2 x"
                                        << "%(2 x";
        // Closing brackets without an opening code are ordinary text.
        QTest::newRow("plain") << "a) b}"
                               << "a) b}";
    }

    void displayText()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);

        LegendLayer fixture;
        QCOMPARE(fixture.legend->displayText(line), shown);
    }

    void framesAroundTheBox_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<int>("shadow");

        QTest::newRow("none") << 0 << true << false << 0;
        QTest::newRow("rectangle") << 1 << true << true << 0;
        QTest::newRow("shadow") << 2 << true << true << 4;
        // A style number outside 0 to 2 paints neither fill nor outline, which differs from style
        // 0, where the fill is still painted.
        QTest::newRow("unknown") << 3 << false << false << 0;
    }

    // The box that draw() paints is one pixel wider and higher than rect().
    void framesAroundTheBox()
    {
        QFETCH(int, style);
        QFETCH(bool, filled);
        QFETCH(bool, outlined);
        QFETCH(int, shadow);

        LegendLayer fixture;
        fixture.legend->setText(QStringLiteral("\\c{1}Data"));
        fixture.legend->setFrameStyle(style);
        fixture.legend->setBackgroundColor(Qt::yellow);
        const QImage image = fixture.drawn();
        const QRect rect = fixture.legend->rect();
        const QRect box(rect.topLeft(), rect.size() + QSize(1, 1));

        // Without a fill the ink is just the sample and text, which do not reach the box's edges,
        // so the comparison would say nothing.
        if (filled)
            QCOMPARE(anyInk(image), box.adjusted(0, 0, shadow, shadow));
        QCOMPARE(QColor(image.pixel(box.left() + 1, box.top() + 1)),
                 QColor(filled ? Qt::yellow : Qt::white));
        QCOMPARE(QColor(image.pixel(box.left(), box.center().y())), QColor(outlined ? Qt::black
                                                                           : filled ? Qt::yellow
                                                                                    : Qt::white));
        if (shadow) {
            // The shadow is the box moved 4 pixels right and down, with its first 1 pixel row and
            // column left out: at the right it begins at top + 5, at the bottom at left + 5.
            QCOMPARE(QColor(image.pixel(box.right() + 4, box.top() + 4)), QColor(Qt::white));
            QCOMPARE(QColor(image.pixel(box.right() + 4, box.top() + 5)), QColor(Qt::black));
            QCOMPARE(QColor(image.pixel(box.left() + 4, box.bottom() + 4)), QColor(Qt::white));
            QCOMPARE(QColor(image.pixel(box.left() + 5, box.bottom() + 4)), QColor(Qt::black));
        }

        const QwtScaleMap xMap = fixture.xMap();
        const QwtScaleMap yMap = fixture.yMap();
        // Scale values grow upwards while pixel rows grow downwards, so top is the larger value
        // and the height is top minus bottom. QRect::right() and bottom() are the last pixels
        // inside, one less than position plus size.
        const double left = xMap.invTransform(rect.left());
        const double top = yMap.invTransform(rect.top());
        QCOMPARE(fixture.legend->boundingRect(),
                 QRectF(left, top, xMap.invTransform(rect.right()) - left,
                        top - yMap.invTransform(rect.bottom())));
    }

    void backgroundColor_data()
    {
        QTest::addColumn<QList<QColor>>("colors");
        QTest::addColumn<QColor>("fill");

        // The same final call gives different results: black on a fresh marker leaves it unfilled,
        // but black after red is painted. backgroundColor() returns black both times, so the
        // colour alone does not tell the two apart.
        QTest::newRow("opaque black") << QList<QColor>{Qt::black} << QColor(Qt::white);
        QTest::newRow("red") << QList<QColor>{Qt::red} << QColor(Qt::red);
        QTest::newRow("black after red") << QList<QColor>{Qt::red, Qt::black} << QColor(Qt::black);
    }

    // Stored files keep "no fill" as opaque black, the colour of a fresh marker's empty brush.
    void backgroundColor()
    {
        QFETCH(QList<QColor>, colors);
        QFETCH(QColor, fill);

        LegendLayer fixture;
        Legend marker(fixture.plot());
        marker.setText(QStringLiteral("x"));
        marker.setOrigin(QPoint(20, 20));
        for (const QColor &color : colors)
            marker.setBackgroundColor(color);
        QCOMPARE(marker.backgroundColor(), colors.last());
        const QImage image = fixture.drawn(&marker);
        // Two pixels in from the corner is past the outline and still short of the text, which
        // starts after the margins of 10 and 5.
        const QPoint inside = marker.rect().topLeft() + QPoint(2, 2);
        QCOMPARE(QColor(image.pixel(inside)), fill);
    }

    void originReturnsWhileInsideTheAxes_data()
    {
        QTest::addColumn<bool>("nearRightEdge");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("follows");

        QTest::newRow("inside both axes") << false << 40 << true;
        // The zoom gives the left axis longer labels, which narrows the canvas.
        QTest::newRow("beyond the narrowed canvas") << true << 40 << false;
        QTest::newRow("above the canvas") << false << -10 << false;
    }

    void originReturnsWhileInsideTheAxes()
    {
        QFETCH(bool, nearRightEdge);
        QFETCH(int, y);
        QFETCH(bool, follows);

        LegendLayer fixture;
        fixture.legend->setText(QStringLiteral("note"));
        const int canvasWidth = fixture.plot()->canvas()->width();
        // Five pixels from the right edge is inside the canvas now, but outside once the longer
        // labels take their room.
        const QPoint origin(nearRightEdge ? canvasWidth - 5 : 40, y);
        fixture.legend->setOrigin(origin);
        // The position in scale values, kept to show that a marker which cannot return to its
        // pixel is left where it was on the axes.
        const QPointF before = fixture.legend->value();

        fixture.layer.setScale(QwtPlot::yLeft, 999990, 1000010);
        fixture.plot()->updateLayout();
        // Confirms that the zoom really narrowed the canvas past the origin; otherwise the row
        // would check the ordinary case again.
        if (nearRightEdge)
            QVERIFY(fixture.plot()->canvas()->width() < origin.x());
        fixture.legend->updateOrigin();
        // The stored pixel survives in every row, even where updateOrigin() does not move the
        // marker to it. That is what allows the return after the scale is restored.
        QCOMPARE(fixture.legend->origin(), origin);
        if (follows)
            QCOMPARE(fixture.legend->rect().topLeft(), origin);
        else
            QCOMPARE(fixture.legend->value(), before);

        // With the old scale back, all rows end at the original pixel: the followers are moved
        // there, and for the others the unchanged scale position maps to it again.
        fixture.layer.setScale(QwtPlot::yLeft, 0, 10);
        fixture.plot()->updateLayout();
        fixture.legend->updateOrigin();
        QCOMPARE(fixture.legend->rect().topLeft(), origin);
    }

    void layerLegendListsItsCurves()
    {
        LegendLayer f;
        const int textMarker = f.layer.selectedMarkerKey();
        // The fixture's text marker is not the layer's legend; newLegend() without a text is what
        // creates one.
        QVERIFY(!f.layer.legend());
        QSignalSpy changes(&f.layer, &Graph::modifiedGraph);

        Legend *first = f.layer.newLegend();
        // One line per curve, each a numbered code followed by the curve's title, and a newline
        // after the last line too.
        QCOMPARE(first->text(), QStringLiteral("\\c{1}Table1_B\n\\c{2}Table1_C\n"));
        QCOMPARE(first->origin(), QPoint(10, 10));
        QCOMPARE(f.layer.legend(), first);
        // Adding the legend leaves the selection on the earlier text marker, and the layer reports
        // the change once.
        QCOMPARE(f.layer.selectedMarkerKey(), textMarker);
        QCOMPARE(changes.count(), 1);

        // The older legend stays as a text marker.
        Legend *second = f.layer.newLegend();
        QCOMPARE(f.layer.legend(), second);
        // The fixture's marker and the two legends, with keys in order of creation, so index 1 is
        // the first legend.
        QCOMPARE(f.layer.textMarkerKeys().size(), 3);
        QCOMPARE(f.layer.textMarker(f.layer.textMarkerKeys().at(1)), first);
    }

    void pieLegendNumbersItsSlices()
    {
        Graph layer;
        layer.insertPlotItem(curveThrough({{0, 4}, {1, 5}, {2, 6}}, Graph::Pie), Graph::Pie);
        QCOMPARE(layer.newLegend()->text(), QStringLiteral("\\p{1} 1\n\\p{2} 2\n\\p{3} 3\n"));
    }

    void originCoordKeepsItsPixel()
    {
        LegendLayer fixture;
        fixture.legend->setOriginCoord(2.5, 7.5);
        // The coordinates are turned into the nearest whole pixel, and the marker is then held by
        // that pixel.
        const QPoint pixel(qRound(fixture.xMap().transform(2.5)),
                           qRound(fixture.yMap().transform(7.5)));
        QCOMPARE(fixture.legend->origin(), pixel);
        QCOMPARE(fixture.legend->rect().topLeft(), pixel);

        // The plot's own rescale: the layer's would put the marker back at its pixel.
        fixture.plot()->setAxisScale(QwtPlot::xBottom, 0, 20);
        fixture.plot()->replot();
        // On the 0 to 20 axis 2.5 lies at an eighth of the width instead of a quarter, yet the
        // pixel must not move: setting the coordinates the marker already has changes nothing.
        fixture.legend->setOriginCoord(2.5, 7.5);
        QCOMPARE(fixture.legend->origin(), pixel);
    }
};

// The class is declared in a source file, so the moc output is included below it; without that the
// meta-object code would be missing at link time.
QTEST_MAIN(TestLegend)
#include "tst_Legend.moc"
