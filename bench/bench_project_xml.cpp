#include "SampleRows.h"
#include "Timing.h"
#include "core/Project.h"
#include "core/XmlStreamReader.h"
#include "core/column/Column.h"

#include <QByteArray>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>


// Projects carry their numbers as XML. Saving and loading a project of 10 columns of
// 1,000,000 numbers is timed against writing the same numbers as plain text with
// QString::number and reading them back with QString::toDouble, in the same run.
// Target: ratio = project time / plain time below 3. The toolkit's XML writer and reader
// alone, writing the same row elements and reading their tokens, cost xml_floor_ratio.

namespace {

constexpr int columns = 10;
constexpr int rows = 1000000;

} // namespace

static void BM_SaveAndLoadProject(benchmark::State &state)
{
    Project project;
    QVector<QVector<double>> data;
    for (int c = 0; c < columns; ++c) {
        data << sampleValues(rows, c);
        project.addChild(new Column(QStringLiteral("c%1").arg(c), data.last()));
    }
    double plainSeconds = 0;
    double projectSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        plainSeconds += secondsFor([&] {
            QString text;
            for (const QVector<double> &values : qAsConst(data)) {
                for (const double value : values) {
                    text += QString::number(value, 'e', 16);
                    text += QLatin1Char('\n');
                }
            }
            double sum = 0;
            int start = 0;
            for (int end = text.indexOf(QLatin1Char('\n')); end >= 0;
                 start = end + 1, end = text.indexOf(QLatin1Char('\n'), start))
                sum += text.midRef(start, end - start).toDouble();
            benchmark::DoNotOptimize(sum);
        });
        projectSeconds += secondsFor([&] {
            // Ten million rows of XML outgrow what the reader can take as one QString.
            QByteArray bytes;
            QXmlStreamWriter writer(&bytes);
            project.save(&writer);
            Project loaded;
            XmlStreamReader reader(bytes);
            if (!loaded.load(&reader) || loaded.childCount() != columns)
                state.SkipWithError("the project did not load");
            benchmark::DoNotOptimize(loaded.childCount());
        });
        floorSeconds += secondsFor([&] {
            QByteArray bytes;
            QXmlStreamWriter writer(&bytes);
            writer.writeStartDocument();
            writer.writeStartElement(QStringLiteral("rows"));
            writeRowElements(writer, data);
            writer.writeEndDocument();
            QXmlStreamReader reader(bytes);
            const int tokens = readTokens(reader);
            benchmark::DoNotOptimize(tokens);
        });
    }
    state.counters["ratio"] = projectSeconds / plainSeconds;
    state.counters["xml_floor_ratio"] = floorSeconds / plainSeconds;
}

BENCHMARK(BM_SaveAndLoadProject)->Unit(benchmark::kMillisecond)->Iterations(2);
