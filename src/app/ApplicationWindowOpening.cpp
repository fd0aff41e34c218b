// The ways a project reaches the program: by name, through the open dialog, from the
// recent-projects menu, as a new project, and dropped on the main window; the project opener
// reads the files.

#include "app/ApplicationWindow.h"
#include "app/ProjectOpener.h"
#include "app/SurfacePlotReader.h"

#include "dialogs/ImportASCIIDialog.h"
#include "dialogs/OpenProjectDialog.h"
#include "widgets/MessageBoxHook.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

const char *const projectEndings[] = {".kvw", ".kvw.gz", ".kvw~", ".kvw.gz~"};

bool isProjectName(const QString &fileName)
{
    return std::any_of(std::begin(projectEndings), std::end(projectEndings),
                       [&fileName](const char *ending) {
                           return fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
                       });
}

//! Whether \a fileName is the file of \a app's project; an untitled project has none.
bool isCurrentProject(const ApplicationWindow *app, const QString &fileName)
{
    const QString name = app->projectName();
    return name != QLatin1String("untitled") && fileName == QFileInfo(name).absoluteFilePath();
}

enum class DroppedKind { Other, Project, Ascii, Image };

//! What a dropped file is, by its complete suffix (all after the first dot of its name).
DroppedKind droppedKind(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).completeSuffix().toLower();
    static const QStringList projects{"kvw", "kvw~", "kvw.gz", "kvw.gz~"};
    static const QStringList ascii{"csv", "dat", "txt", "tsv"};
    // Taken only where the image reader knows them: the reader's plugins differ by system.
    static const QStringList images{
        "bmp",  "bw",  "eps", "epsf", "epsi", "exr",  "kra", "ora",  "pcx",  "psd", "ras", "rgb",
        "rgba", "sgi", "tga", "xcf",  "dds",  "gif",  "ico", "jp2",  "jpeg", "jpg", "mng", "pbm",
        "pgm",  "pic", "png", "ppm",  "svg",  "svgz", "tif", "tiff", "webp", "xbm", "xpm", "xv"};
    if (projects.contains(suffix))
        return DroppedKind::Project;
    if (ascii.contains(suffix))
        return DroppedKind::Ascii;
    if (images.contains(suffix)
        && QImageReader::supportedImageFormats().contains(suffix.toLatin1()))
        return DroppedKind::Image;
    return DroppedKind::Other;
}

} // namespace

ApplicationWindow *ApplicationWindow::openProject(const QString &fileName)
{
    return m_opener->openProject(fileName);
}

void ApplicationWindow::appendProject(const QString &fileName)
{
    m_opener->appendProject(fileName);
}

QIODevice *ApplicationWindow::openCompressedFile(const QString &fileName)
{
    return m_opener->openCompressedFile(fileName);
}

Graph3D *ApplicationWindow::openSurfacePlotKvw(ApplicationWindow *app, const QStringList &lines,
                                               QWidget *messageParent)
{
    return SurfacePlotReader(app, messageParent ? messageParent : this).read(lines);
}

ApplicationWindow *ApplicationWindow::openKvw(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".py"), Qt::CaseInsensitive))
        return loadScript(fileName, false);
    if (isProjectName(fileName))
        return openProject(fileName);
    return plotFile(fileName);
}

void ApplicationWindow::openKvw()
{
    const auto dialog = std::make_unique<OpenProjectDialog>(this, m_settings.extendedOpenDialog);
    dialog->setDirectory(m_settings.workingDir);
    connect(dialog.get(), &OpenProjectDialog::closedExtended, this,
            [this](bool extended) { m_settings.extendedOpenDialog = extended; });
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    m_settings.workingDir = dialog->directory().absolutePath();
    const QString fileName = dialog->selectedFiles().constFirst();
    if (dialog->openModeBox()->currentIndex() == OpenProjectDialog::NewFolder) {
        appendProject(fileName);
        return;
    }

    if (isCurrentProject(this, fileName)) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("File opening error"),
                             tr("The file: <b>%1</b> is the current file!").arg(fileName));
        return;
    }
    if (!isProjectName(fileName)) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("File opening error"),
                             tr("The file <b>%1</b> is not a valid project file.").arg(fileName));
        return;
    }
    if (!fileExistsOrSay(fileName))
        return;
    // The new window reads the settings as this one leaves them.
    saveSettings();
    if (ApplicationWindow *app = openKvw(fileName)) {
        app->m_settings.workingDir = m_settings.workingDir;
        close();
    }
}

void ApplicationWindow::openRecentKvw()
{
    const auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    const QString fileName = entry->data().toString();
    if (!QFile::exists(fileName)) {
        MessageBoxHook::show(
            QMessageBox::Critical, this, tr("File Open Error"),
            tr("The file: <b> %1 </b> <p>does not exist anymore!<p>It will be removed from the list.")
                .arg(fileName));
        m_settings.recentProjects.removeAll(fileName);
        updateRecentProjectsList();
        return;
    }
    if (isCurrentProject(this, fileName)) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("File opening error"),
                             tr("The file: <p><b> %1 </b><p> is the current file!").arg(fileName));
        return;
    }
    saveSettings();
    // A script or a data file from the list comes in a window of its own beside this one.
    if (openKvw(fileName) && isProjectName(fileName))
        close();
}

void ApplicationWindow::newKvw()
{
    saveSettings();
    auto *app = new ApplicationWindow;
    app->applyUserSettings();
    app->newTable();
    if (isMaximized())
        app->showMaximized();
    else
        app->show();
    app->savedProject();
    close();
}

void ApplicationWindow::appendProject()
{
    const auto dialog = std::make_unique<OpenProjectDialog>(this, false);
    dialog->setDirectory(m_settings.workingDir);
    // Without the panel the dialog offers no choice of how the project opens.
    dialog->setExtensionWidget(nullptr);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    m_settings.workingDir = dialog->directory().absolutePath();
    appendProject(dialog->selectedFiles().constFirst());
}

void ApplicationWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() && (event->possibleActions() & Qt::MoveAction)) {
        event->ignore();
        return;
    }
    const QMimeData *data = event->mimeData();
    if (data->hasUrls() || data->hasImage())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ApplicationWindow::dropEvent(QDropEvent *event)
{
    // A picture dragged without a file is accepted on entering but has nowhere to go.
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QStringList asciiFiles;
    for (const QUrl &url : event->mimeData()->urls()) {
        const QString fileName = url.toLocalFile();
        switch (droppedKind(fileName)) {
        case DroppedKind::Project:
            openKvw(fileName);
            break;
        case DroppedKind::Ascii:
            asciiFiles << fileName;
            break;
        case DroppedKind::Image:
            loadImage(fileName);
            break;
        case DroppedKind::Other:
            break;
        }
    }
    event->acceptProposedAction();
    if (asciiFiles.isEmpty())
        return;
    const AsciiImportOptions &options = m_settings.asciiImportOptions;
    importASCII(asciiFiles, ImportASCIIDialog::NewTables, options.columnSeparator,
                options.ignoredLines, options.renameColumns, options.stripSpaces,
                options.simplifySpaces, options.convertToNumeric, options.asciiImportLocale);
}

bool ApplicationWindow::fileExistsOrSay(const QString &fileName)
{
    if (QFile::exists(fileName))
        return true;
    MessageBoxHook::show(QMessageBox::Critical, this, tr("File opening error"),
                         tr("The file: <b>%1</b> doesn't exist!").arg(fileName));
    return false;
}
