#ifndef INTERVAL_H
#define INTERVAL_H

#include "core/IntervalBase.h"

/**
 * \brief A closed interval of integer rows, as columns use for invalid, masked and formula rows.
 *
 * An interval keeps the ends it is built with; one whose start exceeds its end holds no row.
 */
template <typename T>
class Interval : public IntervalBase<T>
{
public:
    Interval(T start, T end) : IntervalBase<T>(start, end) {}

    bool touches(const Interval<T> &other) const override
    {
        return this->start() == other.end() + 1 || other.start() == this->end() + 1;
    }
};

#endif // INTERVAL_H
