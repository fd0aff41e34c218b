#include "core/Project.h"
#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "table/TableModel.h"
#include "table/future_Table.h"

#include "Timing.h"

#include <QString>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

// A worksheet of millions of rows must cost what its data costs and no more: the structure
// operations of the part and the item model are timed against the same work done on plain
// std::vector columns (or on the columns themselves), measured in the same run, and
// ratio = worksheet time / plain time is reported. Targets: row changes below 3; a screen of
// cells through the model below 3 times reading the same texts from the columns, at the end
// of 10^7 rows as at its start (no cost per row of the table).

namespace {

constexpr int Rows = 1000000;
constexpr int Columns = 4;

QVector<double> someValues(int rows)
{
    QVector<double> values(rows);
    for (int i = 0; i < rows; ++i)
        values[i] = i * 0.001 + 0.5;
    return values;
}

// A table of \a columns full numeric columns of \a rows rows in a project, so that every
// change is kept for undo as in the program. Each column owns its values, as after an
// import; read-only use may let them share one block.
struct Worksheet {
    Worksheet(int rows, int columns, bool shared = false)
        : table(new future::Table(nullptr, 0, 0, QStringLiteral("T")))
    {
        project.addChild(table);
        const QVector<double> values = someValues(rows);
        QList<Column *> list;
        for (int i = 0; i < columns; ++i)
            list << new Column(QString::number(i + 1), shared ? values : someValues(rows));
        table->appendColumns(list);
        project.undoStack()->clear();
    }

    Project project;
    future::Table *table;
};

using Plain = std::vector<std::vector<double>>;

Plain plainColumns(int rows, int columns)
{
    const QVector<double> values = someValues(rows);
    return Plain(columns, std::vector<double>(values.cbegin(), values.cend()));
}

// Runs the worksheet work and the plain work on fresh data in every iteration; only the
// work itself is timed.
void compare(benchmark::State &state, const std::function<void(future::Table &)> &ours,
             const std::function<void(Plain &)> &plain)
{
    SideBySide sides;
    for (auto _ : state) {
        Worksheet sheet(Rows, Columns);
        Plain columns = plainColumns(Rows, Columns);
        sides.roundOf([&] { ours(*sheet.table); }, [&] { plain(columns); });
        benchmark::DoNotOptimize(columns.data());
    }
    sides.report(state);
}

// Halving the rows: the cut rows are kept for undo, as a plain edit that can be undone
// would keep them.
void BM_SetRowCountCut(benchmark::State &state)
{
    compare(
        state, [](future::Table &table) { table.setRowCount(Rows / 2); },
        [](Plain &columns) {
            std::vector<std::vector<double>> kept;
            for (std::vector<double> &column : columns) {
                kept.emplace_back(column.begin() + Rows / 2, column.end());
                column.resize(Rows / 2);
            }
            benchmark::DoNotOptimize(kept.data());
        });
}
BENCHMARK(BM_SetRowCountCut)->Unit(benchmark::kMillisecond)->Iterations(5);

// Growing the table to ten times its rows touches no column, cells below the data read
// empty; the work comes with the first value written at the new end, which makes each column
// hold every row: growing the table and writing its last row, against growing plain vectors
// and writing theirs.
void BM_SetRowCountGrow(benchmark::State &state)
{
    compare(
        state,
        [](future::Table &table) {
            table.setRowCount(10 * Rows);
            for (int column = 0; column < Columns; ++column)
                table.column(column)->setValueAt(10 * Rows - 1, 1.0);
        },
        [](Plain &columns) {
            for (std::vector<double> &column : columns) {
                column.resize(10 * Rows);
                column.back() = 1.0;
            }
        });
}
BENCHMARK(BM_SetRowCountGrow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InsertRows(benchmark::State &state)
{
    compare(
        state, [](future::Table &table) { table.insertRows(10, 1000); },
        [](Plain &columns) {
            for (std::vector<double> &column : columns)
                column.insert(column.begin() + 10, 1000, 0.0);
        });
}
BENCHMARK(BM_InsertRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RemoveRows(benchmark::State &state)
{
    compare(
        state, [](future::Table &table) { table.removeRows(10, 1000); },
        [](Plain &columns) {
            std::vector<std::vector<double>> kept;
            for (std::vector<double> &column : columns) {
                kept.emplace_back(column.begin() + 10, column.begin() + 1010);
                column.erase(column.begin() + 10, column.begin() + 1010);
            }
            benchmark::DoNotOptimize(kept.data());
        });
}
BENCHMARK(BM_RemoveRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// One screen of cells, 50 rows by 4 columns, read as a view reads them (display text, tool
// tip, foreground, masking, row label) at the start and at the end of a table of 10^7 rows,
// against reading the same cells' texts straight from the columns.
void BM_ModelScreen(benchmark::State &state)
{
    constexpr int BigRows = 10000000;
    constexpr int ScreenRows = 50;
    const Worksheet sheet(BigRows, Columns, true);
    future::Table &table = *sheet.table;
    TableModel model(&table);
    const int first = state.range(0) == 0 ? 0 : BigRows - ScreenRows;

    SideBySide sides;
    for (auto _ : state) {
        sides.roundOf(
            [&] {
                for (int row = first; row < first + ScreenRows; ++row) {
                    benchmark::DoNotOptimize(model.headerData(row, Qt::Vertical));
                    for (int column = 0; column < Columns; ++column) {
                        const QModelIndex index = model.index(row, column);
                        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                                         int(Qt::ForegroundRole), int(TableModel::MaskRole)})
                            benchmark::DoNotOptimize(model.data(index, role));
                    }
                }
            },
            [&] {
                for (int row = first; row < first + ScreenRows; ++row) {
                    for (int column = 0; column < Columns; ++column) {
                        const ColumnStringIO *texts = table.column(column)->stringIO();
                        for (int read = 0; read < 2; ++read)
                            benchmark::DoNotOptimize(texts->textAt(row));
                    }
                }
            });
    }
    sides.report(state);
}
BENCHMARK(BM_ModelScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
