#ifndef MARKERDEFAULTSHOST_H
#define MARKERDEFAULTSHOST_H

#include <Qt>

class QColor;
class QFont;

/**
 * \brief What keeps the look of new texts and lines for every layer: the text and line dialogs
 * hand the look they show to their parent through this interface (the main window).
 */
class MarkerDefaultsHost
{
public:
    virtual ~MarkerDefaultsHost() = default;

    //! The look of new texts: frame style (0 none, 1 rectangle, 2 shadow), font, text colour
    //! and background colour, whose alpha is the background's opacity.
    virtual void setLegendDefaultSettings(int frameStyle, const QFont &font,
                                          const QColor &textColor,
                                          const QColor &backgroundColor) = 0;
    //! The look of new lines and arrows.
    virtual void setArrowDefaultSettings(int width, const QColor &color, Qt::PenStyle style,
                                         int headLength, int headAngle, bool fillHead) = 0;
};

#endif // MARKERDEFAULTSHOST_H
