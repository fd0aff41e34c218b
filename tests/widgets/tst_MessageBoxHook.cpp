/*
 * Checks that message boxes pass through one replaceable hook. While a MessageBoxRecorder lives,
 * show() and about() hand it the request and return its answer; without one a real box runs. A
 * real box blocks the caller until it is answered, so a MessageBoxAnswer has to be made before the
 * call, and its notes on the box are read afterwards.
 */
#include "common/MessageBoxAnswer.h"
#include "common/MessageBoxRecorder.h"
#include "widgets/MessageBoxHook.h"

#include <QtTest>

class TestMessageBoxHook : public QObject
{
    Q_OBJECT

private slots:
    void hookAnswersInPlaceOfTheBox()
    {
        QWidget parent;
        MessageBoxRecorder recorder(QMessageBox::No);
        const auto answer =
            MessageBoxHook::show(QMessageBox::Question, &parent, QStringLiteral("Kelvaro"),
                                 QStringLiteral("Go?"), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(answer, QMessageBox::No);
        QCOMPARE(recorder.boxes.size(), 1);
        const MessageBoxHook::Request &box = recorder.boxes.first();
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.parent, &parent);
        QCOMPARE(box.title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.text, QStringLiteral("Go?"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        // The call names no default button, and the request says so with NoButton instead of
        // picking one.
        QCOMPARE(box.defaultButton, QMessageBox::NoButton);
    }

    void innerHookGivesBackTheOuterOne()
    {
        MessageBoxRecorder outer;
        {
            // The inner recorder takes "a" while it lives. Its end puts the outer one back, which
            // then holds only "b": one request, not two.
            MessageBoxRecorder inner;
            MessageBoxHook::show(QMessageBox::Warning, nullptr, QString(), QStringLiteral("a"));
            QCOMPARE(inner.boxes.size(), 1);
        }
        MessageBoxHook::show(QMessageBox::Warning, nullptr, QString(), QStringLiteral("b"));
        QCOMPARE(outer.boxes.size(), 1);
        QCOMPARE(outer.boxes.first().text, QStringLiteral("b"));
    }

    void withoutHookTheBoxRuns()
    {
        MessageBoxAnswer user(QStringLiteral("OK"));
        const auto answer = MessageBoxHook::show(QMessageBox::Critical, nullptr,
                                                 QStringLiteral("Input function error"),
                                                 QStringLiteral("Unexpected token"));
        QVERIFY(user.answered);
        QCOMPARE(user.title, QStringLiteral("Input function error"));
        QCOMPARE(user.text, QStringLiteral("Unexpected token"));
        // The call names no buttons either, and the box still offers OK.
        QCOMPARE(user.buttons, QStringList{"OK"});
        QCOMPARE(answer, QMessageBox::Ok);
    }

    void theBoxRunsWithTheDefaultButtonAsked()
    {
        // Made without a button name, it answers with Escape. The default, Retry, and the result,
        // Abort, therefore differ and can be checked apart.
        MessageBoxAnswer user;
        const auto answer =
            MessageBoxHook::show(QMessageBox::Critical, nullptr, QStringLiteral("File save error"),
                                 QStringLiteral("read-only"),
                                 QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry);
        QVERIFY(user.answered);
        QCOMPARE(user.defaultButton, QStringLiteral("Retry"));
        // Escape picks the button that rejects.
        QCOMPARE(answer, QMessageBox::Abort);
    }

    void aboutBoxShowsTheApplicationsIcon()
    {
        {
            // The recorder needs its own scope: if it were still alive at the second about(), it
            // would take that request too, no box would run and user.answered would stay false.
            MessageBoxRecorder recorder;
            MessageBoxHook::about(nullptr, QStringLiteral("IO Error"), QStringLiteral("Lost"));
            QCOMPARE(recorder.boxes.size(), 1);
            QCOMPARE(recorder.boxes.first().icon, QMessageBox::NoIcon);
            QCOMPARE(recorder.boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        MessageBoxAnswer user(QStringLiteral("OK"));
        MessageBoxHook::about(nullptr, QStringLiteral("IO Error"), QStringLiteral("Lost"));
        QVERIFY(user.answered);
        QCOMPARE(user.title, QStringLiteral("IO Error"));
        QCOMPARE(user.text, QStringLiteral("Lost"));
    }
};

QTEST_MAIN(TestMessageBoxHook)
#include "tst_MessageBoxHook.moc"
