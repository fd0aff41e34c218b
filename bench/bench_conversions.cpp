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
// the main window's commands, each against a baseline that copies the same values from the
// source part into a fresh part of the other kind outside the project, through the bulk calls:
// the matrix's columns into the columns' replaceValues() for the worksheet, the worksheet's
// columns read into the matrix's setCells() for the matrix.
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

//! The cells of \a source column by column into a fresh worksheet's columns.
double tableBaseline(const future::Matrix &source)
{
    return secondsFor([&] {
        future::Table table(nullptr, Size, Size, QStringLiteral("B"));
        for (int column = 0; column < Size; ++column)
            table.column(column)->replaceValues(0, source.columnCells(column, 0, Size - 1));
        benchmark::DoNotOptimize(&table);
    });
}

//! The values of the columns of \a source into a fresh matrix.
double matrixBaseline(const future::Table &source)
{
    return secondsFor([&] {
        future::Matrix matrix(Size, Size, QStringLiteral("B"));
        QVector<QVector<double>> columns(Size);
        for (int column = 0; column < Size; ++column) {
            const Column *cells = source.column(column);
            QVector<double> &values = columns[column];
            values.reserve(Size);
            for (int row = 0; row < Size; ++row)
                values.append(cells->valueAt(row));
        }
        matrix.setCells(0, 0, columns);
        benchmark::DoNotOptimize(&matrix);
    });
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
        [&] { return tableBaseline(*matrix->matrix()); });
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
        [&] { return matrixBaseline(*table->table()); });
}
BENCHMARK(BM_TableToMatrix)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
