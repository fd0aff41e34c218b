// Printing, image and vector export of a 3D plot window, and its picture on the clipboard.
// The OpenGL view is the source of each: raster output comes from its frame buffer or a
// rendering into a pixmap, vector output from a recording of its drawing through gl2ps.

#include "plot3d/Graph3D.h"

#include "plot3d/SurfaceVectorWriter.h"
#include "widgets/MessageBoxHook.h"

#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <qwt3d_io.h>

#include <stdexcept>

namespace {

// The 3D library names its raster writers as the image writer does, in lower case.
const QString pngFormat = QStringLiteral("png");

} // namespace

void Graph3D::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setColorMode(QPrinter::Color);
    printer.setFullPage(false);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // A file of the program's own in the temporary folder, so that no file of the user's is
    // overwritten; it goes when printing ends.
    QTemporaryFile image(QDir::temp().filePath(QStringLiteral("kelvaro-XXXXXX.png")));
    QPixmap pixmap;
    if (!image.open() || !Qwt3D::IO::save(m_surfacePlot, image.fileName(), pngFormat)
        || !pixmap.load(image.fileName(), "PNG")) {
        MessageBoxHook::about(nullptr, tr("IO Error"),
                              tr("Could not print: <h4>") + name() + QLatin1String("</h4>."));
        return;
    }
    QPainter painter(&printer);
    painter.drawPixmap(QPoint(0, 0), pixmap);
}

void Graph3D::exportImage(const QString &fileName, int quality, bool transparent)
{
    if (!transparent) {
        frameImage().save(fileName, nullptr, quality);
        return;
    }
    QPixmap pixmap = renderedView();
    // For a pixmap, MaskInColor leaves the pixels of the colour transparent.
    pixmap.setMask(pixmap.createMaskFromColor(Qt::white, Qt::MaskInColor));
    pixmap.save(fileName, nullptr, quality);
}

void Graph3D::exportVector(const QString &fileName, const QString &format)
{
    if (fileName.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Critical, nullptr, tr("Error"),
                             tr("Please provide a valid file name!"));
        return;
    }
    const int vectorFormat = SurfaceVectorWriter::formatOf(format.toUpper());
    bool saved = false;
    if (vectorFormat >= 0) {
        // The writer records what one drawing of the view sends to OpenGL, and the toolkit
        // draws no view that is off the screen (hidden, minimised, in a folder not shown): the
        // file would stay empty. For that one drawing the view counts as on the screen.
        const bool mapped = m_surfacePlot->testAttribute(Qt::WA_Mapped);
        m_surfacePlot->setAttribute(Qt::WA_Mapped);
        saved = SurfaceVectorWriter(*m_surfacePlot).write(fileName, vectorFormat);
        m_surfacePlot->setAttribute(Qt::WA_Mapped, mapped);
    }
    if (!saved)
        throw std::runtime_error((format + tr(" not supported")).toLocal8Bit().toStdString());
}

void Graph3D::exportPDF(const QString &fileName)
{
    exportVector(fileName, QStringLiteral("pdf"));
}

void Graph3D::copyImage()
{
    QApplication::clipboard()->setPixmap(renderedView());
}

QImage Graph3D::frameImage()
{
    // Drawn right before the read: a window exposed but not yet painted (as on a loaded
    // machine, or one never shown) would read back black.
    m_surfacePlot->updateGL();
    return m_surfacePlot->grabFrameBuffer(true);
}

QPixmap Graph3D::renderedView()
{
    const QPixmap pixmap = m_surfacePlot->renderPixmap(0, 0, false);
    // The rendering went through a context of its own, so the view rebuilds its display data.
    m_surfacePlot->updateData();
    return pixmap;
}
