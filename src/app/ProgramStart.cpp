#include "app/ProgramStart.h"

#include "app/Application.h"
#include "app/ApplicationWindow.h"
#include "core/Kelvaro.h"

#include <QPixmap>
#include <QSplashScreen>
#include <QStringList>
#include <QTimer>

int startProgram(int &argc, char **argv)
{
    Application app(argc, argv);
    // The settings store of every window is found by these names.
    QApplication::setApplicationName(QStringLiteral("Kelvaro"));
    QApplication::setApplicationVersion(Kelvaro::displayVersion());
    QApplication::setOrganizationName(QStringLiteral("Kelvaro"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    // The window deletes itself when it is closed; main does not own it.
    auto *window = new ApplicationWindow;
    const QPixmap pixmap(QStringLiteral(":splash/splash.png"));
    QSplashScreen splash(pixmap);
    splash.show();
    window->applyUserSettings();
    window->newTable();
    window->savedProject();
    window->parseCommandLineArguments(arguments);

    // Bound to their receivers: a start-up window that the command line replaced is gone by
    // then, and its timer does nothing.
    QTimer::singleShot(3000, &splash, &QWidget::close);
    QTimer::singleShot(3000, window, qOverload<>(&ApplicationWindow::activateWindow));
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    return QApplication::exec();
}
