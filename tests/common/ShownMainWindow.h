#ifndef SHOWNMAINWINDOW_H
#define SHOWNMAINWINDOW_H

#include "app/ApplicationWindow.h"

#include <QtTest>

#include <memory>

//! A main window shown as the user meets it, with nothing unsaved; null when it never shows.
template <class Window = ApplicationWindow>
std::unique_ptr<Window> shownMainWindow()
{
    auto main = std::make_unique<Window>();
    main->resize(900, 700);
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get()))
        return nullptr;
    main->savedProject();
    return main;
}

#endif // SHOWNMAINWINDOW_H
