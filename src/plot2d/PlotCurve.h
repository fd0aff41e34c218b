#ifndef PLOTCURVE_H
#define PLOTCURVE_H

#include <qwt_plot_curve.h>

class QPainter;
class QwtScaleMap;

/**
 * \brief The base of every curve of a 2D layer: a toolkit curve that records which kind of
 * plot it is, as a Graph::CurveType value.
 *
 * Every curve class keeps the toolkit's curve run-time type, so the recorded type is what tells
 * error bars, bars or pies from lines. Its bounding rectangle makes room for the symbols, so
 * that autoscaled axes never cut a symbol at the first or last point in half.
 */
class PlotCurve : public QwtPlotCurve
{
public:
    //! A line curve (type 0).
    explicit PlotCurve(const QString &title = QString());

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

    //! The rectangle of the points, widened on every side by the symbol's width and one more
    //! pixel on the canvas of the curve's plot. Without a symbol or a plot, that of the points.
    //! On a logarithmic axis only the points that have a place on it count.
    QRectF boundingRect() const override;

protected:
    //! Which axes of a curve are logarithmic: on such an axis a value at or below 0 has no
    //! place.
    struct LogAxes {
        bool x = false;
        bool y = false;
        bool any() const { return x || y; }
        bool places(const QPointF &point) const
        {
            return (!x || point.x() > 0) && (!y || point.y() > 0);
        }
    };
    //! Those of the maps the curve is drawn with.
    static LogAxes logAxes(const QwtScaleMap &xMap, const QwtScaleMap &yMap);
    //! Those of the plot the curve is on; none without a plot.
    LogAxes logAxes() const;
    //! The rectangle of the points that have a place on the curve's axes; the toolkit's
    //! rectangle of all points when no axis is logarithmic.
    QRectF placedPointsRect() const;

    //! On a logarithmic axis the points without a place on it are left out: each run of
    //! points between them is drawn as a curve of its own, so that a line has a gap there.
    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

    //! On whole pixels, without a fit or a fill, the run of consecutive points that falls in
    //! one pixel column is drawn as its first, lowest, highest and last point: the same pixels,
    //! whatever the number of points, so that a dense line costs its points and not the
    //! pixels of every segment. Otherwise as the toolkit draws it. The toolkit's polygon
    //! clipping is not used on this way: it drops segments of a line that turns back on
    //! itself within a pixel column; the paint engine clips each segment exactly instead.
    void drawLines(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                   const QRectF &canvasRect, int from, int to) const override;

    //! Brings the point range \a from to \a to within the points, a negative \a to meaning
    //! the last one; false when there is no point.
    bool clampRange(int &from, int &to) const;
    //! The pixel nearest to \a value on \a map, halves away from zero: curves draw on whole
    //! pixels.
    static int pixel(const QwtScaleMap &map, double value);
    //! The pixel nearest to \a point, each coordinate as pixel() of one map gives it.
    static QPoint pixel(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QPointF &point);
    //! A rectangle whose outline covers the pixels from (\a left, \a top) to (\a right,
    //! \a bottom), both corners included, in the painter's pen and brush.
    static void drawPixelRect(QPainter *painter, int left, int top, int right, int bottom);

private:
    int m_type = 0;
};

#endif // PLOTCURVE_H
