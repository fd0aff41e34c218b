/*
 * Checks a proxy style that wraps the application's style and hands out one shared icon for each
 * standard pixmap, so that several frames use the same icon data. initTestCase() notes the class
 * and name of the original style and then installs the wrapper, which stays in force for all
 * tests; they compare it with those notes and with its base style.
 */
#include "widgets/SharedIconStyle.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

namespace {

// QIcon cannot be compared by content, so two icons count as alike if their images at 16 by 16 are
// equal.
QImage drawn(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

} // namespace

class TestSharedIconStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must be read before install(), after which QApplication::style() returns the wrapper.
        m_base = QApplication::style()->metaObject()->className();
        m_name = QApplication::style()->objectName();
        SharedIconStyle::install();
    }

    void wrapsTheApplicationStyleOnce()
    {
        auto *style = qobject_cast<SharedIconStyle *>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->metaObject()->className(), m_base);
        // The settings store the style by this name.
        QCOMPARE(style->objectName(), m_name);
        // The same pointer afterwards means that the wrapper was not wrapped in another one.
        SharedIconStyle::install();
        QCOMPARE(QApplication::style(), style);
    }

    void iconsAreTheWrappedStylesMadeOnce_data()
    {
        QTest::addColumn<int>("icon");
        QTest::newRow("restore") << int(QStyle::SP_TitleBarNormalButton);
        QTest::newRow("minimize") << int(QStyle::SP_TitleBarMinButton);
        QTest::newRow("maximize") << int(QStyle::SP_TitleBarMaxButton);
        QTest::newRow("close") << int(QStyle::SP_TitleBarCloseButton);
        QTest::newRow("menu") << int(QStyle::SP_TitleBarMenuButton);
        QTest::newRow("dialog ok") << int(QStyle::SP_DialogOkButton);
    }

    void iconsAreTheWrappedStylesMadeOnce()
    {
        QFETCH(int, icon);
        const auto pixmap = QStyle::StandardPixmap(icon);
        const auto *style = qobject_cast<SharedIconStyle *>(QApplication::style());
        const QIcon shared = style->standardIcon(pixmap);
        QCOMPARE(drawn(shared), drawn(style->baseStyle()->standardIcon(pixmap)));
        // Equal pixels prove the right picture; only the equal key proves that the second request
        // made no new icon.
        QCOMPARE(style->standardIcon(pixmap).cacheKey(), shared.cacheKey());
    }

    void framesShareTheirSystemMenuIcons()
    {
        const QMdiSubWindow first;
        const QMdiSubWindow second;
        const QList<QAction *> firstActions = first.systemMenu()->actions();
        const QList<QAction *> secondActions = second.systemMenu()->actions();
        QCOMPARE(firstActions.size(), secondActions.size());
        int withIcons = 0;
        for (int i = 0; i < firstActions.size(); ++i) {
            if (firstActions[i]->icon().isNull())
                continue;
            ++withIcons;
            QCOMPARE(secondActions[i]->icon().cacheKey(), firstActions[i]->icon().cacheKey());
        }
        // Without this count the test would pass with nothing compared if no action had an icon.
        QVERIFY(withIcons > 0);
    }

private:
    QByteArray m_base;
    QString m_name;
};

QTEST_MAIN(TestSharedIconStyle)
#include "tst_SharedIconStyle.moc"
