#ifndef LEGEND_H
#define LEGEND_H

#include "plot2d/PlotEnrichement.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <qwt_text.h>

class Graph;
class Plot;
class QwtPlotCurve;

/**
 * \brief A block of text lines on a plot canvas: free texts, time stamps and the legend of a
 * layer.
 *
 * The box stands with its top-left corner at the marker's scale position and is drawn with a
 * margin around the lines, optionally framed (1) or framed with a shadow (2), and filled with
 * the background colour. A line may start with a code that draws a sample of a curve of the
 * layer before its text: "\c{n}" or "\l(n)" for curve n (1-based), "\p{n}" for slice n of a
 * pie; "%(n)" in a line stands for the title of curve n. None of the setters repaints; the
 * caller replots.
 */
class Legend : public PlotEnrichement
{
public:
    //! \a plot converts between the marker's scale position and canvas pixels; its parent
    //! layer, if any, has the curves the samples show.
    explicit Legend(Plot *plot);

    QString text() const;
    //! The text without its lines that show the sample of a curve or a pie slice, such as a
    //! template keeps, having no curves to show.
    QString textWithoutSamples() const;
    //! Plain or rich text, as the text itself reads.
    void setText(const QString &text);
    //! 0 no frame, 1 a rectangle, 2 a rectangle with a shadow; any other style draws neither
    //! frame nor fill.
    int frameStyle() const { return m_frameStyle; }
    void setFrameStyle(int style);
    QColor backgroundColor() const;
    //! A colour equal to the current brush's keeps the brush. A fresh marker's brush is empty
    //! and black, so opaque black leaves it unfilled, as stored files expect.
    void setBackgroundColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QFont font() const;
    void setFont(const QFont &font);
    //! In degrees; kept with the marker, not used in drawing.
    int angle() const { return m_angle; }
    void setAngle(int angle) { m_angle = angle; }

    //! The canvas pixel last given as top-left corner.
    QPoint origin() const { return m_origin; }
    //! Moves the top-left corner to the canvas pixel \a origin.
    void setOrigin(const QPoint &origin);
    //! Moves the top-left corner to the scale position (\a x, \a y) and keeps its pixel as
    //! the origin; nothing when the marker stands there already.
    void setOriginCoord(double x, double y);
    //! After a rescale, puts the marker back at its origin when the origin's scale values lie
    //! within both axes; otherwise it keeps its scale position, and the origin stays as the
    //! place to return to.
    void updateOrigin();

    //! The box in canvas pixels, one pixel narrower and lower than the one drawn.
    QRect rect() const override;
    //! rect() in scale values.
    QRectF boundingRect() const override;

    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;

    //! What \a line shows: the text after its sample code, with the first "%(n)" replaced by
    //! the title of curve n where that curve exists.
    QString displayText(const QString &line) const;
    //! The width of the column of samples: the widest symbol of the curves named by curve
    //! codes, within 3..15 pixels; a pie slice line sets it to 10.
    int sampleWidth() const;

private:
    QStringList lines() const;
    Graph *layer() const;
    //! The display text of \a line in the marker's font and colour.
    QwtText lineText(const QString &line) const;
    //! The text of a line with a sample code starts after the sample column.
    int indent(const QString &line, int sampleWidth) const;
    //! The vertical centres of the lines of a box whose top is \a top, and the box's size.
    QList<int> layoutLines(int top, int sampleWidth, int &width, int &height) const;
    void paintFrame(QPainter *painter, const QRect &box) const;
    void paintSamples(QPainter *painter, const QRect &box, const QList<int> &centres,
                      int sampleWidth) const;
    //! The sample of the layer's curve at \a index, \a length long, starting at \a start.
    void paintCurveSample(QPainter *painter, const Graph *layer, int index, const QPoint &start,
                          int length) const;
    //! A box in the colour of slice \a slice of the layer's pie.
    void paintPieSample(QPainter *painter, const Graph *layer, int slice, const QPoint &start,
                        int length) const;
    //! An arrow in the look of the vector curve at \a index, its head at the end.
    void paintVectorSample(QPainter *painter, const Graph *layer, int index, const QPoint &start,
                           int length) const;
    void paintLines(QPainter *painter, const QRect &box, const QList<int> &centres,
                    int sampleWidth) const;

    Plot *m_plot;
    int m_frameStyle = 0;
    int m_angle = 0;
    QwtText m_text;
    QPoint m_origin;
};

#endif // LEGEND_H
