#ifndef MAINWINDOWTEST_H
#define MAINWINDOWTEST_H

#include "app/ApplicationWindow.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"

#include <QObject>
#include <QtTest>

#include <memory>

// The base of tests that work in a main window: settings of their own for the whole test and,
// before every test, a fresh main window, shown as the user meets it, gone after the test.
// A test whose main window needs more calls init() from its own and goes on unless
// QTest::currentTestFailed().
class MainWindowTest : public QObject
{
    Q_OBJECT

protected:
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;

protected slots:
    // Before any test's own set-up writes settings: they must land in the test's own store.
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    void init()
    {
        QVERIFY(m_settings.isValid());
        m_main = shownMainWindow();
        QVERIFY(m_main);
    }

    void cleanup() { m_main.reset(); }
};

#endif // MAINWINDOWTEST_H
