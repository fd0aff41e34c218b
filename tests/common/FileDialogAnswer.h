#ifndef FILEDIALOGANSWER_H
#define FILEDIALOGANSWER_H

#include "common/ModalDialogAnswerer.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>

#include <functional>

// Answers the next file dialog that runs modally, from inside its own event loop, as a user
// would: picks \a filter when one is given, types \a file (a bare name lies in the dialog's
// folder) and accepts; with no file it cancels after picking the filter. A choice the dialog refuses (an overwrite
// question answered no) leaves it open, and the user then cancels it. Records what the dialog
// offered before it was answered.
class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(const QString &file = QString(), const QString &filter = QString())
        : m_answerer([this, file, filter](QDialog *dialog) { answer(dialog, file, filter); })
    { }

    bool answered() const { return m_answerer.seen(); }

    QString title;
    QString directory;
    QStringList filters;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    //! Looks at the dialog once the filter is picked, before the name is typed.
    std::function<void(QFileDialog *)> beforeAnswer;

private:
    void answer(QDialog *dialog, const QString &file, const QString &filter)
    {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files) {
            dialog->reject();
            QFAIL("the modal dialog is no file dialog");
        }
        title = files->windowTitle();
        directory = files->directory().path();
        filters = files->nameFilters();
        acceptMode = files->acceptMode();
        if (!filter.isEmpty()) {
            files->selectNameFilter(filter);
            emit files->filterSelected(filter);
        }
        if (beforeAnswer)
            beforeAnswer(files);
        if (file.isEmpty()) {
            files->reject();
            return;
        }
        // Typed into the name field: selectFile leaves that field alone while it has the focus,
        // which depends on when the window manager activated the dialog.
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(file);
        dialog->accept();
        if (files->isVisible())
            files->reject();
    }

    ModalDialogAnswerer m_answerer;
};

#endif // FILEDIALOGANSWER_H
