#include "analysis/Deconvolution.h"

Deconvolution::Deconvolution(AnalysisHost *parent, Table *table, const QString &signalColName,
                             const QString &responseColName)
    : Convolution(parent, table, signalColName, responseColName)
{
    setObjectName(tr("Deconvolution"));
}

void Deconvolution::output()
{
    publishResult(transformedSignal(-1));
}
