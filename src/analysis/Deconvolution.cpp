/*
 * Divides the signal's spectrum by the response's through the base class's transform path, after
 * refusing a response whose spectrum has zeros.
 */
#include "analysis/Deconvolution.h"

Deconvolution::Deconvolution(AnalysisHost *parent, Table *table, const QString &signalColName,
                             const QString &responseColName)
    : Convolution(parent, table, signalColName, responseColName)
{
    setObjectName(tr("Deconvolution"));
}

void Deconvolution::output()
{
    if (hasZeros(responseSpectrum(yData.data(), responseSize, paddedSize))) {
        showWarning(
            tr("The spectrum of the response has zeros: the deconvolution would divide by zero, "
               "operation aborted!"));
        initError = true;
        return;
    }
    // Without memory for the padding the result is empty, and publishResult then writes nothing.
    publishResult(transformedSignal(-1));
}
