/*
 * Binds the members of this object to the keys of 2D plots, in the groups for general options,
 * curves and ticks. Each entry joins a key, the address of a member and its default; numbers also
 * carry a range, and the curve style a list of permitted values. One table thus describes reading
 * and writing alike, and a new option needs its member and one entry here.
 */
#include "settings/Plot2DSettings.h"

#include "plot2d/Graph.h"
#include "settings/SettingsTable.h"

namespace {

// The curve styles that a new curve may take: those the preferences offer.
const QList<int> offeredCurveStyles = {
    Graph::Line,         Graph::Scatter,       Graph::LineSymbols,     Graph::VerticalDropLines,
    Graph::Spline,       Graph::VerticalSteps, Graph::HorizontalSteps, Graph::Area,
    Graph::VerticalBars, Graph::HorizontalBars};

// The highest tick style accepted, for major and minor ticks alike; the lowest is 0.
constexpr int lastTicksStyle = 3;
// Shared upper bound of the line widths and tick lengths; the bound of the symbol size is derived
// from it.
constexpr int widest = 100;

} // namespace

SettingsTable Plot2DSettings::table()
{
    // Defaults are taken from a new object because the members of this one may already hold other
    // values when the table is made.
    const Plot2DSettings initial;
    const QString general = QStringLiteral("2DPlots/General/");
    const QString curves = QStringLiteral("2DPlots/Curves/");
    const QString ticks = QStringLiteral("2DPlots/Ticks/");
    SettingsTable table;
    // The symbol size runs from 1, a shown size of 0, to 2 * 100 + 1 = 201, a shown size of 100; a
    // shown 3 is stored as 7. The curve style is checked against the list because a range could
    // also let through styles that the preferences do not offer. A curve line is at least 1 wide,
    // whereas the canvas frame and the axes accept 0.
    table.flag(general + QLatin1String("Title"), &title, initial.title)
        .flag(general + QLatin1String("AllAxes"), &allAxes, initial.allAxes)
        .flag(general + QLatin1String("CanvasFrame"), &canvasFrame, initial.canvasFrame)
        .number(general + QLatin1String("CanvasFrameWidth"), &canvasFrameWidth,
                initial.canvasFrameWidth, 0, widest)
        .number(general + QLatin1String("Margin"), &margin, initial.margin, 0, 1000)
        .flag(general + QLatin1String("AxesBackbones"), &axesBackbones, initial.axesBackbones)
        .number(general + QLatin1String("AxesLineWidth"), &axesLineWidth, initial.axesLineWidth, 0,
                widest)
        .flag(general + QLatin1String("Autoscale"), &autoscale, initial.autoscale)
        .flag(general + QLatin1String("AutoScaleFonts"), &autoScaleFonts, initial.autoScaleFonts)
        .flag(general + QLatin1String("AutoResizeLayers"), &autoResizeLayers,
              initial.autoResizeLayers)
        .flag(general + QLatin1String("Antialiasing"), &antialiasing, initial.antialiasing)
        .flag(general + QLatin1String("ScaleLayersOnPrint"), &scaleLayersOnPrint,
              initial.scaleLayersOnPrint)
        .flag(general + QLatin1String("PrintCropmarks"), &printCropmarks, initial.printCropmarks)
        .oneOf(curves + QLatin1String("Style"), &defaultCurveStyle, initial.defaultCurveStyle,
               offeredCurveStyles)
        .number(curves + QLatin1String("LineWidth"), &defaultCurveLineWidth,
                initial.defaultCurveLineWidth, 1, widest)
        // The preferences store twice the size they show, plus one.
        .number(curves + QLatin1String("SymbolSize"), &defaultSymbolSize, initial.defaultSymbolSize,
                1, 2 * widest + 1)
        .number(ticks + QLatin1String("MajTicksStyle"), &majorTicksStyle, initial.majorTicksStyle,
                0, lastTicksStyle)
        .number(ticks + QLatin1String("MinTicksStyle"), &minorTicksStyle, initial.minorTicksStyle,
                0, lastTicksStyle)
        .number(ticks + QLatin1String("MinTicksLength"), &minorTicksLength,
                initial.minorTicksLength, 0, widest)
        .number(ticks + QLatin1String("MajTicksLength"), &majorTicksLength,
                initial.majorTicksLength, 0, widest);
    // The entries point at the members of this very object: it must outlive the table, and a copy
    // of the object needs a table of its own.
    return table;
}
