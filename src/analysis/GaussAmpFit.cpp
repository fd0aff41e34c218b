/*
 * Describes the peak to the base fit as one model record, whose names and explanations must stay
 * in the parameter order the callbacks use.
 */
#include "analysis/GaussAmpFit.h"

#include "analysis/FitModels.h"

Fit::Model GaussAmpFit::model()
{
    return {QStringLiteral("GaussAmp"),
            tr("GaussAmp Fit"),
            QStringLiteral("y0+A*exp(-(x-xc)^2/(2*w^2))"),
            {QStringLiteral("y0"), QStringLiteral("A"), QStringLiteral("xc"), QStringLiteral("w")},
            {tr("(offset)"), tr("(height)"), tr("(center)"), tr("(width)")},
            gauss_amp_f,
            gauss_amp_d,
            gauss_amp_df,
            gauss_amp_fdf};
}
