#ifndef IMAGEFILESIZE_H
#define IMAGEFILESIZE_H

#include <QCoreApplication>
#include <QString>

class QImageReader;

/**
 * \brief The test of an image file's declared size before its pixels are decoded into a
 * matrix.
 *
 * The header of an image says how many pixels it has, and a decoder makes that many whatever
 * the rest of the file holds: a few bytes can ask for millions of pixels. A size is refused
 * when no matrix may hold it, and when it is far beyond what the file's bytes can hold even
 * packed as densely as the densest compression a raster format has. Vector images have no
 * such bound: they are drawn at the size they declare. Static members only.
 */
class ImageFileSize
{
    Q_DECLARE_TR_FUNCTIONS(ImageFileSize)

public:
    //! More pixels than this for every byte of a raster file cannot be in it: a blank
    //! one-bit image packed by the strongest compression gives some eight thousand.
    static constexpr qint64 MostPixelsPerByte = qint64(1) << 15;

    //! Why the image \a fileName, whose header \a reader reads, is not to be decoded, its
    //! declared size in the text; empty when it may be, and when its format tells no size.
    static QString refusal(QImageReader &reader, const QString &fileName);

private:
    ImageFileSize() = delete;
};

#endif // IMAGEFILESIZE_H
