/*
 * Drives a data picker tool on a plot layer with simulated clicks, drags and keys, and checks what
 * it selects, reports and writes. The path under test runs from a canvas event to the selected
 * curve and point, and in the moving and removing modes on to the worksheet cells and back to the
 * curve, which reads them again. Cell edits are counted on the undo stack, so a test can tell a
 * refused edit from one that wrote the old value. A tool has to be the layer's active one before
 * events reach it, so each test installs it first and sends input afterwards.
 */
#include "common/MessageBoxRecorder.h"
#include "common/TemporarySettings.h"
#include "common/ToolLayer.h"
#include "plot2d/DataCurve.h"
#include "plot2d/DataPickerTool.h"
#include "plot2d/FunctionCurve.h"
#include "widgets/IconLoader.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace {

constexpr double empty = std::nan("");
// A pixel of the 500-pixel wide plot over 10 units is worth less than this.
constexpr double pixelValue = 0.05;

// Table1 with A (X) = 1, 2, 3 and B = 2, 4, 6; the curve of B over A of \a style, the layer's
// only item, has the points (1, 2), (2, 4) and (3, 6), or for horizontal bars (2, 1), (4, 2)
// and (6, 3).
struct ReaderLayer : ToolLayer {
    // The base class builds the table from the columns, so the curve can be inserted by column
    // name in the body. Other columns may be passed as long as the first two serve as A and B.
    explicit ReaderLayer(int style = Graph::LineSymbols,
                         const QList<QVector<double>> &columns = {{1, 2, 3}, {2, 4, 6}})
        : ToolLayer(columns)
    {
        layer.insertCurve(table->window, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"),
                          style);
    }

    //! A reader of \a mode as the layer's active tool, its status texts recorded.
    DataPickerTool *start(DataPickerTool::Mode mode)
    {
        // The recorder is connected before the tool becomes active, so that texts sent from that
        // moment on are kept as well.
        auto *tool = new DataPickerTool(&layer, mode);
        QObject::connect(tool, &DataPickerTool::statusText,
                         [this](const QString &text) { status << text; });
        layer.setActiveTool(tool);
        return tool;
    }

    // Column and row count from 0, so cell(1, 1) is the 4 in B. The parameter hides the inherited
    // column(), hence the this->.
    double cell(int column, int row) const { return this->column(column)->valueAt(row); }

    // In the order they were sent, so last() is what a status line would show now.
    QStringList status;
};

} // namespace

class TestDataPickerTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // The expected texts hold numbers such as 0.5, which a system locale with a decimal comma
        // would write differently.
        QLocale::setDefault(QLocale::c());
    }

    void startsWithTheHintOfItsMode_data()
    {
        // The enums travel as int, a type that QFETCH handles without a metatype registration; the
        // test casts them back.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("cursor");

        // Qt reports BitmapCursor for a cursor made from a picture, so this row checks that a
        // custom cursor is set but not which picture it shows.
        QTest::newRow("display") << int(DataPickerTool::Display)
                                 << "Click on plot or move cursor to display coordinates!"
                                 << int(Qt::BitmapCursor);
        QTest::newRow("move") << int(DataPickerTool::Move)
                              << "Please, click on plot and move cursor!"
                              << int(Qt::PointingHandCursor);
        QTest::newRow("remove") << int(DataPickerTool::Remove)
                                << "Select point and double click to remove it!"
                                << int(Qt::BitmapCursor);
    }

    void startsWithTheHintOfItsMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, hint);
        QFETCH(int, cursor);

        ReaderLayer fixture;
        QLabel line;
        // This constructor is given a receiver and a slot, and the tool makes the connection
        // itself. That is why the test uses it directly instead of start().
        auto *tool = new DataPickerTool(&fixture.layer, DataPickerTool::Mode(mode), &line,
                                        SLOT(setText(const QString &)));
        fixture.layer.setActiveTool(tool);
        QCOMPARE(line.text(), hint);
        QCOMPARE(tool->rtti(), int(PlotToolInterface::DataPicker));
        QCOMPARE(int(tool->mode()), mode);
        QCOMPARE(int(fixture.canvas()->cursor().shape()), cursor);

        fixture.layer.setActiveTool(nullptr);
        // Qt sets this attribute while a widget has a cursor of its own. Testing it shows that the
        // cursor was unset, where comparing shapes could not tell that from an arrow set
        // explicitly.
        QVERIFY(!fixture.canvas()->testAttribute(Qt::WA_SetCursor));
    }

    // The status line names the point by its worksheet row: the curve starts at row 1 and
    // skips the empty row 1, so its point 1 is row 3.
    void clickSelectsTheNearestPointAndShowsItsRow()
    {
        ToolLayer fixture({{1, 2, 3, 4, 5}, {1, empty, 3, 4, 5}});
        // Rows 1 to 4 without the empty row 1 leave the points (3, 3), (4, 4) and (5, 5). Point 1
        // is therefore (4, 4) in row 3, which the status line, counting from 1, calls [4].
        fixture.layer.insertCurve(fixture.table->window, QStringLiteral("Table1_A"),
                                  QStringLiteral("Table1_B"), Graph::Scatter, 1, 4);
        auto *tool = new DataPickerTool(&fixture.layer, DataPickerTool::Display);
        fixture.layer.setActiveTool(tool);
        QSignalSpy status(tool, &DataPickerTool::statusText);

        // The offset of 3 and 2 pixels is a distance of about 3.6, just inside the 4 pixels within
        // which a point is picked.
        fixture.click(fixture.at(4, 4) + QPoint(3, -2));
        QCOMPARE(tool->selectedCurve(), fixture.layer.curve(0));
        QCOMPARE(tool->selectedPoint(), 1);
        const Table *table = fixture.table->window;
        // The numbers are taken from the table's own text, so the expectation follows the format
        // of the columns.
        QCOMPARE(
            status.last().first().toString(),
            QStringLiteral("Table1_B[4]: x=%1; y=%2").arg(table->text(3, 0), table->text(3, 1)));

        // Farther than 4 pixels from every point.
        fixture.click(fixture.at(4, 4) + QPoint(5, 0));
        QCOMPARE(tool->selectedCurve(), nullptr);
    }

    void functionPointsShowTheDigitsOfTheSettings()
    {
        // Declared first, so that it is in place before the setting is written and goes away after
        // the layer that used it.
        TemporarySettings settings;
        QSettings().setValue(QStringLiteral("General/DecimalDigits"), 3);
        ReaderLayer fixture;
        // Three points over 0 to 1 lie at x = 0, 0.5 and 1. Point 1 has y = 0.5 / 3 = 0.1666...,
        // shown with three digits as 0.167 and numbered [2].
        QVERIFY(fixture.layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"x/3"}, "x", {0, 1},
                                               3, "F1"));
        DataPickerTool *tool = fixture.start(DataPickerTool::Display);
        // The table's curve is number 0, so the function is number 1. Selecting from code sends a
        // status text just as a click does.
        tool->setSelection(fixture.layer.curve(1), 1);
        QCOMPARE(fixture.status.last(), QStringLiteral("F1[2]: x=0.5; y=0.167"));
    }

    void returnConfirmsOnlyASelectedPoint()
    {
        ReaderLayer fixture;
        DataPickerTool *tool = fixture.start(DataPickerTool::Display);
        QList<QPair<QwtPlotCurve *, int>> selected;
        connect(tool, &DataPickerTool::selected, [&selected](QwtPlotCurve *curve, int point) {
            selected.append({curve, point});
        });

        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The filter is called directly because its return value matters: the key is taken even
        // though there is no point to confirm.
        QVERIFY(tool->eventFilter(fixture.canvas(), &enter));
        QVERIFY(selected.isEmpty());

        fixture.click(fixture.at(2, 4));
        fixture.key(Qt::Key_Enter);
        // The double click confirms as Enter does. The plain click before them only selects, so
        // exactly two entries are expected.
        fixture.doubleClick(fixture.at(2, 4));
        const QPair<QwtPlotCurve *, int> point(fixture.layer.curve(0), 1);
        QCOMPARE(selected, (QList<QPair<QwtPlotCurve *, int>>{point, point}));
    }

    // B over A has three points and C over A two.
    void arrowsWalkThroughPointsAndCurves()
    {
        ReaderLayer fixture(Graph::LineSymbols, {{1, 2, 3}, {2, 4, 6}, {5, 5, empty}});
        fixture.layer.insertCurve(fixture.table->window, QStringLiteral("Table1_C"),
                                  Graph::LineSymbols);
        DataPickerTool *tool = fixture.start(DataPickerTool::Display);
        QStringList walk;
        // With nothing selected, Right starts at point 0 of the first curve. Minus and Plus wrap
        // around its three points (0 to 2, then 2 to 0), while Up and Down wrap around the two
        // curves and keep point 1, which both of them have.
        for (const int key : {Qt::Key_Right, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Up,
                              Qt::Key_Up, Qt::Key_Down}) {
            fixture.key(key);
            walk << QStringLiteral("%1:%2")
                        .arg(tool->selectedCurve()->title().text())
                        .arg(tool->selectedPoint());
        }
        QCOMPARE(walk, QStringList({"Table1_B:0", "Table1_B:2", "Table1_B:0", "Table1_B:1",
                                    "Table1_C:1", "Table1_B:1", "Table1_C:1"}));
    }

    void upOnTheOnlyCurveKeepsItAndClampsThePoint()
    {
        ReaderLayer fixture;
        DataPickerTool *tool = fixture.start(DataPickerTool::Display);
        // Point 2 is the last of three. Up leads from the only curve back to itself, and the
        // number must neither run past the end nor fall back to 0.
        tool->setSelection(fixture.layer.curve(0), 2);
        fixture.key(Qt::Key_Up);
        QCOMPARE(tool->selectedCurve(), fixture.layer.curve(0));
        QCOMPARE(tool->selectedPoint(), 2);
    }

    // Ctrl moves up and down only, Alt sideways only; a value that does not move keeps its
    // cell, exactly, and costs no undo step.
    void dragMovesAlongTheAxesTheModifiersLeave_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("xMoves");
        QTest::addColumn<bool>("yMoves");

        QTest::newRow("neither") << int(Qt::NoModifier) << true << true;
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << false << true;
        QTest::newRow("alt") << int(Qt::AltModifier) << true << false;
        // Held together the two keys do not block both axes; the drag is as free as without them
        // and writes two cells.
        QTest::newRow("both") << int(Qt::ControlModifier | Qt::AltModifier) << true << true;
    }

    void dragMovesAlongTheAxesTheModifiersLeave()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, xMoves);
        QFETCH(bool, yMoves);

        ReaderLayer fixture;
        fixture.start(DataPickerTool::Move);
        fixture.drag(fixture.at(2, 4), fixture.at(5, 7), Qt::KeyboardModifiers(modifiers));

        // One pixel is 10 / 500 = 0.02 units, so the tolerance forgives about two pixels of
        // rounding. The value that stays put is compared exactly, because a trip through pixel
        // coordinates would already change it.
        if (xMoves)
            QVERIFY(qAbs(fixture.cell(0, 1) - 5) < pixelValue);
        else
            QCOMPARE(fixture.cell(0, 1), 2.0);
        if (yMoves)
            QVERIFY(qAbs(fixture.cell(1, 1) - 7) < pixelValue);
        else
            QCOMPARE(fixture.cell(1, 1), 4.0);
        // Each written cell is an undo step of its own: 2 for a free drag, 1 when a modifier holds
        // one axis.
        QCOMPARE(fixture.undoStack()->count(), int(xMoves) + int(yMoves));
        // The curve read its columns again.
        QCOMPARE(fixture.layer.curve(0)->sample(1),
                 QPointF(fixture.cell(0, 1), fixture.cell(1, 1)));
    }

    void clickInMoveModeWritesNothing()
    {
        ReaderLayer fixture;
        DataPickerTool *tool = fixture.start(DataPickerTool::Move);
        // Two pixels beside the point, so a click that wrote its position would turn x into about
        // 2.04 and fail the exact comparison below.
        fixture.click(fixture.at(2, 4) + QPoint(2, 2));
        QCOMPARE(tool->selectedPoint(), 1);
        QCOMPARE(fixture.undoStack()->count(), 0);
        QCOMPARE(fixture.cell(0, 1), 2.0);
        QCOMPARE(fixture.cell(1, 1), 4.0);
    }

    // Horizontal bars lay the Y column out along the x axis.
    void horizontalBarsWriteTheirColumnsSwapped_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");

        // The bar's point lies at (4, 2) in the plot, which is B = 4 and A = 2. Sideways to 7
        // changes B and leaves A at 2; upwards to 5 changes A and leaves B at 4.
        QTest::newRow("sideways") << int(Qt::AltModifier) << 2.0 << 7.0;
        QTest::newRow("upwards") << int(Qt::ControlModifier) << 5.0 << 4.0;
    }

    void horizontalBarsWriteTheirColumnsSwapped()
    {
        QFETCH(int, modifiers);
        QFETCH(double, x);
        QFETCH(double, y);

        // The point to drag is given in plot coordinates, B first, whereas cell(0, 1) below is
        // column A.
        ReaderLayer fixture(Graph::HorizontalBars);
        fixture.start(DataPickerTool::Move);
        fixture.drag(fixture.at(4, 2), fixture.at(7, 5), Qt::KeyboardModifiers(modifiers));
        QVERIFY(qAbs(fixture.cell(0, 1) - x) < pixelValue);
        QVERIFY(qAbs(fixture.cell(1, 1) - y) < pixelValue);
        QCOMPARE(fixture.undoStack()->count(), 1);
    }

    void keypadStepsWriteAtOnceInMoveModeOnly_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("steps");

        // Two key presses, one per axis, give two undo steps without a Return to confirm them.
        QTest::newRow("move") << int(DataPickerTool::Move) << 2;
        QTest::newRow("display") << int(DataPickerTool::Display) << 0;
        QTest::newRow("remove") << int(DataPickerTool::Remove) << 0;
    }

    void keypadStepsWriteAtOnceInMoveModeOnly()
    {
        QFETCH(int, mode);
        QFETCH(int, steps);

        ReaderLayer fixture;
        DataPickerTool *tool = fixture.start(DataPickerTool::Mode(mode));
        tool->setSelection(fixture.layer.curve(0), 1);
        QKeyEvent six(QEvent::KeyPress, Qt::Key_6, Qt::KeypadModifier);
        // In the other modes the key must be passed on, so that it stays free for whoever handles
        // it next.
        QCOMPARE(tool->eventFilter(fixture.canvas(), &six), steps > 0);
        fixture.key(Qt::Key_8, Qt::KeypadModifier);

        QCOMPARE(fixture.undoStack()->count(), steps);
        if (steps > 0) {
            // Keypad 6 moves 5 pixels to the right and 8 moves 5 pixels up, which is negative in
            // widget coordinates. Comparing pixels spares the test the size of a step in plot
            // units.
            QCOMPARE(fixture.at(fixture.cell(0, 1), fixture.cell(1, 1)),
                     fixture.at(2, 4) + QPoint(5, -5));
        }
    }

    void pointsWithoutCellsOfTheirOwnAreNotWritten_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::newRow("click") << false;
        QTest::newRow("drag") << true;
    }

    void pointsWithoutCellsOfTheirOwnAreNotWritten()
    {
        QFETCH(bool, drag);

        ToolLayer fixture({{1, 2, 3}, {2, 4, 6}});
        // The curve of a box diagram is drawn from the whole column, so none of its points stands
        // for one cell that could be rewritten.
        fixture.layer.plotBoxDiagram(fixture.table->window, {"Table1_B"});
        auto *tool = new DataPickerTool(&fixture.layer, DataPickerTool::Move);
        fixture.layer.setActiveTool(tool);
        QSignalSpy status(tool, &DataPickerTool::statusText);
        const QPointF middle = fixture.layer.curve(0)->sample(1);
        const QPoint from = fixture.at(middle.x(), middle.y());
        if (drag)
            fixture.drag(from, from + QPoint(40, -40));
        else
            fixture.click(from);

        QCOMPARE(tool->selectedCurve(), fixture.layer.curve(0));
        QCOMPARE(fixture.undoStack()->count(), 0);
        QCOMPARE(fixture.column(1)->valueAt(1), 4.0);
        // Both ways count: the drag has to explain why nothing was written, and the mere click
        // must not complain.
        QCOMPARE(status.last().first().toString().contains("no single row"), drag);
    }

    void removingAPointEmptiesOnlyItsYCell()
    {
        ReaderLayer fixture;
        DataPickerTool *tool = fixture.start(DataPickerTool::Remove);
        // One double click selects and removes. The row stays in the table with its X value, and
        // the curve merely skips it, so its size drops from 3 to 2.
        fixture.doubleClick(fixture.at(2, 4));

        QCOMPARE(tool->selectedCurve(), nullptr);
        QVERIFY(fixture.column(1)->isInvalidAt(1));
        QVERIFY(!fixture.column(0)->isInvalidAt(1));
        QCOMPARE(fixture.cell(0, 1), 2.0);
        QCOMPARE(fixture.undoStack()->count(), 1);
        QCOMPARE(fixture.layer.curve(0)->dataSize(), size_t(2));

        // Undoing has to reach the curve too, which gets its third point back without being told
        // by the test.
        fixture.undoStack()->undo();
        QVERIFY(!fixture.column(1)->isInvalidAt(1));
        QCOMPARE(fixture.cell(1, 1), 4.0);
        QCOMPARE(fixture.layer.curve(0)->dataSize(), size_t(3));
    }

    // Each combination is refused with one box. The flag chooses between a function curve and a
    // curve whose Y column holds text.
    void editsThatCannotBeMadeAreRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("function");
        QTest::addColumn<QString>("box");

        QTest::newRow("moving a function")
            << int(DataPickerTool::Move) << true
            << "Move point error: Sorry, but moving points of a function is not possible.";
        QTest::newRow("removing from a function")
            << int(DataPickerTool::Remove) << true
            << "Remove point error: Sorry, but removing points of a function is not possible.";
        QTest::newRow("moving text")
            << int(DataPickerTool::Move) << false
            << "Warning: This operation cannot be performed on curves plotted from columns "
               "having a non-numerical format.";
        QTest::newRow("removing text")
            << int(DataPickerTool::Remove) << false
            << "Warning: This operation cannot be performed on curves plotted from columns "
               "having a non-numerical format.";
    }

    // The texts of column C are plotted at their row numbers 1 to 3.
    void editsThatCannotBeMadeAreRefused()
    {
        QFETCH(int, mode);
        QFETCH(bool, function);
        QFETCH(QString, box);

        // The curve to be refused is the layer's only one, so it is curve 0 in both cases and no
        // other point can be hit by accident.
        ToolLayer fixture({{1, 2, 3}, {2, 4, 6}, {0, 0, 0}});
        if (function) {
            QVERIFY(fixture.layer.addFunctionCurve(nullptr, FunctionCurve::Normal, {"2*x"}, "x",
                                                   {1, 3}, 3));
        } else {
            setTexts(fixture.column(2), {"a", "b", "c"});
            // Preparing the texts must not count as an edit, since the test ends by expecting an
            // empty stack.
            fixture.undoStack()->clear();
            fixture.layer.insertCurve(fixture.table->window, QStringLiteral("Table1_A"),
                                      QStringLiteral("Table1_C"), Graph::Scatter);
        }
        // For the function 2*x over 1 to 3 this is (2, 4); for the texts it is (2, 2), the second
        // row in both directions.
        const QPointF point = fixture.layer.curve(0)->sample(1);
        fixture.layer.setActiveTool(new DataPickerTool(&fixture.layer, DataPickerTool::Mode(mode)));
        // Set up before the gesture and after the fixture, so that it records the boxes of the
        // edit alone.
        MessageBoxRecorder boxes;
        const QPoint from = fixture.at(point.x(), point.y());
        if (mode == DataPickerTool::Move)
            fixture.drag(from, from + QPoint(30, -30));
        else
            fixture.doubleClick(from);

        // Exactly one box, even though a drag consists of several events that could each have
        // raised it.
        QCOMPARE(boxes.texts(), QStringList{box});
        QCOMPARE(fixture.undoStack()->count(), 0);
        QCOMPARE(fixture.layer.curve(0)->sample(1), point);
    }
};

QTEST_MAIN(TestDataPickerTool)
#include "tst_DataPickerTool.moc"
