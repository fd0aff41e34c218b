/*
 * Checks how Graph3D colours its data and takes over colours, titles and view options, from single
 * calls, project lines, colour map files or another graph. Data colours come either from a ramp of
 * 255 entries between two colours or from a map file with one entry per colour read, and the size
 * of the table tells the two apart. The helpers read the table back from the plot itself, while a
 * table pointer saved before a call shows whether the call replaced it. The remaining tests cover
 * rotation, animation and the wait cursor, and the modified signal is counted wherever a quiet
 * setter must differ from a user's change.
 */
#include "common/MessageBoxRecorder.h"
#include "plot3d/Graph3D.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt3d_surfaceplot.h>

#include <functional>

namespace {

Qwt3D::SurfacePlot *surfaceOf(const Graph3D &graph)
{
    return graph.findChild<Qwt3D::SurfacePlot *>();
}

// The address serves as an identity: if it is the same before and after a call, no new table was
// given to the plot. Older pointers are compared, not read.
const Qwt3D::Color *tableOf(const Graph3D &graph)
{
    return surfaceOf(graph)->dataColor();
}

// A vector of plain numbers lets QCOMPARE check all four channels at once. Channels run from 0 to
// 1, not to 255.
QVector<double> components(const Qwt3D::RGBA &rgba)
{
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

//! Red, green, blue and alpha of every entry of the table the plot colours its data with.
QVector<QVector<double>> entriesOf(const Graph3D &graph)
{
    Qwt3D::ColorVector entries;
    // createVector is not a const method although it is used here just to read the table, so the
    // const of dataColor has to be cast away.
    const_cast<Qwt3D::Color *>(tableOf(graph))->createVector(entries);
    QVector<QVector<double>> result;
    for (const Qwt3D::RGBA &entry : entries)
        result << components(entry);
    return result;
}

QVector<double> alphasOf(const Graph3D &graph)
{
    QVector<double> alphas;
    for (const QVector<double> &entry : entriesOf(graph))
        alphas << entry[3];
    return alphas;
}

// The sizes are compared first, as the loop indexes both vectors by the length of the first.
bool fuzzyEqual(const QVector<double> &a, const QVector<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // qFuzzyCompare is relative and finds no number close to 0 except 0 itself. Adding 1 to
        // both sides makes channels near zero comparable.
        if (!qFuzzyCompare(1 + a[i], 1 + b[i]))
            return false;
    }
    return true;
}

//! Colour map files in a folder of their own.
struct ColorMaps {
    // Returns the full path, or an empty string if the file can't be opened. An existing file of
    // that name is overwritten, and the text is flushed when the local QFile closes on return.
    QString write(const QString &name, const QByteArray &text)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(text);
        return file.fileName();
    }

    // Deletes the folder and its files when it goes out of scope, so a ColorMaps must live as long
    // as a test still loads from it.
    QTemporaryDir dir;
};

// The last line break counts: without it the reader would drop the blue entry and the map would
// have two colours.
const QByteArray threeColours = "255 0 0\n0 255 0\n0 0 255\n";

using Change = std::function<void(Graph3D &)>;

} // namespace

// Lets the function type serve as a column of test data. The macro has to stand outside the
// namespace.
Q_DECLARE_METATYPE(Change)

class TestGraph3DColors : public QObject
{
    Q_OBJECT

private slots:
    void sameDataColorsBuildNoTable()
    {
        Graph3D graph;
        graph.setTransparency(0.5);
        const Qwt3D::Color *before = tableOf(graph);
        // Red and blue are what a new graph starts with, so this call changes nothing and the
        // table stays the same object.
        graph.setDataColors(Qt::red, Qt::blue);
        QCOMPARE(tableOf(graph), before);
    }

    void rampRunsFromTheSecondColourAtTheLowestValues()
    {
        Graph3D graph;
        // Moves away from the default red and blue first; otherwise the call under test would
        // count as unchanged and build no ramp.
        graph.setDataColors(Qt::green, Qt::green);
        graph.setTransparency(0.25);
        graph.setDataColors(Qt::red, Qt::blue);
        const QVector<QVector<double>> entries = entriesOf(graph);
        QCOMPARE(entries.size(), 255);
        // Entry 0 is the second colour, pure blue, and takes the transparency set before the ramp
        // was built.
        QCOMPARE(entries.first(), (QVector<double>{0, 0, 1, 0.25}));
        // Entry i mixes i/255 of the first colour with the rest of the second. The last index is
        // 254, giving red 254/255 and blue 1/255, so pure red is not reached.
        QVERIFY(fuzzyEqual(entries.last(), {254.0 / 255, 0, 1.0 / 255, 0.25}));
        QCOMPARE(graph.minDataColor(), QColor(Qt::red));
        QCOMPARE(graph.maxDataColor(), QColor(Qt::blue));
    }

    void dataColorsAfterAMapKeepItsName()
    {
        ColorMaps maps;
        const QString map = maps.write("rgb.map", threeColours);
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        graph.setDataColorMap(map);
        QCOMPARE(graph.colorMap(), map);
        QCOMPARE(entriesOf(graph).size(), 3);

        // The table grows from 3 map entries to 255 ramp entries, yet the graph goes on reporting
        // the map's name.
        graph.setDataColors(Qt::yellow, Qt::cyan);
        QCOMPARE(entriesOf(graph).size(), 255);
        QCOMPARE(graph.colorMap(), map);
        QCOMPARE(modified.count(), 0);
    }

    void refusedColorMapsChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // The name matches the map loaded at the start of the test, so this row asks for the same
        // file a second time.
        QTest::newRow("the loaded map") << "loaded.map" << QByteArray();
        QTest::newRow("no name") << "" << QByteArray();
        QTest::newRow("missing file") << "missing.map" << QByteArray();
    }

    void refusedColorMapsChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        ColorMaps maps;
        const QString loaded = maps.write("loaded.map", threeColours);
        if (!content.isEmpty())
            maps.write(name, content);
        Graph3D graph;
        graph.setDataColorMap(loaded);
        const Qwt3D::Color *before = tableOf(graph);

        MessageBoxRecorder messages;
        QSignalSpy modified(&graph, &Graph3D::modified);
        // An empty name is passed as it is, since joining it to the folder would yield the
        // folder's own path.
        graph.setDataColorMap(name.isEmpty() ? name : maps.dir.filePath(name));
        QCOMPARE(tableOf(graph), before);
        QCOMPARE(graph.colorMap(), loaded);
        // A refused map is dropped silently: no message box, no signal, and both name and table
        // stay.
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(modified.count(), 0);
    }

    void aMapWithoutColoursIsReadAndKeepsThePresentColours_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Neither file yields a colour. Unlike a missing file, it counts as read: the graph takes
        // over its name but keeps the three colours it has.
        QTest::newRow("words") << QByteArray("red\ngreen\n");
        QTest::newRow("empty file") << QByteArray();
    }

    void aMapWithoutColoursIsReadAndKeepsThePresentColours()
    {
        QFETCH(QByteArray, content);
        ColorMaps maps;
        Graph3D graph;
        graph.setDataColorMap(maps.write("rgb.map", threeColours));
        const Qwt3D::Color *before = tableOf(graph);

        const QString empty = maps.write("empty.map", content);
        QSignalSpy modified(&graph, &Graph3D::modified);
        graph.setDataColorMap(empty);
        QCOMPARE(graph.colorMap(), empty);
        QCOMPARE(tableOf(graph), before);
        QCOMPARE(entriesOf(graph).size(), 3);
        QCOMPARE(modified.count(), 0);
    }

    void colorMapFilesReadOneColourALine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QVector<QVector<double>>>("entries");
        const QVector<double> red{1, 0, 0, 1};
        const QVector<double> green{0, 1, 0, 1};
        const QVector<double> blue{0, 0, 1, 1};
        QTest::newRow("three lines") << threeColours << QVector<QVector<double>>{red, green, blue};
        // A colour is kept once its line has ended; the blue here ends with the file and is lost.
        QTest::newRow("last line without a break")
            << QByteArray("255 0 0\n0 0 255") << QVector<QVector<double>>{red};
        // Tabs and repeated spaces separate numbers as well as one space does, and the rest of a
        // line after the third number is skipped.
        QTest::newRow("text after the numbers")
            << QByteArray("255 0 0 red\n0\t0  255 blue\n") << QVector<QVector<double>>{red, blue};
        // Reading stops at the first thing that is not a number, so the blue line after it is
        // never reached.
        QTest::newRow("text ends the map")
            << QByteArray("255 0 0\nnone\n0 0 255\n") << QVector<QVector<double>>{red};
        // Three numbers make a colour whatever line they are on: 0 255 from the first line and 0
        // from the second give green, and the third line gives red.
        QTest::newRow("short line takes from the next")
            << QByteArray("0 255\n0\n255 0 0\n") << QVector<QVector<double>>{green, red};
        // Channels are divided by 255 without limits: 127.5 becomes 0.5 and 510 becomes 2. The
        // alpha is 1 throughout, as a map holds none.
        QTest::newRow("fractions, unclamped")
            << QByteArray("127.5 510 0\n") << QVector<QVector<double>>{{0.5, 2, 0, 1}};
        QTest::newRow("empty file") << QByteArray() << QVector<QVector<double>>{};
    }

    void colorMapFilesReadOneColourALine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QVector<QVector<double>>, entries);
        ColorMaps maps;
        // Starts with two entries to show that reading replaces the table instead of adding to it;
        // after an empty file it has to be empty.
        Qwt3D::ColorVector table(2);
        QVERIFY(Graph3D::openColorMap(table, maps.write("test.map", content)));
        QVector<QVector<double>> read;
        for (const Qwt3D::RGBA &entry : table)
            read << components(entry);
        QCOMPARE(read, entries);
    }

    void unopenedColorMapsGiveFalse()
    {
        ColorMaps maps;
        Qwt3D::ColorVector table(2);
        QVERIFY(!Graph3D::openColorMap(table, QString()));
        QVERIFY(!Graph3D::openColorMap(table, maps.dir.filePath("missing.map")));
        // On failure the caller's table keeps its two entries, so a caller can go on using it.
        QCOMPARE(int(table.size()), 2);
    }

    void colorsFromAProjectLine_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QColor>("min");
        QTest::addColumn<QColor>("max");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<bool>("map");
        QTest::addColumn<int>("entries");
        // An entry count of -1 means that the plot must still have the very table it started with.
        QTest::newRow("seven fields")
            << QStringList() << QColor(Qt::red) << QColor(Qt::blue) << 1.0 << false << -1;
        QTest::newRow("ten fields") << QStringList{"#00ff00", "#000000", "0.5"} << QColor(Qt::green)
                                    << QColor(Qt::black) << 0.5 << false << 255;
        // With a map the two data colours in the line are passed over, so red and blue remain from
        // the defaults, but the alpha of 0.5 is stored.
        QTest::newRow("eleven fields") << QStringList{"#00ff00", "#000000", "0.5", "map"}
                                       << QColor(Qt::red) << QColor(Qt::blue) << 0.5 << true << 3;
    }

    void colorsFromAProjectLine()
    {
        QFETCH(QStringList, extra);
        QFETCH(QColor, min);
        QFETCH(QColor, max);
        QFETCH(double, alpha);
        QFETCH(bool, map);
        QFETCH(int, entries);
        ColorMaps maps;
        const QString mapFile = maps.write("rgb.map", threeColours);
        // The path is known only once the folder exists, so it takes the place of the word "map"
        // from the row.
        if (map)
            extra.last() = mapFile;
        Graph3D graph;
        const Qwt3D::Color *before = tableOf(graph);
        QSignalSpy modified(&graph, &Graph3D::modified);

        // After the tag come mesh, axes, numbers, labels, background and grid; the optional fields
        // add the first and second data colour, the alpha and the map.
        graph.setColors(
            QStringList{"colors", "#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff", "#ff00ff"}
            + extra);
        QCOMPARE(graph.meshColor(), QColor(Qt::red));
        QCOMPARE(graph.axesColor(), QColor(Qt::green));
        QCOMPARE(graph.numColor(), QColor(Qt::blue));
        QCOMPARE(graph.labelColor(), QColor(Qt::yellow));
        QCOMPARE(graph.bgColor(), QColor(Qt::cyan));
        QCOMPARE(graph.gridColor(), QColor(Qt::magenta));
        // Read from the plot as well, since the getters above show just what the graph has stored.
        QCOMPARE(components(surfaceOf(graph)->backgroundRGBAColor()),
                 (QVector<double>{0, 1, 1, 1}));
        QCOMPARE(components(surfaceOf(graph)->coordinates()->axes[Qwt3D::Y2].numberColor()),
                 (QVector<double>{0, 0, 1, 1}));

        QCOMPARE(graph.minDataColor(), min);
        QCOMPARE(graph.maxDataColor(), max);
        QCOMPARE(graph.transparency(), alpha);
        QCOMPARE(graph.colorMap(), map ? mapFile : QString());
        if (entries < 0) {
            QCOMPARE(tableOf(graph), before);
        } else {
            // A map's colours are opaque; the alpha read is kept for the ramps.
            QCOMPARE(entriesOf(graph).size(), entries);
            QCOMPARE(alphasOf(graph), QVector<double>(entries, map ? 1.0 : alpha));
        }
        QCOMPARE(modified.count(), 0);
    }

    void unchangedDataColorsStillTakeTheAlphaOfAProjectLine()
    {
        Graph3D graph;
        // Ten fields whose data colours equal the defaults: no new ramp is due, but the 0.5 must
        // still reach the table in use.
        graph.setColors(QStringList{"colors", "#000000", "#000000", "#000000", "#000000", "#ffffff",
                                    "#000000", "#ff0000", "#0000ff", "0.5"});
        const QVector<double> alphas = alphasOf(graph);
        // Two empty lists would compare equal below, so the table must hold something for the
        // check to mean anything.
        QVERIFY(!alphas.isEmpty());
        QCOMPARE(alphas, QVector<double>(alphas.size(), 0.5));
    }

    void sixColoursApplyOnlyWhatDiffers()
    {
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        graph.setColors(Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::gray, Qt::magenta);
        QCOMPARE(graph.bgColor(), QColor(Qt::gray));
        QCOMPARE(components(surfaceOf(graph)->meshColor()), (QVector<double>{1, 0, 0, 1}));
        QCOMPARE(modified.count(), 0);

        // A colour equal to the stored one is not given to the plot again.
        surfaceOf(graph)->setMeshColor(Qwt3D::RGBA(0, 0, 0, 1));
        graph.setColors(Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::gray, Qt::black);
        QCOMPARE(components(surfaceOf(graph)->meshColor()), (QVector<double>{0, 0, 0, 1}));
        QCOMPARE(graph.gridColor(), QColor(Qt::black));
        QCOMPARE(modified.count(), 0);

        // The same six colours as before still count as one change here, in contrast to the quiet
        // setColors.
        graph.updateColors(Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::gray, Qt::black);
        QCOMPARE(modified.count(), 1);
    }

    void transparencyReachesTheTableOnlyWithinTheUnitRange()
    {
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        // The value is stored as given, but being above 1 it does not reach the table, whose alpha
        // stays at 1.
        graph.setTransparency(1.5);
        QCOMPARE(graph.transparency(), 1.5);
        QCOMPARE(alphasOf(graph).first(), 1.0);

        // 1.5 is already stored and out of range too, so this raises no signal.
        graph.changeTransparency(1.5);
        QCOMPARE(modified.count(), 0);
        graph.changeTransparency(0.3);
        QCOMPARE(graph.transparency(), 0.3);
        QCOMPARE(alphasOf(graph).last(), 0.3);
        QCOMPARE(modified.count(), 1);
    }

    void mapsAreDrawnAsReadWhateverTheTransparency()
    {
        ColorMaps maps;
        Graph3D graph;
        graph.changeTransparency(0.4);
        // Loaded after the transparency was set to 0.4, yet its entries come out with an alpha of
        // 1.
        graph.setDataColorMap(maps.write("rgb.map", threeColours));
        QCOMPARE(entriesOf(graph),
                 (QVector<QVector<double>>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}));
        QCOMPARE(graph.transparency(), 0.4);

        // The transparency still reaches the map's table when it changes, and the ramps.
        graph.changeTransparency(0.6);
        QCOMPARE(alphasOf(graph), QVector<double>(3, 0.6));
        graph.setDataColors(Qt::green, Qt::yellow);
        QCOMPARE(alphasOf(graph), QVector<double>(255, 0.6));
    }

    void legendAndResolutionSayOnlyWhatChanged()
    {
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        // Both are the defaults of a new graph, so neither call has anything to report.
        graph.showColorLegend(false);
        graph.setResolution(1);
        QCOMPARE(modified.count(), 0);

        graph.showColorLegend(true);
        graph.setResolution(2);
        QVERIFY(graph.isLegendOn());
        QCOMPARE(graph.resolution(), 2);
        QCOMPARE(modified.count(), 2);

        // Zero is no valid resolution and the former 2 is kept.
        graph.setResolution(0);
        QCOMPARE(graph.resolution(), 2);
    }

    void optionsFromAProjectLine_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("legend");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("distance");
        QTest::newRow("legend on") << QStringList{"options", "1", "2", "5"} << true << 2 << 5;
        QTest::newRow("legend off") << QStringList{"options", "0", "1", "0"} << false << 1 << 0;
        // The legend field is compared with 1 and not read as true or false, so 2 hides the
        // legend.
        QTest::newRow("only 1 shows it")
            << QStringList{"options", "2", "3", "1"} << false << 3 << 1;
    }

    void optionsFromAProjectLine()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, legend);
        QFETCH(int, resolution);
        QFETCH(int, distance);
        Graph3D graph;
        // Starts from the opposite state, so the line really has to switch the legend. The spy
        // comes afterwards and does not count this call.
        graph.showColorLegend(!legend);
        QSignalSpy modified(&graph, &Graph3D::modified);
        graph.setOptions(fields);
        QCOMPARE(graph.isLegendOn(), legend);
        QCOMPARE(graph.resolution(), resolution);
        QCOMPARE(graph.labelsDistance(), distance);
        // One signal for the whole line, even where legend and resolution both change.
        QCOMPARE(modified.count(), 1);
    }

    void titleFromAProjectLineKeepsEmptyFields()
    {
        Graph3D graph;
        // The title is the empty second field. If empty fields were dropped, the colour would move
        // into its place and every later field would shift.
        graph.setTitle(QStringList{"title", "", "#ff0000", "Arial", "12", "50", "1"});
        QVERIFY(graph.plotTitle().isEmpty());
        QCOMPARE(graph.titleColor(), QColor(Qt::red));
        const QFont font = graph.titleFont();
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(font.weight(), 50);
        QVERIFY(font.italic());
    }

    void onlyUpdateTitleSaysSo()
    {
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        const QFont font("Courier", 20);
        graph.setTitle("Surface", Qt::blue, font);
        QCOMPARE(graph.plotTitle(), QStringLiteral("Surface"));
        QCOMPARE(graph.titleColor(), QColor(Qt::blue));
        QCOMPARE(graph.titleFont(), font);
        QCOMPARE(modified.count(), 0);
        // Goes through the same title, colour and font as setTitle, but marks the graph as
        // modified.
        graph.updateTitle("Other", Qt::green, font);
        QCOMPARE(graph.plotTitle(), QStringLiteral("Other"));
        QCOMPARE(modified.count(), 1);
    }

    void rotateTurnsOneWholeDegree_data()
    {
        QTest::addColumn<QVector<double>>("angles");
        QTest::addColumn<QVector<double>>("turned");
        // 359 + 1 reaches a full turn and wraps to 0.
        QTest::newRow("past a full turn")
            << QVector<double>{359, 0, 15} << QVector<double>{0, 1, 16};
        // Fractions are cut towards zero: -30.5 goes to -29 and 90.7 to 91. Negative angles are
        // not brought into the range from 0 to 360.
        QTest::newRow("fractions and negatives")
            << QVector<double>{-30.5, 90.7, -1} << QVector<double>{-29, 91, 0};
    }

    void rotateTurnsOneWholeDegree()
    {
        QFETCH(QVector<double>, angles);
        QFETCH(QVector<double>, turned);
        Graph3D graph;
        graph.setRotation(angles[0], angles[1], angles[2]);
        QSignalSpy modified(&graph, &Graph3D::modified);
        graph.rotate();
        QCOMPARE((QVector<double>{graph.xRotation(), graph.yRotation(), graph.zRotation()}),
                 turned);
        QCOMPARE(modified.count(), 1);
    }

    void animationTurnsThePlotUntilStopped()
    {
        Graph3D graph;
        graph.animate();
        QVERIFY(graph.isAnimated());
        // Polls while the event loop runs, for up to five seconds by default. The turning needs
        // that loop, so a plain check right after animate() would come too early.
        QTRY_VERIFY(graph.zRotation() > 16);
        graph.animate(false);
        QVERIFY(!graph.isAnimated());
    }

    void slowViewChangesShowTheWaitCursor_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("changes");
        QTest::newRow("new zoom") << Change([](Graph3D &g) { g.updateZoom(2); }) << true;
        // Reads the value from the graph itself, so the row holds whatever the default zoom is.
        QTest::newRow("present zoom")
            << Change([](Graph3D &g) { g.updateZoom(g.zoom()); }) << false;
        QTest::newRow("new scaling")
            << Change([](Graph3D &g) { g.updateScaling(1, 2, 1); }) << true;
        QTest::newRow("present scaling")
            << Change([](Graph3D &g) { g.updateScaling(g.xScale(), g.yScale(), g.zScale()); })
            << false;
    }

    void slowViewChangesShowTheWaitCursor()
    {
        QFETCH(Change, change);
        QFETCH(bool, changes);
        Graph3D graph;
        QList<bool> waiting;
        // Runs inside the plot's own signals, in the middle of a change, which is the moment when
        // the wait cursor has to be up. overrideCursor() is null when none is set.
        const auto record = [&waiting] {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            waiting << (cursor && cursor->shape() == Qt::WaitCursor);
        };
        connect(surfaceOf(graph), &Qwt3D::Plot3D::zoomChanged, record);
        connect(surfaceOf(graph), &Qwt3D::Plot3D::scaleChanged, record);
        QSignalSpy modified(&graph, &Graph3D::modified);

        change(graph);
        // One entry that is true means that one signal came while the cursor was up. For a value
        // already in force the plot must not signal at all.
        QCOMPARE(waiting, changes ? QList<bool>{true} : QList<bool>{});
        QCOMPARE(modified.count(), int(changes));
        // The wait cursor has to be taken off again, or it would cover the whole application after
        // the change.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void copyTakesColoursTitleAxesAndOptions_data()
    {
        QTest::addColumn<bool>("map");
        QTest::newRow("colour map") << true;
        QTest::newRow("two data colours") << false;
    }

    void copyTakesColoursTitleAxesAndOptions()
    {
        QFETCH(bool, map);
        ColorMaps maps;
        Graph3D source;
        source.setTitle("Surface", Qt::darkRed, QFont("Courier", 18, QFont::Normal, true));
        // Set before the data colours, so that the green and yellow ramp is built with an alpha of
        // 0.5.
        source.changeTransparency(0.5);
        source.setDataColors(Qt::green, Qt::yellow);
        if (map)
            source.setDataColorMap(maps.write("rgb.map", threeColours));
        source.setColors(Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::gray, Qt::magenta);
        source.setAxesLabels({"east", "north", "height"});
        source.setTicks({"3", "4", "6", "2", "8", "1"});
        source.setTickLengths({"0.5", "0.3", "2", "1.2", "0.25", "0.125"});
        source.setOptions(true, 2, 7);
        // Four sizes that differ, so that fonts mixed up in the copy would not compare equal.
        source.setNumbersFont(QFont("Courier", 9));
        source.setXAxisLabelFont(QFont("Arial", 11));
        source.setYAxisLabelFont(QFont("Arial", 12));
        source.setZAxisLabelFont(QFont("Arial", 13));
        source.animate();

        Graph3D copy;
        copy.copy(&source);
        QCOMPARE(copy.plotTitle(), source.plotTitle());
        QCOMPARE(copy.titleColor(), source.titleColor());
        QCOMPARE(copy.titleFont(), source.titleFont());
        QCOMPARE(copy.transparency(), 0.5);
        QCOMPARE(copy.colorMap(), source.colorMap());
        // With a map in use the copy does not take over the source's green and yellow but keeps
        // its own default red and blue.
        QCOMPARE(copy.minDataColor(), map ? QColor(Qt::red) : QColor(Qt::green));
        QCOMPARE(copy.maxDataColor(), map ? QColor(Qt::blue) : QColor(Qt::yellow));
        QCOMPARE(entriesOf(copy), entriesOf(source));
        // The map stays opaque in the copy although 0.5 was copied too. A transparency change
        // applied after loading the map would have turned these alphas to 0.5.
        QCOMPARE(alphasOf(copy).first(), map ? 1.0 : 0.5);
        QCOMPARE((QList<QColor>{copy.meshColor(), copy.axesColor(), copy.numColor(),
                                copy.labelColor(), copy.bgColor(), copy.gridColor()}),
                 (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::gray, Qt::magenta}));
        QCOMPARE(copy.axesLabels(), source.axesLabels());
        QCOMPARE(copy.scaleTicks(), source.scaleTicks());
        QCOMPARE(copy.axisTickLengths(), source.axisTickLengths());
        QVERIFY(copy.isLegendOn());
        QCOMPARE(copy.resolution(), 2);
        QCOMPARE(copy.labelsDistance(), 7);
        QCOMPARE(copy.numbersFont(), source.numbersFont());
        QCOMPARE(copy.xAxisLabelFont(), source.xAxisLabelFont());
        QCOMPARE(copy.yAxisLabelFont(), source.yAxisLabelFont());
        QCOMPARE(copy.zAxisLabelFont(), source.zAxisLabelFont());
        // The running state is copied as well, so the copy turns by itself.
        QVERIFY(copy.isAnimated());
    }
};

QTEST_MAIN(TestGraph3DColors)
#include "tst_Graph3DColors.moc"
