#ifndef SHOWNMAINWINDOW_H
#define SHOWNMAINWINDOW_H

#include "app/ApplicationWindow.h"

#include <QtTest>

#include <memory>

//! A main window shown as the user meets it, with nothing unsaved; null when it never shows.
inline std::unique_ptr<ApplicationWindow> shownMainWindow()
{
    auto main = std::make_unique<ApplicationWindow>();
    main->resize(900, 700);
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get()))
        return nullptr;
    main->savedProject();
    return main;
}

#endif // SHOWNMAINWINDOW_H
