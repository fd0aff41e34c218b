#ifndef COLORBUTTON_H
#define COLORBUTTON_H

#include <QColor>
#include <QWidget>

class QFrame;
class QPushButton;

/**
 * \brief A colour swatch with a small palette button beside it.
 *
 * The button only reports the click: the dialog that holds it asks the user for a colour and
 * hands the result back through setColor(). The colour lives in the swatch's palette alone.
 */
class ColorButton : public QWidget
{
    Q_OBJECT
    // The colour is what the button edits: dialogs watch it as they watch other fields.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged USER true)

public:
    explicit ColorButton(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const;

    QSize sizeHint() const override;

signals:
    //! The user pressed the palette button.
    void clicked();
    //! The swatch shows another colour.
    void colorChanged(const QColor &color);

private:
    QPushButton *selectButton;
    QFrame *display;
    //! Base of the size hint: four of these wide and one high fill the widget's 84 pixel width.
    static constexpr int buttonSize = 21;
};

#endif // COLORBUTTON_H
