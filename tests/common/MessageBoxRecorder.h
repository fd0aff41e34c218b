#ifndef MESSAGEBOXRECORDER_H
#define MESSAGEBOXRECORDER_H

#include "widgets/MessageBoxHook.h"

#include <QList>

// Takes over the program's message boxes while it lives: records each one instead of running
// it and answers with \a answer, then brings back whatever handled them before.
class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_before(MessageBoxHook::install([this, answer](const MessageBoxHook::Request &box) {
              boxes << box;
              return answer;
          }))
    {
    }
    ~MessageBoxRecorder() { MessageBoxHook::install(m_before); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    QList<MessageBoxHook::Request> boxes;

private:
    MessageBoxHook::Hook m_before;
};

#endif // MESSAGEBOXRECORDER_H
