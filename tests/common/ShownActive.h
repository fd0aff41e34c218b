#ifndef SHOWNACTIVE_H
#define SHOWNACTIVE_H

#include <QApplication>
#include <QWidget>
#include <QtTest>

// Shows \a window and makes it active: without a window manager a shown window becomes
// active only when asked. False when it never does.
inline bool shownActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QApplication::setActiveWindow(window);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

#endif // SHOWNACTIVE_H
