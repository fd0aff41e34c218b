#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MatrixData.h"
#include "plot2d/Spectrogram.h"
#include "scripting/MuParserScripting.h"

#include "Timing.h"

#include <QImage>

#include <qwt_color_map.h>
#include <qwt_matrix_raster_data.h>
#include <qwt_scale_map.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

// The raster data of a spectrogram of a 2000 x 2000 matrix window, timed in the same run
// against a baseline ("ratio": the program over the baseline):
//
// BM_BuildMatrixData: building the data, against its floor: the cells read from the part's
// column blocks into a row-major std::vector<double>, a rectangle of cells at a time, and the
// smallest and largest finite one; the target is below 1.5.
// BM_RenderImage: rendering the whole matrix into an image of one pixel per cell, against the
// toolkit's spectrogram on QwtMatrixRasterData of the same cells and colour map; the target is
// below 1.5.

namespace {

constexpr int Size = 2000;

struct MatrixWindow {
    MatrixWindow()
        : window(new Matrix(new MuParserScripting(nullptr), Size, Size, QStringLiteral("M")))
    {
        project.addChild(window->matrix());
        window->setCoordinates(0, Size, 0, Size);
        QVector<QVector<double>> columns(Size, QVector<double>(Size));
        for (int column = 0; column < Size; ++column)
            for (int row = 0; row < Size; ++row)
                columns[column][row] = std::sin(row * 0.01) * std::cos(column * 0.013);
        // A few cells that are not numbers take their neighbours' mean.
        for (int k = 1; k < 100; ++k)
            columns[k * 17][k * 19] = std::nan("");
        window->matrix()->setCells(0, 0, columns);
    }

    QVector<double> rowMajorCells() const
    {
        QVector<double> cells;
        cells.reserve(Size * Size);
        for (int row = 0; row < Size; ++row)
            for (int column = 0; column < Size; ++column)
                cells << window->cell(row, column);
        return cells;
    }

    Project project;
    Matrix *window;
};

// Opens the rendering of both items to the benchmark.
template <typename Item>
struct Renderer : Item {
    using Item::Item;
    using Item::imageMap;
    using Item::renderImage;
};

// The maps the toolkit hands over for an image of one pixel per cell.
template <typename Item>
QImage render(const Renderer<Item> &item)
{
    const QRectF area(0, 0, Size, Size);
    const QSize size(Size, Size);
    QwtScaleMap xMap;
    xMap.setPaintInterval(0, Size);
    xMap.setScaleInterval(0, Size);
    QwtScaleMap yMap;
    yMap.setPaintInterval(Size, 0);
    yMap.setScaleInterval(0, Size);
    return item.renderImage(item.imageMap(Qt::Horizontal, xMap, area, size, 1.0),
                            item.imageMap(Qt::Vertical, yMap, area, size, 1.0), area, size);
}

void BM_BuildMatrixData(benchmark::State &state)
{
    const MatrixWindow matrix;
    timeAgainst(
        state,
        [&] {
            return secondsFor([&] {
                const MatrixData data(matrix.window);
                benchmark::DoNotOptimize(data.cell(Size - 1, Size - 1));
            });
        },
        [&] {
            return secondsFor([&] {
                std::vector<double> cells(size_t(Size) * Size);
                const future::Matrix *part = matrix.window->matrix();
                // The blocks stay shared with the part: read through constant pointers.
                std::vector<QVector<double>> columns;
                std::vector<const double *> reads;
                columns.reserve(Size);
                reads.reserve(Size);
                for (int column = 0; column < Size; ++column) {
                    columns.push_back(part->columnCells(column, 0, Size - 1));
                    reads.push_back(columns.back().constData());
                }
                // A rectangle of cells at a time, so that the reads and the writes each stay
                // on a few pages of memory.
                constexpr int tileRows = 64;
                constexpr int tileColumns = 32;
                for (int top = 0; top < Size; top += tileRows)
                    for (int column = 0; column < Size; column += tileColumns)
                        for (int c = column; c < std::min(column + tileColumns, Size); ++c)
                            for (int row = top; row < std::min(top + tileRows, Size); ++row)
                                cells[size_t(row) * Size + size_t(c)] = reads[size_t(c)][row];
                double low = DBL_MAX;
                double high = -DBL_MAX;
                for (const double value : cells) {
                    if (std::isfinite(value)) {
                        low = std::min(low, value);
                        high = std::max(high, value);
                    }
                }
                benchmark::DoNotOptimize(low + high);
            });
        });
}

void BM_RenderImage(benchmark::State &state)
{
    const MatrixWindow matrix;
    Renderer<Spectrogram> item(matrix.window);
    item.setDefaultColorMap();

    Renderer<QwtPlotSpectrogram> baseline;
    auto *data = new QwtMatrixRasterData;
    data->setValueMatrix(matrix.rowMajorCells(), Size);
    data->setInterval(Qt::XAxis, QwtInterval(0, Size, QwtInterval::ExcludeMaximum));
    data->setInterval(Qt::YAxis, QwtInterval(0, Size, QwtInterval::ExcludeMaximum));
    data->setInterval(Qt::ZAxis, item.data()->interval(Qt::ZAxis));
    baseline.setData(data);
    baseline.setColorMap(Spectrogram::defaultColorMap());

    SideBySide sides;
    for (auto _ : state) {
        QImage image;
        QImage expected;
        state.SetIterationTime(
            sides.roundOf([&] { image = render(item); }, [&] { expected = render(baseline); }));
        if (image.size() != expected.size()) {
            state.SkipWithError("the images differ in size");
            return;
        }
    }
    sides.report(state);
}

} // namespace

BENCHMARK(BM_BuildMatrixData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RenderImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
