// Opening a file by its name, as far as the command line needs it: the project opener with
// its recent projects and its own questions takes its place.

#include "app/ApplicationWindow.h"

ApplicationWindow *ApplicationWindow::openKvw(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".py"), Qt::CaseInsensitive))
        return loadScript(fileName);
    for (const char *ending : {".kvw", ".kvw.gz", ".kvw~", ".kvw.gz~"}) {
        if (fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return openProject(fileName);
    }
    return plotFile(fileName);
}
