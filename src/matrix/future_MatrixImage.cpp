#include "matrix/future_Matrix.h"

#include "matrix/ImageFileSize.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>

#include <algorithm>
#include <memory>
#include <new>

namespace {

//! The grey level of a pixel from 0 to 255, green weighing most, as the eye sees it.
inline double greyLevel(QRgb pixel)
{
    return (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
}

} // namespace

future::Matrix *future::Matrix::fromImage(const QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    if (image.isNull() || !canHold(height, width))
        return nullptr;

    QProgressDialog progress;
    progress.setRange(0, width);
    progress.setWindowTitle(tr("Kelvaro") + QLatin1String(" - ") + tr("Import image..."));
    // Events are processed while the image is read: the rest of the program, and the matrix
    // that waits for the image above all, must not change under the import.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.raise();

    auto matrix = std::make_unique<Matrix>(height, width, tr("Matrix %1").arg(1));
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // Columns are made a block at a time from whole scan lines, so that the pixels are read in
    // the order in which they are stored. A block holds some 64K cells, five columns at least:
    // the blocks of a wide image that is only a few pixels high would otherwise take far
    // longer than its pixels. The dialog hears of every block.
    const int blockWidth = std::max(5, (1 << 16) / height);
    QVector<QVector<double>> block(blockWidth);
    QVector<double *> columns(blockWidth);
    for (int first = 0; first < width && !progress.wasCanceled(); first += blockWidth) {
        const int count = std::min(blockWidth, width - first);
        block.resize(count);
        for (int k = 0; k < count; ++k) {
            block[k] = QVector<double>(height);
            columns[k] = block[k].data();
        }
        // Row 0 of the matrix is the image's bottom line.
        for (int y = 0; y < height; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y)) + first;
            for (int k = 0; k < count; ++k)
                columns[k][height - 1 - y] = greyLevel(line[k]);
        }
        matrix->setCells(0, first, block);
        progress.setValue(first + count - 1);
        QCoreApplication::processEvents();
    }
    if (progress.wasCanceled())
        return nullptr;
    return matrix.release();
}

void future::Matrix::importImageDialog()
{
    // All formats together first, then one entry per format.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    QString filter = tr("Images") + QLatin1String(" (");
    for (const QByteArray &format : formats)
        filter += QLatin1String(" *.") + QLatin1String(format) + QLatin1Char(' ');
    filter += QLatin1String(");;");
    for (const QByteArray &format : formats)
        filter += QLatin1String(" *.") + QLatin1String(format) + QLatin1String(" (*.")
                  + QLatin1String(format) + QLatin1String(");;");

    const QString fileName = QFileDialog::getOpenFileName(
        nullptr, tr("Import image from file"),
        globalSetting(QStringLiteral("images_path")).toString(), filter);
    if (!fileName.isEmpty())
        importImage(fileName);
}

bool future::Matrix::importImage(const QString &fileName)
{
    // The next import starts in this folder, even when the file turns out unreadable.
    setGlobalSetting(QStringLiteral("images_path"),
                     QFileInfo(fileName).absoluteDir().canonicalPath());
    // The header tells the size: an image that no matrix could hold, or that its file cannot
    // hold, is refused before its pixels take any memory. A format that does not tell is
    // read, and checked afterwards.
    QImageReader reader(fileName);
    const QString refusal = ImageFileSize::refusal(reader, fileName);
    if (!refusal.isEmpty()) {
        QMessageBox::critical(nullptr, tr("Error importing image"), refusal);
        return false;
    }
    const QPointer<Matrix> target(this);
    std::unique_ptr<Matrix> converted;
    try {
        const QImage image = reader.read();
        converted.reset(image.isNull() ? nullptr : fromImage(image));
    } catch (const std::bad_alloc &) {
        // Told as any image that could not be read: nothing of it is left.
    }
    if (!target)
        return false;
    if (!converted) {
        QMessageBox::critical(nullptr, tr("Error importing image"),
                              tr("Import of image '%1' failed").arg(fileName));
        return false;
    }
    copy(converted.get());
    return true;
}
