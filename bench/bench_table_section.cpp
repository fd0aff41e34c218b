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
// XML, which the part loads), against the same numbers written to a file as plain text
// with QString::number and read back with QString::toDouble. "ratio" is plain time over
// section time (the target is at least 1/3). The toolkit's XML writer and reader alone, on
// the same row elements, give "xml_floor_ratio": the best the section could do.

namespace {

constexpr int Rows = 1000000;
constexpr int Columns = 4;

double plainRoundTrip(const QVector<QVector<double>> &data, const QString &fileName)
{
    QString text;
    for (const QVector<double> &values : data) {
        for (const double value : values) {
            text += QString::number(value, 'e', 16);
            text += QLatin1Char('\n');
        }
    }
    QFile out(fileName);
    out.open(QIODevice::WriteOnly);
    out.write(text.toUtf8());
    out.close();

    QFile in(fileName);
    in.open(QIODevice::ReadOnly);
    const QString read = QString::fromUtf8(in.readAll());
    double sum = 0;
    int start = 0;
    for (int end = read.indexOf(QLatin1Char('\n')); end >= 0;
         start = end + 1, end = read.indexOf(QLatin1Char('\n'), start))
        sum += read.midRef(start, end - start).toDouble();
    return sum;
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

//! Reads the section at the start of \a fileName into a new part, as the project reader can:
//! its count line, then that many characters of XML; the part's row count, or -1.
int readSection(const QString &fileName)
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
    future::Table part(nullptr, 0, 0, QStringLiteral("read"));
    // Through a device the reader decodes the text piece by piece.
    XmlStreamReader reader(&xml);
    if (!reader.skipToNextTag() || !part.load(&reader))
        return -1;
    return part.rowCount();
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

    double plainSeconds = 0;
    double sectionSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        plainSeconds += secondsFor([&] { benchmark::DoNotOptimize(plainRoundTrip(data, plainFile)); });
        int rowsRead = -1;
        sectionSeconds += secondsFor([&] {
            QFile file(sectionFile);
            file.open(QIODevice::WriteOnly);
            if (!window.saveToDevice(&file, geometry))
                return;
            file.close();
            rowsRead = readSection(sectionFile);
        });
        if (rowsRead != Rows) {
            state.SkipWithError("the section did not read back");
            return;
        }
        floorSeconds += secondsFor([&] { benchmark::DoNotOptimize(xmlFloor(data, plainFile)); });
    }
    state.counters["ratio"] = plainSeconds / sectionSeconds;
    state.counters["xml_floor_ratio"] = plainSeconds / floorSeconds;
}

} // namespace

BENCHMARK(BM_TableSection)->Unit(benchmark::kMillisecond)->Iterations(2);
