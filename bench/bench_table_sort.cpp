#include "Timing.h"

#include "core/Project.h"
#include "core/column/Column.h"
#include "table/future_Table.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

// Sorting a worksheet of 1,000,000 rows by 4 Numeric columns together by the first one, with
// every change kept for undo, against what any sort of such data must do: a std::stable_sort
// of an index array by the leading values and one permutation of each column, timed in the
// same run. ratio = worksheet time / plain time; the target is below 3.

namespace {

constexpr int Rows = 1000000;
constexpr int Columns = 4;

std::vector<std::vector<double>> randomColumns()
{
    std::mt19937 generator(42);
    std::uniform_real_distribution<double> distribution(-1e6, 1e6);
    std::vector<std::vector<double>> columns(Columns, std::vector<double>(Rows));
    for (std::vector<double> &column : columns)
        std::generate(column.begin(), column.end(), [&] { return distribution(generator); });
    return columns;
}

void BM_SortTogether(benchmark::State &state)
{
    const std::vector<std::vector<double>> data = randomColumns();
    SideBySide sides;
    for (auto _ : state) {
        Project project;
        auto *table = new future::Table(nullptr, 0, 0, QStringLiteral("T"));
        project.addChild(table);
        QList<Column *> columns;
        for (int i = 0; i < Columns; ++i)
            columns << new Column(QString::number(i + 1),
                                  QVector<double>(data[i].cbegin(), data[i].cend()));
        table->appendColumns(columns);
        project.undoStack()->clear();
        std::vector<std::vector<double>> plain = data;
        sides.roundOf([&] { table->sortColumns(columns.first(), columns, true); },
                      [&] {
                          std::vector<int> order(Rows);
                          std::iota(order.begin(), order.end(), 0);
                          const std::vector<double> &keys = plain.front();
                          std::stable_sort(order.begin(), order.end(),
                                           [&keys](int a, int b) { return keys[a] < keys[b]; });
                          for (std::vector<double> &column : plain) {
                              std::vector<double> sorted(Rows);
                              for (int k = 0; k < Rows; ++k)
                                  sorted[k] = column[order[k]];
                              column.swap(sorted);
                          }
                      });
        benchmark::DoNotOptimize(plain.data());
        if (table->column(0)->valueAt(0) != plain.front().front())
            state.SkipWithError("the worksheet and the plain sort disagree");
    }
    sides.report(state);
}
BENCHMARK(BM_SortTogether)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
