#ifndef EVENTSDELIVERED_H
#define EVENTSDELIVERED_H

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QtTest>

//! Runs the event loop until everything queued before the call has been delivered: posted
//! events and calls deferred to the event loop. What a command left for later has happened,
//! or will not happen, once this returns true. False when the event loop stays busy for 5 s.
inline bool eventsDelivered()
{
    // Deferred calls are delivered in the order they were queued: the one queued here comes last.
    QObject context;
    bool delivered = false;
    QTimer::singleShot(0, &context, [&delivered] { delivered = true; });
    return QTest::qWaitFor([&delivered] { return delivered; });
}

//! The dialogs on the screen.
inline QList<QDialog *> shownDialogs()
{
    QList<QDialog *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialogs << dialog;
    }
    return dialogs;
}

#endif // EVENTSDELIVERED_H
