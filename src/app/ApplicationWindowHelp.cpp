// The manual, which the help manual finds and opens.

#include "app/ApplicationWindow.h"

#include "app/HelpManual.h"

void ApplicationWindow::showHelp()
{
    HelpManual(this, m_settings.helpFilePath).show();
}

void ApplicationWindow::chooseHelpFolder()
{
    HelpManual(this, m_settings.helpFilePath).chooseFolder();
}
