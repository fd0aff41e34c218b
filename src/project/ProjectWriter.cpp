#include "project/ProjectWriter.h"

#include "core/Kelvaro.h"
#include "project/WindowGeometry.h"
#include "project/WindowListHost.h"
#include "scripting/ScriptingEnv.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/MyWidget.h"
#include "widgets/WaitCursor.h"

#include <QByteArray>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>
#include <zlib.h>

namespace {

constexpr int blockSize = 256 * 1024;

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

//! The reason the file gives for its last failure, or else the system's for the last call.
QString failureOf(const QFile &file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : errnoText();
}

//! Hands what \a stream holds to its device and that device's buffer to the file it writes;
//! false when either refused.
bool flushed(QTextStream &stream)
{
    stream.flush();
    if (stream.status() != QTextStream::Ok)
        return false;
    auto *file = qobject_cast<QFileDevice *>(stream.device());
    return !file || (file->flush() && file->error() == QFileDevice::NoError);
}

QString folderLine(const Folder *folder, const Folder *current)
{
    const QChar tab = QLatin1Char('\t');
    return QLatin1String("<folder>\t") + folder->objectName() + tab + folder->birthDate() + tab
           + folder->modificationDate()
           + (folder == current ? QLatin1String("\tcurrent\n") : QLatin1String("\n"));
}

//! The old file becomes the backup, then the new one takes its name; why not, or empty.
QString replaceWithNew(const QString &fileName, const QString &newName)
{
    QFile old(fileName);
    if (old.exists()) {
        QFile backup(fileName + QLatin1Char('~'));
        if (backup.exists() && !backup.remove())
            return backup.errorString();
        if (!old.rename(backup.fileName()))
            return old.errorString();
    }
    QFile written(newName);
    return written.rename(fileName) ? QString() : written.errorString();
}

//! Copies \a plain through zlib's gzip stream into \a target, on the disk once done; why
//! not, or empty. A failure removes the part of \a target written.
QString gzipInto(QFile *plain, QFile *target)
{
    // zlib closes the descriptor it gets; the file keeps its own for the commit to disk.
    const int descriptor = ::dup(target->handle());
    gzFile compressed = descriptor < 0 ? nullptr : gzdopen(descriptor, "wb9");
    if (!compressed) {
        const QString failure = errnoText();
        if (descriptor >= 0)
            ::close(descriptor);
        target->remove();
        return failure;
    }
    gzbuffer(compressed, blockSize);
    QString failure;
    QByteArray block(blockSize, Qt::Uninitialized);
    qint64 size = 0;
    while (failure.isEmpty() && (size = plain->read(block.data(), block.size())) > 0) {
        int code = Z_OK;
        if (gzwrite(compressed, block.constData(), unsigned(size)) != int(size))
            failure = QString::fromLocal8Bit(gzerror(compressed, &code));
        if (code == Z_ERRNO)
            failure = errnoText();
    }
    if (failure.isEmpty() && size < 0)
        failure = plain->errorString();
    const int closed = gzclose(compressed);
    if (failure.isEmpty() && closed != Z_OK)
        failure = closed == Z_ERRNO ? errnoText() : QString::fromLatin1(zError(closed));
    if (failure.isEmpty() && ::fsync(target->handle()) != 0)
        failure = errnoText();
    if (!failure.isEmpty())
        target->remove();
    return failure;
}

} // namespace

ProjectWriter::ProjectWriter(const WindowListHost *windows, QWidget *messageParent,
                             const ScriptingEnv *env, const QString &resultsLog)
    : m_windows(windows), m_messageParent(messageParent), m_env(env), m_resultsLog(resultsLog)
{ }

bool ProjectWriter::saveFolder(Folder *folder, const QString &fileName) const
{
    QFile file(fileName + QLatin1String(".new"));
    if (!openForWriting(&file, fileName))
        return false;
    QString failure;
    {
        WaitCursor wait;
        failure = writeProject(folder, &file);
    }
    if (!failure.isEmpty()) {
        // A part of a project is worth nothing, and on a full disk it keeps the disk full. The
        // file goes by its name: its own remove() would flush it first and fail again.
        file.close();
        QFile::remove(file.fileName());
        MessageBoxHook::show(
            QMessageBox::Critical, m_messageParent, tr("Error writing data to disk"),
            tr("<html>%1<br><br>The project could not be written to <em>%2</em>. "
               "\t\t\t\t\tIf there already was a version of this project on disk, it has not been touched.</html>")
                .arg(failure, fileName));
        return false;
    }
    file.close();
    {
        WaitCursor wait;
        failure = replaceWithNew(fileName, file.fileName());
    }
    if (failure.isEmpty())
        return true;
    MessageBoxHook::show(
        QMessageBox::Critical, m_messageParent, tr("Error renaming backup files"),
        tr("<html>%1<br><br>Data was written to <em>%2</em>, but saving the original file as <em>%3</em>"
           "\t\t\t\t\tand moving the new file to <em>%4</em> failed. In case you wonder why the original file hasn't"
           "\t\t\t\t\tbeen simply replaced, see here:"
           "\t\t\t\t\t<a href=\"https://bugs.launchpad.net/ubuntu/+source/linux/+bug/317781\">"
           "\t\t\t\t\thttps://bugs.launchpad.net/ubuntu/+source/linux/+bug/317781</a>.</html>")
            .arg(failure, file.fileName(), fileName + QLatin1Char('~'), fileName));
    return false;
}

bool ProjectWriter::openForWriting(QFile *file, const QString &fileName) const
{
    while (!file->open(QIODevice::WriteOnly)) {
        const QString reason = file->errorString();
        file->close();
        const auto answer = MessageBoxHook::show(
            QMessageBox::Critical, m_messageParent, tr("File save error"),
            tr("The file: <br><b>%1</b> cannot be written:<br>%2").arg(fileName, reason),
            QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry);
        if (answer != QMessageBox::Retry)
            return false;
    }
    return true;
}

QString ProjectWriter::writeProject(Folder *folder, QFile *file) const
{
    QTextStream stream(file);
    stream.setCodec("UTF-8");
    stream << Kelvaro::versionString() << " project file\n"
           << "<scripting-lang>\t" << (m_env ? m_env->objectName() : QString()) << '\n'
           << "<windows>\t" << folder->windowCount(true) << '\n';
    if (!flushed(stream) || !writeFolder(folder, file))
        return failureOf(*file);
    stream << "<log>\n" << m_resultsLog << "</log>";
    // Only a file on the disk may take the place of the old one.
    if (!flushed(stream) || ::fsync(file->handle()) != 0)
        return failureOf(*file);
    return QString();
}

bool ProjectWriter::writeFolder(Folder *folder, QIODevice *device) const
{
    QTextStream stream(device);
    stream.setCodec("UTF-8");
    const QList<MyWidget *> windows = folder->windowsList();
    for (MyWidget *window : windows) {
        if (!writeWindow(window, stream))
            return false;
    }
    const QList<Folder *> subfolders = folder->folders();
    for (Folder *subfolder : subfolders) {
        stream << folderLine(subfolder, m_windows->currentFolder());
        if (!flushed(stream) || !writeFolder(subfolder, device))
            return false;
        stream << "</folder>\n";
    }
    return flushed(stream);
}

bool ProjectWriter::writeWindow(MyWidget *window, QTextStream &stream) const
{
    const QString geometry = WindowGeometry::info(m_windows, window);
    auto *table = qobject_cast<Table *>(window);
    // A statistics window is a worksheet too, but only its own section brings it back on its
    // base. Other worksheets write straight to the device, so a large one is never held in
    // memory as one text.
    if (table && !qobject_cast<TableStatistics *>(window)) {
        if (!flushed(stream) || !table->saveToDevice(stream.device(), geometry))
            return false;
    } else {
        stream << window->saveToString(geometry);
    }
    // A full disk shows here, not only at the end: the sections after a gap are worthless.
    return flushed(stream);
}

bool ProjectWriter::compressProjectFile(const QString &fileName) const
{
    const QString compressedName = fileName + QLatin1String(".gz");
    QFile plain(fileName);
    // The old compressed file is kept until the new one is complete.
    QFile compressed(compressedName + QLatin1String(".new"));
    QString failure;
    {
        WaitCursor wait;
        if (!plain.open(QIODevice::ReadOnly))
            failure = plain.errorString();
        else if (!compressed.open(QIODevice::WriteOnly))
            failure = compressed.errorString();
        else
            failure = gzipInto(&plain, &compressed);
        compressed.close();
        // The toolkit renames only onto a free name; the system replaces the old file at once.
        if (failure.isEmpty()
            && std::rename(QFile::encodeName(compressed.fileName()).constData(),
                           QFile::encodeName(compressedName).constData())
                   != 0) {
            failure = errnoText();
            compressed.remove();
        }
    }
    if (failure.isEmpty()) {
        plain.remove();
        return true;
    }
    MessageBoxHook::show(
        QMessageBox::Critical, m_messageParent, tr("File compression error"),
        tr("The project was written to <b>%1</b>, but it could not be compressed into "
           "<b>%2</b>:<br>%3")
            .arg(fileName, compressedName, failure));
    return false;
}
