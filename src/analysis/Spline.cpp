/*
 * Wraps a GSL spline and its accelerator; one switch from method code to GSL type serves the
 * check, the point minimum and the construction.
 */
#include "analysis/Spline.h"

#include <gsl/gsl_interp.h>

namespace {

const gsl_interp_type *splineType(int method)
{
    switch (method) {
    case 0:
        return gsl_interp_linear;
    case 1:
        return gsl_interp_cspline;
    case 2:
        return gsl_interp_akima;
    default:
        return nullptr;
    }
}

} // namespace

bool Spline::isKnownMethod(int method)
{
    return splineType(method) != nullptr;
}

int Spline::minimumPoints(int method)
{
    return int(gsl_interp_type_min_size(splineType(method)));
}

Spline::Spline(int method, const double *x, const double *y, int count)
    : m_spline(gsl_spline_alloc(splineType(method), size_t(count))),
      m_accelerator(gsl_interp_accel_alloc())
{
    gsl_spline_init(m_spline, x, y, size_t(count));
}

Spline::~Spline()
{
    gsl_spline_free(m_spline);
    gsl_interp_accel_free(m_accelerator);
}

// Const, yet GSL stores the last interval found in the accelerator, so one object must not be
// evaluated from two threads at once.
double Spline::value(double x) const
{
    return gsl_spline_eval(m_spline, x, m_accelerator);
}

double Spline::integral(double a, double b) const
{
    return gsl_spline_eval_integ(m_spline, a, b, m_accelerator);
}
