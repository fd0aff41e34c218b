#ifndef CURVELINEPAGE_H
#define CURVELINEPAGE_H

#include <QWidget>

class ColorBox;
class Graph;
class PatternBox;
class PenStyleBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QwtPlotCurve;

/**
 * \brief The "Line" page of the plot details dialog, "Pattern" for bars, histograms and
 * boxes: how the points are connected, the line's style, width and colour, and the fill below
 * the curve.
 *
 * A choice in one of its combo boxes, or a click on the fill check box, asks for the page to
 * be applied at once (applyRequested()).
 */
class CurveLinePage : public QWidget
{
    Q_OBJECT

public:
    explicit CurveLinePage(QWidget *parent = nullptr);

    //! Shows \a curve, recorded by its layer as \a type; a curve connected in none of the
    //! ways the page offers shows no "Connect" entry.
    void load(const QwtPlotCurve *curve, int type);
    //! The "Connect" entry: 0 no line, 1 lines, 2 sticks, 3 steps, 4 dots, 5 spline, 6 steps
    //! rising first; -1 for none.
    int connectIndex() const;
    void setConnectIndex(int index);
    void setConnectEnabled(bool on);
    //! Whether curves of \a type, bars, histograms and boxes, are drawn without connection.
    static bool drawsNoConnection(int type);
    //! Gives the curve at \a index of \a layer the connection, fill and pen of the page.
    void apply(Graph *layer, int index) const;

signals:
    void applyRequested();

private:
    QComboBox *m_connect;
    PenStyleBox *m_style;
    QSpinBox *m_width;
    ColorBox *m_color;
    QGroupBox *m_fill;
    ColorBox *m_areaColor;
    PatternBox *m_pattern;
};

#endif // CURVELINEPAGE_H
