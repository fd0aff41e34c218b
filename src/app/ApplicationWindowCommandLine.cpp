// The program's command line: its options, the usage and version boxes, and the file it opens,
// with the plot of an ASCII file in the main window that takes the start-up window's place.

#include "app/ApplicationWindow.h"

#include "core/Kelvaro.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace {

enum class Option { Version, Help, Language, Execute, Unknown, None };

//! What \a argument asks for; the tests are prefix tests, so "-xyz" executes.
Option optionOf(const QString &argument)
{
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
    const QString fileName = W::tr("file") + QLatin1Char('_') + W::tr("name");
    const QString orText = QLatin1Char(' ') + W::tr("or") + QLatin1Char(' ');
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

void ApplicationWindow::parseCommandLineArguments(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return;

    // Nothing after these boxes runs: no further argument, no settings, no event loop.
    const auto endWithBox = [this](const QString &title, const QString &text) {
        hide();
        MessageBoxHook::show(QMessageBox::Information, this, title, text);
        std::exit(0);
    };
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
            const QString code = argument.mid(argument.indexOf(QLatin1Char('=')) + 1);
            if (locales().contains(code))
                switchToLanguage(code);
            else
                MessageBoxHook::show(
                    QMessageBox::Critical, this, tr("Error"),
                    tr("<b> %1 </b>: Wrong locale option or no translation available!").arg(code));
            break;
        }
        case Option::Execute:
            execute = true;
            break;
        case Option::Unknown:
            MessageBoxHook::show(QMessageBox::Critical, this, tr("Error"),
                                 tr("<b> %1 </b> unknown command line option!").arg(argument)
                                     + QLatin1Char('\n')
                                     + tr("Type %1 to see the list of the valid options.")
                                           .arg(QStringLiteral("'Kelvaro -h'")));
            break;
        case Option::None:
            break;
        }
    }

    const QString fileName = arguments.last();
    if (fileName.isEmpty() || fileName.startsWith(QLatin1Char('-')))
        return;
    const QFileInfo file(fileName);
    QString refusal;
    if (file.isDir())
        refusal = tr("<b>%1</b> is a directory, please specify a file name!");
    else if (!file.exists())
        refusal = tr("The file: <b>%1</b> doesn't exist!");
    else if (!file.isReadable())
        refusal = tr("You don't have the permission to open this file: <b>%1</b>");
    if (!refusal.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("File opening error"),
                             refusal.arg(fileName));
        return;
    }

    // The window made next reads the settings when it is built, and so starts in this folder.
    m_settings.workingDir = file.absolutePath();
    saveSettings();

    ApplicationWindow *opened = execute ? loadScript(fileName, true) : openKvw(fileName);
    if (!opened)
        return;
    opened->m_settings.workingDir = m_settings.workingDir;
    close();
}

ApplicationWindow *ApplicationWindow::plotFile(const QString &fileName)
{
    const WaitCursor wait;
    auto *app = new ApplicationWindow;
    app->applyUserSettings();
    app->showMaximized();

    // No line is skipped, whatever was remembered; the first line names the columns only where
    // the import settings say so, since a file without a heading starts with data.
    const AsciiImportOptions &options = app->m_settings.asciiImportOptions;
    QString report;
    Table *table = app->newTable(fileName, options.columnSeparator, 0, options.renameColumns,
                                 options.stripSpaces, options.simplifySpaces,
                                 options.convertToNumeric, options.asciiImportLocale, &report);
    if (table) {
        table->setCaptionPolicy(MyWidget::Both);
        app->multilayerPlot(table, table->YColumns(), 2, 0, -1);
    }
    if (!report.isEmpty())
        MessageBoxHook::show(QMessageBox::Warning, app, tr("ASCII Import"), report);
    if (table)
        return app;
    // A window with nothing in it would replace the one that has at least its worksheet.
    app->savedProject();
    app->close();
    return nullptr;
}
