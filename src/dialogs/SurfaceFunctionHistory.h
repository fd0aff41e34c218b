#ifndef SURFACEFUNCTIONHISTORY_H
#define SURFACEFUNCTIONHISTORY_H

class QString;

/**
 * \brief The keeper of the surface formulas used before, which the surface dialog offers
 * again: the dialog reports every formula it accepts to its parent through this interface.
 */
class SurfaceFunctionHistory
{
public:
    virtual ~SurfaceFunctionHistory() = default;

    //! Puts \a formula at the front of the remembered formulas.
    virtual void updateSurfaceFuncList(const QString &formula) = 0;
};

#endif // SURFACEFUNCTIONHISTORY_H
