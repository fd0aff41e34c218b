#ifndef QWTSINGLEARRAYDATA_H
#define QWTSINGLEARRAYDATA_H

#include <QVector>

#include <qwt_series_data.h>

/**
 * \brief Points that all share one x value, one point per value of an array of y values.
 *
 * A box plot keeps the sorted values of its column this way, at the position of its box.
 * The array is shared between copies until one of them changes it.
 */
class QwtSingleArrayData : public QwtSeriesData<QPointF>
{
public:
    QwtSingleArrayData(double x, const QVector<double> &values);

    size_t size() const override;
    //! (x, value \a i); a y of 0 beyond the values.
    QPointF sample(size_t i) const override;
    //! Of zero width at x; invalid without values.
    QRectF boundingRect() const override;

    double x() const { return m_x; }
    const QVector<double> &values() const { return m_values; }

private:
    QVector<double> m_values;
    double m_x;
};

#endif // QWTSINGLEARRAYDATA_H
