#include "core/Project.h"
#include "core/future_Folder.h"

#include <benchmark/benchmark.h>

// Adding many children: each add makes the name unique and pushes one macro on the stack.
// With colliding names every add counts up through the names already taken.
static void addChildren(benchmark::State &state, bool withProject, bool sameName = false)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        AbstractAspect *parent = withProject ? static_cast<AbstractAspect *>(new Project)
                                             : new future::Folder(QStringLiteral("F"));
        state.ResumeTiming();
        for (int i = 0; i < count; ++i)
            parent->addChild(new future::Folder(sameName ? QStringLiteral("Folder")
                                                         : QStringLiteral("Folder %1").arg(i)));
        state.PauseTiming();
        delete parent;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

static void BM_AddChildOutsideProject(benchmark::State &state)
{
    addChildren(state, false);
}

static void BM_AddChildInProject(benchmark::State &state)
{
    addChildren(state, true);
}

static void BM_AddChildSameName(benchmark::State &state)
{
    addChildren(state, false, true);
}

BENCHMARK(BM_AddChildOutsideProject)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddChildInProject)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddChildSameName)->Arg(1000)->Unit(benchmark::kMillisecond);
