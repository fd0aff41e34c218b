#ifndef FOLDEREXPORT_H
#define FOLDEREXPORT_H

#include <QCoreApplication>
#include <QString>

class QDir;
class QWidget;

/**
 * \brief What the exports of many windows into one folder share: the file each window goes
 * to, and the question before an existing file is overwritten.
 */
class FolderExport
{
    Q_DECLARE_TR_FUNCTIONS(FolderExport)

public:
    enum Answer { Overwrite = 0, OverwriteAll = 1, Cancel = 2 };

    //! Asks whether the existing \a fileName may be overwritten; with \a offerAll off "&All"
    //! is not offered.
    static Answer askOverwrite(QWidget *parent, const QString &fileName, bool offerAll);

    //! The file in \a folder that the window \a name goes to, \a suffix appended; empty when
    //! the name would place it elsewhere, as a name read from a project may.
    static QString fileInFolder(const QDir &folder, const QString &name, const QString &suffix);
};

#endif // FOLDEREXPORT_H
