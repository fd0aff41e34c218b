#ifndef GRID_H
#define GRID_H

#include <QPen>
#include <QStringList>

#include <qwt_plot_grid.h>

class Plot;

/**
 * \brief The grid of a 2D layer: vertical lines at the ticks of its x axis and horizontal ones
 * at the ticks of its y axis, major and minor each with a flag and a pen, and optional lines at
 * x = 0 and y = 0.
 *
 * The vertical lines keep their flags and pens in the toolkit's grid; the horizontal ones have
 * pens of their own here. The zero lines are markers of the plot widget, of which the grid
 * keeps the keys. The layer's project text holds the grid as one "grid" line.
 */
class Grid : public QwtPlotGrid
{
public:
    Grid();

    const QPen &majPenY() const { return m_majPenY; }
    void setMajPenY(const QPen &pen) { m_majPenY = pen; }
    //! The pen of the horizontal lines at minor and medium ticks.
    const QPen &minPenY() const { return m_minPenY; }
    void setMinPenY(const QPen &pen) { m_minPenY = pen; }

    //! Adds or removes the vertical line at x = 0; nothing while the grid is not on a plot
    //! widget.
    void enableZeroLineX(bool on = true);
    //! Adds or removes the horizontal line at y = 0; nothing while the grid is not on a plot
    //! widget.
    void enableZeroLineY(bool on = true);
    bool xZeroLineEnabled() const { return m_xZeroLineKey >= 0; }
    bool yZeroLineEnabled() const { return m_yZeroLineKey >= 0; }

    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;

    //! The "grid" line of the project text, ended by a newline.
    QString saveToString() const;
    //! Restores the fields of a "grid" line, in the current form (21 fields) or the older one
    //! (13 or more) with colour table indexes; a shorter line, or a grid not on a plot widget,
    //! changes nothing.
    void load(const QStringList &fields);
    //! Takes the pens, flags, axes and zero lines of \a other; nothing for null.
    void copy(const Grid *other);

private:
    Plot *plotWidget() const;
    //! Adds or removes the zero line under \a key, vertical for \a orientation Qt::Vertical.
    void enableZeroLine(int &key, Qt::Orientation orientation, bool on);
    //! Lines across the \a orientation direction at \a values, none within 9 pixels of the
    //! canvas edges.
    void drawLines(QPainter *painter, const QRect &canvas, Qt::Orientation orientation,
                   const QwtScaleMap &map, const QList<double> &values) const;

    QPen m_majPenY;
    QPen m_minPenY;
    int m_xZeroLineKey = -1;
    int m_yZeroLineKey = -1;
};

#endif // GRID_H
