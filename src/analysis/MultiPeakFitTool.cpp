/*
 * Turns a series of point selections on one curve into starting values for a multi-peak fit. The
 * constructor prepares the fit and a point reader, whose selections arrive in selectPeak(); that
 * stores two guesses and draws a line for each accepted point. When the count reaches m_peaks,
 * finalizePeakSelection() ends the picking, runs the fit and releases the graph. The destructor
 * can run before or after that point and tells the two apart by m_reader, which is null once
 * picking has ended.
 */
#include "analysis/MultiPeakFitTool.h"

#include "analysis/AnalysisHost.h"
#include "analysis/FitSettings.h"
#include "plot2d/DataPickerTool.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"

#include <QApplication>

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

MultiPeakFitTool::MultiPeakFitTool(Graph *graph, AnalysisHost *host,
                                   MultiPeakFit::PeakProfile profile, int peaks,
                                   const QObject *statusTarget, const char *statusSlot)
    : PlotToolInterface(graph),
      m_peaks(peaks),
      m_fit(new class MultiPeakFit(host, graph, profile, peaks))
{
    const FitSettings &settings = host->fitSettings();
    m_fit->enablePeakCurves(settings.generatePeakCurves);
    m_fit->setPeakCurvesColor(settings.peaksColor);
    m_fit->setGenerateFunction(settings.generateFunction, settings.points);
    // Connected before the first prompt is emitted below, or the status target would miss it.
    connectStatusText(this, statusTarget, statusSlot);
    m_reader = new DataPickerTool(graph, DataPickerTool::Display, this,
                                  SIGNAL(statusText(const QString &)));
    connect(m_reader, &DataPickerTool::selected, this, &MultiPeakFitTool::selectPeak);
    graph->plotWidget()->canvas()->grabMouse();
    emit statusText(tr("Move cursor and click to select a point and double-click/press 'Enter' "
                       "to set the position of a peak!"));
}

MultiPeakFitTool::~MultiPeakFitTool()
{
    // Ended before the last peak: the grab goes with the reader.
    if (m_reader)
        m_graph->plotWidget()->canvas()->releaseMouse();
    delete m_reader;
    delete m_fit;
    removePeakLines();
    m_graph->plotWidget()->canvas()->unsetCursor();
}

void MultiPeakFitTool::removePeakLines()
{
    Plot *plot = m_graph->plotWidget();
    for (int key : qAsConst(m_markerKeys)) {
        QwtPlotMarker *line = plot->markers().value(key);
        plot->removeMarker(key);
        delete line;
    }
    // Emptying the list makes a second call do nothing: the destructor calls this again after
    // finalizePeakSelection() has.
    m_markerKeys.clear();
}

void MultiPeakFitTool::selectPeak(QwtPlotCurve *curve, int point)
{
    if (!curve || (m_curve && m_curve != curve))
        return;
    m_curve = curve;
    const QPointF p = curve->sample(size_t(point));
    // Each peak owns three consecutive parameters, of which the pick sets the first to its y and
    // the second to its x. The third peak, with m_selectedPeaks still 2, fills 6 and 7 and leaves
    // 8 as it was.
    m_fit->setInitialGuess(3 * m_selectedPeaks, p.y());
    m_fit->setInitialGuess(3 * m_selectedPeaks + 1, p.x());

    auto *line = new QwtPlotMarker;
    line->setLineStyle(QwtPlotMarker::VLine);
    line->setLinePen(QPen(Qt::green, 2, Qt::DashLine));
    line->setXValue(p.x());
    Plot *plot = m_graph->plotWidget();
    m_markerKeys << plot->insertMarker(line);
    plot->replot();

    // Counted before the comparison, so the prompt numbers peaks from 1: with two peaks, the first
    // pick reports "Peak 1" and the second starts the fit.
    if (++m_selectedPeaks == m_peaks)
        finalizePeakSelection();
    else
        emit statusText(tr("Peak %1 selected! Click to select a point and double-click/press "
                           "'Enter' to set the position of the next peak!")
                            .arg(m_selectedPeaks));
}

void MultiPeakFitTool::finalizePeakSelection()
{
    // The null pointer tells the destructor that the mouse grab has already been released.
    delete m_reader;
    m_reader = nullptr;
    Plot *plot = m_graph->plotWidget();
    plot->canvas()->releaseMouse();
    if (m_fit->setDataFromCurve(m_curve->title().text())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_fit->fit();
        delete m_fit;
        m_fit = nullptr;
        QApplication::restoreOverrideCursor();
    }
    removePeakLines();
    plot->replot();
    // Stays last: nothing of this object is touched once the graph has been told to drop its tool.
    m_graph->setActiveTool(nullptr);
}
