/*
 * Checks that a plot window and the surface inside it agree on the style shown, whether that style
 * comes from a menu-like setter, a matrix plot code, a project line, an option update or another
 * window. Table rows carry a Change, which is applied to a fresh Plot; the helpers then read the
 * window's own record (point type and options) and, separately, the marker object the surface
 * really draws with. Most style tests end by emptying the plot and asking for its style back,
 * which shows what the window has remembered. Signal counts tell apart the calls that report a
 * modification from the silent ones.
 */
#include "plot3d/Bar.h"
#include "plot3d/Cone3D.h"
#include "plot3d/Graph3D.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include <qwt3d_surfaceplot.h>

#include <functional>

namespace {

// The surface is a child of the window and belongs to it. findChild() is const, so even a const
// window hands out a surface that can be changed.
Qwt3D::SurfacePlot *surfaceOf(const Graph3D &graph)
{
    return graph.findChild<Qwt3D::SurfacePlot *>();
}

using Change = std::function<void(Graph3D &)>;

//! The options of the marker \a graph shows, in the order the "Style" line gives them.
QVector<double> markerOptions(const Graph3D &graph)
{
    // Reads the window's record, not the marker itself; drawsMarkerOf() covers the marker. Flags
    // become 0 or 1 so that they fit into the same vector as the sizes.
    switch (graph.pointType()) {
    case Graph3D::Dots:
        return {graph.pointsSize(), double(graph.smoothPoints())};
    case Graph3D::VerticalBars:
        return {graph.barsRadius()};
    case Graph3D::HairCross:
        return {graph.crossHairRadius(), graph.crossHairLinewidth(),
                double(graph.smoothCrossHair()), double(graph.boxedCrossHair())};
    case Graph3D::Cones:
        return {graph.coneRadius(), double(graph.coneQuality())};
    // Named instead of a default label, so that a compiler can warn here when the enum gains a
    // style.
    case Graph3D::NoPoints:
        break;
    }
    return {};
}

//! Whether the plot draws its points with the marker class of \a style.
bool drawsMarkerOf(const Graph3D &graph, Graph3D::PointStyle style)
{
    // Null when the surface has no marker. The casts below then give null too, so the answer is
    // false for each marker style and true for NoPoints.
    const Qwt3D::Enrichment *marker = surfaceOf(graph)->userStyle();
    switch (style) {
    case Graph3D::Dots:
        return dynamic_cast<const Qwt3D::Dot *>(marker);
    case Graph3D::VerticalBars:
        return dynamic_cast<const Bar *>(marker);
    case Graph3D::HairCross:
        return dynamic_cast<const Qwt3D::CrossHair *>(marker);
    case Graph3D::Cones:
        return dynamic_cast<const Cone3D *>(marker);
    case Graph3D::NoPoints:
        break;
    }
    return !marker;
}

//! The style a data refresh brings back after it emptied the plot.
Qwt3D::PLOTSTYLE styleAfterAnEmptySpell(Graph3D &graph)
{
    // Empties the surface directly, without telling the window, whose remembered style therefore
    // survives and is what resetNonEmptyStyle() puts back. The call changes the plot, so checks of
    // the style as first chosen have to come before it.
    surfaceOf(graph)->setPlotStyle(Qwt3D::NOPLOT);
    graph.resetNonEmptyStyle();
    return graph.plotStyle();
}

// A window showing a formula surface, with spies on what it says.
struct Plot {
    // The spies are already connected when this body runs, so they also record what loading the
    // formula emits.
    Plot()
    {
        graph.addFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        modified.clear(); // fitting the view to the data says so
    }

    // Has to be declared before the spies: members are initialised in this order and the spies
    // take the address of the window's signals.
    Graph3D graph;
    QSignalSpy modified{&graph, &Graph3D::modified};
    QSignalSpy markerChanged{&graph, &Graph3D::custom3DActions};
};

} // namespace

// Needed for the types to serve as table columns, and placed outside the unnamed namespace because
// the macro specialises a template of Qt's global one.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Qwt3D::COORDSTYLE)
Q_DECLARE_METATYPE(Qwt3D::FLOORSTYLE)

class TestGraph3DStyles : public QObject
{
    Q_OBJECT

private slots:
    void plainStylesForgetTheMarker_data()
    {
        QTest::addColumn<Change>("choose");
        // The surface's style as a number: 1 wireframe, 2 hidden line, 3 polygons, 4 polygons with
        // mesh, and 6 for a marker in the tables further down.
        QTest::addColumn<int>("style");
        QTest::newRow("wireframe") << Change(&Graph3D::setLineGrid) << 1;
        QTest::newRow("hidden line") << Change(&Graph3D::setHiddenLineGrid) << 2;
        QTest::newRow("polygons") << Change(&Graph3D::setNoGrid) << 3;
        QTest::newRow("polygons with mesh") << Change(&Graph3D::setFilledMesh) << 4;
    }

    void plainStylesForgetTheMarker()
    {
        QFETCH(Change, choose);
        QFETCH(int, style);
        Plot plot;
        // Starts from dots, so that the plain style has a marker to remove from both the window's
        // record and the surface.
        plot.graph.setPointsMesh();
        choose(plot.graph);
        QCOMPARE(int(plot.graph.plotStyle()), style);
        QCOMPARE(plot.graph.pointType(), Graph3D::NoPoints);
        QVERIFY(!surfaceOf(plot.graph)->userStyle());
        QCOMPARE(int(styleAfterAnEmptySpell(plot.graph)), style);
        // These setters are silent; a change of style made through them does not mark the window
        // as modified.
        QCOMPARE(plot.modified.count(), 0);
    }

    void lineGridTwiceChangesNothingTheSecondTime()
    {
        Plot plot;
        plot.graph.setLineGrid();
        plot.graph.setLineGrid();
        QCOMPARE(int(plot.graph.plotStyle()), 1);
        QCOMPARE(int(plot.graph.pointType()), 0);
        QVERIFY(!plot.graph.isLegendOn());
        QCOMPARE(plot.modified.count(), 0);
        QCOMPARE(plot.markerChanged.count(), 0);
    }

    void markersReplaceThePlotStyle_data()
    {
        QTest::addColumn<Change>("choose");
        QTest::addColumn<Graph3D::PointStyle>("marker");
        QTest::newRow("dots") << Change(&Graph3D::setPointsMesh) << Graph3D::Dots;
        QTest::newRow("bars") << Change(&Graph3D::setBarsPlot) << Graph3D::VerticalBars;
        QTest::newRow("cross hairs") << Change(&Graph3D::setCrossMesh) << Graph3D::HairCross;
        QTest::newRow("cones") << Change(&Graph3D::setConesMesh) << Graph3D::Cones;
    }

    void markersReplaceThePlotStyle()
    {
        QFETCH(Change, choose);
        QFETCH(Graph3D::PointStyle, marker);
        Plot plot;
        plot.graph.setLineGrid();
        // The radius is 0 until a marker is chosen. After that it is 0.007 in each of the four
        // rows, not just for bars, so choosing one kind fills in the options of another.
        QCOMPARE(plot.graph.barsRadius(), 0.0);

        choose(plot.graph);
        QCOMPARE(int(plot.graph.plotStyle()), 6);
        QCOMPARE(plot.graph.pointType(), marker);
        QVERIFY(drawsMarkerOf(plot.graph, marker));
        QCOMPARE(plot.graph.barsRadius(), 0.007);
        // Null means that no override cursor is left on the application after the change.
        QVERIFY(!QGuiApplication::overrideCursor());

        // The same marker again is not rebuilt, even with new options.
        const Qwt3D::Enrichment *shown = surfaceOf(plot.graph)->userStyle();
        // Options set this way are only stored. Choosing the marker already shown keeps the
        // existing object, as the pointer comparison shows.
        plot.graph.setPointOptions(9, true);
        plot.graph.setConesOptions(2, 5);
        choose(plot.graph);
        QCOMPARE(surfaceOf(plot.graph)->userStyle(), shown);

        QCOMPARE(styleAfterAnEmptySpell(plot.graph), Qwt3D::USER);
        QVERIFY(drawsMarkerOf(plot.graph, marker));
        QCOMPARE(plot.modified.count(), 0);
    }

    void matrixPlotCodes_data()
    {
        QTest::addColumn<Change>("before");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("style");
        QTest::addColumn<Graph3D::PointStyle>("marker");
        QTest::addColumn<QVector<double>>("options");
        const Change none = [](Graph3D &) {
        };
        QTest::newRow("1 wireframe") << none << 1 << 1 << Graph3D::NoPoints << QVector<double>();
        QTest::newRow("3 polygons") << none << 3 << 3 << Graph3D::NoPoints << QVector<double>();
        // The code brings its own options: size 3 unsmoothed, set beforehand, gives way to 0.5
        // smoothed.
        QTest::newRow("5 small smoothed dots")
            << Change([](Graph3D &g) { g.setPointOptions(3, false); }) << 5 << 6 << Graph3D::Dots
            << QVector<double>{0.5, 1};
        QTest::newRow("6 bars") << none << 6 << 6 << Graph3D::VerticalBars
                                << QVector<double>{0.007};
        // Code 6 stands for any marker. It keeps one that is already there, here dots of size 5,
        // and falls back to bars only when there is none.
        QTest::newRow("6 on dots keeps them")
            << Change(&Graph3D::setPointsMesh) << 6 << 6 << Graph3D::Dots << QVector<double>{5, 0};
        // Code 9 leaves the style alone: 3 was set before and 3 remains.
        QTest::newRow("unknown code")
            << Change(&Graph3D::setNoGrid) << 9 << 3 << Graph3D::NoPoints << QVector<double>();
    }

    void matrixPlotCodes()
    {
        QFETCH(Change, before);
        QFETCH(int, code);
        QFETCH(int, style);
        QFETCH(Graph3D::PointStyle, marker);
        QFETCH(QVector<double>, options);
        Plot plot;
        before(plot.graph);
        plot.graph.customPlotStyle(code);
        QCOMPARE(int(plot.graph.plotStyle()), style);
        QCOMPARE(plot.graph.pointType(), marker);
        QVERIFY(drawsMarkerOf(plot.graph, marker));
        QCOMPARE(markerOptions(plot.graph), options);
        QCOMPARE(int(styleAfterAnEmptySpell(plot.graph)), style);
    }

    void styleLineOfAProject_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Qwt3D::COORDSTYLE>("coord");
        QTest::addColumn<Qwt3D::FLOORSTYLE>("floor");
        QTest::addColumn<int>("style");
        QTest::addColumn<Graph3D::PointStyle>("marker");
        QTest::addColumn<QVector<double>>("options");
        QTest::newRow("cones") << "Style\tbox\tfloordata\tcones\t0.25\t16" << Qwt3D::BOX
                               << Qwt3D::FLOORDATA << 6 << Graph3D::Cones
                               << QVector<double>{0.25, 16};
        QTest::newRow("unsmoothed dots")
            << "Style\tframe\tflooriso\tpoints\t3\t0" << Qwt3D::FRAME << Qwt3D::FLOORISO << 6
            << Graph3D::Dots << QVector<double>{3, 0};
        QTest::newRow("boxed cross hairs")
            << "Style\tnocoord\tnofloor\tcross\t0.1\t3\t0\t1" << Qwt3D::NOCOORD << Qwt3D::NOFLOOR
            << 6 << Graph3D::HairCross << QVector<double>{0.1, 3, 0, 1};
        QTest::newRow("bars") << "Style\tbox\tnofloor\tbars\t0.02" << Qwt3D::BOX << Qwt3D::NOFLOOR
                              << 6 << Graph3D::VerticalBars << QVector<double>{0.02};
        QTest::newRow("hidden line")
            << "Style\tframe\tnofloor\thiddenline" << Qwt3D::FRAME << Qwt3D::NOFLOOR << 2
            << Graph3D::NoPoints << QVector<double>();
        // Each unknown word falls back separately: to the box, to no floor and to polygons with
        // mesh, the style a new window has as well.
        QTest::newRow("unknown words")
            << "Style\tround\twavy\tblobs" << Qwt3D::BOX << Qwt3D::NOFLOOR << 4 << Graph3D::NoPoints
            << QVector<double>();
        // Text that is no number reads as 0, yet the marker is still chosen.
        QTest::newRow("numbers that do not parse")
            << "Style\tbox\tnofloor\tcones\tbig\tmany" << Qwt3D::BOX << Qwt3D::NOFLOOR << 6
            << Graph3D::Cones << QVector<double>{0, 0};
    }

    void styleLineOfAProject()
    {
        QFETCH(QString, line);
        QFETCH(Qwt3D::COORDSTYLE, coord);
        QFETCH(Qwt3D::FLOORSTYLE, floor);
        QFETCH(int, style);
        QFETCH(Graph3D::PointStyle, marker);
        QFETCH(QVector<double>, options);
        Plot plot;
        // The keyword stays in the list, so the coordinate style is field 1, the floor 2, the plot
        // style 3, and options start at 4.
        plot.graph.setStyle(line.split('\t'));
        QCOMPARE(plot.graph.coordStyle(), coord);
        QCOMPARE(plot.graph.floorStyle(), floor);
        QCOMPARE(int(plot.graph.plotStyle()), style);
        QCOMPARE(plot.graph.pointType(), marker);
        QVERIFY(drawsMarkerOf(plot.graph, marker));
        QCOMPARE(markerOptions(plot.graph), options);
        QCOMPARE(int(styleAfterAnEmptySpell(plot.graph)), style);
    }

    void emptiedPlotGetsItsStyleBack()
    {
        // A window never restyled comes back in the plot's first style.
        Graph3D graph;
        QCOMPARE(styleAfterAnEmptySpell(graph), Qwt3D::FILLEDMESH);

        // A window that is not empty keeps what it shows.
        graph.setLineGrid();
        // Set on the surface alone, so the window still remembers the wireframe. Since the plot is
        // not empty, the reset must not bring that back over the polygons.
        surfaceOf(graph)->setPlotStyle(Qwt3D::FILLED);
        graph.resetNonEmptyStyle();
        QCOMPARE(graph.plotStyle(), Qwt3D::FILLED);
    }

    void markerOptionsShowAtOnceThroughTheDialog_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Graph3D::PointStyle>("marker");
        QTest::addColumn<QVector<double>>("options");
        QTest::newRow("dots") << Change([](Graph3D &g) { g.updatePoints(2, true); })
                              << Graph3D::Dots << QVector<double>{2, 1};
        QTest::newRow("cross hairs")
            << Change([](Graph3D &g) { g.updateCross(0.1, 4, false, true); }) << Graph3D::HairCross
            << QVector<double>{0.1, 4, 0, 1};
        QTest::newRow("cones") << Change([](Graph3D &g) { g.updateCones(0.3, 8); })
                               << Graph3D::Cones << QVector<double>{0.3, 8};
    }

    void markerOptionsShowAtOnceThroughTheDialog()
    {
        QFETCH(Change, change);
        QFETCH(Graph3D::PointStyle, marker);
        QFETCH(QVector<double>, options);
        Plot plot;
        // Gives the window a remembered style that differs from the marker, which the last check
        // of this test depends on.
        plot.graph.setLineGrid();
        change(plot.graph);
        QCOMPARE(plot.graph.pointType(), marker);
        QVERIFY(drawsMarkerOf(plot.graph, marker));
        QCOMPARE(markerOptions(plot.graph), options);
        // Unlike the setters that choose a marker, these updates report the change, once through
        // each signal.
        QCOMPARE(plot.modified.count(), 1);
        QCOMPARE(plot.markerChanged.count(), 1);
        // The signal carries the window itself, typed as a plain widget.
        QCOMPARE(plot.markerChanged.first().first().value<QWidget *>(), &plot.graph);

        // Repeating the same values is no change, so both counts stay at 1.
        change(plot.graph);
        QCOMPARE(plot.modified.count(), 1);
        QCOMPARE(plot.markerChanged.count(), 1);

        // The style chosen last stays the one an emptied plot gets back.
        QCOMPARE(styleAfterAnEmptySpell(plot.graph), Qwt3D::WIREFRAME);
    }

    // updateBars() differs from the other updates: it swaps the drawn marker for bars, but the
    // recorded point type stays Dots and neither signal is sent.
    void barRadiusFromTheDialog()
    {
        Plot plot;
        plot.graph.setPointsMesh();
        plot.graph.updateBars(0.02);
        QVERIFY(drawsMarkerOf(plot.graph, Graph3D::VerticalBars));
        QCOMPARE(plot.graph.barsRadius(), 0.02);
        QCOMPARE(plot.graph.pointType(), Graph3D::Dots);

        // An unchanged radius keeps the marker object instead of building a new one.
        const Qwt3D::Enrichment *shown = surfaceOf(plot.graph)->userStyle();
        plot.graph.updateBars(0.02);
        QCOMPARE(surfaceOf(plot.graph)->userStyle(), shown);
        QCOMPARE(plot.modified.count(), 0);
        QCOMPARE(plot.markerChanged.count(), 0);
    }

    void gridLinesPerSide()
    {
        Plot plot;
        Graph3D &graph = plot.graph;
        // Each side is one bit: left 1 and back 32 make 33, and clearing left leaves 32. Every
        // call that switches a single side reports a modification, hence 4 in the end.
        graph.setGrid(Qwt3D::LEFT, true);
        graph.setBackGrid(true);
        QCOMPARE(graph.grids(), 33);
        graph.setLeftGrid(false);
        QCOMPARE(graph.grids(), 32);
        graph.setBackGrid(false);
        QCOMPARE(graph.grids(), 0);
        QCOMPARE(plot.modified.count(), 4);

        // Given without a flag, the value replaces the whole mask, 8 for the floor plus 4 for the
        // ceiling, and nothing is reported.
        graph.setGrid(Qwt3D::FLOOR | Qwt3D::CEIL);
        QCOMPARE(graph.grids(), 12);
        QCOMPARE(plot.modified.count(), 4);
    }

    void meshLines()
    {
        Plot plot;
        plot.graph.setMeshLineWidth(3);
        QCOMPARE(plot.graph.meshLineWidth(), 3.0);
        // One switch governs the lines of the data mesh and those of the coordinate system
        // together.
        plot.graph.setSmoothMesh(false);
        QVERIFY(!surfaceOf(plot.graph)->smoothDataMesh());
        QVERIFY(!surfaceOf(plot.graph)->coordinates()->lineSmooth());
    }

    void copyTakesTheLookButNotTheData()
    {
        Plot source;
        Graph3D &styled = source.graph;
        styled.setStyle(QStringList{"Style", "frame", "floordata", "cones", "0.25", "16"});
        styled.setGrid(Qwt3D::LEFT | Qwt3D::FLOOR);
        styled.setMeshLineWidth(2);
        // The view is set on the surface and not through the window, so copy() has to pick up what
        // the surface holds.
        Qwt3D::SurfacePlot *view = surfaceOf(styled);
        view->setRotation(10, 20, 30);
        view->setZoom(1.5);
        view->setScale(2, 3, 4);
        view->setShift(0.5, 0.25, 0);
        view->setOrtho(true);

        Graph3D copy;
        // A null source is accepted and leaves the window as it was, still with its box.
        copy.copy(nullptr);
        QCOMPARE(copy.coordStyle(), Qwt3D::BOX);
        copy.copy(&styled);
        QCOMPARE(copy.coordStyle(), Qwt3D::FRAME);
        QCOMPARE(copy.floorStyle(), Qwt3D::FLOORDATA);
        QCOMPARE(copy.plotStyle(), Qwt3D::USER);
        QCOMPARE(copy.pointType(), Graph3D::Cones);
        QVERIFY(drawsMarkerOf(copy, Graph3D::Cones));
        // The outer brackets are needed: the preprocessor would otherwise take the comma inside
        // the braces as one between macro arguments.
        QCOMPARE(markerOptions(copy), (QVector<double>{0.25, 16}));
        // Left 1 plus floor 8.
        QCOMPARE(copy.grids(), 9);
        QCOMPARE(copy.meshLineWidth(), 2.0);
        QCOMPARE(copy.xRotation(), 10.0);
        QCOMPARE(copy.zRotation(), 30.0);
        QCOMPARE(copy.zoom(), 1.5);
        QCOMPARE(copy.yScale(), 3.0);
        QCOMPARE(copy.xShift(), 0.5);
        QVERIFY(copy.isOrthogonal());
        // The look is copied without its source: the new window has neither points nor a formula.
        QVERIFY(!copy.hasData());
        QVERIFY(!copy.userFunction());
        // The marker has also become the style the copy remembers, so it returns after an empty
        // spell.
        QCOMPARE(styleAfterAnEmptySpell(copy), Qwt3D::USER);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestGraph3DStyles)
#include "tst_Graph3DStyles.moc"
