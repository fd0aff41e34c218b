#ifndef MARKERDEFAULTSGROUP_H
#define MARKERDEFAULTSGROUP_H

#include "plot2d/MarkerDefaults.h"

class SettingsTable;

/**
 * \brief Reads and writes the look of new texts and lines of 2D layers, in the settings
 * groups "2DPlots/Legend" and "2DPlots/Arrows".
 *
 * The text font is kept with the other fonts of 2D layers, under "2DPlots/General/Fonts".
 */
struct MarkerDefaultsGroup {
    //! The keys bound to \a defaults; what is missing or out of range gives the default of a
    //! new MarkerDefaults, but for two keys: the legend background takes the alpha of
    //! "Transparency", whatever the colour held, 0 without a readable one, and a "LineStyle" of
    //! a name the program does not write is the dot line.
    static SettingsTable table(MarkerDefaults *defaults);
};

#endif // MARKERDEFAULTSGROUP_H
