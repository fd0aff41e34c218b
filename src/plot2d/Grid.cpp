/*
 * Draws a layer's grid, manages its zero lines and moves its settings to and from project text.
 * Drawing takes tick positions from the toolkit's scale divisions, while the zero lines are
 * separate plot markers that draw does not touch. Saving and loading rely on the same field order,
 * so a change to one needs a matching change in the other. Both load and copy set the axes before
 * the zero lines, because a new marker takes the grid's axes at the moment it is made.
 */
#include "plot2d/Grid.h"

#include "plot2d/Plot.h"
#include "widgets/ColorBox.h"

#include <QPainter>

#include <qwt_painter.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_map.h>

#include <cmath>

namespace {

// No grid line comes closer than this to the canvas edges, where it would hide the ticks.
constexpr int edgeGap = 9;

// Project text stores pen styles one below the toolkit's values: 0 solid to 4 dash-dot-dot.
int styleCode(const QPen &pen)
{
    // Qt numbers solid as 1 and dash-dot-dot as 5, so they are stored as 0 and 4.
    return int(pen.style()) - 1;
}

Qt::PenStyle penStyle(int code)
{
    switch (code) {
    case 0:
        return Qt::SolidLine;
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    // Takes 4 and also any code outside the known range, so a number from a file is never cast
    // straight to a pen style.
    default:
        return Qt::DashDotDotLine;
    }
}

QString penFields(const QPen &pen)
{
    // Gives the three fields in the order readPen expects: a solid red pen of width 2 becomes
    // #ff0000, 0 and 2. The colour name leaves out alpha, so transparency is not stored.
    return pen.color().name() + QLatin1Char('\t') + QString::number(styleCode(pen))
           + QLatin1Char('\t') + QString::number(pen.width());
}

//! The pen of \a colour whose style code and width are the fields after \a colourField.
QPen readPen(const QColor &colour, const QStringList &fields, int colourField)
{
    // The colour arrives ready made because the two text forms write it differently. The caller
    // must have checked that two more fields follow colourField.
    return QPen(QBrush(colour), fields[colourField + 2].toInt(),
                penStyle(fields[colourField + 1].toInt()));
}

bool flag(const QString &field)
{
    return field.toInt() != 0;
}

} // namespace

// These pens serve the horizontal lines only. In Qt a width of 0 means a cosmetic pen, one pixel
// wide whatever the painter's scale.
Grid::Grid() : m_majPenY(Qt::blue, 0, Qt::SolidLine), m_minPenY(Qt::gray, 0, Qt::DotLine)
{ }

Plot *Grid::plotWidget() const
{
    // Null when the grid is not attached and also when its plot is not a Plot, so callers test the
    // result before using markers.
    return qobject_cast<Plot *>(const_cast<QwtPlot *>(plot()));
}

void Grid::enableZeroLineX(bool on)
{
    // The key goes by reference, so the call updates the member that xZeroLineEnabled reads.
    enableZeroLine(m_xZeroLineKey, Qt::Vertical, on);
}

void Grid::enableZeroLineY(bool on)
{
    enableZeroLine(m_yZeroLineKey, Qt::Horizontal, on);
}

void Grid::enableZeroLine(int &key, Qt::Orientation orientation, bool on)
{
    Plot *plot = plotWidget();
    // A key of 0 or more means the line exists. Asking for the present state must do nothing,
    // since a second marker would overwrite the key and lose the first.
    if (!plot || on == (key >= 0))
        return;

    if (!on) {
        // The marker is looked up before its removal, because its key finds nothing afterwards;
        // the grid then deletes it and resets the key.
        QwtPlotMarker *line = plot->markers().value(key);
        plot->removeMarker(key);
        delete line;
        key = -1;
        return;
    }

    auto *line = new QwtPlotMarker;
    key = plot->insertMarker(line);
    line->setRenderHint(QwtPlotItem::RenderAntialiased, false);
    line->setAxes(xAxis(), yAxis());
    line->setLineStyle(orientation == Qt::Vertical ? QwtPlotMarker::VLine : QwtPlotMarker::HLine);
    // A vertical line uses only the x value and a horizontal one only y, so one point serves both.
    line->setValue(0.0, 0.0);

    // As wide as the canvas frame, else as the axes that the line ends on.
    int width = 1;
    const auto *canvas = qobject_cast<const QwtPlotCanvas *>(plot->canvas());
    const bool vertical = orientation == Qt::Vertical;
    if (canvas && canvas->lineWidth() != 0)
        width = canvas->lineWidth();
    else if (plot->axisEnabled(vertical ? QwtPlot::yLeft : QwtPlot::xBottom)
             || plot->axisEnabled(vertical ? QwtPlot::yRight : QwtPlot::xTop))
        width = plot->axesLinewidth();
    line->setLinePen(QPen(Qt::black, width, Qt::SolidLine));
}

void Grid::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                const QRectF &canvasRect) const
{
    const QRect canvas = canvasRect.toRect();
    const QwtScaleDiv &xDivision = xScaleDiv();
    const QwtScaleDiv &yDivision = yScaleDiv();

    // Minor lines show whether or not the major lines of their direction do.
    painter->setPen(minorPen());
    if (xMinEnabled()) {
        // Medium ticks have no flag or pen of their own and follow the minor ones.
        drawLines(painter, canvas, Qt::Vertical, xMap, xDivision.ticks(QwtScaleDiv::MinorTick));
        drawLines(painter, canvas, Qt::Vertical, xMap, xDivision.ticks(QwtScaleDiv::MediumTick));
    }
    painter->setPen(m_minPenY);
    if (yMinEnabled()) {
        drawLines(painter, canvas, Qt::Horizontal, yMap, yDivision.ticks(QwtScaleDiv::MinorTick));
        drawLines(painter, canvas, Qt::Horizontal, yMap, yDivision.ticks(QwtScaleDiv::MediumTick));
    }
    // Major lines come after all minor ones, so they stay on top where the two cross.
    painter->setPen(majorPen());
    if (xEnabled())
        drawLines(painter, canvas, Qt::Vertical, xMap, xDivision.ticks(QwtScaleDiv::MajorTick));
    painter->setPen(m_majPenY);
    if (yEnabled())
        drawLines(painter, canvas, Qt::Horizontal, yMap, yDivision.ticks(QwtScaleDiv::MajorTick));
}

void Grid::drawLines(QPainter *painter, const QRect &canvas, Qt::Orientation orientation,
                     const QwtScaleMap &map, const QList<double> &values) const
{
    const bool vertical = orientation == Qt::Vertical;
    const int first = vertical ? canvas.left() : canvas.top();
    const int last = vertical ? canvas.right() : canvas.bottom();
    for (const double value : values) {
        // Rounds to the nearest pixel: 57.4 gives 57 and 57.5 gives 58.
        const int p = int(std::floor(map.transform(value) + 0.5));
        // On a canvas from 0 to 199, only positions 10 to 190 are drawn.
        if (p <= first + edgeGap || p >= last + 1 - edgeGap)
            continue;
        // QRect's bottom and right name the last pixel inside, so one is added to reach the far
        // edge.
        if (vertical)
            QwtPainter::drawLine(painter, p, canvas.top(), p, canvas.bottom() + 1);
        else
            QwtPainter::drawLine(painter, canvas.left(), p, canvas.right() + 1, p);
    }
}

QString Grid::saveToString() const
{
    const auto bit = [](bool on) {
        return on ? QStringLiteral("1") : QStringLiteral("0");
    };
    // Makes 21 fields: the name, four flags, four pens of three fields each from index 5, the zero
    // lines at 17 and 18, and the axes at 19 and 20.
    const QStringList fields = {
        QStringLiteral("grid"),  bit(xEnabled()),         bit(xMinEnabled()),
        bit(yEnabled()),         bit(yMinEnabled()),      penFields(majorPen()),
        penFields(minorPen()),   penFields(m_majPenY),    penFields(m_minPenY),
        bit(xZeroLineEnabled()), bit(yZeroLineEnabled()), QString::number(xAxis()),
        QString::number(yAxis())};
    return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

void Grid::load(const QStringList &fields)
{
    // A line too short for even the oldest form is damaged: reading it would run past its end.
    if (!plotWidget() || fields.size() < 13)
        return;

    QPen majorX, minorX, majorY, minorY;
    int xAxisId = QwtPlot::xBottom;
    int yAxisId = QwtPlot::yLeft;
    bool xZeroLine, yZeroLine;
    // The exact count marks the current form; the pens start at 5, 8, 11 and 14.
    if (fields.size() == 21) {
        majorX = readPen(QColor(fields[5]), fields, 5);
        minorX = readPen(QColor(fields[8]), fields, 8);
        majorY = readPen(QColor(fields[11]), fields, 11);
        minorY = readPen(QColor(fields[14]), fields, 14);
        xZeroLine = flag(fields[17]);
        yZeroLine = flag(fields[18]);
        xAxisId = fields[19].toInt();
        yAxisId = fields[20].toInt();
    } else {
        // The older form has one pair of pens for both directions and colour table indexes.
        majorX = majorY = readPen(ColorBox::color(fields[5].toInt()), fields, 5);
        minorX = minorY = readPen(ColorBox::color(fields[8].toInt()), fields, 8);
        xZeroLine = flag(fields[11]);
        yZeroLine = flag(fields[12]);
        // The older form names its axes only when it has 15 fields; otherwise bottom and left
        // stay.
        if (fields.size() == 15) {
            xAxisId = fields[13].toInt();
            yAxisId = fields[14].toInt();
        }
    }

    setMajorPen(majorX);
    setMinorPen(minorX);
    m_majPenY = majorY;
    m_minPenY = minorY;
    enableX(flag(fields[1]));
    enableXMin(flag(fields[2]));
    enableY(flag(fields[3]));
    enableYMin(flag(fields[4]));
    setXAxis(xAxisId);
    setYAxis(yAxisId);
    enableZeroLineX(xZeroLine);
    enableZeroLineY(yZeroLine);
}

void Grid::copy(const Grid *other)
{
    if (!other)
        return;
    // Unlike load, this needs no plot widget for pens, flags and axes; without one, only the zero
    // lines are left out.
    setMajorPen(other->majorPen());
    setMinorPen(other->minorPen());
    m_majPenY = other->m_majPenY;
    m_minPenY = other->m_minPenY;
    enableX(other->xEnabled());
    enableXMin(other->xMinEnabled());
    enableY(other->yEnabled());
    enableYMin(other->yMinEnabled());
    setAxes(other->xAxis(), other->yAxis());
    enableZeroLineX(other->xZeroLineEnabled());
    enableZeroLineY(other->yZeroLineEnabled());
}
