#ifndef MESSAGEBOXRECORDER_H
#define MESSAGEBOXRECORDER_H

#include "widgets/MessageBoxHook.h"

#include <QList>
#include <QStringList>

// Takes over the program's message boxes while it lives: records each one instead of running
// it and answers with \a answer, or with the answers given in turn, the last one repeated;
// then brings back whatever handled them before.
class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : MessageBoxRecorder(QList<QMessageBox::StandardButton>{answer})
    { }
    explicit MessageBoxRecorder(const QList<QMessageBox::StandardButton> &answers)
        : m_before(MessageBoxHook::install([this, answers](const MessageBoxHook::Request &box) {
              boxes << box;
              return answers.value(boxes.size() - 1, answers.last());
          }))
    { }
    ~MessageBoxRecorder() { MessageBoxHook::install(m_before); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    //! Each recorded box as its title, ": " and its text, in the order they came.
    QStringList texts() const
    {
        QStringList result;
        for (const MessageBoxHook::Request &box : boxes)
            result << box.title + QStringLiteral(": ") + box.text;
        return result;
    }

    QList<MessageBoxHook::Request> boxes;

private:
    MessageBoxHook::Hook m_before;
};

#endif // MESSAGEBOXRECORDER_H
