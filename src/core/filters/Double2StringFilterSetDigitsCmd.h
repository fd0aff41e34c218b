/*
 * Makes a change of the digits undoable by giving FieldSwapCmd numDigits() to read and
 * applyNumDigits() to write. The latter is private, so the filter declares this class a friend.
 */
#ifndef DOUBLE2STRINGFILTERSETDIGITSCMD_H
#define DOUBLE2STRINGFILTERSETDIGITSCMD_H

#include "core/FieldSwapCmd.h"
#include "core/filters/Double2StringFilter.h"

//! Sets the number of digits of a number-to-text filter.
class Double2StringFilterSetDigitsCmd
    : public FieldSwapCmd<Double2StringFilter, int, &Double2StringFilter::numDigits,
                          &Double2StringFilter::applyNumDigits>
{
public:
    Double2StringFilterSetDigitsCmd(Double2StringFilter *target, int digits)
        : FieldSwapCmd(target, digits)
    {
        // The number is turned into text first because the format command shares settingText()
        // with a text argument.
        setText(target->settingText(QObject::tr("%1: set decimal digits to %2"),
                                    QObject::tr("set decimal digits to %1"),
                                    QString::number(digits)));
    }
};

#endif // DOUBLE2STRINGFILTERSETDIGITSCMD_H
