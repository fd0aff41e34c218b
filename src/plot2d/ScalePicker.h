#ifndef SCALEPICKER_H
#define SCALEPICKER_H

#include <QObject>
#include <QRect>

class QwtPlot;
class QwtScaleWidget;

/**
 * \brief Turns mouse presses and double clicks on the four axis scales of a plot into signals,
 * and selects an axis title (drawn with a blue frame) or an axis's labels.
 *
 * A scale widget has three regions: the title strip, the band along the canvas where the
 * backbone and ticks are drawn, and the labels between them. Axes are named by the alignment
 * of their scale: 0 bottom, 1 top, 2 left, 3 right.
 */
class ScalePicker : public QObject
{
    Q_OBJECT

public:
    //! Watches the scales of \a plot, which becomes its parent.
    explicit ScalePicker(QwtPlot *plot);

    //! Watches every axis scale the plot has; the layer calls it again after axes come or go.
    void refresh();
    //! Drops the title or labels selection, removing the title's frame.
    void deselect();
    void selectTitle(QwtScaleWidget *scale, bool select = true);
    void selectLabels(QwtScaleWidget *scale, bool select = true);

    bool titleSelected() const { return m_titleSelected; }
    bool labelsSelected() const { return m_labelsSelected; }
    //! The scale whose title or labels are selected; null when nothing is.
    QwtScaleWidget *selectedAxis() const { return m_selectedAxis; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    //! Any left or right press on a scale, before everything else it causes.
    void clicked();
    void axisRightClicked(int alignment);
    void axisTitleRightClicked(int alignment);
    void axisDblClicked(int alignment);
    void xAxisTitleDblClicked();
    void yAxisTitleDblClicked();
    void rightAxisTitleDblClicked();
    void topAxisTitleDblClicked();

private:
    QwtPlot *plot() const;
    //! The scale without its title strip, grown by a pixel on each side.
    static QRect scaleRect(const QwtScaleWidget *scale);
    //! Empty when the title has no text.
    static QRect titleRect(const QwtScaleWidget *scale);
    static QRect backboneRect(const QwtScaleWidget *scale);
    static int titleHeight(const QwtScaleWidget *scale);
    //! The layer's deselection, which includes ours; ours alone on a plot outside a layer.
    void deselectAll();
    void emitTitleDblClicked(int alignment);

    bool m_titleSelected = false;
    bool m_labelsSelected = false;
    QwtScaleWidget *m_selectedAxis = nullptr;
};

#endif // SCALEPICKER_H
