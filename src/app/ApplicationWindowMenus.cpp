/*
 * Hands the window whose menus are wanted to MainWindowMenus.
 */
#include "app/ApplicationWindow.h"

#include "app/MainWindowMenus.h"

void ApplicationWindow::customMenu(QWidget *window)
{
    m_menus->customMenu(window);
}
