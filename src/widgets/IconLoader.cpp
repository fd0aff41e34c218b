#include "widgets/IconLoader.h"

#include <QDebug>
#include <QFile>

QList<int> IconLoader::iconSizes;
QStringList IconLoader::themeFolders;
int IconLoader::paletteLuma = 0;

void IconLoader::init()
{
    iconSizes = {16, 22, 24, 32, 48, 64, 96, 128};
    themeFolders = QStringList{QStringLiteral(":icons/dark"), QStringLiteral(":icons/light"),
                    QStringLiteral(":icons/common")};
}

QIcon IconLoader::load(const QString &name, IconMode mode)
{
    if (name.isEmpty()) {
        qWarning() << "Icon name is null";
        return QIcon();
    }

    QString folder;
    switch (mode) {
    case Common:
        folder = themeFolders.value(2);
        break;
    case Themed:
        folder = themeFolders.value(paletteLuma > 99 ? 1 : 0);
        break;
    default:
        qWarning() << "Unknown IconMode";
        break;
    }

    const QString pattern = folder + QStringLiteral("/%1/%2.%3");
    QIcon icon;
    for (const int size : qAsConst(iconSizes)) {
        for (const char *suffix : {"png", "svg"}) {
            const QString path = pattern.arg(size).arg(name, QLatin1String(suffix));
            if (QFile::exists(path)) {
                icon.addFile(path, QSize(size, size), QIcon::Normal, QIcon::Off);
                break;
            }
        }
    }
    if (icon.isNull())
        qWarning().noquote() << QStringLiteral("Couldn't load icon \"%1\"").arg(name);
    return icon;
}
