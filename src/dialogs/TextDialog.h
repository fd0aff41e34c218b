#ifndef TEXTDIALOG_H
#define TEXTDIALOG_H

#include <QColor>
#include <QDialog>
#include <QFont>

class ColorButton;
class QComboBox;
class QSpinBox;
class QTextEdit;

/**
 * \brief The "Text options" dialog of one text of a 2D layer: a text marker, or the layer's
 * title or one of its axis titles.
 *
 * It changes nothing itself: "&Apply" and "&OK" send the edited values through its signals,
 * which the opener connects to the layer. A title's font goes out as soon as it is chosen.
 */
class TextDialog : public QDialog
{
    Q_OBJECT

public:
    //! The text a dialog edits: a text marker has a frame, a background and its opacity, a
    //! title an alignment.
    enum TextType { TextMarker = 0, AxisTitle = 1 };

    explicit TextDialog(int type, QWidget *parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    int type() const { return m_type; }

signals:
    //! A text marker's values: text, angle (always 0), frame style, font, text colour and
    //! background colour with the opacity as alpha.
    void values(const QString &text, int angle, int frameStyle, const QFont &font,
                const QColor &textColor, const QColor &backgroundColor);
    void changeText(const QString &text);
    void changeColor(const QColor &color);
    //! Qt alignment flags; -1 for none of the choices.
    void changeAlignment(int flags);
    void changeFont(const QFont &font);

public slots:
    //! Replaces the editor's text, which is left selected and has the keyboard focus.
    void setText(const QString &text);
    void setTextColor(const QColor &color);
    //! The opacity takes the alpha of \a color, the background button the colour itself.
    void setBackgroundColor(const QColor &color);
    //! The font that goes out with the values; the editor keeps its own. Named as the openers
    //! call it; it hides QWidget::setFont(), which nothing calls on this dialog.
    void setFont(const QFont &font);
    //! 0 no frame, 1 rectangle, 2 shadow.
    void setBackgroundType(int style);
    //! Selects the choice of exactly Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter; other
    //! flags leave the choice as it is.
    void setAlignment(int flags);
    //! The values go out with the angle 0: texts are not turned through this dialog.
    void setAngle(int angle);

private slots:
    //! Asks for a font; a new one is kept and sent at once.
    void customFont();
    void pickTextColor();
    void pickBackgroundColor();
    //! Sends the values, then closes.
    void accept() override;
    //! Sends the values and stays open.
    void apply();
    //! Makes the shown look that of new texts in every layer; the text edited keeps its own.
    void setDefaultValues();
    //! No background to choose for a fully transparent one.
    void updateTransparency(int alpha);

private:
    //! The flags of the alignment choice.
    int alignment() const;
    //! The background colour with the opacity as alpha.
    QColor backgroundColor() const;

    const int m_type;
    QFont m_font;
    ColorButton *m_textColor;
    QComboBox *m_alignment = nullptr;
    QComboBox *m_frame = nullptr;
    QSpinBox *m_opacity = nullptr;
    ColorButton *m_backgroundColor = nullptr;
    QTextEdit *m_editor;
};

#endif // TEXTDIALOG_H
