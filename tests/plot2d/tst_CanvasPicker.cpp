/*
 * Sends mouse and key events to a laid-out graph layer and checks which marker ends up selected,
 * framed, moved or added, and which signals the layer sends. Tests build a PickedLayer, turn axis
 * values or marker rectangles into canvas pixels, act there, and compare the layer's state with
 * the expected one. The signals gather by name in one list, in order of arrival, so a test that
 * cares only about its last action empties the list after its set-up. Marker keys are read from
 * the layer's key lists, where the newest marker comes last.
 */
#include "common/CurveThrough.h"
#include "common/LaidOutLayer.h"
#include "common/PressCounter.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/SelectionMoveResizer.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A shown layer over 0..10 on both axes, with a text marker around (2, 8), a second one
// around (6, 8) and a horizontal line from (2, 3) to (8, 3) of width 2 with 4 px heads at
// 45 degrees. What the layer reports is kept in order.
struct PickedLayer : LaidOutLayer {
    // The markers are added before the signals are connected, so the list starts without anything
    // that adding them sends.
    PickedLayer()
    {
        text = addText(2, 8);
        otherText = addText(6, 8);
        layer.addArrow(QStringList{"<line>", "2", "3", "8", "3", "2", "#000000", "SolidLine", "1",
                                   "0", "4", "45", "1"});
        line = layer.lineMarkerKeys().last();

        // Pixel positions depend on the canvas size, so the layer is sized and exposed before a
        // test asks for any.
        layer.resize(500, 400);
        layer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layer));

        // Builds one slot per signal. The slot keeps its own copy of the name but reaches the list
        // through this, so the fixture must stay where it was built.
        const auto record = [this](const QString &name) {
            return [this, name] {
                emitted << name;
            };
        };
        QObject::connect(&layer, &Graph::selectedGraph, record(QStringLiteral("selectedGraph")));
        QObject::connect(&layer, &Graph::showMarkerPopupMenu, record(QStringLiteral("markerMenu")));
        QObject::connect(&layer, &Graph::viewTextDialog, record(QStringLiteral("textDialog")));
        QObject::connect(&layer, &Graph::viewLineDialog, record(QStringLiteral("lineDialog")));
        QObject::connect(&layer, &Graph::viewImageDialog, record(QStringLiteral("imageDialog")));
        QObject::connect(&layer, &Graph::drawTextOff, record(QStringLiteral("drawTextOff")));
        QObject::connect(&layer, &Graph::modifiedGraph, record(QStringLiteral("modified")));
        // The flag becomes part of the entry, and arg() writes a bool as a number: true gives
        // drawLineEnded(1).
        QObject::connect(&layer, &Graph::drawLineEnded, [this](bool ended) {
            emitted << QStringLiteral("drawLineEnded(%1)").arg(ended);
        });
        QObject::connect(&layer, &Graph::showPlotDialog,
                         [this](int key) { emitted << QStringLiteral("plotDialog(%1)").arg(key); });
    }

    // Adds a text marker at an axis position and returns its key. newLegend() takes no position,
    // so the origin is set afterwards; the deselection lets tests start with nothing selected.
    int addText(double x, double y)
    {
        Legend *marker = layer.newLegend(QStringLiteral("note"));
        marker->setOriginCoord(x, y);
        layer.deselectMarker();
        return layer.textMarkerKeys().last();
    }

    // Maps axis values to canvas pixels with the plot's own scales, rounded to the nearest pixel.
    // Pixel y grows downwards, so a larger axis y gives a smaller pixel y.
    QPoint at(double x, double y) const
    {
        return QPoint(qRound(plot()->transform(QwtPlot::xBottom, x)),
                      qRound(plot()->transform(QwtPlot::yLeft, y)));
    }
    QPoint inside(int key) const { return layer.textMarker(key)->rect().center(); }

    // The widget a user's mouse meets at \a pos of the canvas: the selection frame while one
    // covers the canvas, else the canvas; \a pos becomes its own.
    QWidget *under(QPoint &pos) const
    {
        // childAt() gives null where no child covers the point; pos is then already in canvas
        // coordinates and stays as it is.
        QWidget *target = canvas()->childAt(pos);
        if (!target)
            return canvas();
        pos = target->mapFrom(canvas(), pos);
        return target;
    }
    void click(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers = {}) const
    {
        // The press may take the frame away.
        const QPointer<QWidget> pressed = under(pos);
        // pos is in the pressed widget's own coordinates by now, so press and release share it. If
        // the press deletes the widget, the QPointer turns null and the release is skipped.
        QTest::mousePress(pressed, button, modifiers, pos);
        if (pressed)
            QTest::mouseRelease(pressed, button, modifiers, pos);
    }
    void doubleClick(QPoint pos) const { QTest::mouseDClick(under(pos), Qt::LeftButton, {}, pos); }
    //! A drag with the left button, as the canvas receives it.
    void drag(const QPoint &from, const QPoint &to, const std::function<void()> &during = {}) const
    {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        // Two moves, to the midpoint and then to the end, so that the drag is more than a single
        // jump.
        for (const QPoint &pos : {(from + to) / 2, to}) {
            // No button causes a move, hence NoButton; the left button being held goes into the
            // buttons state instead.
            QMouseEvent move(QEvent::MouseMove, pos, canvas()->mapToGlobal(pos), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas(), &move);
        }
        // Runs after the last move with the button still down, so a caller can look at what is
        // drawn during the drag.
        if (during)
            during();
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }

    // Looked up afresh on each call, because a press can remove the frame; null means that the
    // canvas has none.
    SelectionMoveResizer *frame() const { return canvas()->findChild<SelectionMoveResizer *>(); }
    // grab() renders the canvas at once, so no paint event has to be awaited before a pixel is
    // read.
    QRgb pixel(const QPoint &pos) const { return canvas()->grab().toImage().pixel(pos); }

    int text;
    int otherText;
    int line;
    QStringList emitted;
};

} // namespace

class TestCanvasPicker : public QObject
{
    Q_OBJECT

private slots:
    // Through the window, as the user's mouse goes: the toolkit follows the right press
    // with a context menu request, which must not open the marker's menu a second time.
    void rightClickFramesATextThenAsksForItsMenuOnce()
    {
        PickedLayer fixture;
        // The click goes to the window rather than the canvas, so the position has to be in the
        // layer's coordinates.
        const QPoint pos = fixture.canvas()->mapTo(&fixture.layer, fixture.inside(fixture.text));
        QTest::mouseClick(fixture.layer.windowHandle(), Qt::RightButton, {}, pos);

        QCOMPARE(fixture.layer.selectedMarkerKey(), fixture.text);
        QVERIFY(fixture.frame());
        QVERIFY(fixture.frame()->holds(fixture.layer.textMarker(fixture.text)));
        // The whole list is compared, so a second markerMenu would make it three entries long and
        // fail.
        QCOMPARE(fixture.emitted, QStringList({"selectedGraph", "markerMenu"}));
    }

    void shiftClickAddsASecondTextToTheFrame()
    {
        PickedLayer fixture;
        // The plain click selects the first text and brings up the frame that the Shift click then
        // extends.
        fixture.click(Qt::LeftButton, fixture.inside(fixture.text));
        fixture.click(Qt::LeftButton, fixture.inside(fixture.otherText), Qt::ShiftModifier);

        // The selected key names one marker, the text added last; only the frame shows that both
        // are held.
        QCOMPARE(fixture.layer.selectedMarkerKey(), fixture.otherText);
        QVERIFY(fixture.frame()->holds(fixture.layer.textMarker(fixture.text)));
        QVERIFY(fixture.frame()->holds(fixture.layer.textMarker(fixture.otherText)));
    }

    // A Shift press beside the markers belongs to the graph window, which frames several
    // layers; activating the layer would take that frame away.
    void clickOnEmptyCanvasDeselects_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("passedOn");
        QTest::addColumn<QStringList>("emitted");

        QTest::newRow("plain: kept, the layer activated")
            << Qt::KeyboardModifiers() << false << QStringList{"selectedGraph"};
        QTest::newRow("Shift: passed on, the layer left as it is")
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << QStringList();
    }

    void clickOnEmptyCanvasDeselects()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, passedOn);
        QFETCH(QStringList, emitted);

        PickedLayer fixture;
        // The list is not emptied after this call, so the expected signals also require that
        // selecting from code sends none of the recorded ones.
        fixture.layer.setSelectedMarker(fixture.text);
        QVERIFY(fixture.frame());
        PressCounter plot;
        // The filter sits on the plot, so it sees a press on the canvas only when the canvas
        // leaves it unaccepted and Qt hands it to the parent.
        fixture.plot()->installEventFilter(&plot);

        // (5, 5) is clear of the texts at y = 8 and of the line at y = 3.
        fixture.click(Qt::LeftButton, fixture.at(5, 5), modifiers);
        QCOMPARE(fixture.layer.selectedMarkerKey(), -1);
        QVERIFY(!fixture.frame());
        QCOMPARE(plot.count, passedOn ? 1 : 0);
        QCOMPARE(fixture.emitted, emitted);
    }

    void zoomerKeepsClicksFromMarkers()
    {
        PickedLayer fixture;
        fixture.layer.setSelectedMarker(fixture.text);
        fixture.layer.zoom(true);

        fixture.click(Qt::LeftButton, fixture.inside(fixture.otherText));
        // -1 shows that the clicked text was not picked and that the one selected before zooming
        // is no longer selected either.
        QCOMPARE(fixture.layer.selectedMarkerKey(), -1);
        fixture.click(Qt::RightButton, fixture.inside(fixture.otherText));
        QCOMPARE(fixture.layer.selectedMarkerKey(), -1);
        QVERIFY(!fixture.emitted.contains("markerMenu"));
    }

    // Pen width 2 and a head 4 px long at 45 degrees: 2 + floor(4 + 0.5) pixels.
    void lineIsHitWithinItsPenAndHead_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("hit");

        // Negative offsets lie above the line. The limit itself still hits: a distance of 6
        // counts, 7 does not.
        QTest::newRow("6 px above") << -6 << true;
        QTest::newRow("6 px below") << 6 << true;
        QTest::newRow("7 px below") << 7 << false;
    }

    void lineIsHitWithinItsPenAndHead()
    {
        QFETCH(int, offset);
        QFETCH(bool, hit);

        PickedLayer fixture;
        // (5, 3) is the middle of the line, well away from its ends at x = 2 and x = 8, so the
        // head widens the hit range along the whole line.
        fixture.click(Qt::RightButton, fixture.at(5, 3) + QPoint(0, offset));
        QCOMPARE(fixture.layer.selectedMarkerKey(), hit ? fixture.line : -1);
    }

    // A plain click lets the line take the mouse; a click elsewhere takes it back.
    void plainClickOnALineLetsItsEndsBeDragged()
    {
        PickedLayer fixture;
        ArrowMarker *line = fixture.layer.arrow(fixture.line);
        const QPoint end = line->endPoint();
        const QPoint moved = end + QPoint(-20, 30);

        fixture.click(Qt::LeftButton, fixture.at(5, 3));
        // Letting the line take the mouse is not a selection, so no key is set.
        QCOMPARE(fixture.layer.selectedMarkerKey(), -1);
        fixture.drag(end, moved);
        QCOMPARE(line->endPoint(), moved);

        fixture.click(Qt::LeftButton, fixture.at(5, 6));
        // This drag starts at the present end point. A line still taking the mouse would go back
        // to its old end; staying at moved shows that it has let go.
        fixture.drag(moved, end);
        QCOMPARE(line->endPoint(), moved);
    }

    void doubleClickAsksForADialog_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QPointF>("where");
        QTest::addColumn<QPoint>("beside");
        QTest::addColumn<QString>("dialog");

        // The curve runs through (1, 1) and (9, 1).
        QTest::newRow("9 px from a point: its curve")
            << "" << QPointF(9, 1) << QPoint(9, 0) << "plotDialog(1)";
        // The reach ends below 10 px: 9 px right of (9, 1) still finds the curve with key 1, while
        // 10 px finds none and the dialog is asked for with -1.
        QTest::newRow("10 px from every point: none")
            << "" << QPointF(9, 1) << QPoint(10, 0) << "plotDialog(-1)";
        // (5, 5) is far from both data points, so for a pie the distance does not count.
        QTest::newRow("a pie: its curve anywhere")
            << "pie" << QPointF(5, 5) << QPoint() << "plotDialog(1)";
        // For a text or a picture the position comes from the marker's rectangle, so where and
        // beside stay at their defaults.
        QTest::newRow("on the selected text") << "text" << QPointF() << QPoint() << "textDialog";
        QTest::newRow("on the selected line")
            << "line" << QPointF(5, 3) << QPoint() << "lineDialog";
        QTest::newRow("on the selected picture")
            << "picture" << QPointF() << QPoint() << "imageDialog";
    }

    void doubleClickAsksForADialog()
    {
        QFETCH(QString, selected);
        QFETCH(QPointF, where);
        QFETCH(QPoint, beside);
        QFETCH(QString, dialog);

        PickedLayer fixture;
        Graph &layer = fixture.layer;
        const int type = selected == "pie" ? Graph::Pie : Graph::Line;
        layer.insertPlotItem(curveThrough({{1, 1}, {9, 1}}, type), type);
        QPoint pos = fixture.at(where.x(), where.y()) + beside;
        if (selected == "text") {
            layer.setSelectedMarker(fixture.text);
            pos = fixture.inside(fixture.text);
        } else if (selected == "line") {
            layer.setSelectedMarker(fixture.line);
        } else if (selected == "picture") {
            // addImage() takes a file path, so a small picture is first written to the temporary
            // folder.
            QVERIFY(m_folder.isValid());
            const QString file = m_folder.filePath(QStringLiteral("red.png"));
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(file));
            QVERIFY(layer.addImage(file));
            const int key = layer.imageMarkerKeys().last();
            layer.setSelectedMarker(key);
            pos = layer.imageMarker(key)->rect().center();
        }
        // The set-up may have sent signals of its own; only those of the double click are to be
        // judged.
        fixture.emitted.clear();

        fixture.doubleClick(pos);
        // filter() keeps the entries containing "Dialog" and so drops selectedGraph and the like.
        // The one-entry list also rules out a second dialog.
        QCOMPARE(fixture.emitted.filter("Dialog"), QStringList{dialog});
    }

    void returnAsksForTheSelectedMarkersDialog_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("dialogs");

        QTest::newRow("Return on a text")
            << "text" << int(Qt::Key_Return) << QStringList{"textDialog"};
        // Key_Return is the main key and Key_Enter the keypad's; both have to open the dialog.
        QTest::newRow("Enter on a line")
            << "line" << int(Qt::Key_Enter) << QStringList{"lineDialog"};
        QTest::newRow("Return on nothing") << "" << int(Qt::Key_Return) << QStringList();
        QTest::newRow("Space on a text") << "text" << int(Qt::Key_Space) << QStringList();
    }

    void returnAsksForTheSelectedMarkersDialog()
    {
        QFETCH(QString, selected);
        QFETCH(int, key);
        QFETCH(QStringList, dialogs);

        PickedLayer fixture;
        if (selected == "text")
            fixture.layer.setSelectedMarker(fixture.text);
        else if (selected == "line")
            fixture.layer.setSelectedMarker(fixture.line);
        fixture.emitted.clear();

        QTest::keyClick(fixture.canvas(), Qt::Key(key));
        QCOMPARE(fixture.emitted.filter("Dialog"), dialogs);
    }

    void dragInAddLineModeAddsOneLine_data()
    {
        QTest::addColumn<bool>("arrow");

        QTest::newRow("line") << false;
        QTest::newRow("arrow") << true;
    }

    void dragInAddLineModeAddsOneLine()
    {
        QFETCH(bool, arrow);

        PickedLayer fixture;
        Graph &layer = fixture.layer;
        // These values differ from the fixture's own line in width, colour, style and head, so one
        // not taken from the defaults fails a comparison below.
        layer.setArrowDefaults(3, Qt::red, Qt::DashLine, 7, 30, false);
        layer.drawLine(true, arrow);
        const QList<int> before = layer.lineMarkerKeys();
        const QPoint from = fixture.at(2, 5);
        const QPoint to = fixture.at(8, 5);
        const QPoint middle = (from + to) / 2;
        fixture.emitted.clear();

        QRgb preview = 0;
        // The pixel is read before the release, while only the preview is there. It is black
        // although the default colour is red, which tells it from the finished line.
        fixture.drag(from, to, [&] { preview = fixture.pixel(middle); });
        QCOMPARE(QColor(preview), QColor(Qt::black));

        QCOMPARE(layer.lineMarkerKeys().size(), before.size() + 1);
        const ArrowMarker *line = layer.arrow(layer.lineMarkerKeys().last());
        QCOMPARE(line->startPoint(), from);
        QCOMPARE(line->endPoint(), to);
        QCOMPARE(line->color(), QColor(Qt::red));
        QCOMPARE(line->width(), 3);
        QCOMPARE(line->style(), Qt::DashLine);
        QCOMPARE(line->headLength(), 7);
        QCOMPARE(line->headAngle(), 30);
        QVERIFY(!line->filledArrowHead());
        QCOMPARE(line->hasEndArrow(), arrow);
        QVERIFY(!line->hasStartArrow());
        QVERIFY(!layer.drawLineActive());
        // The exact list fixes the order as well: the layer is activated, the mode ends, then the
        // change is reported, each once.
        QCOMPARE(fixture.emitted, QStringList({"selectedGraph", "drawLineEnded(1)", "modified"}));
        // The preview has gone: the line drawn shows in its own colour.
        QCOMPARE(QColor(fixture.pixel(middle)), QColor(Qt::red));
    }

    // Only the left button draws: the right one would add a line from where the last drag
    // began.
    void rightClickInAddLineModeAddsNothing()
    {
        PickedLayer fixture;
        Graph &layer = fixture.layer;
        layer.drawLine(true);
        fixture.click(Qt::RightButton, fixture.at(5, 5));
        // The one line is the fixture's own, so nothing was added, and the mode goes on waiting
        // for a left press.
        QCOMPARE(layer.lineMarkerKeys().size(), 1);
        QVERIFY(layer.drawLineActive());
    }

    void clickInAddTextModePlacesAText()
    {
        PickedLayer fixture;
        Graph &layer = fixture.layer;
        QFont font(QStringLiteral("Sans"), 15);
        layer.setTextMarkerDefaults(0, font, Qt::blue, Qt::yellow);
        layer.drawText(true);
        const QPoint pos = fixture.at(4, 6);
        fixture.emitted.clear();

        fixture.click(Qt::LeftButton, pos);
        // Two texts come from the fixture, so the third is the new one and its key is the last.
        QCOMPARE(layer.textMarkerKeys().size(), 3);
        const int key = layer.textMarkerKeys().last();
        const Legend *text = layer.textMarker(key);
        QCOMPARE(text->text(), QStringLiteral("enter your text here"));
        QCOMPARE(text->origin(), pos);
        QCOMPARE(text->frameStyle(), 0);
        QCOMPARE(text->font(), font);
        QCOMPARE(text->textColor(), QColor(Qt::blue));
        QCOMPARE(text->backgroundColor(), QColor(Qt::yellow));
        // Placing one text selects it, ends the mode and brings the arrow cursor back.
        QCOMPARE(layer.selectedMarkerKey(), key);
        QVERIFY(!layer.drawTextActive());
        QCOMPARE(fixture.canvas()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(fixture.emitted, QStringList({"selectedGraph", "drawTextOff", "modified"}));
    }

private:
    // Lives as long as the test object and is removed with it, so the picture file outlasts the
    // layer that loads it.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestCanvasPicker)
#include "tst_CanvasPicker.moc"
