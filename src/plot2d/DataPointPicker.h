#ifndef DATAPOINTPICKER_H
#define DATAPOINTPICKER_H

#include <QEventLoop>
#include <QObject>
#include <QPointF>

class Graph;
class QwtPlotCurve;

/**
 * \brief Asks the user for one data point of a layer's curves and waits for it, for code
 * that needs a point there and then.
 */
class DataPointPicker : public QObject
{
    Q_OBJECT

public:
    explicit DataPointPicker(Graph *graph, QObject *parent = nullptr);
    ~DataPointPicker() override;

    //! Waits until the user confirmed a point with a data reader and returns its data values;
    //! (NaN, NaN) when none was confirmed, or at once on a pie layer or one whose curves have
    //! too few points.
    QPointF pick();

protected slots:
    void pointSelected(QwtPlotCurve *curve, int point);

private:
    QEventLoop m_loop;
    Graph *m_graph;
    QPointF m_result;
};

#endif // DATAPOINTPICKER_H
