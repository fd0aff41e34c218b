// The main window's ASCII export: the dialog, and the worksheets written to a file of the
// user's choice or, all of them, into one folder.

#include "app/ApplicationWindow.h"

#include "app/Workspace.h"
#include "dialogs/ExportDialog.h"
#include "table/Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/QuestionBox.h"
#include "widgets/WaitCursor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <optional>

namespace {

enum OverwriteAnswer { Overwrite = 0, OverwriteAll = 1, Cancel = 2 };

//! Asks whether the existing \a fileName may be overwritten; the answer is one of
//! OverwriteAnswer, and with \a offerAll off "&All" is not offered.
OverwriteAnswer askOverwrite(QWidget *parent, const QString &fileName, bool offerAll)
{
    QStringList buttons{ApplicationWindow::tr("&Yes")};
    if (offerAll)
        buttons << ApplicationWindow::tr("&All");
    buttons << ApplicationWindow::tr("&Cancel");
    const int answer = QuestionBox::ask(
        parent, ApplicationWindow::tr("Overwrite file?"),
        ApplicationWindow::tr("A file called: <p><b>%1</b><p>already exists. Do you want to overwrite it?")
            .arg(fileName.toHtmlEscaped()),
        buttons, true, QMessageBox::Question);
    if (answer == buttons.size() - 1)
        return Cancel;
    return answer == 0 ? Overwrite : OverwriteAll;
}

//! The file in \a folder that the worksheet \a name goes to; empty when the name would
//! place it elsewhere, as a name read from a project may.
QString fileInFolder(const QDir &folder, const QString &name)
{
    const QString file = QDir::cleanPath(folder.absoluteFilePath(name + QStringLiteral(".txt")));
    return QFileInfo(file).absolutePath() == QDir::cleanPath(folder.absolutePath()) ? file : QString();
}

} // namespace

void ApplicationWindow::showExportASCIIDialog()
{
    const auto *active = qobject_cast<Table *>(m_workspace->activeProjectWindow());
    if (!active)
        return;
    auto *dialog = new ExportDialog(this, Qt::WindowContextHelpButtonHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ExportDialog::exportTable, this, &ApplicationWindow::exportASCII);
    connect(dialog, &ExportDialog::exportAllTables, this, &ApplicationWindow::exportAllTables);
    dialog->setTableNames(projectTableNames());
    dialog->setActiveTableName(active->name());
    dialog->setColumnSeparator(m_asciiImportOptions.columnSeparator);
    dialog->exec();
}

void ApplicationWindow::exportASCII(const QString &tableName, const QString &separator, bool withNames,
                                    bool selectionOnly)
{
    Table *source = table(tableName);
    if (!source)
        return;
    QString filter;
    QString fileName = QFileDialog::getSaveFileName(this, tr("Choose a filename to save under"), m_asciiDir,
                                                    QStringLiteral("*.txt;;*.csv;;*.dat;;*.DAT"), &filter);
    if (fileName.isEmpty())
        return;
    const QFileInfo answer(fileName);
    m_asciiDir = answer.absolutePath();
    if (!answer.fileName().contains(QLatin1Char('.'))) {
        fileName += filter.remove(QLatin1Char('*'));
        // The file dialog asked only about the name as it was typed.
        if (QFileInfo::exists(fileName) && askOverwrite(this, fileName, false) == Cancel)
            return;
    }
    const WaitCursor wait;
    source->exportASCII(fileName, separator, withNames, selectionOnly);
}

void ApplicationWindow::exportAllTables(const QString &separator, bool withNames, bool selectionOnly)
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose a directory to export the tables to"),
                                                             m_workingDir, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    std::optional<WaitCursor> wait;
    wait.emplace();
    const QWidgetList tables = tableList();
    m_workingDir = folder;
    const QDir target(folder);
    bool ask = true;
    for (QWidget *window : tables) {
        auto *table = static_cast<Table *>(window);
        const QString fileName = fileInFolder(target, table->name());
        if (fileName.isEmpty()) {
            wait.reset();
            MessageBoxHook::show(QMessageBox::Warning, this, tr("ASCII Export Error"),
                                 tr("The table \"%1\" was not exported: a file named after it would lie outside "
                                    "the folder %2.")
                                     .arg(table->name(), folder));
            wait.emplace();
            continue;
        }
        if (ask && QFileInfo::exists(fileName)) {
            wait.reset();
            const OverwriteAnswer answer = askOverwrite(this, fileName, true);
            if (answer == Cancel)
                return;
            ask = answer == Overwrite;
            wait.emplace();
        }
        if (!table->exportASCII(fileName, separator, withNames, selectionOnly))
            return;
    }
}
