#ifndef CURVESYMBOLPAGE_H
#define CURVESYMBOLPAGE_H

#include <QWidget>

class ColorBox;
class Graph;
class QCheckBox;
class QSpinBox;
class QwtPlotCurve;
class SymbolBox;

/**
 * \brief The "Symbol" page of the plot details dialog: the style, size, fill and edge of the
 * symbol drawn at every point of a curve.
 *
 * The size shown is half the symbol's width: a shown size s draws symbols of 2s + 1 pixels.
 * A choice in one of its combo boxes, or a click on "Fill Color", asks for the page to be
 * applied at once (applyRequested()).
 */
class CurveSymbolPage : public QWidget
{
    Q_OBJECT

public:
    explicit CurveSymbolPage(QWidget *parent = nullptr);

    //! A curve without symbol shows "No Symbol" and leaves the other controls as they are.
    void load(const QwtPlotCurve *curve);
    bool hasSymbol() const;
    //! The first symbol, filled: what a curve that just got symbols shows.
    void selectFirstSymbol();
    //! Gives the curve at \a index of \a layer the symbol of the page.
    void apply(Graph *layer, int index) const;

signals:
    void applyRequested();

private slots:
    void fillSymbols();

private:
    SymbolBox *m_style;
    QSpinBox *m_size;
    QCheckBox *m_fill;
    ColorBox *m_fillColor;
    ColorBox *m_edgeColor;
    QSpinBox *m_edgeWidth;
};

#endif // CURVESYMBOLPAGE_H
