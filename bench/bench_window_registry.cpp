#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "scripting/Note.h"
#include "widgets/Folder.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include <QSet>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// Unique window names and window creation in a large project.
//
// BM_MakeUniqueWindowName: makeUniqueWindowName("Table") in a project of 2000 windows in 50
// folders, against a bare loop over the same 2000 names in a QStringList that counts the
// names starting with the base and looks the candidate up in a QSet. ratio = ours / bare;
// target: below 5.
//
// BM_CreateWindowsOneByOne: 1000 notes made one by one by the main window, each named by the
// naming rules, against the same notes registered by hand, each named by the cheapest form of
// the same rule: the base and the next number, looked up in a QSet of the names taken, which
// the new name joins. ratio = ours / bare; target: below 2, so that making a window costs a
// fixed amount however many names are taken. (The workspace's own cost per frame grows with the frames it holds,
// which is why there are fewer windows here.)

namespace {

const int windowCount = 2000;
const int folderCount = 50;
const int createdCount = 1000;

QString windowName(int i)
{
    static const char *const bases[] = {"Table", "Matrix", "Graph", "Notes"};
    return QLatin1String(bases[i % 4]) + QString::number(i / 4 + 1);
}

// The root, seven folders below it and six below each of those.
QList<Folder *> makeFolders(Folder *root)
{
    QList<Folder *> folders{root};
    for (int i = 0; i < 7; ++i) {
        auto *folder = new Folder(root, QStringLiteral("f%1").arg(i));
        folders << folder;
        for (int j = 0; j < 6; ++j)
            folders << new Folder(folder, QStringLiteral("f%1-%2").arg(i).arg(j));
    }
    return folders;
}

} // namespace

static void BM_MakeUniqueWindowName(benchmark::State &state)
{
    std::vector<std::unique_ptr<MyWidget>> windows;
    ApplicationWindow main;
    const QList<Folder *> folders = makeFolders(main.projectFolder());
    Q_ASSERT(folders.size() == folderCount);
    QStringList names;
    for (int i = 0; i < windowCount; ++i) {
        windows.push_back(std::make_unique<MyWidget>(QString(), nullptr, windowName(i)));
        folders.at(i % folderCount)->addWindow(windows.back().get());
        names << windowName(i);
    }
    const QSet<QString> taken(names.cbegin(), names.cend());
    const QString base = QStringLiteral("Table");
    const int repeats = 200;

    SideBySide sides;
    for (auto _ : state) {
        sides.roundOf(
            [&] {
                for (int r = 0; r < repeats; ++r)
                    benchmark::DoNotOptimize(main.makeUniqueWindowName(base, true));
            },
            [&] {
                for (int r = 0; r < repeats; ++r) {
                    int n = 0;
                    for (const QString &name : qAsConst(names)) {
                        if (name.startsWith(base))
                            ++n;
                    }
                    const QString candidate = base + QString::number(n + 1);
                    benchmark::DoNotOptimize(taken.contains(candidate));
                }
            });
    }
    // The times are of a round of repeats look-ups.
    sides.report(state);
}
BENCHMARK(BM_MakeUniqueWindowName)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_CreateWindowsOneByOne(benchmark::State &state)
{
    SideBySide sides;
    for (auto _ : state) {
        sides.round(
            [&] {
                ApplicationWindow main;
                return secondsFor([&] {
                    for (int i = 0; i < createdCount; ++i)
                        benchmark::DoNotOptimize(main.newNote());
                });
            },
            [&] {
                ApplicationWindow main;
                return secondsFor([&] {
                    QSet<QString> taken;
                    const QString base = QStringLiteral("Notes");
                    for (int i = 0; i < createdCount; ++i) {
                        QString name = base + QString::number(i + 1);
                        for (int n = i + 2; taken.contains(name); ++n)
                            name = base + QString::number(n);
                        taken.insert(name);
                        auto *note = new Note(main.scriptingEnv(), QString(), nullptr, name);
                        main.currentFolder()->addWindow(note);
                        main.workspace()->addWindow(note);
                        note->setNormal();
                    }
                });
            });
    }
    sides.report(state);
}
BENCHMARK(BM_CreateWindowsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(2);
