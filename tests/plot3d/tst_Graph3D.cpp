/*
 * Exercises the 3D plot window from its defaults to formula surfaces, resizing, animation and a
 * change of workspace. Tests that need events, layout or OpenGL put the window into a
 * PlotInWorkspace, which shows it inside an MDI frame, while the others use a bare Graph3D.
 * Settings are made through Graph3D and mostly read back from it, but the helpers reach past it to
 * the Qwt3D plot inside for ticks, hull and pixels. Signal spies check that changes are announced
 * the expected number of times.
 */
#include "common/MessageBoxRecorder.h"
#include "plot3d/Graph3D.h"
#include "plot3d/UserFunction.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

Qwt3D::SurfacePlot *surfaceOf(const Graph3D *graph)
{
    // The plot is a child widget of the window, so it belongs to the window and must not be kept
    // beyond it.
    return graph->findChild<Qwt3D::SurfacePlot *>();
}

std::pair<double, double> tickLengths(const Graph3D *graph, Qwt3D::AXIS axis)
{
    std::pair<double, double> lengths;
    // Fills both values by reference: first the length of the major ticks, then that of the minor
    // ones.
    surfaceOf(graph)->coordinates()->axes[axis].ticLength(lengths.first, lengths.second);
    return lengths;
}

double zRange(const Graph3D *graph)
{
    // The hull is the box around the data, so a range of 0 means a flat surface.
    const Qwt3D::ParallelEpiped hull = surfaceOf(graph)->hull();
    return hull.maxVertex.z - hull.minVertex.z;
}

// A 3D window in a frame of a shown workspace, as the user meets it.
struct PlotInWorkspace {
    //! \a graph joins the workspace; a new empty window when none is given.
    explicit PlotInWorkspace(Graph3D *window = new Graph3D(QString(), nullptr, "Graph1"))
        : graph(window)
    {
        area.resize(900, 700);
        frame = area.addSubWindow(graph);
        frame->resize(520, 440);
        area.show();
        frame->show();
        // Waits until the window system really shows the workspace, since sizes and OpenGL output
        // are not settled before that.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
    }

    //! Gives the window's inner height \a height, leaving the frame around it as it is.
    void setHeight(int height)
    {
        // The difference between frame and window is its border and title bar, which is kept. A
        // 440 high frame around a 410 high window becomes 430 when 400 is asked for.
        frame->resize(frame->width(), frame->height() - graph->height() + height);
        // The layout may pass the new size on later through events, so this waits for it.
        QTRY_COMPARE(graph->height(), height);
    }

    QMdiArea area;
    // Guarded pointers, because the workspace owns the frame and the frame owns the window: either
    // may be deleted or moved away while this struct still exists.
    QPointer<Graph3D> graph;
    QPointer<QMdiSubWindow> frame;
};

//! Whether the plot has drawn something other than black at \a pixel.
bool drawnAt(const Qwt3D::SurfacePlot *plot, QPoint pixel)
{
    // Grabbing a frame is not a const call, as it makes the plot render again, hence the cast.
    const QImage image = const_cast<Qwt3D::SurfacePlot *>(plot)->grabFrameBuffer();
    // The validity test has to come first, as reading a pixel outside the image is an error. The
    // mask drops the alpha byte, so opaque black, 0xff000000, counts as not drawn.
    return image.valid(pixel) && (image.pixel(pixel) & 0xffffff) != 0;
}

} // namespace

class TestGraph3D : public QObject
{
    Q_OBJECT

private slots:
    void newWindowShowsAnEmptyBoxInTheDefaultView()
    {
        PlotInWorkspace shown;
        const Graph3D *graph = shown.graph;
        QCOMPARE(graph->axesLabels(), QStringList({"X axis", "Y axis", "Z axis"}));
        QCOMPARE(graph->xRotation(), 30.0);
        QCOMPARE(graph->yRotation(), 0.0);
        QCOMPARE(graph->zRotation(), 15.0);
        QCOMPARE(graph->xShift(), 0.15);
        QCOMPARE(graph->yShift(), 0.0);
        QCOMPARE(graph->zShift(), 0.0);
        QCOMPARE(graph->zoom(), 0.9);
        QVERIFY(!graph->isOrthogonal());
        QCOMPARE(graph->pointType(), Graph3D::NoPoints);
        QCOMPARE(int(graph->plotStyle()), 4);
        QCOMPARE(graph->floorStyle(), Qwt3D::NOFLOOR);
        QCOMPARE(graph->coordStyle(), Qwt3D::BOX);
        QVERIFY(!graph->hasData());
        QVERIFY(!graph->userFunction());
        QVERIFY(graph->formula().isEmpty());
        QVERIFY(!graph->isAnimated());
        QVERIFY(!graph->birthDate().isEmpty());

        const QFont title = graph->titleFont();
        QCOMPARE(title.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(title.pointSize(), 14);
        QCOMPARE(title.weight(), 75);

        QCOMPARE(surfaceOf(graph)->coordinates()->axes[Qwt3D::Z4].majors(), 5);
        QCOMPARE(surfaceOf(graph)->coordinates()->axes[Qwt3D::Y3].minors(), 5);
    }

    void initCoordAgainAppendsTheTitles()
    {
        Graph3D graph;
        // The constructor has already set the titles, and a second call adds three more instead of
        // replacing them. It is therefore no way to reset the axes.
        graph.initCoord();
        QCOMPARE(graph.axesLabels(),
                 QStringList({"X axis", "Y axis", "Z axis", "X axis", "Y axis", "Z axis"}));
    }

    void bestLayoutFitsTheDataBox_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QVector<double>>("limits");
        QTest::addColumn<QVector<double>>("scales");
        QTest::addColumn<double>("xTicks");
        QTest::addColumn<double>("otherTicks");
        // Each scale is one over its range: 1/10, 1/2 and 1/1. The x ticks are a tenth of the y
        // range, 0.2, and the y and z ticks a tenth of the x range, 1.
        QTest::newRow("x 0-10, y 0-2, z 0-1") << "x*y/20" << QVector<double>{0, 10, 0, 2, 0, 1}
                                              << QVector<double>{0.1, 0.5, 1} << 0.2 << 1.0;
        // All ranges are 2, so every scale is 0.5 and every major tick 0.2.
        QTest::newRow("x*y over the unit box") << "x*y" << QVector<double>{-1, 1, -1, 1, -1, 1}
                                               << QVector<double>{0.5, 0.5, 0.5} << 0.2 << 0.2;
    }

    void bestLayoutFitsTheDataBox()
    {
        QFETCH(QString, formula);
        QFETCH(QVector<double>, limits);
        QFETCH(QVector<double>, scales);
        QFETCH(double, xTicks);
        QFETCH(double, otherTicks);
        PlotInWorkspace shown;
        Graph3D *graph = shown.graph;
        graph->setAutoscale(false); // formulas are fitted whatever the window says
        graph->insertFunction(formula, limits[0], limits[1], limits[2], limits[3], limits[4],
                              limits[5]);

        QCOMPARE(surfaceOf(graph)->facets(), std::make_pair(41, 31));
        QCOMPARE(graph->xStart(), limits[0]);
        QCOMPARE(graph->xStop(), limits[1]);
        QCOMPARE(graph->zStop(), limits[5]);
        QCOMPARE(graph->xScale(), scales[0]);
        QCOMPARE(graph->yScale(), scales[1]);
        QCOMPARE(graph->zScale(), scales[2]);
        const Qwt3D::ParallelEpiped hull = surfaceOf(graph)->hull();
        // The zoom is the diagonal of the data box over that of a unit cube. The box from -1 to 1
        // has a diagonal of sqrt(12), which gives a zoom of 2.
        QCOMPARE(graph->zoom(), (hull.maxVertex - hull.minVertex).length() / std::sqrt(3.0));

        // Several axes of each direction are looked at, since the box draws the same axis along
        // more than one edge. Minor ticks are 0.6 of the major ones.
        for (Qwt3D::AXIS axis : {Qwt3D::X1, Qwt3D::X4})
            QCOMPARE(tickLengths(graph, axis), std::make_pair(xTicks, 0.6 * xTicks));
        for (Qwt3D::AXIS axis : {Qwt3D::Y1, Qwt3D::Y2, Qwt3D::Z1, Qwt3D::Z3})
            QCOMPARE(tickLengths(graph, axis), std::make_pair(otherTicks, 0.6 * otherTicks));
    }

    void emptyAxisRangeLeavesTheAxisUnscaled()
    {
        Graph3D graph;
        // The y range runs from 1 to 1. One over its width would be a division by zero, so the
        // scale stays 1 and the x ticks become 0.1, while x still gets 1/4.
        graph.addFunction(QStringLiteral("x"), 0, 4, 1, 1, 0, 4);
        QCOMPARE(graph.xScale(), 0.25);
        QCOMPARE(graph.yScale(), 1.0);
        QCOMPARE(tickLengths(&graph, Qwt3D::X1).first, 0.1);
    }

    void doubleClickOnThePlotAsksForTheOptions()
    {
        PlotInWorkspace shown;
        QSignalSpy options(shown.graph, &Graph3D::showOptionsDialog);
        QTest::mouseDClick(surfaceOf(shown.graph), Qt::LeftButton);
        QCOMPARE(options.count(), 1);

        // Sent to the window itself instead of the plot inside it, a double click asks for
        // nothing, so the count stays at 1.
        QTest::mouseDClick(shown.graph, Qt::LeftButton);
        QCOMPARE(options.count(), 1);
    }

    void contextMenuRequestIsPassedOn()
    {
        PlotInWorkspace shown;
        QSignalSpy menu(shown.graph, &Graph3D::showContextMenu);
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10));
        // Delivered directly and at once, so the signal can be counted without waiting. Acceptance
        // matters because an ignored request would travel on to the parent widgets.
        QCoreApplication::sendEvent(surfaceOf(shown.graph), &request);
        QCOMPARE(menu.count(), 1);
        QVERIFY(request.isAccepted());
    }

    void resizeScalesTheFonts_data()
    {
        QTest::addColumn<bool>("ignoreFonts");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<double>("factor");
        // The fonts follow the ratio of the heights: from 400 to 600 is 600/400 = 1.5.
        QTest::newRow("following the height") << false << false << 1.5;
        QTest::newRow("fonts ignored") << true << false << 1.0;
        QTest::newRow("hidden window") << false << true << 1.0;
    }

    void resizeScalesTheFonts()
    {
        QFETCH(bool, ignoreFonts);
        QFETCH(bool, hidden);
        QFETCH(double, factor);
        PlotInWorkspace shown;
        Graph3D *graph = shown.graph;
        // The starting height is set before the fonts are read and the spies are connected.
        // Otherwise the factor would be off and this first resize would be counted too.
        shown.setHeight(400);
        graph->setIgnoreFonts(ignoreFonts);
        // Sizes are read as fractions, because one and a half times a whole point size need not be
        // whole.
        const double numbers = graph->numbersFont().pointSizeF();
        const double xTitle = graph->xAxisLabelFont().pointSizeF();
        const double zTitle = graph->zAxisLabelFont().pointSizeF();
        const double title = graph->titleFont().pointSizeF();
        QSignalSpy modified(graph, &Graph3D::modified);
        QSignalSpy resized(graph, &MyWidget::resizedWindow);

        // The window is marked hidden only around the resize. It must still end up 600 high, but
        // with its fonts untouched.
        if (hidden)
            graph->setHidden();
        shown.frame->resize(shown.frame->width(), shown.frame->height() + 200);
        if (hidden)
            graph->setNormal();
        QTRY_COMPARE(graph->height(), 600);
        QCOMPARE(graph->numbersFont().pointSizeF(), numbers * factor);
        QCOMPARE(graph->xAxisLabelFont().pointSizeF(), xTitle * factor);
        QCOMPARE(graph->zAxisLabelFont().pointSizeF(), zTitle * factor);
        QCOMPARE(graph->titleFont().pointSizeF(), title * factor);
        QCOMPARE(surfaceOf(graph)->size(), graph->size());
        // One resize gives one signal of each kind, also when the fonts are left alone.
        QCOMPARE(modified.count(), 1);
        QCOMPARE(resized.count(), 1);
    }

    void viewChangesMarkTheWindowModified()
    {
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        surfaceOf(&graph)->setZoom(2);
        surfaceOf(&graph)->setShift(0, 1, 0);
        surfaceOf(&graph)->setScale(1, 2, 1);
        QCOMPARE(modified.count(), 3);

        // One animation step turns a degree about each axis, wrapping at a full turn.
        surfaceOf(&graph)->setRotation(359, -30.5, 15);
        graph.rotate();
        // 359 + 1 is a full turn and becomes 0. The turn works in whole degrees: -30.5 loses its
        // fraction and ends at -29, not at -29.5.
        QCOMPARE(graph.xRotation(), 0.0);
        QCOMPARE(graph.yRotation(), -29.0);
        QCOMPARE(graph.zRotation(), 16.0);
        // Two more than before: one for setting the rotation and one for the whole animation step,
        // although that step turns three axes.
        QCOMPARE(modified.count(), 5);
    }

    void formulaSurfaceAndItsRemoval()
    {
        PlotInWorkspace shown;
        Graph3D *graph = shown.graph;
        graph->insertFunction(QStringLiteral("x*y"), -1, 1, -1, 1, -1, 1);
        QVERIFY(graph->userFunction());
        QCOMPARE(graph->userFunction()->formula(), QStringLiteral("x*y"));
        QCOMPARE(graph->formula(), QStringLiteral("x*y"));
        QVERIFY(graph->hasData());
        // Over -1 to 1 in both directions x*y itself runs from -1 to 1, hence 2.
        QCOMPARE(zRange(graph), 2.0);

        // Clearing has to drop the function along with the surface, or the window would go on
        // reporting a formula it no longer shows.
        graph->clearData();
        QVERIFY(!graph->userFunction());
        QVERIFY(graph->formula().isEmpty());
        QVERIFY(!graph->hasData());
    }

    void formulaBringsBackTheStyleOfAnEmptiedPlot()
    {
        Graph3D graph;
        // With this style nothing would be drawn, so adding a function has to switch to a visible
        // one.
        surfaceOf(&graph)->setPlotStyle(Qwt3D::NOPLOT);
        graph.addFunction(QStringLiteral("x"), 0, 1, 0, 1, 0, 1);
        QCOMPARE(graph.plotStyle(), Qwt3D::FILLED);
        QCOMPARE(graph.pointType(), Graph3D::NoPoints);
    }

    void faultyFormulasGiveAFlatSurface_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("boxes");
        // An empty formula gives the flat surface silently, while one that cannot be parsed also
        // raises a message box.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown name") << "x+q" << 1;
        QTest::newRow("unbalanced") << "sin(x" << 1;
    }

    void faultyFormulasGiveAFlatSurface()
    {
        QFETCH(QString, formula);
        QFETCH(int, boxes);
        // Created before the window, so it records for as long as the window exists.
        MessageBoxRecorder recorder;
        PlotInWorkspace shown;
        Graph3D *graph = shown.graph;
        graph->insertFunction(formula, -1, 1, -1, 1, -1, 1);
        // The faulty text is kept as it was entered, even though the surface shows zeros in its
        // place.
        QCOMPARE(graph->formula(), formula);
        QVERIFY(graph->hasData());
        QCOMPARE(zRange(graph), 0.0);
        QCOMPARE(surfaceOf(graph)->hull().maxVertex.z, 0.0);

        QCOMPARE(recorder.boxes.size(), boxes);
        for (const MessageBoxHook::Request &box : recorder.boxes) {
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.title, QStringLiteral("Input function error"));
            QVERIFY(!box.text.isEmpty());
            QVERIFY(!box.parent);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }

        // Each build of the surface tells the user once again.
        graph->userFunction()->create();
        // One box from the insertion and one from the second build make two. For the empty formula
        // the count stays 0.
        QCOMPARE(recorder.boxes.size(), 2 * boxes);
    }

    void surfaceLoadedBeforeJoiningTheWorkspaceIsDrawn()
    {
        // Xvfb draws OpenGL in software: with other tests running it can take seconds.
        const int softwareGlTimeout = 30000;
        auto *graph = new Graph3D(QString(), nullptr, "Graph1");
        // The surface is computed while the window has no parent and has never been shown, so it
        // must survive until there is something to draw on.
        graph->addFunction(QStringLiteral("sin(x)*cos(y)"), -3, 3, -3, 3, -1, 1);
        PlotInWorkspace shown(graph);
        // Stays valid for the second check, because the new frame gets the same 520 by 440 size.
        const QPoint centre = surfaceOf(graph)->rect().center();
        QTRY_VERIFY_WITH_TIMEOUT(drawnAt(surfaceOf(graph), centre), softwareGlTimeout);

        // In another workspace the window is shown again under a new parent.
        QMdiArea other;
        other.resize(700, 600);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // The window now belongs to the second workspace. That one is declared last and destroyed
        // first, taking the window with it, and the guarded pointer in the first then turns null.
        QMdiSubWindow *moved = other.addSubWindow(graph);
        moved->resize(520, 440);
        moved->show();
        // Each retry grabs a fresh frame, so a surface that appears late still passes, and one
        // lost in the move fails after the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(drawnAt(surfaceOf(graph), centre), softwareGlTimeout);
    }
};

QTEST_MAIN(TestGraph3D)
#include "tst_Graph3D.moc"
