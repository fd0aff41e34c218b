#ifndef ICONLOADER_H
#define ICONLOADER_H

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * \brief Loads icons compiled into the program by name, in every size that exists.
 *
 * Icons come from one folder that looks the same everywhere or from a light or dark themed
 * folder, chosen by the lightness of the main window's palette. Each icon found is kept and
 * handed out again until the theme changes or init() runs. Static members only.
 */
class IconLoader
{
public:
    enum IconMode { Common = 0, Themed = 1 };

    //! Fills the size and folder lists, forgets the icons kept and lets the aspects find
    //! their themed icons here; called once before the first icon is loaded.
    static void init();
    //! A multi-size icon of \a name; null (with a debug warning) when no file exists.
    static QIcon load(const QString &name, IconMode mode);

    static QList<int> iconSizes;
    static QStringList themeFolders;
    //! Lightness of the main window's palette; above 99 selects the light folder.
    static int paletteLuma;

private:
    IconLoader() = delete;
};

#endif // ICONLOADER_H
