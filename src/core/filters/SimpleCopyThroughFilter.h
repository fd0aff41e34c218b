#ifndef SIMPLECOPYTHROUGHFILTER_H
#define SIMPLECOPYTHROUGHFILTER_H

#include "core/filters/AbstractSimpleFilter.h"

/**
 * \brief A simple filter whose output is its input unchanged, masks included.
 *
 * Text columns read and write their texts through it.
 */
class SimpleCopyThroughFilter : public AbstractSimpleFilter
{
    Q_OBJECT

public:
    bool isMaskedAt(int row) const override;
    bool isMasked(const Interval<int> &i) const override;
    QList<Interval<int>> maskedIntervals() const override;

protected slots:
    void inputMaskingAboutToChange(const AbstractColumn *source) override;
    void inputMaskingChanged(const AbstractColumn *source) override;
};

#endif // SIMPLECOPYTHROUGHFILTER_H
