#include "analysis/ThreeExpFit.h"

#include "analysis/FitModels.h"

ThreeExpFit::ThreeExpFit(AnalysisHost *parent, Graph *graph)
    : ExponentialSumFit(parent, graph, QStringLiteral("ExpDecay"), false)
{
    functionF = exp3_f;
    functionD = exp3_d;
    functionDf = exp3_df;
    functionFdf = exp3_fdf;
    explanation = tr("Exponential decay");
    formula = QStringLiteral("A1*exp(-x/t1)+A2*exp(-x/t2)+A3*exp(-x/t3)+y0");
    setParameters(
        {QStringLiteral("A1"), QStringLiteral("t1"), QStringLiteral("A2"), QStringLiteral("t2"),
         QStringLiteral("A3"), QStringLiteral("t3"), QStringLiteral("y0")},
        {tr("(first amplitude)"), tr("(first lifetime)"), tr("(second amplitude)"),
         tr("(second lifetime)"), tr("(third amplitude)"), tr("(third lifetime)"), tr("(offset)")});
}

ThreeExpFit::ThreeExpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : ThreeExpFit(parent, graph)
{
    setDataFromCurve(curveTitle);
}

ThreeExpFit::ThreeExpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                         double start, double end)
    : ThreeExpFit(parent, graph)
{
    setDataFromCurve(curveTitle, start, end);
}
