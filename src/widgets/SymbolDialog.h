#ifndef SYMBOLDIALOG_H
#define SYMBOLDIALOG_H

#include <QDialog>

class QButtonGroup;
class QFocusEvent;
class QGridLayout;
class QPushButton;
class QVBoxLayout;

/**
 * \brief A non-modal chooser of special characters for labels of graphs and 3D plots.
 *
 * It shows one character set as a grid of buttons and emits addLetter() for every character
 * clicked or confirmed with Return; it stays open until the user closes it.
 */
class SymbolDialog : public QDialog
{
    Q_OBJECT

public:
    //! Any other value shows the number forms; the fixed type makes every int a valid value.
    enum CharSet : int {
        lowerGreek = 0,
        upperGreek = 1,
        mathSymbols = 2,
        arrowSymbols = 3,
        numberSymbols = 4
    };

    explicit SymbolDialog(CharSet charSet, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

signals:
    void addLetter(const QString &letter);

public slots:
    void languageChange();
    //! Emits addLetter() with the character of the button \a id, when there is one.
    void getChar(int id);
    //! Emits addLetter() with the character of the button that has the keyboard focus.
    void addCurrentChar();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void initCharSet(CharSet charSet);

    QButtonGroup *buttons;
    QPushButton *closeButton;
    //! Also the highest button id: ids count from 1.
    int numChars = 0;
    QVBoxLayout *mainLayout;
    QGridLayout *gridLayout;
};

#endif // SYMBOLDIALOG_H
