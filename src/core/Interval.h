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
    Interval(T start, T end) : IntervalBase<T>(start, end) { }

    bool touches(const Interval<T> &other) const override
    {
        // Compared without end() + 1, which overflows for an interval that reaches the
        // largest row number.
        return (other.end() < this->start() && this->start() - 1 == other.end())
               || (this->end() < other.start() && other.start() - 1 == this->end());
    }
};

#endif // INTERVAL_H
