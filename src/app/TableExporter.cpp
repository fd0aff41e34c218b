/*
 * Turns worksheets into text files through Table::exportASCII(), after settling where each file
 * goes. showDialog() writes nothing itself: it fills the dialog and connects its signals to the
 * main window. exportTable() and exportAll() ask for the target themselves and return with nothing
 * written or remembered when that choice is cancelled. Both store the chosen folder through a
 * reference, so the caller's own string changes.
 */
#include "app/TableExporter.h"

#include "app/ApplicationWindow.h"
#include "dialogs/ExportDialog.h"
#include "table/Table.h"
#include "widgets/FolderExport.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <optional>

TableExporter::TableExporter(ApplicationWindow *main, QString &asciiDir, QString &workingDir)
    : m_main(main), m_asciiDir(asciiDir), m_workingDir(workingDir)
{ }

void TableExporter::showDialog(const Table *active)
{
    if (!active)
        return;
    auto *dialog = new ExportDialog(m_main, Qt::WindowContextHelpButtonHint);
    // The dialog deletes itself on closing, so it must not be used after exec() returns.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &ExportDialog::exportTable, m_main, &ApplicationWindow::exportASCII);
    QObject::connect(dialog, &ExportDialog::exportAllTables, m_main,
                     &ApplicationWindow::exportAllTables);
    dialog->setTableNames(m_main->projectTableNames());
    dialog->setActiveTableName(active->name());
    dialog->setColumnSeparator(m_main->asciiImportOptions().columnSeparator);
    dialog->exec();
}

void TableExporter::exportTable(Table *source, const QString &separator, bool withNames,
                                bool selectionOnly)
{
    if (!source)
        return;
    QString filter;
    QString fileName = QFileDialog::getSaveFileName(
        m_main, ApplicationWindow::tr("Choose a filename to save under"), m_asciiDir,
        QStringLiteral("*.txt;;*.csv;;*.dat;;*.DAT"), &filter);
    if (fileName.isEmpty())
        return;
    const QFileInfo answer(fileName);
    // Remembered before the overwrite question, so the folder is kept even when that question is
    // cancelled.
    m_asciiDir = answer.absolutePath();
    // A name without a dot takes the extension of the chosen filter: "data" with "*.csv" becomes
    // "data.csv". A name with a dot anywhere stays as typed.
    if (!answer.fileName().contains(QLatin1Char('.'))) {
        fileName += filter.remove(QLatin1Char('*'));
        // The file dialog asked only about the name as it was typed.
        if (QFileInfo::exists(fileName)
            && FolderExport::askOverwrite(m_main, fileName, false) == FolderExport::Cancel)
            return;
    }
    const WaitCursor wait;
    source->exportASCII(fileName, separator, withNames, selectionOnly);
}

void TableExporter::exportAll(const QWidgetList &tables, const QString &separator, bool withNames,
                              bool selectionOnly)
{
    const QString folder = QFileDialog::getExistingDirectory(
        m_main, ApplicationWindow::tr("Choose a directory to export the tables to"), m_workingDir,
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // Optional, so that the wait cursor can be dropped while a message waits for the user and set
    // again afterwards.
    std::optional<WaitCursor> wait;
    wait.emplace();
    m_workingDir = folder;
    const QDir target(folder);
    bool ask = true;
    for (QWidget *window : tables) {
        // The cast is unchecked: the list must hold nothing but Table windows.
        auto *table = static_cast<Table *>(window);
        const QString fileName =
            FolderExport::fileInFolder(target, table->name(), QStringLiteral(".txt"));
        if (fileName.isEmpty()) {
            wait.reset();
            MessageBoxHook::show(
                QMessageBox::Warning, m_main, ApplicationWindow::tr("ASCII Export Error"),
                ApplicationWindow::tr(
                    "The table \"%1\" was not exported: a file named after it would lie outside "
                    "the folder %2.")
                    .arg(table->name(), folder));
            wait.emplace();
            continue;
        }
        if (ask && QFileInfo::exists(fileName)) {
            wait.reset();
            const FolderExport::Answer answer = FolderExport::askOverwrite(m_main, fileName, true);
            // Cancelling ends the whole run; files written for earlier tables stay.
            if (answer == FolderExport::Cancel)
                return;
            // A plain Overwrite covers this file alone, so the next existing one is asked about
            // again; any other answer that goes on ends the asking for this run.
            ask = answer == FolderExport::Overwrite;
            wait.emplace();
        }
        // The first failed export stops the run, leaving the remaining tables unwritten.
        if (!table->exportASCII(fileName, separator, withNames, selectionOnly))
            return;
    }
}
