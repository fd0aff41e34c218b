// The preferences: the dialog in which the user changes the settings of this window.

#include "app/ApplicationWindow.h"

#include "dialogs/ConfigDialog.h"

void ApplicationWindow::showPreferencesDialog()
{
    auto *dialog = new ConfigDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setColumnSeparator(m_settings.asciiImportOptions.columnSeparator);
    dialog->exec();
    showSettingsDialog();
}
