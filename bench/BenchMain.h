#ifndef BENCHMAIN_H
#define BENCHMAIN_H

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// Runs the registered benchmarks inside an application object, as the aspects need one.
inline int runBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#endif // BENCHMAIN_H
