#ifndef RESULTPOINTS_H
#define RESULTPOINTS_H

#include <QVector>

#include <qwt_interval.h>
#include <qwt_point_data.h>

/**
 * \brief The points of a result curve, on the arrays that its worksheet columns share.
 *
 * Its bounding rectangle, which the first autoscale asks for, comes from one plain pass over
 * each array instead of a pass that fetches every point through the series interface, which
 * costs several times the result's own arithmetic on a million points. A point whose x or y
 * is not a number has no place on the axes and leaves that side of the rectangle alone.
 */
class ResultPoints : public QwtPointArrayData
{
public:
    ResultPoints(const QVector<double> &x, const QVector<double> &y);
    //! The same for an \a x whose smallest and largest numbers its maker knows, \a xRange,
    //! such as row numbers, and a \a y whose numbers may be known as well, \a yRange: an
    //! invalid range is looked for in the values.
    ResultPoints(const QVector<double> &x, const QVector<double> &y, const QwtInterval &xRange,
                 const QwtInterval &yRange = QwtInterval());

    //! The smallest and largest number among the first \a count \a values; invalid when there
    //! is none, since not-a-number compares false.
    static QwtInterval numberRange(const double *values, size_t count);

    //! The smallest rectangle holding every number of x and of y; of negative size when
    //! either array holds none.
    QRectF boundingRect() const override;

private:
    //! Invalid when the values have to be looked through.
    QwtInterval m_xRange;
    QwtInterval m_yRange;
};

#endif // RESULTPOINTS_H
