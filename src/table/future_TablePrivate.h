#ifndef FUTURE_TABLEPRIVATE_H
#define FUTURE_TABLEPRIVATE_H

#include "core/column/Column.h"
#include "table/future_Table.h"

#include <QList>
#include <QString>
#include <QVector>

/**
 * \brief The record behind a table part: its row count, its columns in table order, their
 * header texts and their widths, changed only by the table's undo commands.
 *
 * The operations check their own ranges and otherwise trust the commands; each emits the
 * owner's signals, so undo and redo notify exactly like the first run. Row labels are not
 * stored: a row's label is its number, so the headers of millions of rows cost nothing.
 */
class future::Table::Private final : public Column::Listener
{
public:
    explicit Private(Table *owner);
    ~Private();

    Private(const Private &) = delete;
    Private &operator=(const Private &) = delete;

    Table *owner() const { return m_owner; }
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columns.size(); }
    const QList<Column *> &columns() const { return m_columns; }
    //! The caller keeps 0 <= index < columnCount().
    Column *column(int index) const { return m_columns.at(index); }
    int columnIndex(const Column *column) const;
    //! The column's name with its designation mark; empty outside the columns.
    QString headerText(int index) const;
    int columnWidth(int index) const { return m_columnWidths.at(index); }
    void setColumnWidth(int index, int width) { m_columnWidths[index] = width; }

    //! Leaves the columns' data alone: whoever shrinks the table below a column cuts it first.
    void setRowCount(const int &rows);
    //! Grows the table first to the longest new column.
    void insertColumns(int before, const QList<Column *> &columns);
    void appendColumns(const QList<Column *> &columns);
    //! Takes the columns out of the table without deleting them; the row count stays.
    void removeColumns(int first, int count);
    void moveColumn(int from, int to);

    //! Renumbers every designation mark, since one designation renumbers the marks of other
    //! columns, and announces first .. last and every other section whose mark changed.
    void updateHorizontalHeader(int first, int last);
    //! Announces the labels of the rows from \a start on.
    void updateVerticalHeader(int start);

    void columnDescriptionChanged(const Column *column) override;
    void columnModeChanged(const Column *column) override;
    void columnPlotDesignationChanged(const Column *column) override;
    void columnDataChanged(const Column *column) override;
    void columnMaskingChanged(const Column *column) override;
    void columnRowsAboutToBeInserted(const Column *column, int before, int count) override;
    void columnRowsInserted(const Column *column, int before, int count) override;
    void columnRowsRemoved(const Column *column, int first, int count) override;

private:
    void connectColumn(Column *column);
    void disconnectColumn(Column *column);

    Table *m_owner;
    int m_rowCount = 0;
    QList<Column *> m_columns;
    // The number each column's designation mark carries, 0 for none. The texts themselves are
    // made when asked for: a wide worksheet would keep thousands nobody looks at.
    QVector<int> m_markNumbers;
    QVector<int> m_columnWidths;
};

#endif // FUTURE_TABLEPRIVATE_H
