#ifndef MESSAGEBOXANSWER_H
#define MESSAGEBOXANSWER_H

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

// Answers the next message box that runs modally, from inside its own event loop: clicks the
// button with the given text, or presses Escape when the text is empty. Given several texts, it
// answers as many boxes in turn, one text each. Records what it saw, of the last box answered.
class MessageBoxAnswer : public QObject
{
public:
    explicit MessageBoxAnswer(const QString &button = QString())
        : MessageBoxAnswer(QStringList{button})
    { }
    explicit MessageBoxAnswer(const QStringList &buttons) : m_buttons(buttons)
    {
        QTimer::singleShot(0, this, &MessageBoxAnswer::answer);
    }

    bool answered = false;
    //! The text of every box answered, in turn.
    QStringList texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A box just answered may still be on its way out.
        if (!box || box->property("answered").toBool()) {
            QTimer::singleShot(10, this, &MessageBoxAnswer::answer);
            return;
        }
        box->setProperty("answered", true);
        answered = true;
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        texts << text;
        buttons.clear();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        const QString button = m_buttons.takeFirst();
        if (!m_buttons.isEmpty())
            QTimer::singleShot(10, this, &MessageBoxAnswer::answer);
        if (button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == button) {
                b->click();
                return;
            }
        }
        box->close();
        QFAIL(qPrintable(QStringLiteral("no button \"%1\" in the message box").arg(button)));
    }

    QStringList m_buttons;
};

#endif // MESSAGEBOXANSWER_H
