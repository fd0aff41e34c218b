#ifndef MARKERDEFAULTS_H
#define MARKERDEFAULTS_H

#include <QColor>
#include <QFont>

/**
 * \brief The look that new texts and new lines of a 2D layer start with, as the main window
 * keeps it for every layer it makes or reads.
 */
struct MarkerDefaults
{
    //! 0 no frame, 1 rectangle, 2 rectangle with shadow.
    int textFrameStyle = 1;
    QFont textFont;
    QColor textColor = Qt::black;
    QColor textBackground = Qt::white;

    int lineWidth = 1;
    QColor lineColor = Qt::black;
    Qt::PenStyle lineStyle = Qt::SolidLine;
    //! In pixels.
    int headLength = 4;
    //! In degrees.
    int headAngle = 45;
    bool filledHead = true;
};

#endif // MARKERDEFAULTS_H
