#include "dialogs/TeXTableExportDialog.h"

#include "dialogs/TeXTableSettingsWidget.h"

TeXTableExportDialog::TeXTableExportDialog(QWidget *parent)
    : ExtensibleFileDialog(parent), m_settings(new TeXTableSettingsWidget)
{
    setWindowTitle(tr("TeX table export dialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    setExtensionWidget(m_settings);
}

TeXTableSettings TeXTableExportDialog::texTableSettings() const
{
    return m_settings->settings();
}
