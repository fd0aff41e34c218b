#ifndef LAYERLOOKPAGE_H
#define LAYERLOOKPAGE_H

#include <QList>
#include <QPointer>
#include <QWidget>

class ColorButton;
class Graph;
class MultiLayer;
class QCheckBox;
class QColor;
class QSpinBox;

/**
 * \brief The "Layer" page of the plot details dialog: frame, margin, background and canvas
 * colours with their opacities, and antialiasing of the selected layer, or of every layer of
 * the graph window while "Apply to all layers" is checked.
 *
 * Its controls act at once, the margin, border width and antialiasing only while the page is
 * the dialog's current one; Apply passes the whole page to every layer.
 */
class LayerLookPage : public QWidget
{
    Q_OBJECT

public:
    explicit LayerLookPage(QWidget *parent = nullptr);

    //! The window whose layers "Apply to all layers" reaches.
    void setWindow(MultiLayer *window);
    //! Shows the look of \a layer, which becomes the one the controls act on.
    void load(Graph *layer);
    bool appliesToAllLayers() const;
    //! Every layer of the window takes the whole page, without a replot.
    void applyToAllLayers();

private slots:
    void updateBackgroundTransparency(int alpha);
    void updateCanvasTransparency(int alpha);
    void updateAntialiasing(bool on);
    void changeMargin(int margin);
    void updateBorder(int width);
    void pickBorderColor();
    void pickBackgroundColor();
    void pickCanvasColor();

private:
    //! Every layer of the window with "Apply to all layers", else the layer shown.
    QList<Graph *> targets() const;
    bool isCurrentPage() const;
    QColor backgroundColor() const;
    QColor canvasColor() const;
    //! Sets \a color on every target with \a setColor, and replots them with \a replot.
    void colorTargets(void (Graph::*setColor)(const QColor &), const QColor &color,
                      bool replot) const;
    //! The border width and colour to every target, which the window reports.
    void applyBorder(int width);

    QPointer<MultiLayer> m_window;
    QPointer<Graph> m_layer;
    ColorButton *m_backgroundButton;
    QSpinBox *m_backgroundOpacity;
    ColorButton *m_canvasButton;
    QSpinBox *m_canvasOpacity;
    ColorButton *m_borderButton;
    QSpinBox *m_borderWidth;
    QSpinBox *m_margin;
    QCheckBox *m_antialiasing;
    QCheckBox *m_applyToAll;
};

#endif // LAYERLOOKPAGE_H
