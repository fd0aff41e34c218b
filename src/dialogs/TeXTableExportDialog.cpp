/*
 * Runs the TeX export of a table from one static call. exportTable() builds the dialog on the
 * stack, waits for the user, then passes the chosen file name and the panel's settings to the
 * table, which does the writing. Cancelling leaves the table untouched.
 */
#include "dialogs/TeXTableExportDialog.h"

#include "dialogs/TeXTableSettingsWidget.h"
#include "table/future_Table.h"

TeXTableExportDialog::TeXTableExportDialog(QWidget *parent) : ExtensibleFileDialog(parent, true)
{
    setWindowTitle(tr("TeX table export dialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    m_settings = new TeXTableSettingsWidget(this);
    setExtensionWidget(m_settings);
}

TeXTableSettings TeXTableExportDialog::texTableSettings() const
{
    return m_settings->settings();
}

void TeXTableExportDialog::exportTable(future::Table *table)
{
    TeXTableExportDialog dialog;
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.tex"));
    dialog.selectFile(table->name());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString fileName = dialog.selectedFiles().constFirst();
    // Dropping the star of "*.tex" leaves ".tex", so a typed "data" becomes "data.tex".
    const QString suffix = dialog.selectedNameFilter().mid(1);
    // A name typed with its suffix is taken as it is.
    if (!fileName.endsWith(suffix))
        fileName += suffix;
    TeXTableSettings settings = dialog.texTableSettings();
    table->export_to_TeX(fileName, settings);
}
