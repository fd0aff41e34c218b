#include "Timing.h"
#include "core/XmlStreamReader.h"
#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <vector>

// Numeric columns carry every worksheet: their bulk work must cost about what the same work
// costs on a plain std::vector<double>, measured in the same run. Each benchmark times the
// column and the plain loop side by side and reports ratio = column time / plain time.
// Targets: writing, reading and inserting rows below 3; converting numbers to text and back
// below 2 against the standard library's formatting and parsing of the same texts; loading a column
// whose one row lies far ahead below 3 against allocating a zeroed block of the final size.

namespace {

constexpr int rows = 1000000;

QVector<double> someValues()
{
    QVector<double> values(rows);
    for (int i = 0; i < rows; ++i)
        values[i] = i * 0.001 + 0.5;
    return values;
}

template <typename Plain, typename Ours>
void compare(benchmark::State &state, Plain plain, Ours ours)
{
    SideBySide sides;
    for (auto _ : state)
        sides.roundOf(ours, plain);
    sides.report(state);
}

// A plain vector read through a virtual call per row, as the interface reads columns.
class Reader
{
public:
    virtual ~Reader() = default;
    virtual double valueAt(int row) const = 0;
};

class PlainReader : public Reader
{
public:
    explicit PlainReader(const std::vector<double> &values) : m_values(values) { }
    __attribute__((noinline)) double valueAt(int row) const override
    {
        return uint(row) < m_values.size() ? m_values[row] : 0.0;
    }

private:
    const std::vector<double> &m_values;
};

// The plain baseline of reading: a sum over a vector.
void sumOf(const std::vector<double> &plain)
{
    double sum = 0;
    for (const double value : plain)
        sum += value;
    benchmark::DoNotOptimize(sum);
}

} // namespace

// Half the rows overwritten in the middle: the column copies the values in and its undo
// command keeps the block they replace, run once outside a project; the plain vector gets the
// same copy and keeps the replaced block in a fresh vector.
static void BM_WriteValues(benchmark::State &state)
{
    const QVector<double> values = someValues().mid(0, rows / 2);
    std::vector<double> plain(rows);
    Column column(QStringLiteral("c"), someValues());
    compare(
        state,
        [&] {
            std::vector<double> kept(plain.cbegin() + rows / 4,
                                     plain.cbegin() + rows / 4 + rows / 2);
            std::copy(values.cbegin(), values.cend(), plain.begin() + rows / 4);
            benchmark::DoNotOptimize(kept.data());
            benchmark::DoNotOptimize(plain.data());
        },
        [&] { column.replaceValues(rows / 4, values); });
}

static void BM_ReadValues(benchmark::State &state)
{
    const QVector<double> values = someValues();
    const std::vector<double> plain(values.cbegin(), values.cend());
    const Column column(QStringLiteral("c"), values);
    const Column &read = column;
    compare(
        state, [&] { sumOf(plain); },
        [&] {
            double sum = 0;
            const int count = read.rowCount();
            for (int i = 0; i < count; ++i)
                sum += read.valueAt(i);
            benchmark::DoNotOptimize(sum);
        });
}

// Plots and filters read any column through the interface, one virtual call per row. That
// call dominates: the second counter compares with a plain vector read through one too.
static void BM_ReadValuesThroughInterface(benchmark::State &state)
{
    const QVector<double> values = someValues();
    const std::vector<double> plain(values.cbegin(), values.cend());
    const Column column(QStringLiteral("c"), values);
    const AbstractColumn *read = &column;
    benchmark::DoNotOptimize(read);
    const PlainReader plainReader(plain);
    const Reader *virtualRead = &plainReader;
    benchmark::DoNotOptimize(virtualRead);
    auto columnSum = [&] {
        double sum = 0;
        const int count = read->rowCount();
        for (int i = 0; i < count; ++i)
            sum += read->valueAt(i);
        benchmark::DoNotOptimize(sum);
    };
    compare(
        state, [&] { sumOf(plain); }, columnSum);
    SideBySide virtualSides;
    for (int k = 0; k < 20; ++k) {
        virtualSides.roundOf(columnSum, [&] {
            double sum = 0;
            for (int i = 0; i < rows; ++i)
                sum += virtualRead->valueAt(i);
            benchmark::DoNotOptimize(sum);
        });
    }
    virtualSides.report(state, "virtual_read_ratio");
}

static void BM_InsertRowsInTheMiddle(benchmark::State &state)
{
    const QVector<double> values = someValues();
    std::vector<double> plain(values.cbegin(), values.cend());
    Column column(QStringLiteral("c"), values);
    constexpr int count = 10;
    compare(
        state,
        [&] {
            plain.insert(plain.begin() + rows / 2, count, 0.0);
            plain.erase(plain.begin() + rows / 2, plain.begin() + rows / 2 + count);
            benchmark::DoNotOptimize(plain.data());
        },
        [&] {
            column.insertRows(rows / 2, count);
            column.removeRows(rows / 2, count);
        });
}

// Against the fastest way to the same texts and back: the standard library's formatting in the
// column's own format into one fresh text per cell, and its parser on each text.
static void BM_NumbersToTextAndBack(benchmark::State &state)
{
    const QVector<double> values = someValues();
    Column column(QStringLiteral("c"), values);
    const auto *format = static_cast<const Double2StringFilter *>(column.outputFilter());
    const std::chars_format style = format->numericFormat() == 'f' ? std::chars_format::fixed
                                    : format->numericFormat() == 'g'
                                        ? std::chars_format::general
                                        : std::chars_format::scientific;
    const int digits = format->numDigits();
    compare(
        state,
        [&] {
            QVector<QString> texts(rows);
            char number[64];
            for (int i = 0; i < rows; ++i) {
                const std::to_chars_result end =
                    std::to_chars(number, number + sizeof number, values[i], style, digits);
                texts[i] = QString::fromLatin1(number, int(end.ptr - number));
            }
            QVector<double> numbers(rows);
            for (int i = 0; i < rows; ++i) {
                const QString &text = texts[i];
                const int length = std::min(text.size(), int(sizeof number));
                for (int c = 0; c < length; ++c)
                    number[c] = char(text[c].unicode());
                std::from_chars(number, number + length, numbers[i]);
            }
            benchmark::DoNotOptimize(numbers.data());
        },
        [&] {
            column.setColumnMode(Kelvaro::Text);
            column.setColumnMode(Kelvaro::Numeric);
        });
}

// The rows before the one row of the element stay invalid: loading must cost what the final
// column's block does, not a flag per row and a second copy of the block.
static void BM_LoadRowFarAhead(benchmark::State &state)
{
    constexpr int last = 10 * rows - 1;
    const QString xml =
        QStringLiteral(
            "<column creation_time=\"2016-03-02 14:05:09:007\" caption_spec=\"\" name=\"c\" "
            "type=\"TypeDouble\" mode=\"Numeric\"><row type=\"TypeDouble\" index=\"%1\">1</row></column>")
            .arg(last);
    compare(
        state,
        [&] {
            QVector<double> block(last + 1);
            benchmark::DoNotOptimize(block.data());
        },
        [&] {
            Column column(QStringLiteral("x"), Kelvaro::Numeric);
            XmlStreamReader reader(xml);
            if (!reader.skipToNextTag() || !column.load(&reader) || column.rowCount() != last + 1)
                state.SkipWithError("the column did not load");
        });
}

BENCHMARK(BM_WriteValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadValuesThroughInterface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRowsInTheMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumbersToTextAndBack)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadRowFarAhead)->Unit(benchmark::kMillisecond)->Iterations(5);
