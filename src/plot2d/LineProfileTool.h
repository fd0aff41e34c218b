#ifndef LINEPROFILETOOL_H
#define LINEPROFILETOOL_H

#include "plot2d/PlotToolInterface.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class Column;
class Graph;
class ImageMarker;
class QImage;

/**
 * \brief Draws a line across the layer's selected picture and hands on the picture's grey
 * levels along it as a table.
 *
 * The widget covers the canvas: a press starts a red rubber line, the release ends it. The
 * grey levels are averaged over a few pixels across the line. The line stays on the layer as
 * a line marker, and the tool ends itself.
 */
class LineProfileTool : public QWidget, public PlotToolInterface
{
    Q_OBJECT

public:
    //! An even \a averagePixels takes the next odd number. Without a selected picture the
    //! user is told so and the tool makes no table.
    LineProfileTool(Graph *graph, int averagePixels);

    int rtti() const override { return LineProfile; }
    int averagePixels() const { return m_averagePixels; }

    //! Hands on the grey levels along the canvas pixels from \a start to \a end.
    void calculateLineProfile(const QPoint &start, const QPoint &end);
    //! The mean grey level of the averagePixels() pixels around (\a x, \a y), along y when
    //! \a acrossY, else along x; 0 for a width that is not positive.
    int averageImagePixel(const QImage &image, int x, int y, bool acrossY) const;
    //! Leaves the line from \a start to \a end on the layer.
    void addLineMarker(const QPoint &start, const QPoint &end);

signals:
    void statusText(const QString &text);
    //! Columns pixel (X), x, y and intensity (Y), handed over to the receiver.
    void createTablePlot(const QString &name, const QString &label, QList<Column *> columns);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_averagePixels;
    ImageMarker *m_target = nullptr;
    QPoint m_dragStart;
    QPoint m_dragOffset;
};

#endif // LINEPROFILETOOL_H
