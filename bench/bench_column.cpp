#include "Timing.h"
#include "core/XmlStreamReader.h"
#include "core/column/Column.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <vector>

// Numeric columns carry every worksheet: their bulk work must cost about what the same work
// costs on a plain std::vector<double>, measured in the same run. Each benchmark times the
// column and the plain loop side by side and reports ratio = column time / plain time.
// Targets: writing, reading and inserting rows below 3; converting numbers to text and back
// below 2 against a loop of the same QLocale formatting and parsing calls; loading a column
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
    double plainSeconds = 0;
    double ourSeconds = 0;
    for (auto _ : state) {
        plainSeconds += secondsFor(plain);
        ourSeconds += secondsFor(ours);
    }
    state.counters["ratio"] = ourSeconds / plainSeconds;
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
    explicit PlainReader(const std::vector<double> &values) : m_values(values) {}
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

static void BM_WriteValues(benchmark::State &state)
{
    const QVector<double> values = someValues();
    std::vector<double> plain(rows);
    Column column(QStringLiteral("c"), someValues());
    compare(
        state,
        [&] {
            for (int i = 0; i < rows; ++i)
                plain[i] = values[i];
            benchmark::DoNotOptimize(plain.data());
        },
        // One undo command that keeps the overwritten block, run once outside a project.
        [&] { column.replaceValues(0, values); });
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
    compare(state, [&] { sumOf(plain); }, columnSum);
    double virtualSeconds = 0;
    double columnSeconds = 0;
    for (int k = 0; k < 20; ++k) {
        virtualSeconds += secondsFor([&] {
            double sum = 0;
            for (int i = 0; i < rows; ++i)
                sum += virtualRead->valueAt(i);
            benchmark::DoNotOptimize(sum);
        });
        columnSeconds += secondsFor(columnSum);
    }
    state.counters["ratio_to_virtual_read"] = columnSeconds / virtualSeconds;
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

static void BM_NumbersToTextAndBack(benchmark::State &state)
{
    const QVector<double> values = someValues();
    Column column(QStringLiteral("c"), values);
    compare(
        state,
        [&] {
            QVector<QString> texts(rows);
            for (int i = 0; i < rows; ++i)
                texts[i] = QLocale().toString(values[i], 'f', 14);
            QVector<double> numbers(rows);
            bool ok = false;
            for (int i = 0; i < rows; ++i)
                numbers[i] = QLocale().toDouble(texts[i], &ok);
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
        QStringLiteral("<column creation_time=\"2016-03-02 14:05:09:007\" caption_spec=\"\" name=\"c\" "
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
