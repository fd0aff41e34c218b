#include "SampleRows.h"
#include "Timing.h"
#include "core/Project.h"
#include "core/XmlStreamReader.h"
#include "core/column/Column.h"

#include <QByteArray>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

// Projects carry their numbers as XML. Saving and loading a project of 10 columns of
// 1,000,000 numbers is timed against writing the same numbers as plain text with the standard
// library's fastest formatting (std::to_chars) into one fresh string and reading them back
// with std::from_chars into fresh columns, in the same run; ratio = project time / plain
// time, target: below 3. The toolkit's XML writer and reader alone, writing the same row
// elements and reading their tokens, cost "xml_floor_ratio" of the plain text;
// "reader_ratio" is loading the saved project against the toolkit's reader alone passing
// over the same bytes. Both are told for comparison, with no target.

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
    SideBySide sides;
    SideBySide floor;
    SideBySide reading;
    for (auto _ : state) {
        const auto plain = [&] {
            const std::string text = formattedNumbers(data);
            benchmark::DoNotOptimize(parsedColumns(text.data(), text.size(), columns, rows).size());
        };
        // Ten million rows of XML outgrow what the reader can take as one QString.
        QByteArray bytes;
        double loadSeconds = 0;
        sides.roundOf(
            [&] {
                QXmlStreamWriter writer(&bytes);
                project.save(&writer);
                Project loaded;
                loadSeconds = secondsFor([&] {
                    XmlStreamReader reader(bytes);
                    if (!loaded.load(&reader) || loaded.childCount() != columns)
                        state.SkipWithError("the project did not load");
                });
            },
            plain);
        floor.roundOf(
            [&] {
                QByteArray rowBytes;
                QXmlStreamWriter writer(&rowBytes);
                writer.writeStartDocument();
                writer.writeStartElement(QStringLiteral("rows"));
                writeRowElements(writer, data);
                writer.writeEndDocument();
                QXmlStreamReader reader(rowBytes);
                benchmark::DoNotOptimize(readTokens(reader));
            },
            plain);
        reading.round([&] { return loadSeconds; },
                      [&] {
                          return secondsFor([&] {
                              QXmlStreamReader reader(bytes);
                              benchmark::DoNotOptimize(readTokens(reader));
                          });
                      });
    }
    sides.report(state);
    floor.report(state, "xml_floor_ratio");
    reading.report(state, "reader_ratio");
}

BENCHMARK(BM_SaveAndLoadProject)->Unit(benchmark::kMillisecond)->Iterations(3);
