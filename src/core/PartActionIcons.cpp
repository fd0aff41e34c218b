/*
 * Answers from a cache kept for the whole run, keyed by the text as passed; a miss builds the icon
 * and stores it before returning.
 */
#include "core/PartActionIcons.h"

#include <QHash>

QIcon PartActionIcons::icon(const QString &file)
{
    static QHash<QString, QIcon> icons;
    const auto found = icons.constFind(file);
    if (found != icons.cend())
        return found.value();
    QIcon icon;
    if (file.startsWith(QLatin1String(":/"))) {
        icon.addFile(file);
    } else {
        icon.addFile(QStringLiteral(":/16x16/") + file);
        icon.addFile(QStringLiteral(":/32x32/") + file);
    }
    icons.insert(file, icon);
    return icon;
}
