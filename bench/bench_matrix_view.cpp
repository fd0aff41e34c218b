#include "matrix/MatrixView.h"
#include "matrix/future_Matrix.h"

#include "Timing.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

// Each benchmark does the same view work on a Large x Large matrix and on a Small x Small
// one in the same iteration. "ratio" is the large time over (Large / Small) times the small
// time: about 1 when the work grows with the number of sections, about Large / Small (4) when
// it grows with its square. The target is below 2.

namespace {

constexpr int Large = 4000;
constexpr int Small = 1000;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A part of size x size with its view bound and shown; the part owns the view.
struct Shown {
    explicit Shown(int size)
        : matrix(std::make_unique<future::Matrix>(size, size, QStringLiteral("M")))
    {
        view = new MatrixView;
        view->resize(800, 600);
        view->setMatrix(matrix.get());
        matrix->setView(view);
        view->show();
        QApplication::processEvents();
    }

    std::unique_ptr<future::Matrix> matrix;
    MatrixView *view;
};

// Runs \a timed, which returns the seconds of its measured part, on a large and on a small
// matrix in every iteration.
// The small matrix's time is scaled up by Large / Small, so that the ratio is that of the
// costs per section.
void compareSizes(benchmark::State &state, const std::function<double(int size)> &timed)
{
    SideBySide sides;
    for (auto _ : state) {
        state.SetIterationTime(sides.round([&] { return timed(Large); },
                                           [&] { return timed(Small) * Large / Small; }));
    }
    sides.report(state);
}

// Times \a work, and the events it leaves, on a shown view; \a prepare runs untimed first.
double timeOnShown(int size, const std::function<void(Shown &)> &prepare,
                   const std::function<void(Shown &)> &work)
{
    Shown shown(size);
    prepare(shown);
    const Clock::time_point start = Clock::now();
    work(shown);
    QApplication::processEvents();
    return seconds(start);
}

void BM_BindAndShow(benchmark::State &state)
{
    compareSizes(state, [](int size) {
        future::Matrix matrix(size, size, QStringLiteral("M"));
        const Clock::time_point start = Clock::now();
        {
            MatrixView view;
            view.resize(800, 600);
            view.setMatrix(&matrix);
            view.show();
            QApplication::processEvents();
        }
        return seconds(start);
    });
}

// Every section has another size in the part than in the header.
void BM_RereadChangedSizes(benchmark::State &state)
{
    compareSizes(state, [](int size) {
        return timeOnShown(
            size,
            [](Shown &shown) {
                for (int section = 0; section < shown.matrix->rowCount(); ++section) {
                    shown.matrix->setColumnWidth(section, 60 + section % 50);
                    shown.matrix->setRowHeight(section, 25 + section % 10);
                }
            },
            [](Shown &shown) {
                shown.view->rereadSectionSizes();
                if (shown.view->columnWidth(7) != 67 || shown.view->rowHeight(7) != 32)
                    std::abort();
            });
    });
}

// Dragging one column edge with every column selected resizes them all.
void BM_SpreadOverSelectedColumns(benchmark::State &state)
{
    compareSizes(state, [](int size) {
        return timeOnShown(
            size, [](Shown &shown) { shown.view->selectAll(); },
            [](Shown &shown) {
                shown.view->setColumnWidth(0, 75);
                if (shown.matrix->columnWidth(shown.matrix->columnCount() - 1) != 75)
                    std::abort();
            });
    });
}

} // namespace

BENCHMARK(BM_BindAndShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RereadChangedSizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SpreadOverSelectedColumns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
