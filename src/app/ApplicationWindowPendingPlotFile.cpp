#include "app/ApplicationWindow.h"

// Stands in for the plotting of ASCII files given by name until it is built: such a file opens
// nothing yet.
ApplicationWindow *ApplicationWindow::plotFile(const QString &)
{
    return nullptr;
}
