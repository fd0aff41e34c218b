#ifndef WINDOWKIND_H
#define WINDOWKIND_H

#include <QPixmap>
#include <QString>

class QObject;

/**
 * \brief What the explorer tells of a kind of project window: the word for its type and its
 * icon, shared by the window list and the properties box.
 */
struct WindowKind {
    const char *windowClass;
    const char *typeText;
    //! A picture compiled in, or the name of an icon of the light or dark set.
    const char *iconName;
    bool themed;

    //! The first kind that \a window inherits, tested in a fixed order so that a statistics
    //! table counts as a table; null for none.
    static const WindowKind *of(const QObject *window);
    //! The type word, translated in the main window's context.
    QString typeName() const;
    //! The icon picture; a themed icon at 16 × 16 pixels.
    QPixmap pixmap() const;
};

#endif // WINDOWKIND_H
