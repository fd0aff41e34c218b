/*
 * Draws error bars on the points of a master curve and keeps the two curves linked. Setting a
 * master copies its axes and rows and loads at once; loadData() then reads the master's two
 * columns together with the error column, so that sample i and m_errors[i] belong to the same row.
 * boundingRect() works on these values in scale units, while drawSeries() converts them to pixels,
 * adds the shift of a bar master and leaves room for the symbol. Direction 1 means errors of Y,
 * and the other value errors of X, throughout.
 */
#include "plot2d/QwtErrorPlotCurve.h"

#include "plot2d/Graph.h"
#include "plot2d/QwtBarCurve.h"
#include "table/Table.h"

#include <QPainter>
#include <QPolygonF>

#include <qwt_painter.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

QwtErrorPlotCurve::QwtErrorPlotCurve(int direction, Table *table, const QString &name)
    : DataCurve(table, QString(), name), m_direction(direction)
{
    // This type keeps the picking tools off the curve: PlotToolInterface::selectable() refuses it.
    setType(Graph::ErrorBars);
}

QwtErrorPlotCurve::QwtErrorPlotCurve(Table *table, const QString &name)
    : QwtErrorPlotCurve(1, table, name)
{ }

QwtErrorPlotCurve::~QwtErrorPlotCurve()
{
    // The master keeps a pointer to this curve in its list, which would dangle after the
    // destruction.
    if (m_master)
        m_master->removeErrorBars(this);
}

void QwtErrorPlotCurve::copy(const QwtErrorPlotCurve *other)
{
    m_capLength = other->m_capLength;
    m_direction = other->m_direction;
    m_plusSide = other->m_plusSide;
    m_minusSide = other->m_minusSide;
    m_throughSymbol = other->m_throughSymbol;
    setPen(other->pen());
    m_errors = other->m_errors;
}

void QwtErrorPlotCurve::setMasterCurve(DataCurve *master)
{
    // Returning for the current master also keeps this curve from being entered twice in its list.
    if (!master || master == m_master)
        return;
    if (m_master)
        m_master->removeErrorBars(this);
    m_master = master;
    master->m_errorBars.append(this);
    setAxes(master->xAxis(), master->yAxis());
    m_startRow = master->m_startRow;
    m_endRow = master->m_endRow;
    // Loading comes last because it finds its columns through m_master and reads them for the axes
    // just taken over.
    loadData();
}

double QwtErrorPlotCurve::errorValue(int point) const
{
    // Both checks matter: copy() takes the errors without the points, so the two may differ in
    // length until the next load. A point without a stored error counts as 0.
    return point >= 0 && point < int(dataSize()) ? m_errors.value(point, 0.0) : 0.0;
}

void QwtErrorPlotCurve::setWidth(int width)
{
    QPen barsPen = pen();
    barsPen.setWidth(width);
    setPen(barsPen);
}

void QwtErrorPlotCurve::setColor(const QColor &color)
{
    QPen barsPen = pen();
    barsPen.setColor(color);
    setPen(barsPen);
}

bool QwtErrorPlotCurve::loadData()
{
    Table *masterTable = m_master ? m_master->table() : nullptr;
    // Without a master or its table the points and errors loaded before stay as they are, and the
    // curve stays on the layer.
    if (!masterTable)
        return false;
    Column *xColumn = masterTable->column(m_master->xColumnName());
    Column *yColumn = masterTable->column(m_master->title().text());
    Column *errorColumn = table() ? table()->column(title().text()) : nullptr;
    if (!xColumn || !yColumn || !errorColumn) {
        remove();
        return false;
    }

    // Horizontal bars lay the master's Y values out along the x axis.
    QList<Column *> columns{xColumn, yColumn, errorColumn};
    if (m_master->type() == Graph::HorizontalBars)
        columns.swapItemsAt(0, 1);
    // The error column is read for the axis its bars run along, y for direction 1 and x otherwise.
    // The order of the axes matches the columns after the swap.
    const QList<QVector<double>> data =
        loadColumnData(columns, {xAxis(), yAxis(), m_direction == 1 ? yAxis() : xAxis()});
    if (data.first().isEmpty()) {
        remove();
        return false;
    }
    setSamples(data.at(0), data.at(1));
    m_errors = data.at(2);
    return true;
}

bool QwtErrorPlotCurve::updateData(Table *table, const QString &columnName)
{
    if (table != this->table() || columnName != title().text())
        return false;
    // True tells the caller that the column is this curve's error column, not that the load
    // succeeded.
    loadData();
    return true;
}

QString QwtErrorPlotCurve::plotAssociation() const
{
    if (!m_master)
        return QString();
    return m_master->xColumnName() + QStringLiteral("(X),") + m_master->title().text()
           + QStringLiteral("(Y),") + title().text()
           + (m_direction == 1 ? QStringLiteral("(yErr)") : QStringLiteral("(xErr)"));
}

bool QwtErrorPlotCurve::associatesColumn(const QString &name) const
{
    return (m_master && m_master->associatesColumn(name)) || name == title().text();
}

QRectF QwtErrorPlotCurve::boundingRect() const
{
    const int points = int(dataSize());
    if (points == 0)
        return QwtPlotCurve::boundingRect();
    const LogAxes log = logAxes();
    QPolygonF ends;
    ends.reserve(2 * points);
    for (int i = 0; i < points; ++i) {
        const QPointF point = sample(size_t(i));
        if (!log.places(point))
            continue;
        // The error becomes a vector along the bars, so that one addition and one subtraction give
        // both ends. The point (2, 5) with a Y error of 3 adds (2, 8) and (2, 2); with an error of
        // 7 on a logarithmic y axis only (2, 12) is added.
        const QPointF error =
            m_direction == 1 ? QPointF(0, errorValue(i)) : QPointF(errorValue(i), 0);
        ends << point + error;
        // An end at or below 0 has no place on a logarithmic scale: the bar runs off it.
        if (log.places(point - error))
            ends << point - error;
    }
    // The negative extents make the rectangle invalid, which is how Qwt items say that they have
    // no bounds to contribute to autoscaling.
    return ends.isEmpty() ? QRectF(1.0, 1.0, -2.0, -2.0) : ends.boundingRect();
}

QPointF QwtErrorPlotCurve::masterOffset() const
{
    // The cast also yields null when there is no master, so one test covers both that and a master
    // without bars.
    const auto *bars = dynamic_cast<const QwtBarCurve *>(m_master);
    if (!bars)
        return QPointF();
    switch (bars->type()) {
    case Graph::VerticalBars:
        return QPointF(bars->dataOffset(), 0);
    case Graph::HorizontalBars:
        return QPointF(0, bars->dataOffset());
    default:
        return QPointF();
    }
}

int QwtErrorPlotCurve::symbolGap() const
{
    const QwtSymbol *symbol = m_master ? m_master->symbol() : nullptr;
    if (!symbol || symbol->style() == QwtSymbol::NoSymbol)
        return 0;
    return symbol->size().height() / 2;
}

void QwtErrorPlotCurve::drawSeries(QPainter *painter, const QwtScaleMap &xMap,
                                   const QwtScaleMap &yMap, const QRectF &, int from, int to) const
{
    if (!painter || !clampRange(from, to))
        return;

    painter->save();
    painter->setPen(pen());

    // Positions along the bars and across them, on the value axis of the errors and the other.
    const bool vertical = m_direction == 1;
    const QwtScaleMap &alongMap = vertical ? yMap : xMap;
    const QwtScaleMap &acrossMap = vertical ? xMap : yMap;
    auto draw = [painter, vertical](int along1, int across1, int along2, int across2) {
        if (vertical)
            QwtPainter::drawLine(painter, across1, along1, across2, along2);
        else
            QwtPainter::drawLine(painter, along1, across1, along2, across2);
    };
    // Taken from the maps being painted with, so that the test for a place on the scale agrees
    // with the pixels computed below.
    const LogAxes log = logAxes(xMap, yMap);
    const bool logarithmic = vertical ? log.y : log.x;
    const double scaleBottom = qMin(alongMap.s1(), alongMap.s2());
    const QPointF offset = masterOffset();
    const int gap = symbolGap();
    const int halfCap = m_capLength / 2;

    for (int i = from; i <= to; ++i) {
        // A point without a place on a logarithmic scale has no bar either.
        if (!log.places(sample(size_t(i))))
            continue;
        // The shift is added only after the test on the unshifted sample. It acts across the bars
        // when they run along the master's bars, and then leaves value untouched.
        const QPointF point = sample(size_t(i)) + offset;
        const double value = vertical ? point.y() : point.x();
        const double error = errorValue(i);
        const int at = pixel(alongMap, value);
        const int across = pixel(acrossMap, vertical ? point.x() : point.y());
        const int high = pixel(alongMap, value + error);
        // What lies at or below zero is not on a logarithmic scale: the bar runs to the end
        // of the axis, and no cap pretends it ends there.
        const bool offScale = logarithmic && value <= error;
        // On a logarithmic axis a value of 5 with an error of 3 ends at 2; a value of 2 with the
        // same error would end at -1, so the bar runs to the smaller end of the scale and its
        // lower cap is left out.
        const int low = pixel(alongMap, offScale ? scaleBottom : value - error);
        auto bar = [&](int start, int end) {
            draw(start, across, end, across);
        };

        if (m_plusSide)
            draw(high, across - halfCap, high, across + halfCap);
        if (m_minusSide && !offScale)
            draw(low, across - halfCap, low, across + halfCap);

        // Through the symbol the sides join into one line or start at the point itself. Otherwise
        // each side starts gap pixels away from the point and is drawn only if it reaches beyond
        // the symbol; the caps above do not depend on this.
        if (m_throughSymbol) {
            if (m_plusSide && m_minusSide)
                bar(low, high);
            else if (m_plusSide)
                bar(at, high);
            else if (m_minusSide)
                bar(low, at);
        } else if (low < high) {
            // Pixels grow with the values.
            if (m_plusSide && at + gap < high)
                bar(at + gap, high);
            if (m_minusSide && low < at - gap)
                bar(at - gap, low);
        } else {
            // Pixels shrink as values grow, as on an upward y axis. With at = 100, gap = 4, high =
            // 80 and low = 120, the plus side runs from 96 to 80 and the minus side from 104 to
            // 120. With high = 97 the bar would end inside the symbol, so no line is drawn. Equal
            // ends come here too and draw nothing.
            if (m_plusSide && high < at - gap)
                bar(at - gap, high);
            if (m_minusSide && at + gap < low)
                bar(at + gap, low);
        }
    }
    painter->restore();
}
