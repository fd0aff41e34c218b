#include "app/ProjectOpener.h"

#include "app/ApplicationWindow.h"
#include "app/ResultsLog.h"
#include "app/WindowFactory.h"

#include "core/Project.h"
#include "matrix/Matrix.h"
#include "plot2d/MultiLayer.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/ProjectSectionReader.h"
#include "project/WindowRegistry.h"
#include "scripting/Note.h"
#include "scripting/ScriptingEnv.h"
#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTemporaryFile>
#include <QTextStream>

#include <zlib.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

//! The longest piece the main loops take as one line: a longer line comes in several pieces,
//! each tested against the tags on its own.
constexpr qint64 pieceLength = 4096;
//! The blocks in which a compressed project is unpacked.
constexpr int unpackBlock = 16384;
//! The pieces in which the second pass steps over a worksheet's XML.
constexpr qint64 skipPiece = 65536;
//! Milliseconds between two reports of a long section: often enough for the dialog to answer
//! at once, seldom enough to cost nothing beside the section.
constexpr qint64 reportInterval = 100;

const QChar tab = QLatin1Char('\t');

QStringList fieldsOf(const QString &line)
{
    return line.split(tab);
}

QStringList filledFieldsOf(const QString &line)
{
    return line.split(tab, Qt::SkipEmptyParts);
}

bool isCompressedName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".gz"), Qt::CaseInsensitive)
           || fileName.endsWith(QLatin1String(".gz~"), Qt::CaseInsensitive);
}

//! The input of the project file \a fileName, at its start: the unpacked copy of a compressed
//! one, or the file itself opened read-only, unread whether it opened or not (an unreadable
//! file reads as empty). Null, the user told why, when unpacking failed.
std::unique_ptr<QIODevice> projectInput(const ProjectOpener &opener, const QString &fileName)
{
    if (isCompressedName(fileName))
        return std::unique_ptr<QIODevice>(opener.openCompressedFile(fileName));
    auto file = std::make_unique<QFile>(fileName);
    file->open(QIODevice::ReadOnly);
    return file;
}

bool isProjectHeader(const QString &line)
{
    const QStringList words =
        line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return words.size() >= 2 && words.constFirst() == QLatin1String("Kelvaro");
}

} // namespace

struct ProjectOpener::Reading {
    ApplicationWindow *caller;
    ApplicationWindow *app;
    QTextStream &stream;
    //! Null while a project is appended: that counts nothing and cannot be cancelled.
    QProgressDialog *progress;
    //! The folder the new window shows at the end.
    Folder *shown;
    int total;
    //! An appended project brings neither its statistics tables nor its results log.
    bool appending = false;
    int counter = 0;
    //! The windows whose sections the first pass met, statistics tables among them.
    int met = 0;
    //! Whether the first pass met the results log and its end.
    bool logRead = false;
    //! Whether the first pass met what only a second pass over the file reads: a plot, or a
    //! log that the second pass would read on from where the first one stopped.
    bool secondPassNeeded = false;
    //! The lines of each log the first pass met, which the results log takes when there is
    //! no second pass; none are kept for a project that is appended.
    QList<QStringList> logs = {};
    //! What makes the file less than the whole project it claims to be, told from the line
    //! where it shows; empty while the file reads whole. Once set, both passes stop.
    std::function<QString(qint64 line)> damage = {};
    //! The line where the damage shows, counted from 1; 0 for the last line of the file.
    qint64 damageLine = 0;
    //! The line feeds read so far. The stream's own position costs a pass over all it read
    //! since its buffer last emptied, which on a large worksheet is most of the file.
    qint64 lineFeeds = 0;

    bool cancelled() const { return progress && progress->wasCanceled(); }
    bool goesOn() const { return !damage && !stream.atEnd() && !cancelled(); }
    //! A piece shorter than the longest ends its line (or the file); a longer line leaves its
    //! line feed to the piece after it, even an empty one.
    QString nextPiece()
    {
        const QString piece = stream.readLine(pieceLength);
        if (piece.size() < pieceLength)
            ++lineFeeds;
        return piece;
    }
    QString readLine()
    {
        const QString line = stream.readLine();
        if (!line.isNull())
            ++lineFeeds;
        return line;
    }

    //! The boxes of the section readers go above the progress dialog, which would hide them
    //! and keep them from being answered.
    QWidget *messageParent() const { return progress ? static_cast<QWidget *>(progress) : caller; }
    ProjectSectionReader sections()
    {
        return ProjectSectionReader(
            app, app->m_windowFactory.get(), messageParent(),
            [this](qint64 done, qint64 all) { return sectionGoesOn(done, all); });
    }

    //! Since the section at hand took its first step or last told its progress.
    QElapsedTimer sinceReport = {};

    QString windowLabel() const
    {
        return tr("Window") + QLatin1String(": ") + QString::number(counter) + QLatin1Char('/')
               + QString::number(total);
    }

    //! A section that takes long tells how far it came, and the dialog answers meanwhile: it
    //! shows after its delay and takes a cancel, which stops the section too.
    bool sectionGoesOn(qint64 done, qint64 all)
    {
        if (!progress)
            return true;
        // Timed from the section's first step, so that making its window counts for nothing.
        if (!sinceReport.isValid() || sinceReport.elapsed() < reportInterval) {
            if (!sinceReport.isValid())
                sinceReport.start();
            return !progress->wasCanceled();
        }
        sinceReport.start();
        const qint64 percent = all > 0 ? qBound(qint64(0), done * 100 / all, qint64(100)) : 0;
        progress->setLabelText(windowLabel() + QLatin1String("  ") + tr("%1%").arg(percent));
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    }

    //! The number of the line just read, the tag line of a section.
    qint64 tagLine() const { return lineFeeds; }

    // The window is named when the file gives its name before the damage: a name made up
    // for it would send the user looking for a window the file does not hold.
    void sectionCut(const QString &window, qint64 start)
    {
        damageLine = start;
        damage = [window](qint64 line) {
            if (window.isEmpty())
                return tr("it ends inside the section of a window, which starts on line %1")
                    .arg(line);
            return tr("it ends inside the section of the window '%1', which starts on line %2")
                .arg(window, QString::number(line));
        };
    }

    void sectionUnreadable(const QString &window, qint64 start)
    {
        damageLine = start;
        damage = [window](qint64 line) {
            if (window.isEmpty())
                return tr("the section of a window on line %1 cannot be read").arg(line);
            return tr("the section of the window '%1' on line %2 cannot be read")
                .arg(window, QString::number(line));
        };
    }

    //! The name of \a window as the damage tells it: none when the file gave none.
    static QString toldName(const MyWidget *window, const QString &given)
    {
        return given.isEmpty() ? QString() : window->name();
    }

    //! The file ends where a section or the log should follow.
    void endedEarly()
    {
        damageLine = 0;
        if (met < total) {
            damage = [met = met, total = total](qint64 line) {
                return tr("it ends on line %1, after %2 of its %3 windows")
                    .arg(QString::number(line), QString::number(met), QString::number(total));
            };
        } else {
            damage = [](qint64 line) {
                return tr("it ends on line %1, before its results log").arg(line);
            };
        }
    }

    //! The damage as the user is told of it; the last line is counted from the start of the
    //! file, without the line feed that may end it.
    QString damageText() const
    {
        if (damageLine > 0)
            return damage(damageLine);
        QIODevice *device = stream.device();
        qint64 line = 1;
        if (device->seek(0)) {
            QByteArray block;
            for (qint64 left = qMax(qint64(0), device->size() - 1);
                 left > 0 && !(block = device->read(qMin(left, skipPiece))).isEmpty();
                 left -= block.size())
                line += block.count('\n');
        }
        return damage(line);
    }

    //! The lines after \a atHand up to the first that is exactly \a end, that one kept with
    //! \a withEnd; nothing is read when \a atHand is \a end already, and the file's end ends
    //! the collection too, which \a complete, when given, tells.
    QStringList collect(const QString &end, bool withEnd, const QString &atHand = QString(),
                        bool *complete = nullptr)
    {
        QStringList lines;
        if (complete)
            *complete = true;
        if (atHand == end)
            return lines;
        for (QString line = readLine(); !line.isNull(); line = readLine()) {
            if (line == end) {
                if (withEnd)
                    lines << line;
                return lines;
            }
            lines << line;
        }
        if (complete)
            *complete = false;
        return lines;
    }

    //! Steps over the lines up to and with the first that is exactly \a end, or to the end of
    //! the file; false then. \a first, when given, receives the first line stepped over.
    bool skipTo(const QString &end, QString *first = nullptr)
    {
        for (QString line = readLine(); !line.isNull(); line = readLine()) {
            if (first && first->isNull())
                *first = line;
            if (line == end)
                return true;
        }
        return false;
    }

    //! Steps over a section of the other pass, which the first pass checks for its end.
    void skipSection(const QString &end)
    {
        const qint64 start = tagLine();
        QString first;
        if (!skipTo(end, &first))
            sectionCut(fieldsOf(first).value(0), start);
    }

    //! Steps over what the worksheet reader takes after "<table>": the length line, that
    //! many characters of XML and the rest of their last line, the geometry line and one more.
    void skipTable()
    {
        for (qint64 left = stream.readLine().toLongLong(); left > 0;) {
            const qint64 skipped = stream.read(qMin(left, skipPiece)).size();
            if (skipped == 0)
                break;
            left -= skipped;
        }
        for (int line = 0; line < 3; ++line)
            stream.readLine();
    }

    void setCurrent(Folder *folder) { app->m_windows->setCurrentFolder(folder); }

    void leaveFolder()
    {
        Folder *parent = app->currentFolder()->parentFolder();
        setCurrent(parent ? parent : app->projectFolder());
    }

    void enterNewFolder(const QString &line)
    {
        const QStringList fields = fieldsOf(line);
        Folder *current = app->currentFolder();
        auto *folder = new Folder(current, fields.value(1));
        folder->setBirthDate(fields.value(2));
        folder->setModificationDate(fields.value(3));
        if (fields.size() > 4 && fields.at(4) == QLatin1String("current"))
            shown = folder;
        auto *item = new FolderListItem(current->folderListItem(), folder);
        item->setText(0, fields.value(1));
        folder->setFolderListItem(item);
        setCurrent(folder);
    }

    //! A folder line of the second pass names a folder the first pass made; where it names
    //! none (a line of a note's text, say), the current folder stays.
    void enterFolder(const QString &line)
    {
        if (Folder *folder =
                app->currentFolder()->findSubfolder(fieldsOf(line).value(1), true, false))
            setCurrent(folder);
    }

    void startWindow()
    {
        if (!progress)
            return;
        ++counter;
        progress->setLabelText(windowLabel());
        sinceReport.invalidate();
    }

    void endWindow()
    {
        if (progress)
            progress->setValue(counter);
    }

    // Each pass steps over the sections that the other one reads, so that no line inside
    // them is taken for a tag of its own. The first pass meets every section, so it is the
    // one that tells a file which ends too early.
    void firstPass()
    {
        while (goesOn()) {
            const QString line = nextPiece();
            if (line.startsWith(QLatin1String("<folder>"))) {
                enterNewFolder(line);
            } else if (line == QLatin1String("<table>")) {
                ++met;
                startWindow();
                const qint64 start = tagLine();
                bool intact = true;
                QString given;
                qint64 tableLineFeeds = 0;
                const Table *table = sections().openTable(stream, &intact, &given, &tableLineFeeds);
                lineFeeds += tableLineFeeds;
                // A section the user cancelled is no damage of the file.
                if (!intact && !cancelled()) {
                    if (stream.atEnd())
                        sectionCut(toldName(table, given), start);
                    else
                        sectionUnreadable(toldName(table, given), start);
                }
                endWindow();
            } else if (line.startsWith(QLatin1String("<TableStatistics>"))) {
                ++met;
                const qint64 start = tagLine();
                bool complete = true;
                const QStringList lines =
                    collect(QStringLiteral("</TableStatistics>"), false, QString(), &complete);
                if (!complete)
                    sectionCut(fieldsOf(lines.value(0)).value(0), start);
                else if (!appending)
                    sections().openTableStatistics(lines);
            } else if (line == QLatin1String("<matrix>")) {
                ++met;
                startWindow();
                readMatrix();
                endWindow();
            } else if (line == QLatin1String("<note>")) {
                ++met;
                startWindow();
                readNote();
                endWindow();
            } else if (line == QLatin1String("</folder>")) {
                leaveFolder();
            } else if (line == QLatin1String("<multiLayer>")) {
                ++met;
                secondPassNeeded = true;
                skipSection(QStringLiteral("</multiLayer>"));
            } else if (line == QLatin1String("<SurfacePlot>")) {
                ++met;
                secondPassNeeded = true;
                skipSection(QStringLiteral("</SurfacePlot>"));
            } else if (line.startsWith(QLatin1String("<log>"))) {
                skipLog();
            }
        }
        if (!damage && !cancelled() && (met < total || !logRead))
            endedEarly();
    }

    void readMatrix()
    {
        const qint64 start = tagLine();
        bool complete = true;
        const QStringList lines = collect(QStringLiteral("</matrix>"), false, QString(), &complete);
        bool intact = true;
        QString given;
        const Matrix *matrix = sections().openMatrix(lines, &intact, &given);
        if (cancelled())
            return;
        if (!complete)
            sectionCut(toldName(matrix, given), start);
        else if (!intact)
            sectionUnreadable(toldName(matrix, given), start);
    }

    void readNote()
    {
        const qint64 start = tagLine();
        QStringList header;
        for (int i = 0; i < 3; ++i)
            header << readLine();
        Note *note = sections().openNote(header);
        bool complete = !header.constLast().isNull();
        if (complete)
            note->restore(collect(QStringLiteral("</note>"), false, header.constLast(), &complete));
        if (!complete)
            sectionCut(toldName(note, filledFieldsOf(header.constFirst()).value(0)), start);
    }

    //! Steps over the log, whose last line may carry its end tag after its text, and keeps
    //! its lines.
    void skipLog()
    {
        const QString end = QStringLiteral("</log>");
        QStringList lines;
        for (QString line = readLine(); !line.isNull(); line = readLine()) {
            if (line.endsWith(end)) {
                logRead = true;
                // The second pass takes a tag after text for text and reads on to a line
                // that is the tag alone.
                if (line != end)
                    secondPassNeeded = true;
                logs << lines;
                return;
            }
            if (!appending)
                lines << line;
        }
        secondPassNeeded = true;
    }

    //! What the second pass does with a file without plots: the results log takes the lines
    //! of its logs.
    void readKeptLogs()
    {
        for (const QStringList &lines : qAsConst(logs)) {
            for (const QString &line : lines)
                app->m_log->append(line + QLatin1Char('\n'));
            app->m_log->refresh();
        }
    }

    //! Reads what the first pass left, starting in \a folder: the plots and the log in a
    //! second pass over the file, which a file without plots can do without.
    void readRest(Folder *folder)
    {
        setCurrent(folder);
        if (!secondPassNeeded) {
            readKeptLogs();
            return;
        }
        stream.seek(0);
        secondPass();
    }

    void secondPass()
    {
        while (goesOn()) {
            const QString line = nextPiece();
            if (line.startsWith(QLatin1String("<folder>"))) {
                enterFolder(line);
            } else if (line == QLatin1String("<multiLayer>")) {
                startWindow();
                readGraphWindow();
                endWindow();
            } else if (line == QLatin1String("<SurfacePlot>")) {
                startWindow();
                caller->openSurfacePlotKvw(
                    app, collect(QStringLiteral("</SurfacePlot>"), true, line), messageParent());
                endWindow();
            } else if (line == QLatin1String("</folder>")) {
                leaveFolder();
            } else if (line.startsWith(QLatin1String("<log>"))) {
                if (appending)
                    skipTo(QStringLiteral("</log>"));
                else
                    readLog();
            } else if (line == QLatin1String("<table>")) {
                skipTable();
            } else if (line.startsWith(QLatin1String("<TableStatistics>"))) {
                skipTo(QStringLiteral("</TableStatistics>"));
            } else if (line == QLatin1String("<matrix>")) {
                skipTo(QStringLiteral("</matrix>"));
            } else if (line == QLatin1String("<note>")) {
                skipTo(QStringLiteral("</note>"));
            }
        }
    }

    void readGraphWindow()
    {
        const QStringList header = fieldsOf(stream.readLine());
        const QString name = header.value(0);
        const QString birthDate = header.value(3);
        MultiLayer *plot = app->multilayerPlot(name);
        plot->setCols(header.value(1).toInt());
        plot->setRows(header.value(2).toInt());
        app->setListViewDate(name, birthDate);
        plot->setBirthDate(birthDate);
        // An appended graph window joins a window already in use, whose slots would hear of
        // its geometry: it is quiet from its first line on.
        std::optional<QSignalBlocker> blocker;
        if (appending)
            blocker.emplace(plot);
        caller->restoreWindowGeometry(app, plot, stream.readLine());
        if (!blocker)
            blocker.emplace(plot);
        const QStringList label = fieldsOf(stream.readLine());
        plot->setWindowLabel(label.value(1));
        app->setListViewLabel(plot->name(), label.value(1));
        plot->setCaptionPolicy(MyWidget::CaptionPolicy(label.value(2).toInt()));
        QStringList layout;
        for (int i = 0; i < 4; ++i)
            layout << stream.readLine();
        plot->restoreLayout(layout);

        for (QString line = stream.readLine();
             !line.isNull() && line != QLatin1String("</multiLayer>"); line = stream.readLine()) {
            if (line.startsWith(QLatin1String("<graph>")))
                caller->openGraphKvw(app, plot, collect(QStringLiteral("</graph>"), true, line));
        }
    }

    //! The log's lines up to "</log>"; a log saved without a final line break has the tag at
    //! the end of its last line, which is taken whole and cleaned once the file is read.
    void readLog()
    {
        for (QString line = stream.readLine(); !line.isNull() && line != QLatin1String("</log>");
             line = stream.readLine())
            app->m_log->append(line + QLatin1Char('\n'));
        app->m_log->refresh();
    }
};
ProjectOpener::ProjectOpener(ApplicationWindow *parent) : QObject(parent), m_main(parent)
{ }

ApplicationWindow *ProjectOpener::openProject(const QString &fileName)
{
    std::unique_ptr<QIODevice> input = projectInput(*this, fileName);
    if (!input)
        return nullptr;
    QTextStream stream(input.get());
    stream.setCodec("UTF-8");

    if (!isProjectHeader(stream.readLine())) {
        input.reset();
        const QString backup = fileName + QLatin1Char('~');
        if (QFile::exists(backup)
            && MessageBoxHook::show(
                   QMessageBox::Question, m_main, tr("File opening error"),
                   tr("The file <b>%1</b> is corrupted, but there exists a backup copy.<br>Do you "
                      "want to open the backup instead?")
                       .arg(fileName),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
                   == QMessageBox::Yes) {
            MessageBoxHook::show(
                QMessageBox::Information, m_main, tr("Opening backup copy"),
                tr("The original (corrupt) file is being left untouched, in case you want to try "
                   "rescuing data manually. If you want to continue working with the "
                   "automatically restored backup copy, you have to explicitly overwrite the "
                   "original file."));
            return openProject(backup);
        }
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("File opening error"),
                             tr("The file <b>%1</b> is not a valid project file.").arg(fileName));
        return nullptr;
    }

    auto *app = new ApplicationWindow;
    app->applyUserSettings();
    // What the file holds is where the project's history starts: no undo may take it apart.
    app->m_project->setUndoEnabled(false);
    app->setProjectName(fileName);
    app->setWindowTitle(tr("Kelvaro") + QLatin1String(" - ") + fileName);

    QStringList fields = filledFieldsOf(stream.readLine());
    qint64 headerLines = 2;
    if (fields.value(0) == QLatin1String("<scripting-lang>")) {
        ++headerLines;
        if (!app->setScriptingLang(fields.value(1), true)) {
            const ScriptingEnv *env = app->scriptingEnv();
            MessageBoxHook::show(
                QMessageBox::Warning, app, tr("File opening error"),
                tr("The file \"%1\" was created using \"%2\" as scripting language.\n\nInitializing support for "
                   "this language FAILED; I'm using \"%3\" instead.\nVarious parts of this file may not be "
                   "displayed as expected.")
                    .arg(fileName, fields.value(1), env ? env->objectName() : QString()));
        }
        fields = filledFieldsOf(stream.readLine());
    }
    const int total = fields.value(1).toInt();

    QProgressDialog progress(m_main);
    progress.setWindowModality(Qt::WindowModal);
    progress.setRange(0, total);
    progress.setMinimumWidth(app->width() / 2);
    progress.setWindowTitle(tr("Opening file") + QLatin1String(": ")
                            + QFileInfo(fileName).fileName());
    progress.setLabelText(tr("Window") + QLatin1String(": 1/") + QString::number(total)
                          + QLatin1String("  "));
    progress.activateWindow();

    Folder *root = app->projectFolder();
    QSignalBlocker folderViewBlocker(app->m_folderView);
    QSignalBlocker windowBlocker(app);
    const QString baseName = QFileInfo(fileName).baseName();
    root->folderListItem()->setText(0, baseName);
    root->setObjectName(baseName);

    Reading reading{m_main, app, stream, &progress, root, total};
    reading.lineFeeds = headerLines;
    const auto discard = [&] {
        // Told once the progress dialog is gone, which would cover the box.
        const QString damage = reading.damage ? reading.damageText() : QString();
        progress.reset();
        input.reset();
        app->m_project->setUndoEnabled(true);
        app->savedProject();
        // The window deletes itself on close, and the box's event loop may delete it before
        // the box returns (it does when no loop runs yet, as at the program's start): nothing
        // may reach the window after it closed, the blockers' restoring included.
        folderViewBlocker.unblock();
        windowBlocker.unblock();
        app->close();
        reading.app = nullptr;
        if (!damage.isEmpty())
            MessageBoxHook::show(
                QMessageBox::Critical, m_main, tr("File opening error"),
                tr("The file <b>%1</b> is damaged: %2. It was not opened; the current project "
                   "is kept.")
                    .arg(fileName, damage));
        return nullptr;
    };
    reading.firstPass();
    if (progress.wasCanceled() || reading.damage)
        return discard();
    reading.readRest(root);
    if (progress.wasCanceled() || reading.damage)
        return discard();
    input.reset();

    QString log = app->m_log->text();
    log.remove(
        QRegularExpression(QStringLiteral("</log>\n"), QRegularExpression::CaseInsensitiveOption));
    app->m_log->setText(log);
    // The view shows the log without the tags a log saved without its last line break carries.
    app->m_log->refresh();
    app->m_folderView->setCurrentItem(reading.shown->folderListItem());
    folderViewBlocker.unblock();
    app->changeFolder(reading.shown, true);
    windowBlocker.unblock();
    app->changedWindowNames().clear();
    {
        // Shown, the workspace gives its windows their states, and a minimised one takes the
        // activation; the folder's active window takes it back, which is no change the user
        // made and would otherwise come as one when the window system activates this window.
        const QSignalBlocker workspaceBlocker(app->m_workspace);
        app->show();
        if (MyWidget *active = reading.shown->activeWindow(); active && active->frame())
            app->m_workspace->setActiveSubWindow(active->frame());
    }
    app->executeNotes();
    app->m_project->setUndoEnabled(true);
    app->savedProject();
    app->m_settings.recentProjects.removeAll(fileName);
    app->m_settings.recentProjects.prepend(fileName);
    app->updateRecentProjectsList();
    return app;
}

void ProjectOpener::appendProject(const QString &fileName)
{
    ApplicationWindow *main = m_main;
    if (fileName.isEmpty())
        return;
    main->m_settings.workingDir = QFileInfo(fileName).absolutePath();
    // Told by the name alone: the file is not opened before it passes both tests.
    if (!fileName.contains(QLatin1String(".kvw"))) {
        MessageBoxHook::show(
            QMessageBox::Critical, main, tr("File opening error"),
            tr("The file: <b>%1</b> is not a Kelvaro project file!").arg(fileName));
        return;
    }
    if (!main->fileExistsOrSay(fileName))
        return;
    std::unique_ptr<QIODevice> input = projectInput(*this, fileName);
    if (!input)
        return;
    main->m_settings.recentProjects.removeAll(fileName);
    main->m_settings.recentProjects.prepend(fileName);
    main->updateRecentProjectsList();

    const WaitCursor wait;
    // The appended windows join the project as they were saved, and the history stays as it
    // was: an undo would take them apart.
    main->m_project->setUndoEnabled(false);
    const auto undoBack = qScopeGuard([main] { main->m_project->setUndoEnabled(true); });
    Folder *parent = main->currentFolder();
    QSignalBlocker folderViewBlocker(main->m_folderView);
    QSignalBlocker windowBlocker(main);

    const QString baseName = QFileInfo(fileName).baseName();
    const QStringList taken = parent->subfolders();
    // Numbered from the count of namesakes on, so that data.kvw appended where data is gives data1.
    QString name = baseName;
    if (int n = taken.count(baseName); n > 0) {
        while (taken.contains(baseName + QString::number(n)))
            ++n;
        name = baseName + QString::number(n);
    }
    auto *folder = new Folder(parent, name);
    main->m_windows->setCurrentFolder(folder);
    auto *item = new FolderListItem(parent->folderListItem(), folder);
    item->setText(0, name);
    folder->setFolderListItem(item);

    QTextStream stream(input.get());
    stream.setCodec("UTF-8");
    // The header is not tested; the window count tells whether the file ends too early.
    stream.readLine();
    QStringList fields = filledFieldsOf(stream.readLine());
    qint64 headerLines = 2;
    if (fields.value(0) == QLatin1String("<scripting-lang>")) {
        ++headerLines;
        fields = filledFieldsOf(stream.readLine());
    }
    const int total = fields.value(1).toInt();
    Reading reading{main, main, stream, nullptr, parent, total, true};
    reading.lineFeeds = headerLines;
    reading.firstPass();
    if (!reading.damage)
        reading.readRest(folder);
    if (reading.damage) {
        const QString damage = reading.damageText();
        input.reset();
        // What was read of the damaged file goes again, so that the project stays as it was.
        main->m_windows->setCurrentFolder(parent);
        {
            const QScopedValueRollback<bool> noQuestion(main->m_settings.confirmCloseFolder, false);
            main->deleteFolder(folder);
        }
        folderViewBlocker.unblock();
        main->changeFolder(parent, true);
        windowBlocker.unblock();
        m_changedWindowNames.clear();
        MessageBoxHook::show(QMessageBox::Critical, main, tr("File opening error"),
                             tr("The file <b>%1</b> is damaged: %2. Nothing of it was appended.")
                                 .arg(fileName, damage));
        return;
    }
    input.reset();

    folderViewBlocker.unblock();
    main->changeFolder(reading.shown);
    windowBlocker.unblock();
    m_changedWindowNames.clear();
    // The appended windows told of their birth while this window's signals were blocked.
    main->modifiedProject();
}

QList<QPair<QString, QString>> &ProjectOpener::changedWindowNames()
{
    return m_changedWindowNames;
}

QString ProjectOpener::givenWindowName(const QString &asked) const
{
    for (const auto &change : m_changedWindowNames) {
        if (change.first == asked)
            return change.second;
    }
    return asked;
}

QIODevice *ProjectOpener::openCompressedFile(const QString &fileName) const
{
    gzFile compressed = gzopen(QFile::encodeName(fileName).constData(), "rb");
    if (!compressed) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("File opening error"),
                             tr("zlib can't open %1.").arg(fileName));
        return nullptr;
    }
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open()) {
        gzclose(compressed);
        MessageBoxHook::show(
            QMessageBox::Critical, m_main, tr("File opening error"),
            tr("Can't create temporary file for writing uncompressed copy of %1.").arg(fileName));
        return nullptr;
    }
    QByteArray block(unpackBlock, Qt::Uninitialized);
    for (;;) {
        const int size = gzread(compressed, block.data(), unsigned(block.size()));
        int code = Z_OK;
        // A file cut short ends its data too, but zlib knows it ("unexpected end of file").
        const char *error = size <= 0 ? gzerror(compressed, &code) : nullptr;
        if (size == 0 && code == Z_OK)
            break;
        QString failure;
        if (size <= 0) {
            failure = QString::fromLocal8Bit(error);
        } else if (file->write(block.constData(), size) < size) {
            failure = tr("Error writing to temporary file: %1").arg(file->errorString());
        }
        if (!failure.isEmpty()) {
            MessageBoxHook::show(QMessageBox::Critical, m_main, tr("File opening error"), failure);
            gzclose(compressed);
            return nullptr;
        }
    }
    gzclose(compressed);
    file->seek(0);
    return file.release();
}
