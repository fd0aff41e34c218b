#ifndef FITSETTINGSGROUP_H
#define FITSETTINGSGROUP_H

#include "analysis/FitSettings.h"

class SettingsTable;

/**
 * \brief Reads and writes the fit options in the settings group "Fitting".
 */
struct FitSettingsGroup {
    //! The keys bound to \a fit; a missing key, or a value out of the range the program
    //! offers, gives the default of a new FitSettings.
    static SettingsTable table(FitSettings *fit);
};

#endif // FITSETTINGSGROUP_H
