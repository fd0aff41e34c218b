/*
 * Finds icon files by folder, size and name and joins them into multi-size icons. init() fills the
 * shared lists that load() searches and registers load() as the source of themed icons, so it has
 * to run first. Icons found are kept in one table, which load() empties when the palette's
 * lightness calls for the other themed folder.
 */
#include "widgets/IconLoader.h"

#include "core/ThemedIconLookup.h"

#include <QDebug>
#include <QFile>
#include <QHash>

QList<int> IconLoader::iconSizes;
QStringList IconLoader::themeFolders;
int IconLoader::paletteLuma = 0;

namespace {

// Icons found so far by folder and name. A header asks for its sections' icons again and
// again, and every new icon would look for its files and read its drawings anew.
struct LoadedIcons {
    QHash<QString, QIcon> icons;
    //! The themed folder the icons were loaded for.
    QString theme;
};

// The table is created on first use, so it does not depend on the order in which static objects
// are initialized.
LoadedIcons &loadedIcons()
{
    static LoadedIcons loaded;
    return loaded;
}

} // namespace

void IconLoader::init()
{
    iconSizes = {16, 22, 24, 32, 48, 64, 96, 128};
    themeFolders = QStringList{QStringLiteral(":icons/dark"), QStringLiteral(":icons/light"),
                               QStringLiteral(":icons/common")};
    loadedIcons() = LoadedIcons();
    ThemedIconLookup::install([](const QString &name) { return load(name, Themed); });
}

QIcon IconLoader::load(const QString &name, IconMode mode)
{
    if (name.isEmpty()) {
        qWarning() << "Icon name is null";
        return QIcon();
    }

    // A lightness of 99 still selects the dark folder, 100 the light one.
    const QString theme = themeFolders.value(paletteLuma > 99 ? 1 : 0);
    LoadedIcons &loaded = loadedIcons();
    if (theme != loaded.theme) {
        loaded.icons.clear();
        loaded.theme = theme;
    }
    QString folder;
    switch (mode) {
    case Common:
        folder = themeFolders.value(2);
        break;
    case Themed:
        folder = theme;
        break;
    default:
        qWarning() << "Unknown IconMode";
        break;
    }
    // The folder is part of the key because the same name may exist as a common and as a themed
    // icon.
    const QString key = folder + QLatin1Char('/') + name;
    const auto found = loaded.icons.constFind(key);
    if (found != loaded.icons.cend())
        return found.value();

    const QString pattern = folder + QStringLiteral("/%1/%2.%3");
    QIcon icon;
    for (const int size : qAsConst(iconSizes)) {
        // For each size a PNG file is preferred and an SVG file is the fallback; the break ends
        // only the search for this size.
        for (const char *suffix : {"png", "svg"}) {
            // The name and suffix are filled in together, so a percent sign in the name is not
            // taken for a place marker.
            const QString path = pattern.arg(size).arg(name, QLatin1String(suffix));
            if (QFile::exists(path)) {
                icon.addFile(path, QSize(size, size), QIcon::Normal, QIcon::Off);
                break;
            }
        }
    }
    // A failure is not kept, so the next request for the name searches and warns again.
    if (icon.isNull())
        qWarning().noquote() << QStringLiteral("Couldn't load icon \"%1\"").arg(name);
    else
        loaded.icons.insert(key, icon);
    return icon;
}
