/*
 * Carries out the matrix commands that work on the view's selection, and the dialog that sets the
 * matrix size. Copy, paste and clear take the rectangle around the selection plus a mask of the
 * cells really selected in it; paste and clear read that rectangle as one block, change it in
 * memory and write it back with a single setCells(). Inserting, removing and clearing whole rows
 * or columns goes through changeSelectedRuns(), which hands over one run of neighbours at a time.
 * Changes to the selection sit between beginMacro() and endMacro(), so nothing may return between
 * the two.
 */
#include "matrix/future_Matrix.h"

#include "core/CellBlockText.h"
#include "matrix/MatrixClearColumnCmd.h"
#include "matrix/SelectionMask.h"
#include "matrix/future_MatrixPrivate.h"
#include "widgets/ItemSelectionQuery.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLocale>
#include <QPair>
#include <QStringList>

#include <cmath>
#include <functional>

namespace {

//! The rectangle from the first to the last selected row and column; empty when nothing is
//! selected or there is no view.
struct Bounds {
    explicit Bounds(const MatrixView *view)
    {
        if (!view)
            return;
        firstRow = view->firstSelectedRow();
        lastRow = view->lastSelectedRow();
        firstColumn = view->firstSelectedColumn();
        lastColumn = view->lastSelectedColumn();
    }
    Bounds(int firstRow, int firstColumn, int lastRow, int lastColumn)
        : firstRow(firstRow), firstColumn(firstColumn), lastRow(lastRow), lastColumn(lastColumn)
    { }

    bool isEmpty() const { return firstRow < 0 || firstColumn < 0; }
    bool isOneCell() const { return firstRow == lastRow && firstColumn == lastColumn; }
    int height() const { return lastRow - firstRow + 1; }
    int width() const { return lastColumn - firstColumn + 1; }
    // The rectangle can hold cells that are not selected: with only (0, 0) and (2, 2) selected it
    // spans nine cells, and the mask tells those two from the other seven.
    SelectionMask mask(const MatrixView &view) const
    {
        return SelectionMask(firstRow, firstColumn, lastRow, lastColumn, view.selectedCellRects());
    }

    // These defaults stand for no selection: isEmpty() holds, and height() and width() give -2 -
    // (-1) + 1 = 0, so a loop over them does not run.
    int firstRow = -1;
    int firstColumn = -1;
    int lastRow = -2;
    int lastColumn = -2;
};

//! The value in \a locale with \a format and 16 digits, as users read it; when that loses
//! something, the shortest text of the format that reads back exactly.
QString copiedNumber(double value, char format, const QLocale &locale)
{
    // With format 'f', 1e-20 becomes sixteen zeros after the point and reads back as 0, so the
    // shortest form is used for it instead.
    const QString text = locale.toString(value, format, 16);
    bool ok = false;
    const double back = locale.toDouble(text, &ok);
    // NaN is unequal to itself, so it needs a test of its own to count as read back.
    if (ok && (back == value || (std::isnan(back) && std::isnan(value))))
        return text;
    return locale.toString(value, format, QLocale::FloatingPointShortest);
}

//! The largest count from 1 to the matrix limit that \a fits, found by halving since fits
//! holds up to some count and not beyond; 1 when none does.
int largestCount(const std::function<bool(qint64)> &fits)
{
    int low = 1;
    int high = future::Matrix::MaxCount;
    while (low < high) {
        // Rounded up, so that low moves on whenever the middle fits; rounded down, low 1 and high
        // 2 would give 1 for ever. With a limit of 10 and counts fitting up to 6, the middles are
        // 6, 8 and 7, and the result is 6.
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

void future::Matrix::copySelection()
{
    const Bounds bounds(m_view);
    if (bounds.isEmpty())
        return;
    WaitCursor wait;
    const SelectionMask selected = bounds.mask(*m_view);
    const QLocale locale;
    const char format = numericFormat();
    QVector<QStringList> rows(bounds.height());
    for (int row = bounds.firstRow; row <= bounds.lastRow; ++row) {
        QStringList &cells = rows[row - bounds.firstRow];
        // Cells outside the selection go in as empty texts, so that the selected ones keep their
        // places relative to each other.
        for (int column = bounds.firstColumn; column <= bounds.lastColumn; ++column)
            cells << (selected.contains(row, column)
                          ? copiedNumber(d->cell(row, column), format, locale)
                          : QString());
    }
    QApplication::clipboard()->setText(CellBlockText::join(rows));
}

// With no selection or a single cell, the paste starts at the current cell and the matrix grows to
// take the whole input. A larger selection is a fixed target: input beyond it is dropped, and its
// unselected cells are left alone.
void future::Matrix::pasteIntoSelection()
{
    if (!m_view || rowCount() < 1 || columnCount() < 1)
        return;
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const CellBlockText input(text);
    const int inputHeight = input.rowCount();
    const int inputWidth = input.columnCount();

    WaitCursor wait;
    beginMacro(tr("%1: paste from clipboard").arg(name()));
    Bounds target(m_view);
    if (target.isEmpty() || target.isOneCell()) {
        int row = -1;
        int column = -1;
        m_view->getCurrentCell(&row, &column);
        // A negative index, as when no cell is current, becomes the first row or column.
        row = qMax(row, 0);
        column = qMax(column, 0);
        m_view->setCellSelected(row, column);
        // Counted in 64 bits, since a start row plus the height of a long input could pass the
        // range of int.
        const qint64 lastRow = qint64(row) + inputHeight - 1;
        const qint64 lastColumn = qint64(column) + inputWidth - 1;
        // Pasting 4 columns at column 2 of a matrix with 3 gives a last column of 5, so 5 - 3 + 1
        // = 3 columns are appended.
        if (lastColumn >= columnCount())
            insertColumns(columnCount(), int(lastColumn - columnCount() + 1));
        if (lastRow >= rowCount())
            insertRows(rowCount(), int(lastRow - rowCount() + 1));
        // A growth beyond what memory holds was refused: the paste keeps to the matrix.
        target = Bounds(row, column, int(qMin<qint64>(lastRow, rowCount() - 1)),
                        int(qMin<qint64>(lastColumn, columnCount() - 1)));
        m_view->setCellsSelected(target.firstRow, target.firstColumn, target.lastRow,
                                 target.lastColumn);
    }
    // Taken only now, because the mask reads the selection from the view, which the branch above
    // may just have changed.
    const SelectionMask selected = target.mask(*m_view);
    // The block starts with the present values, so cells that are skipped below are written back
    // as they were. It is indexed by column first, then by row.
    Private::Block cells =
        d->block(target.firstRow, target.firstColumn, target.lastRow, target.lastColumn);
    bool changed = false;
    for (int r = 0; r < qMin(inputHeight, target.height()); ++r) {
        // Lines of the input may differ in length: a short one leaves the rest of its row
        // unchanged.
        for (int c = 0; c < qMin(input.cellCount(r), target.width()); ++c) {
            if (!selected.contains(target.firstRow + r, target.firstColumn + c))
                continue;
            bool ok = false;
            const double value = CellBlockText::readNumber(input.cell(r, c), &ok);
            // Text that is not a number, such as a heading, leaves the cell its old value.
            if (ok) {
                cells[c][r] = value;
                changed = true;
            }
        }
    }
    // Input without one usable number writes no cells, though rows or columns added above stay.
    if (changed)
        setCells(target.firstRow, target.firstColumn, cells);
    endMacro();
}

void future::Matrix::clearSelectedCells()
{
    const Bounds bounds(m_view);
    if (bounds.isEmpty())
        return;
    WaitCursor wait;
    beginMacro(tr("%1: clear selected cell(s)").arg(name()));
    const SelectionMask selected = bounds.mask(*m_view);
    Private::Block cells =
        d->block(bounds.firstRow, bounds.firstColumn, bounds.lastRow, bounds.lastColumn);
    for (int c = 0; c < bounds.width(); ++c) {
        for (int r = 0; r < bounds.height(); ++r) {
            if (selected.contains(bounds.firstRow + r, bounds.firstColumn + c))
                cells[c][r] = 0.0;
        }
    }
    setCells(bounds.firstRow, bounds.firstColumn, cells);
    endMacro();
}

// Calls change(first, count) for each run of selected rows or columns. Runs are stored with both
// ends included, so a run from 2 to 4 becomes change(2, 3). The list is complete before the first
// change, which may itself alter the selection.
template <typename Change>
void future::Matrix::changeSelectedRuns(Qt::Orientation orientation, const QString &text,
                                        Change change)
{
    const QVector<QPair<int, int>> runs =
        m_view ? m_view->selection().selectedRuns(orientation, false) : QVector<QPair<int, int>>();
    // Leaves before the macro is begun, so that no empty one is made.
    if (runs.isEmpty())
        return;
    WaitCursor wait;
    beginMacro(text);
    // From the end, so that the runs still to come keep their places.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run)
        change(run->first, run->second - run->first + 1);
    endMacro();
}

// Puts as many new columns in front of each run as the run has: with columns 2 to 4 selected,
// three are inserted at 2.
void future::Matrix::insertEmptyColumns()
{
    changeSelectedRuns(Qt::Horizontal, QObject::tr("%1: insert empty column(s)").arg(name()),
                       [this](int first, int count) { insertColumns(first, count); });
}

void future::Matrix::insertEmptyRows()
{
    changeSelectedRuns(Qt::Vertical, QObject::tr("%1: insert empty rows(s)").arg(name()),
                       [this](int first, int count) { insertRows(first, count); });
}

// With columns 1 to 2 and 5 selected, 5 goes first; were 1 to 2 removed before it, the old column
// 5 would by then be column 3.
void future::Matrix::removeSelectedColumns()
{
    changeSelectedRuns(Qt::Horizontal, QObject::tr("%1: remove selected column(s)").arg(name()),
                       [this](int first, int count) { removeColumns(first, count); });
}

void future::Matrix::removeSelectedRows()
{
    changeSelectedRuns(Qt::Vertical, QObject::tr("%1: remove selected rows(s)").arg(name()),
                       [this](int first, int count) { removeRows(first, count); });
}

void future::Matrix::clearSelectedColumns()
{
    changeSelectedRuns(Qt::Horizontal, QObject::tr("%1: clear selected column(s)").arg(name()),
                       [this](int first, int count) {
                           for (int column = first; column < first + count; ++column)
                               exec(new MatrixClearColumnCmd(d, column));
                       });
}

void future::Matrix::clearSelectedRows()
{
    // Every column of a run gets the same vector of zeros, shared until it is written.
    changeSelectedRuns(Qt::Vertical, QObject::tr("%1: clear selected rows(s)").arg(name()),
                       [this](int first, int count) {
                           // Starts at column 0 and covers columnCount() columns, so the rows are
                           // zeroed over their full width.
                           setCells(first, 0,
                                    Private::Block(columnCount(), QVector<double>(count, 0.0)));
                       });
}

// Appends as many columns as are selected, wherever the selection lies: 2 selected out of 5 gives
// insertColumns(5, 2).
void future::Matrix::addColumns()
{
    const int count = m_view ? m_view->selectedColumnCount() : 0;
    if (count < 1)
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: add %2 column(s)").arg(name()).arg(count));
    insertColumns(columnCount(), count);
    endMacro();
}

void future::Matrix::addRows()
{
    const int count = m_view ? m_view->selectedRowCount() : 0;
    if (count < 1)
        return;
    WaitCursor wait;
    beginMacro(QObject::tr("%1: add %2 rows(s)").arg(name()).arg(count));
    insertRows(rowCount(), count);
    endMacro();
}

void future::Matrix::recalculateSelectedCells()
{
    if (!m_view)
        return;
    WaitCursor wait;
    beginMacro(tr("%1: apply formula to selection").arg(name()));
    // Slots connected directly run before emit returns, so the commands they issue on this matrix
    // fall inside the macro.
    emit recalculate();
    endMacro();
}

// Asks for the columns first, limited by what fits with a single row, then for the rows, limited
// by what fits with the columns just chosen. The size is set only after both answers, so
// cancelling either dialog changes nothing.
void future::Matrix::dimensionsDialog()
{
    bool ok = false;
    // Each count is bounded by what memory can hold with the other, so that no size the
    // dialogs take is refused afterwards.
    const int columns = QInputDialog::getInt(
        nullptr, tr("Set Matrix Dimensions"), tr("Enter number of columns"), columnCount(), 1,
        largestCount([](qint64 count) { return canHold(1, count); }), 1, &ok);
    if (!ok)
        return;
    const int rows = QInputDialog::getInt(
        nullptr, tr("Set Matrix Dimensions"), tr("Enter number of rows"), rowCount(), 1,
        largestCount([columns](qint64 count) { return canHold(count, columns); }), 1, &ok);
    if (!ok)
        return;
    setDimensions(rows, columns);
}

void future::Matrix::editFormat()
{
    if (m_view)
        m_view->showControlFormatTab();
}

void future::Matrix::editCoordinates()
{
    if (m_view)
        m_view->showControlCoordinatesTab();
}

void future::Matrix::editFormula()
{
    if (m_view)
        m_view->showControlFormulaTab();
}

void future::Matrix::duplicate()
{ }
