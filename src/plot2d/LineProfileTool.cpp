/*
 * Turns one drag across the selected picture into a table of grey levels and a line on the layer.
 * The constructor picks the target, the mouse handlers record the drag and redraw the rubber line,
 * and the release computes the table, adds the line and ends the tool, in that order. Canvas
 * points are checked against the marker's rectangle, converted to picture pixels and joined by
 * single steps along the longer direction.
 */
#include "plot2d/LineProfileTool.h"

#include "core/Kelvaro.h"
#include "core/column/Column.h"
#include "plot2d/ArrowMarker.h"
#include "plot2d/Graph.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Plot.h"
#include "widgets/MessageBoxHook.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

LineProfileTool::LineProfileTool(Graph *graph, int averagePixels)
    : QWidget(graph->plotWidget()->canvas()),
      PlotToolInterface(graph),
      m_averagePixels(averagePixels % 2 ? averagePixels : averagePixels + 1)
{
    // Read before deselectMarker(), which gives up the selection asked for here.
    m_target = dynamic_cast<ImageMarker *>(graph->selectedMarkerPtr());
    if (!m_target)
        MessageBoxHook::show(QMessageBox::Critical, graph->window(), tr("Pixel selection warning"),
                             tr("Please select an image marker first."));
    graph->deselectMarker();
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    show();
    setFocus(Qt::OtherFocusReason);
}

void LineProfileTool::calculateLineProfile(const QPoint &start, const QPoint &end)
{
    if (!m_target)
        return;
    const QRect r = m_target->rect();
    if (!r.contains(start) || !r.contains(end)) {
        MessageBoxHook::show(QMessageBox::Warning, m_graph, tr("Pixel selection warning"),
                             tr("Please select the end line point inside the image rectangle!"));
        return;
    }
    const QImage image = m_target->pixmap().toImage();
    QPoint from = start - r.topLeft();
    QPoint to = end - r.topLeft();
    // A picture drawn at another size than its own: sample its own pixels.
    if (image.size() != r.size()) {
        // In a picture 600 pixels wide drawn 300 wide, 150 becomes 300. The divisors cannot be 0,
        // because an empty rectangle contains no point, and cutting to int keeps the last pixel
        // inside: 299 becomes 598.
        const auto scale = [&image, &r](const QPoint &p) {
            return QPoint(int(double(p.x()) * image.width() / r.width()),
                          int(double(p.y()) * image.height() / r.height()));
        };
        from = scale(from);
        to = scale(to);
    }
    // Bresenham's line, without its first pixel.
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int sx = (to.x() > from.x()) - (to.x() < from.x());
    const int sy = (to.y() > from.y()) - (to.y() < from.y());
    const bool steep = dx < dy;
    const int major = steep ? dy : dx;
    const int minor = steep ? dx : dy;
    // One entry for each step along the longer direction, so a start and end on the same picture
    // pixel give columns without rows.
    QVector<double> pixel(major), xs(major), ys(major), intensity(major);
    int x = from.x();
    int y = from.y();
    // e gathers the minor distance and stays below major. From (0, 0) to (4, 2) it starts at 2,
    // and the steps reach (1, 1), (2, 1), (3, 2) and (4, 2), so the end point is included.
    int e = major / 2;
    for (int i = 0; i < major; ++i) {
        const int c = e + minor;
        const bool minorStep = c >= major;
        e = minorStep ? c - major : c;
        if (steep) {
            x += minorStep ? sx : 0;
            y += sy;
        } else {
            x += sx;
            y += minorStep ? sy : 0;
        }
        pixel[i] = i;
        xs[i] = x;
        ys[i] = y;
        // Averaging runs across the line: along y for a flat line, along x for a steep one.
        intensity[i] = averageImagePixel(image, x, y, !steep);
    }
    auto *pixelColumn = new Column(tr("pixel"), pixel);
    pixelColumn->setPlotDesignation(Kelvaro::X);
    QList<Column *> columns{pixelColumn};
    for (auto *column : {new Column(tr("x"), xs), new Column(tr("y"), ys),
                         new Column(tr("intensity"), intensity)}) {
        column->setPlotDesignation(Kelvaro::Y);
        columns << column;
    }
    emit createTablePlot(tr("Line profile %1").arg(1), QString(), columns);
}

int LineProfileTool::averageImagePixel(const QImage &image, int x, int y, bool acrossY) const
{
    // The constructor turns 0 into 1 but keeps a negative odd width, since -3 % 2 is -1 and counts
    // as true.
    if (m_averagePixels <= 0)
        return 0;
    const int half = (m_averagePixels - 1) / 2;
    int sum = 0;
    for (int k = -half; k <= half; ++k)
        sum += qGray(acrossY ? image.pixel(x, y + k) : image.pixel(x + k, y));
    // Whole-number division drops the fraction: 10, 11 and 11 give 32 / 3 = 10.
    return sum / m_averagePixels;
}

void LineProfileTool::addLineMarker(const QPoint &start, const QPoint &end)
{
    ArrowMarker line;
    line.attach(m_graph->plotWidget());
    line.setStartPoint(start);
    line.setEndPoint(end);
    line.setColor(Qt::red);
    line.setWidth(1);
    line.setStyle(Qt::SolidLine);
    line.drawStartArrow(false);
    line.drawEndArrow(false);
    m_graph->addArrow(&line);
    // The marker is local to this call, so it leaves the plot before the replot and does not take
    // part in it.
    line.detach();
    m_graph->plotWidget()->replot();
}

void LineProfileTool::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragStart = event->pos();
    event->accept();
}

void LineProfileTool::mouseMoveEvent(QMouseEvent *event)
{
    m_dragOffset = event->pos() - m_dragStart;
    repaint();
    event->accept();
}

void LineProfileTool::mouseReleaseEvent(QMouseEvent *event)
{
    calculateLineProfile(m_dragStart, event->pos());
    addLineMarker(m_dragStart, event->pos());
    // Stays last, since it ends the tool and the steps above still use its members.
    m_graph->setActiveTool(nullptr);
}

void LineProfileTool::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 1, Qt::SolidLine));
    painter.drawLine(m_dragStart, m_dragStart + m_dragOffset);
}
