#include "analysis/SigmoidalFit.h"

#include "analysis/FitModels.h"

#include <algorithm>

SigmoidalFit::SigmoidalFit(AnalysisHost *parent, Graph *graph)
    : Fit(parent, graph, QStringLiteral("Boltzmann"))
{
    functionF = boltzmann_f;
    functionD = boltzmann_d;
    functionDf = boltzmann_df;
    functionFdf = boltzmann_fdf;
    explanation = tr("Boltzmann (Sigmoidal) Fit");
    formula = QStringLiteral("(A1-A2)/(1+exp((x-x0)/dx))+A2");
    setParameters(
        {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("x0"), QStringLiteral("dx")},
        {tr("(init value)"), tr("(final value)"), tr("(center)"), tr("(time constant)")});
}

SigmoidalFit::SigmoidalFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : SigmoidalFit(parent, graph)
{
    setDataFromCurve(curveTitle);
}

SigmoidalFit::SigmoidalFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                           double start, double end)
    : SigmoidalFit(parent, graph)
{
    setDataFromCurve(curveTitle, start, end);
}

void SigmoidalFit::guessInitialValues()
{
    if (pointCount <= 0)
        return;
    const auto [smallest, largest] = std::minmax_element(yData.cbegin(), yData.cend());
    initialGuesses = {*smallest, *largest, xData[size_t(pointCount / 2)], 1.0};
}
