#ifndef WINDOWFONTSPAGE_H
#define WINDOWFONTSPAGE_H

#include <QFont>
#include <QWidget>

class MultiLayer;

/**
 * \brief The "Fonts" page of the plot details dialog: four buttons that choose the fonts of
 * the titles, axis labels, axis numbers and legends, which Apply gives every layer of the
 * graph window.
 *
 * The page keeps its own four fonts, which start as the user's default plot fonts, not as
 * those the layers use; a chosen font reaches the layers only with Apply.
 */
class WindowFontsPage : public QWidget
{
    Q_OBJECT

public:
    explicit WindowFontsPage(QWidget *parent = nullptr);

    void setFonts(const QFont &titleFont, const QFont &axesLabelsFont, const QFont &axesNumbersFont,
                  const QFont &legendFont);
    //! Every layer of \a window takes the four fonts.
    void apply(MultiLayer *window) const;

private:
    //! Replaces \a font by the one the user confirms in the font dialog.
    void pickFont(QFont &font);

    QFont m_titleFont;
    QFont m_legendFont;
    QFont m_axesLabelsFont;
    QFont m_axesNumbersFont;
};

#endif // WINDOWFONTSPAGE_H
