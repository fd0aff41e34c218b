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

#include <malloc.h>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Wide worksheets: a file of 10 rows and N columns read into a new worksheet window that joins
// a project, and one line of N tab-separated numbers pasted at the first cell of a window of
// one column, which grows by N - 1 columns with every change kept for undo. Each is timed for
// a small and a large N in the same run; "ratio" is the cost per column at the large N over
// the cost per column at the small one (the target is below 1.5; 4 would be quadratic).
//
// BM_ImportWideFileAgainstFloor: the import of 10 rows by 16,000 columns against a floor that
// reads the same file and parses the same bytes with std::from_chars into one fresh vector per
// column, the two alternating, with the time zone unset (as on most desktops, where every
// local time read consults the zone file) and with TZ=UTC. ratio = import / floor (medians);
// target: at most 8. bytes_per_column is the heap the worksheet keeps per column, from
// mallinfo2() around the import, its window included; target: at most 1024.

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

//! The seconds the floor takes to read \a path and parse its numbers into one new vector
//! for each of its \a columns; \a kept takes the vectors, to go outside the timed region.
double floorSeconds(const QString &path, int columns, std::vector<std::vector<double>> *kept)
{
    return secondsFor([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        std::vector<std::vector<double>> cells(static_cast<std::size_t>(columns));
        for (std::vector<double> &column : cells)
            column.reserve(Rows);
        const char *at = bytes.constData();
        const char *end = at + bytes.size();
        // The first line names the columns.
        while (at < end && *at != '\n')
            ++at;
        while (at < end) {
            ++at;
            for (std::vector<double> &column : cells) {
                double value = 0;
                const std::from_chars_result read = std::from_chars(at, end, value);
                column.push_back(value);
                at = read.ptr;
                if (at < end && *at == '\t')
                    ++at;
            }
        }
        *kept = std::move(cells);
    });
}

//! The bytes the heap holds now.
std::size_t heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

//! While it lives the time zone is unset or UTC, as asked; then the environment's again.
class TimeZone
{
public:
    explicit TimeZone(bool utc)
    {
        if (const char *present = std::getenv("TZ"))
            m_saved = std::string(present);
        if (utc)
            setenv("TZ", "UTC", 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ~TimeZone()
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone &) = delete;
    TimeZone &operator=(const TimeZone &) = delete;

private:
    std::optional<std::string> m_saved;
};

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

void BM_ImportWideFileAgainstFloor(benchmark::State &state)
{
    constexpr int columns = 16000;
    const TimeZone zone(state.range(0) == 1);
    const QTemporaryDir dir;
    const QString path = wideFile(dir, columns);
    SideBySide sides;
    std::size_t leastBytes = 0;
    for (auto _ : state) {
        const double seconds = sides.round(
            [&] {
                Project project;
                Table *window = nullptr;
                const std::size_t before = heapBytes();
                const double import = secondsFor([&] {
                    window =
                        new Table(new MuParserScripting(nullptr), path, QStringLiteral("\\t"), 0,
                                  true, false, false, true, QLocale::c(), QStringLiteral("T"));
                    project.addChild(window->table());
                });
                const std::size_t kept = heapBytes() - before;
                if (window->numCols() != columns || window->numRows() != Rows)
                    state.SkipWithError("the worksheet did not get every column");
                leastBytes = leastBytes == 0 ? kept : std::min(leastBytes, kept);
                return import;
            },
            [&] {
                std::vector<std::vector<double>> kept;
                const double parse = floorSeconds(path, columns, &kept);
                if (kept.size() != std::size_t(columns) || kept.back().size() != std::size_t(Rows))
                    state.SkipWithError("the floor did not read every column");
                return parse;
            });
        state.SetIterationTime(seconds);
    }
    sides.report(state);
    state.counters["bytes_per_column"] = double(leastBytes) / columns;
}
BENCHMARK(BM_ImportWideFileAgainstFloor)
    ->ArgName("tz_utc")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_PasteWideLine(benchmark::State &state)
{
    timeWidths(state, 4000, 16000,
               [](int columns) { return pasteSeconds(numbersLine(columns, 0), columns); });
}
BENCHMARK(BM_PasteWideLine)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
