/*
 * Supplies a straight-line model to the fitting base class as a set of callbacks. The constructor
 * registers them with the parameter names, formula and starting values; each callback then
 * delegates to one shared routine, which computes weighted residuals, their derivatives or both
 * from the fit data.
 */
#ifndef STRAIGHTLINEFIT_H
#define STRAIGHTLINEFIT_H

#include "analysis/Fit.h"
#include "analysis/FitData.h"

#include <gsl/gsl_errno.h>

// The fit of the model a*x + b through the model callbacks, started at (1, 1), solved by the
// iterative solvers as every model of callbacks is.
class StraightLineFit : public Fit
{
public:
    StraightLineFit(AnalysisHost *host, Graph *layer, const QString &name) : Fit(host, layer, name)
    {
        functionF = residuals;
        functionDf = jacobian;
        functionFdf = residualsAndJacobian;
        functionD = sumOfSquares;
        // The order of the names matches the vector indices that evaluate() reads: a is 0, b is 1.
        setParameters({"a", "b"});
        formula = QStringLiteral("a*x+b");
        const double start[] = {1.0, 1.0};
        setInitialGuesses(start);
    }

private:
    // Either output may be null and is then skipped. Each sigma is a divisor and must not be zero.
    // With a = b = 1, the point X = 2, Y = 5, sigma = 2 gives the residual (2 + 1 - 5) / 2 = -1
    // and the Jacobian row (1, 0.5).
    static void evaluate(const gsl_vector *params, void *data, gsl_vector *f, gsl_matrix *J)
    {
        const auto *points = static_cast<const FitData *>(data);
        const double a = gsl_vector_get(params, 0);
        const double b = gsl_vector_get(params, 1);
        for (size_t i = 0; i < points->n; ++i) {
            const double sigma = points->sigma[i];
            if (f)
                gsl_vector_set(f, i, (a * points->X[i] + b - points->Y[i]) / sigma);
            if (J) {
                gsl_matrix_set(J, i, 0, points->X[i] / sigma);
                gsl_matrix_set(J, i, 1, 1.0 / sigma);
            }
        }
    }

    static int residuals(const gsl_vector *params, void *data, gsl_vector *f)
    {
        evaluate(params, data, f, nullptr);
        return GSL_SUCCESS;
    }

    static int jacobian(const gsl_vector *params, void *data, gsl_matrix *J)
    {
        evaluate(params, data, nullptr, J);
        return GSL_SUCCESS;
    }

    static int residualsAndJacobian(const gsl_vector *params, void *data, gsl_vector *f,
                                    gsl_matrix *J)
    {
        evaluate(params, data, f, J);
        return GSL_SUCCESS;
    }

    // Reduces the residuals to one number, so -1 and 2 give 5; the scratch vector is allocated and
    // freed within each call.
    static double sumOfSquares(const gsl_vector *params, void *data)
    {
        const auto *points = static_cast<const FitData *>(data);
        gsl_vector *f = gsl_vector_alloc(points->n);
        evaluate(params, data, f, nullptr);
        double sum = 0.0;
        for (size_t i = 0; i < points->n; ++i)
            sum += gsl_vector_get(f, i) * gsl_vector_get(f, i);
        gsl_vector_free(f);
        return sum;
    }
};

#endif // STRAIGHTLINEFIT_H
