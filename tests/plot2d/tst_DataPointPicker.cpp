/*
 * Asks the user for one data point of a layer and checks the coordinates that come back. The
 * picking call waits until a point is double clicked, so a test that needs input has to queue it
 * beforehand. A point with NaN coordinates means that nothing could be picked.
 */
#include "common/MessageBoxRecorder.h"
#include "common/ToolLayer.h"
#include "plot2d/DataPointPicker.h"
#include "widgets/IconLoader.h"

#include <QTimer>
#include <QtTest>

#include <cmath>

class TestDataPointPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::init(); }

    void pieLayerGivesNoPointAtOnce()
    {
        ToolLayer fixture({{1, 2, 3}, {2, 4, 6}});
        fixture.layer.plotPie(fixture.table->window, QStringLiteral("Table1_B"));
        DataPointPicker picker(&fixture.layer);
        // No input is queued here, so a call that waited for a click would never return.
        const QPointF point = picker.pick();
        QVERIFY(std::isnan(point.x()) && std::isnan(point.y()));
        QVERIFY(!fixture.layer.activeTool());
    }

    void layerWithoutCurvesGivesNoPoint()
    {
        MessageBoxRecorder boxes;
        ToolLayer fixture({{1}, {1}});
        DataPointPicker picker(&fixture.layer);
        QVERIFY(std::isnan(picker.pick().x()));
        QCOMPARE(boxes.texts(),
                 QStringList{"Warning: There are no curves available on this plot!"});
    }

    // The point's own values, not those of the pixel clicked next to it.
    void doubleClickGivesThePointsDataValues()
    {
        ToolLayer fixture({{1, 2, 3}, {2.01, 4.02, 6.03}});
        fixture.layer.insertCurve(fixture.table->window, QStringLiteral("Table1_A"),
                                  QStringLiteral("Table1_B"), Graph::Scatter);
        DataPointPicker picker(&fixture.layer);
        // A zero timer fires once pick() is waiting and processes events; a double click sent
        // before the call would find no tool on the layer.
        QTimer::singleShot(0, [&fixture] {
            QVERIFY(fixture.layer.activeTool());
            fixture.doubleClick(fixture.at(2, 4) + QPoint(2, -1));
        });
        // The click is near y = 4 while the cell holds 4.02, so reading the value back from the
        // pixel would not give this result.
        QCOMPARE(picker.pick(), QPointF(2, 4.02));
        QVERIFY(!fixture.layer.activeTool());
    }
};

QTEST_MAIN(TestDataPointPicker)
#include "tst_DataPointPicker.moc"
