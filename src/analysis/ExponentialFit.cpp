/*
 * Describes a single exponential term to the fitting base classes and takes the curve's points;
 * growth and decay differ in their texts and in the flag handed to ExponentialSumFit.
 */
#include "analysis/ExponentialFit.h"

#include "analysis/FitModels.h"

Fit::Model ExponentialFit::model(bool growth)
{
    // The order A, t, y0 matters: the base class turns every second parameter from a rate into a
    // time and leaves the last alone. Both directions share the same solver functions because the
    // sign of the rate tells them apart: a decay rate of 0.5 and a growth rate of -0.5 are both
    // stored as t = 2.
    return {growth ? QStringLiteral("ExpGrowth") : QStringLiteral("ExpDecay"),
            growth ? tr("Exponential growth") : tr("Exponential decay"),
            growth ? QStringLiteral("y0+A*exp(x/t)") : QStringLiteral("y0+A*exp(-x/t)"),
            {QStringLiteral("A"), QStringLiteral("t"), QStringLiteral("y0")},
            {tr("(amplitude)"), growth ? tr("(lifetime)") : tr("(e-folding time)"), tr("(offset)")},
            exp_f,
            exp_d,
            exp_df,
            exp_fdf};
}

ExponentialFit::ExponentialFit(AnalysisHost *parent, Graph *graph, bool growth)
    : ExponentialSumFit(parent, graph, model(growth), growth)
{ }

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
    setDataFromCurve(CurveRange(curveTitle, start, end));
}
