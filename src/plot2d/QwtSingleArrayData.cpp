#include "plot2d/QwtSingleArrayData.h"

QwtSingleArrayData::QwtSingleArrayData(double x, const QVector<double> &values)
    : m_values(values), m_x(x)
{ }

size_t QwtSingleArrayData::size() const
{
    return size_t(m_values.size());
}

QPointF QwtSingleArrayData::sample(size_t i) const
{
    return QPointF(m_x, i < size() ? m_values.at(int(i)) : 0.0);
}

QRectF QwtSingleArrayData::boundingRect() const
{
    // The toolkit marks a rectangle not computed yet by a negative width.
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}
