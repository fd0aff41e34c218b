#include "app/AsciiImporter.h"

#include "app/ApplicationWindow.h"
#include "dialogs/UserSettings.h"

#include "core/column/Column.h"
#include "dialogs/ImportASCIIDialog.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

namespace {

//! \a file read into a worksheet of its own, outside the project, whose part holds the window;
//! it has no column when the file could not be read or held nothing, and \a report says why,
//! or what else the reading has to tell.
std::unique_ptr<future::Table> readFile(ScriptingEnv *env, const QString &file,
                                        const AsciiImportOptions &options, QString *report)
{
    auto *window =
        new Table(env, file, options.columnSeparator, options.ignoredLines, options.renameColumns,
                  options.stripSpaces, options.simplifySpaces, options.convertToNumeric,
                  options.asciiImportLocale, QStringLiteral("temp"));
    *report = window->importReport();
    return std::unique_ptr<future::Table>(window->table());
}

//! The first of \a target's columns that would take a column of \a read but is not of the kind
//! the import reads: numeric when converting to numbers, text otherwise. Null when all are.
const Column *firstUnfitColumn(const Table *target, const future::Table &read, bool numeric)
{
    const Kelvaro::ColumnMode kind = numeric ? Kelvaro::Numeric : Kelvaro::Text;
    const int shared = std::min(target->numCols(), read.columnCount());
    for (int c = 0; c < shared; ++c) {
        if (target->column(c)->columnMode() != kind)
            return target->column(c);
    }
    return nullptr;
}

//! Moves the columns of \a from, from index \a first on, to the end of \a to, as one block.
void moveColumns(future::Table *from, int first, future::Table *to)
{
    QList<Column *> moved;
    // Taken from the end, so that no column left behind moves.
    for (int c = from->columnCount() - 1; c >= first; --c) {
        Column *column = from->column(c);
        from->removeChild(column, true);
        moved.prepend(column);
    }
    to->appendColumns(moved);
}

//! Writes all rows of each of \a read's first \a columns columns into \a target's column of
//! the same index from row \a start on, each column as one block; with \a rename the target
//! column takes the name of the one it receives.
void copyColumns(Table *target, const future::Table &read, int columns, int start, bool rename)
{
    for (int c = 0; c < columns; ++c) {
        const Column *source = read.column(c);
        target->column(c)->copyRows(source, 0, start, read.rowCount());
        if (rename)
            target->setColName(c, source->name());
    }
}

//! Appends the rows of \a read below those of \a target, with Y columns added for the columns
//! that \a target lacks.
void appendRows(Table *target, const future::Table &read, const AsciiImportOptions &options)
{
    future::Table *part = target->table();
    QList<Column *> added;
    for (int k = 1; k <= read.columnCount() - part->columnCount(); ++k) {
        auto *column = new Column(QStringLiteral("new_by_import") + QString::number(k),
                                  options.convertToNumeric ? Kelvaro::Numeric : Kelvaro::Text);
        column->setPlotDesignation(Kelvaro::Y);
        added << column;
    }
    part->appendColumns(added);
    const int start = part->rowCount();
    part->setRowCount(start + read.rowCount());
    copyColumns(target, read, read.columnCount(), start, options.renameColumns);
}

//! Writes \a read over the first rows and columns of \a target, which grows to hold its rows;
//! the columns of \a read beyond those of \a target move to its end.
void overwriteRows(Table *target, future::Table *read, const AsciiImportOptions &options)
{
    future::Table *part = target->table();
    if (part->rowCount() < read->rowCount())
        part->setRowCount(read->rowCount());
    const int columns = part->columnCount();
    copyColumns(target, *read, std::min(columns, read->columnCount()), 0, options.renameColumns);
    moveColumns(read, columns, part);
}

//! Reads \a files in turn into \a target by \a mode, one undo step for all of them, and labels
//! \a target with their names. Empty when every file went in; otherwise why a file could not,
//! which stopped the import before that file: a column refused its data, or it gave none. When
//! that was the first file, no undo step is left.
QString mergeFiles(ScriptingEnv *env, Table *target, const QStringList &files, int mode,
                   const AsciiImportOptions &options, QStringList *reports)
{
    const WaitCursor wait;
    future::Table *part = target->table();
    const int start = part->undoIndex();
    int merged = 0;
    part->beginMacro(ApplicationWindow::tr("%1: import ASCII file(s)").arg(target->name()));
    const auto end = qScopeGuard([part, start, &merged] {
        part->endMacro();
        if (merged == 0)
            part->discardUndoStepsSince(start);
    });
    for (const QString &file : files) {
        QString report;
        const std::unique_ptr<future::Table> read = readFile(env, file, options, &report);
        if (read->columnCount() == 0)
            return report;
        *reports << report;
        if (mode != ImportASCIIDialog::NewColumns) {
            if (const Column *unfit = firstUnfitColumn(target, *read, options.convertToNumeric)) {
                const QString text =
                    options.convertToNumeric
                        ? ApplicationWindow::tr(
                            "Numeric data cannot be imported into non-numeric column \"%1\".")
                        : ApplicationWindow::tr(
                            "Non-numeric data cannot be imported into non-text column \"%1\".");
                return text.arg(unfit->name());
            }
        }
        if (mode == ImportASCIIDialog::NewColumns)
            moveColumns(read.get(), 0, part);
        else if (mode == ImportASCIIDialog::NewRows)
            appendRows(target, *read, options);
        else
            overwriteRows(target, read.get(), options);
        ++merged;
    }
    target->setWindowLabel(files.join(QStringLiteral("; ")));
    return QString();
}

//! Each of \a files in a new worksheet of \a app, labelled with the file's name, in the order
//! of the names; each frame a step further down and right. What the reading has to tell joins
//! \a reports.
void importAsNewTables(ApplicationWindow *app, QStringList files, const AsciiImportOptions &options,
                       QStringList *reports)
{
    std::sort(files.begin(), files.end());
    QPoint step;
    int made = 0;
    for (const QString &file : qAsConst(files)) {
        QString report;
        Table *table =
            app->newTable(file, options.columnSeparator, options.ignoredLines,
                          options.renameColumns, options.stripSpaces, options.simplifySpaces,
                          options.convertToNumeric, options.asciiImportLocale, &report);
        *reports << report;
        if (!table)
            continue;
        table->setCaptionPolicy(MyWidget::Both);
        app->setListViewLabel(table->name(), file);
        QMdiSubWindow *frame = table->frame();
        if (made == 0)
            step = QPoint(table->verticalHeaderWidth(), frame->height() - table->height());
        frame->move(step * made++);
    }
    if (made > 0)
        app->modifiedProject();
}

} // namespace

AsciiImporter::AsciiImporter(ApplicationWindow *main, UserSettings &settings)
    : m_main(main), m_settings(settings)
{ }

void AsciiImporter::importASCII()
{
    const bool importModeEnabled =
        qobject_cast<Table *>(m_main->workspace()->activeProjectWindow());
    const auto dialog = std::make_unique<ImportASCIIDialog>(importModeEnabled, m_main,
                                                            m_settings.extendedImportAsciiDialog);
    dialog->setOptions(m_settings.asciiImportOptions);
    dialog->setDirectory(m_settings.asciiDir);
    dialog->selectNameFilter(m_settings.asciiFileTypeFilter);
    QObject::connect(dialog.get(), &ImportASCIIDialog::closedWith, m_main,
                     [this](bool extended, const QString &filter) {
                         m_settings.extendedImportAsciiDialog = extended;
                         m_settings.asciiFileTypeFilter = filter;
                     });
    if (dialog->exec() != QDialog::Accepted)
        return;

    m_settings.asciiDir = dialog->directory().absolutePath();
    const AsciiImportOptions chosen = dialog->options();
    if (dialog->rememberOptions()) {
        m_settings.asciiImportOptions = chosen;
        m_main->saveSettings();
    }
    importFiles(dialog->selectedFiles(), dialog->importMode(), chosen);
}

void AsciiImporter::importFiles(const QStringList &files, int importMode,
                                const AsciiImportOptions &options)
{
    if (files.isEmpty() || importMode < ImportASCIIDialog::NewTables
        || importMode > ImportASCIIDialog::Overwrite)
        return;
    QStringList reports;
    if (importMode == ImportASCIIDialog::NewTables) {
        importAsNewTables(m_main, files, options, &reports);
    } else {
        auto *target = qobject_cast<Table *>(m_main->workspace()->activeProjectWindow());
        if (!target)
            return;
        const QString failure =
            mergeFiles(m_main->scriptingEnv(), target, files, importMode, options, &reports);
        if (!failure.isEmpty()) {
            MessageBoxHook::show(QMessageBox::Critical, m_main, tr("ASCII Import Failed"), failure);
            return;
        }
        target->updateCaption();
        emit target->modifiedWindow(target);
        m_main->modifiedProject(target);
    }
    // A file that could not be read or held nothing gives no table, and one whose lines lost
    // fields holds less than the file: the user learns why.
    reports.removeAll(QString());
    if (!reports.isEmpty())
        MessageBoxHook::show(QMessageBox::Warning, m_main, tr("ASCII Import"),
                             reports.join(QLatin1Char('\n')));
}
