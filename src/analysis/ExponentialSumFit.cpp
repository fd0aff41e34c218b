#include "analysis/ExponentialSumFit.h"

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
    // Amplitudes and rates alternate; the offset after the last rate stays as it is.
    for (int i = 1; i < parameterCount - 1; i += 2)
        fitResults[size_t(i)] = sign / par[i];
}
