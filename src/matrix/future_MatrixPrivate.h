#ifndef FUTURE_MATRIXPRIVATE_H
#define FUTURE_MATRIXPRIVATE_H

#include "matrix/future_Matrix.h"

#include <QString>
#include <QVector>

/**
 * \brief The record behind a matrix part, changed only by the matrix undo commands.
 *
 * Cells are kept by column, each column an implicitly shared vector, so whole columns are
 * read and replaced without copying. The operations check no argument (the part and the
 * commands do) and emit the owner's signals; cell writes announce nothing while the
 * data-change hold is set, so that a bulk change can send one notice at its end.
 */
class future::Matrix::Private
{
public:
    //! One vector per column, all of the same length.
    using Block = QVector<QVector<double>>;

    explicit Private(Matrix *owner);

    Matrix *owner() const { return m_owner; }
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }

    double cell(int row, int column) const { return m_cells[column][row]; }
    void setCell(int row, int column, double value);
    //! The whole column is shared, not copied.
    QVector<double> columnCells(int column, int firstRow, int lastRow) const;
    //! Over the whole column \a values is taken as it is and then fitted to the row count.
    void setColumnCells(int column, int firstRow, int lastRow, const QVector<double> &values);
    QVector<double> rowCells(int row, int firstColumn, int lastColumn) const;
    //! The cells of a rectangle, whole columns shared.
    Block block(int firstRow, int firstColumn, int lastRow, int lastColumn) const;
    //! Writes \a columns from (firstRow, firstColumn) with one data change for the block.
    void setBlock(int firstRow, int firstColumn, const Block &columns);
    void clearColumn(int column);

    void insertColumns(int before, int count);
    void insertRows(int before, int count);
    void removeColumns(int first, int count);
    void removeRows(int first, int count);

    //! Builds the transposed storage directly, never a padded square.
    void transpose();
    void mirrorHorizontally();
    void mirrorVertically();

    double xStart() const { return m_xStart; }
    double xEnd() const { return m_xEnd; }
    double yStart() const { return m_yStart; }
    double yEnd() const { return m_yEnd; }
    //! Announces each of the four coordinates as it is set.
    void setCoordinates(double xStart, double xEnd, double yStart, double yEnd);

    QString formula() const { return m_formula; }
    void setFormula(const QString &formula);
    char numericFormat() const { return m_numericFormat; }
    void setNumericFormat(const char &format);
    int displayedDigits() const { return m_displayedDigits; }
    void setDisplayedDigits(const int &digits);

    int rowHeight(int row) const { return m_rowHeights[row]; }
    void setRowHeight(int row, int height) { m_rowHeights[row] = height; }
    int columnWidth(int column) const { return m_columnWidths[column]; }
    void setColumnWidth(int column, int width) { m_columnWidths[column] = width; }
    //! Takes over every row height and column width of a record of the same size.
    void copySectionSizes(const Private &other);

    bool dataChangeHold() const { return m_dataChangeHold; }
    void setDataChangeHold(bool hold) { m_dataChangeHold = hold; }
    //! One notice over every cell, hold or not; nothing for a matrix without cells.
    void announceAllChanged();

private:
    void announceChanged(int top, int left, int bottom, int right);

    Matrix *m_owner;
    int m_columnCount = 0;
    int m_rowCount = 0;
    Block m_cells;
    QVector<int> m_rowHeights;
    QVector<int> m_columnWidths;
    QString m_formula;
    char m_numericFormat = 'f';
    int m_displayedDigits = 6;
    double m_xStart = 0.0;
    double m_xEnd = 1.0;
    double m_yStart = 0.0;
    double m_yEnd = 1.0;
    bool m_dataChangeHold = false;
};

#endif // FUTURE_MATRIXPRIVATE_H
