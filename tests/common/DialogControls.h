#ifndef DIALOGCONTROLS_H
#define DIALOGCONTROLS_H

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>

// The control that the row labelled \a label of \a dialog holds; null without such a row.
template <class Control>
Control *labelledControl(const QDialog *dialog, const QString &label)
{
    for (const QLabel *text : dialog->findChildren<QLabel *>()) {
        if (text->text() == label)
            return qobject_cast<Control *>(text->buddy());
    }
    return nullptr;
}

// The button of \a dialog whose text is \a text; null without one.
inline QPushButton *buttonWithText(const QDialog *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

#endif // DIALOGCONTROLS_H
