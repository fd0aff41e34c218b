#include "app/ApplicationWindow.h"
#include "core/Kelvaro.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvaro"));
    QApplication::setOrganizationName(QStringLiteral("Kelvaro"));
    QApplication::setApplicationVersion(Kelvaro::displayVersion());

    // The window deletes itself when it is closed; the last one closed ends the program.
    auto *window = new ApplicationWindow;
    window->setWindowTitle(QStringLiteral("Kelvaro"));
    window->resize(1024, 768);
    window->savedProject();
    window->show();
    return app.exec();
}
