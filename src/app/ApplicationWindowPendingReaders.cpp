#include "app/ApplicationWindow.h"

// Stands in for the 3D plot section reader until it is built: no "<SurfacePlot>" section
// gives a window yet.
Graph3D *ApplicationWindow::openSurfacePlotKvw(ApplicationWindow *, const QStringList &)
{
    return nullptr;
}
