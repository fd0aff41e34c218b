/*
 * Checks a colour widget that holds one push button: its starting colour, that a colour set from
 * outside is read back, and that a click emits a single signal and leaves the colour as it was.
 * The widget's size and the button's place inside it are checked on a shown window.
 */
#include "widgets/ColorButton.h"

#include <QPushButton>
#include <QtTest>

class TestColorButton : public QObject
{
    Q_OBJECT

private slots:
    void showsWhiteAtFirst()
    {
        ColorButton button;
        QCOMPARE(button.color(), QColor(Qt::white));
    }

    void keepsTheColorItIsGiven()
    {
        ColorButton button;
        button.setColor(QColor(12, 34, 56));
        QCOMPARE(button.color(), QColor(12, 34, 56));
        button.setColor(Qt::red);
        QCOMPARE(button.color(), QColor(Qt::red));
    }

    void clickOnlyReportsThePress()
    {
        ColorButton button;
        button.setColor(Qt::blue);
        QSignalSpy clicked(&button, &ColorButton::clicked);
        auto *palette = button.findChild<QPushButton *>();
        // A failed QVERIFY returns from the slot, so the pointer is not used when no button is
        // found.
        QVERIFY(palette);
        QVERIFY(!palette->icon().isNull());
        QTest::mouseClick(palette, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(button.color(), QColor(Qt::blue));
    }

    void swatchAndButtonFitTheWidget()
    {
        ColorButton button;
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QVERIFY(button.width() <= 84);
        QVERIFY(button.height() <= 28);
        auto *palette = button.findChild<QPushButton *>();
        QVERIFY(palette->width() >= 28);
        // QRect::right() is left plus width minus one, so a button ending exactly at the widget's
        // edge still passes.
        QVERIFY(palette->geometry().right() < button.width());
    }
};

QTEST_MAIN(TestColorButton)
#include "tst_ColorButton.moc"
