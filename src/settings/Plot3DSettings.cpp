/*
 * Binds the defaults for 3D plots to their settings keys and supplies the default colours. One
 * array of colour keys drives both the list of default names and the colour bindings, so a
 * position means the same colour in each. The table that comes back points into the Plot3DSettings
 * object it was asked of, so that object has to outlive it.
 */
#include "settings/Plot3DSettings.h"

#include "settings/SettingsTable.h"

namespace {

//! The keys of the colours and their defaults, in the order of Plot3DSettings::ColorIndex.
struct ColorKey {
    const char *key;
    Qt::GlobalColor byDefault;
};

const ColorKey colorKeys[] = {
    {"MaxData", Qt::blue}, {"Labels", Qt::black},  {"Mesh", Qt::black}, {"Grid", Qt::black},
    {"MinData", Qt::red},  {"Numbers", Qt::black}, {"Axes", Qt::black}, {"Background", Qt::white},
};

} // namespace

QStringList Plot3DSettings::defaultColorNames()
{
    QStringList names;
    for (const ColorKey &color : colorKeys)
        names << QColor(color.byDefault).name();
    return names;
}

SettingsTable Plot3DSettings::table()
{
    // A fresh object supplies the defaults, so they are stated only in the header.
    const Plot3DSettings initial;
    const QString group = QStringLiteral("3DPlots/");
    SettingsTable table;
    table.flag(group + QLatin1String("Legend"), &legend, initial.legend)
        .flag(group + QLatin1String("Projection"), &projection, initial.projection)
        .flag(group + QLatin1String("Antialiasing"), &smoothMesh, initial.smoothMesh)
        .number(group + QLatin1String("Resolution"), &resolution, initial.resolution, 1, 100)
        .flag(group + QLatin1String("Orthogonal"), &orthogonal, initial.orthogonal)
        .flag(group + QLatin1String("Autoscale"), &autoscale, initial.autoscale)
        .fonts(group + QLatin1String("Fonts"), {&titleFont, &numbersFont, &axesFont});
    // One name for every colour key, whatever list was given.
    const QStringList defaults = defaultColorNames();
    // The list needs its final size before the loop below takes the addresses of its elements.
    // Three given names, for example, are kept and defaults 3 to 7 follow them.
    colorNames = colorNames.mid(0, defaults.size());
    while (colorNames.size() < defaults.size())
        colorNames << defaults.at(colorNames.size());
    for (int i = 0; i < defaults.size(); ++i)
        table.colorName(group + QLatin1String("Colors/") + QLatin1String(colorKeys[i].key),
                        &colorNames[i], colorKeys[i].byDefault);
    return table;
}
