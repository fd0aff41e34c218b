#ifndef PROJECTSAVER_H
#define PROJECTSAVER_H

#include <QObject>
#include <QPointer>
#include <QString>

class ApplicationWindow;
class Folder;
struct UserSettings;

/**
 * \brief Saves the project of its main window to the project's file, or to one the user
 * chooses, and saves it again whenever the autosave timer expires.
 *
 * It keeps the name of the project's file, whether the project has changed since it was last
 * saved or opened, and the window that changed last; it lists the recent projects in their menu.
 */
class ProjectSaver : public QObject
{
    // Its messages were written for the main window and are translated in its context.
    Q_OBJECT

public:
    //! Saves the project of \a parent; \a settings hold the folder the file dialog starts in,
    //! the recent projects and the autosave minutes.
    ProjectSaver(ApplicationWindow *parent, UserSettings &settings);

    //! "untitled" until the project is saved or opened.
    QString projectName() const;
    void setProjectName(const QString &name);
    bool isSaved() const;
    void setSaved(bool saved);
    //! Null when none did or it is gone.
    QWidget *lastModified() const;
    void setLastModified(QWidget *window);
    //! The id of the autosave timer, which runs on the main window; 0 while none runs.
    int timerId() const;

    // Each as the main window's member of the same name.
    bool saveProject();
    bool saveProjectAs();
    void saveFolderAsProject(Folder *folder);
    //! Stops the autosave timer and, while autosave is on, starts it anew.
    void restartAutoSaveTimer();
    //! The autosave timer expired: the project is saved, unless a save is under way already.
    void autoSave();
    void setSaveSettings(bool autoSaving, int minutes);
    void updateRecentProjectsList();

signals:
    //! A save of the whole project began, from a command, Save As or the autosave timer;
    //! before any question it asks.
    void saveStarted();

private:
    //! Asks for the name of a project file to write, under \a title; the folder of the chosen
    //! file becomes the one the next dialog starts in. Empty when the dialog was cancelled.
    QString askProjectFileName(const QString &title, QString *selectedFilter);

    ApplicationWindow *const m_main;
    UserSettings &m_settings;
    QString m_projectName;
    QPointer<QWidget> m_lastModified;
    int m_timerId = 0;
    //! Set while a save runs, so that the autosave timer never starts a second save from
    //! inside the first one's dialogs.
    bool m_saving = false;
    bool m_saved = true;
};

#endif // PROJECTSAVER_H
