#include "app/ProjectSaver.h"

#include "app/ApplicationWindow.h"
#include "dialogs/UserSettings.h"
#include "project/FolderListItem.h"
#include "widgets/Folder.h"

#include "ui_ApplicationWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>

namespace {

// The name of a project that was never saved nor opened; a file name, so never translated.
const QString untitledName = QStringLiteral("untitled");

//! Whether \a name is that of another program's project, which a save never overwrites.
bool isForeignProjectName(const QString &name)
{
    const char *const endings[] = {".opj", ".ogm", ".ogw", ".ogg"};
    return std::any_of(std::begin(endings), std::end(endings), [&name](const char *ending) {
        return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    });
}

//! Whether the file name in \a path, its folders aside, carries a project extension.
bool hasProjectExtension(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    return fileName.endsWith(QLatin1String(".kvw")) || fileName.endsWith(QLatin1String(".kvw.gz"));
}

//! Takes ".gz" off the end of \a name; true when it was there.
bool takeCompressedSuffix(QString *name)
{
    if (!name->endsWith(QLatin1String(".gz")))
        return false;
    name->chop(3);
    return true;
}

bool isCompressedFilter(const QString &filter)
{
    return filter.contains(QLatin1String(".gz"));
}

} // namespace

ProjectSaver::ProjectSaver(ApplicationWindow *parent, UserSettings &settings)
    : QObject(parent), m_main(parent), m_settings(settings), m_projectName(untitledName)
{ }

QString ProjectSaver::projectName() const
{
    return m_projectName;
}

void ProjectSaver::setProjectName(const QString &name)
{
    m_projectName = name;
}

bool ProjectSaver::isSaved() const
{
    return m_saved;
}

void ProjectSaver::setSaved(bool saved)
{
    m_saved = saved;
}

QWidget *ProjectSaver::lastModified() const
{
    return m_lastModified;
}

void ProjectSaver::setLastModified(QWidget *window)
{
    m_lastModified = window;
}

int ProjectSaver::timerId() const
{
    return m_timerId;
}

bool ProjectSaver::saveProject()
{
    emit saveStarted();
    if (m_projectName == untitledName || isForeignProjectName(m_projectName))
        return m_main->saveProjectAs();
    const QScopedValueRollback<bool> saving(m_saving, true);
    QString fileName = m_projectName;
    const bool compressed = takeCompressedSuffix(&fileName);
    if (!m_main->saveFolder(m_main->projectFolder(), fileName)
        || (compressed && !m_main->compressProjectFile(fileName)))
        return false;
    m_main->setWindowTitle(QCoreApplication::translate("ApplicationWindow", "Kelvaro")
                           + QLatin1String(" - ") + m_projectName);
    m_main->savedProject();
    m_main->ui()->actionUndo->setEnabled(false);
    m_main->ui()->actionRedo->setEnabled(false);
    restartAutoSaveTimer();
    return true;
}

bool ProjectSaver::saveProjectAs()
{
    const QScopedValueRollback<bool> saving(m_saving, true);
    QString selectedFilter;
    QString fileName = askProjectFileName(
        QCoreApplication::translate("ApplicationWindow", "Save Project As"), &selectedFilter);
    if (fileName.isEmpty())
        return false;
    // The filter chooses the extension only of a name typed without one.
    if (!hasProjectExtension(fileName))
        fileName +=
            isCompressedFilter(selectedFilter) ? QLatin1String(".kvw.gz") : QLatin1String(".kvw");
    m_projectName = fileName;
    if (!saveProject())
        return false;
    m_settings.recentProjects.removeAll(fileName);
    m_settings.recentProjects.prepend(fileName);
    updateRecentProjectsList();
    // The explorer's top entry shows the project's name.
    const QString baseName = QFileInfo(fileName).baseName();
    Folder *root = m_main->projectFolder();
    root->setObjectName(baseName);
    if (FolderListItem *item = root->folderListItem())
        item->setText(0, baseName);
    return true;
}

void ProjectSaver::saveFolderAsProject(Folder *folder)
{
    if (!folder)
        return;
    QString selectedFilter;
    QString fileName = askProjectFileName(
        QCoreApplication::translate("ApplicationWindow", "Save project as"), &selectedFilter);
    if (fileName.isEmpty())
        return;
    if (!hasProjectExtension(fileName))
        fileName += QLatin1String(".kvw");
    // Here the compressed filter compresses whatever extension was typed.
    const bool compressed = takeCompressedSuffix(&fileName) || isCompressedFilter(selectedFilter);
    if (m_main->saveFolder(folder, fileName) && compressed)
        m_main->compressProjectFile(fileName);
}

QString ProjectSaver::askProjectFileName(const QString &title, QString *selectedFilter)
{
    const QString filters =
        QCoreApplication::translate("ApplicationWindow", "Kelvaro project")
        + QLatin1String(" (*.kvw);;")
        + QCoreApplication::translate("ApplicationWindow", "Compressed Kelvaro project")
        + QLatin1String(" (*.kvw.gz)");
    const QString fileName =
        QFileDialog::getSaveFileName(m_main, title, m_settings.workingDir, filters, selectedFilter);
    if (!fileName.isEmpty())
        m_settings.workingDir = QFileInfo(fileName).absolutePath();
    return fileName;
}

void ProjectSaver::restartAutoSaveTimer()
{
    if (m_timerId != 0)
        m_main->killTimer(m_timerId);
    // The stored minutes are taken within the range the preferences offer: none would save
    // without a pause, too many would overflow the milliseconds.
    constexpr int minuteMs = 60000;
    m_timerId = m_settings.autoSave
                    ? m_main->startTimer(std::clamp(m_settings.autoSaveTime, 1, 100) * minuteMs)
                    : 0;
}

void ProjectSaver::autoSave()
{
    // A save waiting in its file dialog or message box goes on; a second one would stack
    // another dialog on the first at every expiry.
    if (!m_saving)
        saveProject();
}

void ProjectSaver::setSaveSettings(bool autoSaving, int minutes)
{
    if (autoSaving == m_settings.autoSave && minutes == m_settings.autoSaveTime)
        return;
    m_settings.autoSave = autoSaving;
    m_settings.autoSaveTime = minutes;
    restartAutoSaveTimer();
}

void ProjectSaver::updateRecentProjectsList()
{
    constexpr int kept = 10;
    while (m_settings.recentProjects.size() > kept)
        m_settings.recentProjects.removeLast();
    QMenu *menu = m_main->ui()->menuRecentProjects;
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        menu->removeAction(entry);
        // The entry may be the one whose trigger asked for this rebuild.
        entry->deleteLater();
    }
    for (int i = 0; i < m_settings.recentProjects.size(); ++i) {
        // A file name's own "&" is shown, not taken as the entry's shortcut key; the entry
        // keeps the name itself, which its text no longer tells exactly.
        const QString &fileName = m_settings.recentProjects.at(i);
        QString shown = fileName;
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry =
            menu->addAction(QStringLiteral("&%1 %2").arg(QString::number(i + 1), shown));
        entry->setData(fileName);
        connect(entry, &QAction::triggered, m_main, &ApplicationWindow::openRecentKvw);
    }
}
