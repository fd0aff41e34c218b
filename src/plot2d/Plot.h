#ifndef PLOT_H
#define PLOT_H

#include <QList>
#include <QMap>

#include <qwt_plot.h>

class Grid;
class ScaleDraw;
class QwtPlotMarker;
class QwtPlotCurve;

/**
 * \brief The plot widget of one 2D layer.
 *
 * It keeps the layer's items under integer keys, curves and other data items in one map and
 * markers in another; each map counts its keys from 1 and never gives a key twice. It holds
 * the layer's grid and the tick lengths of all four axes, draws the ticks that point into the
 * canvas, frames the plot when it is printed and finds the data point nearest to a pixel.
 *
 * Items inserted here take their antialiasing from the layer, which publishes it as its
 * "antialiasing" property; a plot outside a layer draws them without.
 */
class Plot : public QwtPlot
{
    Q_OBJECT

public:
    //! \a name is not used.
    explicit Plot(QWidget *parent = nullptr, const QString &name = QString());
    ~Plot() override;

    Grid *grid() const { return m_grid; }
    const QMap<int, QwtPlotItem *> &curves() const { return m_curves; }
    const QMap<int, QwtPlotMarker *> &markers() const { return m_markers; }
    QList<int> curveKeys() const { return m_curves.keys(); }
    QList<int> markerKeys() const { return m_markers.keys(); }

    //! Attaches \a item and returns its new curve key.
    int insertCurve(QwtPlotItem *item);
    //! Detaches the item under \a key without deleting it; nothing for an unknown key. A
    //! spectrogram takes its colour bar with it.
    void removeCurve(int key);
    //! The curve under \a key; null when there is none or the item is a spectrogram.
    QwtPlotCurve *curve(int key) const;
    //! Attaches \a marker and returns its new marker key.
    int insertMarker(QwtPlotMarker *marker);
    //! Detaches the marker under \a key without deleting it; nothing for an unknown key.
    void removeMarker(int key);

    //! The key of the curve with the data point nearest to the pixel (\a x, \a y), -1 when no
    //! curve has points. \a dist receives the distance in pixels (100000 without a curve) and
    //! \a point the index of the nearest point (unchanged without a curve). Error bars and
    //! spectrograms are never picked.
    int closestCurve(int x, int y, int &dist, int &point) const;

    //! The length of minor and medium ticks on all axes.
    int minorTickLength() const { return m_minorTickLength; }
    int majorTickLength() const { return m_majorTickLength; }
    //! Stores the lengths; the scale draws keep theirs until the layer sets them.
    void setTickLength(int minorLength, int majorLength);

    //! The scale draw of \a axis; null for an axis outside 0..3.
    ScaleDraw *scaleDraw(int axis) const;

    //! \a type is a ScaleDraw::TickStyle value; nothing for an axis outside 0..3.
    void setMajorTicksType(int axis, int type);
    void setMinorTicksType(int axis, int type);
    //! The tick styles of the four axes; Out for an axis that is not shown.
    QList<int> getMajorTicksType() const;
    QList<int> getMinorTicksType() const;

    //! The pen width of all axes; a negative width counts as 0.
    void setAxesLinewidth(int width);
    int axesLinewidth() const;

    //! The label format of \a axis: 0 automatic, 1 decimal, 2 scientific, 3 any other.
    int axisLabelFormat(int axis) const;
    //! The format character and precision of \a axis; 'g' and 4 for an axis outside 0..3.
    void axisLabelFormat(int axis, char &format, int &precision) const;
    int axisLabelPrecision(int axis) const;
    void setAxisLabelFormat(int axis, char format, int precision);

    QColor frameColor() const;
    QColor paletteBackgroundColor() const;

    //! The space between the widget's frame and its contents, on every side.
    int margin() const;
    //! A negative margin counts as none.
    void setMargin(int margin);

    //! Draws the plot into \a rect of \a painter, framed and filled as the widget is.
    void print(QPainter *painter, const QRect &rect);
    //! The frame and background of a printed plot: a rectangle whose border of the widget's
    //! line width lies inside \a rect.
    void printFrame(QPainter *painter, const QRect &rect) const;

protected:
    void drawItems(QPainter *painter, const QRectF &canvasRect,
                   const QwtScaleMap maps[axisCnt]) const override;

private:
    //! The part of the ticks of \a axis that points into \a canvas.
    void drawInwardTicks(QPainter *painter, const QRect &canvas, const QwtScaleMap &map, int axis,
                         bool minorInward, bool majorInward) const;
    QList<int> ticksTypes(int (ScaleDraw::*style)() const) const;
    bool layerAntialiasing() const;

    Grid *m_grid;
    QMap<int, QwtPlotItem *> m_curves;
    QMap<int, QwtPlotMarker *> m_markers;
    int m_minorTickLength = 5;
    int m_majorTickLength = 9;
    int m_lastMarkerKey = 0;
    int m_lastCurveKey = 0;
};

#endif // PLOT_H
