#ifndef CONVERSIONFILTER_H
#define CONVERSIONFILTER_H

#include "core/Kelvaro.h"
#include "core/column/AbstractColumn.h"
#include "core/filters/AbstractSimpleFilter.h"

/**
 * \brief A simple filter that turns cells of the data type \a Input into cells of the data
 * type \a Output: it gives \a Output and takes no input of another type.
 *
 * The conversions differ here only in their types; each one adds the readers of its output.
 */
template <Kelvaro::ColumnDataType Input, Kelvaro::ColumnDataType Output>
class ConversionFilter : public AbstractSimpleFilter
{
public:
    Kelvaro::ColumnDataType dataType() const override { return Output; }

protected:
    bool inputAcceptable(int, const AbstractColumn *source) const override
    {
        return source->dataType() == Input;
    }
};

#endif // CONVERSIONFILTER_H
