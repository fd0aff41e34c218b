#include "Timing.h"

#include "core/Project.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Wide worksheets: a file of 10 rows and N columns read into a new worksheet window that joins
// a project, and one line of N tab-separated numbers pasted at the first cell of a window of
// one column, which grows by N - 1 columns with every change kept for undo. Each is timed for
// a small and a large N in the same run; "ratio" is the cost per column at the large N over
// the cost per column at the small one (the target is below 1.5; 4 would be quadratic).

namespace {

constexpr int Rows = 10;

QString numbersLine(int columns, int row)
{
    QStringList fields;
    fields.reserve(columns);
    for (int column = 0; column < columns; ++column)
        fields << QString::number(row * 0.5 + column);
    return fields.join(QLatin1Char('\t'));
}

QString wideFile(const QTemporaryDir &dir, int columns)
{
    QStringList names;
    for (int column = 1; column <= columns; ++column)
        names << QStringLiteral("c%1").arg(column);
    QStringList lines{names.join(QLatin1Char('\t'))};
    for (int row = 0; row < Rows; ++row)
        lines << numbersLine(columns, row);
    const QString path = dir.filePath(QStringLiteral("wide%1.txt").arg(columns));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    return path;
}

//! The seconds one import of \a path takes; -1 when the worksheet did not get \a columns.
double importSeconds(const QString &path, int columns)
{
    Project project;
    Table *window = nullptr;
    const double seconds = secondsFor([&] {
        window = new Table(new MuParserScripting(nullptr), path, QStringLiteral("\\t"), 0, true,
                           false, false, true, QLocale::c(), QStringLiteral("T"));
        project.addChild(window->table());
    });
    return window->numCols() == columns && window->numRows() == Rows ? seconds : -1;
}

//! The seconds one paste of \a line takes; -1 when the worksheet did not get \a columns.
double pasteSeconds(const QString &line, int columns)
{
    Project project;
    auto *window = new Table(new MuParserScripting(nullptr), 1, 1, QStringLiteral("T"));
    project.addChild(window->table());
    QGuiApplication::clipboard()->setText(line);
    const double seconds = secondsFor([&] { window->table()->pasteIntoSelection(); });
    return window->numCols() == columns ? seconds : -1;
}

template <typename Seconds>
void timeWidths(benchmark::State &state, int small, int large, Seconds seconds)
{
    double smallSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        const double smallRun = seconds(small);
        const double largeRun = seconds(large);
        if (smallRun < 0 || largeRun < 0) {
            state.SkipWithError("the worksheet did not get every column");
            return;
        }
        smallSeconds += smallRun;
        largeSeconds += largeRun;
    }
    state.counters["small_ms_per_1000"] = 1e6 * smallSeconds / state.iterations() / small;
    state.counters["large_ms_per_1000"] = 1e6 * largeSeconds / state.iterations() / large;
    state.counters["ratio"] = (largeSeconds / large) / (smallSeconds / small);
}

void BM_ImportWideFile(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString small = wideFile(dir, 4000);
    const QString large = wideFile(dir, 16000);
    timeWidths(state, 4000, 16000, [&](int columns) {
        return importSeconds(columns == 4000 ? small : large, columns);
    });
}
BENCHMARK(BM_ImportWideFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteWideLine(benchmark::State &state)
{
    timeWidths(state, 4000, 16000,
               [](int columns) { return pasteSeconds(numbersLine(columns, 0), columns); });
}
BENCHMARK(BM_PasteWideLine)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
