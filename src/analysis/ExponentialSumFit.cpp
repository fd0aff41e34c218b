#include "analysis/ExponentialSumFit.h"

#include <gsl/gsl_matrix.h>

#include <algorithm>

ExponentialSumFit::ExponentialSumFit(AnalysisHost *parent, Graph *graph, const Model &model,
                                     bool growth)
    : Fit(parent, graph, model), isGrowth(growth)
{ }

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

void ExponentialSumFit::guessInitialValues()
{
    if (yData.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(yData.cbegin(), yData.cend());
    for (int i = 0; i + 1 < parameterCount; i += 2) {
        initialGuesses[size_t(i)] = parameterCount == 3 ? *highest - *lowest : 1.0;
        initialGuesses[size_t(i) + 1] = isGrowth ? -1.0 : 1.0;
    }
    initialGuesses.back() = *lowest;
}
