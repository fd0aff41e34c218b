/*
 * Checks that an exception thrown by a slot ends in an error box and leaves the program running. A
 * button whose slot throws is clicked twice through Application's event delivery, while a
 * MessageBoxAnswer waits to press OK and keeps what the box showed.
 */
#include "app/Application.h"
#include "common/MessageBoxAnswer.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>
#include <typeinfo>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void exceptionFromASlotIsReportedAndTheLoopGoesOn_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("start");
        QTest::newRow("standard exception") << true << "Error broken sending event ";
        QTest::newRow("thrown int") << false << "Error <unknown> sending event";
    }

    void exceptionFromASlotIsReportedAndTheLoopGoesOn()
    {
        QFETCH(bool, standard);
        QFETCH(QString, start);
        QPushButton button(QStringLiteral("Throw"));
        button.setObjectName(QStringLiteral("thrower"));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&clicks, standard]() {
            ++clicks;
            if (standard)
                throw std::runtime_error("broken");
            throw 7;
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        // The names from typeid differ between compilers, so the expected text is put together at
        // run time.
        const QString text = start + QLatin1String(typeid(QMouseEvent).name())
                             + QLatin1String(" to object thrower \"")
                             + QLatin1String(typeid(QPushButton).name()) + QLatin1Char('"');
        // The second click shows that the program goes on after the first was reported.
        for (int click = 1; click <= 2; ++click) {
            MessageBoxAnswer box(QStringLiteral("OK"));
            QTest::mousePress(&button, Qt::LeftButton);
            // The click comes with the release, which is sent directly to get at the result of
            // sendEvent(): false when the slot has thrown. The point has to lie inside the button,
            // or nothing is clicked.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QVERIFY(!QApplication::sendEvent(&button, &release));
            QCOMPARE(clicks, click);
            QVERIFY(box.answered);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.title, QStringLiteral("Error!"));
            QCOMPARE(box.text, text);
            QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        }
    }
};

int main(int argc, char **argv)
{
    // QTEST_MAIN would create a plain QApplication, and the events would not pass through
    // Application.
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
