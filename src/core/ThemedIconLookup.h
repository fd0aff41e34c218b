#ifndef THEMEDICONLOOKUP_H
#define THEMEDICONLOOKUP_H

#include <QIcon>
#include <QString>

/**
 * \brief Finds the icons of aspects that follow the light or dark theme of the program.
 *
 * The icons are loaded by the shared widgets above the aspects: they install the lookup once
 * they can load icons, and until then every themed icon is null. Static members only.
 */
class ThemedIconLookup
{
public:
    using Lookup = QIcon (*)(const QString &name);

    static void install(Lookup lookup);
    //! The themed icon \a name; null while no lookup is installed.
    static QIcon icon(const QString &name);

private:
    ThemedIconLookup() = delete;
};

#endif // THEMEDICONLOOKUP_H
