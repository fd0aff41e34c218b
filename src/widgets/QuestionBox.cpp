#include "widgets/QuestionBox.h"

#include <QMessageBox>
#include <QPushButton>

int QuestionBox::ask(QWidget *parent, const QString &title, const QString &text,
                     const QStringList &buttons, bool richText, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    if (richText)
        box.setTextFormat(Qt::RichText);
    // One role for all keeps them in the order given.
    QList<QAbstractButton *> added;
    for (const QString &button : buttons)
        added << box.addButton(button, QMessageBox::ActionRole);
    box.setDefaultButton(static_cast<QPushButton *>(added.first()));
    box.setEscapeButton(added.last());
    box.exec();
    const int chosen = added.indexOf(box.clickedButton());
    return chosen < 0 ? added.size() - 1 : chosen;
}
