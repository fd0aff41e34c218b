#include "app/ApplicationWindow.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "widgets/Workspace.h"

#include "Timing.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

// A change of a 2000 x 2000 matrix window that one 3D plot and one colour-map spectrogram of a
// graph window show, in a shown main window, as the matrix's modifiedWindow() signal brings it
// to the main window.
//
// BM_UpdateMatrixPlots: ApplicationWindow::updateMatrixPlots() for that matrix, against copying
// the matrix's cells with Matrix::cell into a std::vector<double> and finding their minimum and
// maximum. The target "ratio" is below 3. The 3D library allocates every vertex and normal of
// a grid on its own, so the 3D plot hands it the matrix thinned out to 512 points a side and
// reads the height range from all cells; the spectrogram reads the cells again into the copy
// it has.

namespace {

constexpr int Size = 2000;

void settle()
{
    for (int round = 0; round < 10; ++round)
        QApplication::processEvents();
}

struct PlottedMatrix {
    PlottedMatrix()
    {
        app.resize(900, 700);
        app.show();
        window = app.newMatrix(Size, Size);
        QVector<QVector<double>> columns(Size, QVector<double>(Size));
        for (int column = 0; column < Size; ++column)
            for (int row = 0; row < Size; ++row)
                columns[column][row] = std::sin(row * 0.01) * std::cos(column * 0.013);
        window->matrix()->setCells(0, 0, columns);
        app.workspace()->setActiveSubWindow(window->frame());
        app.plot3DPolygons();
        app.newGraph(QStringLiteral("Graph"))
            ->activeGraph()
            ->plotSpectrogram(window, Graph::ColorMap);
        settle();
    }

    ApplicationWindow app;
    Matrix *window = nullptr;
};

void BM_UpdateMatrixPlots(benchmark::State &state)
{
    PlottedMatrix plotted;
    Matrix *window = plotted.window;
    timeAgainst(
        state, [&] { return secondsFor([&] { plotted.app.updateMatrixPlots(window); }); },
        [&] {
            return secondsFor([&] {
                std::vector<double> cells(std::size_t(Size) * Size);
                for (int row = 0; row < Size; ++row)
                    for (int column = 0; column < Size; ++column)
                        cells[std::size_t(row) * Size + std::size_t(column)] =
                            window->cell(row, column);
                const auto [low, high] = std::minmax_element(cells.cbegin(), cells.cend());
                benchmark::DoNotOptimize(*low + *high);
            });
        });
}

} // namespace

BENCHMARK(BM_UpdateMatrixPlots)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
