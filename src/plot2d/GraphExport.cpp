// The layer as a picture: drawn into any paint device, printed, put on the clipboard and
// written to raster image, SVG, PDF, PostScript and EPS files.

#include "plot2d/Graph.h"

#include "plot2d/Plot.h"
#include "widgets/PictureExporter.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

constexpr double centimetresPerInch = 2.54;
constexpr double millimetresPerInch = 25.4;
// Room left on every side of a plot on its smallest page.
constexpr double pageMarginMillimetres = 2;

// The standard pages by their short and long sides in millimetres, smallest first.
struct PageLimit {
    int shortSide;
    int longSide;
    QPageSize::PageSizeId size;
};

const PageLimit pageLimits[] = {
    {31, 44, QPageSize::B10},       {36, 51, QPageSize::A9},      {44, 63, QPageSize::B9},
    {51, 73, QPageSize::A8},        {63, 90, QPageSize::B8},      {73, 104, QPageSize::A7},
    {90, 127, QPageSize::B7},       {104, 147, QPageSize::A6},    {127, 181, QPageSize::B6},
    {147, 209, QPageSize::A5},      {109, 219, QPageSize::DLE},   {162, 228, QPageSize::C5E},
    {104, 240, QPageSize::Comm10E}, {181, 256, QPageSize::B5},    {215, 278, QPageSize::Letter},
    {209, 296, QPageSize::A4},      {209, 329, QPageSize::Folio}, {215, 355, QPageSize::Legal},
    {256, 363, QPageSize::B4},      {296, 419, QPageSize::A3},    {363, 514, QPageSize::B3},
    {419, 593, QPageSize::A2},      {514, 727, QPageSize::B2},    {593, 840, QPageSize::A1},
    {727, 1029, QPageSize::B1},     {840, 1188, QPageSize::A0},   {1029, 1455, QPageSize::B0}};

int millimetres(int pixels, int dpi)
{
    return int(std::ceil(pixels * millimetresPerInch / dpi + 2 * pageMarginMillimetres));
}

} // namespace

void Graph::exportPainter(QPainter &painter, bool keepAspect, const QRect &source,
                          const QSize &target) const
{
    const QRect from =
        PictureExporter::scaleInto(painter, m_plot->size(), source, target, keepAspect);
    if (!from.isEmpty())
        m_plot->print(&painter, from);
}

void Graph::exportPainter(QPaintDevice &device, bool keepAspect, const QRect &source) const
{
    QPainter painter(&device);
    if (painter.isActive())
        exportPainter(painter, keepAspect, source, QSize(device.width(), device.height()));
}

QPageSize::PageSizeId Graph::minPageSize(const QPaintDevice &printer, const QRect &rect)
{
    const int width = millimetres(rect.width(), printer.logicalDpiX());
    const int height = millimetres(rect.height(), printer.logicalDpiY());
    const int shortSide = qMin(width, height);
    const int longSide = qMax(width, height);
    for (const PageLimit &limit : pageLimits) {
        if (shortSide <= limit.shortSide && longSide <= limit.longSide)
            return limit.size;
    }
    return QPageSize::A5;
}

void Graph::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    if (!PictureExporter::askForPrinter(printer, m_plot->size()))
        return;
    QPainter painter(&printer);
    printPage(&painter);
}

void Graph::printPage(QPainter *painter) const
{
    if (!painter)
        return;
    const QPaintDevice &device = *painter->device();
    const QRect paper = PictureExporter::paperRect(device);
    const QSize plot = m_plot->size();
    // Where the plot lands on the page, and the size it is laid out at before it is scaled
    // to that place.
    QRect rect;
    QSize laidOut;
    if (m_scaleOnPrint && plot.height() > 0) {
        const int margin = int(device.logicalDpiY() * 2 / centimetresPerInch);
        const int width =
            qRound(double(plot.width()) / plot.height() * device.height()) - 2 * margin;
        const int x = qRound(qAbs(device.width() - width) / 2.0);
        rect = QRect(x, margin, width, device.height() - 2 * margin);
        if (x < margin) {
            rect.setLeft(margin);
            rect.setWidth(device.width() - 2 * margin);
        }
        laidOut = rect.size();
    } else if (!plot.isEmpty()) {
        // As the window shows it; a plot larger than the page shrinks as a whole, fonts and
        // lines with it, rather than losing its edges.
        rect = PictureExporter::placeOnPage(device, plot);
        laidOut = plot;
    } else {
        return;
    }
    if (m_printCropmarks)
        PictureExporter::drawCropMarks(*painter, paper, rect);
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(double(rect.width()) / laidOut.width(),
                   double(rect.height()) / laidOut.height());
    m_plot->print(painter, QRect(QPoint(0, 0), laidOut));
    painter->restore();
}

void Graph::print(QPainter *painter, const QRect &rect) const
{
    m_plot->print(painter, rect);
}

PictureExporter Graph::exporter()
{
    return PictureExporter(
        this, m_plot->size(), objectName(),
        [this](QPaintDevice &device, bool keepAspect) { exportPainter(device, keepAspect); });
}

void Graph::copyImage()
{
    exporter().copyImage();
}

bool Graph::exportImage(const QString &fileName, int quality, const QByteArray &format)
{
    return exporter().exportImage(fileName, quality, format);
}

bool Graph::exportVector(const QString &fileName, int, bool color, bool keepAspect,
                         QPageSize::PageSizeId pageSize, QPageLayout::Orientation orientation)
{
    return exporter().exportVector(fileName, color, keepAspect, pageSize, orientation);
}

bool Graph::exportSVG(const QString &fileName)
{
    return exporter().exportSVG(fileName);
}

bool Graph::exportToFile(const QString &fileName)
{
    return exporter().exportToFile(fileName);
}
