/*
 * Settles where an exported window is written and whether a file already there may be replaced,
 * turning a button's position into an Answer and a window name into a checked path.
 */
#include "widgets/FolderExport.h"

#include "widgets/QuestionBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

FolderExport::Answer FolderExport::askOverwrite(QWidget *parent, const QString &fileName,
                                                bool offerAll)
{
    QStringList buttons{tr("&Yes")};
    if (offerAll)
        buttons << tr("&All");
    buttons << tr("&Cancel");
    const int answer = QuestionBox::ask(
        parent, tr("Overwrite file?"),
        tr("A file called: <p><b>%1</b><p>already exists. Do you want to overwrite it?")
            .arg(fileName.toHtmlEscaped()),
        buttons, true, QMessageBox::Question);
    // Cancel is tested first and by position: without "All" its index is 1, the value of
    // OverwriteAll.
    if (answer == buttons.size() - 1)
        return Cancel;
    return answer == 0 ? Overwrite : OverwriteAll;
}

QString FolderExport::fileInFolder(const QDir &folder, const QString &name, const QString &suffix)
{
    // Cleaning resolves "..": in /out the name "../x" with suffix ".txt" gives /x.txt, whose
    // directory is not /out, so the result is empty.
    const QString file = QDir::cleanPath(folder.absoluteFilePath(name + suffix));
    return QFileInfo(file).absolutePath() == QDir::cleanPath(folder.absolutePath()) ? file
                                                                                    : QString();
}
