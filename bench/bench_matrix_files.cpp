#include "core/Project.h"
#include "core/XmlStreamReader.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScripting.h"

#include "SampleRows.h"
#include "Timing.h"

#include <QStringList>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>
#include <gsl/gsl_linalg.h>

#include <cmath>
#include <string>

// The matrix window's inverse against GSL's decomposition and inversion called directly on the
// same cells, copied into a fresh GSL matrix and the inverse into fresh columns as the window
// does ("ratio": window over GSL, the target is below 1.5); and the project section of a
// matrix written and read back against formatting the same numbers alone by the standard
// library's fastest call, std::to_chars, and parsing them by std::from_chars into fresh
// columns ("save_ratio" and "load_ratio": section over plain numbers, the target is below 3). "reader_ratio" is reading
// the section back against the toolkit's XML reader merely passing over the same text: the
// floor under "load_ratio" that no matrix code can go below.

namespace {

// Well conditioned: the diagonal outweighs the rest of its row.
double cellValue(int row, int column, int size)
{
    return row == column ? size : double((row * 7919 + column * 104729) % 1000) / 1000.0;
}

// A window whose part is in a project, so that every change goes on the undo stack.
struct Window {
    explicit Window(int size)
        : window(new Matrix(new MuParserScripting(nullptr), size, size, QStringLiteral("M")))
    {
        project.addChild(window->matrix());
        QVector<QVector<double>> columns(size, QVector<double>(size));
        for (int column = 0; column < size; ++column)
            for (int row = 0; row < size; ++row)
                columns[column][row] = cellValue(row, column, size);
        window->matrix()->setCells(0, 0, columns);
    }

    Project project;
    Matrix *window;
};

double gslInverseSeconds(const QVector<QVector<double>> &columns)
{
    const int size = columns.size();
    QVector<QVector<double>> result;
    const double seconds = secondsFor([&] {
        gsl_matrix *cells = gsl_matrix_alloc(size, size);
        gsl_matrix *inverse = gsl_matrix_alloc(size, size);
        gsl_permutation *permutation = gsl_permutation_alloc(size);
        for (int column = 0; column < size; ++column)
            for (int row = 0; row < size; ++row)
                gsl_matrix_set(cells, row, column, columns.at(column).at(row));
        int sign = 0;
        gsl_linalg_LU_decomp(cells, permutation, &sign);
        gsl_linalg_LU_invert(cells, permutation, inverse);
        result.resize(size);
        for (int column = 0; column < size; ++column) {
            result[column].resize(size);
            for (int row = 0; row < size; ++row)
                result[column][row] = gsl_matrix_get(inverse, row, column);
        }
        gsl_permutation_free(permutation);
        gsl_matrix_free(inverse);
        gsl_matrix_free(cells);
    });
    benchmark::DoNotOptimize(result.constFirst().constFirst());
    return seconds;
}

void BM_Inverse(benchmark::State &state)
{
    constexpr int Size = 1000;
    SideBySide sides;
    for (auto _ : state) {
        Window w(Size);
        QVector<QVector<double>> columns;
        for (int column = 0; column < Size; ++column)
            columns << w.window->matrix()->columnCells(column, 0, Size - 1);
        state.SetIterationTime(sides.round([&] { return secondsFor([&] { w.window->invert(); }); },
                                           [&] { return gslInverseSeconds(columns); }));
        // The inverse of a matrix with the diagonal n is near 1/n there.
        if (std::abs(w.window->cell(0, 0) * Size - 1.0) > 0.1) {
            state.SkipWithError("the inverse was not written");
            return;
        }
    }
    sides.report(state);
}

constexpr int FileSize = 2000;

//! The cells of \a matrix column by column as text.
std::string plainFormatting(const future::Matrix &matrix)
{
    QVector<QVector<double>> columns;
    for (int column = 0; column < FileSize; ++column)
        columns << matrix.columnCells(column, 0, FileSize - 1);
    return formattedNumbers(columns);
}

void BM_SaveAndLoad(benchmark::State &state)
{
    Window w(FileSize);
    SideBySide saving;
    SideBySide loading;
    SideBySide reading;
    for (auto _ : state) {
        QString section;
        std::string numbers;
        saving.roundOf(
            [&] { section = w.window->saveToString(QStringLiteral("geometry\tmaximized\n")); },
            [&] { numbers = plainFormatting(*w.window->matrix()); });

        // The section's reader takes the counted XML, in the lines that the project file gives
        // it, and hands it to a new window's part.
        const int countEnd = section.indexOf(QLatin1Char('\n'), 9);
        const int count = section.midRef(9, countEnd - 9).toInt();
        const QStringList lines = section.mid(countEnd + 1, count).split(QLatin1Char('\n'));
        Window loaded(0);
        bool read = false;
        double loadSeconds = 0;
        QVector<QVector<double>> parsed;
        loading.round(
            [&] {
                loadSeconds = secondsFor([&] {
                    XmlStreamReader reader;
                    reader.addLines(lines);
                    read = reader.skipToNextTag() && loaded.window->matrix()->load(&reader);
                });
                return loadSeconds;
            },
            [&] {
                return secondsFor([&] {
                    parsed = parsedColumns(numbers.data(), numbers.size(), FileSize, FileSize);
                });
            });
        benchmark::DoNotOptimize(parsed.size());
        reading.round([&] { return loadSeconds; },
                      [&] {
                          return secondsFor([&] {
                              QXmlStreamReader reader(section.mid(countEnd + 1, count));
                              benchmark::DoNotOptimize(readTokens(reader));
                          });
                      });
        if (!read
            || loaded.window->cell(FileSize - 1, FileSize - 1)
                   != w.window->cell(FileSize - 1, FileSize - 1)) {
            state.SkipWithError("the section did not read back");
            return;
        }
    }
    saving.report(state, "save_ratio");
    loading.report(state, "load_ratio");
    reading.report(state, "reader_ratio");
}

} // namespace

BENCHMARK(BM_Inverse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
