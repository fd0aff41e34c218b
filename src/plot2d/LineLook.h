#ifndef LINELOOK_H
#define LINELOOK_H

#include <QColor>

/**
 * \brief How a line marker of a 2D layer is drawn: its pen and its arrow heads.
 */
struct LineLook {
    //! In pixels.
    int width = 1;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
    //! In pixels.
    int headLength = 4;
    //! In degrees.
    int headAngle = 45;
    bool filledHead = true;

    bool operator==(const LineLook &other) const
    {
        return width == other.width && color == other.color && style == other.style
               && headLength == other.headLength && headAngle == other.headAngle
               && filledHead == other.filledHead;
    }
};

#endif // LINELOOK_H
