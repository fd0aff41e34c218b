#include "core/Project.h"
#include "matrix/future_Matrix.h"

#include "Timing.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <vector>

// Each benchmark times the part and, in the same iteration, a plain loop doing the same work;
// "ratio" is part time over loop time (the target is below 3), and "peak_rss_MB" the
// process's peak resident memory so far.

namespace {

constexpr int Size = 2000;

double value(int row, int column)
{
    return row * 0.5 + column * 1e-3;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The part's and the plain loop's times side by side, and the peak memory beside them.
class Timings
{
public:
    template <typename Part, typename Plain>
    void add(benchmark::State &state, Part part, Plain plain)
    {
        state.SetIterationTime(m_sides.roundOf(part, plain));
    }

    void report(benchmark::State &state) const
    {
        m_sides.report(state);
        state.counters["peak_rss_MB"] = peakResidentMegabytes();
    }

private:
    SideBySide m_sides;
};

// A part of Size x Size in a project, so that every change goes on the undo stack.
struct Fixture {
    Fixture() : matrix(new future::Matrix(Size, Size, QStringLiteral("M")))
    {
        project.addChild(matrix);
    }

    Project project;
    future::Matrix *matrix;
};

QVector<QVector<double>> filledColumns(double offset)
{
    QVector<QVector<double>> columns(Size);
    for (int column = 0; column < Size; ++column) {
        QVector<double> &cells = columns[column];
        cells.resize(Size);
        for (int row = 0; row < Size; ++row)
            cells[row] = value(row, column) + offset;
    }
    return columns;
}

// Row-major: fill, transpose into a second vector, reverse the columns, reverse the rows. The
// transpose goes tile by tile, so that both sides of each copy stay in the cache.
std::vector<double> plainFillTransposeMirror()
{
    constexpr int Tile = 32;
    std::vector<double> cells(size_t(Size) * Size);
    for (int row = 0; row < Size; ++row) {
        for (int column = 0; column < Size; ++column)
            cells[size_t(row) * Size + column] = value(row, column);
    }
    std::vector<double> transposed(cells.size());
    for (int rows = 0; rows < Size; rows += Tile) {
        for (int columns = 0; columns < Size; columns += Tile) {
            for (int row = rows; row < std::min(rows + Tile, Size); ++row) {
                for (int column = columns; column < std::min(columns + Tile, Size); ++column)
                    transposed[size_t(column) * Size + row] = cells[size_t(row) * Size + column];
            }
        }
    }
    for (int row = 0; row < Size; ++row)
        std::reverse(transposed.begin() + size_t(row) * Size,
                     transposed.begin() + size_t(row + 1) * Size);
    for (int row = 0; row < Size / 2; ++row)
        std::swap_ranges(transposed.begin() + size_t(row) * Size,
                         transposed.begin() + size_t(row + 1) * Size,
                         transposed.begin() + size_t(Size - 1 - row) * Size);
    return transposed;
}

void BM_FillTransposeMirror(benchmark::State &state)
{
    Timings timings;
    for (auto _ : state) {
        Fixture fixture;

        std::vector<double> plain;
        timings.add(
            state,
            [&] {
                fixture.matrix->setCells(0, 0, filledColumns(0));
                fixture.matrix->transpose();
                fixture.matrix->mirrorHorizontally();
                fixture.matrix->mirrorVertically();
            },
            [&] { plain = plainFillTransposeMirror(); });
        benchmark::DoNotOptimize(plain.data());

        // After all three steps cell (i, j) holds the original (r-1-j, c-1-i) in both.
        if (fixture.matrix->cell(3, 5) != plain[size_t(3) * Size + 5]
            || fixture.matrix->cell(3, 5) != value(Size - 1 - 5, Size - 1 - 3)) {
            state.SkipWithError("the part and the plain loop disagree");
            return;
        }
    }
    timings.report(state);
}

// The fill keeps the columns it overwrote, and its undo hands them back whole: against a
// plain matrix of columns that gets its kept columns back by handle, as the part does.
void BM_UndoFill(benchmark::State &state)
{
    Timings timings;
    for (auto _ : state) {
        Fixture fixture;
        fixture.matrix->setCells(0, 0, filledColumns(1));
        fixture.matrix->setCells(0, 0, filledColumns(2));
        const QVector<QVector<double>> kept = filledColumns(1);
        QVector<QVector<double>> current = filledColumns(2);

        timings.add(
            state, [&] { fixture.project.undoStack()->undo(); },
            [&] {
                for (int column = 0; column < Size; ++column)
                    current[column] = kept[column];
            });
        benchmark::DoNotOptimize(current.data());

        if (fixture.matrix->cell(7, 11) != value(7, 11) + 1 || current[11][7] != value(7, 11) + 1) {
            state.SkipWithError("undo did not restore the old cells");
            return;
        }
    }
    timings.report(state);
}

} // namespace

BENCHMARK(BM_FillTransposeMirror)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UndoFill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
