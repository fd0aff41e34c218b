/*
 * Checks the frame that moves and resizes markers, texts and layers with the mouse or the arrow
 * keys. The frame covers the whole canvas and keeps a box around its targets. A mouse or key
 * operation changes that box first, and when the operation ends the targets follow and
 * targetsChanged is emitted. TwoLines supplies two line markers with known ends in one frame, and
 * the later tests use a text and a layer instead. The frame can delete itself, so the fixture
 * holds it in a QPointer.
 */
#include "common/LaidOutLayer.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/SelectionMoveResizer.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Two lines on the canvas: a long one from (100, 100) to (200, 150) and a short one within
// its box, from (180, 110) to (190, 120).
struct TwoLines : LaidOutLayer {
    // The first target is passed to the constructor and the second added afterwards, as for a
    // selection that grows.
    TwoLines()
    {
        longLine = addLine(QPoint(100, 100), QPoint(200, 150));
        shortLine = addLine(QPoint(180, 110), QPoint(190, 120));
        frame = new SelectionMoveResizer(longLine);
        frame->add(shortLine);
    }

    ArrowMarker *addLine(const QPoint &start, const QPoint &end) const
    {
        auto *line = new ArrowMarker;
        plot()->insertMarker(line);
        line->setStartPoint(start);
        line->setEndPoint(end);
        return line;
    }

    // Press, move and release of the left button, as a drag delivers them to the frame.
    void drag(const QPoint &from, const QPoint &to) const
    {
        // Positions are relative to the frame, which covers the canvas from its top left corner,
        // so they are canvas pixels as well. The move has no button of its own but reports the
        // left one as held.
        QTest::mousePress(frame, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &move);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, to);
    }

    static QPair<QPoint, QPoint> ends(const ArrowMarker *line)
    {
        return {line->startPoint(), line->endPoint()};
    }

    ArrowMarker *longLine;
    ArrowMarker *shortLine;
    // Becomes null once the frame has deleted itself, which some tests check. A plain pointer
    // would dangle there.
    QPointer<SelectionMoveResizer> frame;
};

using Ends = QPair<QPoint, QPoint>;

} // namespace

class TestSelectionMoveResizer : public QObject
{
    Q_OBJECT

private slots:
    void framesTheUnionOfItsTargets()
    {
        TwoLines fixture;
        QCOMPARE(fixture.frame->parentWidget(), fixture.plot()->canvas());
        QCOMPARE(fixture.frame->geometry(), fixture.plot()->canvas()->rect());
        // The short line lies inside the box of the long one, so the union is the box of the long
        // line.
        QCOMPARE(fixture.frame->boundingRect(), QRect(QPoint(100, 100), QPoint(200, 150)));
    }

    // A press and release inside the box without a move still ends an operation: one signal, and
    // both lines stay where they were.
    void clickWithoutMovingStillReports()
    {
        TwoLines fixture;
        QSignalSpy changed(fixture.frame.data(), &SelectionMoveResizer::targetsChanged);

        QTest::mouseClick(fixture.frame, Qt::LeftButton, {}, QPoint(150, 140));

        QCOMPARE(changed.count(), 1);
        QCOMPARE(TwoLines::ends(fixture.longLine), Ends(QPoint(100, 100), QPoint(200, 150)));
        QCOMPARE(TwoLines::ends(fixture.shortLine), Ends(QPoint(180, 110), QPoint(190, 120)));
    }

    void rightHandlePastTheLeftEdgeFlipsOnlyTheBox()
    {
        TwoLines fixture;
        QSignalSpy changed(fixture.frame.data(), &SelectionMoveResizer::targetsChanged);

        // From the right handle to 200 pixels further left: the right edge passes the left one.
        fixture.drag(QPoint(195, 125), QPoint(-5, 125));

        QCOMPARE(changed.count(), 1);
        // The right edge moves by -200, from 200 to 0, and passes the left edge at 100. The box is
        // put in order again and runs from 0 to 100, as wide as before.
        QCOMPARE(fixture.frame->boundingRect(), QRect(QPoint(0, 100), QPoint(100, 150)));
        // Both lines still run down to the right, and the short one still lies right of the
        // long one's start: shifted, not mirrored.
        QCOMPARE(TwoLines::ends(fixture.longLine), Ends(QPoint(0, 100), QPoint(100, 150)));
        // Everything moves by -100, so 180 becomes 80. Mirroring would have put this end at x =
        // 20, since it lay 80 from the edge that stays at 100.
        QCOMPARE(TwoLines::ends(fixture.shortLine), Ends(QPoint(80, 110), QPoint(90, 120)));
    }

    void textGrowsWithTheAreaOfItsBox()
    {
        LaidOutLayer fixture;
        Legend *text = fixture.layer.newLegend(QStringLiteral("note"));
        text->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        text->setOrigin(QPoint(20, 20));
        // Kept as a copy, because the box of the text changes with the drag.
        const QRect box = text->rect();
        // Declared after the fixture and so destroyed before the canvas, which is its parent and
        // would otherwise try to delete an object on the stack.
        SelectionMoveResizer frame(text);

        // The bottom-right handle dragged by the box's own size doubles both sides.
        const QPoint handle =
            SelectionMoveResizer::handleRect(box, SelectionMoveResizer::BottomRight).center();
        QTest::mousePress(&frame, Qt::LeftButton, {}, handle);
        // No move event is sent; the position of the release is enough to finish the resize.
        QTest::mouseRelease(&frame, Qt::LeftButton, {}, handle + QPoint(box.width(), box.height()));

        QCOMPARE(text->origin(), box.topLeft());
        // Twice the width and twice the height make four times the area, and the font size follows
        // the area: 10 * 4 = 40.
        QCOMPARE(text->font().pointSize(), 40);
    }

    // Three presses of the left arrow are one pixel each, hence -3. Escape discards them, so the
    // shift is 0 and the frame is gone.
    void arrowKeysMoveUntilReturn_data()
    {
        QTest::addColumn<int>("finalKey");
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("frameStays");

        QTest::newRow("Return") << int(Qt::Key_Return) << -3 << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << -3 << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << false;
    }

    void arrowKeysMoveUntilReturn()
    {
        QFETCH(int, finalKey);
        QFETCH(int, shift);
        QFETCH(bool, frameStays);

        TwoLines fixture;
        QSignalSpy changed(fixture.frame.data(), &SelectionMoveResizer::targetsChanged);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(fixture.frame, Qt::Key_Left);
        // Nothing moves before the end of the operation.
        QCOMPARE(TwoLines::ends(fixture.longLine), Ends(QPoint(100, 100), QPoint(200, 150)));
        // Escape deletes the frame, which then takes no key release.
        QTest::keyPress(fixture.frame, Qt::Key(finalKey));

        QCOMPARE(!fixture.frame.isNull(), frameStays);
        // The key presses together form one operation, so ending it reports once and not three
        // times.
        QCOMPARE(changed.count(), frameStays ? 1 : 0);
        const QPoint by(shift, 0);
        QCOMPARE(TwoLines::ends(fixture.longLine),
                 Ends(QPoint(100, 100) + by, QPoint(200, 150) + by));
        QCOMPARE(TwoLines::ends(fixture.shortLine),
                 Ends(QPoint(180, 110) + by, QPoint(190, 120) + by));
    }

    void returnWithoutAnOperationIsPassedOn()
    {
        TwoLines fixture;
        QSignalSpy changed(fixture.frame.data(), &SelectionMoveResizer::targetsChanged);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(fixture.frame, &key);
        // A key event starts out accepted. If it is not accepted in the end, the frame and the
        // parents it was passed on to have ignored it.
        QVERIFY(!key.isAccepted());
        QCOMPARE(changed.count(), 0);
    }

    // The box of a frame is in pixels of the canvas it lies on, so a marker on another canvas has
    // no place in it and must not become a target.
    void markerOfAnotherPlotIsIgnored()
    {
        TwoLines fixture;
        TwoLines other;
        fixture.frame->add(other.longLine);
        QVERIFY(!fixture.frame->holds(other.longLine));
        QCOMPARE(fixture.frame->boundingRect(), QRect(QPoint(100, 100), QPoint(200, 150)));
    }

    void lastTargetTakesTheFrameAlong()
    {
        TwoLines fixture;
        // removeAll returns how many entries it took out. The box shrinks to the targets that are
        // left.
        QCOMPARE(fixture.frame->removeAll(fixture.shortLine), 1);
        QCOMPARE(fixture.frame->boundingRect(), fixture.longLine->rect());
        QCOMPARE(fixture.frame->removeAll(fixture.longLine), 1);
        // Without targets the frame deletes itself at once, during the call, so it must not be
        // used after the last target is removed.
        QVERIFY(fixture.frame.isNull());
    }

    void layerFrameResizesThePlotToo()
    {
        QWidget canvas;
        canvas.resize(800, 600);
        auto *layer = new Graph(&canvas);
        // The layer spans x from 10 to 310 and y from 10 to 210, so the press at (305, 205) lands
        // on the bottom-right handle.
        layer->setGeometry(10, 10, 300, 200);
        // Starts the plot at the size of the layer, so that the final check shows it growing
        // along.
        layer->plotWidget()->resize(layer->size());
        SelectionMoveResizer frame(layer);

        QTest::mousePress(&frame, Qt::LeftButton, {}, QPoint(305, 205));
        QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(405, 255));

        // The drag is 100 to the right and 50 down: 300 + 100 = 400 and 200 + 50 = 250, with the
        // top left corner staying in place.
        QCOMPARE(layer->geometry(), QRect(10, 10, 400, 250));
        QCOMPARE(layer->plotWidget()->size(), QSize(400, 250));
    }
};

QTEST_MAIN(TestSelectionMoveResizer)
#include "tst_SelectionMoveResizer.moc"
