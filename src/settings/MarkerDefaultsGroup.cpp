/*
 * Binds the look of new texts and lines to their settings keys. Plain fields use the table's
 * ready-made entries; the legend background and the line style need entries of their own, each
 * made of the keys concerned and functions that read, write and reset the value. These functions
 * work on the given object through pointers, so it must outlive the table.
 */
#include "settings/MarkerDefaultsGroup.h"

#include "plot2d/Graph.h"
#include "settings/SettingsTable.h"
#include "settings/StoredValues.h"

#include <QSettings>

namespace {

// The upper bound of "Transparency", which holds an alpha despite its name: 0 is fully
// transparent, 255 fully opaque.
constexpr int opaque = 255;
constexpr int widest = 100;

} // namespace

SettingsTable MarkerDefaultsGroup::table(MarkerDefaults *defaults)
{
    // The functions below run after this one has returned, so they capture copies of these
    // defaults and of the key texts, not references.
    const MarkerDefaults initial;
    const QString legend = QStringLiteral("2DPlots/Legend/");
    const QString arrows = QStringLiteral("2DPlots/Arrows/");
    const QString background = legend + QLatin1String("BackgroundColor");
    const QString transparency = legend + QLatin1String("Transparency");
    const QString lineStyle = arrows + QLatin1String("LineStyle");
    LineLook *line = &defaults->line;
    SettingsTable table;
    table
        .number(legend + QLatin1String("FrameStyle"), &defaults->textFrameStyle,
                initial.textFrameStyle, 0, 2)
        .color(legend + QLatin1String("TextColor"), &defaults->textColor, initial.textColor)
        // The alpha is a setting of its own: without it the background is transparent,
        // whatever alpha the colour was stored with.
        .add({{background, transparency},
              [=](const StoredValues &stored) {
                  QColor color = stored.color(background, initial.textBackground);
                  // A stored 128 gives the colour alpha 128; with the key missing the alpha
                  // becomes 0, even if the colour itself was stored with 200.
                  color.setAlpha(stored.number(transparency, 0, 0, opaque));
                  defaults->textBackground = color;
              },
              [=](QSettings &settings) {
                  settings.setValue(background, defaults->textBackground);
                  // Written beside the colour because reading replaces the colour's own alpha with
                  // this number.
                  settings.setValue(transparency, defaults->textBackground.alpha());
              },
              [=] {
                  // The default keeps its own alpha here, while a read with both keys missing
                  // gives the same colour with alpha 0.
                  defaults->textBackground = initial.textBackground;
              }})
        .number(arrows + QLatin1String("Width"), &line->width, initial.line.width, 1, widest)
        .colorName(arrows + QLatin1String("Color"), &line->color, initial.line.color)
        .number(arrows + QLatin1String("HeadLength"), &line->headLength, initial.line.headLength, 0,
                widest)
        .number(arrows + QLatin1String("HeadAngle"), &line->headAngle, initial.line.headAngle, 0,
                90)
        .flag(arrows + QLatin1String("HeadFill"), &line->filledHead, initial.line.filledHead)
        // Only the five names that the program writes; any other reads as the dot line, also
        // the toolkit's styles that draw no line or a pattern of their own.
        .add({{lineStyle},
              [=](const StoredValues &stored) {
                  // The null text passed as the default lets a missing key be told from a stored
                  // name, so that it gives the default style and not the dot line.
                  const QString name = stored.text(lineStyle, QString());
                  if (name.isNull()) {
                      line->style = initial.line.style;
                      return;
                  }
                  const Qt::PenStyle style = Graph::getPenStyle(name);
                  // The name is checked by a round trip: it counts only if the style found for it
                  // is written under exactly the same name. A name that getPenStyle() turned into
                  // some other style comes back different and is rejected.
                  line->style = Graph::penStyleName(style) == name ? style : Qt::DotLine;
              },
              [=](QSettings &settings) {
                  settings.setValue(lineStyle, Graph::penStyleName(line->style));
              },
              [=] {
                  line->style = initial.line.style;
              }});
    return table;
}
