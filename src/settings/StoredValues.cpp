/*
 * Converts raw QSettings values into typed ones and checks them on the way. The readers of single
 * flags, numbers, texts and colours fall back to the caller's default, while fonts() leaves its
 * targets as they are when the stored list does not fit. fontItems() produces the list that
 * fonts() takes apart, so the two have to change together.
 */
#include "settings/StoredValues.h"

#include <QDataStream>
#include <QSettings>

namespace {

// Family, point size, weight and style, in the order in which fontItems() writes them and
// fontFrom() reads them.
constexpr int itemsPerFont = 4;

//! The font of the four items from \a first; false when a number of them does not read.
bool fontFrom(const QStringList &items, int first, QFont *font)
{
    bool sizeRead = false;
    bool weightRead = false;
    bool styleRead = false;
    const int size = items.at(first + 1).toInt(&sizeRead);
    const int weight = items.at(first + 2).toInt(&weightRead);
    const int style = items.at(first + 3).toInt(&styleRead);
    // A font sized in pixels reports a point size of -1, so its stored items are refused here. On
    // failure the target font is not touched.
    if (!sizeRead || !weightRead || !styleRead || size <= 0 || weight < 0 || weight > 99)
        return false;
    *font = QFont(items.at(first), size, weight, style != 0);
    return true;
}

//! Whether the colour a stored variant holds has a spec the toolkit knows. The toolkit reads a
//! colour's spec from the file as it stands, and a colour of another spec may not even be
//! copied; its own writer hands that spec back without looking at it.
bool holdsKnownColorSpec(const QVariant &stored)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The cast is unchecked, so the caller must have made sure that the variant holds a QColor.
    // Streaming through the reference avoids a copy, and the spec is the first byte written.
    out << *static_cast<const QColor *>(stored.constData());
    QDataStream in(bytes);
    qint8 spec = QColor::Invalid;
    in >> spec;
    // Invalid comes before Rgb in the enum, so a colour without a spec is refused as well.
    return in.status() == QDataStream::Ok && spec >= QColor::Rgb && spec <= QColor::ExtendedRgb;
}

} // namespace

StoredValues::StoredValues(const QSettings &settings) : m_settings(settings)
{ }

bool StoredValues::flag(const QString &key, bool byDefault) const
{
    const QVariant stored = m_settings.value(key);
    if (stored.userType() == QMetaType::Bool)
        return stored.toBool();
    // An INI file gives a boolean back as text, so words and digits count too: " TRUE " reads as
    // true, while "yes" gives the default.
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return byDefault;
}

int StoredValues::number(const QString &key, int byDefault, int lowest, int highest) const
{
    bool read = false;
    const int stored = m_settings.value(key).toString().trimmed().toInt(&read);
    // A number out of range is not clamped: with limits 1 and 100, a stored 101 gives the default,
    // just like text that is no number.
    return read && stored >= lowest && stored <= highest ? stored : byDefault;
}

QVariant StoredValues::value(const QString &key) const
{
    return m_settings.value(key);
}

QString StoredValues::text(const QString &key, const QString &byDefault) const
{
    const QVariant stored = m_settings.value(key);
    return stored.userType() == QMetaType::QString ? stored.toString() : byDefault;
}

QStringList StoredValues::texts(const QString &key) const
{
    const QVariant stored = m_settings.value(key);
    // QSettings reads a list of one item back from an INI file as a plain text, so a single text
    // counts as a list of one.
    const int type = stored.userType();
    return type == QMetaType::QStringList || type == QMetaType::QString ? stored.toStringList()
                                                                        : QStringList();
}

QColor StoredValues::color(const QString &key, const QColor &byDefault) const
{
    const QVariant stored = m_settings.value(key);
    QColor color;
    if (stored.userType() == QMetaType::QColor) {
        // The spec has to be checked first, because value() copies the colour.
        if (holdsKnownColorSpec(stored))
            color = stored.value<QColor>();
    } else if (stored.userType() == QMetaType::QString && QColor::isValidColor(stored.toString()))
        color = QColor(stored.toString());
    return color.isValid() ? color : byDefault;
}

void StoredValues::fonts(const QString &key, const QList<QFont *> &fonts) const
{
    const QStringList items = m_settings.value(key).toStringList();
    // Three fonts need exactly 12 items; with 11 or 16 none of them changes.
    if (items.size() != fonts.size() * itemsPerFont)
        return;
    // All fonts are read before the first is assigned, so one bad item cannot leave the set half
    // changed.
    QList<QFont> read;
    for (int first = 0; first < items.size(); first += itemsPerFont) {
        QFont font;
        if (!fontFrom(items, first, &font))
            return;
        read << font;
    }
    for (int i = 0; i < fonts.size(); ++i)
        *fonts.at(i) = read.at(i);
}

QStringList StoredValues::fontItems(const QList<QFont> &fonts)
{
    // The style is stored as its number, and fontFrom() takes any number but 0 as italic.
    QStringList items;
    for (const QFont &font : fonts)
        items << font.family() << QString::number(font.pointSize())
              << QString::number(font.weight()) << QString::number(int(font.style()));
    return items;
}
