/*
 * Turns a worksheet column into samples and paints them as pie slices. loadData() collects the
 * rows that hold numbers and stores each value as both x and y. A draw request reaches
 * drawSeries(), which settles the index range and hands it to drawPie(), where only the y values
 * count. Size and place come from the rectangle passed in, so drawing ignores the scale maps; only
 * updateBoundingRect() uses the plot's x map.
 */
#include "plot2d/QwtPieCurve.h"

#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"

#include <QLocale>
#include <QPainter>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <cmath>

namespace {

// QPainter counts angles in sixteenths of a degree, anticlockwise from 3 o'clock.
constexpr int fullCircle = 5760;
// 4320 / 16 is 270 degrees; drawPie() negates it, and -270 degrees is the same direction as +90,
// the top of the circle.
constexpr int twelveOClock = 4320;

} // namespace

QwtPieCurve::QwtPieCurve(Table *table, const QString &name, int startRow, int endRow)
    : DataCurve(table, QString(), name, startRow, endRow)
{
    setType(Graph::Pie);
    setPen(QPen(Qt::black, 1, Qt::SolidLine));
    setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

QColor QwtPieCurve::color(int index) const
{
    // The remainder wraps round: with 10 colours and a first colour of 8, slice 3 gets colour 1.
    return ColorBox::color((m_firstColor + index) % ColorBox::numPredefinedColors());
}

void QwtPieCurve::setBrushStyle(Qt::BrushStyle style)
{
    QBrush pattern = brush();
    if (pattern.style() == style)
        return;
    pattern.setStyle(style);
    setBrush(pattern);
}

void QwtPieCurve::updateBoundingRect()
{
    if (!plot())
        return;
    const QwtScaleMap map = plot()->canvasMap(xAxis());
    // For p1 = 0 and p2 = 401 the middle is pixel 200; at radius 100, pixel 100 is converted back
    // to an x value.
    m_leftEdge = map.invTransform(std::trunc((map.p1() + map.p2()) * 0.5) - m_radius);
}

bool QwtPieCurve::loadData()
{
    QVector<double> values;
    const Column *column = table() ? table()->column(title().text()) : nullptr;
    if (column) {
        values.reserve(qAbs(endRow() - startRow()) + 1);
        const bool texts = column->columnMode() == Kelvaro::Text;
        const int last = qMin(endRow(), column->rowCount() - 1);
        for (int row = qMax(0, startRow()); row <= last; ++row) {
            if (column->isInvalidAt(row))
                continue;
            if (!texts) {
                values.append(column->valueAt(row));
                continue;
            }
            bool ok = false;
            const double value = QLocale().toDouble(column->textAt(row), &ok);
            if (ok)
                values.append(value);
        }
    }
    setSamples(values, values);
    return true;
}

void QwtPieCurve::drawSeries(QPainter *painter, const QwtScaleMap &, const QwtScaleMap &,
                             const QRectF &canvasRect, int from, int to) const
{
    if (!painter || dataSize() == 0)
        return;
    drawPie(painter, canvasRect, from, to < 0 ? int(dataSize()) - 1 : to);
}

void QwtPieCurve::drawPie(QPainter *painter, const QRectF &canvasRect, int from, int to) const
{
    // The rectangle drawn into, not the widget, so that an export at another size holds the
    // pie in the middle of its own canvas.
    const QRect canvas = canvasRect.toRect();
    const int side = qMin(canvas.width(), canvas.height());
    // With a side of 250, radius 100 gives 100 pixels; radius 200 would give 200 and is cut to
    // 124.
    const int half = qMin(int(0.4 * side * m_radius / 100.0), (side - 1) / 2);
    if (half <= 0)
        return;
    const QPoint centre((canvas.left() + canvas.right()) / 2, (canvas.top() + canvas.bottom()) / 2);
    const QRect square(centre.x() - half, centre.y() - half, 2 * half, 2 * half);

    double sum = 0.0;
    for (int i = from; i <= to; ++i)
        sum += sample(size_t(i)).y();
    if (sum == 0.0 || !std::isfinite(sum))
        return;

    painter->save();
    int start = twelveOClock;
    for (int i = from; i <= to; ++i) {
        // The sum covers only the slices being drawn: values 1, 1 and 2 get 1440, 1440 and 2880
        // sixteenths.
        const int span = int(sample(size_t(i)).y() / sum * fullCircle);
        painter->setPen(pen());
        painter->setBrush(QBrush(color(i), brush().style()));
        painter->drawPie(square, -start, -span);
        start += span;
    }
    painter->restore();
}
