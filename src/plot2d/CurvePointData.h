#ifndef CURVEPOINTDATA_H
#define CURVEPOINTDATA_H

#include <QRectF>
#include <QVector>

#include <qwt_point_data.h>

/**
 * \brief The points of a curve as two arrays of coordinates, with a bounding rectangle that
 * is measured in one quick pass over the arrays.
 *
 * The toolkit measures the points one virtual call at a time, as long again as reloading a
 * large curve; this walk gives the same rectangle, bit for bit, and skips the points that
 * cannot change it.
 */
class CurvePointData : public QwtPointArrayData
{
public:
    CurvePointData(const QVector<double> &x, const QVector<double> &y);

    QRectF boundingRect() const override;
};

#endif // CURVEPOINTDATA_H
