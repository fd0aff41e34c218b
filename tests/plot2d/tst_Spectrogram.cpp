/*
 * Checks a spectrogram plot item from several sides: the contour levels it derives from a matrix,
 * the text block it writes and reads, the colour bar it puts on a plot axis, the image it renders
 * and what it does when its matrix changes. Many tests share a fixture that owns a matrix, a layer
 * with the item on it and a second, empty layer that restored blocks go into. Restored items are
 * mostly compared as saved text, so the writer serves as the measure for the reader. Slots ending
 * in _data supply the rows for the slot of the same name.
 */
#include "common/MatrixWindow.h"
#include "matrix/MatrixLookup.h"
#include "plot2d/Graph.h"
#include "plot2d/MatrixData.h"
#include "plot2d/Plot.h"
#include "plot2d/Spectrogram.h"

#include <QtTest>

#include <qwt_color_map.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

#include <cmath>
#include <memory>

namespace {

using Rows = QVector<QVector<double>>;

// Finds the one matrix window of a test under the name "M".
struct OneMatrix : MatrixLookup {
    explicit OneMatrix(Matrix *matrix) : window(matrix) { }
    Matrix *matrix(const QString &name) const override
    {
        return name == QLatin1String("M") ? window : nullptr;
    }
    Matrix *window;
};

// A layer showing a spectrogram of a 2 x 2 matrix of 1 to 4 over x and y from 0 to 2.
struct Layer {
    // The item already exists here, since member initialisers run before this body. The layer gets
    // the raw pointer and the fixture never deletes it, so a test that removes the item must not
    // use spectrogram afterwards.
    Layer() { layer.insertPlotItem(spectrogram, Graph::ColorMap); }

    QwtPlot *plot() const { return layer.plotWidget(); }
    QwtScaleWidget *scale(int axis) const { return plot()->axisWidget(axis); }
    QVector<bool> colorBars() const
    {
        QVector<bool> bars;
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            bars << scale(axis)->isColorBarEnabled();
        return bars;
    }
    //! The first item of the layer after reading \a lines.
    Spectrogram *restored(const QStringList &lines)
    {
        // Reading goes into target, so the item on layer stays as it was and the two can be
        // compared. If nothing was added, the result is null.
        target.restoreSpectrogram(&lookup, lines);
        return dynamic_cast<Spectrogram *>(target.plotItem(0));
    }

    // Must stay declared first: lookup and spectrogram are initialised from its window, and being
    // destroyed last it outlives the layers.
    MatrixWindow matrix{{{1, 2}, {3, 4}}, 0, 2, 0, 2};
    OneMatrix lookup{matrix.window};
    Graph layer;
    Graph target;
    Spectrogram *spectrogram = new Spectrogram(matrix.window);
};

// The lines between the tags of a block.
QStringList blockLines(const QString &block)
{
    QStringList lines = block.split(QLatin1Char('\n'));
    return lines.mid(1, lines.indexOf(QStringLiteral("</spectrogram>")) - 1);
}

QStringList joined(const QList<QStringList> &parts)
{
    QStringList lines;
    for (const QStringList &part : parts)
        lines += part;
    return lines;
}

QString block(const QStringList &lines)
{
    return QStringLiteral("<spectrogram>\n") + lines.join(QLatin1Char('\n'))
           + QStringLiteral("\n</spectrogram>\n");
}

// What an untouched item saves, tabs included. It has no levels or pen because contours are off,
// and it is also the expected result where a damaged colour map or colour bar is dropped.
const QStringList defaultBlock{"\t<matrix>M</matrix>", "\t<ColorPolicy>1</ColorPolicy>",
                               "\t<Image>1</Image>", "\t<ContourLines>0</ContourLines>",
                               "\t<Visible>1</Visible>"};

// Opens the image rendering to the tests.
struct Renderer : Spectrogram {
    using Spectrogram::Spectrogram;
    using Spectrogram::imageMap;
    using Spectrogram::contourRasterSize;
    using Spectrogram::renderImage;
};

QwtLinearColorMap *blackRedWhite()
{
    auto *map = new QwtLinearColorMap(Qt::black, Qt::white);
    map->setMode(QwtLinearColorMap::FixedColors);
    map->addColorStop(0.5, Qt::red);
    return map;
}

} // namespace

class TestSpectrogram : public QObject
{
    Q_OBJECT

private slots:
    void newItemsDrawTheMatrixWithTheToolkitMap()
    {
        Layer fixture;
        const Spectrogram &item = *fixture.spectrogram;
        QCOMPARE(item.title().text(), QStringLiteral("M"));
        QCOMPARE(item.matrix(), fixture.matrix.window);
        QCOMPARE(item.rtti(), int(QwtPlotItem::Rtti_PlotSpectrogram));
        QCOMPARE(item.colorMapPolicy(), Spectrogram::Default);
        QCOMPARE(item.colorScaleAxis(), int(QwtPlot::yRight));
        QCOMPARE(item.customColorMap().color1(), QColor(Qt::blue));
        QCOMPARE(item.customColorMap().color2(), QColor(Qt::yellow));
        // Five bands by default: the values run from 1 to 4, so a band is 3 / 5 = 0.6 high and the
        // four inner borders are the levels.
        QCOMPARE(item.contourLevels(), (QList<double>{1.6, 2.2, 2.8, 3.4}));
        QCOMPARE(item.saveToString(), block(defaultBlock));
        QVERIFY(!item.hasColorScale());

        const Spectrogram empty;
        QVERIFY(!empty.matrix() && !empty.data() && empty.title().isEmpty());
        // No data gives no contour levels, and levels() counts bands, one more than the borders
        // between them.
        QCOMPARE(empty.levels(), 1);
        QCOMPARE(empty.colorBarWidth(), 0);
    }

    void levelsCutTheRangeIntoEqualBands_data()
    {
        QTest::addColumn<Rows>("cells");
        QTest::addColumn<int>("bands");
        QTest::addColumn<QList<double>>("levels");
        QTest::newRow("one band") << Rows{{0, 10}} << 1 << QList<double>{};
        QTest::newRow("five bands") << Rows{{0, 10}} << 5 << QList<double>{2, 4, 6, 8};
        // Adding 0.1 ten times in binary floating point ends just below 1, so a loop stepping up
        // to the maximum could give a tenth level. Nine are expected.
        QTest::newRow("ten bands of 0 to 1")
            << Rows{{0, 1}} << 10 << QList<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
        // From here on nothing can be cut: a band count below one, a range of zero width or a
        // matrix without cells leaves a single band and no level.
        QTest::newRow("no bands") << Rows{{0, 10}} << 0 << QList<double>{};
        QTest::newRow("negative") << Rows{{0, 10}} << -3 << QList<double>{};
        QTest::newRow("flat range") << Rows{{3, 3}} << 5 << QList<double>{};
        QTest::newRow("no cells") << Rows{} << 5 << QList<double>{};
    }

    void levelsCutTheRangeIntoEqualBands()
    {
        QFETCH(Rows, cells);
        QFETCH(int, bands);
        QFETCH(QList<double>, levels);
        MatrixWindow matrix(cells);
        Spectrogram item(matrix.window);
        item.setLevelsNumber(bands);
        QCOMPARE(item.contourLevels(), levels);
        QCOMPARE(item.levels(), levels.size() + 1);
    }

    // Doubles near 1e16 are 2 apart, so a band height of 4 / 4 = 1 cannot be added exactly: 1e16 +
    // 1 rounds back to 1e16 and 1e16 + 3 rounds up to the maximum. The exact levels are therefore
    // left open; the test asks for at most three, all below the maximum.
    void levelsEndBeyondThePrecisionOfTheValues()
    {
        MatrixWindow matrix({{1e16, 1e16 + 4}});
        Spectrogram item(matrix.window);
        item.setLevelsNumber(4);
        QVERIFY(item.contourLevels().size() <= 3);
        for (const double level : item.contourLevels())
            QVERIFY(level < 1e16 + 4);
    }

    // A custom map is written out in place of the ColorPolicy line. Levels holds the number of
    // bands, 5, not the four levels between them. PenStyle is one less than Qt's enumerator, so
    // Qt::DashLine, which is 2, becomes 1; the axis number is QwtPlot's own, with 1 for yRight.
    void blockWritesTheMapContoursAndColourBar()
    {
        Layer fixture;
        Spectrogram *item = fixture.spectrogram;
        const std::unique_ptr<QwtLinearColorMap> map(blackRedWhite());
        item->setCustomColorMap(*map);
        item->setDisplayMode(Spectrogram::ContourMode, true);
        item->setLevelsNumber(5);
        item->setDefaultContourPen(QPen(Qt::green, 2, Qt::DashLine));
        item->showColorScale(QwtPlot::yRight);
        item->setColorBarWidth(20);
        item->setVisible(false);
        QCOMPARE(item->saveToString(), block({"\t<matrix>M</matrix>",
                                              "\t<ColorMap>",
                                              "\t\t<Mode>0</Mode>",
                                              "\t\t<MinColor>#000000</MinColor>",
                                              "\t\t<MaxColor>#ffffff</MaxColor>",
                                              "\t\t<ColorStops>1</ColorStops>",
                                              "\t\t<Stop>0.5\t#ff0000</Stop>",
                                              "\t</ColorMap>",
                                              "\t<Image>1</Image>",
                                              "\t<ContourLines>1</ContourLines>",
                                              "\t\t<Levels>5</Levels>",
                                              "\t\t<DefaultPen>1</DefaultPen>",
                                              "\t\t\t<PenColor>#00ff00</PenColor>",
                                              "\t\t\t<PenWidth>2</PenWidth>",
                                              "\t\t\t<PenStyle>1</PenStyle>",
                                              "\t<ColorBar>",
                                              "\t\t<axis>1</axis>",
                                              "\t\t<width>20</width>",
                                              "\t</ColorBar>",
                                              "\t<Visible>0</Visible>"}));
    }

    void blockReadsBackAsItWasWritten_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<bool>("contours");
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<bool>("colorBar");
        QTest::newRow("default map") << int(Spectrogram::Default) << false << QPen() << false;
        QTest::newRow("grey, contours without pen")
            << int(Spectrogram::GrayScale) << true << QPen(Qt::NoPen) << false;
        QTest::newRow("custom, dotted contours, colour bar")
            << int(Spectrogram::Custom) << true << QPen(Qt::red, 3, Qt::DotLine) << true;
    }

    void blockReadsBackAsItWasWritten()
    {
        QFETCH(int, policy);
        QFETCH(bool, contours);
        QFETCH(QPen, pen);
        QFETCH(bool, colorBar);
        Layer fixture;
        Spectrogram *item = fixture.spectrogram;
        switch (policy) {
        case Spectrogram::GrayScale:
            item->setGrayScale();
            break;
        case Spectrogram::Custom:
            // The map is freed at the end of this statement, while the item is saved later, so the
            // item cannot rely on the pointer.
            item->setCustomColorMap(*std::unique_ptr<QwtLinearColorMap>(blackRedWhite()));
            break;
        }
        item->setDisplayMode(Spectrogram::ContourMode, contours);
        item->setLevelsNumber(7);
        item->setDefaultContourPen(pen);
        if (colorBar)
            item->showColorScale(QwtPlot::yRight);

        const QString saved = item->saveToString();
        Spectrogram *restored = fixture.restored(blockLines(saved));
        QVERIFY(restored);
        QCOMPARE(fixture.target.curveTypeList(), QVector<int>{Graph::ColorMap});
        QCOMPARE(restored->saveToString(), saved);
        QCOMPARE(int(restored->colorMapPolicy()), policy);
    }

    void damagedBlocksKeepWhatTheyHold_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("saved");
        const QString matrix = QStringLiteral("\t<matrix>M</matrix>");
        const QStringList contours{"\t<Image>1</Image>", "\t<ContourLines>1</ContourLines>"};
        const QStringList pen{"\t\t<DefaultPen>1</DefaultPen>",
                              "\t\t\t<PenColor>#000000</PenColor>", "\t\t\t<PenWidth>1</PenWidth>",
                              "\t\t\t<PenStyle>0</PenStyle>"};
        const QStringList noPen{"\t\t<DefaultPen>0</DefaultPen>"};
        const QString visible = QStringLiteral("\t<Visible>1</Visible>");
        const QString defaultPolicy = QStringLiteral("\t<ColorPolicy>1</ColorPolicy>");

        QTest::newRow("levels below one")
            << joined({{matrix}, contours, {"\t\t<Levels>-1</Levels>"}, noPen, {visible}})
            << joined({{matrix, defaultPolicy},
                       contours,
                       {"\t\t<Levels>1</Levels>"},
                       noPen,
                       {visible}});
        // Text in place of the number ends at one band, not at the five a new item starts with.
        // The missing Visible line leaves the item visible.
        QTest::newRow("levels not a number")
            << joined({{matrix}, contours, {"\t\t<Levels>many</Levels>"}, noPen})
            << joined({{matrix, defaultPolicy},
                       contours,
                       {"\t\t<Levels>1</Levels>"},
                       noPen,
                       {visible}});
        // An unknown style discards the pen as a whole, giving DefaultPen 0, though its colour and
        // width could be read.
        QTest::newRow("pen style unknown") << joined({{matrix},
                                                      contours,
                                                      {"\t\t<Levels>3</Levels>"},
                                                      pen.mid(0, 3),
                                                      {"\t\t\t<PenStyle>9</PenStyle>"}})
                                           << joined({{matrix, defaultPolicy},
                                                      contours,
                                                      {"\t\t<Levels>3</Levels>"},
                                                      noPen,
                                                      {visible}});
        // Without pen lines the item keeps its default pen, unlike in the row above, where a pen
        // was given but could not be used.
        QTest::newRow("contour part cut short")
            << joined({{matrix}, contours, {"\t\t<Levels>3</Levels>"}})
            << joined(
                   {{matrix, defaultPolicy}, contours, {"\t\t<Levels>3</Levels>"}, pen, {visible}});
        // The lines end inside the map, so the mode read up to then is not applied and the item
        // stays with the default map.
        QTest::newRow("map cut short")
            << QStringList{matrix, "\t<ColorMap>", "\t\t<Mode>1</Mode>"} << defaultBlock;
        // The count promises three stops and the lines end after one. The map is dropped as a
        // whole, not used with the stop it has.
        QTest::newRow("map with fewer stops than it counts")
            << QStringList{matrix,
                           "\t<ColorMap>",
                           "\t\t<Mode>1</Mode>",
                           "\t\t<MinColor>#000000</MinColor>",
                           "\t\t<MaxColor>#ffffff</MaxColor>",
                           "\t\t<ColorStops>3</ColorStops>",
                           "\t\t<Stop>0.5\t#ff0000</Stop>"}
            << defaultBlock;
        // Here the map is closed properly, so just the unusable stop is left out and the saved
        // count falls from 1 to 0. Image 0 after the map shows that reading goes on at the right
        // line.
        QTest::newRow("stop without a colour") << QStringList{matrix,
                                                              "\t<ColorMap>",
                                                              "\t\t<Mode>1</Mode>",
                                                              "\t\t<MinColor>#000000</MinColor>",
                                                              "\t\t<MaxColor>#ffffff</MaxColor>",
                                                              "\t\t<ColorStops>1</ColorStops>",
                                                              "\t\t<Stop>0.5</Stop>",
                                                              "\t</ColorMap>",
                                                              "\t<Image>0</Image>"}
                                               << QStringList{matrix,
                                                              "\t<ColorMap>",
                                                              "\t\t<Mode>1</Mode>",
                                                              "\t\t<MinColor>#000000</MinColor>",
                                                              "\t\t<MaxColor>#ffffff</MaxColor>",
                                                              "\t\t<ColorStops>0</ColorStops>",
                                                              "\t</ColorMap>",
                                                              "\t<Image>0</Image>",
                                                              "\t<ContourLines>0</ContourLines>",
                                                              visible};
        QTest::newRow("colour bar cut short")
            << QStringList{matrix, "\t<ColorBar>", "\t\t<axis>1</axis>"} << defaultBlock;
        QTest::newRow("unknown lines and a policy out of range")
            << QStringList{matrix, "\t<ColorPolicy>7</ColorPolicy>", "\t<Shade>1</Shade>",
                           "\t<Visible>0</Visible>"}
            << QStringList{matrix, defaultPolicy, "\t<Image>1</Image>",
                           "\t<ContourLines>0</ContourLines>", "\t<Visible>0</Visible>"};
    }

    void damagedBlocksKeepWhatTheyHold()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, saved);
        Layer fixture;
        Spectrogram *restored = fixture.restored(lines);
        QVERIFY(restored);
        QCOMPARE(restored->saveToString(), block(saved));
    }

    void blocksOfMissingMatricesAddNothing_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("other name") << QStringList{"\t<matrix>N</matrix>", "\t<Image>1</Image>"};
        QTest::newRow("no name") << QStringList{"\t<matrix></matrix>"};
        QTest::newRow("no lines") << QStringList{};
    }

    void blocksOfMissingMatricesAddNothing()
    {
        QFETCH(QStringList, lines);
        Layer fixture;
        // The cast in restored() would also give null for an item of another kind, so the number
        // of items is checked too.
        QVERIFY(!fixture.restored(lines));
        QCOMPARE(fixture.target.curves(), 0);
    }

    void colourBarOfTheFileGoesToItsAxisOnly()
    {
        Layer fixture;
        // Axis 2 is xBottom, while the item's own colour axis stays yRight. The bar is set on the
        // axis widget alone, and the item reports no colour scale of its own.
        Spectrogram *restored =
            fixture.restored({"\t<matrix>M</matrix>", "\t<ColorBar>", "\t\t<axis>2</axis>",
                              "\t\t<width>30</width>", "\t</ColorBar>", "\t<Visible>1</Visible>"});
        const QwtScaleWidget *bottom = fixture.target.plotWidget()->axisWidget(QwtPlot::xBottom);
        QVERIFY(bottom->isColorBarEnabled());
        QCOMPARE(bottom->colorBarWidth(), 30);
        QCOMPARE(restored->colorScaleAxis(), int(QwtPlot::yRight));
        QVERIFY(!restored->hasColorScale());
    }

    void colourBarMovesTheItemToTheOppositeAxis_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("opposite");
        QTest::newRow("bottom") << int(QwtPlot::xBottom) << int(QwtPlot::xTop);
        QTest::newRow("left") << int(QwtPlot::yLeft) << int(QwtPlot::yRight);
    }

    void colourBarMovesTheItemToTheOppositeAxis()
    {
        QFETCH(int, axis);
        QFETCH(int, opposite);
        Layer fixture;
        Spectrogram *item = fixture.spectrogram;
        fixture.layer.setScale(axis, -5, 5);
        // The bar is first put on the right, so that the second call has a bar to move. In the
        // left row this is also the side the item moves to, so the old bar must be gone from
        // there.
        item->showColorScale(QwtPlot::yRight);
        item->showColorScale(axis);

        const bool vertical = axis == QwtPlot::yLeft;
        QCOMPARE(vertical ? item->yAxis() : item->xAxis(), opposite);
        QCOMPARE(vertical ? item->xAxis() : item->yAxis(),
                 int(vertical ? QwtPlot::xBottom : QwtPlot::yLeft));
        // The two sides trade roles: the opposite axis takes over the old scale of -5 to 5 and the
        // axis with the bar gets the range of the values.
        QCOMPARE(fixture.plot()->axisInterval(opposite), QwtInterval(-5, 5));
        QCOMPARE(fixture.plot()->axisInterval(axis), QwtInterval(1, 4));
        QVector<bool> bars(QwtPlot::axisCnt, false);
        bars[axis] = true;
        QCOMPARE(fixture.colorBars(), bars);
        QVERIFY(fixture.plot()->axisEnabled(axis));
        QCOMPARE(item->colorScaleAxis(), axis);
        QVERIFY(item->hasColorScale());
        QCOMPARE(fixture.scale(axis)->colorBarInterval(), QwtInterval(1, 4));

        // Where the bar is, and on, nothing moves.
        fixture.layer.setScale(axis, 0, 1);
        // The scale of 0 to 1 serves as a marker: if the call did its work again, the axis would
        // go back to 1 to 4.
        item->showColorScale(axis);
        QCOMPARE(fixture.plot()->axisInterval(axis), QwtInterval(0, 1));
        QCOMPARE(vertical ? item->yAxis() : item->xAxis(), opposite);
    }

    void mapsReachTheColourBar()
    {
        Layer fixture;
        Spectrogram *item = fixture.spectrogram;
        item->showColorScale(QwtPlot::yRight);
        item->setGrayScale();
        const QwtColorMap *bar = fixture.scale(QwtPlot::yRight)->colorMap();
        QCOMPARE(QColor(bar->rgb(QwtInterval(1, 4), 1)), QColor(Qt::black));
        QCOMPARE(QColor(bar->rgb(QwtInterval(1, 4), 4)), QColor(Qt::white));
        // The scale widget takes ownership of the map it is given and so does the plot item, so
        // each needs an object of its own; a shared one would be deleted twice.
        QVERIFY(bar != item->colorMap());

        item->setDefaultColorMap();
        QCOMPARE(item->colorMapPolicy(), Spectrogram::Default);
        // The map is fetched again because setting a new one on the widget deletes the one that
        // bar points to.
        QCOMPARE(QColor(fixture.scale(QwtPlot::yRight)->colorMap()->rgb(QwtInterval(1, 4), 4)),
                 QColor(Qt::red));
        QCOMPARE(QColor(item->colorMap()->rgb(QwtInterval(0, 1), 0.5)), QColor(Qt::green));
    }

    void imageDrawsRowZeroAtTheBottom_data()
    {
        QTest::addColumn<Rows>("cells");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("pixel");
        QTest::addColumn<Rows>("image");
        QTest::newRow("one pixel per cell")
            << Rows{{1, 2}, {3, 4}} << 2 << 1.0 << Rows{{3, 4}, {1, 2}};
        QTest::newRow("device pixels smaller than cells")
            << Rows{{1, 2}, {3, 4}} << 4 << 0.0
            << Rows{{3, 3, 4, 4}, {3, 3, 4, 4}, {1, 1, 2, 2}, {1, 1, 2, 2}};
        // Each pixel covers 2 x 2 cells and shows one of them, not a mean: 13, 16, 1 and 4 are the
        // corner cells.
        QTest::newRow("device pixels larger than cells")
            << Rows{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}} << 2 << 0.0
            << Rows{{13, 16}, {1, 4}};
    }

    void imageDrawsRowZeroAtTheBottom()
    {
        QFETCH(Rows, cells);
        QFETCH(int, size);
        QFETCH(double, pixel);
        QFETCH(Rows, image);
        MatrixWindow matrix(cells, 0, 2, 0, 2);
        Renderer item(matrix.window);
        item.setGrayScale();

        // The maps the toolkit hands over for an image of the whole matrix on a canvas whose
        // y axis points up.
        const QRectF area(0, 0, 2, 2);
        const QSize imageSize(size, size);
        QwtScaleMap xMap;
        xMap.setPaintInterval(0, size);
        xMap.setScaleInterval(0, 2);
        QwtScaleMap yMap;
        // The paint interval is reversed: value 0 is at pixel row size and value 2 at pixel row 0,
        // as image rows count downwards.
        yMap.setPaintInterval(size, 0);
        yMap.setScaleInterval(0, 2);
        const QImage drawn = item.renderImage(
            item.imageMap(Qt::Horizontal, xMap, area, imageSize, pixel),
            item.imageMap(Qt::Vertical, yMap, area, imageSize, pixel), area, imageSize);
        QCOMPARE(drawn.size(), imageSize);

        // Grey levels stand for the values.
        const QwtInterval range = item.data()->interval(Qt::ZAxis);
        Rows values(size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Grey 0 to 255 covers the range of the values: for 1 to 4, grey 85 gives 1 + 85 /
                // 255 * 3 = 2. For 1 to 16 a step of one value is 17 grey levels, so rounding
                // removes what 8 bits lose.
                const double value =
                    range.minValue() + qGray(drawn.pixel(x, y)) / 255.0 * range.width();
                values[y] << std::round(value);
            }
        }
        QCOMPARE(values, image);
    }

    void contoursSampleEachCellOnce_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("raster");
        QTest::newRow("whole matrix") << QRectF(0, 0, 2, 2) << QSize(700, 500) << QSize(2, 2);
        // The area is a quarter of a cell wide and one cell high. It touches two rows, but the
        // raster follows from its size, and a fraction of a cell still counts as one.
        QTest::newRow("part of a cell")
            << QRectF(0.5, 0.5, 0.25, 1) << QSize(700, 500) << QSize(1, 1);
        // Here the pixels are the limit: there are two cells each way, yet two pixels each way
        // allow just one sample.
        QTest::newRow("few pixels") << QRectF(0, 0, 2, 2) << QSize(2, 2) << QSize(1, 1);
    }

    void contoursSampleEachCellOnce()
    {
        QFETCH(QRectF, area);
        QFETCH(QSize, pixels);
        QFETCH(QSize, raster);
        Layer fixture;
        const Renderer item(fixture.matrix.window);
        QCOMPARE(item.contourRasterSize(area, QRect(QPoint(0, 0), pixels)), raster);
    }

    void matrixChangesRedrawWithTheSameBands()
    {
        Layer fixture;
        Spectrogram *item = fixture.spectrogram;
        item->showColorScale(QwtPlot::yRight);
        item->setLevelsNumber(4);
        // The range changes from 1..4 to 10..50. Four bands of (50 - 10) / 4 = 10 put the levels
        // at 20, 30 and 40, so the band count is kept and the levels move.
        fixture.matrix.fill({{10, 20}, {30, 50}});

        item->updateData(fixture.matrix.window);
        QCOMPARE(item->data()->interval(Qt::ZAxis), QwtInterval(10, 50));
        QCOMPARE(item->contourLevels(), (QList<double>{20, 30, 40}));
        QCOMPARE(fixture.plot()->axisInterval(QwtPlot::yRight), QwtInterval(10, 50));
        QCOMPARE(fixture.scale(QwtPlot::yRight)->colorBarInterval(), QwtInterval(10, 50));

        // An item that is on no plot ignores the update: its data stays at 10 to 50 though the
        // matrix now holds 0 to 1.
        Spectrogram loose(fixture.matrix.window);
        fixture.matrix.fill({{0, 0}, {0, 1}});
        loose.updateData(fixture.matrix.window);
        QCOMPARE(loose.data()->interval(Qt::ZAxis), QwtInterval(10, 50));
    }

    // The data drawn is read again in place, whatever size the matrix takes.
    void matrixChangesDrawTheCellsItHoldsNow_data()
    {
        QTest::addColumn<Rows>("cells");
        QTest::newRow("same size") << Rows{{5, 6}, {7, 8}};
        QTest::newRow("more cells") << Rows{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
        QTest::newRow("fewer cells") << Rows{{-2}};
        QTest::newRow("a cell not a number") << Rows{{1, std::nan("")}, {3, 4}};
    }

    void matrixChangesDrawTheCellsItHoldsNow()
    {
        QFETCH(Rows, cells);
        Layer fixture;
        Spectrogram *item = fixture.spectrogram;
        // The fixture's matrix is 2 x 2, so it is resized before it is filled. Taking
        // cells.first() needs at least one row, which every data row here has.
        fixture.matrix.window->setDimensions(cells.size(), cells.first().size());
        fixture.matrix.fill(cells);

        item->updateData(fixture.matrix.window);
        const MatrixData fresh(fixture.matrix.window);
        const MatrixData *drawn = item->matrixData();
        QCOMPARE(drawn->rows(), cells.size());
        QCOMPARE(drawn->columns(), cells.first().size());
        for (int row = 0; row < fresh.rows(); ++row)
            for (int column = 0; column < fresh.columns(); ++column)
                QCOMPARE(drawn->cell(row, column), fresh.cell(row, column));
        for (const Qt::Axis axis : {Qt::XAxis, Qt::YAxis, Qt::ZAxis})
            QCOMPARE(drawn->interval(axis), fresh.interval(axis));
        QCOMPARE(drawn->pixelHint(QRectF()), fresh.pixelHint(QRectF()));
    }

    void copiesTakeModesMapsAxesAndLevels()
    {
        Layer fixture;
        Spectrogram *item = fixture.spectrogram;
        item->setCustomColorMap(*std::unique_ptr<QwtLinearColorMap>(blackRedWhite()));
        item->setDisplayMode(Spectrogram::ImageMode, false);
        item->setDisplayMode(Spectrogram::ContourMode, true);
        item->setDefaultContourPen(QPen(Qt::blue, 2, Qt::DashDotLine));
        item->setLevelsNumber(6);
        // No saved block in these tests has a line for the axes an item is drawn on, so they are
        // checked apart from the text below.
        item->setAxes(QwtPlot::xTop, QwtPlot::yRight);

        const std::unique_ptr<Spectrogram> copy(item->copy());
        QCOMPARE(copy->saveToString(), item->saveToString());
        QCOMPARE(copy->colorMapPolicy(), Spectrogram::Custom);
        QCOMPARE(copy->xAxis(), int(QwtPlot::xTop));
        QCOMPARE(copy->yAxis(), int(QwtPlot::yRight));
        // 0.6 lies between the stops at 0.5 and 1; a copy that lost the fixed colours would give a
        // mix of red and white.
        QCOMPARE(QColor(copy->colorMap()->rgb(QwtInterval(0, 1), 0.6)), QColor(Qt::red));
    }

    void removedItemsTakeTheirColourBar()
    {
        Layer fixture;
        fixture.spectrogram->showColorScale(QwtPlot::yRight);
        // Index 0 is the spectrogram, the one item of the layer. Its bar sits on the plot's axis
        // widget, so it would stay on unless the removal turns it off.
        fixture.layer.removeCurve(0);
        QCOMPARE(fixture.colorBars(), QVector<bool>(QwtPlot::axisCnt, false));
    }

    void colourBarSideKeepsItsScaleAndZoom()
    {
        Layer fixture;
        fixture.spectrogram->showColorScale(QwtPlot::xTop);
        // The top axis belongs to the bar, so a new scale for the bottom must not be carried over
        // to it.
        fixture.layer.setScale(QwtPlot::xBottom, 0, 100);
        QCOMPARE(fixture.plot()->axisInterval(QwtPlot::xTop), QwtInterval(1, 4));

        fixture.layer.zoom(true);
        // An entry is a zoomer's x axis and whether it is on: 2 is xBottom, 3 is xTop. Zooming
        // works on the bottom axis and is off on the one with the colour bar. Sorting makes the
        // list independent of the order in which findChildren() returns the zoomers.
        QStringList zoomers;
        for (const QwtPlotZoomer *zoomer :
             fixture.plot()->canvas()->findChildren<QwtPlotZoomer *>())
            zoomers << QStringLiteral("%1 %2").arg(zoomer->xAxis()).arg(zoomer->isEnabled());
        zoomers.sort();
        QCOMPARE(zoomers, (QStringList{"2 1", "3 0"}));
    }
};

QTEST_MAIN(TestSpectrogram)
#include "tst_Spectrogram.moc"
