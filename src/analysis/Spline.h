#ifndef SPLINE_H
#define SPLINE_H

#include <gsl/gsl_spline.h>

/**
 * \brief A linear, natural cubic or Akima spline through a set of points, with the look-up
 * accelerator that its evaluations share.
 *
 * The method codes are those of Interpolation::InterpolationMethod. The points must be given
 * in strictly ascending x and be at least minimumPoints() of them; a spline is only valued
 * and integrated inside their x range.
 */
class Spline
{
public:
    //! Whether \a method is one of the codes 0 (linear), 1 (cubic) and 2 (Akima).
    static bool isKnownMethod(int method);
    //! The fewest points a spline of a known \a method can be laid through.
    static int minimumPoints(int method);

    //! The spline of a known \a method through the \a count points \a x, \a y, which it reads
    //! only while it is being made.
    Spline(int method, const double *x, const double *y, int count);
    ~Spline();
    Spline(const Spline &) = delete;
    Spline &operator=(const Spline &) = delete;

    double value(double x) const;
    //! The area under the spline from \a a to \a b.
    double integral(double a, double b) const;

private:
    gsl_spline *m_spline;
    gsl_interp_accel *m_accelerator;
};

#endif // SPLINE_H
