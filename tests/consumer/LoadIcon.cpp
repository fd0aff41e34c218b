// Fails when the program's compiled-in icons did not reach this executable.

#include "widgets/IconLoader.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    IconLoader::init();
    return IconLoader::load(QStringLiteral("number-type"), IconLoader::Themed).isNull() ? 1 : 0;
}
