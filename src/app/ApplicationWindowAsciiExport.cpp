// The main window's ASCII export: the dialog, and the worksheets written to a file of the
// user's choice or, all of them, into one folder.

#include "app/ApplicationWindow.h"

#include "dialogs/ExportDialog.h"
#include "table/Table.h"
#include "widgets/FolderExport.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <optional>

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

void ApplicationWindow::exportASCII(const QString &tableName, const QString &separator,
                                    bool withNames, bool selectionOnly)
{
    Table *source = table(tableName);
    if (!source)
        return;
    QString filter;
    QString fileName =
        QFileDialog::getSaveFileName(this, tr("Choose a filename to save under"), m_asciiDir,
                                     QStringLiteral("*.txt;;*.csv;;*.dat;;*.DAT"), &filter);
    if (fileName.isEmpty())
        return;
    const QFileInfo answer(fileName);
    m_asciiDir = answer.absolutePath();
    if (!answer.fileName().contains(QLatin1Char('.'))) {
        fileName += filter.remove(QLatin1Char('*'));
        // The file dialog asked only about the name as it was typed.
        if (QFileInfo::exists(fileName)
            && FolderExport::askOverwrite(this, fileName, false) == FolderExport::Cancel)
            return;
    }
    const WaitCursor wait;
    source->exportASCII(fileName, separator, withNames, selectionOnly);
}

void ApplicationWindow::exportAllTables(const QString &separator, bool withNames,
                                        bool selectionOnly)
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Choose a directory to export the tables to"),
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
        const QString fileName =
            FolderExport::fileInFolder(target, table->name(), QStringLiteral(".txt"));
        if (fileName.isEmpty()) {
            wait.reset();
            MessageBoxHook::show(
                QMessageBox::Warning, this, tr("ASCII Export Error"),
                tr("The table \"%1\" was not exported: a file named after it would lie outside "
                   "the folder %2.")
                    .arg(table->name(), folder));
            wait.emplace();
            continue;
        }
        if (ask && QFileInfo::exists(fileName)) {
            wait.reset();
            const FolderExport::Answer answer = FolderExport::askOverwrite(this, fileName, true);
            if (answer == FolderExport::Cancel)
                return;
            ask = answer == FolderExport::Overwrite;
            wait.emplace();
        }
        if (!table->exportASCII(fileName, separator, withNames, selectionOnly))
            return;
    }
}
