#ifndef BOXCURVE_H
#define BOXCURVE_H

#include "plot2d/DataCurve.h"

class QwtScaleMap;

/**
 * \brief A box-and-whisker figure that sums up the values of one worksheet column.
 *
 * The box spans two statistics of the values (percentiles, or the mean plus and minus a
 * multiple of the standard deviation or standard error), the whiskers two further ones; a
 * median line crosses the box, and symbols mark the minimum, the maximum, the 1st and 99th
 * percentiles and the mean. The values are kept sorted in a QwtSingleArrayData whose one x
 * value is the box's position. The title names the column; there is no X column.
 */
class BoxCurve : public DataCurve
{
public:
    enum BoxStyle { NoBox = 0, Rectangle = 1, Diamond = 2, PercentileBox = 3, Notch = 4 };
    //! The statistics that bound the box or the whiskers. Types from Percentile25To75 to
    //! MinToMax fix their coefficient; as a box range NoRange acts as UserPercentile.
    enum RangeType {
        NoRange = 0,
        StandardDeviation = 1, //!< mean -/+ coefficient times the standard deviation
        StandardError = 2, //!< mean -/+ coefficient times the standard error
        Percentile25To75 = 3, //!< percentiles 100 - coefficient and coefficient, and so on
        Percentile10To90 = 4,
        Percentile5To95 = 5,
        Percentile1To99 = 6,
        MinToMax = 7,
        UserPercentile = 8
    };

    //! At x = 0 without values; reads nothing until loadData().
    BoxCurve(Table *table, const QString &name, int startRow = 0, int endRow = -1);

    //! Takes the styles, ranges and width of \a other.
    void copy(const BoxCurve *other);

    // Redrawing is the caller's.
    int boxStyle() const { return m_boxStyle; }
    void setBoxStyle(int style) { m_boxStyle = style; }
    //! A percentile box always spans percentiles 10 to 90.
    void setBoxRange(int type, double coefficient);
    int boxRangeType() const { return m_boxRangeType; }
    double boxRange() const { return m_boxRangeCoeff; }
    void setWhiskersRange(int type, double coefficient);
    int whiskersRangeType() const { return m_whiskersRangeType; }
    double whiskersRange() const { return m_whiskersRangeCoeff; }
    //! In percent of one x unit.
    int boxWidth() const { return m_boxWidth; }
    void setBoxWidth(int width) { m_boxWidth = width; }

    // Symbol styles of the markers; -1 draws none.
    int minStyle() const { return m_minStyle; }
    void setMinStyle(int style) { m_minStyle = style; }
    int maxStyle() const { return m_maxStyle; }
    void setMaxStyle(int style) { m_maxStyle = style; }
    int meanStyle() const { return m_meanStyle; }
    void setMeanStyle(int style) { m_meanStyle = style; }
    int p99Style() const { return m_p99Style; }
    void setP99Style(int style) { m_p99Style = style; }
    int p1Style() const { return m_p1Style; }
    void setP1Style(int style) { m_p1Style = style; }

    //! The x value of the box.
    double position() const;

    //! Reads and sorts the column at the box's position. False, after leaving the layer and
    //! with no values left, when the row range is empty or gives no number.
    bool loadData() override;

    //! The values at x, widened by 0.5 along x and by a fifth of their spread up and down.
    QRectF boundingRect() const override;

    //! Draws the whole box for any range of points.
    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

protected:
    //! The box, its whiskers and its median line for the \a count sorted \a values.
    void drawBox(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                 const double *values, int count) const;
    //! The markers of the statistics, drawn over the box in the curve's symbol.
    void drawSymbols(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                     const double *values, int count) const;

private:
    int m_minStyle;
    int m_maxStyle;
    int m_meanStyle;
    int m_p99Style;
    int m_p1Style;
    double m_boxRangeCoeff = 75.0;
    double m_whiskersRangeCoeff = 95.0;
    int m_boxStyle = Rectangle;
    int m_boxWidth = 80;
    int m_boxRangeType = Percentile25To75;
    int m_whiskersRangeType = Percentile5To95;
};

#endif // BOXCURVE_H
