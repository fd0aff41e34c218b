/*
 * Sends mouse events to the scale widgets of a plot and checks which signals the picker emits,
 * what it selects, whether the title gets a frame and whether the event goes on to other
 * receivers. PickedPlot shows the plot and writes each signal it is connected to into a list of
 * strings, so that a row can state kind, order and argument at once. pointIn turns a region of a
 * scale into a pixel and send delivers the event there directly. The last test goes through a
 * whole Graph, where a press on an axis also affects the layer.
 */
#include "common/PressCounter.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "plot2d/ScalePicker.h"

#include <QtTest>

#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace {

// The parts of a scale that the picker tells apart. The values travel through the test table as
// ints and are cast back before use.
enum Region { Title, Labels, Backbone };

// A shown plot with all four axes; the right axis has no title.
struct PickedPlot {
    // Shows the plot and connects the signals. It waits for the window because pointIn works from
    // the laid-out sizes of the scale widgets.
    PickedPlot()
    {
        plot.enableAxis(QwtPlot::xTop);
        plot.enableAxis(QwtPlot::yRight);
        plot.setAxisTitle(QwtPlot::xTop, QStringLiteral("Top title"));
        plot.resize(500, 400);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));

        // Returns a slot without parameters that notes a fixed text. The text is captured by value
        // because the inner function outlives this call.
        const auto record = [this](const QString &text) {
            return [this, text] {
                emitted << text;
            };
        };
        // The same for signals that carry the alignment, which ends up in the text, such as
        // "axisRightClicked(2)".
        const auto recordAxis = [this](const QString &name) {
            return [this, name](int alignment) {
                emitted << QStringLiteral("%1(%2)").arg(name).arg(alignment);
            };
        };
        QObject::connect(&picker, &ScalePicker::clicked, record(QStringLiteral("clicked()")));
        QObject::connect(&picker, &ScalePicker::axisRightClicked,
                         recordAxis(QStringLiteral("axisRightClicked")));
        QObject::connect(&picker, &ScalePicker::axisTitleRightClicked,
                         recordAxis(QStringLiteral("axisTitleRightClicked")));
        QObject::connect(&picker, &ScalePicker::axisDblClicked,
                         recordAxis(QStringLiteral("axisDblClicked")));
        QObject::connect(&picker, &ScalePicker::xAxisTitleDblClicked,
                         record(QStringLiteral("xAxisTitleDblClicked()")));
        QObject::connect(&picker, &ScalePicker::yAxisTitleDblClicked,
                         record(QStringLiteral("yAxisTitleDblClicked()")));
        QObject::connect(&picker, &ScalePicker::rightAxisTitleDblClicked,
                         record(QStringLiteral("rightAxisTitleDblClicked()")));
        QObject::connect(&picker, &ScalePicker::topAxisTitleDblClicked,
                         record(QStringLiteral("topAxisTitleDblClicked()")));
    }

    // Qwt numbers alignments bottom, top, left, right and axes left, right, bottom, top, so the
    // two differ by a shift of 2: bottom 0 becomes axis 2, and right 3 becomes 5 % 4 = 1.
    QwtScaleWidget *scale(int alignment)
    {
        return plot.axisWidget((alignment + 2) % QwtPlot::axisCnt);
    }

    Plot plot;
    // Declared after plot, whose address it takes, and therefore destroyed before it.
    ScalePicker picker{&plot};
    QStringList emitted;
};

// A point of \a region, counted in from the canvas side of the scale: the backbone band is the
// tick length deep, the title lies along the far edge.
QPoint pointIn(const QwtScaleWidget *scale, Region region)
{
    // The depth is measured across the scale: the width for a vertical one, the height for a
    // horizontal one.
    const int depth = scale->alignment() == QwtScaleDraw::LeftScale
                              || scale->alignment() == QwtScaleDraw::RightScale
                          ? scale->width()
                          : scale->height();
    const int ticks = int(scale->scaleDraw()->tickLength(QwtScaleDiv::MajorTick));
    // One pixel in lies within the tick band, 6 pixels past the ticks lies on the labels, and 3
    // pixels before the far edge lies on the title.
    const int d = region == Backbone ? 1 : region == Labels ? ticks + 6 : depth - 3;
    const int w = scale->width();
    const int h = scale->height();
    // The canvas lies above a bottom scale, so d counts down from its top. For top and left scales
    // the canvas is at the bottom or right, so d is taken from the last pixel, h - 1 or w - 1.
    switch (scale->alignment()) {
    case QwtScaleDraw::BottomScale:
        return QPoint(w / 2, d);
    case QwtScaleDraw::TopScale:
        return QPoint(w / 2, h - 1 - d);
    case QwtScaleDraw::LeftScale:
        return QPoint(w - 1 - d, h / 2);
    default:
        return QPoint(d, h / 2);
    }
}

// Delivers one event synchronously, so its effects can be checked right after the call. A double
// click sent this way comes without the press that would precede it from a real mouse.
void send(QWidget *widget, QEvent::Type type, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers, const QPoint &pos)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, button, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Selection is shown by a blue border around the title. Both style and colour are checked, since a
// pen can have a colour and still draw nothing.
bool framed(const QwtScaleWidget *scale)
{
    const QPen pen = scale->title().borderPen();
    return pen.style() != Qt::NoPen && pen.color() == QColor(Qt::blue);
}

} // namespace

class TestScalePicker : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a scale by its alignment number, a region and an event, then the expected
    // signals, whether the event gets past the picker, and the resulting selection. The selection
    // is "title", "labels" or "none".
    void mouseOnScales_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("times");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<bool>("passedOn");
        QTest::addColumn<QString>("selection");

        const int press = QEvent::MouseButtonPress;
        const int dblClick = QEvent::MouseButtonDblClick;
        const QStringList clicked{QStringLiteral("clicked()")};
        QTest::newRow("left press on the left title frames it")
            << 2 << int(Title) << press << int(Qt::LeftButton) << false << 1 << clicked << false
            << "title";
        // Pressing twice emits twice, but the selection does not toggle.
        QTest::newRow("a second press keeps the frame")
            << 2 << int(Title) << press << int(Qt::LeftButton) << false << 2 << (clicked + clicked)
            << false << "title";
        QTest::newRow("left press on the labels selects them unframed")
            << 2 << int(Labels) << press << int(Qt::LeftButton) << false << 1 << clicked << false
            << "labels";
        // The press is reported, yet neither selected nor kept by the picker, so other receivers
        // can still act on it.
        QTest::newRow("left press on the backbone selects nothing and goes on")
            << 2 << int(Backbone) << press << int(Qt::LeftButton) << false << 1 << clicked << true
            << "none";
        // With Shift the title is selected as without it, but the press is passed on.
        QTest::newRow("shift press on a title selects it and goes on")
            << 2 << int(Title) << press << int(Qt::LeftButton) << true << 1 << clicked << true
            << "title";
        // The double click is reported without clicked() and selects nothing. Labels share one
        // signal with the alignment as argument, while titles have a signal per axis.
        QTest::newRow("double click on the top labels")
            << 1 << int(Labels) << dblClick << int(Qt::LeftButton) << false << 1
            << QStringList{"axisDblClicked(1)"} << false << "none";
        QTest::newRow("double click on the top title")
            << 1 << int(Title) << dblClick << int(Qt::LeftButton) << false << 1
            << QStringList{"topAxisTitleDblClicked()"} << false << "none";
        // Sent with the right button: double clicks are not limited to the left one.
        QTest::newRow("double click on the bottom title")
            << 0 << int(Title) << dblClick << int(Qt::RightButton) << false << 1
            << QStringList{"xAxisTitleDblClicked()"} << false << "none";
        QTest::newRow("right press on the left labels")
            << 2 << int(Labels) << press << int(Qt::RightButton) << false << 1
            << QStringList{"clicked()", "axisRightClicked(2)"} << false << "none";
        QTest::newRow("right press on the left title")
            << 2 << int(Title) << press << int(Qt::RightButton) << false << 1
            << QStringList{"clicked()", "axisTitleRightClicked(2)"} << false << "none";
        // The right axis has no title, so the point near its far edge counts as part of the axis
        // and gives axisRightClicked.
        QTest::newRow("right press where an empty title would be")
            << 3 << int(Title) << press << int(Qt::RightButton) << false << 1
            << QStringList{"clicked()", "axisRightClicked(3)"} << false << "none";
        // The middle button gives no signal and no selection, and the event travels on.
        QTest::newRow("middle press goes on untouched")
            << 2 << int(Labels) << press << int(Qt::MiddleButton) << false << 1 << QStringList()
            << true << "none";
    }

    void mouseOnScales()
    {
        QFETCH(int, alignment);
        QFETCH(int, region);
        QFETCH(int, type);
        QFETCH(int, button);
        QFETCH(bool, shift);
        QFETCH(int, times);
        QFETCH(QStringList, emitted);
        QFETCH(bool, passedOn);
        QFETCH(QString, selection);

        PickedPlot picked;
        QwtScaleWidget *scale = picked.scale(alignment);
        PressCounter probe;
        // Qt calls the event filter installed last before the others. The probe would therefore
        // see events ahead of the picker, and its count would say nothing about what the picker
        // lets through, unless the picker is refreshed afterwards.
        scale->installEventFilter(&probe);
        picked.picker.refresh(); // the picker sees events first again

        const QPoint pos = pointIn(scale, Region(region));
        for (int i = 0; i < times; ++i)
            send(scale, QEvent::Type(type), Qt::MouseButton(button),
                 shift ? Qt::ShiftModifier : Qt::NoModifier, pos);

        QCOMPARE(picked.emitted, emitted);
        QCOMPARE(probe.count > 0, passedOn);
        // The picker names the scale widget itself, or null when nothing is selected.
        QCOMPARE(picked.picker.selectedAxis(), selection == "none" ? nullptr : scale);
        QCOMPARE(picked.picker.titleSelected(), selection == "title");
        QCOMPARE(picked.picker.labelsSelected(), selection == "labels");
        // The frame goes with a selected title alone; selected labels leave the title unframed.
        QCOMPARE(framed(scale), selection == "title");
    }

    // The selection covers one scale at a time: moving it to the labels of the bottom axis must
    // also clean up the title on the left.
    void selectingLabelsRemovesTheFrameOfAnotherTitle()
    {
        PickedPlot picked;
        QwtScaleWidget *left = picked.scale(2);
        QwtScaleWidget *bottom = picked.scale(0);
        send(left, QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, pointIn(left, Title));
        // Makes sure that there is a frame to remove, or the later check would prove nothing.
        QVERIFY(framed(left));

        send(bottom, QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier,
             pointIn(bottom, Labels));
        QVERIFY(!framed(left));
        QCOMPARE(picked.picker.selectedAxis(), bottom);
        QVERIFY(picked.picker.labelsSelected());
    }

    void pressOnAnAxisSelectsTheLayerAndDropsItsMarker()
    {
        Graph graph;
        graph.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        graph.setSelectedMarker(3);
        // The spy starts after the marker has been set, so the single signal counted below comes
        // from the press.
        QSignalSpy selected(&graph, &Graph::selectedGraph);

        QwtScaleWidget *left = graph.plotWidget()->axisWidget(QwtPlot::yLeft);
        send(left, QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, pointIn(left, Title));

        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<Graph *>(), &graph);
        // The selected marker 3 has been dropped; -1 stands for no marker.
        QCOMPARE(graph.selectedMarkerKey(), -1);
        QVERIFY(graph.scalePicker()->titleSelected());

        // Deselecting the layer has to clear both the picker's state and the visible frame on the
        // title.
        graph.deselect();
        QVERIFY(!framed(left));
        QCOMPARE(graph.scalePicker()->selectedAxis(), nullptr);
    }
};

QTEST_MAIN(TestScalePicker)
#include "tst_ScalePicker.moc"
