#ifndef STOREDVALUES_H
#define STOREDVALUES_H

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

/**
 * \brief Reads the values of a settings store as the program keeps them, each checked.
 *
 * A settings file may hold anything: a value of the wrong type or out of its range gives the
 * default the caller names, so that no member starts from a value the program never offers.
 * Keys are relative to the group the store has open.
 */
class StoredValues
{
public:
    explicit StoredValues(const QSettings &settings);

    //! A stored bool, or the text "true", "false", "1" or "0".
    bool flag(const QString &key, bool byDefault) const;
    //! A whole number from \a lowest to \a highest.
    int number(const QString &key, int byDefault, int lowest, int highest) const;
    //! The value as it is stored, unchecked, for a caller that checks it itself.
    QVariant value(const QString &key) const;
    //! A text; a list, a colour or any other value that is no text gives the default.
    QString text(const QString &key, const QString &byDefault) const;
    //! A text list, or one text as a list of one; empty for any other value.
    QStringList texts(const QString &key) const;
    //! A valid colour, stored as a colour or as its name ("blue", "#ff0000").
    QColor color(const QString &key, const QColor &byDefault) const;
    //! Replaces \a fonts by those stored under \a key, four items for each in the order of
    //! fontItems(); a list of another length, or one whose numbers do not read, changes none
    //! of them.
    void fonts(const QString &key, const QList<QFont *> &fonts) const;

    //! Family, point size, weight and style number of each font, one after the other.
    static QStringList fontItems(const QList<QFont> &fonts);

private:
    const QSettings &m_settings;
};

#endif // STOREDVALUES_H
