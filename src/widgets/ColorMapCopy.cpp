/*
 * Rebuilds a linear colour map from what it reveals, sampling the map itself for the colours of
 * its inner stops.
 */
#include "widgets/ColorMapCopy.h"

#include <QColor>
#include <QVector>

#include <qwt_color_map.h>
#include <qwt_interval.h>

QColor colorMapColor(const QwtLinearColorMap &map, double position)
{
    return QColor::fromRgba(map.rgb(QwtInterval(0.0, 1.0), position));
}

QwtLinearColorMap *copyColorMap(const QwtLinearColorMap &map)
{
    auto *copy = new QwtLinearColorMap(map.color1(), map.color2(), map.format());
    copy->setMode(map.mode());
    const QVector<double> stops = map.colorStops();
    // The first and last stops are skipped because the constructor's two colours already set them.
    for (int i = 1; i < stops.size() - 1; ++i)
        copy->addColorStop(stops[i], colorMapColor(map, stops[i]));
    return copy;
}
