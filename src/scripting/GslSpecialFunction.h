#ifndef GSLSPECIALFUNCTION_H
#define GSLSPECIALFUNCTION_H

#include <gsl/gsl_errno.h>
#include <gsl/gsl_sf_result.h>

#include <cmath>
#include <limits>

/**
 * \brief Turns GSL's special functions into the plain functions of doubles that a parser calls.
 *
 * Each wrapper calls the status-returning form of the function with GSL's error handler
 * switched off for that call, since the default handler ends the program on a domain error
 * or an underflow; the status then decides what the formula sees. Static members only.
 */
class GslSpecialFunction
{
public:
    enum Failure {
        //! Any status but success gives NaN, underflow included.
        FailureIsNaN,
        //! A failure gives the value GSL sets for it: NaN on a domain error, 0 on underflow,
        //! infinity on overflow, as the value-returning forms do.
        FailureIsGslValue
    };

    template <Failure failure, auto function>
    static double unary(double x)
    {
        return call<failure>(function, x);
    }

    template <Failure failure, auto function>
    static double binary(double a, double b)
    {
        return call<failure>(function, a, b);
    }

    //! A function of an integer order and x: the order is \a n truncated towards zero.
    template <Failure failure, auto function>
    static double ofOrder(double x, double n)
    {
        int order;
        if (!truncate(n, &order))
            return std::numeric_limits<double>::quiet_NaN();
        return call<failure>(function, order, x);
    }

    //! A function of nu and an index counted from 1: the index is \a s truncated towards zero.
    template <Failure failure, auto function>
    static double ofIndex(double nu, double s)
    {
        unsigned int index;
        if (!truncate(s, &index))
            return std::numeric_limits<double>::quiet_NaN();
        return call<failure>(function, nu, index);
    }

private:
    GslSpecialFunction() = delete;

    template <Failure failure, typename Function, typename... Args>
    static double call(Function function, Args... args)
    {
        // A function that fails without filling in its result still yields NaN.
        gsl_sf_result result{std::numeric_limits<double>::quiet_NaN(), 0.0};
        gsl_error_handler_t *previous = gsl_set_error_handler_off();
        const int status = function(args..., &result);
        gsl_set_error_handler(previous);
        if (failure == FailureIsNaN && status != GSL_SUCCESS)
            return std::numeric_limits<double>::quiet_NaN();
        return result.val;
    }

    //! False for NaN, infinities and values outside the range of \a Integer, whose
    //! conversion would be undefined.
    template <typename Integer>
    static bool truncate(double value, Integer *result)
    {
        const double whole = std::trunc(value);
        if (!(whole >= std::numeric_limits<Integer>::min()
              && whole <= std::numeric_limits<Integer>::max()))
            return false;
        *result = static_cast<Integer>(whole);
        return true;
    }
};

#endif // GSLSPECIALFUNCTION_H
