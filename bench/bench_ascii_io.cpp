#include "NumericCsv.h"
#include "Timing.h"

#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"
#include "table/AsciiTableExporter.h"
#include "table/AsciiTableImportFilter.h"
#include "table/future_Table.h"

#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Importing and exporting a numeric CSV of 1,000,000 rows and 4 columns (about 60 MB, made
// here, never kept) against the physical floor measured in the same run: reading the file
// and parsing every field with std::from_chars into a std::vector<double>, and formatting
// every value with std::to_chars in the columns' display format and writing the file.
// ratio = ours / floor; targets: below 3 for both. The import also reports its peak memory
// above what the process held before (peak_MB) against the final column data (column_MB);
// target: memory_ratio below 3.

namespace {

constexpr int Rows = 1000000;
constexpr int Columns = 4;

const NumericCsv &files()
{
    static const NumericCsv made(Rows, Columns);
    return made;
}

// A field of /proc/self/status in MiB.
double statusMiB(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0;
    }
    return 0;
}

// Lets the kernel count the peak resident size again from now on.
bool resetPeakMemory()
{
    std::FILE *file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool reset = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && reset;
}

std::unique_ptr<future::Table> importCsv(const QString &fileName)
{
    AsciiTableImportFilter filter;
    filter.setSeparator(QStringLiteral(","));
    filter.setConvertToNumeric(true);
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return std::unique_ptr<future::Table>(filter.importAspect(&file));
}

// The floors read and write in blocks of 1 MiB, as the least work that streams the file.
constexpr qint64 BlockSize = 1 << 20;

std::vector<double> parseFloor(const QString &fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    std::vector<char> block(static_cast<std::size_t>(BlockSize));
    std::vector<double> values;
    values.reserve(std::size_t(Rows) * Columns);
    std::size_t held = 0;
    bool header = true;
    for (;;) {
        const qint64 read = file.read(block.data() + held, BlockSize - qint64(held));
        held += std::size_t(qMax<qint64>(read, 0));
        // Whole lines only; the rest waits for the next block.
        std::size_t lines = held;
        while (lines > 0 && block[lines - 1] != '\n')
            --lines;
        if (lines == 0)
            break;
        const char *at = block.data();
        const char *end = at + lines;
        if (header) {
            while (*at++ != '\n') { }
            header = false;
        }
        while (at < end) {
            double value;
            at = std::from_chars(at, end, value).ptr + 1;
            values.push_back(value);
        }
        std::copy(block.data() + lines, block.data() + held, block.data());
        held -= lines;
    }
    return values;
}

void writeFloor(const future::Table &table, const QString &fileName)
{
    const auto *format = static_cast<const Double2StringFilter *>(table.column(0)->outputFilter());
    const std::chars_format style = format->numericFormat() == 'f'   ? std::chars_format::fixed
                                    : format->numericFormat() == 'g' ? std::chars_format::general
                                                                     : std::chars_format::scientific;
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    std::string text;
    text.reserve(std::size_t(BlockSize) + 4096);
    char field[400];
    for (int row = 0; row < Rows; ++row) {
        for (int j = 0; j < Columns; ++j) {
            const std::to_chars_result end = std::to_chars(
                field, field + sizeof field, table.column(j)->valueAt(row), style, format->numDigits());
            text.append(field, std::size_t(end.ptr - field));
            text += j + 1 < Columns ? ',' : '\n';
        }
        if (qint64(text.size()) >= BlockSize) {
            file.write(text.data(), qint64(text.size()));
            text.clear();
        }
    }
    file.write(text.data(), qint64(text.size()));
}

void BM_ImportCsv(benchmark::State &state)
{
    const QString input = files().path();
    SideBySide sides;
    double peak = 0;
    for (auto _ : state) {
        std::unique_ptr<future::Table> table;
        sides.round(
            [&] {
                const double before = statusMiB("VmRSS");
                const bool measured = resetPeakMemory();
                const double seconds = secondsFor([&] { table = importCsv(input); });
                if (measured)
                    peak = qMax(peak, statusMiB("VmHWM") - before);
                return seconds;
            },
            [&] { return secondsFor([&] { benchmark::DoNotOptimize(parseFloor(input).data()); }); });
        if (!table || table->rowCount() != Rows || table->columnCount() != Columns)
            state.SkipWithError("the import lost rows or columns");
    }
    const double columnData = double(Rows) * Columns * sizeof(double) / (1 << 20);
    sides.report(state);
    state.counters["peak_MB"] = peak;
    state.counters["column_MB"] = columnData;
    state.counters["memory_ratio"] = peak / columnData;
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExportCsv(benchmark::State &state)
{
    const std::unique_ptr<future::Table> table = importCsv(files().path());
    const QString output = files().sibling(QStringLiteral("out.csv"));
    SideBySide sides;
    for (auto _ : state) {
        sides.roundOf(
            [&] {
                AsciiTableExporter exporter(table.get());
                exporter.setSeparator(QStringLiteral(","));
                if (exporter.write(output) != AsciiTableExporter::Written)
                    state.SkipWithError("the export failed");
            },
            [&] { writeFloor(*table, output); });
    }
    sides.report(state);
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
