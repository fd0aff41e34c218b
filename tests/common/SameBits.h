#ifndef SAMEBITS_H
#define SAMEBITS_H

#include <cstring>

//! Whether \a a and \a b are the same number bit for bit: -0 is not 0, and NaN is NaN.
inline bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

#endif // SAMEBITS_H
