#ifndef PATTERNBOX_H
#define PATTERNBOX_H

#include <QComboBox>

/**
 * \brief A combo box offering the 14 fill patterns of bars, areas and backgrounds.
 *
 * Project files store a fill pattern as its index in this fixed table, whose order differs from
 * the order of the toolkit's brush styles.
 */
class PatternBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PatternBox(QWidget *parent = nullptr);

    //! The brush style of the current item; Qt::SolidPattern when none is current.
    Qt::BrushStyle selectedPattern() const;
    //! Selects the item of \a style, or the first item ("Solid") when the table lacks it.
    void setPattern(Qt::BrushStyle style);

    //! The index of \a style; 0 when the table lacks it (for instance Qt::NoBrush).
    static int patternIndex(Qt::BrushStyle style);
    //! The brush style at \a index; Qt::SolidPattern outside the table.
    static Qt::BrushStyle brushStyle(int index);
};

#endif // PATTERNBOX_H
