/*
 * Checks the arrow marker on a laid-out plot: how its heads and handles are painted, how the pixel
 * distance to it is measured, and how mouse events on the canvas move it. PlacedLine prepares the
 * axes and layout before it places the line, because pixels and scale values convert through the
 * plot's maps. Drawing tests render the marker to an image and look for pixels that are not white.
 * Mouse tests call startEditing() first and then send(), which learns from a recorder behind the
 * marker whether the marker kept the event.
 */
#include "plot2d/ArrowMarker.h"
#include "plot2d/Plot.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <qwt_scale_map.h>

#include <cmath>

namespace {

// Records the canvas events that reach it, as the canvas picker would see them behind the
// marker's own filter.
class PassedOn : public QObject
{
public:
    // Qt calls the filters of an object in reverse order of installation, so this one sees an
    // event after the filters installed later, and not at all if one of them returns true.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counting mouse events alone keeps a paint or layout event on the canvas from looking
        // like a passed-on click in send().
        if (dynamic_cast<QMouseEvent *>(event))
            types.append(event->type());
        // False lets the event travel on to the canvas, so recording it changes nothing.
        return false;
    }

    // Never cleared, so send() compares its size before and after an event instead of looking for
    // an entry.
    QList<QEvent::Type> types;
};

// A plot over 0..10 on both axes, laid out at a fixed size, with a line on it between two
// canvas pixels.
struct PlacedLine {
    // The axes and the layout are brought up to date before the line gets its ends, since
    // setStartPoint() and setEndPoint() take canvas pixels and their scale values depend on the
    // maps at that moment.
    PlacedLine(const QPoint &start = QPoint(100, 100), const QPoint &end = QPoint(200, 150))
    {
        plot.resize(400, 300);
        plot.setAxisScale(QwtPlot::xBottom, 0, 10);
        plot.setAxisScale(QwtPlot::yLeft, 0, 10);
        plot.updateAxes();
        plot.updateLayout();
        // Must come before the ends are set, because a marker without a plot has no maps to
        // convert pixels with.
        plot.insertMarker(line);
        line->setStartPoint(start);
        line->setEndPoint(end);
    }

    QWidget *canvas() { return plot.canvas(); }

    void startEditing()
    {
        // The recorder goes in before the marker becomes editable, which puts the marker's filter
        // ahead of it. The other way round it would record events the marker keeps, and send()
        // would return false for them.
        canvas()->installEventFilter(&passedOn);
        line->setEditable(true);
    }

    // Whether the marker kept the event from the filters behind it.
    bool send(QEvent::Type type, const QPoint &position, Qt::MouseButton button = Qt::LeftButton)
    {
        // sendEvent() delivers before it returns, so an unchanged count afterwards means that the
        // marker stopped the event.
        const int before = passedOn.types.size();
        // A move reports the buttons held, a release none.
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, position, changed, held, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &event);
        return passedOn.types.size() == before;
    }

    // A failing QVERIFY here returns from drag() alone. The failure is recorded, but the calling
    // test runs on to its own checks.
    void drag(const QPoint &from, const QPoint &to)
    {
        QVERIFY(send(QEvent::MouseButtonPress, from));
        QVERIFY(send(QEvent::MouseMove, to));
        QVERIFY(send(QEvent::MouseButtonRelease, to));
    }

    // The marker alone, drawn on white with the plot's maps.
    QImage drawn()
    {
        // The image has the canvas's size, so a pixel in it has the same position as on the
        // canvas, and the format has no alpha that could upset the comparison with white.
        QImage image(canvas()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The maps are fetched for each drawing, so a change of scale or of editing state since
        // the last one shows.
        line->draw(&painter, plot.canvasMap(QwtPlot::xBottom), plot.canvasMap(QwtPlot::yLeft),
                   image.rect());
        return image;
    }

    Plot plot;
    PassedOn passedOn;
    // Handed to the plot in the constructor and not deleted here.
    ArrowMarker *line = new ArrowMarker;
};

// Anything but pure white counts, including the pale edge pixels of a smoothed line.
bool inked(const QImage &image, const QPoint &pixel)
{
    return image.pixel(pixel) != qRgb(255, 255, 255);
}

// Gives the smallest rectangle around the inked pixels, or a null one if there are none. The
// bounds are inclusive: an area with top 80 and height 20 covers rows 80 to 99 and so leaves out a
// line on row 100.
QRect inkWithin(const QImage &image, const QRect &area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inked(image, QPoint(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The distance of \a p from the infinite line through \a a and \a b, by the cross product.
double distanceFromLine(const QPointF &a, const QPointF &b, const QPointF &p)
{
    // For a = (100, 50), b = (110, 200) and p = (105, 300), along is (10, 150) and across is (5,
    // 250). The cross product is 2500 - 750 = 1750, and divided by the length 150.3 it gives about
    // 11.6. The two line points must differ, or the length is zero.
    const QPointF along = b - a;
    const QPointF across = p - a;
    return std::fabs(along.x() * across.y() - along.y() * across.x())
           / std::hypot(along.x(), along.y());
}

} // namespace

// Each test builds its own marker, but the override cursor belongs to the application, so a drag
// left open in one test would be noticed by the next.
class TestArrowMarker : public QObject
{
    Q_OBJECT

private slots:
    void aNewLineHasAFilledEndHeadOnly()
    {
        ArrowMarker line;
        QCOMPARE(line.startPointCoord(), QPointF(0, 0));
        QCOMPARE(line.endPointCoord(), QPointF(1, 1));
        QVERIFY(line.hasEndArrow());
        QVERIFY(!line.hasStartArrow());
        QVERIFY(line.filledArrowHead());
        QCOMPARE(line.headAngle(), 45);
        QCOMPARE(line.headLength(), 4);
        QCOMPARE(line.width(), 1);
        QCOMPARE(line.grabTolerance(), 5);
        // Without a plot nothing converts.
        QCOMPARE(line.startPoint(), QPoint());
        // A negative result cannot be mistaken for a distance, which a caller could otherwise
        // compare with the grab tolerance.
        QCOMPARE(line.dist(3, 4), -1.0);

        // A head 4 px long and 8 px wide at its base, outlined by the 1 px pen.
        PlacedLine placed(QPoint(50, 100), QPoint(150, 100));
        const QImage image = placed.drawn();
        // Above and below the line's own row, the tip on it: 4 px behind the tip and 4 px
        // either side of the line.
        QCOMPARE(inkWithin(image, QRect(100, 80, 80, 20)), QRect(146, 96, 4, 4));
        QCOMPARE(inkWithin(image, QRect(100, 101, 80, 20)), QRect(146, 101, 4, 4));
        // No head at the start.
        QVERIFY(inkWithin(image, QRect(20, 80, 80, 20)).isNull());
    }

    void headAngleAndPenMakeTheGrabTolerance_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tolerance");

        // The tolerance is the head's half width, length times the tangent of the angle, rounded,
        // plus the pen width. Here 4 * tan 45 + 1 = 5, and at 30 degrees 10 * tan 30 = 5.77
        // becomes 6, plus 2 gives 8.
        QTest::newRow("defaults") << 45 << 4 << 1 << 5;
        QTest::newRow("no head angle") << 0 << 10 << 3 << 3;
        QTest::newRow("half width rounded") << 30 << 10 << 2 << 8;
        // The tangent of a right angle is no width an int holds.
        QTest::newRow("right angle, held far beyond the canvas") << 90 << 10 << 1 << 1000001;
    }

    void headAngleAndPenMakeTheGrabTolerance()
    {
        QFETCH(int, angle);
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, tolerance);

        ArrowMarker line;
        line.setHeadAngle(angle);
        line.setHeadLength(length);
        line.setWidth(width);
        QCOMPARE(line.grabTolerance(), tolerance);
    }

    void headsPointAwayFromTheLine_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<bool>("startHead");
        // A pixel inside the head, off the line, and its mirror across the head's tip.
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");

        // The tip lies on the end point. With the default 45 degrees the head is 3 px wide on
        // either side 3 px behind the tip, so a pixel 2 px off the axis falls inside it.
        QTest::newRow("end above start")
            << QPoint(100, 150) << QPoint(100, 50) << false << QPoint(98, 53) << QPoint(98, 47);
        QTest::newRow("end below start")
            << QPoint(100, 50) << QPoint(100, 150) << false << QPoint(98, 147) << QPoint(98, 153);
        QTest::newRow("start head, end below")
            << QPoint(100, 50) << QPoint(100, 150) << true << QPoint(98, 53) << QPoint(98, 47);
        QTest::newRow("rising to the right")
            << QPoint(50, 150) << QPoint(150, 50) << false << QPoint(149, 53) << QPoint(152, 48);
        // With no direction to follow the head points down: its body is above the shared point,
        // with nothing below.
        QTest::newRow("zero length")
            << QPoint(100, 100) << QPoint(100, 100) << false << QPoint(98, 97) << QPoint(98, 103);
    }

    void headsPointAwayFromTheLine()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QFETCH(bool, startHead);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);

        PlacedLine placed(start, end);
        // One head at a time, so that ink near a tip cannot come from the other head, above all
        // where both ends coincide.
        placed.line->drawEndArrow(!startHead);
        placed.line->drawStartArrow(startHead);
        const QImage image = placed.drawn();
        QVERIFY(inked(image, inside));
        QVERIFY(!inked(image, outside));
    }

    void distanceFromTheLine_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<double>("distance");

        const QPoint top(100, 50);
        const QPoint bottom(100, 150);
        QTest::newRow("vertical, within its span") << top << bottom << QPoint(107, 120) << 7.0;
        QTest::newRow("vertical, on an end's level") << top << bottom << QPoint(91, 150) << 9.0;
        // Beyond the ends of a vertical line the nearer end counts: (103, 154) is 3 and 4 px from
        // (100, 150), which makes 5.
        QTest::newRow("vertical, below it") << top << bottom << QPoint(103, 154) << 5.0;
        QTest::newRow("vertical, above it") << top << bottom << QPoint(106, 42) << 10.0;
        QTest::newRow("zero length") << top << top << QPoint(104, 53) << 5.0;
        QTest::newRow("zero length, on its level") << top << top << QPoint(110, 50) << 10.0;
        const QPoint steepEnd(110, 200);
        // The position is within the line's x span but 100 px below its end. The expected value is
        // the distance from the infinite line, about 11.6, not the distance to the end.
        QTest::newRow("within the x span, past the end")
            << top << steepEnd << QPoint(105, 300)
            << distanceFromLine(top, steepEnd, QPoint(105, 300));
        QTest::newRow("within the y span, before the start")
            << top << steepEnd << QPoint(0, 60) << distanceFromLine(top, steepEnd, QPoint(0, 60));
        QTest::newRow("outside both spans") << top << steepEnd << QPoint(113, 204) << 5.0;
    }

    void distanceFromTheLine()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QFETCH(QPoint, position);
        QFETCH(double, distance);

        PlacedLine placed(start, end);
        QCOMPARE(placed.line->dist(position.x(), position.y()), distance);
    }

    void eachEndMovesAloneAndFollowsTheAxes()
    {
        PlacedLine placed;
        const QPointF end = placed.line->endPointCoord();
        placed.line->setStartPoint(QPoint(120, 80));
        // Compared in scale values, not pixels, so even a change too small to move a pixel would
        // show.
        QCOMPARE(placed.line->endPointCoord(), end);
        QCOMPARE(placed.line->startPoint(), QPoint(120, 80));
        placed.line->setEndPointCoord(8, 2);
        QCOMPARE(placed.line->startPoint(), QPoint(120, 80));
        const QPoint expectedEnd(qRound(placed.plot.transform(QwtPlot::xBottom, 8)),
                                 qRound(placed.plot.transform(QwtPlot::yLeft, 2)));
        QCOMPARE(placed.line->endPoint(), expectedEnd);

        // The scale rectangle starts at the corner leftmost and highest on screen.
        placed.line->setEndPointCoord(1, 9);
        const QPointF start = placed.line->startPointCoord();
        // The y scale grows upwards, so the rectangle starts at the largest y, 9, and its height
        // is the positive difference down to the start.
        QCOMPARE(placed.line->boundingRect(), QRectF(1, 9, start.x() - 1, 9 - start.y()));
        QCOMPARE(placed.line->rect(), QRect(placed.line->endPoint(), QPoint(120, 80)));

        // A rescale moves the pixels; re-deriving from the pixel copies puts the line back.
        const QRect before = placed.line->rect();
        // The marker keeps its scale values through a rescale, so the pixels from rect() change as
        // soon as the axes are updated. updateBoundingRect() works the other way and takes new
        // scale values from the stored pixels.
        placed.plot.setAxisScale(QwtPlot::xBottom, 0, 20);
        placed.plot.updateAxes();
        QVERIFY(placed.line->rect() != before);
        placed.line->updateBoundingRect();
        QCOMPARE(placed.line->rect(), before);
    }

    void handlesShowOnlyWhileEditable()
    {
        PlacedLine placed(QPoint(100, 100), QPoint(200, 100));
        // Inside the start's handle, off the line.
        const QPoint corner(104, 96);
        QVERIFY(!inked(placed.drawn(), corner));
        placed.line->setEditable(true);
        QVERIFY(inked(placed.drawn(), corner));
        placed.line->setEditable(false);
        QVERIFY(!inked(placed.drawn(), corner));
    }

    void draggingTheWholeLineMovesBothEnds()
    {
        PlacedLine placed;
        placed.startEditing();
        // On the line, between the handles.
        const QPoint grab(150, 125);
        QVERIFY(placed.send(QEvent::MouseButtonPress, grab));
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
        QVERIFY(placed.send(QEvent::MouseMove, grab + QPoint(10, 5)));
        QVERIFY(placed.send(QEvent::MouseMove, grab + QPoint(20, -10)));
        QVERIFY(placed.send(QEvent::MouseButtonRelease, grab + QPoint(20, -10)));
        QCOMPARE(placed.line->startPoint(), QPoint(120, 90));
        QCOMPARE(placed.line->endPoint(), QPoint(220, 140));
        QVERIFY(!QApplication::overrideCursor());
    }

    // With no move between press and release, both ends must come back on the very same pixels
    // after the conversion to scale values and back.
    void pressAndReleaseInPlaceLeavesTheLine()
    {
        PlacedLine placed;
        placed.startEditing();
        QVERIFY(placed.send(QEvent::MouseButtonPress, QPoint(150, 125)));
        QVERIFY(placed.send(QEvent::MouseButtonRelease, QPoint(150, 125)));
        QCOMPARE(placed.line->startPoint(), QPoint(100, 100));
        QCOMPARE(placed.line->endPoint(), QPoint(200, 150));
    }

    void aHandleWinsOverTheLine_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");

        const QPoint to(60, 250);
        // The dragged end lands on the pointer itself. The press is 3 and 2 px off the start, so
        // keeping that offset would end at (57, 248) instead of (60, 250).
        QTest::newRow("start handle") << QPoint(103, 102) << to << QPoint(200, 150);
        QTest::newRow("end handle") << QPoint(196, 148) << QPoint(100, 100) << to;
    }

    void aHandleWinsOverTheLine()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);

        PlacedLine placed;
        placed.startEditing();
        // Every press here lies on the line too.
        QVERIFY(placed.line->dist(press.x(), press.y()) <= placed.line->grabTolerance());
        placed.drag(press, QPoint(60, 250));
        QCOMPARE(placed.line->startPoint(), start);
        QCOMPARE(placed.line->endPoint(), end);
    }

    void otherEventsPassOn()
    {
        PlacedLine placed;
        placed.startEditing();
        // This press is about 67 px from the line, far over the tolerance of 5. Nothing is
        // grabbed, so the move and release after it pass on too.
        QVERIFY(!placed.send(QEvent::MouseButtonPress, QPoint(150, 200)));
        QVERIFY(!placed.send(QEvent::MouseMove, QPoint(150, 220)));
        QVERIFY(!placed.send(QEvent::MouseButtonRelease, QPoint(150, 220)));
        QVERIFY(!placed.send(QEvent::MouseButtonPress, QPoint(150, 125), Qt::RightButton));
        QVERIFY(!placed.send(QEvent::MouseButtonRelease, QPoint(150, 125), Qt::RightButton));
        QVERIFY(!placed.send(QEvent::MouseButtonDblClick, QPoint(150, 125), Qt::RightButton));
        QCOMPARE(placed.line->startPoint(), QPoint(100, 100));

        // Once editing ends, the line takes no events.
        placed.line->setEditable(false);
        QVERIFY(!placed.send(QEvent::MouseButtonPress, QPoint(150, 125)));
    }

    void doubleClickAsksForTheOptionsDialog()
    {
        PlacedLine placed;
        placed.startEditing();
        QSignalSpy requested(placed.line, &ArrowMarker::optionsDialogRequested);
        // The position is far from the line: while editing, a left double click is taken wherever
        // it falls on the canvas.
        QVERIFY(placed.send(QEvent::MouseButtonDblClick, QPoint(20, 20)));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().first().value<ArrowMarker *>(), placed.line);
    }

    void editingEndsAnOpenDrag()
    {
        PlacedLine placed;
        placed.startEditing();
        QVERIFY(placed.send(QEvent::MouseButtonPress, QPoint(150, 125)));
        // Switching editing off in mid-drag has to restore the cursor and forget the grab, as no
        // release will reach the marker any more.
        placed.line->setEditable(false);
        QVERIFY(!QApplication::overrideCursor());
        placed.line->setEditable(true);
        // Had the grab survived, the marker would keep this move although no button was pressed
        // since editing began again.
        QVERIFY(!placed.send(QEvent::MouseMove, QPoint(170, 125)));
    }
};

// Supplies main() with the application object that widgets and cursors need. The moc include below
// is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestArrowMarker)
#include "tst_ArrowMarker.moc"
