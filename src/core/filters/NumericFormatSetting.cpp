/*
 * Turns a stored setting of uncertain type into one of five format letters, and builds the
 * defaults of new numeric columns on that. A setting that does not read is replaced by a default,
 * with no error reported.
 */
#include "core/filters/NumericFormatSetting.h"

#include <QSettings>
#include <QVariant>

namespace {

bool isFormatLetter(int code)
{
    return code == 'e' || code == 'E' || code == 'f' || code == 'g' || code == 'G';
}

} // namespace

char NumericFormatSetting::letter(const QVariant &stored, char byDefault)
{
    // -1 is the code of no letter, so text that is neither a number nor a single character ends at
    // the default.
    int code = -1;
    if (stored.userType() == QMetaType::QChar) {
        code = stored.toChar().unicode();
    } else {
        const QString text = stored.toString();
        bool number = false;
        // The number is tried before the single character: "103" gives 'g', while "7" counts as
        // code 7, which is no format letter, and gives the default.
        const int value = text.toInt(&number);
        if (number)
            code = value;
        else if (text.size() == 1)
            code = text.at(0).unicode();
    }
    // The cast loses nothing, as the accepted codes are all ASCII.
    return isFormatLetter(code) ? char(code) : byDefault;
}

NumericFormatSetting::ColumnDefaults NumericFormatSetting::columnDefaults()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvaro"),
                       QStringLiteral("Kelvaro"));
    settings.beginGroup(QStringLiteral("General"));
    bool ok = false;
    int digits = settings.value(QStringLiteral("DecimalDigits"), 14).toInt(&ok);
    if (!ok)
        digits = 14;
    return {letter(settings.value(QStringLiteral("DefaultNumericFormat")), 'f'), digits};
}
