#include "analysis/Convolution.h"
#include "analysis/Deconvolution.h"
#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include "Timing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Convolving a worksheet column of a million rows with a response column, the whole command
// of the main window's worksheet: reading the columns, the result columns appended as one undo
// step and their graph window (not drawn), each against the bare arithmetic in the same run,
// with every array the baseline uses made inside its timed region: the result's values and
// the row numbers of its Index column.
//
// BM_ConvolveShortResponse/m: the sum of the products into a fresh vector, the floor of a
// direct convolution; the target "ratio" is below 3 for m up to 128 (127, the largest odd
// response). BM_ConvolveShortResponseOnKeptMemory/m: the same, both sides on memory that the
// allocator keeps between rounds; the target "ratio" is below 2 for the 11-point response.
// BM_ConvolveLongResponse and BM_DeconvolveColumns take the transforms: against the two
// forward transforms and the inverse on freshly padded arrays; their "ratio" must stay below
// what the transforms' way cost when every response took it, 1.5.

namespace {

constexpr int Rows = 1000000;

// Whether freed memory stays with the allocator between rounds, see KeptMemory.
bool memoryKept = false;

// Gives the memory freed by a side back to the system once its round is over, outside the
// timers. Without it the allocator's heuristics decide which side's arrays of a million values
// land on pages that the other side has just freed and which on fresh ones, whose first
// touch costs some 10 ns a byte on these machines: the ratio then measured the allocator's
// state. This way every round of both sides gets fresh memory, as a user's first result does.
void releaseFreedMemory()
{
    if (!memoryKept)
        malloc_trim(0);
}

// For its lifetime, every block that either side frees stays with the allocator and comes
// back to the next round, so that the two sides are compared on the work alone, without the
// first touch of fresh pages. Afterwards large blocks go back to the system as they are freed.
struct KeptMemory {
    KeptMemory()
    {
        mallopt(M_MMAP_THRESHOLD, 256 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        memoryKept = true;
    }
    ~KeptMemory()
    {
        memoryKept = false;
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
        mallopt(M_TRIM_THRESHOLD, 128 << 10);
        malloc_trim(0);
    }
    KeptMemory(const KeptMemory &) = delete;
    KeptMemory &operator=(const KeptMemory &) = delete;
};

QVector<double> signalValues()
{
    QVector<double> signal(Rows);
    for (int i = 0; i < Rows; ++i)
        signal[i] = std::sin(1e-3 * i) + 0.1 * (i % 7);
    return signal;
}

// A bell of \a points values, for convolving.
QVector<double> responseValues(int points)
{
    QVector<double> response(points);
    const int h = points / 2;
    for (int i = 0; i < points; ++i)
        response[i] = std::exp(-0.01 * (i - h) * (i - h) * 101.0 / points);
    return response;
}

// A response that can be divided out: a bell's spectrum falls to rounding noise at high
// frequencies, which the deconvolution rightly refuses. A peak of 1 whose sides add up to
// less than 1 has no spectral value below 1 minus their sum.
QVector<double> invertibleResponseValues(int points)
{
    QVector<double> response(points);
    const int h = points / 2;
    for (int i = 0; i < points; ++i)
        response[i] = i == h ? 1.0 : 0.25 * std::exp(-std::abs(i - h));
    return response;
}

// The signal over the whole worksheet Table1, the response in the first rows of its second
// column, as a user enters them.
struct Worksheet {
    explicit Worksheet(const QVector<double> &responseColumn)
        : data(main.newTable(QStringLiteral("Table1"), Rows, 2)),
          signal(signalValues()),
          response(responseColumn)
    {
        data->column(0)->replaceValues(0, signal);
        data->column(1)->replaceValues(0, response);
        main.project()->undoStack()->clear();
    }

    // Runs \a operation, named \a name, as one round: the result columns and graph go again
    // afterwards, with the history, so that every round starts alike.
    template <typename Operation>
    double command(benchmark::State &state, const QString &name)
    {
        const double seconds =
            secondsFor([&] { Operation(&main, data, data->colName(0), data->colName(1)).run(); });
        auto *plot = qobject_cast<MultiLayer *>(main.window(name + QStringLiteral("Plot1")));
        if (data->numCols() != 4 || !plot) {
            state.SkipWithError("the command made no result columns and graph");
            return seconds;
        }
        main.closeWindow(plot);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        data->table()->removeColumns(2, 2);
        main.project()->undoStack()->clear();
        releaseFreedMemory();
        return seconds;
    }

    ApplicationWindow main;
    Table *data;
    const QVector<double> signal;
    const QVector<double> response;
};

// The row numbers 1 to \a n into a fresh vector: the Index column that every result gets
// beside its values.
std::vector<double> rowNumbers(int n)
{
    std::vector<double> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rows[size_t(i)] = double(i + 1);
    return rows;
}

// The direct sum into a fresh vector, beside fresh row numbers: result[i] is the sum over j of response[j] *
// signal[i + h - j], over the terms whose signal value exists. Inside, a block of sums takes
// one response point at a time over a block of the signal that stays in the cache, the
// fastest plain form; the ends are summed one value at a time.
double directSumSeconds(const QVector<double> &signal, const QVector<double> &response)
{
    std::vector<double> result;
    std::vector<double> index;
    const double seconds = secondsFor([&] {
        const int n = signal.size();
        index = rowNumbers(n);
        const int m = response.size();
        const int h = m / 2;
        const double *s = signal.constData();
        const double *r = response.constData();
        result.resize(size_t(n));
        const auto end = [&](int i) {
            double sum = 0.0;
            for (int j = std::max(0, i + h - n + 1); j < std::min(m, i + h + 1); ++j)
                sum += r[j] * s[i + h - j];
            result[size_t(i)] = sum;
        };
        for (int i = 0; i < h; ++i) {
            end(i);
            end(n - 1 - i);
        }
        constexpr int Block = 256;
        for (int first = h; first < n - h; first += Block) {
            const int count = std::min(Block, n - h - first);
            double sums[Block] = {};
            for (int j = 0; j < m; ++j) {
                for (int i = 0; i < count; ++i)
                    sums[i] += r[j] * s[first + h - j + i];
            }
            std::copy_n(sums, count, result.begin() + first);
        }
    });
    benchmark::DoNotOptimize(result.data());
    benchmark::DoNotOptimize(index.data());
    std::vector<double>().swap(result);
    std::vector<double>().swap(index);
    releaseFreedMemory();
    return seconds;
}

// The two forward transforms and the inverse on arrays padded and ordered as the commands pad
// them, made inside the timed region, and the row numbers.
double bareTransformSeconds(const QVector<double> &signal, const QVector<double> &response)
{
    std::vector<double> padded;
    std::vector<double> index;
    const double seconds = secondsFor([&] {
        index = rowNumbers(signal.size());
        const int m = response.size();
        const size_t N = size_t(Convolution::paddedLength(signal.size() + m / 2));
        padded.assign(N, 0.0);
        std::copy(signal.cbegin(), signal.cend(), padded.begin());
        std::vector<double> kernel(N, 0.0);
        const int h = m / 2;
        std::copy(response.cbegin() + h, response.cend(), kernel.begin());
        std::copy(response.cbegin(), response.cbegin() + h, kernel.end() - h);
        gsl_fft_real_radix2_transform(kernel.data(), 1, N);
        gsl_fft_real_radix2_transform(padded.data(), 1, N);
        gsl_fft_halfcomplex_radix2_inverse(padded.data(), 1, N);
    });
    benchmark::DoNotOptimize(padded.data());
    benchmark::DoNotOptimize(index.data());
    std::vector<double>().swap(padded);
    std::vector<double>().swap(index);
    releaseFreedMemory();
    return seconds;
}

void BM_ConvolveShortResponse(benchmark::State &state)
{
    gsl_set_error_handler_off();
    Worksheet sheet(responseValues(int(state.range(0))));
    timeAgainst(
        state, [&] { return sheet.command<Convolution>(state, QStringLiteral("Convolution")); },
        [&] { return directSumSeconds(sheet.signal, sheet.response); });
}

// The same on kept memory: what the command costs beside the sum once the pages are there.
// With a short response the sum is cheap, so the ratio is mostly the result's columns, its
// undo step and its graph window: held to below 2 at 11 points.
void BM_ConvolveShortResponseOnKeptMemory(benchmark::State &state)
{
    const KeptMemory kept;
    BM_ConvolveShortResponse(state);
}

void BM_ConvolveLongResponse(benchmark::State &state)
{
    gsl_set_error_handler_off();
    Worksheet sheet(responseValues(int(state.range(0))));
    timeAgainst(
        state, [&] { return sheet.command<Convolution>(state, QStringLiteral("Convolution")); },
        [&] { return bareTransformSeconds(sheet.signal, sheet.response); });
}

void BM_DeconvolveColumns(benchmark::State &state)
{
    gsl_set_error_handler_off();
    Worksheet sheet(invertibleResponseValues(int(state.range(0))));
    timeAgainst(
        state, [&] { return sheet.command<Deconvolution>(state, QStringLiteral("Deconvolution")); },
        [&] { return bareTransformSeconds(sheet.signal, sheet.response); });
}

} // namespace

BENCHMARK(BM_ConvolveShortResponse)
    ->Arg(11)
    ->Arg(65)
    ->Arg(101)
    ->Arg(127)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_ConvolveShortResponseOnKeptMemory)
    ->Arg(11)
    ->Arg(127)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_ConvolveLongResponse)
    ->Arg(1001)
    ->Arg(10001)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(BM_DeconvolveColumns)
    ->Arg(101)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
