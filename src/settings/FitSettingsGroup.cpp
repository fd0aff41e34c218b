/*
 * Binds the fields of the given FitSettings to keys under "Fitting/", each with its default and,
 * for numbers, the range allowed. The table works on the addresses passed here, so the FitSettings
 * must outlive it.
 */
#include "settings/FitSettingsGroup.h"

#include "settings/SettingsTable.h"
#include "widgets/ColorBox.h"

SettingsTable FitSettingsGroup::table(FitSettings *fit)
{
    // The defaults come from a fresh object, so they do not depend on what fit holds at the time
    // of the call.
    const FitSettings initial;
    const QString group = QStringLiteral("Fitting/");
    SettingsTable table;
    // PeaksColor is an index from 0: with 10 predefined colours the last valid one would be 9,
    // hence the count minus one.
    table
        .number(group + QLatin1String("OutputPrecision"), &fit->outputPrecision,
                initial.outputPrecision, 0, 99)
        .flag(group + QLatin1String("PasteResultsToPlot"), &fit->pasteResultsToPlot,
              initial.pasteResultsToPlot)
        .flag(group + QLatin1String("WriteResultsToLog"), &fit->writeResultsToLog,
              initial.writeResultsToLog)
        .flag(group + QLatin1String("GenerateFunction"), &fit->generateFunction,
              initial.generateFunction)
        .number(group + QLatin1String("Points"), &fit->points, initial.points, 0, 1000000)
        .flag(group + QLatin1String("GeneratePeakCurves"), &fit->generatePeakCurves,
              initial.generatePeakCurves)
        .number(group + QLatin1String("PeaksColor"), &fit->peaksColor, initial.peaksColor, 0,
                ColorBox::numPredefinedColors() - 1)
        .flag(group + QLatin1String("ScaleErrors"), &fit->scaleErrors, initial.scaleErrors)
        .flag(group + QLatin1String("TwoPointsLinearFit"), &fit->twoPointsLinearFit,
              initial.twoPointsLinearFit);
    return table;
}
