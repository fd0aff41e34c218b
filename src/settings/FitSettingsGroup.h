#ifndef FITSETTINGSGROUP_H
#define FITSETTINGSGROUP_H

#include "analysis/FitSettings.h"

class QSettings;

/**
 * \brief Reads and writes the fit options in the settings group "Fitting".
 */
struct FitSettingsGroup {
    //! The group below the one \a settings has open; a missing key, or a value out of the
    //! range the program offers, keeps its default.
    static FitSettings read(QSettings &settings);
    static void write(QSettings &settings, const FitSettings &fit);
};

#endif // FITSETTINGSGROUP_H
