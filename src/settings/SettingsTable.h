#ifndef SETTINGSTABLE_H
#define SETTINGSTABLE_H

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QSettings;
class StoredValues;

/**
 * \brief Keys of the settings tree, each declared once with its stored form, its default, the
 * values it may take and the variable it binds, so that reading, writing and the defaults of
 * that variable all come from one line.
 *
 * Paths are relative to the group the store has open, groups joined by "/". Reading fills
 * every bound variable in the order of the table; a value that is missing, of another type or
 * out of its range gives the default. Writing stores every bound variable as it stands.
 */
class SettingsTable
{
public:
    //! One key, or a few that only make sense together, in a form of its own.
    struct Entry {
        QStringList paths;
        std::function<void(const StoredValues &)> read;
        std::function<void(QSettings &)> write;
        //! What an empty store gives; nothing for a value derived elsewhere.
        std::function<void()> setDefault;
    };

    SettingsTable &flag(const QString &path, bool *value, bool byDefault);
    //! A whole number from \a lowest to \a highest.
    SettingsTable &number(const QString &path, int *value, int byDefault, int lowest, int highest);
    //! A whole number that is one of \a allowed.
    SettingsTable &oneOf(const QString &path, int *value, int byDefault, const QList<int> &allowed);
    //! A text; one of \a allowed unless that is empty.
    SettingsTable &text(const QString &path, QString *value, const QString &byDefault,
                        const QStringList &allowed = {});
    //! A text list, empty by default.
    SettingsTable &texts(const QString &path, QStringList *value);
    //! A colour, stored as one; an invalid colour is no colour to keep, and its key goes.
    SettingsTable &color(const QString &path, QColor *value, const QColor &byDefault);
    //! A colour stored as its "#" name.
    SettingsTable &colorName(const QString &path, QColor *value, const QColor &byDefault);
    //! A colour held and stored as its "#" name.
    SettingsTable &colorName(const QString &path, QString *name, const QColor &byDefault);
    //! Fonts stored one after the other; their defaults are what they hold when read, derived
    //! from the application font.
    SettingsTable &fonts(const QString &path, const QList<QFont *> &fonts);
    //! A key in a form none of the above can say.
    SettingsTable &add(const Entry &entry);
    SettingsTable &add(const SettingsTable &table);
    //! Runs \a apply each time the key added last has been read, for a value that takes effect
    //! at once.
    SettingsTable &applied(const std::function<void()> &apply);

    void read(const QSettings &settings) const;
    void write(QSettings &settings) const;
    //! Gives every bound variable the value an empty store would.
    void setDefaults() const;
    //! Every key of the table, in its order.
    QStringList paths() const;

private:
    QList<Entry> m_entries;
};

#endif // SETTINGSTABLE_H
