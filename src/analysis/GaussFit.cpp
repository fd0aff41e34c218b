#include "analysis/GaussFit.h"

GaussFit::GaussFit(AnalysisHost *parent, Graph *graph) : MultiPeakFit(parent, graph, Gauss, 1)
{
    setSinglePeakTexts(QStringLiteral("Gauss"), tr("Gauss"));
}

GaussFit::GaussFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : GaussFit(parent, graph)
{
    setDataFromCurve(curveTitle);
}

GaussFit::GaussFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                   double end)
    : GaussFit(parent, graph)
{
    setDataFromCurve(curveTitle, start, end);
}
