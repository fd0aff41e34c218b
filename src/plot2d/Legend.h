#ifndef LEGEND_H
#define LEGEND_H

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <qwt_plot_marker.h>
#include <qwt_text.h>

class QwtPlot;

/**
 * \brief A block of text lines on a plot canvas: free texts, time stamps and the legend of a
 * layer.
 *
 * The box stands with its top-left corner at the marker's scale position and is drawn with a
 * margin around the lines, optionally framed (1) or framed with a shadow (2), and filled with
 * the background colour. None of the setters repaints; the caller replots.
 */
class Legend : public QwtPlotMarker
{
public:
    //! \a plot converts between the marker's scale position and canvas pixels.
    explicit Legend(QwtPlot *plot);

    QString text() const;
    //! Plain or rich text, as the text itself reads.
    void setText(const QString &text);
    //! 0 no frame, 1 a rectangle, 2 a rectangle with a shadow; any other style draws neither
    //! frame nor fill.
    int frameStyle() const { return m_frameStyle; }
    void setFrameStyle(int style);
    QColor backgroundColor() const;
    //! A colour equal to the current brush's (black for a fresh marker) keeps the brush, so a
    //! fresh marker stays unfilled.
    void setBackgroundColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QFont font() const;
    void setFont(const QFont &font);

    //! The canvas pixel last given as top-left corner.
    QPoint origin() const { return m_origin; }
    //! Moves the top-left corner to the canvas pixel \a origin.
    void setOrigin(const QPoint &origin);

    //! The box in canvas pixels, one pixel narrower and lower than the one drawn.
    QRect rect() const;

    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;

private:
    //! The sizes of the text lines and of the box around them.
    QSize layoutLines(QList<QSize> &lineSizes) const;
    QStringList lines() const;
    void paintFrame(QPainter *painter, const QRect &box) const;

    QwtPlot *m_plot;
    int m_frameStyle = 0;
    QwtText m_text;
    QPoint m_origin;
};

#endif // LEGEND_H
