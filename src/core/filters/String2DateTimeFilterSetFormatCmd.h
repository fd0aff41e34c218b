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
        if (const AbstractAspect *column = target->parentAspect())
            setText(QObject::tr("%1: set date-time format to %2").arg(column->name(), format));
        else
            setText(QObject::tr("set date-time format to %1").arg(format));
    }
};

#endif // STRING2DATETIMEFILTERSETFORMATCMD_H
