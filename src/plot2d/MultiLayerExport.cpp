// The graph window as a picture: all its layers painted into any paint device, printed on
// one page, put on the clipboard and written to raster image, SVG, PDF, PostScript and EPS
// files.

#include "plot2d/MultiLayer.h"

#include "plot2d/Graph.h"
#include "plot2d/Plot.h"
#include "widgets/PictureExporter.h"

#include <QPainter>
#include <QPrinter>

namespace {

constexpr double inchesPerCentimetre = 0.39370078740157477;

} // namespace

// The painter is first scaled so that canvas coordinates fit the target. From then on the
// background and the layers are painted with their window positions, and an empty source rectangle
// paints nothing. The background goes first, because the layers are laid over it in list order.
void MultiLayer::exportPainter(QPainter &painter, bool keepAspect, const QRect &rect,
                               const QSize &size) const
{
    const QRect from =
        PictureExporter::scaleInto(painter, m_canvas->size(), rect, size, keepAspect);
    if (from.isEmpty())
        return;
    painter.fillRect(from, palette().brush(backgroundRole()));
    for (const Graph *layer : m_layers)
        layer->exportPainter(painter, false, QRect(layer->pos(), layer->plotWidget()->size()));
}

void MultiLayer::exportPainter(QPaintDevice &device, bool keepAspect, const QRect &rect) const
{
    // A painter that could not start on the device is inactive, and then nothing is painted.
    QPainter painter(&device);
    if (painter.isActive())
        exportPainter(painter, keepAspect, rect, QSize(device.width(), device.height()));
}

// Built anew for every export, so that the canvas size and the name are the present ones. The
// callback holds this window's pointer, so the exporter must not outlive the window.
PictureExporter MultiLayer::exporter()
{
    return PictureExporter(
        this, m_canvas->size(), name(),
        [this](QPaintDevice &device, bool keepAspect) { exportPainter(device, keepAspect); });
}

bool MultiLayer::exportImage(const QString &fileName, int quality, const QByteArray &format)
{
    return exporter().exportImage(fileName, quality, format);
}

void MultiLayer::copyAllLayers()
{
    exporter().copyImage();
}

bool MultiLayer::exportSVG(const QString &fileName)
{
    return exporter().exportSVG(fileName);
}

bool MultiLayer::exportVector(const QString &fileName, int, bool color, bool keepAspect,
                              QPageSize::PageSizeId pageSize, QPageLayout::Orientation orientation)
{
    return exporter().exportVector(fileName, color, keepAspect, pageSize, orientation);
}

void MultiLayer::exportPDF(const QString &fileName)
{
    exportVector(fileName);
}

bool MultiLayer::exportToFile(const QString &fileName)
{
    return exporter().exportToFile(fileName);
}

void MultiLayer::print()
{
    // Declared before the painter, so that it is destroyed after it: the painter's end finishes
    // the page while the printer still exists.
    QPrinter printer(QPrinter::ScreenResolution);
    if (!PictureExporter::askForPrinter(printer, m_canvas->size()))
        return;
    QPainter painter(&printer);
    printAllLayers(&painter);
}

// Scaled printing gives the layers new rectangles and leaves the painter's scale alone, while
// printing at size keeps the layers' rectangles and moves and scales the painter instead. Either
// way the crop rectangle is in page coordinates. A canvas without width or height prints no
// layers.
void MultiLayer::printAllLayers(QPainter *painter)
{
    if (!painter)
        return;
    const QPaintDevice &device = *painter->device();
    const QRect paper = PictureExporter::paperRect(device);
    const QSize canvas = m_canvas->size();
    QRect crop;
    if (m_scaleLayersOnPrint && !canvas.isEmpty()) {
        // One centimetre of the vertical resolution on every side, inside what the printer
        // can print on.
        const int margin = int(device.logicalDpiY() * inchesPerCentimetre);
        const QRect area =
            paper.adjusted(margin, margin, -margin, -margin) & PictureExporter::pageRect(device);
        // The two factors are independent, so the proportions may change. A canvas of 800 by 600
        // on an area of 1600 by 900 gives 2 and 1.5, and a layer of 400 by 300 at (100, 100) is
        // printed 800 by 450, at 200 and 150 from the area's corner.
        const double fx = double(area.width()) / canvas.width();
        const double fy = double(area.height()) / canvas.height();
        for (const Graph *layer : qAsConst(m_layers)) {
            const QSize size = layer->plotWidget()->size();
            layer->print(painter, QRect(area.left() + int(layer->x() * fx),
                                        area.top() + int(layer->y() * fy), int(size.width() * fx),
                                        int(size.height() * fy)));
        }
        crop = QRect(area.topLeft(), QSize(int(canvas.width() * fx), int(canvas.height() * fy)));
    } else if (!canvas.isEmpty()) {
        // As the window shows them; a canvas larger than the page shrinks as a whole, fonts
        // and lines with it, rather than losing its edges.
        crop = PictureExporter::placeOnPage(device, canvas);
        // One factor serves both directions: a canvas 1000 wide placed 800 wide gives 0.8, so a
        // layer at x 500 starts 400 right of the crop rectangle.
        const double factor = double(crop.width()) / canvas.width();
        painter->save();
        painter->translate(crop.topLeft());
        painter->scale(factor, factor);
        for (const Graph *layer : qAsConst(m_layers))
            layer->print(painter, QRect(layer->pos(), layer->plotWidget()->size()));
        // The crop marks below are in page coordinates, so the shift and scale must be gone before
        // they are drawn.
        painter->restore();
    }
    if (m_printCropmarks)
        PictureExporter::drawCropMarks(*painter, paper, crop);
}

void MultiLayer::printActiveLayer()
{
    if (!m_activeGraph)
        return;
    // The layer keeps print flags of its own, so the window's have to be handed over before it
    // prints.
    m_activeGraph->setScaleOnPrint(m_scaleLayersOnPrint);
    m_activeGraph->printCropmarks(m_printCropmarks);
    m_activeGraph->print();
}
