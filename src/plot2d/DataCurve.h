#ifndef DATACURVE_H
#define DATACURVE_H

#include "plot2d/PlotCurve.h"

#include <QList>
#include <QString>
#include <QVector>

class Column;
class QDateTime;
class Graph;
class QwtErrorPlotCurve;
class Table;

/**
 * \brief A curve whose points come from two columns of a worksheet, over a range of rows.
 *
 * The title is the full name (worksheet name, "_", column name) of the Y column and
 * xColumnName() that of the X column. Text cells are plotted at their 1-based row numbers and
 * date-times as Julian days; a row that is invalid in either column gives no point. The curve
 * remembers the table row of each point, keeps the error-bar curves attached to it, and takes
 * itself out of its layer when its columns are gone or give no point.
 */
class DataCurve : public PlotCurve
{
public:
    //! Reads nothing: the creator calls loadData(). A negative \a endRow is the table's last
    //! row.
    DataCurve(Table *table, const QString &xColumnName, const QString &name, int startRow = 0,
              int endRow = -1);
    //! The attached error bars forget their master.
    ~DataCurve() override;

    Table *table() const { return m_table; }
    QString xColumnName() const { return m_xColumnName; }
    void setXColumnName(const QString &name) { m_xColumnName = name; }
    int startRow() const { return m_startRow; }
    int endRow() const { return m_endRow; }

    //! Reads the columns again. False, after the curve has left its layer, when a column is
    //! missing or no row of the range is valid in both.
    virtual bool loadData();
    //! Reloads when \a columnName is one of the curve's columns in \a table; true then,
    //! whether or not the reload found points.
    virtual bool updateData(Table *table, const QString &columnName);
    //! "X(X),Y(Y)" of the two full names; the title alone without an X column.
    virtual QString plotAssociation() const;
    //! Whether the non-empty \a name is the title or one of the columns that
    //! plotAssociation() lists, answered without making that text. The X column comes first:
    //! a worksheet that closes names it before its other columns.
    virtual bool associatesColumn(const QString &name) const;
    //! With \a tableName, follows a worksheet renamed from \a oldName to \a newName; without,
    //! a column whose full name changed. Reloads nothing.
    virtual void updateColumnNames(const QString &oldName, const QString &newName, bool tableName);

    //! Also shows or hides the attached error bars.
    void setVisible(bool on) override;

    //! Every row of the table, reloaded even when the range does not change; the error bars
    //! take the same rows.
    void setFullRange();
    bool isFullRange() const;
    //! Reloads this curve and its error bars when a bound changes.
    void setRowRange(int startRow, int endRow);
    //! The table row of point \a point; -1 for no point.
    int tableRow(int point) const { return m_rowIndex.value(point, -1); }

    //! Asks the layer the curve is on to remove it; nothing when it is on none.
    void remove();

    //! The error bars that name this curve as their master, in the order they joined.
    QList<QwtErrorPlotCurve *> errorBarsList() const { return m_errorBars; }
    //! Drops \a errorBars from the list; they no longer have a master.
    void removeErrorBars(QwtErrorPlotCurve *errorBars);
    //! Takes every attached error-bar curve out of the layer.
    void clearErrorBars();

protected:
    //! \a name after the rename that updateColumnNames() describes.
    static QString followedName(const QString &name, const QString &oldName, const QString &newName,
                                bool tableName);
    //! Noon is the whole Julian day, midnight half a day before it.
    static double julianDay(const QDateTime &dateTime);
    //! The values of \a columns over the rows that are valid in all of them, one vector per
    //! column; each column's axis in \a axes receives its text or date-time labels.
    QList<QVector<double>> loadColumnData(const QList<Column *> &columns, const QList<int> &axes);
    //! The numbers of the column named by the title over the row range, for curves that sum
    //! up one column. Invalid rows, cells of a Text column that are no number in the default
    //! locale, and values that are not finite are left out.
    QVector<double> columnValues() const;
    //! Reloads the attached error bars, after this curve's points changed. Each reads the
    //! rows valid in its error column too, so that every error stays with its point.
    void reloadErrorBars();

private:
    // Error bars join their master's list themselves, and the master's side of the link
    // resets theirs, so that each names the other exactly while the link holds.
    friend class QwtErrorPlotCurve;

    //! The layer of the plot the curve is attached to; null when it is on none.
    Graph *layer() const;
    //! Stores the rows in this curve and its error bars, then reloads them all.
    void loadRows(int startRow, int endRow);
    //! The date-time labels of \a axis for \a column, whose first valid date-time over
    //! \a rows is the origin unless the axis already has one.
    void setDateTimeLabels(Graph *graph, int axis, const Column *column,
                           const QVector<int> &rows) const;

    Table *m_table;
    QList<QwtErrorPlotCurve *> m_errorBars;
    QString m_xColumnName;
    int m_startRow;
    int m_endRow;
    QVector<int> m_rowIndex;
};

#endif // DATACURVE_H
