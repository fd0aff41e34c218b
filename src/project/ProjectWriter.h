#ifndef PROJECTWRITER_H
#define PROJECTWRITER_H

#include <QCoreApplication>
#include <QString>

class Folder;
class MyWidget;
class QFile;
class QIODevice;
class QTextStream;
class QWidget;
class ScriptingEnv;
class WindowListHost;

/**
 * \brief Writes the project file of a folder of a main window's windows, and compresses it.
 *
 * The file is written beside its name with ".new" appended and forced onto the disk; only
 * then does the file it replaces become the backup, named with "~" appended, and the new file
 * take the name. So whatever fails, the last good project stays on the disk, and a new file
 * that could not be written whole is removed. Every failure is told to the user in a message
 * box before false comes back.
 */
class ProjectWriter
{
    // Its messages are the main window's.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! Writes the folders of \a windows, the main window's, with the language of \a env and
    //! \a resultsLog; its boxes go to \a messageParent.
    ProjectWriter(const WindowListHost *windows, QWidget *messageParent, const ScriptingEnv *env,
                  const QString &resultsLog);

    //! The project file of \a folder, its windows and subfolders, under \a fileName; true
    //! when \a fileName holds the new text.
    bool saveFolder(Folder *folder, const QString &fileName) const;
    //! The sections of \a folder's windows, then the blocks of its subfolders, in UTF-8;
    //! false as soon as \a device refuses anything.
    bool writeFolder(Folder *folder, QIODevice *device) const;
    //! Compresses the finished file \a fileName with gzip into \a fileName with ".gz"
    //! appended and removes it; an earlier compressed file is replaced only by a complete one.
    bool compressProjectFile(const QString &fileName) const;

private:
    //! Opens \a file, the new text of the project \a fileName, for writing, asking to retry
    //! while it cannot; false when the user gives up.
    bool openForWriting(QFile *file, const QString &fileName) const;
    //! Header, sections, folder blocks and log into \a file, then onto the disk; why not,
    //! or empty when everything is there.
    QString writeProject(Folder *folder, QFile *file) const;
    bool writeWindow(MyWidget *window, QTextStream &stream) const;

    const WindowListHost *m_windows;
    QWidget *m_messageParent;
    const ScriptingEnv *m_env;
    QString m_resultsLog;
};

#endif // PROJECTWRITER_H
