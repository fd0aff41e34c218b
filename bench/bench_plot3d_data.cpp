#include "core/Project.h"
#include "core/column/Column.h"
#include "plot3d/Graph3D.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include "Timing.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <qwt3d_enrichment_std.h>
#include <qwt3d_surfaceplot.h>

#include <malloc.h>

#include <cmath>

// An XYZ scatter of worksheet rows, loaded and drawn once in a shown 3D window of 500 x 400
// pixels, as a window-creation command makes it: addData with the scatter type, then the
// common refresh, with the view kept as it is.
//
// BM_Scatter/<rows>: against a bare surface plot of the same size that is given the same
// points as nodes with one two-node cell each, a dot marker, one data rebuild and one repaint.
// The target "ratio" is below 3 at 10,000 rows. "heap_per_row" is the heap that the window
// holds for each row added to a loaded scatter; it stays about the same from 10,000 to 20,000
// rows when memory grows linearly with the rows (a square growth would double it).

namespace {

// A worksheet whose columns A (X), B (Y) and C (Z) trace a helix of \a rows points.
struct Helix {
    explicit Helix(int rows)
        : window(new Table(new MuParserScripting(nullptr), rows, 3, QStringLiteral("T")))
    {
        window->setName(QStringLiteral("T"));
        window->setColPlotDesignation(2, Kelvaro::Z);
        project.addChild(window->table());
        QVector<double> columns[3];
        for (int row = 0; row < rows; ++row) {
            const double angle = row * 0.01;
            columns[0] << std::cos(angle);
            columns[1] << std::sin(angle);
            columns[2] << angle / 10;
            points.emplace_back(columns[0].last(), columns[1].last(), columns[2].last());
            cells.push_back({unsigned(row), unsigned(std::min(row + 1, rows - 1))});
        }
        for (int column = 0; column < 3; ++column)
            window->column(column)->replaceValues(0, columns[column]);
    }

    Project project;
    Table *window;
    Qwt3D::TripleField points;
    Qwt3D::CellField cells;
};

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void showAndSettle(QWidget &widget)
{
    widget.resize(500, 400);
    widget.show();
    for (int round = 0; round < 10; ++round)
        QApplication::processEvents();
}

//! One load of \a sheet with one repaint, as the window-creation commands do it.
void showScatter(Graph3D &graph, const Helix &sheet)
{
    graph.addData(sheet.window, 0, 1, 2, 0);
    graph.update();
}

//! The same points given to a bare plot, with one rebuild and one repaint.
void showPoints(Qwt3D::SurfacePlot &plot, const Helix &sheet)
{
    plot.makeCurrent();
    plot.loadFromData(sheet.points, sheet.cells);
    plot.updateData();
    plot.updateGL();
}

void BM_Scatter(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const Helix helix(rows);
    const Helix half(rows / 2);

    Qwt3D::SurfacePlot bare;
    bare.setPlotStyle(Qwt3D::Dot(5, false));
    showAndSettle(bare);
    Graph3D graph;
    // Fitting the view to the data repaints on its own: the view is kept as it is.
    graph.setAutoscale(false);
    showAndSettle(graph);

    // The first drawing in a new OpenGL context compiles its drawing state, which is not
    // timed. The heap that the other half of the rows adds is what the window keeps per row.
    showPoints(bare, half);
    showScatter(graph, half);
    const std::size_t halfHeld = heapInUse();
    showScatter(graph, helix);
    state.counters["heap_per_row"] = (double(heapInUse()) - double(halfHeld)) / (rows - rows / 2);

    timeAgainst(
        state, [&] { return secondsFor([&] { showScatter(graph, helix); }); },
        [&] { return secondsFor([&] { showPoints(bare, helix); }); });
}

} // namespace

BENCHMARK(BM_Scatter)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
