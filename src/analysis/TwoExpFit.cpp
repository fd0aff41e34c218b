#include "analysis/TwoExpFit.h"

#include "analysis/FitModels.h"

TwoExpFit::TwoExpFit(AnalysisHost *parent, Graph *graph)
    : ExponentialSumFit(parent, graph, QStringLiteral("ExpDecay"), false)
{
    functionF = exp2_f;
    functionD = exp2_d;
    functionDf = exp2_df;
    functionFdf = exp2_fdf;
    explanation = tr("Exponential decay");
    formula = QStringLiteral("A1*exp(-x/t1)+A2*exp(-x/t2)+y0");
    setParameters({QStringLiteral("A1"), QStringLiteral("t1"), QStringLiteral("A2"),
                   QStringLiteral("t2"), QStringLiteral("y0")},
                  {tr("(first amplitude)"), tr("(first lifetime)"), tr("(second amplitude)"),
                   tr("(second lifetime)"), tr("(offset)")});
}

TwoExpFit::TwoExpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : TwoExpFit(parent, graph)
{
    setDataFromCurve(curveTitle);
}

TwoExpFit::TwoExpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                     double end)
    : TwoExpFit(parent, graph)
{
    setDataFromCurve(curveTitle, start, end);
}
