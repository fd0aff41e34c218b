/*
 * Checks the tool that selects a range on a curve with two cursors, one active and one not. A
 * fixture puts curves of a small table on a layer, switches the tool on and records its status
 * texts and range changes; the tests then send keys and clicks, swap tools or remove curves.
 * Results are read both from the tool and from the layer, whose selection follows the tool. The
 * recorded texts and counts begin after the tool has started.
 */
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"
#include "common/ToolLayer.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/PlotToolInterface.h"
#include "plot2d/RangeSelectorTool.h"
#include "widgets/IconLoader.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A tool that stands for any other active tool.
class IdleTool : public PlotToolInterface
{
public:
    using PlotToolInterface::PlotToolInterface;
    // Any kind other than RangeSelector would do; it lets the layer hold this tool beside the
    // selector.
    int rtti() const override { return ScreenPicker; }
};

// Table1 with A (X) = 1, 2, 3, B = 2, 4, 6, C = 1, 1, 1 and D = 3, 5, 7.
struct SelectorLayer : ToolLayer {
    SelectorLayer() : ToolLayer({{1, 2, 3}, {2, 4, 6}, {1, 1, 1}, {3, 5, 7}}) { }

    void insert(const QString &column)
    {
        layer.insertCurve(table->window, column, Graph::LineSymbols);
    }
    //! The layer's range selector, its status texts and changes recorded.
    RangeSelectorTool *start()
    {
        layer.enableRangeSelectors();
        RangeSelectorTool *tool = layer.rangeSelectorTool();
        QObject::connect(tool, &RangeSelectorTool::statusText,
                         [this](const QString &text) { status << text; });
        QObject::connect(&layer, &Graph::dataRangeChanged, [this] { ++changes; });
        return tool;
    }
    QString selectedTitle() const
    {
        return layer.rangeSelectorTool()->selectedCurve()->title().text();
    }
    // Builds the expected end of a status text from the cell texts, because points from a table
    // are shown as their cells show them. Column 0 is the X column.
    QString cells(int row, int column) const
    {
        return QStringLiteral("x=%1; y=%2")
            .arg(table->window->text(row, 0), table->window->text(row, column));
    }

    QStringList status;
    int changes = 0;
};

} // namespace

class TestRangeSelectorTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        QLocale::setDefault(QLocale::c());
    }

    void startsOnTheLastCurveWithPoints()
    {
        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        // The empty curve is inserted last, so a tool that simply took the last curve would fail
        // here.
        plotCurveThrough(&fixture.layer, {}, QStringLiteral("empty"));
        QLabel line;
        // The label is handed over at the start, since the first hint is sent while the tool is
        // being enabled and a later connection would miss it.
        fixture.layer.enableRangeSelectors(&line, SLOT(setText(const QString &)));
        RangeSelectorTool *tool = fixture.layer.rangeSelectorTool();

        QCOMPARE(tool->rtti(), int(PlotToolInterface::RangeSelector));
        QCOMPARE(tool->selectedCurve(), fixture.layer.curve(0));
        QCOMPARE(tool->activePoint(), 0);
        QCOMPARE(tool->inactivePoint(), 2);
        QCOMPARE(tool->activeMarker().value(), QPointF(1, 2));
        QCOMPARE(tool->inactiveMarker().value(), QPointF(3, 6));
        QCOMPARE(tool->activeMarker().linePen().color(), QColor(Qt::red));
        QCOMPARE(tool->inactiveMarker().linePen().style(), Qt::DashLine);
        QCOMPARE(line.text(), QStringLiteral("Click or use Ctrl+arrow key to select range (arrows "
                                             "select active cursor)!"));
        QCOMPARE(fixture.canvas()->cursor().shape(), Qt::BitmapCursor);

        // Up looks for another curve with points; there is none, so the selection stays where it
        // is.
        fixture.key(Qt::Key_Up);
        QCOMPARE(tool->selectedCurve(), fixture.layer.curve(0));
        QCOMPARE(fixture.layer.selectedCurveTitle(), QStringLiteral("Table1_B"));
    }

    void onlyEmptyCurvesLeaveItWithoutCurve()
    {
        SelectorLayer fixture;
        plotCurveThrough(&fixture.layer, {}, QStringLiteral("empty"));
        // Has to exist before the tool starts, because the warning box opens during the start.
        MessageBoxRecorder boxes;
        RangeSelectorTool *tool = fixture.start();

        QCOMPARE(boxes.texts(), QStringList{"Warning: All the curves on this plot are empty!"});
        QCOMPARE(tool->selectedCurve(), nullptr);
        QVERIFY(fixture.status.isEmpty());
        // Without a curve there is no point to move to, so each arrow must be ignored; the layer
        // then reports -1 for the curve and 0 for the start of the range.
        for (const int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            fixture.key(key, Qt::ControlModifier);
        QCOMPARE(fixture.layer.selectedCurveID(), -1);
        QCOMPARE(fixture.layer.selectedXStartValue(), 0.0);
    }

    // The selector starts with the active cursor on point 0 and the other on point 2.
    void keysMoveOrSwapTheCursors_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("inactive");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QString>("side");

        QTest::newRow("Right swaps") << int(Qt::Key_Right) << 0 << 2 << 0 << 0 << "Right";
        QTest::newRow("minus swaps") << int(Qt::Key_Minus) << 0 << 2 << 0 << 0 << "Right";
        QTest::newRow("Ctrl+Right steps")
            << int(Qt::Key_Right) << int(Qt::ControlModifier) << 1 << 2 << 1 << "Left";
        QTest::newRow("Ctrl+Left wraps")
            << int(Qt::Key_Left) << int(Qt::ControlModifier) << 2 << 2 << 1 << "Left";
        QTest::newRow("Ctrl+Shift+plus steps")
            << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1 << 2 << 1
            << "Left";
    }

    void keysMoveOrSwapTheCursors()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, active);
        QFETCH(int, inactive);
        QFETCH(int, changes);
        QFETCH(QString, side);

        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        RangeSelectorTool *tool = fixture.start();
        fixture.key(key, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(tool->activePoint(), active);
        QCOMPARE(tool->inactivePoint(), inactive);
        QCOMPARE(tool->activeMarker().value(), fixture.layer.curve(0)->sample(active));
        QCOMPARE(tool->inactiveMarker().value(), fixture.layer.curve(0)->sample(inactive));
        QCOMPARE(fixture.changes, changes);
        // Status texts number the points from 1: a step to index 1 reads "Left <=> Table1_B[2]: "
        // followed by the cells of that row.
        QCOMPARE(fixture.status.last(), side + QStringLiteral(" <=> Table1_B[%1]: ").arg(active + 1)
                                            + fixture.cells(active, 1));
    }

    void ctrlRightOnTheLastPointWrapsToTheFirst()
    {
        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        RangeSelectorTool *tool = fixture.start();
        tool->setActivePoint(2);
        // Cleared so that only the change made by the key is counted, not what the setup line
        // above may have sent.
        fixture.changes = 0;
        fixture.key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(tool->activePoint(), 0);
        QCOMPARE(fixture.changes, 1);
    }

    void cursorsOnOneXNameTheActiveOneLeft()
    {
        SelectorLayer fixture;
        plotCurveThrough(&fixture.layer, {{2, 1}, {2, 5}}, QStringLiteral("P"));
        RangeSelectorTool *tool = fixture.start();
        // Asked for directly, because the text sent during the start was not recorded. Neither
        // cursor is to the right of the other at x = 2, so both orders read Left.
        tool->emitStatusText();
        QCOMPARE(fixture.status.last(), QStringLiteral("Left <=> P[1]: x=2; y=1"));
        tool->switchActiveMarker();
        QCOMPARE(fixture.status.last(), QStringLiteral("Left <=> P[2]: x=2; y=5"));
    }

    void functionPointsShowFifteenDigits()
    {
        SelectorLayer fixture;
        QVERIFY(fixture.layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x/3"}, "x", {0, 1},
                                               3, "F1"));
        fixture.start();
        fixture.key(Qt::Key_Right, Qt::ControlModifier);
        // The curve has three points, at 0, 0.5 and 1, and no table cells to quote, so the numbers
        // themselves are formatted: 0.5 / 3 with 15 digits ends in a rounded 7.
        QCOMPARE(fixture.status.last(),
                 QStringLiteral("Left <=> F1[2]: x=0.5; y=0.166666666666667"));
    }

    // The selector starts on P, active cursor at its smallest x; a click on a point of the
    // curve of B puts the other cursor on that curve's far end.
    void clickOnAnotherCurveSpansItsFarEnd_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("inactive");

        QTest::newRow("its minimum") << 0 << 2;
        QTest::newRow("its maximum") << 2 << 0;
        // On P the active cursor is at x = 5 and the other at 9, to its right, so the other one
        // goes to the right end of the new curve, point 2. At either end of the curve the opposite
        // end is taken instead.
        QTest::newRow("inside, the other cursor to the right") << 1 << 2;
    }

    void clickOnAnotherCurveSpansItsFarEnd()
    {
        QFETCH(int, clicked);
        QFETCH(int, inactive);

        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        plotCurveThrough(&fixture.layer, {{5, 1}, {7, 3}, {9, 2}}, QStringLiteral("P"));
        RangeSelectorTool *tool = fixture.start();
        QCOMPARE(fixture.selectedTitle(), QStringLiteral("P"));

        const QPointF point = fixture.layer.curve(0)->sample(clicked);
        // The click lands a few pixels beside the point, which must still be enough to pick it.
        fixture.click(fixture.at(point.x(), point.y()) + QPoint(2, 1));
        QCOMPARE(tool->selectedCurve(), fixture.layer.curve(0));
        QCOMPARE(tool->activePoint(), clicked);
        QCOMPARE(tool->inactivePoint(), inactive);
        QCOMPARE(tool->inactiveMarker().value(), fixture.layer.curve(0)->sample(inactive));
        // The curve and both cursors change in one click, yet a single change is reported.
        QCOMPARE(fixture.changes, 1);
        // Dropping the first two words removes the side and the arrow, as the side depends on the
        // row.
        QCOMPARE(fixture.status.last().section(' ', 2),
                 QStringLiteral("Table1_B[%1]: ").arg(clicked + 1) + fixture.cells(clicked, 1));

        double start = 0;
        double end = 0;
        // The result is the distance between the indexes, 2 for points 0 and 2, and not the number
        // of points. Start and end come back in ascending x whichever cursor is active.
        QCOMPARE(fixture.layer.range(0, &start, &end), qAbs(clicked - inactive));
        QCOMPARE(start, qMin(point.x(), fixture.layer.curve(0)->sample(inactive).x()));
        QCOMPARE(fixture.layer.selectedXEndValue(),
                 qMax(point.x(), fixture.layer.curve(0)->sample(inactive).x()));
        QCOMPARE(fixture.layer.selectedCurveIndex(), 0);
    }

    void clickOnTheActivePointChangesNothing()
    {
        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        RangeSelectorTool *tool = fixture.start();
        const int before = fixture.status.size();
        // The first click hits the active point itself. The second is at (3, 3), away from the
        // points of the curve, which is at 6 for x = 3. Neither may send a status text or a
        // change.
        fixture.click(fixture.at(1, 2));
        fixture.click(fixture.at(3, 3));
        QCOMPARE(tool->activePoint(), 0);
        QCOMPARE(fixture.changes, 0);
        QCOMPARE(fixture.status.size(), before);

        // A click on a different point shows that the clicks above did reach the tool.
        fixture.click(fixture.at(2, 4));
        QCOMPARE(tool->activePoint(), 1);
        QCOMPARE(fixture.changes, 1);
    }

    void otherToolsSwitchItOffAndEndIt()
    {
        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        // A QPointer turns null when its object is deleted, which is how the test sees the old
        // tool go.
        QPointer<RangeSelectorTool> tool = fixture.start();
        fixture.layer.setActiveTool(new IdleTool(&fixture.layer));
        QVERIFY(!tool->isEnabled());
        // A switched-off selector must not react to keys, so the active cursor stays on point 0.
        fixture.key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(tool->activePoint(), 0);
        // With no other active tool the selector, which was kept and not deleted, works again.
        fixture.layer.setActiveTool(nullptr);
        QVERIFY(tool->isEnabled());

        // Enabling once more replaces the tool: the old one is deleted and a new one is in force.
        fixture.layer.enableRangeSelectors();
        QVERIFY(!tool);
        QVERIFY(fixture.layer.rangeSelectorsEnabled());
        fixture.layer.disableTools();
        QVERIFY(!fixture.layer.rangeSelectorsEnabled());
        QVERIFY(fixture.plot()->itemList(QwtPlotItem::Rtti_PlotMarker).isEmpty());
        QCOMPARE(fixture.layer.selectedCurveTitle(), QString());
    }

    // Items: the curve of B, \a middle, the curve of D; the selector on \a on.
    void removingItsCurveMovesItToTheNearestCurve_data()
    {
        QTest::addColumn<QString>("middle");
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("then");

        QTest::newRow("the last to the one before") << "curve" << 2 << 2 << "P";
        QTest::newRow("the first to the second") << "curve" << 0 << 0 << "P";
        // The selector goes back from item 2 but cannot stop on error bars, nor on an empty curve
        // in the next row, so it lands on item 0.
        QTest::newRow("past error bars") << "error bars" << 2 << 2 << "Table1_B";
        QTest::newRow("past an empty curve") << "empty curve" << 2 << 2 << "Table1_B";
        // Removing item 0 shifts the indexes of the others, but the selector stays with its curve
        // and reports no change.
        QTest::newRow("another curve goes") << "curve" << 2 << 0 << "Table1_D";
    }

    void removingItsCurveMovesItToTheNearestCurve()
    {
        QFETCH(QString, middle);
        QFETCH(int, on);
        QFETCH(int, removed);
        QFETCH(QString, then);

        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        if (middle == QLatin1String("error bars"))
            fixture.layer.addErrorBars(QStringLiteral("Table1_B"), fixture.table->window,
                                       QStringLiteral("Table1_C"));
        else
            plotCurveThrough(&fixture.layer,
                             middle == QLatin1String("curve") ? QVector<QPointF>{{1, 1}, {2, 2}}
                                                              : QVector<QPointF>{},
                             QStringLiteral("P"));
        fixture.insert(QStringLiteral("Table1_D"));
        RangeSelectorTool *tool = fixture.start();
        tool->setSelectedCurve(fixture.layer.curve(on));
        // Moving the selector in the setup can report a change, so counting starts afresh just
        // before the removal.
        fixture.changes = 0;

        fixture.layer.removeCurve(removed);
        QCOMPARE(fixture.selectedTitle(), then);
        QCOMPARE(tool->activePoint(), 0);
        QCOMPARE(fixture.changes, on == removed ? 1 : 0);
    }

    // With no curve left to move to, the tool ends and takes both of its markers off the plot. The
    // pointer returned by start() is not used, as the tool is gone after the removal.
    void removingTheOnlyCurveEndsIt()
    {
        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        fixture.start();
        fixture.layer.removeCurve(0);
        QVERIFY(!fixture.layer.rangeSelectorsEnabled());
        QVERIFY(fixture.plot()->itemList(QwtPlotItem::Rtti_PlotMarker).isEmpty());
    }

    void aCurveRebuiltAsBarsKeepsIt()
    {
        SelectorLayer fixture;
        fixture.insert(QStringLiteral("Table1_B"));
        fixture.insert(QStringLiteral("Table1_D"));
        RangeSelectorTool *tool = fixture.start();
        fixture.layer.setCurveType(1, Graph::VerticalBars);
        // The curve is fetched from the layer after the change of type and not kept from before,
        // so the check holds even if the layer now has a different object at index 1.
        QCOMPARE(tool->selectedCurve(), fixture.layer.curve(1));
        QCOMPARE(fixture.layer.selectedCurveID(), fixture.layer.curveKey(1));
        // The other cursor still marks the last data point of D, x = 3 and y = 7.
        QCOMPARE(tool->inactiveMarker().value(), QPointF(3, 7));
    }
};

QTEST_MAIN(TestRangeSelectorTool)
#include "tst_RangeSelectorTool.moc"
