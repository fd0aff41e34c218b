#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QUndoStack>
#include <QVector>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <vector>

// Converting a matrix of 1000 x 1000 cells into a worksheet and a worksheet into a matrix, from
// the main window's commands, each against a memcpy-class floor in the same run: the cells of
// the source copied column by column, by memcpy, into as many fresh blocks as the converted
// window gets (one per column), read from the source's own blocks. A converted window shares
// the source's blocks until either side is written (a worksheet's column with empty cells
// excepted, whose matrix column has zeros there), so the floor copies cells that the
// conversion does not: each ratio measures the window's making against the copy.
//
// BM_MatrixToTable: convertMatrixToTable(). BM_TableToMatrix: convertTableToMatrix().
// ratio = conversion / floor; target: below 2 for each.

namespace {

constexpr int Size = 1000;

std::vector<double> sourceValues()
{
    std::vector<double> values(size_t(Size) * Size);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = double(i % 977) * 0.25 + double(i / 977);
    return values;
}

//! The seconds that copying \a columns into fresh blocks of their size takes.
double floorSeconds(const QVector<QVector<double>> &columns)
{
    QVector<QVector<double>> copies(columns.size());
    const double seconds = secondsFor([&] {
        for (int column = 0; column < columns.size(); ++column) {
            // Detaching a shared block of numbers is one allocation and one memcpy.
            QVector<double> block = columns.at(column);
            block.detach();
            copies[column] = std::move(block);
        }
    });
    benchmark::DoNotOptimize(copies.data());
    return seconds;
}

//! The blocks of the columns of \a source, shared.
QVector<QVector<double>> matrixColumns(const future::Matrix &source)
{
    QVector<QVector<double>> columns;
    for (int column = 0; column < Size; ++column)
        columns << source.columnCells(column, 0, Size - 1);
    return columns;
}

//! The blocks of the columns of \a source, shared.
QVector<QVector<double>> tableColumns(const future::Table &source)
{
    QVector<QVector<double>> columns;
    for (int column = 0; column < Size; ++column)
        columns << source.column(column)->numbers();
    return columns;
}

//! Times \a convert on the active window \a source of \a main; each converted window leaves
//! the project again untimed, by undoing its creation.
template <typename Convert, typename Baseline>
void convertAgainstBaseline(benchmark::State &state, ApplicationWindow &main, MyWidget *source,
                            Convert convert, Baseline baseline)
{
    QUndoStack *stack = main.project()->undoStack();
    timeAgainst(
        state,
        [&] {
            main.workspace()->setActiveSubWindow(source->frame());
            bool converted = false;
            const double seconds = secondsFor([&] { converted = convert() != nullptr; });
            if (!converted)
                state.SkipWithError("nothing was converted");
            stack->undo();
            // The undone window goes with its command now: the stack would otherwise delete it
            // when the next conversion pushes its own, inside that conversion's time.
            stack->clear();
            // What the undo freed is gathered up untimed, so that neither side pays for it.
            malloc_trim(0);
            return seconds;
        },
        baseline);
}

} // namespace

static void BM_MatrixToTable(benchmark::State &state)
{
    const std::vector<double> values = sourceValues();
    ApplicationWindow main;
    main.show();
    Matrix *matrix = main.newMatrix(Size, Size);
    QVector<QVector<double>> columns(Size);
    for (int column = 0; column < Size; ++column) {
        const auto first = values.begin() + ptrdiff_t(column) * Size;
        columns[column] = QVector<double>(first, first + Size);
    }
    matrix->matrix()->setCells(0, 0, columns);
    convertAgainstBaseline(
        state, main, matrix, [&] { return main.convertMatrixToTable(); },
        [source = matrixColumns(*matrix->matrix())] { return floorSeconds(source); });
}
BENCHMARK(BM_MatrixToTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

static void BM_TableToMatrix(benchmark::State &state)
{
    const std::vector<double> values = sourceValues();
    ApplicationWindow main;
    main.show();
    QList<Column *> columns;
    for (int column = 0; column < Size; ++column) {
        const auto first = values.begin() + ptrdiff_t(column) * Size;
        columns << new Column(QString::number(column + 1), QVector<double>(first, first + Size));
    }
    Table *table = main.newTable(QStringLiteral("T"), QString(), columns);
    convertAgainstBaseline(
        state, main, table, [&] { return main.convertTableToMatrix(); },
        [source = tableColumns(*table->table())] { return floorSeconds(source); });
}
BENCHMARK(BM_TableToMatrix)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
