#ifndef RESULTCURVE_H
#define RESULTCURVE_H

#include "app/ApplicationWindow.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include <QString>

// The curve that an operation drew as the only one in the graph window \a name of \a main;
// null when there is no such window or it holds something else.
inline DataCurve *onlyResultCurve(const ApplicationWindow &main, const QString &name)
{
    auto *plot = qobject_cast<MultiLayer *>(main.window(name));
    if (!plot || !plot->activeGraph() || plot->activeGraph()->curves() != 1)
        return nullptr;
    return dynamic_cast<DataCurve *>(plot->activeGraph()->curve(0));
}

#endif // RESULTCURVE_H
