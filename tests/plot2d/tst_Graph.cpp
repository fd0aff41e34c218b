/*
 * Exercises a plot layer through its public calls and through real mouse, key, resize and context
 * menu events. Many tests watch the layer's signals, above all the one that reports a
 * modification, which must come once for a change and not at all when nothing changed. Tests that
 * depend on painting or on real sizes hold the layer in an exposed window, while the others create
 * it bare. Axes are numbered in more than one way: menus, grids and dialogs use the alignment
 * (bottom 0, top 1, left 2, right 3), titles their own order, and the plot Qwt's axis ids.
 */
#include "common/CurveThrough.h"
#include "common/PaintCounter.h"
#include "common/PopupMenuCatcher.h"
#include "plot2d/Graph.h"
#include "plot2d/Grid.h"
#include "plot2d/Plot.h"
#include "plot2d/PlotCurve.h"
#include "plot2d/PlotToolInterface.h"
#include "plot2d/ScalePicker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_widget.h>

#include <algorithm>

namespace {

//! Drags the left button over \a canvas from a quarter of its size to the middle.
void dragAcrossQuarter(QWidget *canvas)
{
    const QPoint from(canvas->width() / 4, canvas->height() / 4);
    const QPoint to(canvas->width() / 2, canvas->height() / 2);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    // A move carries no button of its own but reports the left one as held, which is what marks it
    // as part of a drag.
    QMouseEvent drag(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &drag);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
}

// A tool that says when it is gone.
class ProbeTool : public PlotToolInterface
{
public:
    // The flag belongs to the test and is written by the destructor, so it has to outlive the
    // tool.
    ProbeTool(Graph *graph, bool *deleted) : PlotToolInterface(graph), m_deleted(deleted) { }
    ~ProbeTool() override { *m_deleted = true; }
    int rtti() const override { return ScreenPicker; }

private:
    bool *m_deleted;
};

// A layer shown on a window canvas, as a graph window holds it.
struct ShownLayer {
    // The layer is a child of the canvas and the canvas a child of the window, so destroying the
    // window member takes both with it.
    ShownLayer()
    {
        window.setObjectName(QStringLiteral("Graph1"));
        window.resize(600, 500);
        graph = new Graph(canvas);
        canvas->resize(600, 500);
        window.show();
        // A window that is not exposed yet gets no paint events, and the tests that count or watch
        // painting would have nothing to see.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    Plot *plot() const { return graph->plotWidget(); }

    // Fixed scales from 0 to 10 on the bottom and left axes, laid out.
    void fixScales() const
    {
        plot()->setAxisScale(QwtPlot::xBottom, 0, 10);
        plot()->setAxisScale(QwtPlot::yLeft, 0, 10);
        plot()->replot();
    }

    // Declared before the canvas, because members are initialized in this order and the canvas
    // needs its parent.
    QWidget window;
    QWidget *canvas = new QWidget(&window);
    Graph *graph;
};

// Scale and title font of the four axes, then the plot title: nine sizes in a fixed order, so two
// lists can be compared entry by entry.
QList<double> pointSizes(const Plot *plot)
{
    QList<double> sizes;
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        sizes << plot->axisFont(axis).pointSizeF() << plot->axisTitle(axis).font().pointSizeF();
    sizes << plot->title().font().pointSizeF();
    return sizes;
}

// The names are added in a fixed order (x, x minor, y, y minor) that the expected lists have to
// follow.
QStringList gridLines(const Grid *grid)
{
    QStringList on;
    if (grid->xEnabled())
        on << QStringLiteral("x");
    if (grid->xMinEnabled())
        on << QStringLiteral("x minor");
    if (grid->yEnabled())
        on << QStringLiteral("y");
    if (grid->yMinEnabled())
        on << QStringLiteral("y minor");
    return on;
}

} // namespace

class TestGraph : public QObject
{
    Q_OBJECT

private slots:
    void namesItselfAndItsWindow()
    {
        const Graph unnamed;
        QCOMPARE(unnamed.objectName(), QStringLiteral("graph"));
        QCOMPARE(unnamed.parentPlotName(), QString());
        QCOMPARE(Graph(nullptr, QStringLiteral("Layer2")).objectName(), QStringLiteral("Layer2"));

        const ShownLayer layer;
        // The name is that of the window, not of the canvas, which is the layer's direct parent.
        QCOMPARE(layer.graph->parentPlotName(), QStringLiteral("Graph1"));
    }

    void titleOrderToAxisIds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("axis");
        // Titles count bottom, left, top, right, while Qwt has yLeft 0, yRight 1, xBottom 2 and
        // xTop 3. Index 0 therefore becomes 2, and an index outside 0 to 3 becomes -1.
        QTest::newRow("bottom") << 0 << int(QwtPlot::xBottom);
        QTest::newRow("left") << 1 << int(QwtPlot::yLeft);
        QTest::newRow("top") << 2 << int(QwtPlot::xTop);
        QTest::newRow("right") << 3 << int(QwtPlot::yRight);
        QTest::newRow("negative") << -1 << -1;
        QTest::newRow("past the end") << 4 << -1;
    }

    void titleOrderToAxisIds()
    {
        QFETCH(int, index);
        QFETCH(int, axis);
        QCOMPARE(Graph::mapToQwtAxis(index), axis);
    }

    void rightClickNearAPoint_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("markerSelected");
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<bool>("accepted");
        // This row and the next enclose the limit: a curve is hit at less than 10 pixels. Error
        // bars are not offered a curve menu even at distance 0.
        QTest::newRow("9 px from a line") << 0 << 9 << false << "curve" << true;
        QTest::newRow("10 px from a line") << 0 << 10 << false << "layer" << true;
        QTest::newRow("on an error bar point") << errorBarsType << 0 << false << "layer" << true;
        // Taken as answered: the window must not show its own menu after the marker's.
        QTest::newRow("with a marker selected") << 0 << 0 << true << "marker" << true;
    }

    void rightClickNearAPoint()
    {
        QFETCH(int, type);
        QFETCH(int, offset);
        QFETCH(bool, markerSelected);
        QFETCH(QString, emitted);
        QFETCH(bool, accepted);

        Graph graph;
        Plot *plot = graph.plotWidget();
        plot->setAxisScale(QwtPlot::xBottom, 0, 10);
        plot->setAxisScale(QwtPlot::yLeft, 0, 10);
        // The layer is never shown, so axes and layout are brought up to date by hand; the canvas
        // maps below are calculated from them.
        plot->updateAxes();
        plot->updateLayout();
        // The point sits a quarter pixel left of a pixel, so that its distance in whole
        // pixels is the offset.
        const QPoint pixel(200, 150);
        const QwtScaleMap xMap = plot->canvasMap(QwtPlot::xBottom);
        const QwtScaleMap yMap = plot->canvasMap(QwtPlot::yLeft);
        // With an offset of 9 the point lies at pixel 190.75, a distance of 9.25 that counts as 9;
        // with 10 it lies at 189.75 and counts as 10.
        const QPointF point(xMap.invTransform(pixel.x() - offset - 0.25),
                            yMap.invTransform(pixel.y()));
        const int key = plot->insertCurve(curveThrough({point}, type));
        if (markerSelected)
            graph.setSelectedMarker(1);

        QSignalSpy curveMenu(&graph, &Graph::showCurveContextMenu);
        QSignalSpy layerMenu(&graph, &Graph::showContextMenu);
        QSignalSpy markerMenu(&graph, &Graph::showMarkerPopupMenu);

        // The event is sent to the layer, so the canvas pixel has to be converted to the layer's
        // coordinates.
        const QPoint pos = plot->canvas()->mapTo(&graph, pixel);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, graph.mapToGlobal(pos));
        QApplication::sendEvent(&graph, &event);

        QCOMPARE(curveMenu.count(), emitted == "curve" ? 1 : 0);
        if (!curveMenu.isEmpty())
            QCOMPARE(curveMenu.at(0).at(0).toInt(), key);
        QCOMPARE(layerMenu.count(), emitted == "layer" ? 1 : 0);
        QCOMPARE(markerMenu.count(), emitted == "marker" ? 1 : 0);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void framesChangeOnlyWhenAsked()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        QSignalSpy modified(&graph, &Graph::modifiedGraph);
        QCOMPARE(plot->lineWidth(), 0);

        graph.setFrame(1, Qt::black);
        QCOMPARE(plot->lineWidth(), 1);
        graph.setFrame(2, Qt::red);
        QCOMPARE(plot->lineWidth(), 2);
        // All three groups are set, so the frame keeps its colour when the window loses the focus
        // or is disabled.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(plot->palette().color(group, QPalette::WindowText), QColor(Qt::red));
        // Neither call to setFrame() reports a change, unlike the margin below, which reports one
        // when the value really differs.
        QCOMPARE(modified.count(), 0);

        graph.setMargin(plot->margin());
        QCOMPARE(modified.count(), 0);
        graph.setMargin(plot->margin() + 3);
        QCOMPARE(modified.count(), 1);
    }

    void canvasFrame()
    {
        Graph graph;
        QSignalSpy modified(&graph, &Graph::modifiedGraph);
        QVERIFY(!graph.framed());

        graph.drawCanvasFrame(true, 2, Qt::red);
        QVERIFY(graph.framed());
        QCOMPARE(graph.canvasFrameWidth(), 2);
        QCOMPARE(graph.canvasFrameColor(), QColor(Qt::red));
        // Repeating the same frame changes nothing, so the signal count stays at 1.
        graph.drawCanvasFrame(true, 2, Qt::red);
        QCOMPARE(modified.count(), 1);

        // Switching the frame off also resets its width and colour, whatever values are passed
        // along.
        graph.drawCanvasFrame(false, 2, Qt::red);
        QCOMPARE(graph.canvasFrameWidth(), 0);
        QCOMPARE(graph.canvasFrameColor(), QColor(Qt::black));
        // The frame is off already, so the new width has no effect.
        graph.drawCanvasFrame(false, 4);
        QVERIFY(!graph.framed());

        // The list form, with a tag, a width and a colour, applies the frame without reporting a
        // modification.
        graph.drawCanvasFrame(
            {QStringLiteral("CanvasFrame"), QStringLiteral("3"), QStringLiteral("#00ff00")});
        QCOMPARE(graph.canvasFrameWidth(), 3);
        QCOMPARE(graph.canvasFrameColor(), QColor(Qt::green));
        // A list without the colour is too short and is ignored as a whole, so the width stays 3
        // and not 1.
        graph.drawCanvasFrame({QStringLiteral("CanvasFrame"), QStringLiteral("1")});
        QCOMPARE(graph.canvasFrameWidth(), 3);
        // One signal came from switching the frame on, which leaves a single one for all the calls
        // after it.
        QCOMPARE(modified.count(), 2);
    }

    void antialiasingReachesItemsOnce()
    {
        ShownLayer layer;
        Plot *plot = layer.plot();
        // Inserting returns a key, and the item is then looked up by it. A spectrogram is kept
        // among the curves as well.
        QwtPlotItem *curve = plot->curves().value(plot->insertCurve(curveThrough({{1, 1}})));
        QwtPlotItem *map = plot->curves().value(plot->insertCurve(new QwtPlotSpectrogram));
        QwtPlotMarker *marker = plot->markers().value(plot->insertMarker(new QwtPlotMarker));
        QVERIFY(curve->testRenderHint(QwtPlotItem::RenderAntialiased));
        QVERIFY(map->testRenderHint(QwtPlotItem::RenderAntialiased));
        plot->replot();
        // What is left to paint is painted before the counting starts.
        QCoreApplication::sendPostedEvents();

        PaintCounter paints;
        plot->canvas()->installEventFilter(&paints);
        layer.graph->setAntialiasing(false);
        // The repaint arrives through the event loop, so the count is polled instead of read at
        // once.
        QTRY_COMPARE(paints.count, 1);
        layer.graph->setAntialiasing(false);
        // Gives a wrong second repaint the chance to arrive before the count is read again.
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);

        QVERIFY(!curve->testRenderHint(QwtPlotItem::RenderAntialiased));
        QVERIFY(!marker->testRenderHint(QwtPlotItem::RenderAntialiased));
        // The spectrogram is left out when the setting is switched off; curves and markers follow
        // it.
        QVERIFY(map->testRenderHint(QwtPlotItem::RenderAntialiased));
        // An item inserted later takes over the current setting of the layer.
        QwtPlotItem *later = plot->curves().value(plot->insertCurve(curveThrough({{2, 2}})));
        QVERIFY(!later->testRenderHint(QwtPlotItem::RenderAntialiased));

        // With false as the second argument the setting changes, but the items already on the plot
        // keep their hints.
        layer.graph->setAntialiasing(true, false);
        QVERIFY(layer.graph->antialiasing());
        QVERIFY(!curve->testRenderHint(QwtPlotItem::RenderAntialiased));
    }

    void tabStepsThroughMarkerKeys()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        for (int i = 0; i < 5; ++i)
            plot->insertMarker(new QwtPlotMarker);
        for (const int key : {3, 4}) {
            // Fetched before it is removed, since the key no longer leads to it afterwards; the
            // test then deletes it itself.
            QwtPlotMarker *marker = plot->markers().value(key);
            plot->removeMarker(key);
            delete marker;
        }
        QCOMPARE(plot->markerKeys(), (QList<int>{1, 2, 5}));

        graph.setSelectedMarker(2);
        QList<int> selected;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(plot->canvas(), Qt::Key_Tab);
            selected << graph.selectedMarkerKey();
        }
        // Tab counts the key up by one as far as the highest key, 5, and then starts again at 1.
        // The keys 3 and 4 are stepped through although their markers are gone.
        QCOMPARE(selected, (QList<int>{3, 4, 5, 1}));

        graph.deselectMarker();
        // Without a selection the walk begins at key 1.
        QTest::keyClick(plot->canvas(), Qt::Key_Tab);
        QCOMPARE(graph.selectedMarkerKey(), 1);
    }

    void tabWithOneMarkerSelectsNothing()
    {
        Graph graph;
        graph.plotWidget()->insertMarker(new QwtPlotMarker);
        QTest::keyClick(graph.plotWidget()->canvas(), Qt::Key_Tab);
        // -1 stands for no selection.
        QCOMPARE(graph.selectedMarkerKey(), -1);
    }

    void resizing_data()
    {
        QTest::addColumn<bool>("autoscaleFonts");
        QTest::addColumn<bool>("ignoreResizes");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<double>("fontFactor");
        QTest::addColumn<int>("plotHeight");
        // The height goes from 400 to 200, so the fonts are halved. In the last two rows the plot
        // keeps its 400 pixels and its fonts.
        QTest::newRow("fonts follow the height") << true << false << false << 0.5 << 200;
        QTest::newRow("fonts kept") << false << false << false << 1.0 << 200;
        QTest::newRow("a new layer ignores resizes") << true << true << false << 1.0 << 400;
        QTest::newRow("a hidden layer changes nothing") << true << false << true << 1.0 << 400;
    }

    void resizing()
    {
        QFETCH(bool, autoscaleFonts);
        QFETCH(bool, ignoreResizes);
        QFETCH(bool, hidden);
        QFETCH(double, fontFactor);
        QFETCH(int, plotHeight);

        ShownLayer layer;
        layer.plot()->setTitle(QStringLiteral("Title"));
        layer.graph->setAutoscaleFonts(autoscaleFonts);
        layer.graph->setIgnoreResizeEvents(ignoreResizes);
        if (hidden)
            layer.graph->hide();
        // The font factors in the data rows assume this starting height.
        QCOMPARE(layer.graph->height(), 400);
        QList<double> expected;
        // The sizes are read before the resize, so the expectation does not depend on the default
        // fonts of the system.
        for (const double size : pointSizes(layer.plot()))
            expected << size * fontFactor;

        layer.graph->resize(500, 200);

        QCOMPARE(pointSizes(layer.plot()), expected);
        QCOMPARE(layer.plot()->height(), plotHeight);
    }

    void gridLinesPerAxis_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("changes");
        // The minor x lines are switched on before the call, so they show whether an axis touches
        // the other direction. For left and right they stay on, while for bottom and top they go
        // off as the major lines come on.
        const QStringList xMinor{"x minor"};
        QTest::newRow("bottom") << 0 << QStringList{"x"} << 1;
        QTest::newRow("top") << 1 << QStringList{"x"} << 1;
        QTest::newRow("left") << 2 << QStringList{"x minor", "y", "y minor"} << 1;
        QTest::newRow("right") << 3 << QStringList{"x minor", "y", "y minor"} << 1;
        // An unknown alignment leaves the lines alone and reports no modification.
        QTest::newRow("no such axis") << 4 << xMinor << 0;
    }

    void gridLinesPerAxis()
    {
        QFETCH(int, alignment);
        QFETCH(QStringList, lines);
        QFETCH(int, changes);

        Graph graph;
        Grid *grid = graph.plotWidget()->grid();
        grid->enableXMin(true);
        QSignalSpy modified(&graph, &Graph::modifiedGraph);
        graph.showGrid(alignment);
        QCOMPARE(gridLines(grid), lines);
        QCOMPARE(modified.count(), changes);
    }

    void gridLinesBothWays()
    {
        Graph graph;
        // Without an alignment the lines of both directions are switched, major and minor ones.
        graph.showGrid();
        QCOMPARE(gridLines(graph.plotWidget()->grid()),
                 (QStringList{"x", "x minor", "y", "y minor"}));
    }

    void axisTitleMenu_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QByteArray>("dialogSignal");
        // The signals differ from row to row, so they are passed as the strings that SIGNAL()
        // produces and QSignalSpy accepts.
        QTest::newRow("bottom") << 0 << QByteArray(SIGNAL(xAxisTitleDblClicked()));
        QTest::newRow("top") << 1 << QByteArray(SIGNAL(topAxisTitleDblClicked()));
        QTest::newRow("left") << 2 << QByteArray(SIGNAL(yAxisTitleDblClicked()));
        QTest::newRow("right") << 3 << QByteArray(SIGNAL(rightAxisTitleDblClicked()));
    }

    void axisTitleMenu()
    {
        QFETCH(int, alignment);
        QFETCH(QByteArray, dialogSignal);

        Graph graph;
        QSignalSpy dialog(&graph, dialogSignal.constData());
        // Has to exist before the menu opens, because it reads the entries and picks the named one
        // while the menu is up. Separators appear as a dash.
        const PopupMenuCatcher catcher(QStringLiteral("&Properties..."));
        graph.showAxisTitleMenu(alignment);
        QCOMPARE(catcher.entries(),
                 (QStringList{"&Cut", "&Copy", "&Delete", "-", "&Properties..."}));
        QCOMPARE(dialog.count(), 1);
    }

    void cutAxisTitle()
    {
        Graph graph;
        QSignalSpy modified(&graph, &Graph::modifiedGraph);
        const PopupMenuCatcher catcher(QStringLiteral("&Cut"));
        // Alignment 2 is the left axis. Its title goes to the clipboard and is emptied, and the
        // bottom title shows that no other is touched.
        graph.showAxisTitleMenu(2);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Y Axis Title"));
        QCOMPARE(graph.plotWidget()->axisTitle(QwtPlot::yLeft).text(), QString());
        QCOMPARE(graph.plotWidget()->axisTitle(QwtPlot::xBottom).text(),
                 QStringLiteral("X Axis Title"));
        QCOMPARE(modified.count(), 1);
    }

    void axisMenu_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        // The signals pass the alignment on as it is: the top axis is reported as 1, not as Qwt's
        // xTop, which is 3.
        QTest::newRow("properties of the top axis") << 1 << "&Properties..."
                                                    << "dialog 1";
        QTest::newRow("scale of the right axis") << 3 << "&Scale..."
                                                 << "scale 3";
        QTest::newRow("hide the bottom axis") << 0 << "&Hide axis"
                                              << "modified";
    }

    void axisMenu()
    {
        QFETCH(int, alignment);
        QFETCH(QString, entry);
        QFETCH(QString, expected);

        QStringList emitted;
        Graph graph;
        // The signal has overloads, so the one with the axis number has to be chosen explicitly.
        connect(&graph, qOverload<int>(&Graph::showAxisDialog), this,
                [&emitted](int axis) { emitted << QStringLiteral("dialog %1").arg(axis); });
        connect(&graph, &Graph::axisDblClicked, this,
                [&emitted](int axis) { emitted << QStringLiteral("scale %1").arg(axis); });
        connect(&graph, &Graph::modifiedGraph, this,
                [&emitted] { emitted << QStringLiteral("modified"); });

        const PopupMenuCatcher catcher(entry);
        graph.showAxisContextMenu(alignment);
        QCOMPARE(catcher.entries(),
                 (QStringList{"&Rescale to show all", "-", "&Hide axis", "&Show grids", "-",
                              "&Scale...", "&Properties..."}));
        // All three signals feed one list, so this also shows that opening a dialog does not count
        // as a modification.
        QCOMPARE(emitted, QStringList{expected});
        if (entry == "&Hide axis")
            QVERIFY(!graph.plotWidget()->axisEnabled(QwtPlot::xBottom));
    }

    void axisMenuChecksTheGridAcrossItsAxis_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("checked");
        // The lines starting at the ticks of the bottom axis are the vertical ones. With just the
        // horizontal lines on, the entry is checked for the left axis and not for the bottom one.
        QTest::newRow("bottom, vertical lines off") << 0 << false;
        QTest::newRow("left, horizontal lines on") << 2 << true;
    }

    void axisMenuChecksTheGridAcrossItsAxis()
    {
        QFETCH(int, alignment);
        QFETCH(bool, checked);

        Graph graph;
        graph.plotWidget()->grid()->enableY(true);
        // No entry is named, as the test just reads the check marks.
        const PopupMenuCatcher catcher;
        graph.showAxisContextMenu(alignment);
        QCOMPARE(catcher.checkedEntries().contains("&Show grids"), checked);
    }

    void rightPressOnAScaleOpensItsMenu()
    {
        ShownLayer layer;
        QwtScaleWidget *left = layer.plot()->axisWidget(QwtPlot::yLeft);
        // Near the edge that touches the canvas, where the scale itself is drawn. The title lies
        // at the outer edge and has a menu of its own.
        const QPoint pos(left->width() - 15, left->height() / 2);
        const PopupMenuCatcher catcher(QStringLiteral("&Properties..."));
        QSignalSpy dialog(layer.graph, qOverload<int>(&Graph::showAxisDialog));
        QTest::mousePress(left, Qt::RightButton, Qt::NoModifier, pos);
        // The first entry tells the axis menu from the title menu, which starts with Cut.
        QCOMPARE(catcher.entries().value(0), QStringLiteral("&Rescale to show all"));
        QCOMPARE(dialog.count(), 1);
        QCOMPARE(dialog.at(0).at(0).toInt(), 2);
    }

    void rescaleToShowAllFollowsTheData()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        plot->insertCurve(curveThrough({{0, 0}, {100, 50}}));
        // The right axis has no curve of its own, so after the rescale it must show the same
        // interval as the left one.
        plot->enableAxis(QwtPlot::yRight);
        plot->setAxisScale(QwtPlot::xBottom, 20, 30);
        plot->setAxisScale(QwtPlot::yLeft, 20, 30);
        QSignalSpy modified(&graph, &Graph::modifiedGraph);

        const PopupMenuCatcher catcher(QStringLiteral("&Rescale to show all"));
        graph.showAxisContextMenu(2);

        QCOMPARE(plot->axisInterval(QwtPlot::xBottom).maxValue(), 100.0);
        QCOMPARE(plot->axisInterval(QwtPlot::yLeft).maxValue(), 50.0);
        QCOMPARE(plot->axisInterval(QwtPlot::yRight), plot->axisInterval(QwtPlot::yLeft));
        // The menu was opened on the left axis, yet all axes follow the data, and that counts as a
        // single change.
        QCOMPARE(modified.count(), 1);
    }

    void secondaryAxisKeepsItsOwnCurve()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        PlotCurve *onRight = curveThrough({{0, 0}, {1, 1}});
        onRight->setYAxis(QwtPlot::yRight);
        plot->insertCurve(onRight);
        // An interval unlike both the left axis and the curve's own 0 to 1, so any adjustment
        // would be visible.
        plot->setAxisScale(QwtPlot::yRight, 5, 6);
        plot->setAxisScale(QwtPlot::yLeft, 0, 10);
        plot->updateAxes();

        graph.updateSecondaryAxis(QwtPlot::yRight);
        QCOMPARE(plot->axisInterval(QwtPlot::yRight).minValue(), 5.0);
        // The top axis carries no curve and therefore takes over the interval of the bottom axis.
        graph.updateSecondaryAxis(QwtPlot::xTop);
        QCOMPARE(plot->axisInterval(QwtPlot::xTop), plot->axisInterval(QwtPlot::xBottom));
    }

    void rescalingToShowAllShowsTheWaitCursorWhileItMeasures()
    {
        // A curve that notes the cursor each time the rescale measures it.
        struct MeasuredCurve : PlotCurve {
            QRectF boundingRect() const override
            {
                // Qt returns null when no override cursor is set; that case is noted as an arrow.
                const QCursor *cursor = QGuiApplication::overrideCursor();
                shapes << (cursor ? cursor->shape() : Qt::ArrowCursor);
                return QRectF(0, 0, 10, 10);
            }
            // Mutable, because the overridden function is const and still has to take its notes.
            mutable QList<Qt::CursorShape> shapes;
        };
        ShownLayer layer;
        auto *curve = new MeasuredCurve;
        layer.plot()->insertCurve(curve);
        // Inserting the curve may already have measured it without the wait cursor.
        curve->shapes.clear();
        layer.graph->setAutoScale();
        // Checked first, because all_of also holds for an empty list.
        QVERIFY(!curve->shapes.isEmpty());
        QVERIFY(std::all_of(curve->shapes.cbegin(), curve->shapes.cend(),
                            [](Qt::CursorShape shape) { return shape == Qt::WaitCursor; }));
        // The override cursor must be taken back, or the whole application would keep showing the
        // wait cursor.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void rescalingToShowAllDrawsUnderTheWaitCursor()
    {
        // A curve that notes the cursor each time it is drawn.
        struct DrawnCurve : PlotCurve {
            void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                            const QRectF &canvasRect, int from, int to) const override
            {
                const QCursor *cursor = QGuiApplication::overrideCursor();
                shapes << (cursor ? cursor->shape() : Qt::ArrowCursor);
                PlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
            }
            mutable QList<Qt::CursorShape> shapes;
        };
        ShownLayer layer;
        auto *curve = new DrawnCurve;
        curve->setSamples(QVector<double>{1, 2, 3}, QVector<double>{4, 6, 5});
        layer.plot()->insertCurve(curve);
        // Narrower than the data from 1 to 3, so the rescale really changes the scale and has to
        // draw the curve again.
        layer.graph->setScale(QwtPlot::xBottom, 1.5, 2.5);
        // Pending paints are worked off before the list is cleared, so that they cannot be taken
        // for the drawing of the rescale.
        QCoreApplication::processEvents();
        curve->shapes.clear();
        layer.graph->setAutoScale();
        // No events are processed in between, so the drawing has to happen inside the call, once,
        // while the wait cursor is still set.
        QCOMPARE(curve->shapes, QList<Qt::CursorShape>{Qt::WaitCursor});
    }

    void zoomDragAndZoomOut()
    {
        ShownLayer layer;
        Plot *plot = layer.plot();
        plot->insertCurve(curveThrough({{0, 0}, {10, 10}}));
        layer.graph->setAutoScale();
        const QwtInterval full = plot->axisInterval(QwtPlot::xBottom);

        layer.graph->zoom(true);
        QVERIFY(layer.graph->zoomOn());
        QWidget *canvas = plot->canvas();
        // The zoom cursor is a picture, which Qt reports by this shape.
        QCOMPARE(canvas->cursor().shape(), Qt::BitmapCursor);

        QSignalSpy modified(layer.graph, &Graph::modifiedGraph);
        dragAcrossQuarter(canvas);
        QCOMPARE(modified.count(), 1);
        // The drag covers about a quarter of the canvas width, so the new interval is well below
        // half of the full one.
        QVERIFY(plot->axisInterval(QwtPlot::xBottom).width() < full.width() / 2);

        layer.graph->zoomOut();
        QCOMPARE(plot->axisInterval(QwtPlot::xBottom), full);
        // The top axis has no curve and returns to the same interval as the bottom one.
        QCOMPARE(plot->axisInterval(QwtPlot::xTop), full);

        layer.graph->zoom(false);
        QVERIFY(!layer.graph->zoomOn());
        QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);
    }

    void zoomOutOfANewLayerGoesBackToItsFirstScales()
    {
        ShownLayer layer;
        const Plot *plot = layer.plot();
        QList<QwtInterval> first;
        // Copied before zooming, since this layer has no curve from which the scales could be
        // worked out again.
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            first << plot->axisInterval(axis);

        layer.graph->zoom(true);
        dragAcrossQuarter(layer.plot()->canvas());
        // The top axis is zoomed along with the others; otherwise finding its first interval again
        // would prove nothing.
        QVERIFY(plot->axisInterval(QwtPlot::xTop).width() < first[QwtPlot::xTop].width() / 2);
        layer.graph->zoomOut();

        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            QCOMPARE(plot->axisInterval(axis), first[axis]);
    }

    void toolsEndTogether()
    {
        bool firstDeleted = false;
        // Both flags live outside the block, because the tools write to them when they are
        // destroyed, the last one together with the layer.
        bool secondDeleted = false;
        {
            Graph graph;
            graph.setActiveTool(new ProbeTool(&graph, &firstDeleted));
            auto *second = new ProbeTool(&graph, &secondDeleted);
            graph.setActiveTool(second);
            // The layer owns its tool, so installing another one deletes the first.
            QVERIFY(firstDeleted);
            QCOMPARE(graph.activeTool(), second);

            graph.zoom(true);
            graph.drawText(true);
            graph.drawLine(true, true);
            QSignalSpy lineEnded(&graph, &Graph::drawLineEnded);
            graph.disableTools();
            QVERIFY(secondDeleted);
            QCOMPARE(graph.activeTool(), nullptr);
            QVERIFY(!graph.zoomOn());
            QVERIFY(!graph.drawLineActive());
            QVERIFY(!graph.drawArrow());
            // Text drawing is the exception: it stays active while the tool, the zoom and the line
            // or arrow drawing end.
            QVERIFY(graph.drawTextActive());
            QCOMPARE(lineEnded.count(), 1);
            QCOMPARE(lineEnded.at(0).at(0).toBool(), true);

            graph.disableTools();
            // No line was being drawn any more, so the second call announces nothing.
            QCOMPARE(lineEnded.count(), 1);

            // The second tool has already set this flag, so it is cleared to serve the third,
            // which is deleted with the layer at the end of the block.
            secondDeleted = false;
            graph.setActiveTool(new ProbeTool(&graph, &secondDeleted));
        }
        QVERIFY(secondDeleted);
    }
};

QTEST_MAIN(TestGraph)
#include "tst_Graph.moc"
