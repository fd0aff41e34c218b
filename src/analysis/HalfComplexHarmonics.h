#ifndef HALFCOMPLEXHARMONICS_H
#define HALFCOMPLEXHARMONICS_H

#include <cstddef>

//! Zeroes, from element \a first on, the elements of the half-complex array \a y of \a n values
//! whose harmonic \a removed picks; \a removed is asked about the frequency k * \a unit of
//! harmonic k. Element 0 is frequency 0, elements 2k - 1 and 2k are the real and imaginary
//! parts of harmonic k, and for an even \a n element n - 1 is the real Nyquist term, so both
//! parts of a harmonic always go together.
template <typename Removed>
void removeHarmonics(double *y, size_t n, double unit, size_t first, Removed removed)
{
    for (size_t i = first; i < n; ++i) {
        if (removed(unit * double((i + 1) / 2)))
            y[i] = 0.0;
    }
}

#endif // HALFCOMPLEXHARMONICS_H
