#ifndef FITWIZARDHOST_H
#define FITWIZARDHOST_H

class QString;
struct FitSettings;

/**
 * \brief What the fit wizard asks of its parent, the main window, beyond what every analysis
 * asks: the folder whose libraries it offers as fit models, which the user may change for as
 * long as the program runs, and the keeping of the fit options the user applies.
 */
class FitWizardHost
{
public:
    virtual ~FitWizardHost() = default;

    //! The folder of the fit plug-ins, as an absolute path.
    virtual QString fitPluginsFolder() const = 0;
    virtual void setFitPluginsFolder(const QString &folder) = 0;
    //! Takes \a fit as the fit options, which the next writing of the settings stores.
    virtual void setFitSettings(const FitSettings &fit) = 0;
    //! Writes every user setting to the settings store.
    virtual void saveSettings() = 0;
};

#endif // FITWIZARDHOST_H
