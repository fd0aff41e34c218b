#ifndef MODALDIALOGANSWERER_H
#define MODALDIALOGANSWERER_H

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>

// Answers the next modal dialog from inside its own event loop, as a user would: once a dialog
// is the active modal widget, it is handed to the answer, which must accept or reject it.
// Without an answer the dialog is accepted. A test asks seen() afterwards.
class ModalDialogAnswerer : public QObject
{
public:
    using Answer = std::function<void(QDialog *)>;

    explicit ModalDialogAnswerer(Answer answer = {}) : answer(std::move(answer))
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            wasSeen = true;
            if (this->answer)
                this->answer(dialog);
            else
                dialog->accept();
        });
        poll.start(10);
    }

    bool seen() const { return wasSeen; }

private:
    Answer answer;
    QTimer poll;
    bool wasSeen = false;
};

#endif // MODALDIALOGANSWERER_H
