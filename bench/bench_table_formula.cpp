#include "core/Project.h"
#include "core/column/Column.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include "Timing.h"

#include <QPushButton>
#include <QTextEdit>
#include <QUndoStack>

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <vector>

// A column formula applied to the second column of a worksheet of Rows rows, through the
// formula box, as one undo step, against a bare parser that evaluates a*2+1 with its variable
// bound by address, reads the first column's numbers and writes its results into a new array,
// as a new column needs one. The first column holds the row numbers, so that both formulas,
// col("A")*2+1, which reads it, and i*2+1, which reads the row number, give the parser's
// results. "ratio" is window time over parser time (the target
// is below 3); "loop_ratio" compares with the parser's loop alone, into an array it has
// written before, and "block_ratio" shows what the new array alone costs against that loop:
// where fresh memory is dear, it is most of the difference.

namespace {

constexpr int Rows = 1000000;

QVector<double> firstColumn()
{
    QVector<double> values(Rows);
    for (int row = 0; row < Rows; ++row)
        values[row] = row + 1;
    return values;
}

void parserColumn(const QVector<double> &input, std::vector<double> &results)
{
    double a = 0;
    mu::Parser parser;
    parser.DefineVar("a", &a);
    parser.SetExpr("a*2+1");
    for (int row = 0; row < Rows; ++row) {
        a = input[row];
        results[size_t(row)] = parser.Eval();
    }
}

bool sameValues(const Column &column, const std::vector<double> &results)
{
    if (column.rowCount() != Rows)
        return false;
    for (int row = 0; row < Rows; ++row) {
        if (column.valueAt(row) != results[size_t(row)])
            return false;
    }
    return true;
}

void BM_TableColumnFormula(benchmark::State &state, const char *formula)
{
    Project project;
    auto *window = new Table(new MuParserScripting(nullptr), Rows, 2, QStringLiteral("T"));
    window->setName(QStringLiteral("T"));
    window->setColName(0, QStringLiteral("A"));
    project.addChild(window->table());
    const QVector<double> input = firstColumn();
    window->column(0)->replaceValues(0, input);
    window->findChild<QTextEdit *>(QStringLiteral("formula_box"))->setPlainText(QString::fromLatin1(formula));
    QPushButton *apply = window->findChild<QPushButton *>(QStringLiteral("set_formula_button"));

    std::vector<double> results;
    double windowTime = 0;
    double parserTime = 0;
    double loopTime = 0;
    double blockTime = 0;
    for (auto _ : state) {
        window->column(1)->clear();
        project.undoStack()->clear();
        window->setCellsSelected(0, 1, 0, 1);
        const double applied = secondsFor([&] { emit apply->pressed(); });
        const double plain = secondsFor([&] {
            results = std::vector<double>(static_cast<size_t>(Rows));
            parserColumn(input, results);
        });
        const double loop = secondsFor([&] { parserColumn(input, results); });
        std::vector<double> fresh;
        const double block = secondsFor([&] { fresh = std::vector<double>(size_t(Rows), 1.0); });

        if (project.undoStack()->count() != 1 || !sameValues(*window->column(1), results)) {
            state.SkipWithError("the window and the bare parser disagree");
            return;
        }
        blockTime += block;
        windowTime += applied;
        parserTime += plain;
        loopTime += loop;
        state.SetIterationTime(applied);
    }
    state.counters["ratio"] = windowTime / parserTime;
    state.counters["loop_ratio"] = windowTime / loopTime;
    state.counters["block_ratio"] = blockTime / loopTime;
}

} // namespace

BENCHMARK_CAPTURE(BM_TableColumnFormula, column_read, "col(\"A\")*2+1")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_TableColumnFormula, row_number, "i*2+1")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
