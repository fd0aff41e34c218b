#ifndef FITDATA_H
#define FITDATA_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

class Fit;

/**
 * \brief What every model callback of a fit receives as its data pointer: the points, the
 * standard error of each, and the fit that runs the solve.
 *
 * The solvers fill one record for a solve; the callbacks only read it. Fit plug-ins read the
 * first five fields through a C declaration of their own, so their order and types stay as
 * they are: two unsigned 32-bit counts, then three arrays of n doubles.
 */
struct FitData {
    //! The number of points.
    std::uint32_t n;
    //! The number of parameters.
    std::uint32_t p;
    const double *X;
    const double *Y;
    //! The standard error of each Y; every residual and Jacobian row is divided by it.
    const double *sigma;
    Fit *fit;
};

static_assert(std::is_standard_layout<FitData>::value, "plug-ins read FitData as a C struct");
static_assert(offsetof(FitData, X) == 2 * sizeof(std::uint32_t)
                  && offsetof(FitData, sigma) == offsetof(FitData, X) + 2 * sizeof(double *),
              "plug-ins read n, p, X, Y and sigma at these places");

#endif // FITDATA_H
