#include "settings/Plot2DSettings.h"

#include <QSettings>

Plot2DSettings Plot2DSettings::read(QSettings &settings)
{
    Plot2DSettings plot;
    settings.beginGroup(QStringLiteral("2DPlots"));
    settings.beginGroup(QStringLiteral("Curves"));
    plot.defaultCurveStyle = settings.value(QStringLiteral("Style"), plot.defaultCurveStyle).toInt();
    plot.defaultCurveLineWidth = settings.value(QStringLiteral("LineWidth"), plot.defaultCurveLineWidth).toInt();
    plot.defaultSymbolSize = settings.value(QStringLiteral("SymbolSize"), plot.defaultSymbolSize).toInt();
    settings.endGroup();
    settings.beginGroup(QStringLiteral("General"));
    plot.autoscale = settings.value(QStringLiteral("Autoscale"), plot.autoscale).toBool();
    plot.autoScaleFonts = settings.value(QStringLiteral("AutoScaleFonts"), plot.autoScaleFonts).toBool();
    plot.autoResizeLayers = settings.value(QStringLiteral("AutoResizeLayers"), plot.autoResizeLayers).toBool();
    plot.scaleLayersOnPrint = settings.value(QStringLiteral("ScaleLayersOnPrint"), plot.scaleLayersOnPrint).toBool();
    plot.printCropmarks = settings.value(QStringLiteral("PrintCropmarks"), plot.printCropmarks).toBool();
    settings.endGroup();
    settings.endGroup();
    return plot;
}
