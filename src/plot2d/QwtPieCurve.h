#ifndef QWTPIECURVE_H
#define QWTPIECURVE_H

#include "plot2d/DataCurve.h"

#include <QColor>
#include <QRectF>
#include <QString>

/**
 * \brief A pie chart of one worksheet column: a slice per value, its angle the value's share
 * of the sum, filled with the next colour of the colour table.
 *
 * The pie stands in the middle of the rectangle it is drawn into and grows and shrinks with
 * it: at the radius 100 it fills 80 % of the smaller side, at 50 half as much, and it never
 * reaches beyond the rectangle. The first slice starts at 12 o'clock and the others follow
 * clockwise. The curve's pen outlines
 * the slices and the style of its brush is their pattern.
 */
class QwtPieCurve : public DataCurve
{
public:
    //! Reads nothing: the creator calls loadData(). A negative \a endRow is the table's last
    //! row.
    QwtPieCurve(Table *table, const QString &name, int startRow = 0, int endRow = -1);

    //! The colour of slice \a index, counted on from firstColor() around the colour table.
    QColor color(int index) const;
    void setBrushStyle(Qt::BrushStyle style);

    //! In pixels of a canvas whose smaller side is 250 pixels: 100 fills 80 % of that side.
    int radius() const { return m_radius; }
    void setRadius(int radius) { m_radius = radius; }
    //! The colour table index of the first slice.
    int firstColor() const { return m_firstColor; }
    void setFirstColor(int index) { m_firstColor = index; }
    //! The x value one radius left of the middle of the canvas, as updateBoundingRect() last
    //! found it.
    double leftEdge() const { return m_leftEdge; }
    //! Finds leftEdge() on the plot the pie is on; nothing when it is on none.
    void updateBoundingRect();

    //! The values of the rows that hold a number, possibly none; a pie never leaves its layer
    //! on a load.
    bool loadData() override;

    //! Slices \a from to \a to in \a canvasRect; nothing when their values add up to zero or
    //! to no number, since they then have no share of a whole.
    void drawPie(QPainter *painter, const QRectF &canvasRect, int from, int to) const;

protected:
    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

private:
    int m_radius = 100;
    int m_firstColor = 0;
    double m_leftEdge = 0.0;
};

#endif // QWTPIECURVE_H
