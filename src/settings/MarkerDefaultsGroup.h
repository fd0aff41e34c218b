#ifndef MARKERDEFAULTSGROUP_H
#define MARKERDEFAULTSGROUP_H

#include "plot2d/MarkerDefaults.h"

class QSettings;

/**
 * \brief Reads and writes the look of new texts and lines of 2D layers, in the settings
 * groups "2DPlots/Legend" and "2DPlots/Arrows".
 *
 * The text font is kept with the other fonts of 2D layers, under "2DPlots/General/Fonts".
 */
struct MarkerDefaultsGroup {
    //! Into \a defaults, which keep what is missing or out of range, but for two keys: the
    //! legend background takes the alpha of "Transparency", whatever the colour held, 0 without
    //! a readable one, and a "LineStyle" of a name the program does not write is the dot
    //! line.
    static void read(QSettings &settings, MarkerDefaults *defaults);
    static void write(QSettings &settings, const MarkerDefaults &defaults);
};

#endif // MARKERDEFAULTSGROUP_H
