#include "widgets/QuestionBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

//! A box holding \a buttons in the order given, \a defaultButton the default.
struct Question {
    Question(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
             int defaultButton, QMessageBox::Icon icon)
        : box(icon, title, text, QMessageBox::NoButton, parent)
    {
        // One role for all keeps them in the order given.
        for (const QString &button : buttons)
            added << box.addButton(button, QMessageBox::ActionRole);
        box.setDefaultButton(static_cast<QPushButton *>(added.at(defaultButton)));
    }

    //! The index of the button chosen; -1 for one not among the buttons given.
    int exec()
    {
        box.exec();
        return int(added.indexOf(box.clickedButton()));
    }

    QMessageBox box;
    QList<QAbstractButton *> added;
};

} // namespace

int QuestionBox::ask(QWidget *parent, const QString &title, const QString &text,
                     const QStringList &buttons, bool richText, QMessageBox::Icon icon)
{
    Question question(parent, title, text, buttons, 0, icon);
    if (richText)
        question.box.setTextFormat(Qt::RichText);
    question.box.setEscapeButton(question.added.last());
    const int chosen = question.exec();
    return chosen < 0 ? int(question.added.size()) - 1 : chosen;
}

int QuestionBox::askOrDismiss(QWidget *parent, const QString &title, const QString &text,
                              const QStringList &buttons, int defaultButton, QMessageBox::Icon icon)
{
    Question question(parent, title, text, buttons, defaultButton, icon);
    // A box without an escape button ignores Escape and its close button: an unseen one lets
    // the user leave it without choosing.
    QAbstractButton *dismiss = question.box.addButton(QString(), QMessageBox::RejectRole);
    dismiss->hide();
    question.box.setEscapeButton(dismiss);
    return question.exec();
}
