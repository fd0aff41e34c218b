/*
 * Hands action lookup and translation to m_actions, so this window forwards only.
 */
#include "app/ApplicationWindow.h"

#include "app/MainWindowActions.h"

ActionManager *ApplicationWindow::actionManager() const
{
    return m_actions->manager();
}

void ApplicationWindow::translateActionsStrings()
{
    m_actions->translate();
}
