#include "SampleRows.h"
#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "core/column/Column.h"
#include "table/Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <memory>

// Reading a worksheet's section of a project file, against loading its XML alone.
//
// BM_OpenTableSection: a numeric worksheet of 200,000 rows by 4 columns (about 60 MB of XML)
// written by the worksheet's own section writer into a file, read back by the main window's
// table section reader (the XML taken from the text stream piece by piece into the XML
// reader, the part loaded, the window made and placed), against the same numbers as plain text, one a line as
// std::to_chars writes them, read from a file and parsed by std::from_chars into four fresh
// columns: the floor of reading them. ratio = reader / plain; target: below 3.

namespace {

constexpr int Rows = 200000;
constexpr int Columns = 4;

//! The numbers of \a fileName, written as plain text, in four fresh columns.
QVector<QVector<double>> plainColumns(const QString &fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    return parsedColumns(text.constData(), size_t(text.size()), Columns, Rows);
}

void BM_OpenTableSection(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("section.kvw"));
    const QString plainName = dir.filePath(QStringLiteral("plain.txt"));
    {
        QVector<QVector<double>> data;
        Table window(nullptr, Rows, Columns, QStringLiteral("T"));
        for (int c = 0; c < Columns; ++c) {
            data << sampleValues(Rows, c);
            window.column(c)->replaceValues(0, data.last());
        }
        QFile plain(plainName);
        const std::string numbers = formattedNumbers(data);
        plain.open(QIODevice::WriteOnly);
        plain.write(numbers.data(), qint64(numbers.size()));
        QFile file(fileName);
        file.open(QIODevice::WriteOnly);
        if (!window.saveToDevice(&file, QStringLiteral("geometry\t0\t0\t500\t400\t\n"))) {
            state.SkipWithError("the section was not written");
            return;
        }
    }
    state.counters["file_mb"] = QFile(fileName).size() / 1e6;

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
                          const QVector<QVector<double>> columns = plainColumns(plainName);
                          loaded = columns.size() == Columns;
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
