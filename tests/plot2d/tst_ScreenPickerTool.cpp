/*
 * Checks the tool that reads coordinates off a plot. A click moves a cross to the place and sends
 * its coordinates as text to the receiver, and a separate step, a key or a double click, confirms
 * the place through the selected signal. ToolLayer supplies the layer, the canvas and the
 * conversion between pixels and plot values. Expected texts are built from the same number formats
 * that the axes are given.
 */
#include "common/ToolLayer.h"
#include "plot2d/ScreenPickerTool.h"
#include "widgets/IconLoader.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <qwt_plot_marker.h>

namespace {

// Unpacks the point from each recorded signal, so that number, order and values are compared in
// one step.
QList<QPointF> selectedPlaces(const QSignalSpy &spy)
{
    QList<QPointF> places;
    for (const QList<QVariant> &arguments : spy)
        places << arguments.first().toPointF();
    return places;
}

// The markers on a plot without keyed markers: the reader's cross.
QList<const QwtPlotMarker *> crosses(const Plot *plot)
{
    QList<const QwtPlotMarker *> found;
    // The list is filtered by the marker type, which is what makes the static_cast below valid.
    for (const QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotMarker))
        found << static_cast<const QwtPlotMarker *>(item);
    return found;
}

} // namespace

class TestScreenPickerTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // QString::number writes in the C locale, so the default locale has to agree with it for
        // the texts to match on every system.
        QLocale::setDefault(QLocale::c());
    }

    void clickShowsThePlaceAndConfirmsNothing()
    {
        ToolLayer fixture({{1}});
        // The axes get different formats, fixed with 3 digits and scientific with 2, so that
        // mixing them up would show in the text.
        fixture.layer.setLabelsNumericFormat(QwtPlot::xBottom, 1, 3);
        fixture.layer.setLabelsNumericFormat(QwtPlot::yLeft, 2, 2);
        fixture.plot()->replot();
        QLabel line;
        auto *tool = new ScreenPickerTool(&fixture.layer, &line, SLOT(setText(const QString &)));
        fixture.layer.setActiveTool(tool);
        QCOMPARE(line.text(),
                 QStringLiteral("Click on plot or move cursor to display coordinates!"));
        QCOMPARE(tool->rtti(), int(PlotToolInterface::ScreenPicker));
        QCOMPARE(fixture.canvas()->cursor().shape(), Qt::BitmapCursor);
        // The signal is overloaded in QwtPlotPicker, so the version with a point has to be chosen
        // by type.
        QSignalSpy selected(tool, qOverload<const QPointF &>(&QwtPlotPicker::selected));

        const QPoint pos = fixture.at(4, 6);
        fixture.click(pos);
        // The place is computed back from the pixel. A pixel is a whole number, so its value may
        // differ a little from (4, 6).
        const QPointF place = fixture.value(pos);
        // As the axes write their numbers.
        QCOMPARE(line.text(), QStringLiteral("%1, %2").arg(QString::number(place.x(), 'f', 3),
                                                           QString::number(place.y(), 'e', 2)));
        // A click alone must not confirm: the signal follows with the Return key below, and it
        // carries the clicked place.
        QCOMPARE(selected.count(), 0);
        QCOMPARE(crosses(fixture.plot()).size(), 1);
        QCOMPARE(crosses(fixture.plot()).first()->value(), place);

        fixture.key(Qt::Key_Return);
        QCOMPARE(selectedPlaces(selected), QList<QPointF>{place});

        // Taking the tool off the layer has to remove the cross and the cursor. WA_SetCursor is
        // set while a widget has a cursor of its own and cleared by unsetCursor.
        fixture.layer.setActiveTool(nullptr);
        QVERIFY(crosses(fixture.plot()).isEmpty());
        QVERIFY(!fixture.canvas()->testAttribute(Qt::WA_SetCursor));
    }

    void confirmingBeforeAnyClickGivesTheOrigin_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        // 0 is no key and tells the test to double-click instead.
        QTest::newRow("double click") << 0;
    }

    void confirmingBeforeAnyClickGivesTheOrigin()
    {
        QFETCH(int, key);

        ToolLayer fixture({{1}});
        auto *tool = new ScreenPickerTool(&fixture.layer);
        fixture.layer.setActiveTool(tool);
        QSignalSpy selected(tool, qOverload<const QPointF &>(&QwtPlotPicker::selected));
        if (key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // The key goes straight to the filter so that its return value can be checked: true
            // means that the event is consumed and does not reach the canvas.
            QVERIFY(tool->eventFilter(fixture.canvas(), &press));
        } else {
            QTest::mouseDClick(fixture.canvas(), Qt::LeftButton, {}, fixture.at(5, 5));
        }
        // The double click at (5, 5) does not set a place either. Confirming reports the last
        // clicked one, and before any click that is (0, 0).
        QCOMPARE(selectedPlaces(selected), QList<QPointF>{QPointF(0, 0)});
    }
};

QTEST_MAIN(TestScreenPickerTool)
#include "tst_ScreenPickerTool.moc"
