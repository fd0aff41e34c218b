#include "LoadRatio.h"
#include "SampleRows.h"

#include "app/ApplicationWindow.h"
#include "core/column/Column.h"
#include "table/Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <memory>

// Opening a project of worksheets, against the work it cannot avoid.
//
// The project: 10 numeric worksheets of 20,000 rows by 4 columns, about 60 MB of text, made
// once per run and written by the project writer, also as a gzip file.
// BM_OpenProject: openProject() of the plain file, against the floor of the same work: one
// scan of the file with readLine(), and the same numbers as plain text, one a line as
// std::to_chars writes them, read from a file and parsed by std::from_chars into fresh
// columns of each worksheet. Target: ratio below 3.
// BM_OpenCompressedProject: openProject() of the gzip file, against the same floor plus an
// in-memory inflate of the compressed bytes. Target: ratio below 3.

namespace {

constexpr int Tables = 10;
constexpr int Rows = 20000;
constexpr int Columns = 4;

struct Fixture {
    QTemporaryDir dir;
    QString plain;
    QString compressed;
    //! The worksheets' numbers as plain text.
    QString numbers;
    bool made = false;
};

void makeProject(Fixture &f)
{
    f.plain = f.dir.filePath(QStringLiteral("tables.kvw"));
    f.compressed = f.plain + QLatin1String(".gz");
    f.numbers = f.dir.filePath(QStringLiteral("numbers.txt"));
    ApplicationWindow app;
    QVector<QVector<double>> data;
    for (int t = 0; t < Tables; ++t) {
        Table *table = app.newTable(QStringLiteral("Table%1").arg(t + 1), Rows, Columns);
        for (int c = 0; c < Columns; ++c) {
            data << sampleValues(Rows, c + t);
            table->column(c)->replaceValues(0, data.last());
        }
    }
    const std::string text = formattedNumbers(data);
    QFile numbers(f.numbers);
    numbers.open(QIODevice::WriteOnly);
    numbers.write(text.data(), qint64(text.size()));
    numbers.close();
    const QString copy = f.dir.filePath(QStringLiteral("copy.kvw"));
    f.made = app.saveFolder(app.projectFolder(), f.plain)
             && app.saveFolder(app.projectFolder(), copy) && app.compressProjectFile(copy)
             && QFile::rename(copy + QLatin1String(".gz"), f.compressed);
    app.savedProject();
}

//! Made once per run: both benchmarks read the same files.
const Fixture &fixture()
{
    static Fixture f;
    static const bool once = (makeProject(f), true);
    Q_UNUSED(once);
    return f;
}

//! The seconds of reading the worksheets' numbers of \a fileName into fresh columns.
double numberSeconds(const QString &fileName)
{
    return secondsFor([&] {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        const auto columns =
            parsedColumns(text.constData(), size_t(text.size()), Tables * Columns, Rows);
        benchmark::DoNotOptimize(columns.size());
    });
}

double scanSeconds(const QString &fileName)
{
    return secondsFor([&] {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        qint64 characters = 0;
        while (!stream.atEnd())
            characters += stream.readLine(4096).size();
        benchmark::DoNotOptimize(characters);
    });
}

double inflateSeconds(const QString &fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    QByteArray packed = file.readAll();
    return secondsFor([&] {
        z_stream zs{};
        // A gzip header, as the project writer makes it.
        inflateInit2(&zs, 16 + MAX_WBITS);
        QByteArray out(1 << 20, Qt::Uninitialized);
        zs.next_in = reinterpret_cast<Bytef *>(packed.data());
        zs.avail_in = uInt(packed.size());
        int code = Z_OK;
        qint64 total = 0;
        while (code == Z_OK) {
            zs.next_out = reinterpret_cast<Bytef *>(out.data());
            zs.avail_out = uInt(out.size());
            code = inflate(&zs, Z_NO_FLUSH);
            total += out.size() - zs.avail_out;
        }
        inflateEnd(&zs);
        benchmark::DoNotOptimize(total);
    });
}

bool opened(const QString &fileName)
{
    ApplicationWindow caller;
    std::unique_ptr<ApplicationWindow> app(caller.openProject(fileName));
    const bool complete = app && app->windowsList().size() == Tables;
    if (app)
        app->savedProject();
    return complete;
}

void BM_OpenProject(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.made) {
        state.SkipWithError("the project was not written");
        return;
    }
    state.counters["file_mb"] = QFile(f.plain).size() / 1e6;
    loadAgainstBaseline(
        state, [&] { return opened(f.plain); },
        [&] { return numberSeconds(f.numbers) + scanSeconds(f.plain); },
        "the project did not open");
}

void BM_OpenCompressedProject(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (!f.made) {
        state.SkipWithError("the project was not written");
        return;
    }
    loadAgainstBaseline(
        state, [&] { return opened(f.compressed); },
        [&] {
            return numberSeconds(f.numbers) + scanSeconds(f.plain) + inflateSeconds(f.compressed);
        },
        "the compressed project did not open");
}

} // namespace

BENCHMARK(BM_OpenProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OpenCompressedProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
