/*
 * Renders a picture by calling the window's paint function anew for each output, on an image, an
 * SVG generator or a printer. Raster and SVG files are written through a QSaveFile, which replaces
 * the target only on commit, so an early return leaves an existing file untouched. exportToFile()
 * picks the export by the file name, and failures end in a message box and a false result. The
 * static helpers work out scaling, page placement and crop marks for printing, in device pixels.
 */
#include "widgets/PictureExporter.h"

#include "widgets/MessageBoxHook.h"
#include "widgets/VectorPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Turns pixels into a physical size: a picture 480 pixels wide becomes 5 inches wide.
constexpr int svgResolution = 96;

} // namespace

PictureExporter::PictureExporter(QWidget *window, const QSize &size, const QString &title,
                                 Painter paint)
    : m_window(window), m_size(size), m_title(title), m_paint(std::move(paint))
{ }

QImage PictureExporter::image() const
{
    QImage picture(m_size, QImage::Format_ARGB32);
    // A new image holds whatever its memory held, which a background with alpha lets through.
    picture.fill(Qt::transparent);
    m_paint(picture, false);
    return picture;
}

void PictureExporter::copyImage() const
{
    QApplication::clipboard()->setImage(image());
}

bool PictureExporter::exportImage(const QString &fileName, int quality,
                                  const QByteArray &format) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed(fileName, file.errorString());
    // The writer gets a device rather than a file name, so it has to be told the format. The
    // suffix is lowered first: "Plot.PNG" gives "png".
    QImageWriter writer(&file, format.isEmpty() ? QFileInfo(fileName).suffix().toLower().toLatin1()
                                                : format);
    writer.setQuality(quality);
    if (!writer.write(image()))
        return failed(fileName, writer.errorString());
    if (!file.commit())
        return failed(fileName, file.errorString());
    return true;
}

bool PictureExporter::exportSVG(const QString &fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed(fileName, file.errorString());
    {
        // The block ends the generator's life before commit() closes the file and moves it into
        // place.
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(m_size);
        // With the view box equal to the size, one painter unit is one pixel of the picture.
        generator.setViewBox(QRect(QPoint(0, 0), m_size));
        generator.setResolution(svgResolution);
        generator.setTitle(m_title);
        m_paint(generator, false);
    }
    if (!file.commit())
        return failed(fileName, file.errorString());
    return true;
}

bool PictureExporter::exportVector(const QString &fileName, bool color, bool keepAspect,
                                   QPageSize::PageSizeId pageSize,
                                   QPageLayout::Orientation orientation) const
{
    if (!nameGiven(fileName, m_window))
        return false;
    VectorPrinter vector(fileName);
    QPrinter &printer = vector.printer();
    printer.setDocName(m_title);
    printer.setCreator(QStringLiteral("Kelvaro"));
    // Full page mode is set before the margins, since otherwise the printer's minimum margins
    // could stand in the way of zero ones.
    printer.setFullPage(true);
    printer.setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
    printer.setPageMargins(QMarginsF(), QPageLayout::Point);
    // One pixel becomes one point: a 400 x 300 picture gets a page of 400 x 300 points. The
    // orientation is not used here, as the picture's own shape decides.
    if (pageSize == QPageSize::Custom) {
        // Exactly the picture's size: a near standard size must not take its place.
        printer.setPageSize(
            QPageSize(QSizeF(m_size), QPageSize::Point, QString(), QPageSize::ExactMatch));
    } else {
        printer.setPageOrientation(orientation);
        printer.setPageSize(QPageSize(pageSize));
    }
    m_paint(printer, keepAspect);
    if (!vector.finish())
        return failed(fileName, vector.errorString());
    return true;
}

bool PictureExporter::exportToFile(const QString &fileName) const
{
    if (!nameGiven(fileName, nullptr))
        return false;
    // The vector names are tried first, so "plot.svg.pdf" goes to exportVector() and not to
    // exportSVG().
    for (const char *vector : {".eps", ".pdf", ".ps"}) {
        if (fileName.contains(QLatin1String(vector)))
            return exportVector(fileName);
    }
    if (fileName.contains(QLatin1String(".svg")))
        return exportSVG(fileName);
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    for (const QByteArray &format : formats) {
        // The match only admits the name; exportImage() takes the format from the suffix.
        // "plot.tiff" may be admitted by "tif" and is still written as "tiff".
        if (fileName.contains(QLatin1Char('.') + QString::fromLatin1(format).toLower()))
            return exportImage(fileName);
    }
    MessageBoxHook::show(QMessageBox::Critical, m_window, tr("Error"),
                         tr("File format not handled, operation aborted!"));
    return false;
}

QRect PictureExporter::scaleInto(QPainter &painter, const QSize &size, const QRect &source,
                                 const QSize &target, bool keepAspect)
{
    const QRect from = source == QRect() ? QRect(QPoint(0, 0), size) : source;
    // Leaving here also keeps the divisions below from dividing by zero.
    if (from.isEmpty())
        return from;
    QSize to = target == QSize(-1, -1) ? size : target;
    // A 200 x 150 source with a 400 x 400 target is fitted to 400 x 300, so both factors are 2;
    // without keepAspect they would be 2 and about 2.67. Only the scale is set: moving the
    // source's corner to the origin is left to the caller.
    if (keepAspect)
        to = from.size().scaled(to, Qt::KeepAspectRatio);
    painter.scale(double(to.width()) / from.width(), double(to.height()) / from.height());
    return from;
}

bool PictureExporter::askForPrinter(QPrinter &printer, const QSize &size)
{
    printer.setColorMode(QPrinter::Color);
    printer.setFullPage(true);
    // The height is tested first to avoid dividing by zero. A square picture counts as wide.
    const bool wide = size.height() <= 0 || double(size.width()) / size.height() >= 1;
    printer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

QRect PictureExporter::paperRect(const QPaintDevice &device)
{
    if (const auto *printer = dynamic_cast<const QPrinter *>(&device))
        return printer->paperRect(QPrinter::DevicePixel).toRect();
    return QRect(0, 0, device.width(), device.height());
}

QRect PictureExporter::pageRect(const QPaintDevice &device)
{
    if (const auto *printer = dynamic_cast<const QPrinter *>(&device)) {
        // On the full page the printer reports the whole sheet as its page; its margins still
        // say where it can print.
        const QPageLayout layout = printer->pageLayout();
        // Sheet and margins must be converted at the same resolution. The result is in sheet
        // coordinates: an 800 x 1000 sheet with margins of 50 gives 700 x 900 at (50, 50).
        const int dpi = printer->resolution();
        return layout.fullRectPixels(dpi).marginsRemoved(layout.marginsPixels(dpi));
    }
    return QRect(0, 0, device.width(), device.height());
}

QRect PictureExporter::placeOnPage(const QPaintDevice &device, const QSize &size)
{
    const QRect page = pageRect(device);
    // On a 700 x 900 page at (50, 50), a 1400 x 900 picture shrinks to 700 x 450 and lands at (50,
    // 275). A 300 x 300 one keeps its size and lands at (250, 350).
    QSize placed = size;
    if (placed.width() > page.width() || placed.height() > page.height())
        placed.scale(page.size(), Qt::KeepAspectRatio);
    const QPoint offset((page.width() - placed.width()) / 2, (page.height() - placed.height()) / 2);
    return QRect(page.topLeft() + offset, placed);
}

void PictureExporter::drawCropMarks(QPainter &painter, const QRect &paper, const QRect &picture)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.5, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    // QRect::bottom() is the last row inside the rectangle: a picture with top 275 and height 450
    // ends at row 724, so the lines run at 274 and 726.
    for (const int y : {picture.top() - 1, picture.bottom() + 2})
        painter.drawLine(paper.left(), y, paper.right(), y);
    for (const int x : {picture.left() - 1, picture.right() + 2})
        painter.drawLine(x, paper.top(), x, paper.bottom());
    painter.restore();
}

// The parent of the message may be null, as it is from exportToFile(). That method checks the name
// before it calls exportVector(), so the second check there passes and the user sees one message
// at most.
bool PictureExporter::nameGiven(const QString &fileName, QWidget *parent) const
{
    if (!fileName.isEmpty())
        return true;
    MessageBoxHook::show(QMessageBox::Critical, parent, tr("Error"),
                         tr("Please provide a valid file name!"));
    return false;
}

bool PictureExporter::failed(const QString &fileName, const QString &reason) const
{
    // Both texts go into one arg() call, so a "%2" within the file name is not taken for a
    // placeholder.
    MessageBoxHook::show(QMessageBox::Critical, m_window, tr("Export Error"),
                         tr("Could not write to file: <br><h4>%1</h4><p>%2").arg(fileName, reason));
    return false;
}
