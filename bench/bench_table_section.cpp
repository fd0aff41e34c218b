#include "core/XmlStreamReader.h"
#include "core/column/Column.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include "SampleRows.h"
#include "Timing.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

// The project section of a worksheet of 1,000,000 rows by 4 numeric columns is written to a
// file and read back as the project reader can (the count line, that many characters of
// XML, which the part loads), against the same numbers written to a file as plain text by
// the standard library's fastest formatting (std::to_chars) and read back with
// std::from_chars. "ratio" is section time over plain time (the target is below 3). The
// toolkit's XML writer and reader alone, on the same row elements, give "xml_floor_ratio"
// against the same plain text; "reader_ratio" is reading the section back against the
// toolkit's reader alone passing over the same file: the best the section could do.

namespace {

constexpr int Rows = 1000000;
constexpr int Columns = 4;

double plainRoundTrip(const QVector<QVector<double>> &data, const QString &fileName)
{
    const std::string text = formattedNumbers(data);
    QFile out(fileName);
    out.open(QIODevice::WriteOnly);
    out.write(text.data(), qint64(text.size()));
    out.close();

    QFile in(fileName);
    in.open(QIODevice::ReadOnly);
    const QByteArray read = in.readAll();
    return parsedSum(std::string(read.constData(), size_t(read.size())));
}

//! The bytes that the first \a units UTF-16 code units of the UTF-8 text \a text take.
qint64 utf8Length(const char *text, qint64 size, qint64 units)
{
    qint64 end = 0;
    for (; end < size && units > 0; ++end) {
        const auto byte = static_cast<unsigned char>(text[end]);
        if ((byte & 0xC0) != 0x80)
            units -= byte >= 0xF0 ? 2 : 1;
    }
    // The continuation bytes of the last character belong to it.
    while (end < size && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end;
}

//! Reads the section at the start of \a fileName as the project reader can: its count line,
//! then that many characters of XML, which \a read takes from the device it is given; what
//! \a read answers, or -1.
template <typename Read>
int readSection(const QString &fileName, Read read)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    if (file.readLine() != "<table>\n")
        return -1;
    const qint64 length = file.readLine().trimmed().toLongLong();
    const qint64 start = file.pos();
    const char *text = reinterpret_cast<const char *>(file.map(start, file.size() - start));
    if (!text)
        return -1;
    QBuffer xml;
    xml.setData(QByteArray::fromRawData(text, int(utf8Length(text, file.size() - start, length))));
    xml.open(QIODevice::ReadOnly);
    return read(&xml);
}

//! The section at the start of \a fileName read into a new part; the part's row count, or -1.
int loadSection(const QString &fileName)
{
    return readSection(fileName, [](QIODevice *xml) {
        future::Table part(nullptr, 0, 0, QStringLiteral("read"));
        // Through a device the reader decodes the text piece by piece.
        XmlStreamReader reader(xml);
        if (!reader.skipToNextTag() || !part.load(&reader))
            return -1;
        return part.rowCount();
    });
}

//! The tokens of the section at the start of \a fileName, read by the toolkit's reader alone.
int sectionTokens(const QString &fileName)
{
    return readSection(fileName, [](QIODevice *xml) {
        QXmlStreamReader reader(xml);
        return readTokens(reader);
    });
}

int xmlFloor(const QVector<QVector<double>> &data, const QString &fileName)
{
    QFile out(fileName);
    out.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&out);
    writer.writeStartElement(QStringLiteral("table"));
    writeRowElements(writer, data);
    writer.writeEndElement();
    out.close();

    QFile in(fileName);
    in.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&in);
    return readTokens(reader);
}

void BM_TableSection(benchmark::State &state)
{
    Table window(nullptr, Rows, Columns, QStringLiteral("T"));
    QVector<QVector<double>> data;
    for (int c = 0; c < Columns; ++c) {
        data << sampleValues(Rows, c);
        window.column(c)->replaceValues(0, data.last());
    }
    QTemporaryDir dir;
    const QString sectionFile = dir.filePath(QStringLiteral("section.kvw"));
    const QString plainFile = dir.filePath(QStringLiteral("plain.txt"));
    const QString geometry = QStringLiteral("geometry\t0\t0\t500\t400\t\n");

    SideBySide sides;
    SideBySide floor;
    SideBySide reading;
    for (auto _ : state) {
        double plainSeconds = 0;
        double readSeconds = 0;
        int rowsRead = -1;
        sides.round(
            [&] {
                return secondsFor([&] {
                    QFile file(sectionFile);
                    file.open(QIODevice::WriteOnly);
                    if (!window.saveToDevice(&file, geometry))
                        return;
                    file.close();
                    readSeconds = secondsFor([&] { rowsRead = loadSection(sectionFile); });
                });
            },
            [&] {
                plainSeconds =
                    secondsFor([&] { benchmark::DoNotOptimize(plainRoundTrip(data, plainFile)); });
                return plainSeconds;
            });
        if (rowsRead != Rows) {
            state.SkipWithError("the section did not read back");
            return;
        }
        floor.round(
            [&] {
                return secondsFor([&] { benchmark::DoNotOptimize(xmlFloor(data, plainFile)); });
            },
            [&] { return plainSeconds; });
        reading.round([&] { return readSeconds; },
                      [&] {
                          return secondsFor(
                              [&] { benchmark::DoNotOptimize(sectionTokens(sectionFile)); });
                      });
    }
    sides.report(state);
    floor.report(state, "xml_floor_ratio");
    reading.report(state, "reader_ratio");
}

} // namespace

BENCHMARK(BM_TableSection)->Unit(benchmark::kMillisecond)->Iterations(3);
