#include "dialogs/TeXTableExportDialog.h"

#include "dialogs/TeXTableSettingsWidget.h"

TeXTableExportDialog::TeXTableExportDialog(QWidget *parent)
    : ExtensibleFileDialog(parent, true)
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
