#ifndef CURVEPOINTS_H
#define CURVEPOINTS_H

#include <QPointF>
#include <QVector>

#include <qwt_plot_curve.h>

// Every point of \a curve, in order.
inline QVector<QPointF> curvePoints(const QwtPlotCurve &curve)
{
    QVector<QPointF> all;
    for (size_t i = 0; i < curve.dataSize(); ++i)
        all << curve.sample(i);
    return all;
}

#endif // CURVEPOINTS_H
