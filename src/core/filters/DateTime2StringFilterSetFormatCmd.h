/*
 * Makes a format change undoable by handing FieldSwapCmd the getter and the setter of the format.
 * applyFormat() is private, so the filter has to keep this class as a friend.
 */
#ifndef DATETIME2STRINGFILTERSETFORMATCMD_H
#define DATETIME2STRINGFILTERSETFORMATCMD_H

#include "core/FieldSwapCmd.h"
#include "core/filters/DateTime2StringFilter.h"

//! Sets the format in which a date-time-to-text filter shows its cells.
class DateTime2StringFilterSetFormatCmd
    : public FieldSwapCmd<DateTime2StringFilter, QString, &DateTime2StringFilter::format,
                          &DateTime2StringFilter::applyFormat>
{
public:
    DateTime2StringFilterSetFormatCmd(DateTime2StringFilter *target, const QString &format)
        : FieldSwapCmd(target, format)
    {
        // The format fills %2 in the first wording but %1 in the second.
        setText(target->settingText(QObject::tr("%1: set date-time format to %2"),
                                    QObject::tr("set date-time format to %1"), format));
    }
};

#endif // DATETIME2STRINGFILTERSETFORMATCMD_H
