/*
 * Supplies the profile and names that make MultiPeakFit a one-peak Gauss fit.
 */
#include "analysis/GaussFit.h"

MultiPeakFit::SinglePeak GaussFit::model()
{
    return {Gauss, QStringLiteral("Gauss"), tr("Gauss")};
}
