#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScripting.h"

#include "Timing.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <memory>
#include <vector>

// A matrix formula over every cell of a Size x Size matrix, through the window's
// recalculation, against a bare parser whose x and y are bound by address and whose results
// go into a plain array. "ratio" is recalculation time over parser time (the target is below 3).

namespace {

constexpr int Size = 2000;
const char formula[] = "sin(x)*cos(y)";

// The window's own coordinates: x over columns, y over rows, both from 1 to 10.
double coordinate(int section)
{
    return 1.0 + section * (9.0 / (Size - 1));
}

//! Fills \a cells, made here as the window makes its own block.
void parserCells(std::vector<double> &cells)
{
    cells.resize(size_t(Size) * Size);
    double x = 0;
    double y = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.SetExpr(formula);
    for (int row = 0; row < Size; ++row) {
        y = coordinate(row);
        for (int column = 0; column < Size; ++column) {
            x = coordinate(column);
            cells[size_t(column) * Size + row] = parser.Eval();
        }
    }
}

bool sameCells(const Matrix &window, const std::vector<double> &cells)
{
    for (int column = 0; column < Size; ++column) {
        const QVector<double> values = window.matrix()->columnCells(column, 0, Size - 1);
        for (int row = 0; row < Size; ++row) {
            if (values[row] != cells[size_t(column) * Size + row])
                return false;
        }
    }
    return true;
}

void BM_MatrixFormula(benchmark::State &state)
{
    // The part owns the window.
    auto *window = new Matrix(new MuParserScripting(nullptr), Size, Size, QStringLiteral("M"));
    const std::unique_ptr<future::Matrix> part(window->matrix());
    window->setFormula(QString::fromLatin1(formula));
    window->selectAll();

    std::vector<double> cells;
    SideBySide sides;
    for (auto _ : state) {
        part->clear();
        // The parser's block goes before each round, as the window's cells do.
        std::vector<double>().swap(cells);
        bool complete = false;
        state.SetIterationTime(
            sides.roundOf([&] { complete = window->recalculate(); }, [&] { parserCells(cells); }));

        if (!complete || !sameCells(*window, cells)) {
            state.SkipWithError("the window and the bare parser disagree");
            return;
        }
    }
    sides.report(state);
}

} // namespace

BENCHMARK(BM_MatrixFormula)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
