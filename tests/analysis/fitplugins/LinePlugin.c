/*
 * A fit plug-in of the straight line a*x+b for the tests of plug-in fits. Built once for each
 * case, with macros that leave out exports or change the texts:
 * NO_FUNCTION_D, NO_NAME, NO_PARAMETERS, NO_EXPLANATIONS, PARAMETERS_TEXT, EXPLANATIONS_TEXT.
 */

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <stdint.h>

/* The entry points receive this block as an untyped pointer, so field order and widths must match
   what the caller lays out. X, Y and sigma are read up to index n - 1. */
struct PluginData {
    uint32_t n;
    uint32_t p;
    const double *X;
    const double *Y;
    const double *sigma;
};

#ifndef PARAMETERS_TEXT
#define PARAMETERS_TEXT "a,b"
#endif
#ifndef EXPLANATIONS_TEXT
#define EXPLANATIONS_TEXT "(slope),(offset)"
#endif

double function_eval(double x, double *params)
{
    return params[0] * x + params[1];
}

int function_f(const gsl_vector *params, void *data, gsl_vector *f)
{
    const struct PluginData *d = data;
    double par[2] = {gsl_vector_get(params, 0), gsl_vector_get(params, 1)};
    /* Model minus data in units of sigma: with a = 2, b = 1, the point (3, 5) and sigma 0.5 give
       (7 - 5) / 0.5 = 4. A sigma of 0 would divide by zero. */
    for (uint32_t i = 0; i < d->n; ++i)
        gsl_vector_set(f, i, (function_eval(d->X[i], par) - d->Y[i]) / d->sigma[i]);
    return 0;
}

#ifndef NO_FUNCTION_D
/* Sums the squares of the same residuals that function_f stores, so the two formulas must change
   together. */
double function_d(const gsl_vector *params, void *data)
{
    const struct PluginData *d = data;
    double par[2] = {gsl_vector_get(params, 0), gsl_vector_get(params, 1)};
    double sum = 0;
    for (uint32_t i = 0; i < d->n; ++i) {
        const double r = (function_eval(d->X[i], par) - d->Y[i]) / d->sigma[i];
        sum += r * r;
    }
    return sum;
}
#endif

int function_df(const gsl_vector *params, void *data, gsl_matrix *J)
{
    (void)params;
    const struct PluginData *d = data;
    for (uint32_t i = 0; i < d->n; ++i) {
        /* Derivatives of the residual by a and by b, in the order of params. The model is linear
           in both, so the parameter values do not enter. */
        gsl_matrix_set(J, i, 0, d->X[i] / d->sigma[i]);
        gsl_matrix_set(J, i, 1, 1 / d->sigma[i]);
    }
    return 0;
}

int function_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J)
{
    function_f(params, data, f);
    return function_df(params, data, J);
}

#ifndef NO_PARAMETERS
const char *parameters(void)
{
    return PARAMETERS_TEXT;
}
#endif

#ifndef NO_EXPLANATIONS
const char *explanations(void)
{
    return EXPLANATIONS_TEXT;
}
#endif

#ifndef NO_NAME
const char *name(void)
{
    return "Line";
}
#endif

const char *function(void)
{
    return "a*x+b";
}
