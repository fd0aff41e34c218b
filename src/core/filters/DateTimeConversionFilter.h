#ifndef DATETIMECONVERSIONFILTER_H
#define DATETIMECONVERSIONFILTER_H

#include "core/filters/ConversionFilter.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

/**
 * \brief A conversion of cells of the data type \a Input into date-times.
 *
 * The date and the time of a row are those of its date-time, so that a conversion only says
 * which date-time a cell stands for.
 */
template <Kelvaro::ColumnDataType Input>
class DateTimeConversionFilter : public ConversionFilter<Input, Kelvaro::TypeQDateTime>
{
public:
    QDate dateAt(int row) const override { return this->dateTimeAt(row).date(); }
    QTime timeAt(int row) const override { return this->dateTimeAt(row).time(); }
};

#endif // DATETIMECONVERSIONFILTER_H
