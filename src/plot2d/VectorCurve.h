#ifndef VECTORCURVE_H
#define VECTORCURVE_H

#include "plot2d/DataCurve.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <utility>

class QwtPointArrayData;
class QwtScaleMap;

/**
 * \brief A vector field: one arrow per worksheet row, from the point (x, y) to an end point
 * read from two more columns, or along an angle and a magnitude read from them.
 *
 * The start points are the curve's own points, so its line style and symbols can mark them;
 * the second pair of values lives beside them. Angles are in radians from the positive x axis
 * towards the positive y axis, magnitudes in axis units. None of the setters redraws.
 */
class VectorCurve : public DataCurve
{
public:
    //! What the two end columns hold: end x and end y, or angle and magnitude.
    enum VectorStyle { XYXY = 0, XYAM = 1 };
    //! Where an angle-and-magnitude arrow stands on its point.
    enum Position { Tail = 0, Middle = 1, Head = 2 };

    //! Reads nothing: the creator calls loadData(). A negative \a endRow is the table's last
    //! row.
    VectorCurve(VectorStyle style, Table *table, const QString &xColumnName, const QString &name,
                const QString &endColumn1, const QString &endColumn2, int startRow = 0,
                int endRow = -1);
    ~VectorCurve() override;

    //! The end x column, or the angles.
    QString endXColumnName() const { return m_xEndColName; }
    //! The end y column, or the magnitudes.
    QString endYColumnName() const { return m_yEndColName; }
    //! Reloads with the columns \a xColumnName and \a yColumnName unless they are the
    //! current ones.
    void setVectorEnd(const QString &xColumnName, const QString &yColumnName);
    //! The end values of every point, replacing the previous ones.
    void setVectorEnd(const QVector<double> &x, const QVector<double> &y);
    //! Null until a load has found a row.
    const QwtPointArrayData *vectorEnd() const { return m_vectorEnd.get(); }

    QColor color() const { return m_pen.color(); }
    void setColor(const QColor &color) { m_pen.setColor(color); }
    int width() const { return m_pen.width(); }
    void setWidth(int width) { m_pen.setWidth(width); }
    //! In pixels.
    int headLength() const { return m_headLength; }
    void setHeadLength(int length) { m_headLength = length; }
    //! Half the opening of the head, in degrees.
    int headAngle() const { return m_headAngle; }
    void setHeadAngle(int angle) { m_headAngle = angle; }
    bool filledArrowHead() const { return m_filledArrow; }
    void fillArrowHead(bool fill) { m_filledArrow = fill; }
    //! A Position value; only angle-and-magnitude arrows use it, and any other value stands
    //! them on their tail.
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }

    //! Takes over the look and the end values of \a other; the columns stay this curve's.
    void copy(const VectorCurve *other);

    //! Rows with an empty or unreadable cell in any of the four columns are left out; false,
    //! with the points and end values as they were, when no row is left.
    bool loadData() override;
    //! Reloads when \a columnName is one of the four columns in \a table, and answers the
    //! load's result.
    bool updateData(Table *table, const QString &columnName) override;
    //! The start columns as "(X)," and "(Y),", then the end columns as "(X)," and "(Y)" or
    //! the angles and magnitudes as "(A)," and "(M)".
    QString plotAssociation() const override;
    bool associatesColumn(const QString &name) const override;
    void updateColumnNames(const QString &oldName, const QString &newName, bool tableName) override;

    //! The start points together with every arrow.
    QRectF boundingRect() const override;

    //! The arrows of points \a from to \a to, each a line with a head at its end.
    void drawVector(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap, int from,
                    int to) const;
    //! The head in pixels, its tip at (0, 0) and pointing along the positive x axis.
    QPolygon arrowHead() const;
    //! A head whose tip is on \a end, pointing away from \a start.
    void drawArrowHead(QPainter *painter, const QPoint &start, const QPoint &end) const;

protected:
    //! The points as a plain curve marks them, then the arrows in the vector pen.
    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

private:
    //! The number in \a row of \a column: typed in a text column, the Julian day of a
    //! date-time, the value of any other; none for an empty cell or a text that is no number.
    static std::optional<double> cellValue(const Column *column, int row);
    //! Where the arrow of point \a index starts and ends, in axis units.
    std::pair<QPointF, QPointF> arrow(int index) const;

    std::unique_ptr<QwtPointArrayData> m_vectorEnd;
    QPen m_pen{Qt::black, 1, Qt::SolidLine};
    bool m_filledArrow = true;
    int m_headLength = 4;
    int m_headAngle = 45;
    int m_position = Tail;
    QString m_xEndColName;
    QString m_yEndColName;
};

#endif // VECTORCURVE_H
