#include "Timing.h"

#include "core/Project.h"
#include "core/future_Folder.h"

#include <QHash>
#include <QSet>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVector>

#include <benchmark/benchmark.h>

#include <memory>

// Adding many children: each add makes the name unique and, in a project, pushes one step on
// the undo stack. With colliding names every add counts up through the names already taken.
// Against the floor of the same work: the same folders made, each name made unique by a QSet
// of the names taken and the next number kept for each name, the folder kept in a vector and,
// in a project, one empty command pushed on a QUndoStack for it. ratio = ours / floor; target:
// below 3.

namespace {

void addChildren(benchmark::State &state, bool withProject, bool sameName = false)
{
    const int count = int(state.range(0));
    const auto nameOf = [sameName](int i) {
        return sameName ? QStringLiteral("Folder") : QStringLiteral("Folder %1").arg(i);
    };
    timeAgainst(
        state,
        [&] {
            std::unique_ptr<AbstractAspect> parent;
            if (withProject)
                parent = std::make_unique<Project>();
            else
                parent = std::make_unique<future::Folder>(QStringLiteral("F"));
            return secondsFor([&] {
                for (int i = 0; i < count; ++i)
                    parent->addChild(new future::Folder(nameOf(i)));
            });
        },
        [&] {
            QVector<future::Folder *> children;
            QUndoStack stack;
            const double seconds = secondsFor([&] {
                QSet<QString> taken;
                QHash<QString, int> next;
                for (int i = 0; i < count; ++i) {
                    auto *child = new future::Folder(nameOf(i));
                    QString name = child->name();
                    for (int &n = next[name]; taken.contains(name); ++n)
                        name = child->name() + QLatin1Char(' ') + QString::number(n + 1);
                    taken.insert(name);
                    child->setName(name);
                    children << child;
                    if (withProject)
                        stack.push(new QUndoCommand(name));
                }
            });
            qDeleteAll(children);
            return seconds;
        });
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_AddChildOutsideProject(benchmark::State &state)
{
    addChildren(state, false);
}

void BM_AddChildInProject(benchmark::State &state)
{
    addChildren(state, true);
}

void BM_AddChildSameName(benchmark::State &state)
{
    addChildren(state, false, true);
}

} // namespace

BENCHMARK(BM_AddChildOutsideProject)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_AddChildInProject)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_AddChildSameName)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
