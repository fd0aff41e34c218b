#ifndef PRINTDIALOGANSWER_H
#define PRINTDIALOGANSWER_H

#include "common/ModalDialogAnswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QtTest>

// Answers the next print dialog as a user would who prints into the PDF file \a pdf: picks
// the file printer, types the file name and accepts. Any other dialog is rejected.
class PrintDialogAnswer
{
public:
    explicit PrintDialogAnswer(const QString &pdf)
        : m_answerer([pdf](QDialog *dialog) {
              auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
              auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
              if (!qobject_cast<QPrintDialog *>(dialog) || !printers || !file) {
                  dialog->reject();
                  QFAIL("the modal dialog is no print dialog with a file printer");
              }
              printers->setCurrentIndex(printers->count() - 1);
              file->setText(pdf);
              dialog->accept();
          })
    { }

    bool answered() const { return m_answerer.seen(); }

private:
    ModalDialogAnswerer m_answerer;
};

#endif // PRINTDIALOGANSWER_H
