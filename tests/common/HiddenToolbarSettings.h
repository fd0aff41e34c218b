#ifndef HIDDENTOOLBARSETTINGS_H
#define HIDDENTOOLBARSETTINGS_H

#include <QSettings>

// Stores every toolbar as hidden, so that a main window built afterwards leaves its View
// toggles unchecked as its form does; without a setting the toolbars show.
inline void storeToolbarsHidden()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("View"));
    for (const char *key : {"FileToolbar", "EditToolbar", "GraphToolbar", "PlotToolbar",
                            "TableToolbar", "MatrixPlotToolbar", "3DSurfacePlotToolbar"})
        settings.setValue(QLatin1String(key), false);
}

#endif // HIDDENTOOLBARSETTINGS_H
