/*
 * Exercises a graph window that holds several layers, each with a button in a row, and the frame
 * drawn around picked layers. Most tests show the window through the Window fixture, act on it by
 * calls or by mouse, key, wheel and resize events, then compare the active layer, the checked
 * button, the frame and the signals sent. Further groups cover the arrangement of layers in a
 * grid, the passing on of layer signals and the copying of a window. Removed widgets go by
 * deferred deletion, so tests deliver those events before counting what is left.
 */
#include "common/MessageBoxAnswer.h"
#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "plot2d/LayerButton.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "plot2d/SelectionMoveResizer.h"

#include <QMap>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <qwt_plot_layout.h>
#include <qwt_scale_widget.h>
#include <qwt_text_label.h>

namespace {

// A shown graph window of 600 x 500 with \a count default layers.
struct Window {
    // QVERIFY returns from the constructor when the window is not exposed in time, and then no
    // layers are added. Otherwise the layer added last is the active one.
    explicit Window(int count = 0)
    {
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < count; ++i)
            window.addLayer();
    }

    QWidget *canvas() const
    {
        // Takes the first direct child widget, so it relies on the canvas standing first among the
        // window's children.
        return window.findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Layers are numbered from 1, like the texts of their buttons.
    Graph *layer(int number) const { return window.layerAt(number); }

    // The texts of the buttons still in the row, from left to right.
    QStringList buttonTexts() const
    {
        // Buttons of removed layers may still wait for their deletion, and findChildren() would
        // list them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList texts;
        for (const LayerButton *button : window.findChildren<LayerButton *>())
            texts << button->text() + (button->isChecked() ? QStringLiteral("*") : QString());
        return texts;
    }

    // The number of the only checked button, 0 for none.
    int checkedButton() const
    {
        const QStringList texts = buttonTexts();
        const QStringList checked = texts.filter(QStringLiteral("*"));
        // Several checked buttons give 0 too, so a comparison with a layer's number then fails.
        return checked.size() == 1 ? texts.indexOf(checked.first()) + 1 : 0;
    }

    // Three layers of 180 x 150 side by side.
    void addLayersInARow()
    {
        // Gaps of 10 px, ending at x = 560, so all three fit the window's width of 600.
        for (int x : {0, 190, 380})
            window.addLayer(x, 0, 180, 150);
    }

    // Null while no layer is framed, which the tests use to see that a frame has gone.
    SelectionMoveResizer *frame() const { return window.findChild<SelectionMoveResizer *>(); }

    // A point of \a layer just right of its canvas, where its plot leaves a press to the
    // window: the canvas's picker keeps a plain press for the layer.
    static QPoint besideCanvas(const Graph *layer)
    {
        const QRect canvas = layer->plotWidget()->canvas()->geometry();
        return layer->pos() + QPoint(canvas.right() + 5, canvas.center().y());
    }

    // A left click on whatever lies at \a canvasPos, or on the widget that holds the mouse.
    void click(const QPoint &canvasPos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // A widget that has grabbed the mouse gets every click, so it goes before the one under
        // the point. childAt() finds nothing where the canvas itself lies bare, hence the second
        // fallback.
        QWidget *target = QWidget::mouseGrabber();
        if (!target)
            target = canvas()->childAt(canvasPos);
        if (!target)
            target = canvas();
        // The target may lie at any depth or outside the canvas, so the point is mapped by way of
        // the window they share.
        const QPoint pos = target->mapFrom(&window, canvas()->mapTo(&window, canvasPos));
        // The press may take the pressed widget away, as it does with a frame.
        const QPointer<QWidget> pressed = target;
        QTest::mousePress(target, Qt::LeftButton, modifiers, pos);
        if (pressed)
            QTest::mouseRelease(target, Qt::LeftButton, modifiers, pos);
    }

    // Goes to the widget that has the focus, so a click or setFocus() has to come first.
    void key(Qt::Key key) const { QTest::keyClick(window.focusWidget(), key); }

    MultiLayer window{QStringLiteral("measured")};
};

} // namespace

class TestMultiLayer : public QObject
{
    Q_OBJECT

private slots:
    // A signal spy stores arguments as variants, for which the list type must be known at run time
    // before the first spy is made.
    void initTestCase() { qRegisterMetaType<QList<Column *>>(); }

    // The default of 500 x 400 replaces a size only when both numbers are 0. A single 0 is kept,
    // which arrangingALayerWithoutWidth() makes use of.
    void addedLayerGeometry_data()
    {
        QTest::addColumn<QRect>("asked");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("no size: the default") << QRect(0, 0, 0, 0) << QRect(0, 0, 500, 400);
        QTest::newRow("one size 0: both as given")
            << QRect(10, 10, 0, 300) << QRect(10, 10, 0, 300);
        QTest::newRow("a size") << QRect(20, 30, 200, 100) << QRect(20, 30, 200, 100);
    }

    void addedLayerGeometry()
    {
        QFETCH(QRect, asked);
        QFETCH(QRect, geometry);
        // One layer is there already, so the new one has to take over the active state and get
        // button 2.
        Window w(1);
        QSignalSpy modified(&w.window, &MultiLayer::modifiedPlot);
        Graph *layer = w.window.addLayer(asked.x(), asked.y(), asked.width(), asked.height());
        QCOMPARE(layer->geometry(), geometry);
        QCOMPARE(layer->plotWidget()->size(), geometry.size());
        QCOMPARE(layer->parentWidget(), w.canvas());
        QVERIFY(layer->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w.window.activeGraph(), layer);
        QCOMPARE(w.window.layers(), 2);
        QCOMPARE(w.buttonTexts(), (QStringList{"1", "2*"}));
        // Adding a layer does not count as a change of the plot.
        QCOMPARE(modified.count(), 0);
    }

    // After the middle of three goes, layer 3 moves up and becomes active as number 2. After the
    // last goes, the one before it does. Removing the only layer leaves none active and reports no
    // change.
    void removingLayers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("active");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("nowActive");
        QTest::addColumn<int>("modified");
        // The layer that takes the removed one's place, by its number before the removal.
        QTest::newRow("the middle of three") << 3 << 2 << QStringList{"1", "2*"} << 3 << 1;
        QTest::newRow("the last of three") << 3 << 3 << QStringList{"1", "2*"} << 2 << 1;
        QTest::newRow("the only one") << 1 << 1 << QStringList{} << 0 << 0;
    }

    void removingLayers()
    {
        QFETCH(int, count);
        QFETCH(int, active);
        QFETCH(QStringList, buttons);
        QFETCH(int, nowActive);
        QFETCH(int, modified);
        Window w(count);
        QPointer<Graph> removed = w.layer(active);
        // Fetched before the removal, because the numbers shift afterwards.
        Graph *follower = nowActive ? w.layer(nowActive) : nullptr;
        w.window.setActiveGraph(removed);
        QSignalSpy modifiedPlot(&w.window, &MultiLayer::modifiedPlot);

        w.window.removeLayer();
        QCOMPARE(w.buttonTexts(), buttons);
        QCOMPARE(w.window.activeGraph(), follower);
        QCOMPARE(w.window.layers(), count - 1);
        QCOMPARE(w.window.isEmpty(), count == 1);
        QCOMPARE(modifiedPlot.count(), modified);
        // Holds only because buttonTexts() above has delivered the deferred deletions.
        QVERIFY(!removed);
    }

    void removingAZoomingLayerResetsThePointer()
    {
        Window w(2);
        QSignalSpy pointer(&w.window, &MultiLayer::setPointerCursor);
        w.window.removeLayer();
        // The removed layer was not zooming, so the pointer is left alone.
        QCOMPARE(pointer.count(), 0);
        w.window.activeGraph()->zoom(true);
        w.window.removeLayer();
        QCOMPARE(pointer.count(), 1);
    }

    // Layers are added and dropped at the end of the list. Going from 3 to 2 keeps an active layer
    // 1 but loses an active layer 3, and then layer 2 takes over. The same number and 0 both
    // report no change.
    void settingTheNumberOfLayers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("modified");
        QTest::newRow("the same") << 2 << 1 << 2 << QStringList{"1*", "2"} << 0;
        QTest::newRow("none") << 3 << 1 << 0 << QStringList{} << 0;
        QTest::newRow("more: the last new one active")
            << 1 << 1 << 3 << QStringList{"1", "2", "3*"} << 1;
        QTest::newRow("fewer, the active one kept") << 3 << 1 << 2 << QStringList{"1*", "2"} << 1;
        QTest::newRow("fewer, the active one gone") << 3 << 3 << 2 << QStringList{"1", "2*"} << 1;
    }

    void settingTheNumberOfLayers()
    {
        QFETCH(int, count);
        QFETCH(int, active);
        QFETCH(int, n);
        QFETCH(QStringList, buttons);
        QFETCH(int, modified);
        Window w(count);
        w.window.setActiveGraph(w.layer(active));
        QSignalSpy modifiedPlot(&w.window, &MultiLayer::modifiedPlot);

        w.window.setLayersNumber(n);
        QCOMPARE(w.window.layers(), n);
        QCOMPARE(w.buttonTexts(), buttons);
        QCOMPARE(modifiedPlot.count(), modified);
        // Counts the widgets as well as the list, so a layer dropped from the list but left on the
        // canvas would show.
        QCOMPARE(w.canvas()->findChildren<Graph *>(QString(), Qt::FindDirectChildrenOnly).size(),
                 n);
        if (n == 0)
            QVERIFY(!w.window.activeGraph());
        else
            QCOMPARE(w.window.activeGraph(), w.layer(w.checkedButton()));
    }

    // The grid is given as columns by rows. Two layers are arranged as 2 x 1, while a window that
    // was not arranged still has 1 x 1. An empty answer stands for the escape key, which acts like
    // Cancel and keeps all three layers.
    void confirmingARemoval_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("left");
        QTest::addColumn<QSize>("grid");
        QTest::newRow("yes: arranged again") << "&Yes" << 2 << QSize(2, 1);
        QTest::newRow("no: only removed") << "&No" << 2 << QSize(1, 1);
        QTest::newRow("cancel") << "&Cancel" << 3 << QSize(1, 1);
        QTest::newRow("escape") << "" << 3 << QSize(1, 1);
    }

    void confirmingARemoval()
    {
        QFETCH(QString, answer);
        QFETCH(int, left);
        QFETCH(QSize, grid);
        Window w(3);
        // Must exist before the call, since the question is answered while confirmRemoveLayer()
        // runs.
        MessageBoxAnswer box(answer);
        w.window.confirmRemoveLayer();
        QVERIFY(box.answered);
        QCOMPARE(box.title, QStringLiteral("Guess best layout?"));
        QCOMPARE(box.text,
                 QStringLiteral("Do you want Kelvaro to rearrange the remaining layers?"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, (QStringList{"&Yes", "&No", "&Cancel"}));
        QCOMPARE(box.defaultButton, QStringLiteral("&Yes"));
        QCOMPARE(box.escapeButton, QStringLiteral("&Cancel"));
        QCOMPARE(w.window.layers(), left);
        QCOMPARE(QSize(w.window.getCols(), w.window.getRows()), grid);
    }

    void confirmingTheRemovalOfTheOnlyLayerAsksNothing()
    {
        Window w(1);
        // If a question did come, Cancel would keep the layer and the last check would fail too.
        MessageBoxAnswer box(QStringLiteral("&Cancel"));
        w.window.confirmRemoveLayer();
        // Gives a box that opens late the chance to appear before the check.
        QCoreApplication::processEvents();
        QVERIFY(!box.answered);
        QVERIFY(w.window.isEmpty());
    }

    // A layer is picked up to 5 px outside its edges. Layer 1 covers the rows 100 to 349, so y =
    // 354 still picks it and 355 does not.
    void pickingALayer_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("picked");
        // Layer 1 lies at (100, 100, 300, 250), layer 2 over it from (250, 200).
        QTest::newRow("5 px left") << QPoint(95, 150) << 1;
        QTest::newRow("6 px left") << QPoint(94, 150) << 0;
        QTest::newRow("5 px above") << QPoint(150, 95) << 1;
        QTest::newRow("5 px below the last row") << QPoint(150, 354) << 1;
        QTest::newRow("6 px below the last row") << QPoint(150, 355) << 0;
        // Beside the earlier one's canvas, whose own picker keeps a plain press.
        QTest::newRow("where both lie: the later") << QPoint(390, 250) << 2;
    }

    void pickingALayer()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, picked);
        Window w;
        Graph *first = w.window.addLayer(100, 100, 300, 250);
        Graph *second = w.window.addLayer(250, 200, 300, 250);
        // The earlier layer lies on top, yet the later one in the list wins.
        w.window.setActiveGraph(first);
        w.window.setActiveGraph(second);
        // Layer 1 is now on top and active, so a choice by stacking order or by the active state
        // would give 1 where both lie.
        first->raise();
        w.window.setActiveGraph(first);

        w.click(pos);
        if (picked == 0) {
            // A miss changes nothing: the active layer stays and no frame appears.
            QCOMPARE(w.window.activeGraph(), first);
            QVERIFY(!w.frame());
            return;
        }
        Graph *layer = w.layer(picked);
        QCOMPARE(w.window.activeGraph(), layer);
        QVERIFY(w.frame());
        QCOMPARE(w.frame()->boundingRect(), layer->frameGeometry());
        // The frame widget covers the whole canvas; only its bounding rectangle follows the layer.
        QCOMPARE(w.frame()->geometry(), w.canvas()->rect());
    }

    void shiftFramesSeveralLayers()
    {
        Window w;
        Graph *first = w.window.addLayer(10, 10, 200, 150);
        Graph *second = w.window.addLayer(300, 200, 200, 150);
        QSignalSpy modified(&w.window, &MultiLayer::modifiedPlot);

        w.click(w.besideCanvas(first));
        QCOMPARE(w.window.activeGraph(), first);
        // With Shift the layer joins the frame but does not become active.
        w.click(second->geometry().center(), Qt::ShiftModifier);
        QCOMPARE(w.window.activeGraph(), first);
        QPointer<SelectionMoveResizer> frame = w.frame();
        QVERIFY(frame);
        // The two layers together reach from (10, 10) to (500, 350), hence 490 x 340.
        QCOMPARE(frame->boundingRect(), QRect(10, 10, 490, 340));
        // Emitted by hand in place of a drag; the window has to report it as one change.
        emit frame->targetsChanged();
        QCOMPARE(modified.count(), 1);

        // A framed layer that goes leaves the frame.
        w.window.removeLayer();
        // The frame learns that a layer has gone when the layer is destroyed, so the deletion must
        // happen first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frame->boundingRect(), second->frameGeometry());

        // This point lies outside both layers, more than 5 px away, and such a press dissolves the
        // frame.
        w.click(QPoint(550, 50));
        QVERIFY(!frame);
        QCOMPARE(w.window.activeGraph(), second);

        // The last one takes the frame along.
        w.click(w.besideCanvas(second));
        frame = w.frame();
        QVERIFY(frame);
        w.window.removeLayer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frame);
    }

    void shiftOnTheFirstLayerFramesItWithoutActivating()
    {
        Window w;
        Graph *first = w.window.addLayer(10, 10, 200, 150);
        w.window.addLayer(300, 200, 200, 150);
        // There is no frame yet, so Shift makes one for this layer alone, while layer 2, added
        // last, stays active.
        w.click(first->geometry().center(), Qt::ShiftModifier);
        QVERIFY(w.frame());
        QCOMPARE(w.frame()->boundingRect(), first->frameGeometry());
        QCOMPARE(w.window.activeGraph(), w.layer(2));
    }

    // F12 goes forward and F10 back, both wrapping around at the ends.
    void stepsThroughTheLayersWithKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("next");
        QTest::newRow("F12 on the last: the first") << int(Qt::Key_F12) << 3 << 1;
        QTest::newRow("F12: the next") << int(Qt::Key_F12) << 1 << 2;
        QTest::newRow("F10 on the first: the last") << int(Qt::Key_F10) << 1 << 3;
        QTest::newRow("F10: the one before") << int(Qt::Key_F10) << 3 << 2;
    }

    void stepsThroughTheLayersWithKeys()
    {
        QFETCH(int, key);
        QFETCH(int, active);
        QFETCH(int, next);
        Window w;
        w.addLayersInARow();
        w.window.setActiveGraph(w.layer(active));
        // Puts up a frame first, because stepping by key also has to take the frame away.
        w.click(w.layer(active)->geometry().center());
        QVERIFY(w.frame());

        w.key(Qt::Key(key));
        QCOMPARE(w.window.activeGraph(), w.layer(next));
        QVERIFY(!w.frame());
        QCOMPARE(w.checkedButton(), next);
    }

    // Each place must open its own menu and no second one, whichever widget the press reaches
    // first.
    void oneRightClickOneMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("menu");
        QTest::newRow("axis scale") << "scale" << QByteArray("axis");
        QTest::newRow("layer title") << "title" << QByteArray("title");
        QTest::newRow("text not selected") << "text" << QByteArray("marker");
        QTest::newRow("selected text") << "selected text" << QByteArray("marker");
        QTest::newRow("empty canvas") << "canvas" << QByteArray("layer");
        QTest::newRow("layer button") << "button" << QByteArray("button");
    }

    void oneRightClickOneMenu()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, menu);
        Window w(1);
        Graph *layer = w.layer(1);
        layer->setTitle(QStringLiteral("Title"));
        Legend *text = layer->newLegend(QStringLiteral("some text"));
        // Only the row for selected text may start with a selection, so any left by the new text
        // is taken back.
        layer->deselectMarker();
        layer->plotWidget()->replot();
        // The positions below come from the laid out widgets and the drawn text, so the pending
        // events have to be handled first.
        QCoreApplication::processEvents();

        QWidget *widget = w.canvas();
        QPoint pos;
        if (target == QLatin1String("scale")) {
            widget = layer->plotWidget()->axisWidget(QwtPlot::yLeft);
            // Near the right edge of the left axis, where its numbers are and not its title.
            pos = QPoint(widget->width() - 15, widget->height() / 2);
        } else if (target == QLatin1String("title")) {
            widget = layer->plotWidget()->titleLabel();
            pos = widget->rect().center();
        } else if (target.endsWith(QLatin1String("text"))) {
            // Matches both text rows; the branch inside then selects the text for one of them.
            widget = layer->plotWidget()->canvas();
            pos = text->rect().center();
            if (target.startsWith(QLatin1String("selected"))) {
                // Selecting the text puts a frame over the canvas, so the right click that follows
                // meets the frame first.
                QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
                QVERIFY(w.frame());
            }
        } else if (target == QLatin1String("button")) {
            widget = w.window.findChild<LayerButton *>();
            pos = widget->rect().center();
        } else {
            widget = layer->plotWidget()->canvas();
            pos = QPoint(widget->width() - 10, widget->height() - 10);
        }

        QMap<QByteArray, int> menus;
        // The layer opens the menus of its axes and title itself; the others it asks for.
        QTimer closer;
        // An open popup holds up the code that showed it, so a timer has to find and close it from
        // within. The axis menu is known by its first entry; any other popup counts as the
        // title's.
        connect(&closer, &QTimer::timeout, [&menus] {
            if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                const bool axis = popup->actions().value(0)
                                  && popup->actions().value(0)->text() == "&Rescale to show all";
                ++menus[axis ? "axis" : "title"];
                popup->close();
            }
        });
        closer.start(10);
        connect(&w.window, &MultiLayer::showMarkerPopupMenu, [&menus] { ++menus["marker"]; });
        connect(&w.window, &MultiLayer::showGraphContextMenu, [&menus] { ++menus["layer"]; });
        connect(&w.window, &MultiLayer::showWindowContextMenu, [&menus] { ++menus["window"]; });
        connect(&w.window, &MultiLayer::showCurveContextMenu, [&menus] { ++menus["curve"]; });
        connect(&w.window, &MultiLayer::showLayerButtonContextMenu,
                [&menus] { ++menus["button"]; });

        // Through the window, as the system delivers a click: the press, then the request for
        // a context menu that the toolkit makes of it.
        const QPoint windowPos = widget->mapTo(&w.window, pos);
        QTest::mousePress(w.window.windowHandle(), Qt::RightButton, Qt::NoModifier, windowPos);
        QTest::mouseRelease(w.window.windowHandle(), Qt::RightButton, Qt::NoModifier, windowPos);
        // Long enough for several ticks of the 10 ms timer, so that a second menu would be counted
        // as well.
        QTest::qWait(50);
        // Comparing the whole map fails on a wrong menu, on an extra one and on the same one shown
        // twice.
        QCOMPARE(menus, (QMap<QByteArray, int>{{menu, 1}}));
    }

    void windowMenuFromF11AndContextMenus()
    {
        Window w(1);
        QSignalSpy menu(&w.window, &MultiLayer::showWindowContextMenu);
        w.window.setFocus();
        w.key(Qt::Key_F11);
        // x = 550 is past the layer's width of 500, so the request concerns the window.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(550, 450));
        // Events start out accepted, so only after this does isAccepted() tell that the window
        // took it.
        request.ignore();
        QCoreApplication::sendEvent(&w.window, &request);
        QCOMPARE(menu.count(), 2);
        QVERIFY(request.isAccepted());
    }

    // One notch of 120 changes a side by 5 px: Alt the width, Ctrl the height, Shift both. From
    // 200 x 150, Ctrl downwards gives 145 in height. Two of the keys together, a held button or no
    // key leave the layer alone.
    void resizingALayerWithTheWheel_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QPoint>("turn");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        const QPoint up(0, 120);
        const QPoint down(0, -120);
        const QPoint inside(100, 100);
        QTest::newRow("Alt widens") << int(Qt::AltModifier) << 0 << up << inside << QSize(205, 150);
        // As X11 delivers the wheel turned with Alt.
        QTest::newRow("Alt, turned sideways")
            << int(Qt::AltModifier) << 0 << QPoint(120, 0) << inside << QSize(205, 150);
        QTest::newRow("Ctrl lowers")
            << int(Qt::ControlModifier) << 0 << down << inside << QSize(200, 145);
        QTest::newRow("Shift grows")
            << int(Qt::ShiftModifier) << 0 << up << inside << QSize(205, 155);
        QTest::newRow("Ctrl and Shift")
            << int(Qt::ControlModifier | Qt::ShiftModifier) << 0 << up << inside << QSize(200, 150);
        QTest::newRow("Shift with a button held")
            << int(Qt::ShiftModifier) << int(Qt::LeftButton) << up << inside << QSize(200, 150);
        QTest::newRow("no key") << 0 << 0 << up << inside << QSize(200, 150);
        // x = 50 is the layer's own first column, and the edge does not count as inside.
        QTest::newRow("on the edge")
            << int(Qt::ShiftModifier) << 0 << up << QPoint(50, 100) << QSize(200, 150);
    }

    void resizingALayerWithTheWheel()
    {
        QFETCH(int, modifiers);
        QFETCH(int, buttons);
        QFETCH(QPoint, turn);
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        Window w;
        Graph *layer = w.window.addLayer(50, 50, 200, 150);
        QSignalSpy modified(&w.window, &MultiLayer::modifiedPlot);

        const QPoint windowPos = w.canvas()->mapTo(&w.window, pos);
        QWheelEvent wheel(windowPos, w.window.mapToGlobal(windowPos), QPoint(), turn,
                          Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers),
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w.window, &wheel);
        QCOMPARE(layer->size(), size);
        QCOMPARE(layer->plotWidget()->size(), size);
        QCOMPARE(layer->pos(), QPoint(50, 50));
        // A wheel turn that leaves the size as it was must not mark the plot as changed.
        QCOMPARE(modified.count(), size == QSize(200, 150) ? 0 : 1);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Position and size are scaled by new over old and rounded. With a factor of 1.5, 3 becomes
    // 4.5 and goes up to 5, and 101 becomes 151.5 and goes up to 152. An old size with a 0 in it
    // gives no factor, so the layer stays put.
    void rescalingOnACanvasResize_data()
    {
        QTest::addColumn<QSize>("oldSize");
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<QRect>("geometry");
        const QRect layer(3, 5, 101, 51);
        QTest::newRow("doubled") << QSize(400, 300) << QSize(800, 600) << QRect(6, 10, 202, 102);
        QTest::newRow("halves go up") << QSize(400, 300) << QSize(600, 450) << QRect(5, 8, 152, 77);
        QTest::newRow("from nothing") << QSize(0, 0) << QSize(800, 600) << layer;
        QTest::newRow("from no width") << QSize(0, 300) << QSize(800, 600) << layer;
    }

    void rescalingOnACanvasResize()
    {
        QFETCH(QSize, oldSize);
        QFETCH(QSize, newSize);
        QFETCH(QRect, geometry);
        Window w;
        Graph *following = w.window.addLayer(3, 5, 101, 51);
        // Layers ignore resizes unless told otherwise, as the second one shows by keeping its
        // place.
        following->setIgnoreResizeEvents(false);
        Graph *fixed = w.window.addLayer(3, 5, 101, 51);
        QSignalSpy resized(&w.window, &MyWidget::resizedWindow);

        // Both sizes travel in the event; the canvas widget itself is not resized by sending it.
        QResizeEvent resize(newSize, oldSize);
        QCoreApplication::sendEvent(w.canvas(), &resize);
        QCOMPARE(following->geometry(), geometry);
        QCOMPARE(following->plotWidget()->size(), geometry.size());
        QCOMPARE(fixed->geometry(), QRect(3, 5, 101, 51));
        QCOMPARE(resized.count(), 1);
    }

    // An old size of (-1, -1) is what a first resize carries, so another size has to serve as the
    // base of the scaling.
    void rescalingWithoutAnOldSize()
    {
        // Hidden, the layers with the margins around them stand for the old size: 110 x 60.
        MultiLayer hidden{QString()};
        Graph *layer = hidden.addLayer(20, 30, 100, 50);
        layer->setIgnoreResizeEvents(false);
        QResizeEvent first(QSize(220, 120), QSize(-1, -1));
        QCoreApplication::sendEvent(layer->parentWidget(), &first);
        QCOMPARE(layer->geometry(), QRect(40, 60, 200, 100));

        // Shown, the size of the last rescale does.
        Window w;
        layer = w.window.addLayer(20, 30, 100, 50);
        layer->setIgnoreResizeEvents(false);
        // Half the canvas size halves the layer: 20 becomes 10 and 30 becomes 15.
        QResizeEvent second(w.canvas()->size() / 2, QSize(-1, -1));
        QCoreApplication::sendEvent(w.canvas(), &second);
        QCOMPARE(layer->geometry(), QRect(10, 15, 50, 25));
    }

    void bestLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        // Indexed by the number of layers, each entry giving rows and then columns. Five layers,
        // for instance, take 2 rows of 3, and no layers still give 1 x 1.
        const int grid[][2] = {{1, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 2}, {2, 3},
                               {2, 3}, {2, 4}, {2, 4}, {2, 5}, {2, 5}, {3, 6},
                               {3, 6}, {3, 7}, {3, 7}, {4, 8}, {4, 8}};
        for (int n = 0; n <= 16; ++n)
            QTest::newRow(qPrintable(QStringLiteral("%1 layers").arg(n)))
                << n << grid[n][0] << grid[n][1];
    }

    void bestLayout()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, cols);
        MultiLayer window{QString()};
        window.setLayersNumber(count);
        int r = 0;
        int c = 0;
        // Fills both numbers through references, rows first.
        window.findBestLayout(r, c);
        QCOMPARE(QSize(c, r), QSize(cols, rows));
    }

    // For either direction 0 centres, 1 aligns left or top, and 2 aligns right or bottom.
    void arrangedLayersLineUp_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("hAlign");
        QTest::addColumn<int>("vAlign");
        QTest::newRow("three, centred") << 3 << 0 << 0;
        QTest::newRow("four, left and top") << 4 << 1 << 1;
        QTest::newRow("four, right and bottom") << 4 << 2 << 2;
        QTest::newRow("two, centred") << 2 << 0 << 0;
    }

    // Centred, the plot canvases of a row (column) stand in line; otherwise the layers' edges on
    // the side of the alignment do.
    void arrangedLayersLineUp()
    {
        QFETCH(int, count);
        QFETCH(int, hAlign);
        QFETCH(int, vAlign);
        Window w(count);
        // Layers that spend more around their canvas: a title, a right axis.
        w.layer(1)->setTitle(QStringLiteral("Title"));
        // With unequal surroundings the canvases stand in line only if the layout takes title and
        // axes into account.
        w.layer(2)->plotWidget()->enableAxis(QwtPlot::yRight);
        w.window.setAlignement(hAlign, vAlign);
        QSignalSpy modified(&w.window, &MultiLayer::modifiedPlot);

        w.window.arrangeLayers(true, false);
        QCOMPARE(modified.count(), 1);
        const int cols = w.window.getCols();
        QCOMPARE(QSize(cols, w.window.getRows()), count > 2 ? QSize(2, 2) : QSize(2, 1));
        // The layout gives the canvas rectangle within the plot, so the layer's position is added
        // to compare layers with each other.
        const auto canvas = [&w](int n) {
            return w.layer(n)->plotWidget()->plotLayout()->canvasRect().toRect().translated(
                w.layer(n)->pos());
        };
        // Gives the coordinate that has to agree between neighbours: an x when across is true,
        // otherwise a y. An alignment of 0 uses the plot canvas, the others the layer's own edge.
        const auto edge = [&](int n, int alignment, bool across) {
            const QRect layer = w.layer(n)->geometry();
            if (alignment == 1)
                return across ? layer.left() : layer.top();
            if (alignment == 2)
                return across ? layer.right() : layer.bottom();
            return across ? canvas(n).left() : canvas(n).top();
        };
        // With three layers in two columns, layer 3 has neither a right neighbour nor one below,
        // so only the pairs 1 and 2 and 1 and 3 are compared. One pixel is allowed for rounding.
        for (int n = 1; n <= count; ++n) {
            QVERIFY(w.canvas()->rect().contains(w.layer(n)->geometry()));
            // The layer beside it in the row, and the one below it in the column.
            if (n % cols != 0 && n < count)
                QVERIFY(qAbs(edge(n, vAlign, false) - edge(n + 1, vAlign, false)) <= 1);
            if (n + cols <= count)
                QVERIFY(qAbs(edge(n, hAlign, true) - edge(n + cols, hAlign, true)) <= 1);
        }
        // Layers shrunk to almost nothing would line up as well, so the canvases must also keep a
        // usable width.
        QVERIFY(w.window.layerCanvasSize().width() > 150);
    }

    // A plot canvas without extent gives no share of axes to scale by.
    void arrangingALayerWithoutWidth()
    {
        Window w;
        // The width of 0 is kept as given, because the height is not 0.
        w.window.addLayer(10, 10, 0, 300);
        w.window.addLayer();
        w.window.arrangeLayers(true, false);
        for (int n = 1; n <= 2; ++n) {
            QVERIFY(w.canvas()->rect().contains(w.layer(n)->geometry()));
            // Arranging has to bring the empty layer back to a normal width, not merely survive
            // it.
            QVERIFY(w.layer(n)->width() > 100);
        }
    }

    void aFirstPassOfOnePixelEndsTheLayout()
    {
        Window w(1);
        // The margins below take the width less 7 on the left and 5 on the right, which leaves 2
        // px, and the same from top to bottom.
        const QSize canvas = w.canvas()->size();
        // Two pixels to share between the canvas and the axes: one for the canvas.
        w.window.setMargins(canvas.width() - 7, 5, canvas.height() - 7, 5);
        w.window.arrangeLayers(false, false);
        QCOMPARE(w.window.layerCanvasSize(), QSize(1, 1));
        // A second pass, which must not run, would have read other shares.
        QVERIFY(w.window.arrangeLayers(false) != QSize(1, 1));
    }

    void arrangingWithTheStoredSize()
    {
        Window w(2);
        w.window.setCols(2);
        w.window.setLayerCanvasSize(150, 100);
        w.window.setMargins(10, 20, 30, 40);
        // The second argument keeps the stored canvas size of 150 x 100 and fits the window to the
        // layers, not the layers to the window.
        w.window.arrangeLayers(false, true);
        QCOMPARE(w.window.layerCanvasSize(), QSize(150, 100));
        QCOMPARE(w.layer(1)->pos(), QPoint(10, 30));
        QCOMPARE(w.layer(2)->y(), 30);
        // The left margin of 10, then the first layer, then the default gap of 5 between columns.
        QCOMPARE(w.layer(2)->x(), 10 + w.layer(1)->width() + 5);
        // The window fits around the layers, keeping the right and bottom margins.
        const QRect layers = w.layer(1)->geometry().united(w.layer(2)->geometry());
        QCOMPARE(w.window.size(), layers.size() + QSize(20, 40 + 20));
    }

    void settingTheActiveLayerGeometry()
    {
        Window w(1);
        QSignalSpy modified(&w.window, &MultiLayer::modifiedPlot);
        // These are the numbers the default layer already has, so nothing is reported.
        w.window.setGraphGeometry(0, 0, 500, 400);
        QCOMPARE(modified.count(), 0);
        w.window.setGraphGeometry(10, 20, 300, 200);
        QCOMPARE(w.layer(1)->geometry(), QRect(10, 20, 300, 200));
        QCOMPARE(w.layer(1)->plotWidget()->size(), QSize(300, 200));
        QCOMPARE(modified.count(), 1);
    }

    void addingATextLayer()
    {
        Window w(1);
        QSignalSpy textOff(&w.window, &MultiLayer::drawTextOff);
        QSignalSpy modified(&w.window, &MultiLayer::modifiedPlot);
        const QFont font(QStringLiteral("Serif"), 14);
        // Only starts a mode: the cursor changes and the canvas grabs the mouse, and the layer is
        // made by the next press.
        w.window.addTextLayer(2, font, Qt::red, Qt::yellow);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
        QCOMPARE(QWidget::mouseGrabber(), w.canvas());

        // click() sends this to the canvas, which holds the grab, and the new layer's corner lands
        // on the point.
        w.click(QPoint(30, 40));
        QCOMPARE(w.window.layers(), 2);
        Graph *layer = w.window.activeGraph();
        QCOMPARE(layer, w.layer(2));
        QCOMPARE(layer->textMarkerKeys().size(), 1);
        const Legend *text = layer->textMarker(layer->textMarkerKeys().first());
        QCOMPARE(text->text(), QStringLiteral("enter your text here"));
        QCOMPARE(text->font(), font);
        QCOMPARE(text->frameStyle(), 2);
        QCOMPARE(text->textColor(), QColor(Qt::red));
        QCOMPARE(text->backgroundColor(), QColor(Qt::yellow));
        // The layer is just the text with 10 px added each way.
        QCOMPARE(layer->geometry(), QRect(QPoint(30, 40), text->rect().size() + QSize(10, 10)));
        // Nothing but the text may show, so all four axes and the title are off.
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            QVERIFY(!layer->plotWidget()->axisEnabled(axis));
        QVERIFY(layer->plotWidget()->title().isEmpty());
        // Unlike an ordinary new layer, this one follows the resizing of the window.
        QVERIFY(!layer->ignoresResizeEvents());

        QCOMPARE(textOff.count(), 1);
        QVERIFY(!modified.isEmpty());
        // Both the cursor and the grab are global to the application, so leaving either behind
        // would disturb the tests that follow.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!QWidget::mouseGrabber());
        // The mode is over: the next press adds nothing.
        w.click(QPoint(300, 300));
        QCOMPARE(w.window.layers(), 2);
    }

    void fontsOfEveryLayer()
    {
        Window w(2);
        w.layer(2)->newLegend(QStringLiteral("note"));
        w.layer(1)->setTitle(QStringLiteral("Title"));
        // Created after the title and the note are set, so that the single signal counted below
        // comes from setFonts() and not once per layer.
        QSignalSpy modified(&w.window, &MultiLayer::modifiedPlot);
        const QFont title(QStringLiteral("Serif"), 20);
        const QFont scale(QStringLiteral("Serif"), 11);
        const QFont numbers(QStringLiteral("Sans"), 9);
        const QFont legend(QStringLiteral("Mono"), 7);
        // The order is title, axis titles, axis numbers, legends.
        w.window.setFonts(title, scale, numbers, legend);
        QCOMPARE(modified.count(), 1);
        for (int n = 1; n <= 2; ++n) {
            const Plot *plot = w.layer(n)->plotWidget();
            QCOMPARE(plot->title().font().toString(), title.toString());
            for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
                QCOMPARE(plot->axisFont(axis).toString(), numbers.toString());
                QCOMPARE(plot->axisTitle(axis).font().toString(), scale.toString());
            }
        }
        // The texts have to survive the change of their fonts.
        QCOMPARE(w.layer(1)->plotWidget()->title().text(), QStringLiteral("Title"));
        QCOMPARE(w.layer(1)->plotWidget()->axisTitle(QwtPlot::xBottom).text(),
                 QStringLiteral("X Axis Title"));
        QCOMPARE(w.layer(2)->textMarker(w.layer(2)->textMarkerKeys().first())->font().toString(),
                 legend.toString());
    }

    // Each row pairs a layer's signal with the one the window has to send for it. The names often
    // differ, so a connection made to the wrong signal shows up here.
    void layerRequestsReachTheWindow_data()
    {
        QTest::addColumn<QByteArray>("layerSignal");
        QTest::addColumn<QByteArray>("windowSignal");
        QTest::newRow("line dialog")
            << QByteArray("viewLineDialog") << QByteArray("showLineDialog");
        QTest::newRow("layer menu")
            << QByteArray("showContextMenu") << QByteArray("showGraphContextMenu");
        QTest::newRow("button menu")
            << QByteArray("showLayerButtonContextMenu") << QByteArray("showLayerButtonContextMenu");
        QTest::newRow("bottom title")
            << QByteArray("xAxisTitleDblClicked") << QByteArray("showXAxisTitleDialog");
        QTest::newRow("left title")
            << QByteArray("yAxisTitleDblClicked") << QByteArray("showYAxisTitleDialog");
        QTest::newRow("top title")
            << QByteArray("topAxisTitleDblClicked") << QByteArray("showTopAxisTitleDialog");
        QTest::newRow("right title")
            << QByteArray("rightAxisTitleDblClicked") << QByteArray("showRightAxisTitleDialog");
        QTest::newRow("marker menu")
            << QByteArray("showMarkerPopupMenu") << QByteArray("showMarkerPopupMenu");
        QTest::newRow("image dialog")
            << QByteArray("viewImageDialog") << QByteArray("showImageDialog");
        QTest::newRow("title dialog")
            << QByteArray("viewTitleDialog") << QByteArray("viewTitleDialog");
        QTest::newRow("text dialog")
            << QByteArray("viewTextDialog") << QByteArray("showTextDialog");
        QTest::newRow("changed") << QByteArray("modifiedGraph") << QByteArray("modifiedPlot");
        QTest::newRow("text drawn") << QByteArray("drawTextOff") << QByteArray("drawTextOff");
    }

    void layerRequestsReachTheWindow()
    {
        QFETCH(QByteArray, layerSignal);
        QFETCH(QByteArray, windowSignal);
        Window w(1);
        // The leading 2 is what the SIGNAL() macro puts before a signature, which lets the spy be
        // built from a name in the data.
        QSignalSpy spy(&w.window, QByteArray("2" + windowSignal + "()").constData());
        // A misspelt or renamed signal makes the spy invalid, which would otherwise look like a
        // signal that was not sent.
        QVERIFY(spy.isValid());
        // Signals can be invoked by name like slots. Layer and window live in the same thread, so
        // the window's signal has been sent when this returns.
        QVERIFY(QMetaObject::invokeMethod(w.layer(1), layerSignal.constData()));
        QCOMPARE(spy.count(), 1);
    }

    void layerRequestsWithArguments()
    {
        Window w(1);
        Graph *layer = w.layer(1);
        QSignalSpy plotDialog(&w.window, &MultiLayer::showPlotDialog);
        QSignalSpy axisDialog(&w.window, &MultiLayer::showAxisDialog);
        QSignalSpy scaleDialog(&w.window, &MultiLayer::showScaleDialog);
        QSignalSpy curveMenu(&w.window, &MultiLayer::showCurveContextMenu);
        QSignalSpy lineEnded(&w.window, &MultiLayer::drawLineEnded);
        QSignalSpy cursorInfo(&w.window, &MultiLayer::cursorInfo);
        QSignalSpy table(&w.window, &MultiLayer::createTable);
        QSignalSpy intensity(&w.window, &MultiLayer::createIntensityTable);
        // Every number differs, so an argument that arrives at the wrong signal is noticed.
        emit layer->showPlotDialog(3);
        emit layer->showAxisDialog(2);
        emit layer->axisDblClicked(1);
        emit layer->showCurveContextMenu(4);
        emit layer->drawLineEnded(true);
        emit layer->cursorInfo(QStringLiteral("x = 1"));
        emit layer->createTable(QStringLiteral("caption"), QStringLiteral("legend"), {});
        emit layer->createIntensityTable(QStringLiteral("picture.png"));
        // The first argument of the first emission. If nothing was sent, value() gives an invalid
        // variant and the comparison fails without reading past the end.
        QCOMPARE(plotDialog.value(0).value(0), QVariant(3));
        QCOMPARE(axisDialog.value(0).value(0), QVariant(2));
        QCOMPARE(scaleDialog.value(0).value(0), QVariant(1));
        QCOMPARE(curveMenu.value(0).value(0), QVariant(4));
        QCOMPARE(lineEnded.value(0).value(0), QVariant(true));
        QCOMPARE(cursorInfo.value(0).value(0), QVariant(QStringLiteral("x = 1")));
        QCOMPARE(table.value(0).value(1), QVariant(QStringLiteral("legend")));
        QCOMPARE(intensity.value(0).value(0), QVariant(QStringLiteral("picture.png")));
    }

    void aSelectedLayerBecomesActive()
    {
        Window w;
        w.addLayersInARow();
        w.click(w.layer(2)->geometry().center());
        QVERIFY(w.frame());
        // A layer that activates itself dissolves the frame, in contrast to a press on its button
        // in layerButtons().
        w.layer(1)->activateGraph();
        QCOMPARE(w.window.activeGraph(), w.layer(1));
        QVERIFY(!w.frame());
        QCOMPARE(w.checkedButton(), 1);
    }

    void layerButtons()
    {
        Window w;
        w.addLayersInARow();
        QSignalSpy buttonMenu(&w.window, &MultiLayer::showLayerButtonContextMenu);
        QSignalSpy curves(&w.window, &MultiLayer::showCurvesDialog);
        // Listed in the order of the layers, so index 0 belongs to layer 1.
        QList<LayerButton *> buttons = w.window.findChildren<LayerButton *>();
        QCOMPARE(buttons[0]->maximumSize(), QSize(20, 20));

        w.click(w.layer(2)->geometry().center());
        // The press alone activates the layer; no release is needed.
        QTest::mousePress(buttons[0], Qt::LeftButton);
        QCOMPARE(w.window.activeGraph(), w.layer(1));
        QCOMPARE(w.checkedButton(), 1);
        // Activating by the button leaves a frame alone.
        QVERIFY(w.frame());
        // A press on the checked button does not toggle it.
        QTest::mousePress(buttons[0], Qt::LeftButton);
        QCOMPARE(w.checkedButton(), 1);
        // The right button activates the layer as well, so the menu asked for concerns the active
        // one.
        QTest::mousePress(buttons[1], Qt::RightButton);
        QCOMPARE(w.window.activeGraph(), w.layer(2));
        QCOMPARE(buttonMenu.count(), 1);
        QTest::mouseDClick(buttons[1], Qt::LeftButton);
        QCOMPARE(curves.count(), 1);
    }

    void tabGoesToTheActiveLayer()
    {
        Window w(1);
        Graph *layer = w.layer(1);
        layer->newLegend(QStringLiteral("one"));
        layer->newLegend(QStringLiteral("two"));
        // Of the two texts the second is selected now, so Tab has to go round to the first.
        const int selected = layer->selectedMarkerKey();
        // Sent to the canvas and not to the layer, since the window has to hand the key on to its
        // active layer.
        QTest::keyClick(w.canvas(), Qt::Key_Tab);
        QCOMPARE(layer->selectedMarkerKey(), layer->textMarkerKeys().first());
        QVERIFY(layer->selectedMarkerKey() != selected);
    }

    void copyingAWindow()
    {
        Window source;
        // Everything set here differs from the defaults, so a value that was not copied can be
        // told from one that was.
        source.window.resize(700, 550);
        Graph *first = source.window.addLayer(10, 20, 300, 200);
        first->setIgnoreResizeEvents(false);
        first->setAutoscaleFonts(true);
        first->setMargin(7);
        source.window.addLayer(320, 20, 250, 180);
        source.window.setRows(2);
        source.window.setCols(2);
        source.window.setSpacing(11, 12);
        source.window.setMargins(1, 2, 3, 4);
        source.window.setAlignement(2, 1);
        source.window.setLayerCanvasSize(123, 45);

        MultiLayer copy{QString()};
        // Layers, size, spacing, margins and alignment are taken over and the copy is shown. The
        // grid and the stored canvas size are not: they stay at 1 x 1 and 400 x 300.
        copy.copy(nullptr, &source.window);
        QVERIFY(copy.isVisible());
        QCOMPARE(copy.size(), QSize(700, 550));
        QCOMPARE(copy.layers(), 2);
        // The layer that follows resizes moves as the copy's canvas gets its first size.
        QCOMPARE(copy.layerAt(2)->geometry(), QRect(320, 20, 250, 180));
        // Each layer brings its own setting along: the first follows resizes, the second keeps the
        // default.
        QVERIFY(!copy.layerAt(1)->ignoresResizeEvents());
        QVERIFY(copy.layerAt(2)->ignoresResizeEvents());
        QVERIFY(copy.layerAt(1)->autoscaleFonts());
        QCOMPARE(copy.layerAt(1)->plotWidget()->margin(), 7);
        // setSpacing() takes rows before columns, so 11 is the row gap and 12 the column gap.
        QCOMPARE(QSize(copy.colsSpacing(), copy.rowsSpacing()), QSize(12, 11));
        QCOMPARE(QList<int>({copy.leftMargin(), copy.rightMargin(), copy.topMargin(),
                             copy.bottomMargin()}),
                 QList<int>({1, 2, 3, 4}));
        QCOMPARE(QSize(copy.horizontalAlignement(), copy.verticalAlignement()), QSize(2, 1));
        QCOMPARE(QSize(copy.getCols(), copy.getRows()), QSize(1, 1));
        QCOMPARE(copy.layerCanvasSize(), QSize(400, 300));
    }

    // Without layers the window still has its default size of 500 x 400, and its name falls back
    // to a fixed text unless one is passed as the third argument.
    void aNewWindow()
    {
        const MultiLayer window(QStringLiteral("measured"));
        QCOMPARE(window.name(), QStringLiteral("multilayer plot"));
        QCOMPARE(window.windowLabel(), QStringLiteral("measured"));
        // The inactive colours are asked for, so the background stays white when another window
        // has the focus.
        QCOMPARE(window.palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));
        QCOMPARE(window.size(), QSize(500, 400));
        QVERIFY(window.isEmpty());
        QVERIFY(!window.activeGraph());
        QCOMPARE(MultiLayer(QString(), nullptr, QStringLiteral("Graph1")).name(),
                 QStringLiteral("Graph1"));
    }
};

QTEST_MAIN(TestMultiLayer)
#include "tst_MultiLayer.moc"
