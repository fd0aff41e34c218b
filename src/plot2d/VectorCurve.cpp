/*
 * Loads, measures and draws one arrow per usable table row. Loading reads four columns together
 * and stores the first two as the curve's samples and the other two as a parallel series of end
 * values, so after a load the same index in both belongs to the same row. Drawing and the bounding
 * rectangle rely on that pairing, and both take their geometry from arrow(), which turns a pair
 * into start and end points according to the curve type. End values may be absent, and then only
 * the plain curve is drawn and measured.
 */
#include "plot2d/VectorCurve.h"

#include "core/column/Column.h"
#include "plot2d/Graph.h"
#include "table/Table.h"

#include <QLocale>
#include <QPainter>

#include <qwt_painter.h>
#include <qwt_point_data.h>
#include <qwt_scale_map.h>

#include <array>
#include <cmath>

VectorCurve::VectorCurve(VectorStyle style, Table *table, const QString &xColumnName,
                         const QString &name, const QString &endColumn1, const QString &endColumn2,
                         int startRow, int endRow)
    : DataCurve(table, xColumnName, name, startRow, endRow),
      m_xEndColName(endColumn1),
      m_yEndColName(endColumn2)
{
    // The style is kept only as the curve type, which arrow() and plotAssociation() test later.
    setType(style == XYAM ? Graph::VectXYAM : Graph::VectXYXY);
}

VectorCurve::~VectorCurve() = default;

void VectorCurve::setVectorEnd(const QString &xColumnName, const QString &yColumnName)
{
    // Unchanged names return before the table is read, so this call does not pick up edited cells.
    if (xColumnName == m_xEndColName && yColumnName == m_yEndColName)
        return;
    m_xEndColName = xColumnName;
    m_yEndColName = yColumnName;
    // The new names stay even when this load finds no row; the old points and end values then
    // remain beside them.
    loadData();
}

void VectorCurve::setVectorEnd(const QVector<double> &x, const QVector<double> &y)
{
    m_vectorEnd = std::make_unique<QwtPointArrayData>(x, y);
}

void VectorCurve::copy(const VectorCurve *other)
{
    setType(other->type());
    m_filledArrow = other->m_filledArrow;
    m_headLength = other->m_headLength;
    m_headAngle = other->m_headAngle;
    m_position = other->m_position;
    m_pen = other->m_pen;
    // Each curve owns its series, so a new one is built from the other's values; a source without
    // end values clears those held here.
    if (other->m_vectorEnd)
        setVectorEnd(other->m_vectorEnd->xData(), other->m_vectorEnd->yData());
    else
        m_vectorEnd.reset();
}

std::optional<double> VectorCurve::cellValue(const Column *column, int row)
{
    // A row past the column's end counts as empty, and testing that first keeps isInvalidAt() from
    // being asked about it.
    if (row >= column->rowCount() || column->isInvalidAt(row))
        return std::nullopt;
    switch (column->columnMode()) {
    case Kelvaro::Text: {
        bool ok = false;
        // The default locale decides how the text reads: with a decimal comma, "1,5" is 1.5.
        const double value = QLocale().toDouble(column->textAt(row), &ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    case Kelvaro::DateTime:
        return julianDay(column->dateTimeAt(row));
    default:
        // The number itself, not the digits the worksheet shows of it.
        return column->valueAt(row);
    }
}

bool VectorCurve::loadData()
{
    Table *worksheet = table();
    if (!worksheet || endRow() < startRow())
        return false;
    // The order x, y, first end column, second end column fixes the meaning of indexes 0 to 3
    // below. The curve's title doubles as the name of its y column.
    const std::array<const Column *, 4> columns{
        worksheet->column(xColumnName()), worksheet->column(title().text()),
        worksheet->column(m_xEndColName), worksheet->column(m_yEndColName)};
    for (const Column *column : columns) {
        if (!column)
            return false;
    }

    std::array<QVector<double>, 4> values;
    for (QVector<double> &column : values)
        column.reserve(endRow() - startRow() + 1);
    // Both limits are included, and a negative start is raised to 0.
    for (int row = qMax(0, startRow()); row <= endRow(); ++row) {
        std::array<double, 4> cells;
        bool complete = true;
        // The first cell without a value ends the scan and drops the row from all four vectors,
        // which keeps their lengths equal: five rows with one blank angle leave four values in
        // each.
        for (size_t c = 0; complete && c < columns.size(); ++c) {
            const std::optional<double> value = cellValue(columns[c], row);
            complete = value.has_value();
            cells[c] = value.value_or(0.0);
        }
        if (!complete)
            continue;
        for (size_t c = 0; c < columns.size(); ++c)
            values[c].append(cells[c]);
    }
    // Nothing has been replaced up to here, so this return leaves the earlier points and arrows
    // intact.
    if (values[0].isEmpty())
        return false;

    setSamples(values[0], values[1]);
    reloadErrorBars();
    // This is the overload that takes values; the one that takes names would call back into
    // loadData().
    setVectorEnd(values[2], values[3]);
    return true;
}

bool VectorCurve::updateData(Table *table, const QString &columnName)
{
    if (table != this->table())
        return false;
    // A match on any name reloads all four columns, because one edited cell can add or remove a
    // whole row.
    for (const QString &name : {title().text(), xColumnName(), m_xEndColName, m_yEndColName}) {
        if (name == columnName)
            return loadData();
    }
    return false;
}

QString VectorCurve::plotAssociation() const
{
    const bool angles = type() == Graph::VectXYAM;
    return xColumnName() + QStringLiteral("(X),") + title().text() + QStringLiteral("(Y),")
           + m_xEndColName + (angles ? QStringLiteral("(A),") : QStringLiteral("(X),"))
           + m_yEndColName + (angles ? QStringLiteral("(M)") : QStringLiteral("(Y)"));
}

bool VectorCurve::associatesColumn(const QString &name) const
{
    return DataCurve::associatesColumn(name) || name == m_xEndColName || name == m_yEndColName;
}

void VectorCurve::updateColumnNames(const QString &oldName, const QString &newName, bool tableName)
{
    DataCurve::updateColumnNames(oldName, newName, tableName);
    m_xEndColName = followedName(m_xEndColName, oldName, newName, tableName);
    m_yEndColName = followedName(m_yEndColName, oldName, newName, tableName);
}

// The end values must exist and the index must lie within both series; the callers check this
// before they loop.
std::pair<QPointF, QPointF> VectorCurve::arrow(int index) const
{
    const QPointF point = sample(size_t(index));
    const QPointF end = m_vectorEnd->sample(size_t(index));
    if (type() != Graph::VectXYAM)
        return {point, end};
    const double angle = end.x();
    const double magnitude = end.y();
    // An angle of pi/2 with magnitude 2 gives (0, 2). At point (1, 1) the arrow then runs from (1,
    // 1) to (1, 3) on its tail, from (1, 0) to (1, 2) on its middle and from (1, -1) to (1, 1) on
    // its head.
    const QPointF along(magnitude * std::cos(angle), magnitude * std::sin(angle));
    switch (m_position) {
    case Middle:
        return {point - along / 2, point + along / 2};
    case Head:
        return {point - along, point};
    default:
        return {point, point + along};
    }
}

QRectF VectorCurve::boundingRect() const
{
    // The arrows reach beyond the points; symbols need no room of their own here.
    const QRectF points = placedPointsRect();
    // A negative width marks a rectangle without points, whose corners must not be taken for
    // coordinates.
    if (!m_vectorEnd || points.width() < 0)
        return points;
    QPointF low = points.topLeft();
    QPointF high = points.bottomRight();
    // The two series can differ in length, for instance after copy(), which replaces the end
    // values but not the points.
    const int arrows = int(qMin(dataSize(), m_vectorEnd->size()));
    for (int i = 0; i < arrows; ++i) {
        const auto [start, end] = arrow(i);
        for (const QPointF &p : {start, end}) {
            low = QPointF(qMin(low.x(), p.x()), qMin(low.y(), p.y()));
            high = QPointF(qMax(high.x(), p.x()), qMax(high.y(), p.y()));
        }
    }
    return QRectF(low, high);
}

void VectorCurve::drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                             const QRectF &canvasRect, int from, int to) const
{
    if (!painter || dataSize() == 0)
        return;
    // A negative end means the last point. It is resolved here because drawVector() would take it
    // as an empty range.
    if (to < 0)
        to = int(dataSize()) - 1;
    QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);

    painter->save();
    painter->setPen(m_pen);
    // Heads that are not filled show their outline only, whatever brush the painter had.
    painter->setBrush(Qt::NoBrush);
    drawVector(painter, xMap, yMap, from, to);
    painter->restore();
}

void VectorCurve::drawVector(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                             int from, int to) const
{
    if (!m_vectorEnd)
        return;
    const int last = qMin(to, int(qMin(dataSize(), m_vectorEnd->size())) - 1);
    for (int i = qMax(0, from); i <= last; ++i) {
        const auto [start, end] = arrow(i);
        const QPoint startPixel = pixel(xMap, yMap, start);
        const QPoint endPixel = pixel(xMap, yMap, end);
        QwtPainter::drawLine(painter, startPixel, endPixel);
        drawArrowHead(painter, startPixel, endPixel);
    }
}

void VectorCurve::drawArrowHead(QPainter *painter, const QPoint &start, const QPoint &end) const
{
    painter->save();
    painter->translate(end);
    // Screen y grows downwards, so an arrow up the screen turns the head by -90 degrees.
    double rotation;
    if (start.x() == end.x()) {
        rotation = end.y() < start.y() ? -90.0 : -270.0;
    } else {
        // Dividing by -pi gives the counterclockwise angle on screen, and the negation below turns
        // it back into the clockwise one that QPainter expects. From pixel (0, 0) to (10, 10), t
        // is -45, then 315, and the rotation of -315 equals a turn by 45.
        double t = std::atan2(end.y() - start.y(), end.x() - start.x()) * 180.0 / (-M_PI);
        if (t < 0)
            t += 360.0;
        rotation = -t;
    }
    painter->rotate(rotation);

    if (m_filledArrow)
        painter->setBrush(QBrush(m_pen.color(), Qt::SolidPattern));
    QwtPainter::drawPolygon(painter, arrowHead());
    painter->restore();
}

QPolygon VectorCurve::arrowHead() const
{
    // A length of 4 and an angle of 45 degrees give a half width of 4, so the back corners are
    // (-4, 4) and (-4, -4).
    const int halfWidth = qRound(m_headLength * std::tan(m_headAngle * M_PI / 180.0));
    return QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(-m_headLength, halfWidth),
                                    QPoint(-m_headLength, -halfWidth)});
}
