/*
 * Finds the kind of a project window by comparing its class with a fixed table, then turns the
 * matching row's raw strings into a translated type word and an icon picture whenever they are
 * asked for.
 */
#include "app/WindowKind.h"

#include "widgets/IconLoader.h"

#include <QCoreApplication>
#include <QObject>

namespace {

// of() hands out pointers into this static table, so they stay valid and nobody deletes them. The
// first match wins, so a row for a derived class must come before that of its base.
const WindowKind windowKinds[] = {
    {"Matrix", QT_TRANSLATE_NOOP("ApplicationWindow", "Matrix"), ":/matrix.xpm", false},
    {"Table", QT_TRANSLATE_NOOP("ApplicationWindow", "Table"), "table", true},
    {"Note", QT_TRANSLATE_NOOP("ApplicationWindow", "Note"), ":/note.xpm", false},
    {"MultiLayer", QT_TRANSLATE_NOOP("ApplicationWindow", "Graph"), ":/graph.xpm", false},
    {"Graph3D", QT_TRANSLATE_NOOP("ApplicationWindow", "3D Graph"), ":/trajectory.xpm", false},
};

} // namespace

const WindowKind *WindowKind::of(const QObject *window)
{
    if (!window)
        return nullptr;
    for (const WindowKind &kind : windowKinds) {
        if (window->inherits(kind.windowClass))
            return &kind;
    }
    return nullptr;
}

QString WindowKind::typeName() const
{
    return QCoreApplication::translate("ApplicationWindow", typeText);
}

QPixmap WindowKind::pixmap() const
{
    const QString name = QLatin1String(iconName);
    if (!themed)
        return QPixmap(name);
    return IconLoader::load(name, IconLoader::Themed).pixmap(16, 16);
}
