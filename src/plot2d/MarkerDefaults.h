#ifndef MARKERDEFAULTS_H
#define MARKERDEFAULTS_H

#include "plot2d/LineLook.h"

#include <QColor>

/**
 * \brief The look that new texts and new lines of a 2D layer start with, as the main window
 * keeps it for every layer it makes or reads; the texts' font is kept with the other fonts
 * of 2D layers.
 */
struct MarkerDefaults {
    //! 0 no frame, 1 rectangle, 2 rectangle with shadow.
    int textFrameStyle = 1;
    QColor textColor = Qt::black;
    //! White, and fully transparent until the user chooses an alpha.
    QColor textBackground = QColor(255, 255, 255, 0);
    LineLook line;
};

#endif // MARKERDEFAULTS_H
