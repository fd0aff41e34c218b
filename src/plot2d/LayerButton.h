#ifndef LAYERBUTTON_H
#define LAYERBUTTON_H

#include <QPushButton>

/**
 * \brief The small numbered button of one layer in a graph window's button row.
 *
 * The checked button marks the active layer. A press never toggles the button by itself: it
 * asks the window to activate the button's layer, which checks it.
 */
class LayerButton : public QPushButton
{
    Q_OBJECT

public:
    //! A new button is checked.
    explicit LayerButton(const QString &text = QString(), QWidget *parent = nullptr);

signals:
    void showCurvesDialog();
    //! A press on a button that is not checked.
    void clicked(LayerButton *button);
    void showContextMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    //! The request that follows a right press is answered: the press showed the menu. The
    //! keyboard's request shows it.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

#endif // LAYERBUTTON_H
