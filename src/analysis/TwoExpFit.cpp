/*
 * Describes the sum of two decays to the fit as one Model.
 */
#include "analysis/TwoExpFit.h"

#include "analysis/FitModels.h"

Fit::Model TwoExpFit::model()
{
    // Both lists run A1, t1, A2, t2, y0: a name and its explanation share an index.
    return {QStringLiteral("ExpDecay"),
            tr("Exponential decay"),
            QStringLiteral("A1*exp(-x/t1)+A2*exp(-x/t2)+y0"),
            {QStringLiteral("A1"), QStringLiteral("t1"), QStringLiteral("A2"), QStringLiteral("t2"),
             QStringLiteral("y0")},
            {tr("(first amplitude)"), tr("(first lifetime)"), tr("(second amplitude)"),
             tr("(second lifetime)"), tr("(offset)")},
            exp2_f,
            exp2_d,
            exp2_df,
            exp2_fdf};
}
