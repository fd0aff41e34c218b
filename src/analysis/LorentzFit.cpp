/*
 * Supplies the profile and names that make MultiPeakFit a one-peak Lorentz fit.
 */
#include "analysis/LorentzFit.h"

MultiPeakFit::SinglePeak LorentzFit::model()
{
    return {Lorentz, QStringLiteral("Lorentz"), tr("Lorentz")};
}
