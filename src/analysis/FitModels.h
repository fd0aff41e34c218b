#ifndef FITMODELS_H
#define FITMODELS_H

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

/*
 * The models of the built-in fits, each as the four callbacks that the solvers of Fit take, in
 * GSL's shapes. Every callback receives a FitData record as \a data and the parameters in the
 * order of the model's parameter list:
 *
 * - f: the residuals (model - y) / sigma, one a point, into \a f;
 * - d: the sum of the squared residuals, which the simplex minimises;
 * - df: the Jacobian, one row a point and one column a parameter, each row divided by sigma;
 * - fdf: f and then df.
 *
 * The built-in sets read n, X, Y and sigma of the record, the peak sums also p, and always
 * succeed: a zero sigma or an overflowing exponential only leaves infinities or NaN for the
 * solver to report. The exponential models are solved for the rates l = 1/t of their terms
 * A*exp(-l*x).
 */

// y0 + A*exp(-l*x); parameters A, l, y0.
int exp_f(const gsl_vector *params, void *data, gsl_vector *f);
double exp_d(const gsl_vector *params, void *data);
int exp_df(const gsl_vector *params, void *data, gsl_matrix *J);
int exp_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J);

// y0 + A1*exp(-l1*x) + A2*exp(-l2*x); parameters A1, l1, A2, l2, y0.
int exp2_f(const gsl_vector *params, void *data, gsl_vector *f);
double exp2_d(const gsl_vector *params, void *data);
int exp2_df(const gsl_vector *params, void *data, gsl_matrix *J);
int exp2_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J);

// y0 + A1*exp(-l1*x) + A2*exp(-l2*x) + A3*exp(-l3*x); parameters A1, l1, A2, l2, A3, l3, y0.
int exp3_f(const gsl_vector *params, void *data, gsl_vector *f);
double exp3_d(const gsl_vector *params, void *data);
int exp3_df(const gsl_vector *params, void *data, gsl_matrix *J);
int exp3_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J);

// y0 + A*exp(-(x-xc)^2/(2*w^2)), a Gauss peak of height A; parameters y0, A, xc, w.
int gauss_amp_f(const gsl_vector *params, void *data, gsl_vector *f);
double gauss_amp_d(const gsl_vector *params, void *data);
int gauss_amp_df(const gsl_vector *params, void *data, gsl_matrix *J);
int gauss_amp_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J);

// The sums of N = (p-1)/3 peaks on an offset: peak k owns the parameters 3k, 3k+1 and 3k+2
// (Ak, xck, wk), and y0 is the last one. With p = 1 the model is the constant y0.
//
// Gauss peaks of area Ak: y0 + sum of (Ak*sqrt(2/pi)/wk)*exp(-2*(x-xck)^2/wk^2).
int gauss_multi_peak_f(const gsl_vector *params, void *data, gsl_vector *f);
double gauss_multi_peak_d(const gsl_vector *params, void *data);
int gauss_multi_peak_df(const gsl_vector *params, void *data, gsl_matrix *J);
int gauss_multi_peak_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J);

// Lorentz peaks: y0 + sum of Ak*wk/(4*(x-xck)^2 + wk^2), where Ak is 2/pi times the area.
int lorentz_multi_peak_f(const gsl_vector *params, void *data, gsl_vector *f);
double lorentz_multi_peak_d(const gsl_vector *params, void *data);
int lorentz_multi_peak_df(const gsl_vector *params, void *data, gsl_matrix *J);
int lorentz_multi_peak_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J);

// The Boltzmann sigmoid A2 + (A1-A2)/(1+exp((x-x0)/dx)); parameters A1, A2, x0, dx.
int boltzmann_f(const gsl_vector *params, void *data, gsl_vector *f);
double boltzmann_d(const gsl_vector *params, void *data);
int boltzmann_df(const gsl_vector *params, void *data, gsl_matrix *J);
int boltzmann_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J);

// A formula model: these evaluate nothing themselves but hand the call to the record's fit
// (Fit::formulaResiduals, formulaSumOfSquares and formulaJacobian) and pass on what it gives;
// user_fdf asks for the residuals and then the Jacobian and always succeeds.
int user_f(const gsl_vector *params, void *data, gsl_vector *f);
double user_d(const gsl_vector *params, void *data);
int user_df(const gsl_vector *params, void *data, gsl_matrix *J);
int user_fdf(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J);

#endif // FITMODELS_H
