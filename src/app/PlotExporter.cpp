#include "app/PlotExporter.h"

#include "app/ApplicationWindow.h"
#include "dialogs/ImageExportDialog.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "project/WindowListItem.h"
#include "widgets/FolderExport.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/PictureExporter.h"
#include "widgets/WaitCursor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <exception>
#include <functional>
#include <optional>

namespace {

enum class OutputKind { Vector, Svg, Raster };

//! What the user chose in the export dialog for one file.
struct ExportChoice {
    QString fileName;
    //! The filter as selected, "*" included.
    QString filter;
    int resolution = 0;
    bool color = true;
    bool keepAspect = true;
    QPageSize::PageSizeId pageSize = QPageSize::Custom;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int quality = 100;
};

OutputKind outputKind(const QString &filter)
{
    if (filter.contains(QLatin1String(".eps")) || filter.contains(QLatin1String(".pdf"))
        || filter.contains(QLatin1String(".ps")))
        return OutputKind::Vector;
    return filter.contains(QLatin1String(".svg")) ? OutputKind::Svg : OutputKind::Raster;
}

//! The first of the image writer's formats that \a filter names; empty for none.
QByteArray rasterFormat(const QString &filter)
{
    for (const QByteArray &format : QImageWriter::supportedImageFormats()) {
        if (filter.contains(QLatin1Char('.') + QString::fromLatin1(format).toLower()))
            return format;
    }
    return QByteArray();
}

//! \a fileName with the filter's suffix when its own name, the folders left out, has no dot.
QString completedName(const QString &fileName, QString filter)
{
    if (QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        return fileName;
    return fileName + filter.remove(QLatin1Char('*'));
}

//! The export dialog's filter of the format that the suffix of \a fileName names, in any case;
//! empty when the dialog offers no such format.
QString filterOfSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const QString filter = QStringLiteral("*.") + suffix;
    return !suffix.isEmpty() && ImageExportDialog::formatFilters().contains(filter) ? filter
                                                                                    : QString();
}

//! The quality to hand the image writer for \a format. The dialog's quality is that of the
//! lossy formats; the PNG writer reads the number as the inverse of its compression, so that
//! the dialog's default of 100 would store every pixel uncompressed. Its own default
//! compression loses nothing either.
int writerQuality(const QByteArray &format, int quality)
{
    return format.compare("png", Qt::CaseInsensitive) == 0 ? -1 : quality;
}

//! Writable and not marked read-only: the marks count also for a user whom the system lets
//! write anyway, since they say what the owner of the file wants.
bool markedWritable(const QFileInfo &info)
{
    return info.isWritable()
           && (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

//! Whether \a fileName could be written, found out without creating or emptying it.
bool writable(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && markedWritable(folder)
           && (!file.exists() || (file.isFile() && markedWritable(file)));
}

void reportFailure(QWidget *parent, const QString &text)
{
    MessageBoxHook::show(QMessageBox::Critical, parent, ApplicationWindow::tr("Export Error"),
                         text);
}

//! Runs \a write on a temporary file beside \a fileName, whose \a suffix lets the writer pick
//! its format, and puts what it wrote in place of \a fileName. A writer that fails, throws or
//! writes nothing leaves \a fileName as it was; the failure is reported naming it.
bool writeReplacing(QWidget *parent, const QString &fileName, const QString &suffix,
                    const std::function<void(const QString &)> &write)
{
    QTemporaryFile temporary(QFileInfo(fileName).absolutePath()
                             + QStringLiteral("/.kelvaro-XXXXXX.") + suffix);
    QString error;
    if (temporary.open()) {
        temporary.close();
        try {
            write(temporary.fileName());
        } catch (const std::exception &failure) {
            error = QString::fromLocal8Bit(failure.what());
        }
    } else {
        error = temporary.errorString();
    }
    QSaveFile target(fileName);
    if (error.isEmpty()) {
        QFile written(temporary.fileName());
        if (!written.open(QIODevice::ReadOnly) || written.size() == 0)
            error = ApplicationWindow::tr("Nothing was written.");
        else if (!target.open(QIODevice::WriteOnly)
                 || target.write(written.readAll()) != written.size() || !target.commit())
            error = target.errorString();
    }
    if (error.isEmpty())
        return true;
    reportFailure(parent, ApplicationWindow::tr("Could not write to file: <br><h4> %1 </h4><p>%2")
                              .arg(fileName.toHtmlEscaped(), error.toHtmlEscaped()));
    return false;
}

//! Writes a graph window or a layer, which both export alike and report their own failures.
template <class Plot>
void exportPlot(Plot *plot, const ExportChoice &choice)
{
    switch (outputKind(choice.filter)) {
    case OutputKind::Vector:
        plot->exportVector(choice.fileName, choice.resolution, choice.color, choice.keepAspect,
                           choice.pageSize, choice.orientation);
        break;
    case OutputKind::Svg:
        plot->exportSVG(choice.fileName);
        break;
    case OutputKind::Raster: {
        const QByteArray format = rasterFormat(choice.filter);
        if (!format.isEmpty())
            plot->exportImage(choice.fileName, writerQuality(format, choice.quality), format);
        break;
    }
    }
}

void exportPlot(Graph3D *plot, const ExportChoice &choice)
{
    QString format = choice.filter;
    format.remove(QStringLiteral("*."));
    switch (outputKind(choice.filter)) {
    case OutputKind::Vector:
        writeReplacing(plot, choice.fileName, format,
                       [&](const QString &file) { plot->exportVector(file, format); });
        break;
    case OutputKind::Svg:
        writeReplacing(plot, choice.fileName, format, [&](const QString &file) {
            plot->exportVector(file, QStringLiteral("svg"));
        });
        break;
    case OutputKind::Raster: {
        const QByteArray raster = rasterFormat(choice.filter);
        if (!raster.isEmpty())
            writeReplacing(
                plot, choice.fileName, QString::fromLatin1(raster), [&](const QString &file) {
                    plot->exportImage(file, writerQuality(raster, choice.quality), false);
                });
        break;
    }
    }
}

QString writeCheckText(const QString &fileName, bool blanks)
{
    const QString name = fileName.toHtmlEscaped();
    return ApplicationWindow::tr(
               "Could not write to file: <br><h4>%1</h4><p>Please verify that you have the right "
               "to write to this location!")
        .arg(blanks ? QLatin1Char(' ') + name + QLatin1Char(' ') : name);
}

//! Runs the export dialog for one file and completes the name chosen by the filter; nothing
//! when the user cancels, chooses no file or the file cannot be written.
std::optional<ExportChoice> askForExportFile(QWidget *window, ImageExportOptions &options,
                                             QString &workingDir, bool vectorOptions)
{
    ImageExportDialog dialog(window, &options, vectorOptions, options.extendedExportDialog);
    dialog.setDirectory(workingDir);
    dialog.selectFilter(options.imageFileTypeFilter);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    workingDir = dialog.directory().path();
    if (dialog.selectedFiles().isEmpty())
        return std::nullopt;
    ExportChoice choice;
    // A suffix the dialog knows names the format, whichever filter is selected; any other name
    // gets the selected filter's suffix, so that no file is named for a format it is not in.
    const QString typed = dialog.selectedFiles().first();
    choice.filter = filterOfSuffix(typed);
    if (choice.filter.isEmpty()) {
        choice.filter = dialog.selectedNameFilter();
        choice.fileName = typed + QString(choice.filter).remove(QLatin1Char('*'));
    } else {
        choice.fileName = typed;
    }
    choice.resolution = dialog.resolution();
    choice.color = dialog.inColor();
    choice.keepAspect = dialog.keepAspect();
    choice.pageSize = static_cast<QPageSize::PageSizeId>(dialog.pageSize());
    choice.orientation = static_cast<QPageLayout::Orientation>(dialog.pageOrientation());
    choice.quality = dialog.quality();
    if (!writable(choice.fileName)) {
        reportFailure(window, writeCheckText(choice.fileName, true));
        return std::nullopt;
    }
    return choice;
}

} // namespace

PlotExporter::PlotExporter(QWidget *parent, ImageExportOptions &options, QString &workingDir)
    : m_parent(parent), m_options(options), m_workingDir(workingDir)
{ }

void PlotExporter::exportWindow(MyWidget *window)
{
    auto *graphWindow = qobject_cast<MultiLayer *>(window);
    auto *plot3D = qobject_cast<Graph3D *>(window);
    if (graphWindow && graphWindow->isEmpty()) {
        reportFailure(m_parent, ApplicationWindow::tr(
                                    "<h4>There are no plot layers available in this window!</h4>"));
        return;
    }
    if (!graphWindow && !plot3D)
        return;
    const std::optional<ExportChoice> choice =
        askForExportFile(m_parent, m_options, m_workingDir, graphWindow != nullptr);
    if (!choice)
        return;
    if (graphWindow)
        exportPlot(graphWindow, *choice);
    else
        exportPlot(plot3D, *choice);
}

void PlotExporter::exportLayer(Graph *layer)
{
    if (!layer)
        return;
    if (const std::optional<ExportChoice> choice =
            askForExportFile(m_parent, m_options, m_workingDir, true))
        exportPlot(layer, *choice);
}

void PlotExporter::exportAll(const QList<MyWidget *> &windows)
{
    ImageExportDialog dialog(m_parent, &m_options, true, m_options.extendedExportDialog);
    dialog.setWindowTitle(ApplicationWindow::tr("Choose a directory to export the graphs to"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setNameFilters(ImageExportDialog::formatFilters());
    dialog.setLabelText(QFileDialog::FileType, ApplicationWindow::tr("Output format:"));
    dialog.setLabelText(QFileDialog::FileName, ApplicationWindow::tr("Directory:"));
    dialog.setDirectory(m_workingDir);
    dialog.selectFilter(m_options.imageFileTypeFilter);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_workingDir = dialog.directory().path();
    if (dialog.selectedFiles().isEmpty())
        return;

    std::optional<WaitCursor> wait;
    wait.emplace();
    const QDir folder(dialog.selectedFiles().first());
    ExportChoice choice;
    choice.filter = dialog.selectedNameFilter();
    const QString suffix = QString(choice.filter).remove(QLatin1Char('*'));
    // Every window on a page of its own size: the page options are for single exports.
    choice.resolution = dialog.resolution();
    choice.color = dialog.inColor();
    choice.quality = dialog.quality();
    bool ask = true;
    for (MyWidget *window : windows) {
        auto *graphWindow = qobject_cast<MultiLayer *>(window);
        auto *plot3D = qobject_cast<Graph3D *>(window);
        if (!graphWindow && !plot3D)
            continue;
        if (graphWindow && graphWindow->isEmpty()) {
            wait.reset();
            MessageBoxHook::show(
                QMessageBox::Warning, m_parent, ApplicationWindow::tr("Warning"),
                ApplicationWindow::tr(
                    "There are no plot layers available in window <b>%1</b>.<br>Graph window not "
                    "exported!")
                    .arg(window->name().toHtmlEscaped()));
            wait.emplace();
            continue;
        }
        choice.fileName = FolderExport::fileInFolder(folder, window->name(), suffix);
        if (choice.fileName.isEmpty())
            continue;
        if (ask && QFileInfo::exists(choice.fileName)) {
            wait.reset();
            const FolderExport::Answer answer =
                FolderExport::askOverwrite(m_parent, choice.fileName, true);
            if (answer == FolderExport::Cancel)
                return;
            ask = answer == FolderExport::Overwrite;
            wait.emplace();
        }
        if (!writable(choice.fileName)) {
            wait.reset();
            reportFailure(m_parent, writeCheckText(choice.fileName, false));
            return;
        }
        if (graphWindow)
            exportPlot(graphWindow, choice);
        else
            exportPlot(plot3D, choice);
    }
}

void PlotExporter::exportPdf(MyWidget *window)
{
    if (!window)
        return;
    const auto *graphWindow = qobject_cast<MultiLayer *>(window);
    if (graphWindow && graphWindow->isEmpty()) {
        MessageBoxHook::show(
            QMessageBox::Warning, m_parent, ApplicationWindow::tr("Warning"),
            ApplicationWindow::tr("<h4>There are no plot layers available in this window.</h4>"));
        return;
    }
    QString fileName = QFileDialog::getSaveFileName(
        m_parent, ApplicationWindow::tr("Choose a filename to save under"), m_workingDir,
        QStringLiteral("*.pdf"));
    if (fileName.isEmpty())
        return;
    fileName = completedName(fileName, QStringLiteral("*.pdf"));
    m_workingDir = QFileInfo(fileName).absolutePath();
    if (!writable(fileName)) {
        reportFailure(
            m_parent,
            ApplicationWindow::tr(
                "Could not write to file: <h4>%1</h4><p>Please verify that you have the right to "
                "write to this location or that the file is not being used by another application!")
                .arg(fileName.toHtmlEscaped()));
        return;
    }
    const WaitCursor wait;
    window->exportPDF(fileName);
}

void PlotExporter::print(QWidget *window)
{
    const auto *plot = qobject_cast<MultiLayer *>(window);
    if (plot && plot->isEmpty()) {
        MessageBoxHook::show(
            QMessageBox::Warning, m_parent, ApplicationWindow::tr("Warning"),
            ApplicationWindow::tr("<h4>There are no plot layers available in this window.</h4>"));
        return;
    }
    if (auto *projectWindow = qobject_cast<MyWidget *>(window))
        projectWindow->print();
}

void PlotExporter::printRow(QTreeWidgetItem *row)
{
    if (const auto *windowRow = dynamic_cast<WindowListItem *>(row))
        print(windowRow->window());
}

void PlotExporter::printAll(const QList<MyWidget *> &windows)
{
    QPrinter printer(QPrinter::ScreenResolution);
    // Without a size to follow the pages are landscape.
    if (!PictureExporter::askForPrinter(printer, QSize()))
        return;
    QPainter painter(&printer);
    bool firstPage = true;
    for (MyWidget *window : windows) {
        auto *plot = qobject_cast<MultiLayer *>(window);
        if (!plot)
            continue;
        if (!firstPage && !printer.newPage())
            continue;
        firstPage = false;
        plot->printAllLayers(&painter);
    }
}
