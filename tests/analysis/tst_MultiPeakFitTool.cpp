/*
 * Drives the peak-picking tool by calling selectPeak directly instead of sending mouse events, and
 * checks what stays on the plot once the tool ends. Both tests draw the same two-peak scatter,
 * note the marker count, make the tool active in the layer and pick points. One run reaches its
 * peak count and fits; the other is ended after one pick of three. In both, the mouse grab must be
 * gone afterwards.
 */
#include "analysis/MultiPeakFitTool.h"
#include "common/CurveAnalysisTest.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

class TestMultiPeakFitTool : public CurveAnalysisTest
{
    Q_OBJECT

    // Two peaks, at x = 10 and 28, on a curve of 41 points.
    void plotTwoPeaks()
    {
        QStringList x, y;
        for (int i = 0; i <= 40; ++i) {
            x << QString::number(i);
            // Heights are 5 and 3, and the divisor 8 is 2 * 2^2, a standard deviation of 2.
            // Midway, at x = 19, the taller peak has fallen to about 0.0002, so the two barely
            // overlap.
            y << QString::number(5 * std::exp(-(i - 10) * (i - 10) / 8.0)
                                 + 3 * std::exp(-(i - 28) * (i - 28) / 8.0));
        }
        Table *table = worksheet({x.join(' '), y.join(' ')});
        m_layer->insertCurve(table, QStringLiteral("Table1_A"), QStringLiteral("Table1_B"),
                             Graph::Scatter);
    }

private slots:
    // A text added while picking is none of the tool's peak lines.
    void fitsThePickedPeaksAndRemovesOnlyItsLines()
    {
        plotTwoPeaks();
        Plot *plot = m_layer->plotWidget();
        const int markersBefore = plot->markerKeys().size();
        auto *tool = new MultiPeakFitTool(m_layer, m_main.get(), MultiPeakFit::Gauss, 2);
        QSignalSpy status(tool, &MultiPeakFitTool::statusText);
        m_layer->setActiveTool(tool);
        QCOMPARE(tool->rtti(), int(PlotToolInterface::MultiPeakFit));

        tool->selectPeak(m_layer->curve(0), 10);
        QCOMPARE(plot->markerKeys().size(), markersBefore + 1);
        QVERIFY(status.last().first().toString().startsWith("Peak 1 selected!"));
        Legend *text = m_layer->newLegend(QStringLiteral("note"));
        const int textKey = plot->markerKeys().last();
        QVERIFY(plot->markers().value(textKey) == text);
        // Another curve's points are ignored.
        tool->selectPeak(nullptr, 0);
        tool->selectPeak(m_layer->curve(0), 28);

        QVERIFY(!m_layer->activeTool());
        // The one marker above the starting count is the text: both peak lines are gone.
        QCOMPARE(plot->markerKeys().size(), markersBefore + 1);
        QVERIFY(plot->markerKeys().contains(textKey));
        // The fit drew its result next to the data.
        QVERIFY(m_layer->curves() > 1);
        QVERIFY(!QWidget::mouseGrabber());
    }

    void endingBeforeTheLastPeakLeavesNothing()
    {
        plotTwoPeaks();
        Plot *plot = m_layer->plotWidget();
        const int markersBefore = plot->markerKeys().size();
        auto *tool = new MultiPeakFitTool(m_layer, m_main.get(), MultiPeakFit::Lorentz, 3);
        m_layer->setActiveTool(tool);
        QCOMPARE(QWidget::mouseGrabber(), plot->canvas());
        tool->selectPeak(m_layer->curve(0), 10);
        // Clearing the active tool after one of three picks must remove that peak's line and fit
        // nothing, so the curve count stays at 1.
        m_layer->setActiveTool(nullptr);
        QCOMPARE(plot->markerKeys().size(), markersBefore);
        QCOMPARE(m_layer->curves(), 1);
        QVERIFY(!QWidget::mouseGrabber());
    }
};

QTEST_MAIN(TestMultiPeakFitTool)
#include "tst_MultiPeakFitTool.moc"
