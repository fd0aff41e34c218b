#ifndef PERCENTILEPAGE_H
#define PERCENTILEPAGE_H

#include <QWidget>

class BoxCurve;
class ColorBox;
class QCheckBox;
class QSpinBox;
class SymbolBox;

/**
 * \brief The "Percentile" page of the plot details dialog: the markers a box curve draws at
 * its maximum, 99th percentile, mean, 1st percentile and minimum, with their common size,
 * fill and edge.
 *
 * A choice in one of its combo boxes, or a click on "Fill Color", asks for the page to be
 * applied at once (applyRequested()).
 */
class PercentilePage : public QWidget
{
    Q_OBJECT

public:
    explicit PercentilePage(QWidget *parent = nullptr);

    void load(const BoxCurve *curve);
    void apply(BoxCurve *curve) const;

signals:
    void applyRequested();

private slots:
    void fillBoxSymbols();

private:
    SymbolBox *m_max;
    SymbolBox *m_p99;
    SymbolBox *m_mean;
    SymbolBox *m_p1;
    SymbolBox *m_min;
    QSpinBox *m_size;
    QCheckBox *m_fill;
    ColorBox *m_fillColor;
    ColorBox *m_edgeColor;
    QSpinBox *m_edgeWidth;
};

#endif // PERCENTILEPAGE_H
