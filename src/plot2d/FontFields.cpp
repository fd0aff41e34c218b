/*
 * Writes a font as six text fields and reads them back; both methods rely on the same field order.
 */
#include "plot2d/FontFields.h"

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QStringList FontFields::write(const QFont &font)
{
    // A size of 10.5 is written as 11.
    return {font.family(),
            QString::number(qRound(font.pointSizeF())),
            QString::number(font.weight()),
            flag(font.italic()),
            flag(font.underline()),
            flag(font.strikeOut())};
}

QFont FontFields::read(const QStringList &fields, int first)
{
    // A missing number is an empty string here, which toInt() makes 0.
    QFont font(fields.value(first), fields.value(first + 1).toInt(),
               fields.value(first + 2).toInt(), fields.value(first + 3).toInt() != 0);
    font.setUnderline(fields.value(first + 4).toInt() != 0);
    font.setStrikeOut(fields.value(first + 5).toInt() != 0);
    return font;
}
