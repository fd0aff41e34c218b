#ifndef SYMBOLBOX_H
#define SYMBOLBOX_H

#include <QComboBox>

#include <qwt_symbol.h>

/**
 * \brief A combo box offering the 16 plot symbol styles that curves can use.
 *
 * Project files store a curve's symbol as its index in this fixed table, which is the Qwt style
 * value plus one; the static look-ups convert between the two.
 */
class SymbolBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SymbolBox(QWidget *parent = nullptr);

    //! The style of the current item; NoSymbol when none is current.
    QwtSymbol::Style selectedSymbol() const;
    //! Selects the item of \a style, or the first item ("No Symbol") when the table lacks it.
    void setStyle(QwtSymbol::Style style);

    //! The table style at \a index; NoSymbol outside the table.
    static QwtSymbol::Style style(int index);
    //! The index of \a style; 0 when the table lacks it.
    static int symbolIndex(QwtSymbol::Style style);
};

#endif // SYMBOLBOX_H
