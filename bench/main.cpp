// The one entry point of every benchmark: the parts under test expect an application object.

#include "widgets/MessageBoxHook.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A box that a command shows would wait for a user who is not there: its text goes to the
    // error output and its default answer is taken, so that the run goes on.
    MessageBoxHook::install([](const MessageBoxHook::Request &request) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(request.text));
        return request.defaultButton != QMessageBox::NoButton ? request.defaultButton
                                                              : QMessageBox::Ok;
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
