#include "core/Project.h"
#include "matrix/future_Matrix.h"

#include "Timing.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Importing a photograph-sized image into a matrix in a project, file to undoable cells,
// against decoding the same file into a QImage alone ("ratio": import over decoding, the
// target is below 3).

namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;

// Smooth gradients with some texture, so that the file compresses as real pictures do.
QImage picture()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x)
            line[x] = qRgb((x / 16 + y / 32) % 256, (x * y / 4096) % 256, ((x ^ y) & 63) + 96);
    }
    return image;
}

void BM_ImportImage(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("picture.png"));
    if (!picture().save(file)) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    SideBySide sides;
    for (auto _ : state) {
        Project project;
        auto *matrix = new future::Matrix(1, 1, QStringLiteral("M"));
        project.addChild(matrix);
        bool imported = false;
        QImage decoded;
        state.SetIterationTime(sides.roundOf([&] { imported = matrix->importImage(file); },
                                             [&] { decoded = QImage(file); }));
        if (!imported || decoded.isNull() || matrix->rowCount() != Height) {
            state.SkipWithError("the picture was not imported");
            return;
        }
    }
    sides.report(state);
}

} // namespace

BENCHMARK(BM_ImportImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
