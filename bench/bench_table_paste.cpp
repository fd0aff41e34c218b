#include "Timing.h"

#include "core/Project.h"
#include "core/column/Column.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

// Pasting 100,000 rows of 4 numbers from the clipboard at the first cell of a worksheet
// window, which grows to hold them and keeps every change for undo, against parsing the same
// text into doubles: splitting it at line breaks and tabs and reading each field with the
// default locale, timed in the same run. ratio = paste time / parse time; the target is
// below 3.

namespace {

constexpr int Rows = 100000;
constexpr int Columns = 4;

QString clipboardText()
{
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> distribution(-1e4, 1e4);
    QStringList lines;
    lines.reserve(Rows);
    for (int row = 0; row < Rows; ++row) {
        QStringList cells;
        for (int column = 0; column < Columns; ++column)
            cells << QString::number(distribution(generator), 'g', 17);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void BM_PasteNumbers(benchmark::State &state)
{
    const QString text = clipboardText();
    SideBySide sides;
    for (auto _ : state) {
        Project project;
        auto *window = new Table(new MuParserScripting(nullptr), 1, Columns, QString());
        project.addChild(window->table());
        project.undoStack()->clear();
        QGuiApplication::clipboard()->setText(text);
        std::vector<double> values;
        sides.roundOf([&] { window->table()->pasteIntoSelection(); },
                      [&] {
                          const QLocale locale;
                          values.reserve(Rows * Columns);
                          for (const QStringRef &line : text.splitRef(QLatin1Char('\n'))) {
                              for (const QStringRef &field : line.split(QLatin1Char('\t')))
                                  values.push_back(locale.toDouble(field));
                          }
                      });
        benchmark::DoNotOptimize(values.data());
        if (window->numRows() != Rows || window->column(3)->valueAt(Rows - 1) != values.back())
            state.SkipWithError("the paste and the parse disagree");
    }
    sides.report(state);
}
BENCHMARK(BM_PasteNumbers)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
