// What the explorer knows of the project, the current folder and a window, which the
// explorer's properties show.

#include "app/ApplicationWindow.h"

#include "app/ExplorerProperties.h"

void ApplicationWindow::projectProperties()
{
    ExplorerProperties(this).showProject();
}

void ApplicationWindow::folderProperties()
{
    ExplorerProperties(this).showFolder();
}

void ApplicationWindow::windowProperties()
{
    ExplorerProperties(this).showWindow();
}
