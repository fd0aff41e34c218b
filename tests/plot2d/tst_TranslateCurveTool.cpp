/*
 * Drives the curve-translating tool against small worksheets and checks what a move leaves behind:
 * a new formula for function curves, changed cells for data curves. Most tests go through
 * translate(), which activates a tool, picks a point and then picks a destination, so the offset
 * is the destination minus the picked point. The results are read back through cells() and text(),
 * which show empty cells as "nan", and the undo stack tells whether the move was one step. Refused
 * moves are checked by their message and by data that stayed as it was.
 */
#include "common/MessageBoxRecorder.h"
#include "common/ToolLayer.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/TranslateCurveTool.h"
#include "widgets/IconLoader.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace {

// Marks an empty cell, both in the numbers given to a fixture and in what cells() returns.
constexpr double empty = std::nan("");

// The tool as the layer's active tool, the curve's point \a point picked and then the place
// \a destination.
void translate(Graph &layer, TranslateCurveTool::Direction direction, int curve, int point,
               const QPointF &destination)
{
    // No delete here and no use of the pointer after the destination is picked: a completed move
    // leaves the layer without an active tool.
    auto *tool = new TranslateCurveTool(&layer, direction);
    layer.setActiveTool(tool);
    // The point has to come first, since the offset is measured from it: from (1, 2) to (11, 12)
    // is 10 along either axis.
    tool->selectCurvePoint(layer.curve(curve), point);
    tool->selectDestination(destination);
}

QVector<double> cells(const Column *column)
{
    // The empty mark is asked before the value, because a cell marked empty can still hold a
    // number underneath. The tests that care about that number read numbers() instead.
    QVector<double> values;
    for (int row = 0; row < column->rowCount(); ++row)
        values << (column->isInvalidAt(row) ? empty : column->valueAt(row));
    return values;
}

// NaN compares unequal to itself: compare the texts.
QString text(const QVector<double> &values)
{
    QStringList texts;
    for (double v : values)
        texts << QString::number(v);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestTranslateCurveTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // Keeps the decimal point in number texts such as "sin(x)+2.5" whatever the settings of
        // the machine.
        QLocale::setDefault(QLocale::c());
    }

    void functionCurveGetsTheOffsetInItsFormula_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("formula");
        // The sign of the offset becomes the operator, so a negative offset must not give "+-2.5",
        // and a zero offset adds no term at all.
        QTest::newRow("up") << 2.5 << "sin(x)+2.5";
        QTest::newRow("down") << -2.5 << "sin(x)-2.5";
        QTest::newRow("zero") << 0.0 << "sin(x)";
    }

    void functionCurveGetsTheOffsetInItsFormula()
    {
        QFETCH(double, offset);
        QFETCH(QString, formula);
        ToolLayer fixture({{1}, {1}});
        QVERIFY(fixture.layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"sin(x)"}, "x",
                                               {0, 1}, 11, "F1"));
        auto *curve = dynamic_cast<FunctionCurve *>(fixture.layer.curve(0));
        const QPointF point = curve->sample(3);
        // The destination is also 0.3 off sideways. A vertical tool has to drop that part, so the
        // formula and the height below depend on the offset alone.
        translate(fixture.layer, TranslateCurveTool::Vertical, 0, 3, point + QPointF(0.3, offset));
        QCOMPARE(curve->formulas(), QStringList{formula});
        QCOMPARE(curve->dataSize(), size_t(11));
        // Shows that the curve was recalculated from the new formula, not just given a new text.
        QCOMPARE(curve->sample(3).y(), point.y() + offset);
        QVERIFY(!fixture.layer.activeTool());
    }

    void functionCurveRefusesHorizontalMoves()
    {
        // Created before the move so that the warning raised during it is recorded.
        MessageBoxRecorder boxes;
        ToolLayer fixture({{1}, {1}});
        QVERIFY(fixture.layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x"}, "x", {0, 1},
                                               3, "F1"));
        translate(fixture.layer, TranslateCurveTool::Horizontal, 0, 0, QPointF(2, 0));
        QCOMPARE(boxes.texts(),
                 QStringList{"Warning: This operation cannot be performed on function curves."});
        QCOMPARE(dynamic_cast<FunctionCurve *>(fixture.layer.curve(0))->formulas(),
                 QStringList{"x"});
    }

    // Exactly the rows the curve shows move, as one undo step; row 0 lies before the
    // curve's first row, row 2 is empty or not and row 5 after its last.
    void dataCurveMovesOnlyItsOwnRows_data()
    {
        QTest::addColumn<int>("direction");
        // The worksheet column expected to change: 0 is A, the x values, and 1 is B, the y values.
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("row2");
        QTest::addColumn<QString>("moved");
        // The curve shows rows 1 to 4 and point 0 is row 1, at (1, 2). Going to (11, 12) adds 10,
        // so B becomes 1, 2+10, nan, 4+10, 5+10, 6.
        QTest::newRow("vertical") << int(TranslateCurveTool::Vertical) << 1 << empty
                                  << "1 12 nan 14 15 6";
        // A holds a 2 in row 2, but B is empty there, so that row is no point and the 2 must stay.
        QTest::newRow("horizontal")
            << int(TranslateCurveTool::Horizontal) << 0 << empty << "0 11 2 13 14 5";
        QTest::newRow("vertical without a gap")
            << int(TranslateCurveTool::Vertical) << 1 << 3.0 << "1 12 13 14 15 6";
        QTest::newRow("horizontal without a gap")
            << int(TranslateCurveTool::Horizontal) << 0 << 3.0 << "0 11 12 13 14 5";
    }

    void dataCurveMovesOnlyItsOwnRows()
    {
        QFETCH(int, direction);
        QFETCH(int, column);
        QFETCH(double, row2);
        QFETCH(QString, moved);
        ToolLayer fixture({{0, 1, 2, 3, 4, 5}, {1, 2, row2, 4, 5, 6}});
        fixture.layer.insertCurve(fixture.table->window, QStringLiteral("Table1_A"),
                                  QStringLiteral("Table1_B"), Graph::Scatter, 1, 4);
        const QVector<double> before = cells(fixture.column(column));
        translate(fixture.layer, TranslateCurveTool::Direction(direction), 0, 0, QPointF(11, 12));
        // The expected point below uses the direction as a truth value, which relies on Vertical
        // being 0: a vertical move gives (1, 12), a horizontal one (11, 2).
        QCOMPARE(text(cells(fixture.column(column))), moved);
        // The curve reloaded from the moved cells.
        QCOMPARE(fixture.layer.curve(0)->sample(0),
                 QPointF(direction ? 11 : 1, direction ? 2 : 12));
        // Three or four cells changed, yet a single undo has to bring them all back.
        QCOMPARE(fixture.undoStack()->count(), 1);
        fixture.undoStack()->undo();
        QCOMPARE(text(cells(fixture.column(column))), text(before));
    }

    // Between the curve's first and last rows, row 2 is empty in A and row 3 in B: neither is
    // a point, so neither column moves there, and the empty cells stay empty. Undo and redo
    // give back every value and every empty mark, the values kept under empty cells too.
    void dataCurveMoveIsOneExactUndoStep_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("moved");
        // Rows 1, 4 and 5 are the points. B keeps its 3 in row 2, where A is empty, and its gap in
        // row 3, while 2, 5 and 6 become 12, 15 and 16.
        QTest::newRow("vertical") << int(TranslateCurveTool::Vertical) << 1 << "1 12 3 nan 15 16 7";
        QTest::newRow("horizontal")
            << int(TranslateCurveTool::Horizontal) << 0 << "0 11 nan 3 14 15 6";
    }

    void dataCurveMoveIsOneExactUndoStep()
    {
        QFETCH(int, direction);
        QFETCH(int, column);
        QFETCH(QString, moved);
        ToolLayer fixture({{0, 1, empty, 3, 4, 5, 6}, {1, 2, 3, empty, 5, 6, 7}});
        fixture.layer.insertCurve(fixture.table->window, QStringLiteral("Table1_A"),
                                  QStringLiteral("Table1_B"), Graph::Scatter, 1, 5);
        const Column *changed = fixture.column(column);
        const QString before = text(cells(changed));
        // The raw storage, including whatever lies under the empty marks. Comparing cells alone
        // would miss a change there, since both sides would read "nan".
        const QString storedBefore = text(changed->numbers());
        translate(fixture.layer, TranslateCurveTool::Direction(direction), 0, 0, QPointF(11, 12));
        QCOMPARE(text(cells(changed)), moved);
        const QString storedMoved = text(changed->numbers());
        QCOMPARE(fixture.undoStack()->count(), 1);
        // Five rows from 1 to 5, less the two with a gap, leave three points.
        QCOMPARE(fixture.layer.curve(0)->dataSize(), size_t(3));

        fixture.undoStack()->undo();
        QCOMPARE(text(cells(changed)), before);
        QCOMPARE(text(changed->numbers()), storedBefore);
        QCOMPARE(changed->rowCount(), 7);
        fixture.undoStack()->redo();
        QCOMPARE(text(cells(changed)), moved);
        QCOMPARE(text(changed->numbers()), storedMoved);
        // Either column has a single empty row, so redo must neither lose its mark nor add
        // another.
        QCOMPARE(changed->invalidIntervals().size(), 1);
    }

    void pointWithoutAColumnIsRefusedInTheStatusLine()
    {
        ToolLayer fixture({{0, 1}, {1, 2}});
        fixture.layer.insertCurve(fixture.table->window, QStringLiteral("Table1_A"),
                                  QStringLiteral("Table1_B"), Graph::Scatter);
        auto *curve = dynamic_cast<DataCurve *>(fixture.layer.curve(0));
        // The curve now names an x column the worksheet does not have, so a horizontal move finds
        // no cells to change.
        curve->setXColumnName(QStringLiteral("Table1_gone"));
        auto *tool = new TranslateCurveTool(&fixture.layer, TranslateCurveTool::Horizontal);
        fixture.layer.setActiveTool(tool);
        QSignalSpy status(tool, &TranslateCurveTool::statusText);
        // The steps of translate() are written out here because the spy needs the tool between its
        // activation and the first pick.
        tool->selectCurvePoint(curve, 0);
        tool->selectDestination(QPointF(5, 5));
        QVERIFY(status.last().first().toString().contains("Table1_gone"));
        QCOMPARE(text(cells(fixture.column(0))), QStringLiteral("0 1"));
        QCOMPARE(fixture.undoStack()->count(), 0);
        // Unlike a completed move, a refused one leaves the tool active.
        QCOMPARE(fixture.layer.activeTool(), tool);
    }

    void statusLineFollowsTheSubTools()
    {
        ToolLayer fixture({{1, 2}, {1, 2}});
        fixture.layer.insertCurve(fixture.table->window, QStringLiteral("Table1_A"),
                                  QStringLiteral("Table1_B"), Graph::Scatter);
        QStringList status;
        // Declared after the list the lambda writes to, so it is destroyed first and ends the
        // connection while the list still exists.
        QObject receiver;
        auto *tool = new TranslateCurveTool(&fixture.layer, TranslateCurveTool::Vertical);
        connect(tool, &TranslateCurveTool::statusText, &receiver,
                [&status](const QString &text) { status << text; });
        fixture.layer.setActiveTool(tool);
        QCOMPARE(tool->rtti(), int(PlotToolInterface::TranslateCurve));
        // The first double click picks the curve point at (1, 1), the second one sets the
        // destination at (1, 3).
        fixture.doubleClick(fixture.at(1, 1));
        QCOMPARE(status.last(), QStringLiteral("Curve selected! Move cursor and click to choose "
                                               "a point and double-click/press 'Enter' to "
                                               "finish!"));
        fixture.doubleClick(fixture.at(1, 3));
        QVERIFY(!fixture.layer.activeTool());
        // The expected value is converted back from the clicked position, not written as 3,
        // because a whole pixel need not fall exactly on 3.
        QCOMPARE(fixture.column(1)->valueAt(0), fixture.value(fixture.at(1, 3)).y());
    }
};

QTEST_MAIN(TestTranslateCurveTool)
#include "tst_TranslateCurveTool.moc"
