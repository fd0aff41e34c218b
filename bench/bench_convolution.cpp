#include "analysis/Convolution.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include "common/BareAnalysisHost.h"
#include "Timing.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Convolving a worksheet column of a million rows with a response of 101 points, from reading
// the columns to the filled result columns, against the two bare forward transforms and the
// inverse on the same padded arrays, timed in the same run.
//
// BM_ConvolveColumns: the target "ratio" is below 5; "undo_steps", the steps a run adds, is 1.

namespace {

constexpr int Rows = 1000000;
constexpr int ResponsePoints = 101;
// The smallest power of two not below Rows + ResponsePoints / 2.
constexpr int Padded = 1 << 20;

QVector<double> signalValues()
{
    QVector<double> signal(Rows);
    for (int i = 0; i < Rows; ++i)
        signal[i] = std::sin(1e-3 * i) + 0.1 * (i % 7);
    return signal;
}

QVector<double> responseValues()
{
    QVector<double> response(ResponsePoints);
    for (int i = 0; i < ResponsePoints; ++i)
        response[i] = std::exp(-0.01 * (i - ResponsePoints / 2) * (i - ResponsePoints / 2));
    return response;
}

// Table1 in a project, with the signal A and the response B.
struct Worksheet
{
    Worksheet() : window(new Table(new MuParserScripting(nullptr), 0, 0, QString()))
    {
        window->setName(QStringLiteral("Table1"));
        window->table()->appendColumns({new Column(QStringLiteral("A"), signalValues()),
                                        new Column(QStringLiteral("B"), responseValues())});
        project.addChild(window->table());
    }

    Project project;
    Table *window;
};

// The transforms of the operation alone, on arrays padded and ordered as it pads them.
double bareTransformSeconds(std::vector<double> &signal, std::vector<double> &response)
{
    const QVector<double> values = signalValues();
    const QVector<double> kernel = responseValues();
    signal.assign(Padded, 0.0);
    std::copy(values.cbegin(), values.cend(), signal.begin());
    response.assign(Padded, 0.0);
    const int h = ResponsePoints / 2;
    std::copy(kernel.cbegin() + h, kernel.cend(), response.begin());
    std::copy(kernel.cbegin(), kernel.cbegin() + h, response.end() - h);
    return secondsFor([&] {
        gsl_fft_real_radix2_transform(response.data(), 1, Padded);
        gsl_fft_real_radix2_transform(signal.data(), 1, Padded);
        gsl_fft_halfcomplex_radix2_inverse(signal.data(), 1, Padded);
        benchmark::DoNotOptimize(signal.data());
    });
}

void BM_ConvolveColumns(benchmark::State &state)
{
    BareAnalysisHost host;
    Worksheet sheet;
    QUndoStack *stack = sheet.project.undoStack();
    std::vector<double> signal;
    std::vector<double> response;
    int steps = 0;
    timeAgainst(
        state,
        [&] {
            const int before = stack->index();
            const double seconds = secondsFor([&] {
                Convolution(&host, sheet.window, QStringLiteral("A"), QStringLiteral("B")).run();
            });
            steps = stack->index() - before;
            // The next run starts from the two columns again.
            stack->undo();
            return seconds;
        },
        [&] { return bareTransformSeconds(signal, response); });
    state.counters["undo_steps"] = steps;
}

} // namespace

BENCHMARK(BM_ConvolveColumns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
