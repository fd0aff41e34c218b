#include "settings/MarkerDefaultsGroup.h"

#include "plot2d/Graph.h"
#include "settings/StoredValues.h"

#include <QSettings>

namespace {

constexpr int opaque = 255;
constexpr int widest = 100;

} // namespace

void MarkerDefaultsGroup::read(QSettings &settings, MarkerDefaults *defaults)
{
    const StoredValues stored(settings);
    settings.beginGroup(QStringLiteral("2DPlots"));
    settings.beginGroup(QStringLiteral("Legend"));
    defaults->textFrameStyle =
        stored.number(QStringLiteral("FrameStyle"), defaults->textFrameStyle, 0, 2);
    defaults->textColor = stored.color(QStringLiteral("TextColor"), defaults->textColor);
    defaults->textBackground =
        stored.color(QStringLiteral("BackgroundColor"), defaults->textBackground);
    // The alpha is a setting of its own: without it the background is transparent, whatever
    // alpha the colour was stored with.
    defaults->textBackground.setAlpha(stored.number(QStringLiteral("Transparency"), 0, 0, opaque));
    settings.endGroup();

    LineLook &line = defaults->line;
    settings.beginGroup(QStringLiteral("Arrows"));
    line.width = stored.number(QStringLiteral("Width"), line.width, 1, widest);
    line.color = stored.color(QStringLiteral("Color"), line.color);
    line.headLength = stored.number(QStringLiteral("HeadLength"), line.headLength, 0, widest);
    line.headAngle = stored.number(QStringLiteral("HeadAngle"), line.headAngle, 0, 90);
    line.filledHead = stored.flag(QStringLiteral("HeadFill"), line.filledHead);
    // Only the five names that the program writes; any other reads as the dot line, also the
    // toolkit's styles that draw no line or a pattern of their own.
    if (settings.contains(QStringLiteral("LineStyle"))) {
        const QString styleName = settings.value(QStringLiteral("LineStyle")).toString();
        const Qt::PenStyle style = Graph::getPenStyle(styleName);
        line.style = Graph::penStyleName(style) == styleName ? style : Qt::DotLine;
    }
    settings.endGroup();
    settings.endGroup();
}

void MarkerDefaultsGroup::write(QSettings &settings, const MarkerDefaults &defaults)
{
    settings.beginGroup(QStringLiteral("2DPlots"));
    settings.beginGroup(QStringLiteral("Legend"));
    settings.setValue(QStringLiteral("FrameStyle"), defaults.textFrameStyle);
    settings.setValue(QStringLiteral("TextColor"), defaults.textColor);
    settings.setValue(QStringLiteral("BackgroundColor"), defaults.textBackground);
    settings.setValue(QStringLiteral("Transparency"), defaults.textBackground.alpha());
    settings.endGroup();

    const LineLook &line = defaults.line;
    settings.beginGroup(QStringLiteral("Arrows"));
    settings.setValue(QStringLiteral("Width"), line.width);
    settings.setValue(QStringLiteral("Color"), line.color.name());
    settings.setValue(QStringLiteral("HeadLength"), line.headLength);
    settings.setValue(QStringLiteral("HeadAngle"), line.headAngle);
    settings.setValue(QStringLiteral("HeadFill"), line.filledHead);
    settings.setValue(QStringLiteral("LineStyle"), Graph::penStyleName(line.style));
    settings.endGroup();
    settings.endGroup();
}
