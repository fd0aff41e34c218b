/*
 * Describes the Boltzmann model to the fit and derives its starting values from the loaded points.
 */
#include "analysis/SigmoidalFit.h"

#include "analysis/FitModels.h"

#include <algorithm>

Fit::Model SigmoidalFit::model()
{
    return {
        QStringLiteral("Boltzmann"),
        tr("Boltzmann (Sigmoidal) Fit"),
        QStringLiteral("(A1-A2)/(1+exp((x-x0)/dx))+A2"),
        {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("x0"), QStringLiteral("dx")},
        {tr("(init value)"), tr("(final value)"), tr("(center)"), tr("(time constant)")},
        boltzmann_f,
        boltzmann_d,
        boltzmann_df,
        boltzmann_fdf};
}

void SigmoidalFit::guessInitialValues()
{
    if (pointCount <= 0)
        return;
    const auto [smallest, largest] = std::minmax_element(yData.cbegin(), yData.cend());
    // In the order of the parameter names: 11 points with y from 2 to 9 give A1 = 2, A2 = 9, x0 =
    // xData[5].
    initialGuesses = {*smallest, *largest, xData[size_t(pointCount / 2)], 1.0};
}
