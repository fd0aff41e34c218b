#include "analysis/GaussAmpFit.h"

#include "analysis/FitModels.h"

GaussAmpFit::GaussAmpFit(AnalysisHost *parent, Graph *graph)
    : Fit(parent, graph, QStringLiteral("GaussAmp"))
{
    functionF = gauss_amp_f;
    functionD = gauss_amp_d;
    functionDf = gauss_amp_df;
    functionFdf = gauss_amp_fdf;
    explanation = tr("GaussAmp Fit");
    formula = QStringLiteral("y0+A*exp(-(x-xc)^2/(2*w^2))");
    setParameters(
        {QStringLiteral("y0"), QStringLiteral("A"), QStringLiteral("xc"), QStringLiteral("w")},
        {tr("(offset)"), tr("(height)"), tr("(center)"), tr("(width)")});
}

GaussAmpFit::GaussAmpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : GaussAmpFit(parent, graph)
{
    setDataFromCurve(curveTitle);
}

GaussAmpFit::GaussAmpFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle,
                         double start, double end)
    : GaussAmpFit(parent, graph)
{
    setDataFromCurve(curveTitle, start, end);
}
