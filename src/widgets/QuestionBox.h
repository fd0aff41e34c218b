#ifndef QUESTIONBOX_H
#define QUESTIONBOX_H

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

/**
 * \brief Asks a question in a message box whose buttons carry texts of their own.
 *
 * The buttons stand in the order given on every platform's button layout; the first is the
 * default and the last answers Escape, unless the box is one that may be left without an answer.
 */
class QuestionBox
{
public:
    //! Runs the box modally and returns the index of the button chosen; closing the box
    //! through its title bar counts as the last button.
    static int ask(QWidget *parent, const QString &title, const QString &text,
                   const QStringList &buttons, bool richText = false,
                   QMessageBox::Icon icon = QMessageBox::Information);
    //! As ask(), with the button \a defaultButton as the default; Escape and closing the box
    //! through its title bar choose no button and answer -1.
    static int askOrDismiss(QWidget *parent, const QString &title, const QString &text,
                            const QStringList &buttons, int defaultButton,
                            QMessageBox::Icon icon = QMessageBox::Information);
};

#endif // QUESTIONBOX_H
