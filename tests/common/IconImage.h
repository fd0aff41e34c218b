#ifndef ICONIMAGE_H
#define ICONIMAGE_H

#include "widgets/IconLoader.h"

#include <QIcon>
#include <QImage>
#include <QString>

// The 16-pixel picture of \a icon, in one pixel format so that pictures compare.
inline QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture of the menu command icon \a name: compiled in when it starts with ":/", else
// themed.
inline QImage expectedIconImage(const QString &name)
{
    if (name.startsWith(QLatin1String(":/")))
        return QImage(name).convertToFormat(QImage::Format_ARGB32);
    return iconImage(IconLoader::load(name, IconLoader::Themed));
}

#endif // ICONIMAGE_H
