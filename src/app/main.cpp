#include "core/Kelvaro.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvaro"));
    QApplication::setOrganizationName(QStringLiteral("Kelvaro"));
    QApplication::setApplicationVersion(Kelvaro::displayVersion());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kelvaro"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
