#ifndef COLORBOX_H
#define COLORBOX_H

#include <QColor>
#include <QComboBox>

/**
 * \brief A combo box offering the program's 24 named colours.
 *
 * The static look-ups convert between a colour and its index in the fixed table. Project files
 * store curve and text colours as these indices, so an index must keep meaning the same colour.
 */
class ColorBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ColorBox(QWidget *parent = nullptr);

    //! The colour of the current item; black when none is current.
    QColor color() const;
    //! Selects the item of \a color, or the first item (black) when the table lacks it.
    void setColor(const QColor &color);

    //! The table colour at \a index; black outside the table.
    static QColor color(int index);
    //! The first index whose colour equals \a color; numPredefinedColors() when there is none.
    static int colorIndex(const QColor &color);
    static bool isValidColor(const QColor &color);
    static int numPredefinedColors();
};

#endif // COLORBOX_H
