/*
 * Gives the swap command its getter, format(), and its setter, applyFormat(). The setter must not
 * be setFormat(), which would start another command from inside this one.
 */
#ifndef STRING2DATETIMEFILTERSETFORMATCMD_H
#define STRING2DATETIMEFILTERSETFORMATCMD_H

#include "core/FieldSwapCmd.h"
#include "core/filters/String2DateTimeFilter.h"

//! Sets the format with which a text-to-date-time filter reads first.
class String2DateTimeFilterSetFormatCmd
    : public FieldSwapCmd<String2DateTimeFilter, QString, &String2DateTimeFilter::format,
                          &String2DateTimeFilter::applyFormat>
{
public:
    String2DateTimeFilterSetFormatCmd(String2DateTimeFilter *target, const QString &format)
        : FieldSwapCmd(target, format)
    {
        // The filter builds the label from two patterns, one with places for two values and one
        // for the format alone; target must not be null here.
        setText(target->settingText(QObject::tr("%1: set date-time format to %2"),
                                    QObject::tr("set date-time format to %1"), format));
    }
};

#endif // STRING2DATETIMEFILTERSETFORMATCMD_H
