#ifndef PLOTWIZARDHOST_H
#define PLOTWIZARDHOST_H

class Graph3D;
class QString;
class Table;

/**
 * \brief What the plot wizard asks of its parent, the main window, for the 3D plots it builds:
 * the worksheets its curves name and new, empty 3D plot windows.
 */
class PlotWizardHost
{
public:
    virtual ~PlotWizardHost() = default;

    //! The worksheet named as \a name up to its first "_"; null when there is none.
    virtual Table *table(const QString &name) const = 0;
    //! A new 3D plot window without data, named, registered and shown.
    virtual Graph3D *newPlot3D() = 0;
};

#endif // PLOTWIZARDHOST_H
