#include "settings/Plot2DSettings.h"

#include "plot2d/Graph.h"
#include "settings/StoredValues.h"

#include <QSettings>

#include <algorithm>
#include <iterator>

namespace {

// The curve styles that a new curve may take: those the preferences offer.
const int offeredCurveStyles[] = {
    Graph::Line,         Graph::Scatter,       Graph::LineSymbols,     Graph::VerticalDropLines,
    Graph::Spline,       Graph::VerticalSteps, Graph::HorizontalSteps, Graph::Area,
    Graph::VerticalBars, Graph::HorizontalBars};

constexpr int lastTicksStyle = 3;
constexpr int widest = 100;

} // namespace

Plot2DSettings Plot2DSettings::read(QSettings &settings)
{
    Plot2DSettings plot;
    const StoredValues stored(settings);
    settings.beginGroup(QStringLiteral("2DPlots"));
    settings.beginGroup(QStringLiteral("General"));
    plot.title = stored.flag(QStringLiteral("Title"), plot.title);
    plot.allAxes = stored.flag(QStringLiteral("AllAxes"), plot.allAxes);
    plot.canvasFrame = stored.flag(QStringLiteral("CanvasFrame"), plot.canvasFrame);
    plot.canvasFrameWidth =
        stored.number(QStringLiteral("CanvasFrameWidth"), plot.canvasFrameWidth, 0, widest);
    plot.margin = stored.number(QStringLiteral("Margin"), plot.margin, 0, 1000);
    plot.axesBackbones = stored.flag(QStringLiteral("AxesBackbones"), plot.axesBackbones);
    plot.axesLineWidth =
        stored.number(QStringLiteral("AxesLineWidth"), plot.axesLineWidth, 0, widest);
    plot.autoscale = stored.flag(QStringLiteral("Autoscale"), plot.autoscale);
    plot.autoScaleFonts = stored.flag(QStringLiteral("AutoScaleFonts"), plot.autoScaleFonts);
    plot.autoResizeLayers = stored.flag(QStringLiteral("AutoResizeLayers"), plot.autoResizeLayers);
    plot.antialiasing = stored.flag(QStringLiteral("Antialiasing"), plot.antialiasing);
    plot.scaleLayersOnPrint =
        stored.flag(QStringLiteral("ScaleLayersOnPrint"), plot.scaleLayersOnPrint);
    plot.printCropmarks = stored.flag(QStringLiteral("PrintCropmarks"), plot.printCropmarks);
    settings.endGroup();
    settings.beginGroup(QStringLiteral("Curves"));
    const int style = stored.number(QStringLiteral("Style"), plot.defaultCurveStyle, Graph::Line,
                                    Graph::VerticalSteps);
    if (std::find(std::begin(offeredCurveStyles), std::end(offeredCurveStyles), style)
        != std::end(offeredCurveStyles))
        plot.defaultCurveStyle = style;
    plot.defaultCurveLineWidth =
        stored.number(QStringLiteral("LineWidth"), plot.defaultCurveLineWidth, 1, widest);
    // The preferences store twice the size they show, plus one.
    plot.defaultSymbolSize =
        stored.number(QStringLiteral("SymbolSize"), plot.defaultSymbolSize, 1, 2 * widest + 1);
    settings.endGroup();
    settings.beginGroup(QStringLiteral("Ticks"));
    plot.majorTicksStyle =
        stored.number(QStringLiteral("MajTicksStyle"), plot.majorTicksStyle, 0, lastTicksStyle);
    plot.minorTicksStyle =
        stored.number(QStringLiteral("MinTicksStyle"), plot.minorTicksStyle, 0, lastTicksStyle);
    plot.minorTicksLength =
        stored.number(QStringLiteral("MinTicksLength"), plot.minorTicksLength, 0, widest);
    plot.majorTicksLength =
        stored.number(QStringLiteral("MajTicksLength"), plot.majorTicksLength, 0, widest);
    settings.endGroup();
    settings.endGroup();
    return plot;
}

void Plot2DSettings::write(QSettings &settings) const
{
    settings.beginGroup(QStringLiteral("2DPlots"));
    settings.beginGroup(QStringLiteral("General"));
    settings.setValue(QStringLiteral("Title"), title);
    settings.setValue(QStringLiteral("AllAxes"), allAxes);
    settings.setValue(QStringLiteral("CanvasFrame"), canvasFrame);
    settings.setValue(QStringLiteral("CanvasFrameWidth"), canvasFrameWidth);
    settings.setValue(QStringLiteral("Margin"), margin);
    settings.setValue(QStringLiteral("AxesBackbones"), axesBackbones);
    settings.setValue(QStringLiteral("AxesLineWidth"), axesLineWidth);
    settings.setValue(QStringLiteral("Autoscale"), autoscale);
    settings.setValue(QStringLiteral("AutoScaleFonts"), autoScaleFonts);
    settings.setValue(QStringLiteral("AutoResizeLayers"), autoResizeLayers);
    settings.setValue(QStringLiteral("Antialiasing"), antialiasing);
    settings.setValue(QStringLiteral("ScaleLayersOnPrint"), scaleLayersOnPrint);
    settings.setValue(QStringLiteral("PrintCropmarks"), printCropmarks);
    settings.endGroup();
    settings.beginGroup(QStringLiteral("Curves"));
    settings.setValue(QStringLiteral("Style"), defaultCurveStyle);
    settings.setValue(QStringLiteral("LineWidth"), defaultCurveLineWidth);
    settings.setValue(QStringLiteral("SymbolSize"), defaultSymbolSize);
    settings.endGroup();
    settings.beginGroup(QStringLiteral("Ticks"));
    settings.setValue(QStringLiteral("MajTicksStyle"), majorTicksStyle);
    settings.setValue(QStringLiteral("MinTicksStyle"), minorTicksStyle);
    settings.setValue(QStringLiteral("MinTicksLength"), minorTicksLength);
    settings.setValue(QStringLiteral("MajTicksLength"), majorTicksLength);
    settings.endGroup();
    settings.endGroup();
}
