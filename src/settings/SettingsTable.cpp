/*
 * Turns each declared key into an Entry of functions that read it, write it and set its default.
 * Every declaration ends in add(), which returns the table so that calls can be chained. read(),
 * write() and setDefaults() later run the matching function of the entries in the order they were
 * declared. The functions hold the address of the bound variable, so the variable must outlive the
 * table and its copies.
 */
#include "settings/SettingsTable.h"

#include "settings/StoredValues.h"

#include <QSettings>

#include <algorithm>

SettingsTable &SettingsTable::flag(const QString &path, bool *value, bool byDefault)
{
    // The captures copy the path, the pointer and the default, because the references passed in
    // may be gone when the functions run. Writing looks through the pointer at that moment and so
    // stores the variable's current value.
    return add({{path},
                [=](const StoredValues &stored) { *value = stored.flag(path, byDefault); },
                [=](QSettings &settings) { settings.setValue(path, *value); },
                [=] {
                    *value = byDefault;
                }});
}

SettingsTable &SettingsTable::number(const QString &path, int *value, int byDefault, int lowest,
                                     int highest)
{
    return add({{path},
                [=](const StoredValues &stored) {
                    *value = stored.number(path, byDefault, lowest, highest);
                },
                [=](QSettings &settings) { settings.setValue(path, *value); },
                [=] {
                    *value = byDefault;
                }});
}

SettingsTable &SettingsTable::oneOf(const QString &path, int *value, int byDefault,
                                    const QList<int> &allowed)
{
    // StoredValues::number() checks a range, so the smallest and largest allowed values serve as
    // its limits. The later contains() catches the gaps: with 1, 2 and 5 allowed, a stored 3
    // passes the range but gives the default.
    const auto [lowest, highest] = std::minmax_element(allowed.cbegin(), allowed.cend());
    // For an empty list minmax_element() returns the end iterator, which must not be dereferenced.
    const int first = allowed.isEmpty() ? byDefault : *lowest;
    const int last = allowed.isEmpty() ? byDefault : *highest;
    return add({{path},
                [=](const StoredValues &stored) {
                    const int read = stored.number(path, byDefault, first, last);
                    *value = allowed.contains(read) ? read : byDefault;
                },
                [=](QSettings &settings) { settings.setValue(path, *value); },
                [=] {
                    *value = byDefault;
                }});
}

SettingsTable &SettingsTable::text(const QString &path, QString *value, const QString &byDefault,
                                   const QStringList &allowed)
{
    return add({{path},
                [=](const StoredValues &stored) {
                    // The comparison is case-sensitive, so a stored "Red" does not match an
                    // allowed "red" and gives the default.
                    const QString read = stored.text(path, byDefault);
                    *value = allowed.isEmpty() || allowed.contains(read) ? read : byDefault;
                },
                [=](QSettings &settings) { settings.setValue(path, *value); },
                [=] {
                    *value = byDefault;
                }});
}

SettingsTable &SettingsTable::texts(const QString &path, QStringList *value)
{
    return add({{path},
                [=](const StoredValues &stored) { *value = stored.texts(path); },
                [=](QSettings &settings) { settings.setValue(path, *value); },
                [=] {
                    value->clear();
                }});
}

SettingsTable &SettingsTable::color(const QString &path, QColor *value, const QColor &byDefault)
{
    return add({{path},
                [=](const StoredValues &stored) { *value = stored.color(path, byDefault); },
                [=](QSettings &settings) {
                    // Removing the key also drops a colour stored earlier, which the next read
                    // would otherwise bring back.
                    if (value->isValid())
                        settings.setValue(path, *value);
                    else
                        settings.remove(path);
                },
                [=] {
                    *value = byDefault;
                }});
}

SettingsTable &SettingsTable::colorName(const QString &path, QColor *value, const QColor &byDefault)
{
    return add({{path},
                [=](const StoredValues &stored) { *value = stored.color(path, byDefault); },
                [=](QSettings &settings) { settings.setValue(path, value->name()); },
                [=] {
                    *value = byDefault;
                }});
}

SettingsTable &SettingsTable::colorName(const QString &path, QString *name, const QColor &byDefault)
{
    // Reading goes through a QColor, so the held name has one form whatever was stored: "red"
    // becomes "#ff0000".
    return add({{path},
                [=](const StoredValues &stored) { *name = stored.color(path, byDefault).name(); },
                [=](QSettings &settings) { settings.setValue(path, *name); },
                [=] {
                    *name = byDefault.name();
                }});
}

SettingsTable &SettingsTable::fonts(const QString &path, const QList<QFont *> &fonts)
{
    // With no default function, setDefaults() passes the fonts by. Reading a list that does not
    // fit leaves them alone too, so they must hold usable values beforehand.
    return add({{path},
                [=](const StoredValues &stored) { stored.fonts(path, fonts); },
                [=](QSettings &settings) {
                    // The fonts are collected at the time of writing, through pointers that must
                    // not be null.
                    QList<QFont> held;
                    for (const QFont *font : fonts)
                        held << *font;
                    settings.setValue(path, StoredValues::fontItems(held));
                },
                nullptr});
}

SettingsTable &SettingsTable::add(const Entry &entry)
{
    m_entries << entry;
    return *this;
}

SettingsTable &SettingsTable::add(const SettingsTable &table)
{
    // The copied entries keep their pointers, so both tables act on the same variables.
    m_entries << table.m_entries;
    return *this;
}

SettingsTable &SettingsTable::applied(const std::function<void()> &apply)
{
    // The table must not be empty, and its last entry needs a read function, because the wrapper
    // calls that without a check. The old function is copied out first, since the wrapper takes
    // its place in the entry. A second call wraps the first, so the functions run in the order
    // they were given.
    Entry &last = m_entries.last();
    const auto read = last.read;
    last.read = [read, apply](const StoredValues &stored) {
        read(stored);
        apply();
    };
    return *this;
}

void SettingsTable::read(const QSettings &settings) const
{
    const StoredValues stored(settings);
    for (const Entry &entry : m_entries) {
        // An Entry passed to add() may leave a function out, and calling an empty std::function
        // throws.
        if (entry.read)
            entry.read(stored);
    }
}

void SettingsTable::write(QSettings &settings) const
{
    for (const Entry &entry : m_entries) {
        if (entry.write)
            entry.write(settings);
    }
}

void SettingsTable::setDefaults() const
{
    for (const Entry &entry : m_entries) {
        // Functions given to applied() do not run here, as they are tied to reading alone.
        if (entry.setDefault)
            entry.setDefault();
    }
}

QStringList SettingsTable::paths() const
{
    QStringList paths;
    // An entry may hold several keys, so this list can be longer than the table.
    for (const Entry &entry : m_entries)
        paths << entry.paths;
    return paths;
}
