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
    QPainter painter(&device);
    if (painter.isActive())
        exportPainter(painter, keepAspect, rect, QSize(device.width(), device.height()));
}

PictureExporter MultiLayer::exporter()
{
    return PictureExporter(this, m_canvas->size(), name(),
                           [this](QPaintDevice &device, bool keepAspect) {
                               exportPainter(device, keepAspect);
                           });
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
                              QPageSize::PageSizeId pageSize,
                              QPageLayout::Orientation orientation)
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
    QPrinter printer(QPrinter::ScreenResolution);
    if (!PictureExporter::askForPrinter(printer, m_canvas->size()))
        return;
    QPainter painter(&printer);
    printAllLayers(&painter);
}

void MultiLayer::printAllLayers(QPainter *painter)
{
    if (!painter)
        return;
    const QPaintDevice &device = *painter->device();
    const QRect paper = PictureExporter::paperRect(device);
    const QSize canvas = m_canvas->size();
    QRect crop;
    if (m_scaleLayersOnPrint && !canvas.isEmpty()) {
        // One centimetre of the vertical resolution, on every side.
        const int margin = int(device.logicalDpiY() * inchesPerCentimetre);
        const double fx = double(paper.width() - 2 * margin) / canvas.width();
        const double fy = double(paper.height() - 2 * margin) / canvas.height();
        for (const Graph *layer : qAsConst(m_layers)) {
            const QSize size = layer->plotWidget()->size();
            layer->print(painter, QRect(margin + int(layer->x() * fx), margin + int(layer->y() * fy),
                                        int(size.width() * fx), int(size.height() * fy)));
        }
        crop = QRect(QPoint(margin, margin),
                     QSize(int(canvas.width() * fx), int(canvas.height() * fy)));
    } else {
        const QRect page = PictureExporter::pageRect(device);
        const QPoint offset((page.width() - canvas.width()) / 2,
                            (page.height() - canvas.height()) / 2);
        for (const Graph *layer : qAsConst(m_layers))
            layer->print(painter, QRect(offset + layer->pos(), layer->plotWidget()->size()));
        crop = QRect(offset, canvas);
    }
    if (m_printCropmarks)
        PictureExporter::drawCropMarks(*painter, paper, crop);
}

void MultiLayer::printActiveLayer()
{
    if (!m_activeGraph)
        return;
    m_activeGraph->setScaleOnPrint(m_scaleLayersOnPrint);
    m_activeGraph->printCropmarks(m_printCropmarks);
    m_activeGraph->print();
}
