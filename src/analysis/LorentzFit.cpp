#include "analysis/LorentzFit.h"

LorentzFit::LorentzFit(AnalysisHost *parent, Graph *graph) : MultiPeakFit(parent, graph, Lorentz, 1)
{
    setSinglePeakTexts(QStringLiteral("Lorentz"), tr("Lorentz"));
}

LorentzFit::LorentzFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle)
    : LorentzFit(parent, graph)
{
    setDataFromCurve(curveTitle);
}

LorentzFit::LorentzFit(AnalysisHost *parent, Graph *graph, const QString &curveTitle, double start,
                       double end)
    : LorentzFit(parent, graph)
{
    setDataFromCurve(curveTitle, start, end);
}
