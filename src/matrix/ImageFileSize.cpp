/*
 * Judges an image by its declared size, first against what a matrix can hold, then against the
 * file's length, and returns the reason for a refusal.
 */
#include "matrix/ImageFileSize.h"

#include "matrix/future_Matrix.h"

#include <QFileInfo>
#include <QImageReader>

QString ImageFileSize::refusal(QImageReader &reader, const QString &fileName)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return QString();
    // canHold() takes rows before columns, hence height first.
    if (!future::Matrix::canHold(size.height(), size.width()))
        return tr("The image '%1' of %2 x %3 pixels is too large for a matrix.")
            .arg(fileName)
            .arg(size.width())
            .arg(size.height());
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz")
        return QString();
    const qint64 bytes = QFileInfo(fileName).size();
    // Widened before multiplying, as the product of two ints can overflow.
    const qint64 pixels = qint64(size.width()) * size.height();
    // In a 100-byte file, 2000 x 2000 pixels give 4000000 / 32768 = 122, above 100, and are
    // refused.
    if (pixels / MostPixelsPerByte > bytes)
        return tr("The image '%1' declares %2 x %3 pixels, far more than its %4 bytes can hold.")
            .arg(fileName)
            .arg(size.width())
            .arg(size.height())
            .arg(bytes);
    return QString();
}
