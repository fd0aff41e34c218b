#include "settings/Plot3DSettings.h"

#include "settings/StoredValues.h"

#include <QSettings>

#include <iterator>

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

void Plot3DSettings::read(QSettings &settings)
{
    const StoredValues stored(settings);
    settings.beginGroup(QStringLiteral("3DPlots"));
    legend = stored.flag(QStringLiteral("Legend"), legend);
    projection = stored.flag(QStringLiteral("Projection"), projection);
    smoothMesh = stored.flag(QStringLiteral("Antialiasing"), smoothMesh);
    resolution = stored.number(QStringLiteral("Resolution"), resolution, 1, 100);
    orthogonal = stored.flag(QStringLiteral("Orthogonal"), orthogonal);
    autoscale = stored.flag(QStringLiteral("Autoscale"), autoscale);
    stored.fonts(QStringLiteral("Fonts"), {&titleFont, &numbersFont, &axesFont});
    colorNames.clear();
    settings.beginGroup(QStringLiteral("Colors"));
    for (const ColorKey &color : colorKeys)
        colorNames << stored.color(QLatin1String(color.key), color.byDefault).name();
    settings.endGroup();
    settings.endGroup();
}

void Plot3DSettings::write(QSettings &settings) const
{
    settings.beginGroup(QStringLiteral("3DPlots"));
    settings.setValue(QStringLiteral("Legend"), legend);
    settings.setValue(QStringLiteral("Projection"), projection);
    settings.setValue(QStringLiteral("Antialiasing"), smoothMesh);
    settings.setValue(QStringLiteral("Resolution"), resolution);
    settings.setValue(QStringLiteral("Orthogonal"), orthogonal);
    settings.setValue(QStringLiteral("Autoscale"), autoscale);
    settings.setValue(QStringLiteral("Fonts"),
                      StoredValues::fontItems({titleFont, numbersFont, axesFont}));
    settings.beginGroup(QStringLiteral("Colors"));
    for (int i = 0; i < colorNames.size() && i < int(std::size(colorKeys)); ++i)
        settings.setValue(QLatin1String(colorKeys[i].key), colorNames.at(i));
    settings.endGroup();
    settings.endGroup();
}
