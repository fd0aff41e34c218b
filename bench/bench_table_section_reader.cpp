#include "SampleRows.h"
#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "core/XmlStreamReader.h"
#include "core/column/Column.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <memory>

// Reading a worksheet's section of a project file, against loading its XML alone.
//
// BM_OpenTableSection: a numeric worksheet of 200,000 rows by 4 columns (about 60 MB of XML)
// written by the worksheet's own section writer into a file, read back by the main window's
// table section reader (the XML copied in pieces through a temporary file, the part loaded,
// the window made and placed), against future::Table::load of the same XML from a QString.
// ratio = reader / load; target: below 1.3.

namespace {

constexpr int Rows = 200000;
constexpr int Columns = 4;

//! The length line and the XML of the section in \a fileName.
QString sectionXml(const QString &fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.readLine();
    const int length = stream.readLine().toInt();
    return stream.read(length);
}

void BM_OpenTableSection(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("section.kvw"));
    {
        Table window(nullptr, Rows, Columns, QStringLiteral("T"));
        for (int c = 0; c < Columns; ++c)
            window.column(c)->replaceValues(0, sampleValues(Rows, c));
        QFile file(fileName);
        file.open(QIODevice::WriteOnly);
        if (!window.saveToDevice(&file, QStringLiteral("geometry\t0\t0\t500\t400\t\n"))) {
            state.SkipWithError("the section was not written");
            return;
        }
    }
    const QString xml = sectionXml(fileName);
    state.counters["xml_mb"] = xml.toUtf8().size() / 1e6;

    SideBySide sides;
    for (auto _ : state) {
        bool loaded = false;
        auto main = std::make_unique<ApplicationWindow>();
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        stream.readLine();
        Table *read = nullptr;
        sides.roundOf([&] { read = main->openTableKvw(main.get(), stream); },
                      [&] {
                          future::Table part(nullptr, 0, 0, QStringLiteral("read"));
                          XmlStreamReader reader(xml);
                          reader.readNext();
                          reader.readNext();
                          loaded = part.load(&reader) && part.rowCount() == Rows;
                      });
        if (!loaded || read->numRows() != Rows || read->numCols() != Columns) {
            state.SkipWithError("the section did not read back");
            return;
        }
    }
    sides.report(state);
}

} // namespace

BENCHMARK(BM_OpenTableSection)->Unit(benchmark::kMillisecond)->Iterations(3);
