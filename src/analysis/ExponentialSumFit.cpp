#include "analysis/ExponentialSumFit.h"

#include <gsl/gsl_matrix.h>

ExponentialSumFit::ExponentialSumFit(AnalysisHost *parent, Graph *graph, const QString &name,
                                     bool growth)
    : Fit(parent, graph, name),
      isGrowth(growth)
{
}

void ExponentialSumFit::storeCustomFitResults(const double *par)
{
    Fit::storeCustomFitResults(par);
    const double sign = isGrowth ? -1.0 : 1.0;
    // Amplitudes and rates alternate; the offset after the last rate stays as it is. The
    // covariance of the times is that of the rates carried through t = sign / l to first
    // order: row and column of each time are multiplied by dt/dl = -sign / l^2.
    for (int i = 1; i < parameterCount - 1; i += 2) {
        fitResults[size_t(i)] = sign / par[i];
        const double slope = -sign / (par[i] * par[i]);
        gsl_vector_view row = gsl_matrix_row(covariance.get(), size_t(i));
        gsl_vector_view column = gsl_matrix_column(covariance.get(), size_t(i));
        gsl_vector_scale(&row.vector, slope);
        gsl_vector_scale(&column.vector, slope);
    }
}

