#include "settings/FitSettingsGroup.h"

#include "settings/StoredValues.h"
#include "widgets/ColorBox.h"

#include <QSettings>

FitSettings FitSettingsGroup::read(QSettings &settings)
{
    FitSettings fit;
    const StoredValues stored(settings);
    settings.beginGroup(QStringLiteral("Fitting"));
    fit.outputPrecision =
        stored.number(QStringLiteral("OutputPrecision"), fit.outputPrecision, 0, 99);
    fit.pasteResultsToPlot =
        stored.flag(QStringLiteral("PasteResultsToPlot"), fit.pasteResultsToPlot);
    fit.writeResultsToLog = stored.flag(QStringLiteral("WriteResultsToLog"), fit.writeResultsToLog);
    fit.generateFunction = stored.flag(QStringLiteral("GenerateFunction"), fit.generateFunction);
    fit.points = stored.number(QStringLiteral("Points"), fit.points, 0, 1000000);
    fit.generatePeakCurves =
        stored.flag(QStringLiteral("GeneratePeakCurves"), fit.generatePeakCurves);
    fit.peaksColor = stored.number(QStringLiteral("PeaksColor"), fit.peaksColor, 0,
                                   ColorBox::numPredefinedColors() - 1);
    fit.scaleErrors = stored.flag(QStringLiteral("ScaleErrors"), fit.scaleErrors);
    fit.twoPointsLinearFit =
        stored.flag(QStringLiteral("TwoPointsLinearFit"), fit.twoPointsLinearFit);
    settings.endGroup();
    return fit;
}

void FitSettingsGroup::write(QSettings &settings, const FitSettings &fit)
{
    settings.beginGroup(QStringLiteral("Fitting"));
    settings.setValue(QStringLiteral("OutputPrecision"), fit.outputPrecision);
    settings.setValue(QStringLiteral("PasteResultsToPlot"), fit.pasteResultsToPlot);
    settings.setValue(QStringLiteral("WriteResultsToLog"), fit.writeResultsToLog);
    settings.setValue(QStringLiteral("GenerateFunction"), fit.generateFunction);
    settings.setValue(QStringLiteral("Points"), fit.points);
    settings.setValue(QStringLiteral("GeneratePeakCurves"), fit.generatePeakCurves);
    settings.setValue(QStringLiteral("PeaksColor"), fit.peaksColor);
    settings.setValue(QStringLiteral("ScaleErrors"), fit.scaleErrors);
    settings.setValue(QStringLiteral("TwoPointsLinearFit"), fit.twoPointsLinearFit);
    settings.endGroup();
}
