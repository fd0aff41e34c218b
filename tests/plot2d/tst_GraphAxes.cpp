/*
 * Checks how a Graph sets up the four axes of its Plot: ranges and scale engines, ticks, label
 * kinds, titles, fonts, colours, backbones and distances. Most tests build a fresh Graph, call its
 * setters, and read the outcome back twice, through Graph's own getters and through the Qwt scale
 * draws, engines and divisions that the Plot holds. Slots ending in _data supply rows for the slot
 * of the same name, which runs once per row. Axes are numbered as in Qwt, 0 left, 1 right, 2
 * bottom and 3 top, and lists with one entry per axis mostly follow that order. A QSignalSpy on
 * modifiedGraph tells user edits, which signal, from loading, which does not.
 */
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"
#include "common/PaintCounter.h"
#include "common/TableWindow.h"
#include "core/column/Column.h"
#include "plot2d/DateScaleDraw.h"
#include "plot2d/DateTimeScaleDraw.h"
#include "plot2d/Graph.h"
#include "plot2d/MonthScaleDraw.h"
#include "plot2d/Plot.h"
#include "plot2d/PlotToolInterface.h"
#include "plot2d/ScaleDraw.h"
#include "plot2d/TimeScaleDraw.h"
#include "plot2d/WeekDayScaleDraw.h"
#include "widgets/IconLoader.h"

#include <QtTest>

#include <qwt_scale_engine.h>
#include <qwt_symbol.h>
#include <qwt_scale_widget.h>
#include <qwt_transform.h>

#include <memory>

namespace {

// Adds nothing to the interface but a type id. Being set as the active tool is enough to stop
// updatePlot() from rescaling, so no behaviour is needed.
class IdleTool : public PlotToolInterface
{
public:
    using PlotToolInterface::PlotToolInterface;
    int rtti() const override { return ScreenPicker; }
};

bool logarithmic(const Plot *plot, int axis)
{
    // Qwt returns a fresh copy of the transformation, which the caller must delete. A linear
    // engine returns null, and the cast below turns that into false.
    const std::unique_ptr<QwtTransform> transform(plot->axisScaleEngine(axis)->transformation());
    return dynamic_cast<const QwtLogTransform *>(transform.get()) != nullptr;
}

// The minor and medium ticks between 0 and \a value.
int minorTicksBelow(const QwtScaleDiv &division, double value)
{
    int count = 0;
    // Medium ticks have to be counted too: when the number of ticks between two majors is odd,
    // Qwt's linear engine makes the middle one a medium tick. A single tick at 0.5 would otherwise
    // count as none.
    for (const auto type : {QwtScaleDiv::MinorTick, QwtScaleDiv::MediumTick}) {
        for (const double tick : division.ticks(type))
            count += tick > 0 && tick < value ? 1 : 0;
    }
    return count;
}

// Every axis from 0 to 4, so that texts at positions up to 4 are on the scale.
void scaleTo4(Graph &graph)
{
    for (const int axis : {QwtPlot::yRight, QwtPlot::xTop, QwtPlot::yLeft, QwtPlot::xBottom})
        graph.setScale(axis, 0, 4);
}

// Asks the scale draw directly, so the axis needs neither a tick at the value nor a paint.
QString labelAt(const Plot *plot, int axis, double value)
{
    return plot->axisScaleDraw(axis)->label(value).text();
}

// The labels of \a axis at the positions 0 to 4, empty ones left out.
QMap<int, QString> labelsUpTo4(const Plot *plot, int axis)
{
    // Keeping the position as the key means a comparison fails when a text sits at the wrong
    // place, not just when it is missing. Texts beyond position 4 go unnoticed.
    QMap<int, QString> labels;
    for (int position = 0; position <= 4; ++position) {
        const QString label = labelAt(plot, axis, position);
        if (!label.isEmpty())
            labels.insert(position, label);
    }
    return labels;
}

// What a scale draw holds for its ticks, as one value that a test row can carry and QCOMPARE can
// compare. The lengths stay set while the ticks are switched off, so ticksOn has to be compared
// separately. Exact comparison of doubles works here because the tests use small whole numbers.
struct TickLengths {
    bool ticksOn;
    double minor, medium, major;
    bool operator==(const TickLengths &o) const
    {
        return ticksOn == o.ticksOn && minor == o.minor && medium == o.medium && major == o.major;
    }
};

TickLengths tickLengths(const Plot *plot, int axis)
{
    const QwtScaleDraw *draw = plot->axisScaleDraw(axis);
    return {draw->hasComponent(QwtAbstractScaleDraw::Ticks),
            draw->tickLength(QwtScaleDiv::MinorTick), draw->tickLength(QwtScaleDiv::MediumTick),
            draw->tickLength(QwtScaleDiv::MajorTick)};
}

// A worksheet T with a text column "label" whose second row is empty, and columns X, Y, Y.
struct LabelTable : TableWindow {
    LabelTable()
        : TableWindow({QStringLiteral("label"), QStringLiteral("x"), QStringLiteral("y1"),
                       QStringLiteral("y2")})
    {
        window->setColumnType(0, Kelvaro::Text);
        window->setText(0, 0, QStringLiteral("first"));
        window->setText(2, 0, QStringLiteral("third"));
        // The gap shows that a label's position comes from its row and not from a count of the
        // texts: row 0 gives position 1 and row 2 gives position 3, with nothing at 2.
        window->clearCell(1, 0);
        window->setColPlotDesignation(0, Kelvaro::noDesignation);
        window->setColPlotDesignation(1, Kelvaro::X);
        window->setColPlotDesignation(2, Kelvaro::Y);
        window->setColPlotDesignation(3, Kelvaro::Y);
    }
};

} // namespace

// Lets TickLengths travel through QTest::addColumn and QFETCH. The macro has to stand at global
// scope, after the type is complete.
Q_DECLARE_METATYPE(TickLengths)

class TestGraphAxes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test function.
    void initTestCase() { IconLoader::init(); }

    void scaleRangeOrderedAndInverted()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        // The limits come in falling order without the inverted flag, so they are sorted to 0 to
        // 10.
        graph.setScale(QwtPlot::xBottom, 10, 0);
        QwtScaleDiv division = plot->axisScaleDiv(QwtPlot::xBottom);
        QCOMPARE(division.lowerBound(), 0.0);
        QCOMPARE(division.upperBound(), 10.0);
        QVERIFY(!logarithmic(plot, QwtPlot::xBottom));
        QVERIFY(!plot->axisAutoScale(QwtPlot::xBottom));
        QCOMPARE(plot->axisMaxMajor(QwtPlot::xBottom), 5);
        // The defaults show here: at most 5 major steps, and 5 minor ticks, for which the engine
        // is asked for 6 steps.
        QCOMPARE(division, QwtLinearScaleEngine().divideScale(0, 10, 5, 6));

        // After the limits come the step, the major count, the minor count, the scale type and the
        // inverted flag. A step of 0 leaves the choice to the engine. With the flag set, the
        // division itself runs from 10 down to 0.
        graph.setScale(QwtPlot::xBottom, 10, 0, 0.0, 5, 5, 0, true);
        division = plot->axisScaleDiv(QwtPlot::xBottom);
        QCOMPARE(division.lowerBound(), 10.0);
        QCOMPARE(division.upperBound(), 0.0);
        QVERIFY(plot->axisScaleEngine(QwtPlot::xBottom)->testAttribute(QwtScaleEngine::Inverted));

        // Scale type 1 selects the logarithmic engine, 0 the linear one. The minor count goes
        // through the same change from 5 to 6 on both.
        graph.setScale(QwtPlot::yLeft, 1, 1000, 0.0, 5, 5, 1);
        QVERIFY(logarithmic(plot, QwtPlot::yLeft));
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft),
                 QwtLogScaleEngine().divideScale(1, 1000, 5, 6));
    }

    void minorTicksAskedOfTheEngine_data()
    {
        // minorTicks is the count a caller wants between two majors, asked is the step count the
        // engine has to be given to produce it. The two differ because Qwt rounds the minor step
        // up to a round number. For one tick with a step of 1, asking for 3 gives a third, rounded
        // to 0.5, hence one tick; asking for 1 would give a minor step of 1 and no tick at all.
        QTest::addColumn<int>("minorTicks");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("ticksBetweenMajors");
        // Each step is one where asking for minorTicks steps would give other ticks.
        QTest::newRow("one tick, three steps") << 1 << 1.0 << 3 << 1;
        // A fifth of 1 is 0.2, which gives ticks at 0.2, 0.4, 0.6 and 0.8. Asking for 4 would give
        // 0.25, rounded up to 0.5, and leave a single tick.
        QTest::newRow("four ticks, five steps") << 4 << 1.0 << 5 << 4;
        // A sixth of 3 is 0.5, which gives five ticks from 0.5 to 2.5. Asking for 5 would give
        // 0.6, rounded up to 1, and leave two.
        QTest::newRow("five ticks, six steps") << 5 << 3.0 << 6 << 5;
        // Zero is passed on as zero and not raised by one.
        QTest::newRow("none") << 0 << 1.0 << 0 << 0;
    }

    void minorTicksAskedOfTheEngine()
    {
        QFETCH(int, minorTicks);
        QFETCH(double, step);
        QFETCH(int, asked);
        QFETCH(int, ticksBetweenMajors);

        Graph graph;
        Plot *plot = graph.plotWidget();
        graph.setScale(QwtPlot::xBottom, 0, 12, step, 5, minorTicks);
        const QwtScaleDiv division = plot->axisScaleDiv(QwtPlot::xBottom);
        // A step that is not 0 decides the major ticks, so the limit of 5 is exceeded here: a step
        // of 1 puts 13 majors on 0 to 12.
        QCOMPARE(division, QwtLinearScaleEngine().divideScale(0, 12, 5, asked, step));
        QCOMPARE(minorTicksBelow(division, step), ticksBetweenMajors);
        // The Plot reports the count the caller asked for and not the one handed to the engine, so
        // that setting a scale again from the values read back gives the same ticks.
        QCOMPARE(plot->axisMaxMinor(QwtPlot::xBottom), minorTicks);
        QCOMPARE(graph.axisStep(QwtPlot::xBottom), step);
    }

    void secondaryAxisFollowsItsPartner_data()
    {
        QTest::addColumn<bool>("curveOnRight");
        QTest::newRow("nothing on the right axis") << false;
        QTest::newRow("a curve on the right axis") << true;
    }

    void secondaryAxisFollowsItsPartner()
    {
        QFETCH(bool, curveOnRight);

        Graph graph;
        Plot *plot = graph.plotWidget();
        if (curveOnRight) {
            PlotCurve *curve = curveThrough({{0, 0}, {1, 1}});
            curve->setYAxis(QwtPlot::yRight);
            plot->insertCurve(curve);
        }
        // The scale goes straight to the Plot, so Graph has no step on record for the right axis.
        // Qwt works out the division only in updateAxes(), which therefore has to run before the
        // division is read.
        plot->setAxisScale(QwtPlot::yRight, 5, 6);
        plot->updateAxes();
        const QwtScaleDiv before = plot->axisScaleDiv(QwtPlot::yRight);

        graph.setScale(QwtPlot::yLeft, 1, 1000, 1.0, 5, 5, 1, true);

        const QwtScaleDiv left = plot->axisScaleDiv(QwtPlot::yLeft);
        // Without a curve of its own the right axis takes over everything from the left: division,
        // logarithmic engine, inversion and step. With a curve it keeps its range of 5 to 6, its
        // linear engine and a step of 0.
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yRight), curveOnRight ? before : left);
        QCOMPARE(logarithmic(plot, QwtPlot::yRight), !curveOnRight);
        QCOMPARE(plot->axisScaleEngine(QwtPlot::yRight)->testAttribute(QwtScaleEngine::Inverted),
                 !curveOnRight);
        QCOMPARE(graph.axisStep(QwtPlot::yRight), curveOnRight ? 0.0 : 1.0);
    }

    void updatePlotRescalesOnlyWhenFree_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("rescaled");
        QTest::newRow("free") << "free" << true;
        QTest::newRow("zoom on") << "zoom" << false;
        QTest::newRow("a tool active") << "tool" << false;
        QTest::newRow("autoscaling off") << "fixed" << false;
    }

    void updatePlotRescalesOnlyWhenFree()
    {
        QFETCH(QString, state);
        QFETCH(bool, rescaled);

        Graph graph;
        Plot *plot = graph.plotWidget();
        plot->insertCurve(curveThrough({{0, 0}, {100, 50}}));
        // The range is narrower than the data, which run from 0 to 100, so the upper limit tells
        // whether updatePlot() rescaled: 100 if it did, 30 if it left the axis alone.
        graph.setScale(QwtPlot::xBottom, 20, 30);
        if (state == "zoom")
            graph.zoom(true);
        else if (state == "tool")
            graph.setActiveTool(new IdleTool(&graph));
        else if (state == "fixed")
            graph.enableAutoscaling(false);

        graph.updatePlot();
        QCOMPARE(plot->axisInterval(QwtPlot::xBottom).maxValue(), rescaled ? 100.0 : 30.0);
        // The top axis carries no curve and has to match the bottom one whether or not a rescale
        // took place.
        QCOMPARE(plot->axisInterval(QwtPlot::xTop), plot->axisInterval(QwtPlot::xBottom));
    }

    void aLogarithmicScaleShowsThePositivePartOfTheData_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("limits from 0") << "from 0";
        QTest::newRow("limits below 0") << "below 0";
        QTest::newRow("rescale to show all") << "rescale";
    }

    void aLogarithmicScaleShowsThePositivePartOfTheData()
    {
        QFETCH(QString, how);
        Graph graph;
        // The graph is never shown, so both widgets get a size by hand. Without one the canvas map
        // checked below could have no extent.
        graph.resize(500, 400);
        Plot *plot = graph.plotWidget();
        plot->resize(500, 400);
        // Two of the values, -4 and 0, have no place on a logarithmic scale. The positive ones run
        // from 0.2 to 500, and those are what the axis has to show.
        PlotCurve *curve = curveThrough({{1, -4}, {2, 0}, {3, 0.2}, {4, 30}, {5, 500}});
        // Symbols ask for room on the scale the axis had before.
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(), QPen(), QSize(7, 7)));
        plot->insertCurve(curve);
        // Starts from a linear scale that crosses 0 and lays it out, so the switch to logarithmic
        // happens with a real canvas map from a range that holds negative values.
        graph.setScale(QwtPlot::yLeft, -10, 15);
        plot->updateLayout();
        QVERIFY(plot->canvasMap(QwtPlot::yLeft).pDist() > 0);
        if (how == "from 0") {
            graph.setScale(QwtPlot::yLeft, 0, 1000, 0, 5, 8, 1);
        } else if (how == "below 0") {
            graph.setScale(QwtPlot::yLeft, -10, 1000, 0, 5, 8, 1);
        } else {
            // Here the axis is already logarithmic with valid limits, and it is the rescale that
            // has to leave out the values at or below 0.
            graph.setScale(QwtPlot::yLeft, 1, 10, 0, 5, 8, 1);
            graph.setAutoScale();
        }
        QVERIFY(logarithmic(plot, QwtPlot::yLeft));
        const QwtScaleDiv &division = plot->axisScaleDiv(QwtPlot::yLeft);
        // The limits are checked loosely because the engine may round them outwards. The lower one
        // must reach down to 0.2 without adding many empty decades, the upper one must reach 500;
        // 0.1 to 1000 would pass.
        QVERIFY2(division.lowerBound() > 0.01 && division.lowerBound() <= 0.2,
                 qPrintable(QString::number(division.lowerBound())));
        QVERIFY2(division.upperBound() >= 500 && division.upperBound() <= 5000,
                 qPrintable(QString::number(division.upperBound())));
    }

    void ticksLengthsPlaceTheLabels_data()
    {
        // Types are 0 for none, 1 for outward, 2 for through the axis and 3 for inward. With
        // lengths 5 and 9, the rows follow one rule: the draw's major length is 9 for types 1 and
        // 2, else 5; its minor and medium lengths are 5 for types 1 and 2, else 0. The tick
        // component goes off only when both types are 0. Qwt adds the major length to the distance
        // of the labels, so these numbers move the labels as well.
        QTest::addColumn<int>("majorType");
        QTest::addColumn<int>("minorType");
        QTest::addColumn<TickLengths>("lengths");
        QTest::newRow("both inward") << 3 << 3 << TickLengths{true, 0, 0, 5};
        QTest::newRow("both outward") << 1 << 1 << TickLengths{true, 5, 5, 9};
        QTest::newRow("both through the axis") << 2 << 2 << TickLengths{true, 5, 5, 9};
        QTest::newRow("none") << 0 << 0 << TickLengths{false, 0, 0, 5};
        QTest::newRow("major out, minor none") << 1 << 0 << TickLengths{true, 0, 0, 9};
        QTest::newRow("major none, minor out") << 0 << 1 << TickLengths{true, 5, 5, 5};
    }

    void ticksLengthsPlaceTheLabels()
    {
        QFETCH(int, majorType);
        QFETCH(int, minorType);
        QFETCH(TickLengths, lengths);

        Graph graph;
        Plot *plot = graph.plotWidget();
        graph.setAxisTicksLength(QwtPlot::yLeft, majorType, minorType, 5, 9);
        QCOMPARE(tickLengths(plot, QwtPlot::yLeft), lengths);
        // The types are kept apart from the lengths: types 0 and 3 can lead to equal lengths on
        // the draw and still read back as they were set.
        QCOMPARE(plot->getMajorTicksType().at(QwtPlot::yLeft), majorType);
        QCOMPARE(plot->getMinorTicksType().at(QwtPlot::yLeft), minorType);
        QCOMPARE(graph.minorTickLength(), 5);
        QCOMPARE(graph.majorTickLength(), 9);
    }

    void ticksTypesLists()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        // The tick types of a hidden axis read as outward.
        graph.enableAxes(QVector<bool>(QwtPlot::axisCnt, true));
        graph.setAxisTicksLength(QwtPlot::xBottom, 3, 3, 5, 9);
        // Handing back the list just read must change nothing, so the inward ticks of the bottom
        // axis keep their lengths of 0, 0 and 5.
        const QList<int> current = plot->getMajorTicksType();
        graph.setMajorTicksType(current);
        QCOMPARE(tickLengths(plot, QwtPlot::xBottom), (TickLengths{true, 0, 0, 5}));

        // An outward major type brings back all three lengths on an axis, the minor ones included:
        // the bottom axis goes from 0, 0, 5 to 5, 5, 9. The 0 in the last place switches off the
        // ticks of the top axis.
        graph.setMajorTicksType(QList<int>{1, 1, 1, 0});
        QCOMPARE(tickLengths(plot, QwtPlot::xBottom), (TickLengths{true, 5, 5, 9}));
        QCOMPARE(tickLengths(plot, QwtPlot::xTop).ticksOn, false);
        graph.setMinorTicksType(QList<int>{2, 2, 2, 2});
        QCOMPARE(plot->getMinorTicksType(), (QList<int>{2, 2, 2, 2}));

        // The overloads taking strings record the types without touching the draws, so the bottom
        // axis still has lengths 5, 5 and 9 at the end although its major type now reads 3.
        graph.setMajorTicksType(QStringList{"3", "3", "3", "3"});
        graph.setMinorTicksType(QStringList{"0", "1", "2", "3"});
        QCOMPARE(plot->getMajorTicksType(), (QList<int>{3, 3, 3, 3}));
        QCOMPARE(plot->getMinorTicksType(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(tickLengths(plot, QwtPlot::xBottom), (TickLengths{true, 5, 5, 9}));
    }

    void newTickLengthsReachEveryAxis()
    {
        Graph graph;
        QSignalSpy modified(&graph, &Graph::modifiedGraph);
        // These are the lengths a new graph already has, so the call counts as no change and sends
        // no signal.
        graph.changeTicksLength(5, 9);
        QCOMPARE(modified.count(), 0);
        graph.changeTicksLength(3, 7);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(tickLengths(graph.plotWidget(), QwtPlot::yLeft), (TickLengths{true, 3, 3, 7}));
        QVERIFY(graph.plotWidget()->axisEnabled(QwtPlot::yLeft));
        // The hidden axis must stay hidden: setting tick lengths is no reason to enable it.
        QVERIFY(!graph.plotWidget()->axisEnabled(QwtPlot::yRight));
    }

    void labelRotation_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("alignment");
        // Qwt turns labels clockwise for a positive angle. Below the axis such a label starts at
        // its tick and runs away to the right; above the axis it ends at its tick and so lies to
        // the left. A negative angle swaps the sides.
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        QTest::newRow("bottom, positive") << 2 << 45 << right;
        QTest::newRow("bottom, negative") << 2 << -30 << left;
        QTest::newRow("bottom, none") << 2 << 0 << int(Qt::AlignHCenter | Qt::AlignBottom);
        QTest::newRow("top, positive") << 3 << 45 << left;
        QTest::newRow("top, negative") << 3 << -30 << right;
        QTest::newRow("top, none") << 3 << 0 << int(Qt::AlignHCenter | Qt::AlignTop);
        // An alignment of -1 stands for no change: the test then compares with the alignment read
        // before the rotation.
        QTest::newRow("left keeps its alignment") << 0 << 45 << -1;
    }

    void labelRotation()
    {
        QFETCH(int, axis);
        QFETCH(int, rotation);
        QFETCH(int, alignment);

        Graph graph;
        // The pointer is used again after the rotation, which relies on setAxisLabelRotation()
        // changing the existing draw and not putting in a new one.
        const QwtScaleDraw *draw = graph.plotWidget()->axisScaleDraw(axis);
        const int before = int(draw->labelAlignment());
        graph.setAxisLabelRotation(axis, rotation);
        QCOMPARE(int(draw->labelAlignment()), alignment < 0 ? before : alignment);
        QCOMPARE(graph.labelsRotation(axis), rotation);
    }

    void textLabelsFromAColumn()
    {
        LabelTable table;
        Graph graph;
        scaleTo4(graph);
        Plot *plot = graph.plotWidget();
        // The bottom labels are switched off first, to show that choosing text labels switches
        // them on again.
        graph.setEnabledTickLabels({"1", "1", "0", "1"});

        graph.setLabelsTextFormat(QwtPlot::xBottom, table.window->column(0), 0, 2);
        QCOMPARE(labelsUpTo4(plot, QwtPlot::xBottom),
                 (QMap<int, QString>{{1, "first"}, {3, "third"}}));
        QCOMPARE(graph.axesType().at(QwtPlot::xBottom), int(Graph::Txt));
        // The format info is the column's full name, the worksheet and the column joined by an
        // underscore. The overload below finds the column by that same name.
        QCOMPARE(graph.axisFormatInfo(QwtPlot::xBottom), QStringLiteral("T_label"));
        QCOMPARE(graph.enabledTickLabels(), (QStringList{"1", "1", "1", "1"}));

        graph.setLabelsTextFormat(QwtPlot::yLeft, table.window, QStringLiteral("T_label"));
        QCOMPARE(labelsUpTo4(plot, QwtPlot::yLeft),
                 (QMap<int, QString>{{1, "first"}, {3, "third"}}));
        // Starting at row 2 does not shift the labels: the text of row 2 stays at position 3.
        graph.setLabelsTextFormat(QwtPlot::yLeft, table.window->column(0), 2, 5);
        QCOMPARE(labelsUpTo4(plot, QwtPlot::yLeft), (QMap<int, QString>{{3, "third"}}));
    }

    void textLabelsNeedAWorksheetColumn()
    {
        LabelTable table;
        // The layer gets a name because the error message quotes it.
        Graph graph(nullptr, QStringLiteral("Layer1"));
        Plot *plot = graph.plotWidget();
        const QwtScaleDraw *draw = plot->axisScaleDraw(QwtPlot::xBottom);

        // Neither a column outside any worksheet nor an axis number past 3 may change anything.
        const Column loose(QStringLiteral("loose"), QStringList{"a", "b"});
        graph.setLabelsTextFormat(QwtPlot::xBottom, &loose, 0, 1);
        graph.setLabelsTextFormat(4, table.window->column(0), 0, 1);

        // The recorder has to exist before the calls that raise message boxes. An unknown column
        // name and a missing table each give one box.
        MessageBoxRecorder boxes;
        graph.setLabelsTextFormat(QwtPlot::xBottom, table.window, QStringLiteral("T_none"));
        graph.setLabelsTextFormat(QwtPlot::xBottom, nullptr, QStringLiteral("T_label"));
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Internal Error"));
        QVERIFY(boxes.boxes.at(0).text.startsWith(
            "<html>Failed to set axis labels on Graph Layer1. Maybe you're trying"));
        QVERIFY(boxes.boxes.at(0).text.endsWith("</a></html>"));

        // The same draw pointer and four types of 0 show that no failed call got as far as
        // replacing a draw.
        QCOMPARE(plot->axisScaleDraw(QwtPlot::xBottom), draw);
        QCOMPARE(graph.axesType(), (QList<int>{0, 0, 0, 0}));
    }

    void columnHeaderLabels()
    {
        LabelTable table;
        Graph graph;
        scaleTo4(graph);
        Plot *plot = graph.plotWidget();
        graph.setLabelsColHeaderFormat(QwtPlot::xBottom, table.window);
        // Only the Y columns give labels, each at its column index counted from 0: y1 is column 2
        // and y2 column 3. The text column and the X column leave their positions empty.
        QCOMPARE(labelsUpTo4(plot, QwtPlot::xBottom), (QMap<int, QString>{{2, "y1"}, {3, "y2"}}));
        QCOMPARE(graph.axesType().at(QwtPlot::xBottom), int(Graph::ColHeader));
        QCOMPARE(graph.axisFormatInfo(QwtPlot::xBottom), QStringLiteral("T"));

        const QwtScaleDraw *draw = plot->axisScaleDraw(QwtPlot::yLeft);
        graph.setLabelsColHeaderFormat(QwtPlot::yLeft, nullptr);
        QCOMPARE(plot->axisScaleDraw(QwtPlot::yLeft), draw);
    }

    void xYYColumnHeadersAtOneAndTwo()
    {
        TableWindow table({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        table.window->setColPlotDesignation(0, Kelvaro::X);
        table.window->setColPlotDesignation(1, Kelvaro::Y);
        table.window->setColPlotDesignation(2, Kelvaro::Y);
        Graph graph;
        scaleTo4(graph);
        graph.setLabelsColHeaderFormat(QwtPlot::yLeft, table.window);
        // With X in front the Y columns have the indices 1 and 2, so here the labels start at 1.
        QCOMPARE(labelsUpTo4(graph.plotWidget(), QwtPlot::yLeft),
                 (QMap<int, QString>{{1, "b"}, {2, "c"}}));
    }

    void dateAndTimeLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("formatInfo");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("origin");
        // The format info holds an origin and a pattern, split by a semicolon. Time values are
        // milliseconds added to the origin, which is noon when left empty: 90000 ms are 1 min 30
        // s, hence 12:01:30. In the next row 3600000 ms move 08:30 on by one hour.
        QTest::newRow("time from noon") << 4 << ";hh:mm:ss" << 90000.0 << "12:01:30"
                                        << "12:00:00.000";
        QTest::newRow("time from an origin") << 4 << "08:30:00;hh:mm" << 3600000.0 << "09:30"
                                             << "08:30:00.000";
        // The stored origin pattern reads its letters Y, D and S literally, so an ISO date
        // is no origin and the values count as Julian days.
        QTest::newRow("date, ISO origin kept as written")
            << 5 << "2020-01-01;yyyy-MM-dd" << double(QDate(2000, 1, 1).toJulianDay())
            << "2000-01-01"
            << "";
        // Julian days begin at noon, so a whole day number gives 12:00 and not midnight.
        QTest::newRow("date and time")
            << 22 << ";yyyy-MM-dd hh:mm" << double(QDate(2000, 1, 1).toJulianDay())
            << "2000-01-01 12:00"
            << "";
    }

    void dateAndTimeLabels()
    {
        QFETCH(int, type);
        QFETCH(QString, formatInfo);
        QFETCH(double, value);
        QFETCH(QString, label);
        QFETCH(QString, origin);

        Graph graph;
        Plot *plot = graph.plotWidget();
        // Labels and backbones are switched off beforehand. The new draw has to turn the labels on
        // but take over the missing backbone.
        graph.setEnabledTickLabels({"0", "0", "0", "0"});
        graph.drawAxesBackbones(false);
        graph.setLabelsDateTimeFormat(QwtPlot::xTop, type, formatInfo);

        QCOMPARE(labelAt(plot, QwtPlot::xTop, value), label);
        QCOMPARE(graph.axesType().at(QwtPlot::xTop), type);
        QCOMPARE(graph.axisFormatInfo(QwtPlot::xTop), formatInfo);
        const QwtScaleDraw *draw = plot->axisScaleDraw(QwtPlot::xTop);
        QVERIFY(draw->hasComponent(QwtAbstractScaleDraw::Labels));
        QVERIFY(!draw->hasComponent(QwtAbstractScaleDraw::Backbone));
        QString drawOrigin;
        // Each of the three draws has its own originText(), so the type has to be found by trial.
        // A plain draw means that the format was not applied, and QFAIL ends the test there.
        if (const auto *time = dynamic_cast<const TimeScaleDraw *>(draw))
            drawOrigin = time->originText();
        else if (const auto *date = dynamic_cast<const DateScaleDraw *>(draw))
            drawOrigin = date->originText();
        else if (const auto *dateTime = dynamic_cast<const DateTimeScaleDraw *>(draw))
            drawOrigin = dateTime->originText();
        else
            QFAIL("not a date or time draw");
        QCOMPARE(drawOrigin, origin);
    }

    void dateTimeFormatWithoutAPattern_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("formatInfo");
        QTest::addColumn<int>("messages");
        // A missing separator and an empty pattern each raise a message. A type that is no date or
        // time is ignored in silence, even with a valid pattern.
        QTest::newRow("no separator") << 4 << "hh:mm" << 1;
        QTest::newRow("empty pattern") << 5 << "2020-01-01;" << 1;
        QTest::newRow("not a date type") << 3 << ";hh:mm" << 0;
    }

    void dateTimeFormatWithoutAPattern()
    {
        QFETCH(int, type);
        QFETCH(QString, formatInfo);
        QFETCH(int, messages);

        Graph graph;
        Plot *plot = graph.plotWidget();
        const QwtScaleDraw *draw = plot->axisScaleDraw(QwtPlot::xBottom);
        MessageBoxRecorder boxes;
        graph.setLabelsDateTimeFormat(QwtPlot::xBottom, type, formatInfo);
        QCOMPARE(boxes.boxes.size(), messages);
        if (messages) {
            QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Error"));
            QCOMPARE(boxes.boxes.at(0).text,
                     QStringLiteral("Couldn't change the axis type to the requested format!"));
        }
        QCOMPARE(plot->axisScaleDraw(QwtPlot::xBottom), draw);
        QCOMPARE(graph.axesType().at(QwtPlot::xBottom), 0);
        QCOMPARE(graph.axisFormatInfo(QwtPlot::xBottom), QString());
    }

    void dayAndMonthNames()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        graph.setScale(QwtPlot::xBottom, 1, 7, 1.0);
        const QwtScaleDiv division = plot->axisScaleDiv(QwtPlot::xBottom);
        graph.setEnabledTickLabels({"0", "0", "0", "0"});

        graph.setLabelsDayFormat(QwtPlot::xBottom, ScaleDraw::Full);
        QVERIFY(dynamic_cast<const WeekDayScaleDraw *>(plot->axisScaleDraw(QwtPlot::xBottom)));
        // QLocale counts days from 1 for Monday. The system locale is used because the expected
        // name depends on the machine.
        QCOMPARE(labelAt(plot, QwtPlot::xBottom, 1), QLocale::system().dayName(1));
        // The division has to be handed on to the new draw, or the axis would lose its range and
        // ticks until the scale is next set.
        QCOMPARE(plot->axisScaleDraw(QwtPlot::xBottom)->scaleDiv(), division);
        QCOMPARE(graph.axesType().at(QwtPlot::xBottom), int(Graph::Day));
        QCOMPARE(graph.axisFormatInfo(QwtPlot::xBottom), QStringLiteral("1"));
        QCOMPARE(graph.enabledTickLabels().at(QwtPlot::xBottom), QStringLiteral("1"));

        graph.setLabelsMonthFormat(QwtPlot::yLeft, ScaleDraw::FirstLetter);
        QVERIFY(dynamic_cast<const MonthScaleDraw *>(plot->axisScaleDraw(QwtPlot::yLeft)));
        QCOMPARE(graph.axesType().at(QwtPlot::yLeft), int(Graph::Month));
        QCOMPARE(graph.axisFormatInfo(QwtPlot::yLeft), QStringLiteral("2"));
    }

    void numericFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        // In each row the value 1.5 goes through the formula x*100 first, so the label shows 150.
        // A precision of 2 means two significant digits in the automatic format, hence 1.5e+02,
        // and two decimals in the others.
        QTest::newRow("automatic") << 0 << 0 << "1.5e+02";
        QTest::newRow("decimal") << 1 << 1 << "150.00";
        QTest::newRow("scientific") << 2 << 2 << "1.50e+02";
        QTest::newRow("powers of ten") << 3 << 3 << "1.50x10<sup>2</sup>";
    }

    void numericFormats()
    {
        QFETCH(int, format);
        QFETCH(int, code);
        QFETCH(QString, label);

        LabelTable table;
        Graph graph;
        Plot *plot = graph.plotWidget();
        // The axis starts with column headers, so the numeric format has to replace another kind
        // of draw. The format info is not cleared by that and still reads T at the end.
        graph.setLabelsColHeaderFormat(QwtPlot::xBottom, table.window);
        graph.setLabelsNumericFormat(QwtPlot::xBottom, format, 2, QStringLiteral("x*100"));

        QCOMPARE(labelAt(plot, QwtPlot::xBottom, 1.5), label);
        QCOMPARE(plot->axisLabelFormat(QwtPlot::xBottom), code);
        QCOMPARE(plot->axisLabelPrecision(QwtPlot::xBottom), 2);
        QCOMPARE(graph.axesType().at(QwtPlot::xBottom), int(Graph::Numeric));
        QCOMPARE(graph.getAxesFormulas().at(QwtPlot::xBottom), QStringLiteral("x*100"));
        QCOMPARE(graph.axisFormatInfo(QwtPlot::xBottom), QStringLiteral("T"));
    }

    void numericFormatsFromAProjectLine()
    {
        LabelTable table;
        Graph graph;
        Plot *plot = graph.plotWidget();
        graph.setAxisFormula(QwtPlot::yRight, QStringLiteral("x/2"));
        graph.setEnabledTickLabels({"1", "1", "1", "0"});
        graph.setLabelsColHeaderFormat(QwtPlot::xBottom, table.window);

        // The line holds a format and a precision for each axis in turn. Left takes 1 and 3; right
        // takes 0 and 4 and keeps its formula, so 10 reads 5. The pair for the bottom axis is
        // passed over because it shows column headers, leaving its precision at 4, and the pair
        // for the top axis because its labels are off, leaving its format at 0.
        graph.setLabelsNumericFormat({"1", "3", "0", "4", "0", "5", "1", "1"});
        QCOMPARE(plot->axisLabelFormat(QwtPlot::yLeft), 1);
        QCOMPARE(plot->axisLabelPrecision(QwtPlot::yLeft), 3);
        QCOMPARE(labelAt(plot, QwtPlot::yRight, 10), QStringLiteral("5"));
        QCOMPARE(plot->axisLabelPrecision(QwtPlot::xBottom), 4);
        QCOMPARE(plot->axisLabelFormat(QwtPlot::xTop), 0);
    }

    void formulaListsHoldFourEntries()
    {
        Graph graph;
        // A list that is too short is filled up with empty formulas. Axis 4 does not exist:
        // setting it is ignored and reading it gives an empty string.
        graph.setAxesFormulas({"x*2", "y+1"});
        QCOMPARE(graph.getAxesFormulas(), (QStringList{"x*2", "y+1", "", ""}));
        graph.setAxisFormula(3, QStringLiteral("x"));
        graph.setAxisFormula(4, QStringLiteral("nowhere"));
        QCOMPARE(graph.getAxesFormulas(), (QStringList{"x*2", "y+1", "", "x"}));
        QCOMPARE(graph.axisFormatInfo(4), QString());
        QCOMPARE(graph.axesLabelsFormatInfo(), (QStringList{"", "", "", ""}));
    }

    void showAxisWithNothingChanged()
    {
        QWidget window;
        auto *graph = new Graph(&window);
        window.show();
        // A window that is not exposed gets no paint events. Waiting here and then emptying the
        // event queue keeps the first paints out of the count below.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Plot *plot = graph->plotWidget();
        QCoreApplication::processEvents();

        PaintCounter paints;
        plot->canvas()->installEventFilter(&paints);
        QSignalSpy modified(graph, &Graph::modifiedGraph);
        const int axis = QwtPlot::xBottom;
        // With a rotation of 0 and the axis on, the arguments repeat what a new graph already has,
        // so only the two parameters of the lambda can cause a change.
        const auto show = [&](int rotation, bool axisOn) {
            graph->showAxis(axis, 0, QString(), nullptr, axisOn, 1, 1, true, Qt::black, 0, 4,
                            rotation, 0, QString(), Qt::black);
        };
        show(0, true);
        // A repaint would only be queued, so the events have to be processed before a count of 0
        // means anything.
        QCoreApplication::processEvents();
        QCOMPARE(modified.count(), 0);
        QCOMPARE(paints.count, 0);

        show(30, true);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(graph->labelsRotation(axis), 30);
        QTRY_VERIFY(paints.count > 0);

        // Hiding the axis ignores the other options: the rotation stays at 30, not 60, and no
        // further signal is sent.
        show(60, false);
        QVERIFY(!plot->axisEnabled(axis));
        QCOMPARE(graph->labelsRotation(axis), 30);
        QCOMPARE(modified.count(), 1);
    }

    void showAxisAppliesEveryOption()
    {
        LabelTable table;
        Graph graph;
        scaleTo4(graph);
        Plot *plot = graph.plotWidget();
        // This comes before the spy because switching the backbones sends a signal of its own.
        graph.drawAxesBackbones(false);
        QSignalSpy modified(&graph, &Graph::modifiedGraph);

        graph.showAxis(QwtPlot::yRight, Graph::Txt, QStringLiteral("T_label"), table.window, true,
                       3, 0, true, Qt::red, 0, 4, -20, 6, QString(), Qt::blue);
        QVERIFY(plot->axisEnabled(QwtPlot::yRight));
        QCOMPARE(labelsUpTo4(plot, QwtPlot::yRight),
                 (QMap<int, QString>{{1, "first"}, {3, "third"}}));
        QCOMPARE(graph.axisColor(QwtPlot::yRight), QColor(Qt::red));
        QCOMPARE(graph.axisNumbersColor(QwtPlot::yRight), QColor(Qt::blue));
        QCOMPARE(graph.axesBaseline().at(QwtPlot::yRight), 6);
        QCOMPARE(graph.labelsRotation(QwtPlot::yRight), -20);
        QCOMPARE(tickLengths(plot, QwtPlot::yRight), (TickLengths{true, 0, 0, 5}));
        const QwtScaleDraw *right = plot->axisScaleDraw(QwtPlot::yRight);
        QVERIFY(!right->hasComponent(QwtAbstractScaleDraw::Backbone));
        // However many options showAxis() applies, it reports them as a single modification.
        QCOMPARE(modified.count(), 1);

        graph.showAxis(QwtPlot::yRight, Graph::Txt, QStringLiteral("T_label"), table.window, true,
                       3, 0, false, Qt::red, 0, 4, -20, 6, QString(), Qt::blue);
        // Switching the labels off keeps their kind, so the axis is still of type Txt and can show
        // the same texts again later.
        QCOMPARE(graph.enabledTickLabels().at(QwtPlot::yRight), QStringLiteral("0"));
        QCOMPARE(graph.axesType().at(QwtPlot::yRight), int(Graph::Txt));
    }

    void titleSettersKeepTheOtherProperties()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        QSignalSpy modified(&graph, &Graph::modifiedGraph);
        QFont font(QStringLiteral("Serif"), 17);
        graph.setXAxisTitleFont(font);
        graph.setXAxisTitleColor(Qt::red);
        graph.setXAxisTitleAlignment(Qt::AlignLeft);
        graph.setXAxisTitle(QStringLiteral("time"));
        graph.setYAxisTitle(QStringLiteral("height"));
        graph.setTopAxisTitle(QStringLiteral("top"));
        graph.setRightAxisTitle(QStringLiteral("right"));
        // Each of the seven setters above signals exactly once.
        QCOMPARE(modified.count(), 7);

        // The titles come in the order bottom, left, top, right, which differs from the axis
        // numbers used elsewhere.
        QCOMPARE(graph.scalesTitles(), (QStringList{"time", "height", "top", "right"}));
        QCOMPARE(graph.axisTitleFont(QwtPlot::xBottom), font);
        QCOMPARE(graph.axisTitleColor(QwtPlot::xBottom), QColor(Qt::red));
        QCOMPARE(graph.axisTitleAlignment(QwtPlot::xBottom), int(Qt::AlignLeft));
        QCOMPARE(graph.axisTitleColor(4), QColor());

        // Lines of this form start with a keyword, followed by values in axis order. Two colours
        // reach only the left and right axes, so the bottom one stays red. Neither call adds to
        // the seven signals.
        graph.setAxesTitleColor({"AxesTitleColor", "#00ff00", "#0000ff"});
        graph.setAxesTitlesAlignment({"AxesTitleAlignment", "1", "2", "4", "8"});
        QCOMPARE(graph.axisTitleColor(QwtPlot::yLeft), QColor(Qt::green));
        QCOMPARE(graph.axisTitleColor(QwtPlot::yRight), QColor(Qt::blue));
        QCOMPARE(graph.axisTitleColor(QwtPlot::xBottom), QColor(Qt::red));
        QCOMPARE(graph.axisTitleAlignment(QwtPlot::xTop), 8);
        QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("time"));
        QCOMPARE(modified.count(), 7);
    }

    void fontsAndColoursPerAxis()
    {
        Graph graph;
        QSignalSpy modified(&graph, &Graph::modifiedGraph);
        const QFont title(QStringLiteral("Serif"), 15);
        const QFont numbers(QStringLiteral("Sans"), 9);
        graph.initFonts(title, numbers);
        QCOMPARE(graph.axisTitleFont(QwtPlot::yRight), title);
        // A widget's font is resolved against the application's: only what was asked counts.
        QCOMPARE(graph.axisFont(QwtPlot::xTop).family(), numbers.family());
        QCOMPARE(graph.axisFont(QwtPlot::xTop).pointSize(), 9);
        // Setting the initial fonts is no edit by the user and sends no signal, unlike
        // setAxisFont() below.
        QCOMPARE(modified.count(), 0);
        graph.setAxisFont(QwtPlot::yLeft, title);
        QCOMPARE(graph.axisFont(QwtPlot::yLeft).pointSize(), 15);
        QCOMPARE(modified.count(), 1);

        graph.setAxesColors({"#ff0000", "#00ff00"});
        graph.setAxesNumColors({"#000000", "#000000", "#0000ff", "#ffffff"});
        // Two colours cover the left and right axes, and the other two keep black.
        QCOMPARE(graph.axesColors(), (QStringList{"#ff0000", "#00ff00", "#000000", "#000000"}));
        QCOMPARE(graph.axesNumColors(), (QStringList{"#000000", "#000000", "#0000ff", "#ffffff"}));
        const QPalette palette = graph.plotWidget()->axisWidget(QwtPlot::yLeft)->palette();
        // The colour has to be set for the disabled group as well, so that the axis looks the same
        // on a disabled widget.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(graph.axisColor(4), QColor(Qt::black));
    }

    void backbonesAndLineWidth()
    {
        Graph graph;
        Plot *plot = graph.plotWidget();
        const auto backbones = [plot] {
            QList<bool> on;
            for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
                on << plot->axisScaleDraw(axis)->hasComponent(QwtAbstractScaleDraw::Backbone);
            return on;
        };
        QSignalSpy modified(&graph, &Graph::modifiedGraph);
        // Loading the option sets the draws of all four axes but sends no signal.
        // drawAxesBackbones() signals, though only when the value really changes.
        graph.loadAxesOptions(QStringLiteral("1"));
        QVERIFY(graph.axesBackbones());
        QCOMPARE(backbones(), (QList<bool>{true, true, true, true}));
        graph.loadAxesOptions(QStringLiteral("0"));
        QVERIFY(!graph.axesBackbones());
        QCOMPARE(backbones(), (QList<bool>{false, false, false, false}));
        QCOMPARE(modified.count(), 0);

        graph.drawAxesBackbones(false);
        QCOMPARE(modified.count(), 0);
        graph.drawAxesBackbones(true);
        QCOMPARE(backbones(), (QList<bool>{true, true, true, true}));
        QCOMPARE(modified.count(), 1);

        // Setting the width already in use is no modification. loadAxesLinewidth() below changes
        // the width and still stays silent.
        graph.setAxesLinewidth(plot->axesLinewidth());
        QCOMPARE(modified.count(), 1);
        graph.setAxesLinewidth(3);
        QCOMPARE(plot->axisScaleDraw(QwtPlot::xTop)->penWidth(), 3);
        QCOMPARE(modified.count(), 2);
        graph.loadAxesLinewidth(1);
        QCOMPARE(plot->axesLinewidth(), 1);
        QCOMPARE(modified.count(), 2);
    }

    void enablingAxesAndTheirDistance()
    {
        Graph graph;
        graph.setAxesBaseline(QList<int>{1, 2, 3, 4});
        QCOMPARE(graph.axesBaseline(), (QList<int>{1, 2, 3, 4}));
        // Enabling axes from a line sets all four distances back to 0, even that of the bottom
        // axis, which stays off. Distances therefore have to be set after the axes are enabled.
        graph.enableAxes(QStringList{"EnabledAxes", "1", "1", "0", "1"});
        QCOMPARE(graph.enabledAxes(), (QVector<bool>{true, true, false, true}));
        QCOMPARE(graph.axesBaseline(), (QList<int>{0, 0, 0, 0}));

        // The list needs a name because setAxesBaseline() changes it: the keyword in front is
        // removed from the caller's list.
        QStringList line{"AxesBaseline", "5", "6", "7", "8"};
        graph.setAxesBaseline(line);
        QCOMPARE(line, (QStringList{"5", "6", "7", "8"}));
        QCOMPARE(graph.axesBaseline(), (QList<int>{5, 6, 7, 8}));
        // Enabling a single axis resets the distance of that axis alone, so the 7 becomes 0 and
        // the others stay.
        graph.enableAxis(QwtPlot::xBottom);
        QCOMPARE(graph.axesBaseline(), (QList<int>{5, 6, 0, 8}));
        QVERIFY(graph.plotWidget()->axisEnabled(QwtPlot::xBottom));
    }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestGraphAxes)
#include "tst_GraphAxes.moc"
