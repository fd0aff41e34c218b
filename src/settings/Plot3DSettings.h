#ifndef PLOT3DSETTINGS_H
#define PLOT3DSETTINGS_H

#include <QColor>
#include <QFont>
#include <QStringList>

class SettingsTable;

/**
 * \brief The user's defaults for new 3D plots, as the main window keeps them in the settings
 * group "3DPlots".
 *
 * New plots take all of them; open plots follow only the mesh smoothing, the projection and
 * the autoscale flag when the defaults change.
 */
struct Plot3DSettings {
    //! The positions of the colours in colorNames.
    enum ColorIndex { MaxData = 0, Labels, Mesh, Grid, MinData, Numbers, Axes, Background };

    bool legend = true;
    //! The data are projected onto the floor.
    bool projection = false;
    bool smoothMesh = true;
    //! Every n-th data point is drawn.
    int resolution = 1;
    bool orthogonal = false;
    bool autoscale = true;
    QFont titleFont;
    QFont numbersFont;
    QFont axesFont;
    //! The "#" names of the colours, by ColorIndex.
    QStringList colorNames = defaultColorNames();

    QColor color(ColorIndex index) const { return QColor(colorNames.value(index)); }

    //! The keys of "3DPlots", bound to these values; a missing key, or a value the program
    //! does not offer, gives the default above, and a missing colour its own default. The
    //! colour list is made one of eight names first.
    SettingsTable table();

    //! Blue for the highest data, red for the lowest, a white background, the rest black.
    static QStringList defaultColorNames();
};

#endif // PLOT3DSETTINGS_H
