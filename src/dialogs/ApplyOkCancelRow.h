#ifndef APPLYOKCANCELROW_H
#define APPLYOKCANCELROW_H

#include "dialogs/NamedButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

/**
 * \brief The "&Apply", "&OK" and "&Cancel" buttons under a dialog's form, right-aligned after a
 * stretch in a row that the dialog puts into its layout.
 *
 * Every dialog shares the translations of the three texts. The buttons are named "buttonApply",
 * "buttonOk" and "buttonCancel" for tests.
 */
struct ApplyOkCancelRow {
    explicit ApplyOkCancelRow(QWidget *dialog)
        : apply(button(dialog, QT_TRANSLATE_NOOP("ApplyOkCancelRow", "&Apply"), "buttonApply")),
          ok(button(dialog, QT_TRANSLATE_NOOP("ApplyOkCancelRow", "&OK"), "buttonOk")),
          cancel(button(dialog, QT_TRANSLATE_NOOP("ApplyOkCancelRow", "&Cancel"), "buttonCancel")),
          row(new QHBoxLayout)
    {
        row->addStretch();
        row->addWidget(apply);
        row->addWidget(ok);
        row->addWidget(cancel);
    }

    QPushButton *apply;
    QPushButton *ok;
    QPushButton *cancel;
    QHBoxLayout *row;

private:
    static QPushButton *button(QWidget *dialog, const char *text, const char *name)
    {
        return namedButton(QCoreApplication::translate("ApplyOkCancelRow", text), name, dialog);
    }
};

#endif // APPLYOKCANCELROW_H
