#ifndef QWTBARCURVE_H
#define QWTBARCURVE_H

#include "plot2d/DataCurve.h"

/**
 * \brief A bar chart of two worksheet columns: one rectangle per point, standing on zero.
 *
 * Vertical bars stand at the X values and are as long as the Y values; horizontal bars lie at
 * the Y values and are as long as the X values. All bars are as wide as the smallest distance
 * between neighbouring points, less a gap, and may be moved off their points by an offset.
 * The curve draws no line and no symbols: a black outline and a red fill until a layout says
 * otherwise.
 */
class QwtBarCurve : public DataCurve
{
public:
    enum Orientation { Vertical = 0, Horizontal = 1 };

    //! Reads nothing: the creator calls loadData().
    QwtBarCurve(Orientation orientation, Table *table, const QString &xColumnName,
                const QString &name, int startRow = 0, int endRow = -1);

    //! Takes gap, offset and orientation of \a other.
    void copy(const QwtBarCurve *other);

    Orientation orientation() const { return m_orientation; }
    //! Percent of the step between neighbouring bars that is left empty.
    int gap() const { return m_gap; }
    //! Redraws nothing.
    void setGap(int gap);
    //! Percent of the bar width by which the bars move towards larger pixel coordinates: right
    //! for vertical bars, down for horizontal ones.
    int offset() const { return m_offset; }
    //! Redraws nothing.
    void setOffset(int offset);

    //! How far the bar centres lie from their points, in units of the position axis, on the
    //! plot's canvas as it is; 0 while the canvas has no size.
    double dataOffset() const;

    //! The points' rectangle, widened along the position axis by its extent divided by the
    //! number of points on each side.
    QRectF boundingRect() const override;

    //! Draws the bars of the points \a from to \a to (all up to the last for a negative
    //! \a to) in the curve's pen and brush.
    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

protected:
    //! The bars of the points \a from to \a to, both valid indexes; the painter holds the
    //! curve's pen and brush.
    virtual void drawBars(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                          int from, int to) const;

    //! The width that \a step leaves for a bar once the gap is taken off, in pixels.
    double barWidth(int step) const;

private:
    //! The smallest pixel distance between the positions of neighbouring points \a from to
    //! \a to on \a map; for a single point that of the whole curve, or one axis unit for a
    //! curve of one point.
    int barStep(const QwtScaleMap &map, int from, int to) const;
    //! The value along the position axis of point \a i.
    double position(int i) const;

    int m_gap = 0;
    int m_offset = 0;
    Orientation m_orientation;
};

#endif // QWTBARCURVE_H
