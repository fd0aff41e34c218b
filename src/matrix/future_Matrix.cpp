/*
 * Checks requests on a matrix against its current size and turns the valid ones into undo
 * commands, while the cells and settings live in the private object d. Reads go straight to d;
 * changes go through exec() with a command that is given d, except that section sizes are written
 * to d directly. Requests for more rows or columns must also pass canHold(). Steps that belong
 * together run between beginMacro() and endMacro(), so a new early return has to stand before the
 * macro opens.
 */
#include "matrix/future_Matrix.h"

#include "core/MemoryBudget.h"
#include "matrix/MatrixClearCmd.h"
#include "matrix/MatrixInsertColumnsCmd.h"
#include "matrix/MatrixInsertRowsCmd.h"
#include "matrix/MatrixMirrorHorizontallyCmd.h"
#include "matrix/MatrixMirrorVerticallyCmd.h"
#include "matrix/MatrixRemoveColumnsCmd.h"
#include "matrix/MatrixRemoveRowsCmd.h"
#include "matrix/MatrixSetCellValueCmd.h"
#include "matrix/MatrixSetCellsCmd.h"
#include "matrix/MatrixSetColumnCellsCmd.h"
#include "matrix/MatrixSetCoordinatesCmd.h"
#include "matrix/MatrixSetDigitsCmd.h"
#include "matrix/MatrixSetFormatCmd.h"
#include "matrix/MatrixSetFormulaCmd.h"
#include "matrix/MatrixSetRowCellsCmd.h"
#include "matrix/MatrixTransposeCmd.h"
#include "matrix/future_MatrixPrivate.h"
#include "widgets/WaitCursor.h"

#include <QIcon>
#include <QLocale>

namespace {

// What a matrix shown in its window takes, in bytes: each cell, and besides the cells each
// row (its height and its header section) and each column (its vector, its width and its
// header section).
constexpr qint64 cellBytes = 8;
constexpr qint64 rowBytes = 16;
// With these figures a matrix of 1000 rows by 10 columns counts 80000 bytes for its cells, 16000
// for its rows and 960 for its columns.
constexpr qint64 columnBytes = 96;

//! A non-empty run first..last inside 0..count-1.
bool isRange(int first, int last, int count)
{
    // The two last tests together also bound first from above, and a count of 0 refuses every run.
    // For a count of 5, the run 2..4 passes and 2..5 does not.
    return first >= 0 && first <= last && last < count;
}

} // namespace

future::Matrix::Matrix(int rows, int columns, const QString &name)
    : GridPart(name), d(new Private(this))
{
    // Rows first: the columns that follow then share one vector of zeros until written.
    if (canHold(rows, columns)) {
        // A size that canHold() refuses skips both insertions without an error, so a caller that
        // must know asks canHold() beforehand. A count of 0 makes its own insertion return early
        // and leaves the other one to run.
        insertRows(0, rows);
        insertColumns(0, columns);
    }
    createActions();
    connectActions();
}

// Creates no private object, so d stays null here: nothing that reads d, such as rowCount() or
// cell(), may be called on this instance.
future::Matrix::Matrix() : GridPart(QStringLiteral("temp"))
{
    createActions();
}

future::Matrix::~Matrix()
{
    // The view goes first because the part, d included, must outlive it. If the view was destroyed
    // earlier, the QPointer is null and this delete does nothing.
    delete m_view;
    delete d;
}

bool future::Matrix::canHold(qint64 rows, qint64 columns)
{
    // The limits are tested before the budget is asked, which keeps the byte count in range: even
    // at the limit the cells take 2^27 * 2^27 * 8 = 2^57 bytes, which fits a qint64. Counts of 0
    // pass.
    if (rows < 0 || columns < 0 || rows > MaxCount || columns > MaxCount)
        return false;
    return MemoryBudget::allows(rows, columns, cellBytes, rowBytes, columnBytes);
}

bool future::Matrix::takesLargeShare(qint64 rows, qint64 columns)
{
    return MemoryBudget::isLargeShare(rows, columns, cellBytes, rowBytes, columnBytes);
}

QIcon future::Matrix::icon() const
{
    return sizedIcon("matrix.png");
}

MatrixView *future::Matrix::view() const
{
    return m_view;
}

int future::Matrix::rowCount() const
{
    return d->rowCount();
}

int future::Matrix::columnCount() const
{
    return d->columnCount();
}

double future::Matrix::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return 0.0;
    return d->cell(row, column);
}

QString future::Matrix::text(int row, int column) const
{
    // Outside the matrix this yields a formatted zero and not an empty string, because cell()
    // returns 0.0 there. With format 'f' and 2 digits, 1.5 reads "1.50", or "1,50" where the
    // locale has a decimal comma.
    return QLocale().toString(cell(row, column), d->numericFormat(), d->displayedDigits());
}

double future::Matrix::xStart() const
{
    return d->xStart();
}

double future::Matrix::xEnd() const
{
    return d->xEnd();
}

double future::Matrix::yStart() const
{
    return d->yStart();
}

double future::Matrix::yEnd() const
{
    return d->yEnd();
}

char future::Matrix::numericFormat() const
{
    return d->numericFormat();
}

int future::Matrix::displayedDigits() const
{
    return d->displayedDigits();
}

QString future::Matrix::formula() const
{
    return d->formula();
}

int future::Matrix::rowHeight(int row) const
{
    return row >= 0 && row < rowCount() ? d->rowHeight(row) : 0;
}

int future::Matrix::columnWidth(int column) const
{
    return column >= 0 && column < columnCount() ? d->columnWidth(column) : 0;
}

QVector<double> future::Matrix::columnCells(int column, int firstRow, int lastRow) const
{
    if (column < 0 || column >= columnCount() || !isRange(firstRow, lastRow, rowCount()))
        return {};
    return d->columnCells(column, firstRow, lastRow);
}

QVector<double> future::Matrix::rowCells(int row, int firstColumn, int lastColumn) const
{
    if (row < 0 || row >= rowCount() || !isRange(firstColumn, lastColumn, columnCount()))
        return {};
    return d->rowCells(row, firstColumn, lastColumn);
}

// Wraps a single command in a macro that carries the caller's text. The command already exists
// when the macro opens, so callers finish their checks before they create it.
void future::Matrix::execInMacro(const QString &text, QUndoCommand *command)
{
    beginMacro(text);
    exec(command);
    endMacro();
}

void future::Matrix::insertColumns(int before, int count)
{
    // A position equal to columnCount() appends. The sum is taken in qint64 because an int could
    // overflow: 10 columns plus 2147483647 gives 2147483657, which canHold() then refuses.
    if (count < 1 || before < 0 || before > columnCount()
        || !canHold(rowCount(), qint64(columnCount()) + count))
        return;
    WaitCursor wait;
    execInMacro(QObject::tr("%1: insert %2 column(s)").arg(name()).arg(count),
                new MatrixInsertColumnsCmd(d, before, count));
}

void future::Matrix::removeColumns(int first, int count)
{
    // A run that reaches past the end is refused as a whole, not cut short: of 5 columns, first 3
    // with count 2 passes, but count 3 would end at 6 and changes nothing.
    if (count < 1 || first < 0 || qint64(first) + count > columnCount())
        return;
    WaitCursor wait;
    execInMacro(QObject::tr("%1: remove %2 column(s)").arg(name()).arg(count),
                new MatrixRemoveColumnsCmd(d, first, count));
}

void future::Matrix::insertRows(int before, int count)
{
    // The present column count weighs in as well, so a number of rows that a narrow matrix accepts
    // can be refused for a wide one.
    if (count < 1 || before < 0 || before > rowCount()
        || !canHold(qint64(rowCount()) + count, columnCount()))
        return;
    WaitCursor wait;
    execInMacro(QObject::tr("%1: insert %2 row(s)").arg(name()).arg(count),
                new MatrixInsertRowsCmd(d, before, count));
}

void future::Matrix::removeRows(int first, int count)
{
    if (count < 1 || first < 0 || qint64(first) + count > rowCount())
        return;
    WaitCursor wait;
    execInMacro(QObject::tr("%1: remove %2 row(s)").arg(name()).arg(count),
                new MatrixRemoveRowsCmd(d, first, count));
}

void future::Matrix::setDimensions(int rows, int columns)
{
    // Only the final size is tested, and before the macro opens, so a refusal changes nothing.
    // Asking for the present size makes no undo step.
    if ((rows == rowCount() && columns == columnCount()) || !canHold(rows, columns))
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: set matrix size to %2x%3").arg(name()).arg(rows).arg(columns));
    // Every removal before any insertion: removing rows after adding columns would keep the
    // removed rows of every new column for undo, so 1000000 x 1 to 1 x 1000000 would pass
    // through a square of 10^12 cells. Columns are removed first and added last, so that the
    // new ones share one vector of zeros instead of each getting its rows.
    const int oldColumns = columnCount();
    const int oldRows = rowCount();
    // From 3 rows by 5 columns to 5 by 2, this removes 3 columns from index 2 on, then 2 rows are
    // inserted before index 3, and the other two steps are skipped. The commands run directly
    // because insertRows() and its kin would each open a macro of their own.
    if (columns < oldColumns)
        exec(new MatrixRemoveColumnsCmd(d, columns, oldColumns - columns));
    if (rows < oldRows)
        exec(new MatrixRemoveRowsCmd(d, rows, oldRows - rows));
    if (rows > oldRows)
        exec(new MatrixInsertRowsCmd(d, oldRows, rows - oldRows));
    if (columns > oldColumns)
        exec(new MatrixInsertColumnsCmd(d, oldColumns, columns - oldColumns));
    endMacro();
}

void future::Matrix::clear()
{
    WaitCursor wait;
    execInMacro(QObject::tr("%1: clear").arg(name()), new MatrixClearCmd(d));
}

void future::Matrix::setCell(int row, int column, double value)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    // The value is not compared with the old one, so writing the same number again still executes
    // a command.
    exec(new MatrixSetCellValueCmd(d, row, column, value));
}

void future::Matrix::setColumnCells(int column, int firstRow, int lastRow,
                                    const QVector<double> &values)
{
    if (column < 0 || column >= columnCount() || !isRange(firstRow, lastRow, rowCount()))
        return;
    const bool wholeColumn = firstRow == 0 && lastRow == rowCount() - 1;
    // Part of a column needs a value for each of its rows: rows 2..4 give a difference of 2, so at
    // least 3 values must come. Surplus values do not cause a refusal.
    if (!wholeColumn && values.size() <= lastRow - firstRow)
        return;
    WaitCursor wait;
    exec(new MatrixSetColumnCellsCmd(d, column, firstRow, lastRow, values));
}

void future::Matrix::setRowCells(int row, int firstColumn, int lastColumn,
                                 const QVector<double> &values)
{
    // Unlike a whole column, a whole row gets no exception for its length: columns 0..4 need at
    // least 5 values.
    if (row < 0 || row >= rowCount() || !isRange(firstColumn, lastColumn, columnCount())
        || values.size() <= lastColumn - firstColumn)
        return;
    WaitCursor wait;
    exec(new MatrixSetRowCellsCmd(d, row, firstColumn, lastColumn, values));
}

void future::Matrix::setCells(int firstRow, int firstColumn,
                              const QVector<QVector<double>> &columns)
{
    if (columns.isEmpty() || firstRow < 0 || firstColumn < 0
        || qint64(firstColumn) + columns.size() > columnCount())
        return;
    const int height = columns.first().size();
    if (height < 1 || qint64(firstRow) + height > rowCount())
        return;
    // The first column sets the height, and one column of another length refuses the whole block
    // before a command exists, so a ragged block is never written in part.
    for (const QVector<double> &column : columns) {
        if (column.size() != height)
            return;
    }
    WaitCursor wait;
    exec(new MatrixSetCellsCmd(d, firstRow, firstColumn, columns));
}

void future::Matrix::setCoordinates(double xStart, double xEnd, double yStart, double yEnd)
{
    WaitCursor wait;
    exec(new MatrixSetCoordinatesCmd(d, xStart, xEnd, yStart, yEnd));
}

// This and the next three setters pass the other limits on unchanged, and each call executes its
// own command. Changing several limits in one step takes setCoordinates().
void future::Matrix::setXStart(double value)
{
    setCoordinates(value, xEnd(), yStart(), yEnd());
}

void future::Matrix::setXEnd(double value)
{
    setCoordinates(xStart(), value, yStart(), yEnd());
}

void future::Matrix::setYStart(double value)
{
    setCoordinates(xStart(), xEnd(), value, yEnd());
}

void future::Matrix::setYEnd(double value)
{
    setCoordinates(xStart(), xEnd(), yStart(), value);
}

void future::Matrix::setNumericFormat(char format)
{
    // The format already in use makes no command, so repeating a setting leaves no undo step
    // without effect. The digits below follow the same rule, while the formula is stored without
    // comparing.
    if (format == numericFormat())
        return;
    WaitCursor wait;
    exec(new MatrixSetFormatCmd(d, format));
}

void future::Matrix::setDisplayedDigits(int digits)
{
    if (digits == displayedDigits())
        return;
    WaitCursor wait;
    exec(new MatrixSetDigitsCmd(d, digits));
}

void future::Matrix::setFormula(const QString &formula)
{
    WaitCursor wait;
    exec(new MatrixSetFormulaCmd(d, formula));
}

void future::Matrix::transpose()
{
    WaitCursor wait;
    exec(new MatrixTransposeCmd(d));
}

void future::Matrix::mirrorHorizontally()
{
    WaitCursor wait;
    exec(new MatrixMirrorHorizontallyCmd(d));
}

void future::Matrix::mirrorVertically()
{
    WaitCursor wait;
    exec(new MatrixMirrorVerticallyCmd(d));
}

void future::Matrix::copy(const Matrix *other)
{
    if (!other)
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: copy %2").arg(name(), other->name()));
    setDimensions(other->rowCount(), other->columnCount());
    // setDimensions() reports no refusal, so the sizes are compared again. If they differ, the
    // cells and settings stay as they were.
    if (rowCount() == other->rowCount() && columnCount() == other->columnCount()) {
        d->copySectionSizes(*other->d);
        // The earlier hold state is kept and put back below, so a copy made while a caller already
        // holds data changes does not end that hold. One announcement for everything follows the
        // column commands.
        const bool held = d->dataChangeHold();
        d->setDataChangeHold(true);
        const int lastRow = rowCount() - 1;
        // The equal sizes tested above make the same row range fit both matrices, so the commands
        // can go past the checks of setColumnCells().
        for (int column = 0; column < columnCount(); ++column)
            exec(new MatrixSetColumnCellsCmd(d, column, 0, lastRow,
                                             other->d->columnCells(column, 0, lastRow)));
        setCoordinates(other->xStart(), other->xEnd(), other->yStart(), other->yEnd());
        setNumericFormat(other->numericFormat());
        setDisplayedDigits(other->displayedDigits());
        setFormula(other->formula());
        d->setDataChangeHold(held);
        d->announceAllChanged();
        // The header sections keep sizes of their own, so a bound view must take over those just
        // copied into the part.
        if (m_view)
            m_view->rereadSectionSizes();
    }
    // Stands outside the size test so that the macro is closed after a refused size too.
    endMacro();
}

void future::Matrix::setRowHeight(int row, int height)
{
    if (row >= 0 && row < rowCount())
        d->setRowHeight(row, height);
}

void future::Matrix::setColumnWidth(int column, int width)
{
    // Only the index is checked; the width goes to d as given, and no command is made.
    if (column >= 0 && column < columnCount())
        d->setColumnWidth(column, width);
}
