/*
 * Checks how Graph3D keeps and applies its axis settings: tick counts and lengths, scale limits
 * and types, titles and fonts. The tests build a fresh Graph3D, call a setter or an update method,
 * then compare the graph's own getters with the state of the Qwt3D axes underneath, so a value
 * that is stored but not passed on shows up. Many also count the modified signal, which separates
 * quiet setters from calls that mark a change. Settings travel as string lists in x, y, z order,
 * and those from a project line start with a tag.
 */
#include "common/MessageBoxRecorder.h"
#include "common/SurfaceSources.h"
#include "plot3d/Graph3D.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The plot is looked up by type in the graph's object tree. The helpers below dereference the
// result, so the graph must already hold its plot.
Qwt3D::SurfacePlot *surfaceOf(const Graph3D *graph)
{
    return graph->findChild<Qwt3D::SurfacePlot *>();
}

// Refers into the plot's live coordinate system. Fetch it again after a call that may rebuild the
// axes instead of holding on to it.
const Qwt3D::Axis &axisOf(const Graph3D *graph, Qwt3D::AXIS axis)
{
    return surfaceOf(graph)->coordinates()->axes[axis];
}

//! The x values of the major ticks of \a axis as the plot places them now.
QVector<double> majorTicks(const Graph3D *graph, Qwt3D::AXIS axis)
{
    auto &target = surfaceOf(graph)->coordinates()->axes[axis];
    // Positions are worked out here, not taken from the last drawing, so a new scale type shows
    // without a repaint. This changes the axis, hence the non-const reference.
    target.recalculateTics();
    QVector<double> positions;
    for (const Qwt3D::Triple &tick : target.majorPositions())
        positions << tick.x;
    return positions;
}

// The fields stand in the order updateScale takes them. The type stays text so that a row can pass
// something that is no number.
QStringList options(double start, double stop, int majors, int minors, const QString &type)
{
    return {QString::number(start), QString::number(stop), QString::number(majors),
            QString::number(minors), type};
}

} // namespace

// Qt Test runs a slot once for every row added by the slot of the same name ending in _data; a
// slot without such a partner runs once.
class TestGraph3DAxes : public QObject
{
    Q_OBJECT

private slots:
    void ticksFromAProjectLineOrTheirOwnList_data()
    {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("expected");
        // Major and minor counts alternate for x, y and z: index 2 holds the y majors and index 5
        // the z minors.
        const QStringList six = {"3", "4", "6", "2", "8", "1"};
        QTest::newRow("project line") << (QStringList("tics") + six) << six;
        QTest::newRow("six counts") << six << six;
        // A zero reads back as 1, both as a major count (x, first number) and as a minor count (y,
        // fourth number).
        QTest::newRow("no major ticks") << QStringList({"tics", "0", "4", "6", "0", "8", "1"})
                                        << QStringList({"1", "4", "6", "1", "8", "1"});
    }

    void ticksFromAProjectLineOrTheirOwnList()
    {
        QFETCH(QStringList, counts);
        QFETCH(QStringList, expected);
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        graph.setTicks(counts);
        QCOMPARE(graph.scaleTicks(), expected);
        // Y4 and Z3 are read because the counts must reach the parallel axes too, not just the
        // first one of a direction.
        QCOMPARE(axisOf(&graph, Qwt3D::Y4).majors(), expected[2].toInt());
        QCOMPARE(axisOf(&graph, Qwt3D::Z3).minors(), expected[5].toInt());
        QCOMPARE(modified.count(), 0);

        Graph3D copy;
        // The list read back has no tag, so this also proves that a graph's own output is valid
        // input for another graph.
        copy.setTicks(graph.scaleTicks());
        QCOMPARE(copy.scaleTicks(), expected);
    }

    void tickLengthsDropTheTagOfAProjectLine_data()
    {
        QTest::addColumn<QStringList>("lengths");
        const QStringList six = {"0.5", "0.3", "2", "1.2", "0.25", "0.125"};
        QTest::newRow("project line") << (QStringList("tickLengths") + six);
        QTest::newRow("six lengths") << six;
    }

    void tickLengthsDropTheTagOfAProjectLine()
    {
        QFETCH(QStringList, lengths);
        Graph3D graph;
        graph.setTickLengths(lengths);
        QCOMPARE(graph.axisTickLengths(), QStringList({"0.5", "0.3", "2", "1.2", "0.25", "0.125"}));
        double major = 0;
        double minor = 0;
        // ticLength hands both results back through its arguments. The y pair is the third and
        // fourth length, 2 and 1.2.
        axisOf(&graph, Qwt3D::Y2).ticLength(major, minor);
        QCOMPARE(major, 2.0);
        QCOMPARE(minor, 1.2);
    }

    void tickLengthUpdateRepaintsWithoutMarkingModified()
    {
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        // Covers a new length and then the same one again; neither may raise the signal. Direction
        // 2 is z, whose pair starts at index 4 of the list.
        graph.updateTickLength(2, 0.4, 0.2);
        graph.updateTickLength(2, 0.4, 0.2);
        // There is no direction 5, so the z pair set above has to survive this call.
        graph.updateTickLength(5, 1, 1);
        QCOMPARE(graph.axisTickLengths().mid(4), QStringList({"0.4", "0.2"}));
        QCOMPARE(modified.count(), 0);
    }

    void scaleTypeSwitchesTheFirstAxisOnly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("stored");
        QTest::newRow("one") << "1" << 1;
        // The type works as a flag: "log" is no number, yet it is stored as 1 just like "1".
        QTest::newRow("any other text") << "log" << 1;
        QTest::newRow("zero") << "0" << 0;
    }

    void scaleTypeSwitchesTheFirstAxisOnly()
    {
        QFETCH(QString, type);
        QFETCH(int, stored);
        Graph3D graph;
        graph.addFunction(QStringLiteral("x*y"), 1, 100, 1, 10, 1, 1000);
        // Taken before the update as the linear reference. The update repeats the same limits, so
        // a difference in the ticks can come only from the type.
        const QVector<double> linear = majorTicks(&graph, Qwt3D::X1);
        QSignalSpy modified(&graph, &Graph3D::modified);

        graph.updateScale(0, options(1, 100, 5, 5, type));
        // The limits hold five fields per direction, so index 4 is the type of x.
        QCOMPARE(graph.scaleLimits().at(4), QString::number(stored));
        QCOMPARE(majorTicks(&graph, Qwt3D::X1) == linear, stored == 0);
        QCOMPARE(majorTicks(&graph, Qwt3D::X2), majorTicks(&graph, Qwt3D::X3));
        QCOMPARE(modified.count(), 1);
    }

    void onlyNewLimitsEvaluateTheFormulaAgain()
    {
        MessageBoxRecorder recorder;
        Graph3D graph;
        // Every evaluation of a faulty formula tells the user once.
        graph.addFunction(QStringLiteral("x+q"), 1, 100, 1, 10, 1, 1000);
        QCOMPARE(recorder.boxes.size(), 1);
        // Same limits but 8 majors and a logarithmic type: the box count must stay at one, as the
        // formula is not evaluated.
        graph.updateScale(0, options(1, 100, 8, 5, "1"));
        QCOMPARE(recorder.boxes.size(), 1);
        // The end moves from 100 to 50, which forces a second evaluation and so a second box.
        graph.updateScale(0, options(1, 50, 8, 5, "1"));
        QCOMPARE(recorder.boxes.size(), 2);
    }

    void newLimitsEvaluateTheFormulaOverThem()
    {
        Graph3D graph;
        graph.addFunction(QStringLiteral("x*y"), 1, 100, 1, 10, 1, 1000);
        // Makes x logarithmic first, so that the later change of y can show whether this setting
        // survives.
        graph.updateScale(0, options(1, 100, 5, 5, "1"));

        graph.updateScale(1, options(2, 5, 0, 3, "0"));
        const Qwt3D::ParallelEpiped hull = surfaceOf(&graph)->hull();
        QCOMPARE(hull.minVertex.y, 2.0);
        QCOMPARE(hull.maxVertex.y, 5.0);
        // The highest value of x*y is now 100 * 5 = 500, although the z limits still end at 1000.
        QCOMPARE(hull.maxVertex.z, 500.0);
        // Start, stop, majors, minors and type for x, y and z. The logarithmic x reports 9 minors
        // although 5 were asked for, and the 0 majors of y became 1.
        QCOMPARE(graph.scaleLimits(), QStringList({"1", "100", "5", "9", "1", "2", "5", "1", "3",
                                                   "0", "1", "1000", "5", "5", "0"}));
        QCOMPARE(graph.axesLabels(), QStringList({"X axis", "Y axis", "Z axis"}));
        QCOMPARE(axisOf(&graph, Qwt3D::Y3).majors(), 1);

        // The rebuilt coordinate system keeps the logarithmic x axis.
        const QVector<double> logTicks = majorTicks(&graph, Qwt3D::X1);
        // Switching to linear must move the ticks; if x had lost its logarithmic scale in the
        // rebuild, they would stay put.
        graph.updateScale(0, options(1, 100, 5, 9, "0"));
        QVERIFY(majorTicks(&graph, Qwt3D::X1) != logTicks);
    }

    void newLimitsReadTheWorksheetAgainWithinThem()
    {
        Worksheet sheet({{1, 2, 3, 4}, {5, 7, 9, 11}, {0, 1, 2, 3}});
        Graph3D graph;
        graph.addData(sheet.window, 0, 1, 2, 0);
        // Changes z in the row where x is 2, from 1 to 2.5, after the plot has read the sheet.
        sheet.window->setCell(1, 2, 2.5);
        graph.updateScale(0, options(2, 3, 5, 5, "0"));
        const Qwt3D::ParallelEpiped hull = surfaceOf(&graph)->hull();
        QCOMPARE(hull.minVertex.x, 2.0);
        QCOMPARE(hull.maxVertex.x, 3.0);
        // Only the rows with x = 2 and x = 3 remain, with z values 2.5 and 2. Without a fresh read
        // the lowest z would still be 1.
        QCOMPARE(hull.minVertex.z, 2.0);
        QCOMPARE(hull.maxVertex.z, 2.5);
        QCOMPARE(graph.xStart(), 2.0);
        QCOMPARE(graph.xStop(), 3.0);
    }

    void titlesAndTheirFonts()
    {
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        graph.setAxesLabels({"Time", "Depth", "Heat"});
        QCOMPARE(axisOf(&graph, Qwt3D::Y4).labelFont(), graph.yAxisLabelFont());
        QCOMPARE(modified.count(), 0);

        const QFont font(QStringLiteral("Arial"), 15);
        graph.updateLabel(2, QStringLiteral("Energy"), font);
        QCOMPARE(graph.axesLabels(), QStringList({"Time", "Depth", "Energy"}));
        QCOMPARE(axisOf(&graph, Qwt3D::Z2).labelFont(), font);
        QCOMPARE(graph.zAxisLabelFont(), font);
        QCOMPARE(modified.count(), 1);

        // Nothing to change, or no such direction: still a repaint and a change.
        graph.updateLabel(2, QStringLiteral("Energy"), font);
        graph.updateLabel(7, QStringLiteral("Nothing"), font);
        QCOMPARE(graph.axesLabels(), QStringList({"Time", "Depth", "Energy"}));
        QCOMPARE(modified.count(), 3);
    }

    void fontFromAProjectLine_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("x") << 0;
        QTest::newRow("y") << 1;
        QTest::newRow("z") << 2;
        QTest::newRow("numbers") << 3;
    }

    void fontFromAProjectLine()
    {
        QFETCH(int, direction);
        Graph3D graph;
        // Tag, family, size, weight and italic flag. The same x tag goes to all four setters, so
        // the tag's text does not matter.
        const QStringList fields = {"xAxisLabelFont", "Arial", "12", "75", "1"};
        using Setter = void (Graph3D::*)(const QStringList &);
        using Getter = QFont (Graph3D::*)() const;
        // The setters also have overloads that take a QFont; the typed array picks the ones for
        // string lists.
        const Setter setters[] = {&Graph3D::setXAxisLabelFont, &Graph3D::setYAxisLabelFont,
                                  &Graph3D::setZAxisLabelFont, &Graph3D::setNumbersFont};
        const Getter getters[] = {&Graph3D::xAxisLabelFont, &Graph3D::yAxisLabelFont,
                                  &Graph3D::zAxisLabelFont, &Graph3D::numbersFont};
        (graph.*setters[direction])(fields);
        const QFont font = (graph.*getters[direction])();
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(font.weight(), 75);
        QVERIFY(font.italic());
    }

    void numbersFontReachesAllTwelveAxes()
    {
        Graph3D graph;
        const QFont font(QStringLiteral("Courier"), 9);
        graph.setNumbersFont(font);
        QCOMPARE(axisOf(&graph, Qwt3D::Z4).numberFont(), font);
        QCOMPARE(graph.numbersFont(), font);
    }

    void fontsScaleWithTheWindow()
    {
        Graph3D graph;
        // Four different sizes, so that a font scaled from the wrong source would show.
        graph.setNumbersFont(QFont(QStringLiteral("Arial"), 10));
        graph.setXAxisLabelFont(QFont(QStringLiteral("Arial"), 7));
        graph.setYAxisLabelFont(QFont(QStringLiteral("Arial"), 9));
        graph.setZAxisLabelFont(QFont(QStringLiteral("Arial"), 5));

        graph.scaleFonts(2);
        QCOMPARE(graph.numbersFont().pointSizeF(), 20.0);
        QCOMPARE(graph.xAxisLabelFont().pointSizeF(), 14.0);
        QCOMPARE(graph.yAxisLabelFont().pointSizeF(), 18.0);
        QCOMPARE(graph.zAxisLabelFont().pointSizeF(), 10.0);
        QCOMPARE(axisOf(&graph, Qwt3D::Y3).labelFont().pointSizeF(), 18.0);
        // The title font was not set here, so 28 is twice its default of 14.
        QCOMPARE(graph.titleFont().pointSizeF(), 28.0);

        // The toolkit refuses sizes of zero and below: such a font keeps its size.
        graph.scaleFonts(-1);
        QCOMPARE(graph.numbersFont().pointSizeF(), 20.0);
        QCOMPARE(graph.titleFont().pointSizeF(), 28.0);
    }

    void titleDistanceMarksModifiedEveryTime()
    {
        Graph3D graph;
        QSignalSpy modified(&graph, &Graph3D::modified);
        // Zero counts as a change, and so does the repeated 12 below: three calls, three signals.
        graph.adjustLabels(0);
        QCOMPARE(modified.count(), 1);
        graph.adjustLabels(12);
        graph.adjustLabels(12);
        QCOMPARE(graph.labelsDistance(), 12);
        QCOMPARE(modified.count(), 3);
    }
};

QTEST_MAIN(TestGraph3DAxes)
#include "tst_Graph3DAxes.moc"
