#include "NumericCsv.h"
#include "Timing.h"

#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"
#include "table/AsciiTableExporter.h"
#include "table/AsciiTableImportFilter.h"
#include "table/future_Table.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstring>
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
//
// Importing a CSV of quoted texts, 250,000 rows of 4 columns (about 15 MB, made here): names
// and remarks in quotes with separators and doubled quotes inside, every 16th remark over two
// lines, against a floor measured in the same run that reads the file in the same blocks,
// cuts it with a byte scanner that knows the same quoting and makes a text per cell into a
// list per column. ratio = ours / floor; target: below 3.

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

std::unique_ptr<future::Table> importCsv(const QString &fileName, bool numeric = true)
{
    AsciiTableImportFilter filter;
    filter.setSeparator(QStringLiteral(","));
    filter.setConvertToNumeric(numeric);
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
            while (*at++ != '\n') {
            }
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
    const std::chars_format style = format->numericFormat() == 'f' ? std::chars_format::fixed
                                    : format->numericFormat() == 'g'
                                        ? std::chars_format::general
                                        : std::chars_format::scientific;
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    std::string text;
    text.reserve(std::size_t(BlockSize) + 4096);
    char field[400];
    for (int row = 0; row < Rows; ++row) {
        for (int j = 0; j < Columns; ++j) {
            const std::to_chars_result end =
                std::to_chars(field, field + sizeof field, table.column(j)->valueAt(row), style,
                              format->numDigits());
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
            [&] {
                return secondsFor([&] { benchmark::DoNotOptimize(parseFloor(input).data()); });
            });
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

constexpr int QuotedRows = 250000;
constexpr int QuotedColumns = 4;

// The CSV of quoted texts, made once in a folder of its own.
class QuotedCsv
{
public:
    QuotedCsv()
    {
        std::string text = "id,\"name\",\"remark\",value\n";
        for (int row = 0; row < QuotedRows; ++row) {
            const std::string number = std::to_string(row);
            text += number + ",\"Item " + number + ", batch " + std::to_string(row % 7)
                    + "\",\"said \"\"ok\"\" " + (row % 16 == 0 ? "over\ntwo lines" : "once") + "\","
                    + std::to_string(row / 4.0) + '\n';
        }
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), qint64(text.size()));
    }

    QString path() const { return m_dir.filePath(QStringLiteral("quoted.csv")); }

private:
    QTemporaryDir m_dir;
};

// The fields of the record at \a at into \a fields, quotes taken off and doubled ones made
// single; the record's end, or null when the block ends before it.
const char *cutRecord(const char *at, const char *end, std::vector<std::string> *fields)
{
    std::size_t count = 0;
    for (;;) {
        if (fields->size() == count)
            fields->emplace_back();
        std::string &field = (*fields)[count++];
        field.clear();
        if (at < end && *at == '"') {
            for (++at;;) {
                const auto *quote =
                    static_cast<const char *>(std::memchr(at, '"', std::size_t(end - at)));
                if (!quote || quote + 1 == end)
                    return nullptr;
                field.append(at, quote);
                at = quote + 1;
                if (*at != '"')
                    break;
                field += '"';
                ++at;
            }
        } else {
            const char *stop = at;
            while (stop < end && *stop != ',' && *stop != '\n')
                ++stop;
            if (stop == end)
                return nullptr;
            field.append(at, stop);
            at = stop;
        }
        if (at == end)
            return nullptr;
        if (*at++ == '\n') {
            fields->resize(count);
            return at;
        }
    }
}

std::vector<QStringList> parseQuotedFloor(const QString &fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    std::vector<char> block(static_cast<std::size_t>(BlockSize));
    std::vector<QStringList> columns(QuotedColumns);
    std::vector<std::string> fields;
    std::size_t held = 0;
    bool header = true;
    for (;;) {
        const qint64 read = file.read(block.data() + held, BlockSize - qint64(held));
        if (read <= 0)
            break;
        held += std::size_t(read);
        const char *at = block.data();
        const char *end = at + held;
        while (const char *next = cutRecord(at, end, &fields)) {
            if (!header) {
                for (int j = 0; j < QuotedColumns; ++j)
                    columns[std::size_t(j)] << QString::fromUtf8(
                        fields[std::size_t(j)].data(), int(fields[std::size_t(j)].size()));
            }
            header = false;
            at = next;
        }
        // The record cut off by the block's end waits for the next block.
        held = std::size_t(end - at);
        std::copy(at, end, block.data());
    }
    return columns;
}

void BM_ImportQuotedCsv(benchmark::State &state)
{
    static const QuotedCsv csv;
    SideBySide sides;
    for (auto _ : state) {
        std::unique_ptr<future::Table> table;
        std::vector<QStringList> floor;
        sides.roundOf([&] { table = importCsv(csv.path(), false); },
                      [&] { floor = parseQuotedFloor(csv.path()); });
        if (!table || table->rowCount() != QuotedRows || table->columnCount() != QuotedColumns
            || floor.at(2).size() != QuotedRows
            || table->column(2)->textAt(16) != floor.at(2).at(16))
            state.SkipWithError("the import lost rows, columns or quotes");
    }
    sides.report(state);
}
BENCHMARK(BM_ImportQuotedCsv)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
