// Window templates, which the template commands save and open.

#include "app/ApplicationWindow.h"

#include "app/DataCommands.h"

void ApplicationWindow::saveAsTemplate()
{
    commands().templates.saveAsTemplate();
}

void ApplicationWindow::openTemplate()
{
    commands().templates.openTemplate();
}
