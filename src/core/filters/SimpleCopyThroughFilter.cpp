/*
 * Hands mask questions to the input at port 0 under the same row numbers, and repeats the input's
 * mask notices as signals of the output. Without an input no row counts as masked.
 */
#include "core/filters/SimpleCopyThroughFilter.h"

#include "core/column/AbstractColumn.h"

bool SimpleCopyThroughFilter::isMaskedAt(int row) const
{
    return input(0) ? input(0)->isMaskedAt(row) : false;
}

bool SimpleCopyThroughFilter::isMasked(const Interval<int> &i) const
{
    return input(0) ? input(0)->isMasked(i) : false;
}

QList<Interval<int>> SimpleCopyThroughFilter::maskedIntervals() const
{
    return input(0) ? input(0)->maskedIntervals() : QList<Interval<int>>();
}

void SimpleCopyThroughFilter::inputMaskingAboutToChange(const AbstractColumn *)
{
    emitOutputSignal(&AbstractColumn::maskingAboutToChange);
}

void SimpleCopyThroughFilter::inputMaskingChanged(const AbstractColumn *)
{
    emitOutputSignal(&AbstractColumn::maskingChanged);
}
