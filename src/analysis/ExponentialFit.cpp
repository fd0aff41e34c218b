#include "analysis/ExponentialFit.h"

#include "analysis/FitModels.h"

ExponentialFit::ExponentialFit(AnalysisHost *parent, Graph *graph, bool growth)
    : ExponentialSumFit(parent, graph,
                        growth ? QStringLiteral("ExpGrowth") : QStringLiteral("ExpDecay"), growth)
{
    functionF = exp_f;
    functionD = exp_d;
    functionDf = exp_df;
    functionFdf = exp_fdf;
    explanation = growth ? tr("Exponential growth") : tr("Exponential decay");
    formula = growth ? QStringLiteral("y0+A*exp(x/t)") : QStringLiteral("y0+A*exp(-x/t)");
    setParameters(
        {QStringLiteral("A"), QStringLiteral("t"), QStringLiteral("y0")},
        {tr("(amplitude)"), growth ? tr("(lifetime)") : tr("(e-folding time)"), tr("(offset)")});
}

ExponentialFit::ExponentialFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                               bool growth)
    : ExponentialFit(parent, graph, growth)
{
    setDataFromCurve(curveTitle);
}

ExponentialFit::ExponentialFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                               double start, double end, bool growth)
    : ExponentialFit(parent, graph, growth)
{
    setDataFromCurve(curveTitle, start, end);
}
