/*
 * Makes a change of the format character undoable, with numericFormat() as the getter and
 * applyNumericFormat() as the setter. The setter is private and reachable only because the filter
 * names this class a friend.
 */
#ifndef DOUBLE2STRINGFILTERSETFORMATCMD_H
#define DOUBLE2STRINGFILTERSETFORMATCMD_H

#include "core/FieldSwapCmd.h"
#include "core/filters/Double2StringFilter.h"

//! Sets the numeric format character of a number-to-text filter.
class Double2StringFilterSetFormatCmd
    : public FieldSwapCmd<Double2StringFilter, char, &Double2StringFilter::numericFormat,
                          &Double2StringFilter::applyNumericFormat>
{
public:
    Double2StringFilterSetFormatCmd(Double2StringFilter *target, char format)
        : FieldSwapCmd(target, format)
    {
        // QLatin1Char makes the char a character of text, so 'e' shows as the letter and not as a
        // number.
        setText(target->settingText(QObject::tr("%1: set numeric format to '%2'"),
                                    QObject::tr("set numeric format to '%1'"),
                                    QString(QLatin1Char(format))));
    }
};

#endif // DOUBLE2STRINGFILTERSETFORMATCMD_H
