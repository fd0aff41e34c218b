/*
 * Runs two-column analyses, statistics and matrix operations on whatever window is active when a
 * command is called. Each command casts the active window to the kind it needs and returns
 * silently if the cast gives null. The column operations then pass the selection through
 * selectedColumnsFor(), which returns either exactly the wanted number of names or an empty list,
 * and runOnColumns() takes the empty list as a sign to stop. Statistics turn the selection into
 * indices and open a new window on them, while the determinant is written to the results log.
 * Nothing is kept between calls except the main window pointer.
 */
#include "app/ColumnAnalyses.h"

#include "app/ApplicationWindow.h"
#include "analysis/Convolution.h"
#include "analysis/Correlation.h"
#include "analysis/Deconvolution.h"
#include "matrix/Matrix.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/Workspace.h"

#include <QDateTime>
#include <QLocale>

#include <memory>

namespace {

Table *activeTable(const ApplicationWindow &app)
{
    // qobject_cast gives null both for a window of another kind and for no window at all, so
    // callers need just one test.
    return qobject_cast<Table *>(app.workspace()->activeProjectWindow());
}

Matrix *activeMatrix(const ApplicationWindow &app)
{
    return qobject_cast<Matrix *>(app.workspace()->activeProjectWindow());
}

//! The full names of the columns of the active worksheet that hold a selected cell, when there
//! are \a count of them; otherwise the user is told \a refusal and the list is empty.
QStringList selectedColumnsFor(ApplicationWindow &app, Table *table, int count,
                               const QString &refusal)
{
    const QStringList columns = table->selectedColumns();
    // The count must match exactly: with 2 wanted, three selected columns are refused just as one
    // is.
    if (columns.size() == count)
        return columns;
    MessageBoxHook::show(QMessageBox::Warning, &app, ApplicationWindow::tr("Error"), refusal);
    return {};
}

//! Runs an operation on the first two of \a columns, the first also as the second when only
//! one is given; the operation goes once it ran.
template <class Operation>
void runOnColumns(ApplicationWindow &app, Table *table, const QStringList &columns)
{
    if (columns.isEmpty())
        return;
    // In a list of one, first() and last() are the same name, so autoCorrelate() pairs a column
    // with itself: {"T_a"} runs on T_a and T_a, {"T_a", "T_b"} on T_a and T_b.
    const auto operation =
        std::make_unique<Operation>(&app, table, columns.first(), columns.last());
    operation->run();
}

// The order named in the message is the one runOnColumns() keeps: the first listed column is
// passed before the last.
QString twoColumnsRefusal()
{
    return ApplicationWindow::tr(
        "Please select two columns for this operation:\n the first represents the signal "
        "and the second the response function!");
}

//! The indices from 0 to \a count - 1 that \a selected accepts, in increasing order.
template <typename Selected>
QList<int> selectedIndices(int count, Selected selected)
{
    QList<int> indices;
    // With a count of 4 and indices 1 and 3 accepted the result is {1, 3}; a count of 0 gives an
    // empty list.
    for (int index = 0; index < count; ++index) {
        if (selected(index))
            indices << index;
    }
    return indices;
}

} // namespace

ColumnAnalyses::ColumnAnalyses(ApplicationWindow *main) : m_main(main)
{ }

void ColumnAnalyses::autoCorrelate()
{
    if (Table *table = activeTable(*m_main))
        runOnColumns<Correlation>(
            *m_main, table,
            selectedColumnsFor(
                *m_main, table, 1,
                ApplicationWindow::tr("Please select exactly one columns for this operation!")));
}

void ColumnAnalyses::correlate()
{
    if (Table *table = activeTable(*m_main))
        runOnColumns<Correlation>(
            *m_main, table,
            selectedColumnsFor(
                *m_main, table, 2,
                ApplicationWindow::tr("Please select two columns for this operation!")));
}

void ColumnAnalyses::convolute()
{
    if (Table *table = activeTable(*m_main))
        runOnColumns<Convolution>(*m_main, table,
                                  selectedColumnsFor(*m_main, table, 2, twoColumnsRefusal()));
}

void ColumnAnalyses::deconvolute()
{
    if (Table *table = activeTable(*m_main))
        runOnColumns<Deconvolution>(*m_main, table,
                                    selectedColumnsFor(*m_main, table, 2, twoColumnsRefusal()));
}

void ColumnAnalyses::showColStatistics()
{
    Table *table = activeTable(*m_main);
    if (!table)
        return;
    if (table->selectedColumns().isEmpty()) {
        MessageBoxHook::show(QMessageBox::Warning, m_main,
                             ApplicationWindow::tr("Column selection error"),
                             ApplicationWindow::tr("Please select a column first!"));
        return;
    }
    // The statistics window is given indices rather than names, so the selection is asked for
    // again, column by column.
    const QList<int> columns = selectedIndices(
        table->numCols(), [table](int column) { return table->isColumnSelected(column); });
    m_main->newTableStatistics(table, TableStatistics::Column, columns)->setNormal();
}

void ColumnAnalyses::showRowStatistics()
{
    Table *table = activeTable(*m_main);
    if (!table)
        return;
    if (table->numSelectedRows() <= 0) {
        MessageBoxHook::show(QMessageBox::Warning, m_main,
                             ApplicationWindow::tr("Row selection error"),
                             ApplicationWindow::tr("Please select a row first!"));
        return;
    }
    const QList<int> rows =
        selectedIndices(table->numRows(), [table](int row) { return table->isRowSelected(row); });
    m_main->newTableStatistics(table, TableStatistics::Row, rows)->setNormal();
}

void ColumnAnalyses::matrixDeterminant()
{
    Matrix *matrix = activeMatrix(*m_main);
    if (!matrix)
        return;
    // The entry opens with a line holding the date and time in the system's locale, not in the one
    // set for the application.
    QString entry = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    entry += QLatin1Char('\n') + ApplicationWindow::tr("Determinant of ") + matrix->name()
             + QStringLiteral(":\t");
    // Six significant digits are written, so a determinant of 1234567 reads "det = 1.23457e+06".
    entry += QStringLiteral("det = ") + QString::number(matrix->determinant(), 'g', 6)
             + QLatin1Char('\n');
    // A rule of 61 dashes closes the entry and sets it apart from whatever is logged next.
    entry += QString(61, QLatin1Char('-')) + QLatin1Char('\n');
    // A look at a matrix changes nothing of the project.
    m_main->showResults(entry, true);
}

void ColumnAnalyses::invertMatrix()
{
    if (Matrix *matrix = activeMatrix(*m_main))
        matrix->invert();
}
