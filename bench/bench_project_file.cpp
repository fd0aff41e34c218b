#include "SampleRows.h"
#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

#include <unistd.h>
#include <zlib.h>

// Saving a project and compressing it, against what their one big step costs alone.
//
// BM_SaveProject: a project holding one numeric worksheet of 1000 rows by 1000 columns saved
// by the main window (".new", the commit to disk, the backup), against the floor of the same
// work: its numbers formatted by std::to_chars into one fresh string, one a line with the 17
// digits the project keeps, written into a file in the same folder and committed to disk as
// the project is. ratio = save / plain; target: below 3.
//
// BM_CompressProject: the saved file compressed by the main window into its ".gz", against
// compress2 at level 9 of the same bytes in memory. ratio = ours / compress2; target: below 1.3.

namespace {

constexpr int Rows = 1000;
constexpr int Columns = 1000;

//! Adds the sample worksheet to \a main; its numbers go to \a data when given.
void addSampleTable(ApplicationWindow &main, QVector<QVector<double>> *data = nullptr)
{
    auto *window = new Table(main.scriptingEnv(), Rows, Columns, QString());
    window->setName(QStringLiteral("Table1"));
    for (int c = 0; c < Columns; ++c) {
        const QVector<double> values = sampleValues(Rows, c);
        window->column(c)->replaceValues(0, values);
        if (data)
            *data << values;
    }
    main.project()->addChild(window->table());
}

void BM_SaveProject(benchmark::State &state)
{
    ApplicationWindow main;
    QVector<QVector<double>> data;
    addSampleTable(main, &data);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("project.kvw"));
    const QString plainName = dir.filePath(QStringLiteral("plain.txt"));

    SideBySide sides;
    for (auto _ : state) {
        bool saved = false;
        sides.roundOf([&] { saved = main.saveFolder(main.projectFolder(), fileName); },
                      [&] {
                          const std::string text = formattedNumbers(data);
                          QFile plain(plainName);
                          plain.open(QIODevice::WriteOnly);
                          plain.write(text.data(), qint64(text.size()));
                          plain.flush();
                          ::fsync(plain.handle());
                      });
        if (!saved) {
            state.SkipWithError("the project was not saved");
            return;
        }
    }
    sides.report(state);
    state.counters["MB"] = double(QFile(fileName).size()) / 1e6;
}

void BM_CompressProject(benchmark::State &state)
{
    ApplicationWindow main;
    addSampleTable(main);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("project.kvw"));
    if (!main.saveFolder(main.projectFolder(), fileName)) {
        state.SkipWithError("the project was not saved");
        return;
    }
    QFile saved(fileName);
    saved.open(QIODevice::ReadOnly);
    const QByteArray plain = saved.readAll();
    saved.close();

    SideBySide sides;
    for (auto _ : state) {
        // The plain file goes once it is compressed.
        QFile again(fileName);
        again.open(QIODevice::WriteOnly);
        again.write(plain);
        again.close();
        bool compressed = false;
        sides.roundOf([&] { compressed = main.compressProjectFile(fileName); },
                      [&] {
                          uLongf size = compressBound(uLong(plain.size()));
                          std::vector<Bytef> compressed(size);
                          compress2(compressed.data(), &size,
                                    reinterpret_cast<const Bytef *>(plain.constData()),
                                    uLong(plain.size()), 9);
                          benchmark::DoNotOptimize(size);
                      });
        if (!compressed) {
            state.SkipWithError("the project was not compressed");
            return;
        }
    }
    sides.report(state);
}

} // namespace

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CompressProject)->Unit(benchmark::kMillisecond)->Iterations(3);
