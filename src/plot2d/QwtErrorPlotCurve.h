#ifndef QWTERRORPLOTCURVE_H
#define QWTERRORPLOTCURVE_H

#include "plot2d/DataCurve.h"

#include <QVector>

/**
 * \brief Error bars on the points of another data curve, their master.
 *
 * At each point a bar runs along one direction, its half-lengths the values of an error
 * column: horizontal bars for errors of X, vertical bars for errors of Y. Caps end the bar;
 * the bar may cross the master's symbol or stop at its edge, and show the plus side, the
 * minus side or both. The title names the error column; the points are those of the master
 * on the rows where its columns and the error column are all valid. Pen colour and width are
 * those of the bars.
 */
class QwtErrorPlotCurve : public DataCurve
{
public:
    //! \a direction 0 for errors of X, 1 for errors of Y; over every row of \a table, without
    //! a master.
    QwtErrorPlotCurve(int direction, Table *table, const QString &name);
    //! Errors of Y.
    QwtErrorPlotCurve(Table *table, const QString &name);
    //! Leaves the master's list.
    ~QwtErrorPlotCurve() override;

    //! Takes cap, direction, sides, pen and error values of \a other; not its master, rows or
    //! points.
    void copy(const QwtErrorPlotCurve *other);

    DataCurve *masterCurve() const { return m_master; }
    //! Leaves the list of the old master, joins that of \a master and takes its axes and rows,
    //! then loads. Nothing for null or the current master.
    void setMasterCurve(DataCurve *master);

    //! The error of point \a point; 0 outside the points.
    double errorValue(int point) const;
    bool xErrors() const { return m_direction == 0; }
    void setXErrors(bool on) { m_direction = on ? 0 : 1; }
    int direction() const { return m_direction; }

    //! The whole length of a cap, in pixels.
    int capLength() const { return m_capLength; }
    void setCapLength(int length) { m_capLength = length; }
    bool plusSide() const { return m_plusSide; }
    void drawPlusSide(bool on) { m_plusSide = on; }
    bool minusSide() const { return m_minusSide; }
    void drawMinusSide(bool on) { m_minusSide = on; }
    bool throughSymbol() const { return m_throughSymbol; }
    void drawThroughSymbol(bool on) { m_throughSymbol = on; }
    void setWidth(int width);
    void setColor(const QColor &color);

    //! Reads the master's columns and the error column. False without a master or its table;
    //! false, after leaving the layer, when a column is missing or no row is valid in all.
    bool loadData() override;
    //! Reloads for the error column only: the master follows its own columns.
    bool updateData(Table *table, const QString &columnName) override;
    //! The master's association, then the error column with "(yErr)" or "(xErr)"; empty
    //! without a master.
    QString plotAssociation() const override;
    bool associatesColumn(const QString &name) const override;
    //! The points, each stretched by its error along the bars; without the bars' shift on bar
    //! curves.
    QRectF boundingRect() const override;

    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

private:
    // The master's side of the link clears it.
    friend class DataCurve;

    //! The shift of the points in scale units, to the centres of the bars of a bar master.
    QPointF masterOffset() const;
    //! Half the height of the master's symbol, in pixels; 0 without a symbol.
    int symbolGap() const;

    QVector<double> m_errors;
    int m_direction;
    int m_capLength = 10;
    bool m_plusSide = true;
    bool m_minusSide = true;
    bool m_throughSymbol = false;
    DataCurve *m_master = nullptr;
};

#endif // QWTERRORPLOTCURVE_H
