/*
 * Describes the sum of three decays to the fit as one Model, built afresh on each call.
 */
#include "analysis/ThreeExpFit.h"

#include "analysis/FitModels.h"

Fit::Model ThreeExpFit::model()
{
    // Names and explanations pair by position, amplitude before lifetime and the offset last:
    // reordering one list would mislabel parameters.
    return {QStringLiteral("ExpDecay"),
            tr("Exponential decay"),
            QStringLiteral("A1*exp(-x/t1)+A2*exp(-x/t2)+A3*exp(-x/t3)+y0"),
            {QStringLiteral("A1"), QStringLiteral("t1"), QStringLiteral("A2"), QStringLiteral("t2"),
             QStringLiteral("A3"), QStringLiteral("t3"), QStringLiteral("y0")},
            {tr("(first amplitude)"), tr("(first lifetime)"), tr("(second amplitude)"),
             tr("(second lifetime)"), tr("(third amplitude)"), tr("(third lifetime)"),
             tr("(offset)")},
            exp3_f,
            exp3_d,
            exp3_df,
            exp3_fdf};
}
