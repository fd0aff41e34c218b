#include "app/ApplicationWindow.h"

// The menu commands that are not carried out yet. Each is a slot of its own, so that its
// menu entry is connected to what will carry it out.

// The preferences.

void ApplicationWindow::showPreferencesDialog()
{
    showSettingsDialog();
}
