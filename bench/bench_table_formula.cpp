#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "table/Table.h"

#include "Timing.h"

#include <QPushButton>
#include <QTextEdit>
#include <QUndoStack>

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <vector>

// A column formula over Rows rows applied to the second column of a worksheet of a shown main
// window through the worksheet's formula box, as the user's Apply does: the formula given to the column's rows, then the
// worksheet's recalculation into the column, one undo step. The baseline is a bare parser
// that evaluates the same expression with its variable bound by address, into a new
// std::vector<double> made inside its timed region, as the column needs a new block of its
// own. The first column holds the row numbers, so that col("A")*2+1, which reads it, and
// i*2+1, which reads the row number, both give a*2+1 of the baseline.
//
// The two sides alternate which runs first; the target is a ratio below 2.

namespace {

constexpr int Rows = 1000000;

QVector<double> firstColumn()
{
    QVector<double> values(Rows);
    for (int row = 0; row < Rows; ++row)
        values[row] = row + 1;
    return values;
}

//! The parser's results for a*2+1 with a read from \a input, in a block made here.
std::vector<double> parserColumn(const QVector<double> &input)
{
    std::vector<double> results(static_cast<size_t>(Rows));
    double a = 0;
    mu::Parser parser;
    parser.DefineVar("a", &a);
    parser.SetExpr("a*2+1");
    for (int row = 0; row < Rows; ++row) {
        a = input[row];
        results[size_t(row)] = parser.Eval();
    }
    return results;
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
    ApplicationWindow main;
    main.show();
    Table *window = main.newTable(QStringLiteral("T"), Rows, 2);
    window->setColName(0, QStringLiteral("A"));
    QUndoStack *stack = main.project()->undoStack();
    const QVector<double> input = firstColumn();
    window->column(0)->replaceValues(0, input);
    window->findChild<QTextEdit *>(QStringLiteral("formula_box"))
        ->setPlainText(QString::fromLatin1(formula));
    QPushButton *apply = window->findChild<QPushButton *>(QStringLiteral("set_formula_button"));

    SideBySide sides;
    std::vector<double> results;
    for (auto _ : state) {
        // Each Apply finds the column as the user leaves it after the one before: filled.
        stack->clear();
        window->setCellsSelected(0, 1, 0, 1);
        const auto program = [&] {
            return secondsFor([&] { emit apply->pressed(); });
        };
        // The last results are let go before the timer, as the column keeps its old block for
        // undo.
        const auto parser = [&] {
            std::vector<double> fresh;
            const double seconds = secondsFor([&] { fresh = parserColumn(input); });
            results = std::move(fresh);
            return seconds;
        };
        const double applied = sides.round(program, parser);

        if (stack->count() != 1 || !sameValues(*window->column(1), results)) {
            state.SkipWithError("the window and the bare parser disagree");
            return;
        }
        state.SetIterationTime(applied);
    }
    sides.report(state);
}

} // namespace

BENCHMARK_CAPTURE(BM_TableColumnFormula, column_read, "col(\"A\")*2+1")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
BENCHMARK_CAPTURE(BM_TableColumnFormula, row_number, "i*2+1")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
