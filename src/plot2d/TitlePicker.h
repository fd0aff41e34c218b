#ifndef TITLEPICKER_H
#define TITLEPICKER_H

#include <QObject>

class QwtPlot;
class QwtTextLabel;

/**
 * \brief Turns mouse presses, double clicks and the Delete key on a plot's title into
 * signals.
 *
 * The title label takes the keyboard focus, which is how the layer shows the title as
 * selected; the picker's own selected flag draws a blue frame around the title.
 */
class TitlePicker : public QObject
{
    Q_OBJECT

public:
    //! Watches the title label of \a plot, which becomes its parent.
    explicit TitlePicker(QwtPlot *plot);

    bool selected() const { return m_selected; }
    //! Frames the title in blue while on.
    void setSelected(bool on = true);

    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    //! Any press on the title, before the menu a right press asks for.
    void clicked();
    void doubleClicked();
    //! Delete was pressed while the title had the keyboard focus.
    void removeTitle();
    void showTitleMenu();

private:
    QwtPlot *plot() const;

    QwtTextLabel *m_title;
    bool m_selected = false;
};

#endif // TITLEPICKER_H
