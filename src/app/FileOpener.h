#ifndef FILEOPENER_H
#define FILEOPENER_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class ApplicationWindow;
class MultiLayer;
class QAction;
class QDragEnterEvent;
class QDropEvent;
struct AsciiImportOptions;
struct UserSettings;

/**
 * \brief The ways files reach the main window: by name, through the open dialog, from the
 * recent-projects menu, as a new project, dropped on the window, and from the command line.
 *
 * It tells the kinds of files apart and hands each on: projects to the project opener, scripts
 * to a note, pictures to a graph window, and data files to the ASCII import or to the plot of
 * a new main window. A project or a script always comes in a new main window; the commands
 * decide whether this one closes.
 */
class FileOpener
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! Where a data file or a picture goes once its kind is known. They are \a main's own
    //! commands until setHandlers() replaces them, as a test does to see what is handed on.
    struct Handlers {
        //! Plots a data file in a new main window, which it returns; as plotFile().
        std::function<ApplicationWindow *(const QString &fileName)> plotFile;
        //! Shows a picture in a new graph window.
        std::function<MultiLayer *(const QString &fileName)> loadImage;
        //! Imports data files by an ImportASCIIDialog::ImportMode.
        std::function<void(const QStringList &files, int importMode,
                           const AsciiImportOptions &options)>
            importASCII;
    };

    FileOpener(ApplicationWindow *main, UserSettings &settings);

    void setHandlers(const Handlers &handlers);
    //! The folder in which the open dialogs start, as a window that replaces another takes it.
    void setWorkingDir(const QString &folder);

    // Each as the main window's member of the same name.
    ApplicationWindow *openKvw(const QString &fileName);
    void openKvw();
    //! Opens the file of the recent-projects \a entry.
    void openRecentKvw(const QAction *entry);
    void newKvw();
    void appendProject();
    void parseCommandLineArguments(const QStringList &arguments);
    ApplicationWindow *plotFile(const QString &fileName) const;
    void dragEnterEvent(QDragEnterEvent *event) const;
    void dropEvent(QDropEvent *event);
    bool fileExistsOrSay(const QString &fileName) const;

private:
    ApplicationWindow *const m_main;
    UserSettings &m_settings;
    Handlers m_handlers;
};

#endif // FILEOPENER_H
