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

#include <vector>

// Converting a matrix of 1000 x 1000 cells into a worksheet and a worksheet into a matrix, from
// the main window's commands, each against a baseline that copies the same values from one
// std::vector<double> into another through the bulk calls of a part outside the project: the
// columns' replaceValues() for the worksheet, the matrix's row setter for the matrix.
//
// BM_MatrixToTable: convertMatrixToTable(). BM_TableToMatrix: convertTableToMatrix().
// ratio = conversion / baseline; target: below 4 for each.

namespace {

constexpr int Size = 1000;

std::vector<double> sourceValues()
{
    std::vector<double> values(size_t(Size) * Size);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = double(i % 977) * 0.25 + double(i / 977);
    return values;
}

//! The values column by column into a worksheet's columns and back out into a vector.
double tableBaseline(const std::vector<double> &source)
{
    return secondsFor([&] {
        future::Table table(nullptr, Size, Size, QStringLiteral("B"));
        std::vector<double> target(source.size());
        for (int column = 0; column < Size; ++column) {
            const auto first = source.begin() + ptrdiff_t(column) * Size;
            table.column(column)->replaceValues(0, QVector<double>(first, first + Size));
        }
        for (int column = 0; column < Size; ++column) {
            const Column *cells = table.column(column);
            for (int row = 0; row < Size; ++row)
                target[size_t(column) * Size + row] = cells->valueAt(row);
        }
        benchmark::DoNotOptimize(target.data());
    });
}

//! The values row by row into a matrix and back out into a vector.
double matrixBaseline(const std::vector<double> &source)
{
    return secondsFor([&] {
        future::Matrix matrix(Size, Size, QStringLiteral("B"));
        std::vector<double> target(source.size());
        for (int row = 0; row < Size; ++row) {
            const auto first = source.begin() + ptrdiff_t(row) * Size;
            matrix.setRowCells(row, 0, Size - 1, QVector<double>(first, first + Size));
        }
        for (int row = 0; row < Size; ++row) {
            const QVector<double> cells = matrix.rowCells(row, 0, Size - 1);
            std::copy(cells.cbegin(), cells.cend(), target.begin() + ptrdiff_t(row) * Size);
        }
        benchmark::DoNotOptimize(target.data());
    });
}

//! Times \a convert on the active window \a source of \a main; each converted window leaves
//! the project again untimed, by undoing its creation.
template <typename Convert, typename Baseline>
void convertAgainstBaseline(benchmark::State &state, ApplicationWindow &main, MyWidget *source, Convert convert,
                            Baseline baseline)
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
        state, main, matrix, [&] { return main.convertMatrixToTable(); }, [&] { return tableBaseline(values); });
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
        state, main, table, [&] { return main.convertTableToMatrix(); }, [&] { return matrixBaseline(values); });
}
BENCHMARK(BM_TableToMatrix)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
