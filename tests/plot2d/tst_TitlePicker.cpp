/*
 * Checks how a title picker turns mouse and key events on a plot's title into signals, and how its
 * selected flag draws and removes a frame. A fixture shows a real plot and records the signals by
 * name in the order they arrive, so tests can compare whole sequences. The last test leaves the
 * fixture out and runs the picker inside a layer, where a click selects the title through focus.
 */
#include "common/PressCounter.h"
#include "common/ShownActive.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "plot2d/TitlePicker.h"

#include <QtTest>

#include <qwt_text_label.h>

namespace {

// A shown plot with a title, its picker's signals kept in order.
struct PickedTitle {
    PickedTitle()
    {
        plot.setTitle(QStringLiteral("Heading"));
        plot.resize(500, 400);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));

        const auto record = [this](const QString &name) {
            return [this, name] {
                emitted << name;
            };
        };
        QObject::connect(&picker, &TitlePicker::clicked, record(QStringLiteral("clicked")));
        QObject::connect(&picker, &TitlePicker::doubleClicked,
                         record(QStringLiteral("doubleClicked")));
        QObject::connect(&picker, &TitlePicker::removeTitle, record(QStringLiteral("removeTitle")));
        QObject::connect(&picker, &TitlePicker::showTitleMenu,
                         record(QStringLiteral("showTitleMenu")));
    }

    QwtTextLabel *title() { return plot.titleLabel(); }
    QPoint middle() { return title()->rect().center(); }
    QPen border() const { return plot.title().borderPen(); }

    Plot plot;
    // Declared after plot, which it is built on, and so destroyed before it.
    TitlePicker picker{&plot};
    QStringList emitted;
};

} // namespace

class TestTitlePicker : public QObject
{
    Q_OBJECT

private slots:
    void pressOnTheTitle_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<bool>("passedOn");

        QTest::newRow("left") << int(Qt::LeftButton) << Qt::KeyboardModifiers()
                              << QStringList{"clicked"} << false;
        // The clicked signal comes first, so a listener can react to the press before the menu is
        // asked for.
        QTest::newRow("right: then the menu") << int(Qt::RightButton) << Qt::KeyboardModifiers()
                                              << QStringList{"clicked", "showTitleMenu"} << false;
        QTest::newRow("Shift: passed on")
            << int(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QStringList{"clicked"} << true;
    }

    void pressOnTheTitle()
    {
        QFETCH(int, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, emitted);
        QFETCH(bool, passedOn);

        PickedTitle fixture;
        PressCounter plot;
        // The filter sits on the plot, the title's parent, so it sees a press on the title only if
        // the picker lets it through. With Shift the count is 1, otherwise 0.
        fixture.plot.installEventFilter(&plot);
        QTest::mouseClick(fixture.title(), Qt::MouseButton(button), modifiers, fixture.middle());
        QCOMPARE(fixture.emitted, emitted);
        QCOMPARE(plot.count, passedOn ? 1 : 0);
        // A single click is reported but does not set the flag; that takes a double click or
        // setSelected().
        QVERIFY(!fixture.picker.selected());
    }

    // The flag set by a double click leaves the look alone; dropping it takes a frame away.
    void doubleClickMarksTheTitleSelectedUnframed()
    {
        PickedTitle fixture;
        QTest::mouseDClick(fixture.title(), Qt::LeftButton, {}, fixture.middle());
        // A double click also brings an ordinary press, so other names may be in the list and just
        // this one is looked for.
        QVERIFY(fixture.emitted.contains("doubleClicked"));
        QVERIFY(fixture.picker.selected());
        QCOMPARE(fixture.border().style(), Qt::NoPen);

        fixture.picker.setSelected(false);
        QVERIFY(!fixture.picker.selected());
        QCOMPARE(fixture.border().style(), Qt::NoPen);
        QCOMPARE(fixture.plot.title().text(), QStringLiteral("Heading"));
    }

    void selectedTitleIsFramedInBlue()
    {
        PickedTitle fixture;
        fixture.picker.setSelected(true);
        // The whole pen is compared, so width and style count as well as the colour.
        QCOMPARE(fixture.border(), QPen(Qt::blue));
        QCOMPARE(fixture.plot.title().text(), QStringLiteral("Heading"));
        fixture.picker.setSelected(false);
        QCOMPARE(fixture.border().style(), Qt::NoPen);
    }

    void deleteIsTheTitlesAlone()
    {
        PickedTitle fixture;
        // Delete on the canvas and Space on the title are both sent before the check, so a signal
        // from either would show up.
        QTest::keyClick(fixture.plot.canvas(), Qt::Key_Delete);
        QTest::keyClick(fixture.title(), Qt::Key_Space);
        QVERIFY(fixture.emitted.isEmpty());
        QTest::keyClick(fixture.title(), Qt::Key_Delete);
        QCOMPARE(fixture.emitted, QStringList{"removeTitle"});
    }

    // On a layer: a click selects the title by its focus, Delete then blanks it, and the
    // layer's deselect() takes the frame away.
    void layerBlanksTheClickedTitleOnDelete()
    {
        Graph layer;
        layer.setTitle(QStringLiteral("Heading"));
        // Focus needs an active window, and without focus the click below could not select the
        // title.
        QVERIFY(shownActive(&layer));
        Plot *plot = layer.plotWidget();
        QwtTextLabel *title = plot->titleLabel();

        layer.titlePicker()->setSelected(true);
        layer.deselect();
        QCOMPARE(plot->title().borderPen().style(), Qt::NoPen);

        QTest::mouseClick(title, Qt::LeftButton, {}, title->rect().center());
        QVERIFY(layer.titleSelected());
        QTest::keyClick(title, Qt::Key_Delete);
        // Blanking leaves one space, not an empty text.
        QCOMPARE(plot->title().text(), QStringLiteral(" "));
    }
};

QTEST_MAIN(TestTitlePicker)
#include "tst_TitlePicker.moc"
