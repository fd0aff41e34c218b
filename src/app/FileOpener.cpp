/*
 * Brings files into the program from the open dialogs, the recent list, drops and the command
 * line. openKvw() with a name picks the way by the name's ending: scripts are loaded, projects
 * opened, and anything else plotted as data in a new window. The window it returns usually
 * replaces this one: the settings are saved before it is made, because it reads them, the working
 * folder is passed on, and this window closes only once there is another. Plotting, images and
 * ASCII import run through handlers that can be exchanged.
 */
#include "app/FileOpener.h"

#include "app/ApplicationWindow.h"
#include "dialogs/UserSettings.h"
#include "core/Kelvaro.h"
#include "dialogs/ImportASCIIDialog.h"
#include "dialogs/OpenProjectDialog.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"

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
#include <cstdlib>
#include <iterator>
#include <memory>

namespace {

// Compared with the end of the name, so dots earlier in it don't matter: "run.2.kvw.gz" is a
// project name.
const char *const projectEndings[] = {".kvw", ".kvw.gz", ".kvw~", ".kvw.gz~"};

// Only the name is looked at, not the content, and case is ignored: "RUN.KVW" passes.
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
    // The project's name is made absolute before comparing, but the given name is taken as it
    // stands, so it has to be an absolute path to match.
    const QString name = app->projectName();
    return name != QLatin1String("untitled") && fileName == QFileInfo(name).absoluteFilePath();
}

// Other covers what a drop passes over without a message.
enum class DroppedKind { Other, Project, Ascii, Image };

//! What a dropped file is, by its complete suffix (all after the first dot of its name).
DroppedKind droppedKind(const QString &fileName)
{
    // For "Scan.CSV" this gives "csv", an ASCII file; for "scan.v2.csv" it gives "v2.csv", which
    // is in none of the lists.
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

// None means that the argument is no option, as with a file name.
enum class Option { Version, Help, Language, Execute, Unknown, None };

//! What \a argument asks for; the tests are prefix tests, so "-xyz" executes.
Option optionOf(const QString &argument)
{
    // The order counts: the options above the last test start with a hyphen too, so the test for
    // Unknown must come after them. "--lang" without an equals sign falls through to it.
    if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
        return Option::Version;
    if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
        return Option::Help;
    if (argument.startsWith(QLatin1String("--lang=")) || argument.startsWith(QLatin1String("-l=")))
        return Option::Language;
    if (argument.startsWith(QLatin1String("--execute")) || argument.startsWith(QLatin1String("-x")))
        return Option::Execute;
    if (argument.startsWith(QLatin1Char('-')))
        return Option::Unknown;
    return Option::None;
}

//! The usage box's text, every line ended by a line feed.
QString usageText()
{
    using W = ApplicationWindow;
    // Untranslated this reads "file_name", the placeholder used in the first and last lines of the
    // usage.
    const QString fileName = W::tr("file") + QLatin1Char('_') + W::tr("name");
    const QString orText = QLatin1Char(' ') + W::tr("or") + QLatin1Char(' ');
    // The empty strings become blank lines once the list is joined.
    const QStringList lines = {
        QString(),
        W::tr("Usage") + QLatin1String(": Kelvaro [") + W::tr("options") + QLatin1String("] [")
            + fileName + QLatin1Char(']'),
        QString(),
        W::tr("Valid options are") + QLatin1Char(':'),
        QLatin1String("-h") + orText + QLatin1String("--help: ")
            + W::tr("show command line options"),
        QLatin1String("-l=XX") + orText + QLatin1String("--lang=XX: ")
            + W::tr("start Kelvaro in language") + QLatin1String(" XX ('en', 'fr', 'de', ...)"),
        QLatin1String("-v") + orText + QLatin1String("--version: ")
            + W::tr("print Kelvaro version and release date"),
        QLatin1String("-x") + orText + QLatin1String("--execute: ")
            + W::tr("execute the script file given as argument"),
        QString(),
        QLatin1Char('\'') + fileName + QLatin1String("' ")
            + W::tr("can be any .kvw, .kvw.gz, .py or ASCII file"),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

//! The version box's text: version, release date and author, each line ended by a line feed.
QString versionText()
{
    using W = ApplicationWindow;
    return Kelvaro::displayVersion() + Kelvaro::extraVersion() + QLatin1Char('\n')
           + W::tr("Released") + QLatin1String(": ") + Kelvaro::releaseDateString()
           + QLatin1Char('\n') + W::tr("Original author") + QLatin1String(": ")
           + Kelvaro::authorContactString() + QLatin1Char('\n');
}

} // namespace

// The default handlers lead to plotFile() and to the main window's own members. The import handler
// spreads the options over the separate parameters that importASCII() takes, so a new option has
// to be added here to reach it.
FileOpener::FileOpener(ApplicationWindow *main, UserSettings &settings)
    : m_main(main),
      m_settings(settings),
      m_handlers{
          [this](const QString &fileName) { return plotFile(fileName); },
          [main](const QString &fileName) { return main->loadImage(fileName); },
          [main](const QStringList &files, int importMode, const AsciiImportOptions &options) {
              main->importASCII(files, importMode, options.columnSeparator, options.ignoredLines,
                                options.renameColumns, options.stripSpaces, options.simplifySpaces,
                                options.convertToNumeric, options.asciiImportLocale);
          }}
{ }

void FileOpener::setHandlers(const Handlers &handlers)
{
    // The whole set is replaced, so the caller has to supply the handlers it wants to keep as
    // well.
    m_handlers = handlers;
}

void FileOpener::setWorkingDir(const QString &folder)
{
    // Besides this window's own use, the window being replaced calls this on its successor, so
    // that the next dialog starts in the same folder.
    m_settings.workingDir = folder;
}

ApplicationWindow *FileOpener::openKvw(const QString &fileName)
{
    // Callers read null as "nothing opened" and keep their window. The script is loaded with false
    // here, whereas the command line's execute option passes true.
    if (fileName.endsWith(QLatin1String(".py"), Qt::CaseInsensitive))
        return ApplicationWindow::loadScript(fileName, false);
    if (isProjectName(fileName))
        return m_main->openProject(fileName);
    return m_handlers.plotFile(fileName);
}

void FileOpener::openKvw()
{
    // The dialog opens with its panel as it was last left, and the signal below writes the new
    // state back to the settings.
    const auto dialog = std::make_unique<OpenProjectDialog>(m_main, m_settings.extendedOpenDialog);
    dialog->setDirectory(m_settings.workingDir);
    QObject::connect(dialog.get(), &OpenProjectDialog::closedExtended, m_main,
                     [this](bool extended) { m_settings.extendedOpenDialog = extended; });
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // The folder is remembered as soon as a file is chosen, even if that file is refused further
    // down.
    m_settings.workingDir = dialog->directory().absolutePath();
    const QString fileName = dialog->selectedFiles().constFirst();
    // Appending adds to the project of this window, which therefore stays open; the checks that
    // follow concern replacing it.
    if (dialog->openModeBox()->currentIndex() == OpenProjectDialog::NewFolder) {
        m_main->appendProject(fileName);
        return;
    }

    // Going on would replace this window by another one of the same file.
    if (isCurrentProject(m_main, fileName)) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("File opening error"),
                             tr("The file: <b>%1</b> is the current file!").arg(fileName));
        return;
    }
    // openKvw() would take any other name for a script or a data file, so this dialog has to stop
    // those itself.
    if (!isProjectName(fileName)) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("File opening error"),
                             tr("The file <b>%1</b> is not a valid project file.").arg(fileName));
        return;
    }
    if (!fileExistsOrSay(fileName))
        return;
    // The new window reads the settings as this one leaves them.
    m_main->saveSettings();
    // This window closes only after the other one exists; on null it stays, and the user keeps the
    // project at hand.
    if (ApplicationWindow *app = openKvw(fileName)) {
        app->fileOpener().setWorkingDir(m_settings.workingDir);
        m_main->close();
    }
}

void FileOpener::openRecentKvw(const QAction *entry)
{
    if (!entry)
        return;
    // The path comes from the action's data, not from its text, so the menu is free to label the
    // entry differently.
    const QString fileName = entry->data().toString();
    if (!QFile::exists(fileName)) {
        MessageBoxHook::show(
            QMessageBox::Critical, m_main, tr("File Open Error"),
            tr("The file: <b> %1 </b> <p>does not exist anymore!<p>It will be removed from the list.")
                .arg(fileName));
        // The list is changed first and the menu then rebuilt from it.
        m_settings.recentProjects.removeAll(fileName);
        m_main->updateRecentProjectsList();
        return;
    }
    if (isCurrentProject(m_main, fileName)) {
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("File opening error"),
                             tr("The file: <p><b> %1 </b><p> is the current file!").arg(fileName));
        return;
    }
    m_main->saveSettings();
    // A script or a data file from the list comes in a window of its own beside this one.
    if (openKvw(fileName) && isProjectName(fileName))
        m_main->close();
}

void FileOpener::newKvw()
{
    m_main->saveSettings();
    // The new window is shown before this one closes, as Qt by default ends the program when the
    // last visible window is closed.
    auto *app = new ApplicationWindow;
    app->applyUserSettings();
    app->newTable();
    // The new window takes over whether this one was maximized, so the change looks like a new
    // project in the same place.
    if (m_main->isMaximized())
        app->showMaximized();
    else
        app->show();
    app->savedProject();
    m_main->close();
}

void FileOpener::appendProject()
{
    // The panel is off here whatever the settings say, and their remembered state is left alone
    // because the dialog's signal is not connected.
    const auto dialog = std::make_unique<OpenProjectDialog>(m_main, false);
    dialog->setDirectory(m_settings.workingDir);
    // Without the panel the dialog offers no choice of how the project opens.
    dialog->setExtensionWidget(nullptr);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    m_settings.workingDir = dialog->directory().absolutePath();
    m_main->appendProject(dialog->selectedFiles().constFirst());
}

void FileOpener::dragEnterEvent(QDragEnterEvent *event) const
{
    // A drag has a source widget only when it began inside this program. Such a drag that may move
    // its items is left to the program's own widgets and not taken for files.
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

void FileOpener::dropEvent(QDropEvent *event)
{
    // A picture dragged without a file is accepted on entering but has nowhere to go.
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    // ASCII files are gathered for a single import after the loop, while projects and images are
    // handled as they come. Dropping a.csv, b.kvw and c.txt opens b.kvw first and then imports
    // a.csv and c.txt together.
    QStringList asciiFiles;
    for (const QUrl &url : event->mimeData()->urls()) {
        const QString fileName = url.toLocalFile();
        switch (droppedKind(fileName)) {
        case DroppedKind::Project:
            // The result is not used: this window stays open beside the one of the dropped
            // project.
            openKvw(fileName);
            break;
        case DroppedKind::Ascii:
            asciiFiles << fileName;
            break;
        case DroppedKind::Image:
            m_handlers.loadImage(fileName);
            break;
        case DroppedKind::Other:
            break;
        }
    }
    // The drop counts as accepted even if none of its files was of a known kind.
    event->acceptProposedAction();
    if (asciiFiles.isEmpty())
        return;
    // The import runs with the remembered options, without a dialog to ask for them, and is told
    // to make new worksheets.
    m_handlers.importASCII(asciiFiles, ImportASCIIDialog::NewTables, m_settings.asciiImportOptions);
}

bool FileOpener::fileExistsOrSay(const QString &fileName) const
{
    // Returning false means that the user has already been told, so the caller just leaves.
    if (QFile::exists(fileName))
        return true;
    MessageBoxHook::show(QMessageBox::Critical, m_main, tr("File opening error"),
                         tr("The file: <b>%1</b> doesn't exist!").arg(fileName));
    return false;
}

void FileOpener::parseCommandLineArguments(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return;

    // Nothing after these boxes runs: no further argument, no settings, no event loop.
    const auto endWithBox = [this](const QString &title, const QString &text) {
        m_main->hide();
        MessageBoxHook::show(QMessageBox::Information, m_main, title, text);
        std::exit(0);
    };
    // The option is only noted here. What is executed is the last argument, found after the loop,
    // so "-x fit.py" needs no link between the two.
    bool execute = false;
    for (const QString &argument : arguments) {
        switch (optionOf(argument)) {
        case Option::Version:
            endWithBox(tr("Kelvaro") + QLatin1String(" - ") + tr("Version"), versionText());
            break;
        case Option::Help:
            endWithBox(tr("Kelvaro - Help"), usageText());
            break;
        case Option::Language: {
            // The code is what follows the equals sign: in "--lang=de" that sign is at 6, so the
            // text from 7 on, "de", is taken; "-l=de" gives the same. A code that isn't among the
            // locales changes nothing.
            const QString code = argument.mid(argument.indexOf(QLatin1Char('=')) + 1);
            if (m_main->locales().contains(code))
                m_main->switchToLanguage(code);
            else
                MessageBoxHook::show(
                    QMessageBox::Critical, m_main, tr("Error"),
                    tr("<b> %1 </b>: Wrong locale option or no translation available!").arg(code));
            break;
        }
        case Option::Execute:
            execute = true;
            break;
        case Option::Unknown:
            // An unknown option is reported but ends nothing; the remaining arguments and the file
            // are still dealt with.
            MessageBoxHook::show(QMessageBox::Critical, m_main, tr("Error"),
                                 tr("<b> %1 </b> unknown command line option!").arg(argument)
                                     + QLatin1Char('\n')
                                     + tr("Type %1 to see the list of the valid options.")
                                           .arg(QStringLiteral("'Kelvaro -h'")));
            break;
        case Option::None:
            break;
        }
    }

    // Only the last argument can name the file, so "data.csv -x" opens nothing. An option in last
    // place is no error, since the loop has handled it.
    const QString fileName = arguments.last();
    if (fileName.isEmpty() || fileName.startsWith(QLatin1Char('-')))
        return;
    const QFileInfo file(fileName);
    // An existing directory would pass the test for existence, so it is ruled out first. The texts
    // keep their %1 until the file name is put in below, in one place for all three.
    QString refusal;
    if (file.isDir())
        refusal = tr("<b>%1</b> is a directory, please specify a file name!");
    else if (!file.exists())
        refusal = tr("The file: <b>%1</b> doesn't exist!");
    else if (!file.isReadable())
        refusal = tr("You don't have the permission to open this file: <b>%1</b>");
    if (!refusal.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("File opening error"),
                             refusal.arg(fileName));
        return;
    }

    // The window made next reads the settings when it is built, and so starts in this folder.
    m_settings.workingDir = file.absolutePath();
    m_main->saveSettings();

    // With the execute option the ending plays no part: "-x run.txt" is loaded as a script, while
    // "run.txt" alone would be plotted as data.
    ApplicationWindow *opened =
        execute ? ApplicationWindow::loadScript(fileName, true) : openKvw(fileName);
    // Without a new window this one remains, started as if no file had been given.
    if (!opened)
        return;
    opened->fileOpener().setWorkingDir(m_settings.workingDir);
    m_main->close();
}

ApplicationWindow *FileOpener::plotFile(const QString &fileName) const
{
    // The caller gets a window of its own with the worksheet and its plot, or null after a failed
    // import. The options used are those of the new window, read after its settings are applied.
    const WaitCursor wait;
    auto *app = new ApplicationWindow;
    app->applyUserSettings();
    app->showMaximized();

    // No line is skipped, whatever was remembered; the first line names the columns only where
    // the import settings say so, since a file without a heading starts with data.
    const AsciiImportOptions &options = app->asciiImportOptions();
    // The import leaves its message here instead of showing it. Message and worksheet are
    // independent: there may be a worksheet with a warning, so both are tested separately.
    QString report;
    Table *table = app->newTable(fileName, options.columnSeparator, 0, options.renameColumns,
                                 options.stripSpaces, options.simplifySpaces,
                                 options.convertToNumeric, options.asciiImportLocale, &report);
    if (table) {
        table->setCaptionPolicy(MyWidget::Both);
        // All the Y columns go into one plot at once.
        app->multilayerPlot(table, table->YColumns(), 2, 0, -1);
    }
    // Shown after plotting, so that the worksheet and its curves are already there behind the
    // message.
    if (!report.isEmpty())
        MessageBoxHook::show(QMessageBox::Warning, app, tr("ASCII Import"), report);
    if (table)
        return app;
    // A window with nothing in it would replace the one that has at least its worksheet.
    app->savedProject();
    app->close();
    return nullptr;
}
