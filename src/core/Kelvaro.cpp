/*
 * Supplies fixed version and contact texts and translates between enumeration values and their
 * keys. Both translations first look the enumeration up by name through findEnum(), and an invalid
 * QMetaEnum from there selects their fallback result.
 */
#include "core/Kelvaro.h"

#include <QMetaEnum>

namespace {

constexpr int majorVersion = 0;
constexpr int minorVersion = 0;
constexpr int patchVersion = 1;

QMetaEnum findEnum(const QString &enumName)
{
    const QMetaObject &meta = Kelvaro::staticMetaObject;
    const QByteArray name = enumName.toLatin1();
    // Starting at the offset skips enumerations inherited from QObject, so a name can match just
    // those declared in Kelvaro itself.
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i) {
        const QMetaEnum candidate = meta.enumerator(i);
        if (name == candidate.name())
            return candidate;
    }
    return QMetaEnum();
}

} // namespace

int Kelvaro::version()
{
    return 1;
}

QString Kelvaro::versionString()
{
    return QStringLiteral("Kelvaro %1.%2.%3").arg(majorVersion).arg(minorVersion).arg(patchVersion);
}

QString Kelvaro::displayVersion()
{
    return QStringLiteral("0.01A");
}

QString Kelvaro::extraVersion()
{
    return QStringLiteral("-alpha");
}

QString Kelvaro::releaseDateString()
{
    return QStringLiteral("March 10, 2016");
}

QString Kelvaro::authorContactString()
{
    return QStringLiteral("The Kelvaro developers <developers@kelvaro.org>");
}

QString Kelvaro::bugTrackerUrl()
{
    return QStringLiteral("https://bugs.kelvaro.org/");
}

QString Kelvaro::enumValueToKey(int value, const QString &enumName)
{
    const QMetaEnum metaEnum = findEnum(enumName);
    if (!metaEnum.isValid())
        return QStringLiteral("invalid");
    // For a value without a key valueToKey() gives null, which becomes a null string here, not
    // "invalid".
    return QString::fromLatin1(metaEnum.valueToKey(value));
}

int Kelvaro::enumKeyToValue(const QString &key, const QString &enumName)
{
    const QMetaEnum metaEnum = findEnum(enumName);
    if (!metaEnum.isValid())
        return -1;
    // QMetaEnum::keyToValue also accepts scoped keys such as "Kelvaro::xErr", so the keys
    // are compared one by one.
    const QByteArray wanted = key.toLatin1();
    // The index counts keys and is not the value: in ColumnMode, "Month" is found at index 2 and
    // returns 4.
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        if (wanted == metaEnum.key(i))
            return metaEnum.value(i);
    }
    return -1;
}
