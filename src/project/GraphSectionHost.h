#ifndef GRAPHSECTIONHOST_H
#define GRAPHSECTIONHOST_H

#include "matrix/MatrixLookup.h"

class QFont;
class QString;
class Table;
struct MarkerDefaults;
struct Plot2DSettings;

/**
 * \brief What reading the section of a 2D layer asks of the main window: the worksheets and
 * matrices its curves name, the names that windows got instead of those they asked for, and
 * the behaviour and defaults of new layers and markers.
 *
 * The main window implements it, so that the reader does not depend on the main window.
 */
class GraphSectionHost : public MatrixLookup
{
public:
    //! The worksheet named as \a name up to its first "_"; null when there is none.
    virtual Table *table(const QString &name) const = 0;
    //! The name that the first worksheet or matrix that asked for \a asked got instead;
    //! \a asked when none did.
    virtual QString givenWindowName(const QString &asked) const = 0;
    virtual const Plot2DSettings &plot2DSettings() const = 0;
    virtual const MarkerDefaults &markerDefaults() const = 0;
    //! The font of new texts and legends.
    virtual QFont legendFont() const = 0;
};

#endif // GRAPHSECTIONHOST_H
