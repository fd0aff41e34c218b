#ifndef MESSAGEBOXANSWER_H
#define MESSAGEBOXANSWER_H

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

// Answers the next message box that runs modally, from inside its own event loop: clicks the
// button with the given text, or presses Escape when the text is empty. Records what it saw.
class MessageBoxAnswer : public QObject
{
public:
    explicit MessageBoxAnswer(const QString &button = QString()) : m_button(button)
    {
        QTimer::singleShot(0, this, &MessageBoxAnswer::answer);
    }

    bool answered = false;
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
        if (!box) {
            QTimer::singleShot(10, this, &MessageBoxAnswer::answer);
            return;
        }
        answered = true;
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        if (m_button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == m_button) {
                b->click();
                return;
            }
        }
        box->close();
        QFAIL(qPrintable(QStringLiteral("no button \"%1\" in the message box").arg(m_button)));
    }

    QString m_button;
};

#endif // MESSAGEBOXANSWER_H
