#ifndef PICTUREEXPORTER_H
#define PICTUREEXPORTER_H

#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QString>

#include <functional>

class QPaintDevice;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

/**
 * \brief Writes the picture that a window paints of itself into raster image, SVG, PDF,
 * PostScript and EPS files and onto the clipboard, and prepares printing it.
 *
 * The window paints through a function that is given a paint device and whether to keep the
 * picture's aspect ratio; the picture's size is that of every image, of the SVG and of a
 * vector file's custom page. A file that cannot be written is reported in a message box that
 * names it, and a file of that name stays as it was.
 */
class PictureExporter
{
    Q_DECLARE_TR_FUNCTIONS(PictureExporter)

public:
    using Painter = std::function<void(QPaintDevice &device, bool keepAspect)>;

    //! Messages go to \a window; \a title names the SVG and vector documents.
    PictureExporter(QWidget *window, const QSize &size, const QString &title, Painter paint);

    //! In 32-bit ARGB, transparent wherever the picture paints nothing.
    QImage image() const;
    //! image() on the clipboard.
    void copyImage() const;
    //! image() in \a format, by default the format of the name's suffix; \a quality -1 is the
    //! writer's default.
    bool exportImage(const QString &fileName, int quality = -1,
                     const QByteArray &format = QByteArray()) const;
    //! At 96 dots per inch, its view box the picture's size.
    bool exportSVG(const QString &fileName) const;
    //! A PDF, PostScript or EPS file as VectorPrinter::format() chooses by the name, in colour
    //! or grey. The custom page size is the picture's size in points; any other page size is
    //! laid out in \a orientation. An empty name is refused with a message.
    bool exportVector(const QString &fileName, bool color = true, bool keepAspect = true,
                      QPageSize::PageSizeId pageSize = QPageSize::Custom,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait) const;
    //! By the name, case-sensitively and anywhere in it: ".eps", ".pdf" or ".ps" give a
    //! vector file of the picture's size, ".svg" an SVG, a "." and the name of a format that
    //! the image writer knows an image; others are refused with a message, as an empty name.
    bool exportToFile(const QString &fileName) const;

    //! Scales \a painter so that \a source of a picture of \a size, the whole picture for a
    //! null rectangle, fills \a target, \a size for (-1, -1), or fits into it with
    //! \a keepAspect. Returns the source; for an empty one nothing is scaled.
    static QRect scaleInto(QPainter &painter, const QSize &size, const QRect &source,
                           const QSize &target, bool keepAspect);
    //! Gives \a printer screen resolution, colour and the full page, in landscape for a
    //! picture of \a size at least as wide as high, and shows the print dialog for it, without
    //! a parent; false when the dialog is cancelled.
    static bool askForPrinter(QPrinter &printer, const QSize &size);
    //! The whole sheet of \a device and the part of it that is printed on: a printer's paper
    //! and page, the whole area of any other device.
    static QRect paperRect(const QPaintDevice &device);
    static QRect pageRect(const QPaintDevice &device);
    //! Where a picture of \a size prints on \a device at its own size: in the middle of the
    //! printable area, shrunk to fit into it with its aspect ratio kept when it is larger.
    static QRect placeOnPage(const QPaintDevice &device, const QSize &size);
    //! Four dashed lines across \a paper that frame \a picture: one pixel above and left of
    //! it, two below and right of its last row and column.
    static void drawCropMarks(QPainter &painter, const QRect &paper, const QRect &picture);

private:
    //! False, after the message, for an empty name.
    bool nameGiven(const QString &fileName, QWidget *parent) const;
    //! Always false.
    bool failed(const QString &fileName, const QString &reason) const;

    QWidget *m_window;
    QSize m_size;
    QString m_title;
    Painter m_paint;
};

#endif // PICTUREEXPORTER_H
