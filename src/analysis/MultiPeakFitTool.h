#ifndef MULTIPEAKFITTOOL_H
#define MULTIPEAKFITTOOL_H

#include "analysis/MultiPeakFit.h"
#include "plot2d/PlotToolInterface.h"

#include <QList>
#include <QObject>

class AnalysisHost;
class DataPickerTool;
class Graph;
class QwtPlotCurve;

/**
 * \brief Lets the user pick the positions of a number of peaks on one curve, then fits that
 * many peaks with the picked points as starting values.
 *
 * Each picked peak is marked by a green dashed vertical line while picking goes on; the
 * lines go when the fit has run, and the tool ends itself.
 */
class MultiPeakFitTool : public QObject, public PlotToolInterface
{
    Q_OBJECT

public:
    //! The fit takes its peak curves and its result curve from the settings of \a host.
    MultiPeakFitTool(Graph *graph, AnalysisHost *host, MultiPeakFit::PeakProfile profile, int peaks,
                     const QObject *statusTarget = nullptr, const char *statusSlot = "");
    ~MultiPeakFitTool() override;

    int rtti() const override { return MultiPeakFit; }

signals:
    void statusText(const QString &text);

public slots:
    //! Takes point \a point of \a curve as the next peak; points of other curves than the
    //! first one picked are ignored.
    void selectPeak(QwtPlotCurve *curve, int point);

private:
    void finalizePeakSelection();
    //! Removes and deletes the peak lines still on the plot.
    void removePeakLines();

    int m_peaks;
    int m_selectedPeaks = 0;
    DataPickerTool *m_reader;
    class MultiPeakFit *m_fit;
    QwtPlotCurve *m_curve = nullptr;
    //! The keys of the peak lines, so that only they go.
    QList<int> m_markerKeys;
};

#endif // MULTIPEAKFITTOOL_H
