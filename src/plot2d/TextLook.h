#ifndef TEXTLOOK_H
#define TEXTLOOK_H

#include <QColor>
#include <QFont>

/**
 * \brief How a text marker of a 2D layer is drawn: its frame, its font and its colours.
 */
struct TextLook {
    //! 0 no frame, 1 a rectangle, 2 a rectangle with a shadow.
    int frameStyle = 1;
    QFont font;
    QColor textColor = Qt::black;
    QColor backgroundColor = Qt::white;
};

#endif // TEXTLOOK_H
