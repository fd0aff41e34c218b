/*
 * Checks a dialog that lays out the characters of one set as buttons in a grid and sends addLetter
 * for each one picked. The tests reach the buttons through the dialog's QButtonGroup, whose ids
 * start at 1 and follow the order of the characters; getChar() takes the same ids. A mouse click,
 * Return and a direct getChar() all end in that signal, and the dialog stays open for the next
 * pick.
 */
#include "widgets/SymbolDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QtTest>

// Lets the enum be a test data column. It has to stand at global scope, before the first use of
// the type in addColumn().
Q_DECLARE_METATYPE(SymbolDialog::CharSet)

class TestSymbolDialog : public QObject
{
    Q_OBJECT

private slots:
    void charSets_data()
    {
        QTest::addColumn<SymbolDialog::CharSet>("charSet");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The count does not follow from the two ends: U+03B1 to U+03F1 spans 65 codes, but there
        // are 29 buttons.
        QTest::newRow("lower Greek") << SymbolDialog::lowerGreek << 29 << 5 << QString(QChar(0x3b1))
                                     << QString(QChar(0x3f1));
        QTest::newRow("upper Greek") << SymbolDialog::upperGreek << 24 << 5 << QString(QChar(0x391))
                                     << QString(QChar(0x3a9));
        // The last character has a lower code than the first, as this set is not in code order.
        QTest::newRow("mathematics") << SymbolDialog::mathSymbols << 68 << 8
                                     << QString(QChar(0x2200)) << QString(QChar(0x2031));
        QTest::newRow("arrows") << SymbolDialog::arrowSymbols << 29 << 6 << QString(QChar(0x2190))
                                << QString(QChar(0x21e9));
        QTest::newRow("number forms") << SymbolDialog::numberSymbols << 37 << 8
                                      << QString(QChar(0x2153)) << QString(QChar(0x217b));
        // 17 is no known set, and the dialog falls back on the number forms, so this row repeats
        // the values above.
        QTest::newRow("unknown set") << SymbolDialog::CharSet(17) << 37 << 8
                                     << QString(QChar(0x2153)) << QString(QChar(0x217b));
    }

    void charSets()
    {
        QFETCH(SymbolDialog::CharSet, charSet);
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(QString, first);
        QFETCH(QString, last);

        SymbolDialog dialog(charSet);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Symbol"));
        auto *group = dialog.findChild<QButtonGroup *>();
        QVERIFY(group);
        QCOMPARE(group->buttons().size(), count);
        QCOMPARE(group->button(1)->text(), first);
        QCOMPARE(group->button(count)->text(), last);

        auto *grid = dialog.findChild<QGridLayout *>();
        QVERIFY(grid);
        int row = -1, column = -1, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(group->button(count)), &row, &column, &rowSpan,
                              &columnSpan);
        // The grid is filled row by row from id 1. The last of 29 buttons in 5 columns has 28
        // before it, which puts it in row 5, column 3, both counted from 0.
        QCOMPARE(row, (count - 1) / columns);
        QCOMPARE(column, (count - 1) % columns);
        QCOMPARE(grid->columnCount(), columns);

        // One UTF-16 unit per button rules out empty buttons and surrogate pairs.
        for (int id = 1; id <= count; ++id)
            QCOMPARE(group->button(id)->text().size(), 1);
    }

    void gapsInTheCharSets()
    {
        SymbolDialog upper(SymbolDialog::upperGreek);
        auto *group = upper.findChild<QButtonGroup *>();
        // Up to here the id is the code minus 0x391 plus 1, which gives 17 for U+03A1. U+03A2 is
        // unassigned and left out, so id 18 is U+03A3, and the set ends with U+03A9 at 24, not 25.
        QCOMPARE(group->button(17)->text(), QString(QChar(0x3a1)));
        QCOMPARE(group->button(18)->text(), QString(QChar(0x3a3)));

        SymbolDialog math(SymbolDialog::mathSymbols);
        group = math.findChild<QButtonGroup *>();
        // Counted on from U+2200 without a break, U+2212 would have id 19, not 18. The next id
        // then leaves that block for U+00B1.
        QCOMPARE(group->button(18)->text(), QString(QChar(0x2212)));
        QCOMPARE(group->button(19)->text(), QString(QChar(0x00b1)));
        QCOMPARE(group->button(65)->text(), QString(QChar(0x210f)));
    }

    void clickEmitsTheCharacterAndStaysOpen()
    {
        SymbolDialog dialog(SymbolDialog::lowerGreek);
        dialog.show();
        QSignalSpy letters(&dialog, &SymbolDialog::addLetter);
        auto *group = dialog.findChild<QButtonGroup *>();
        QTest::mouseClick(group->button(2), Qt::LeftButton);
        // A second click on the same button must emit again, so the buttons do not act as toggles.
        QTest::mouseClick(group->button(2), Qt::LeftButton);
        QCOMPARE(letters.count(), 2);
        QCOMPARE(letters.at(0).at(0).toString(), QString(QChar(0x3b2)));
        QVERIFY(dialog.isVisible());
    }

    void getCharIgnoresUnknownIds()
    {
        SymbolDialog dialog(SymbolDialog::arrowSymbols);
        QSignalSpy letters(&dialog, &SymbolDialog::addLetter);
        // The arrows have ids 1 to 29, so 0 and 30 lie just outside either end, and 29 shows that
        // the upper end itself still counts.
        dialog.getChar(0);
        dialog.getChar(30);
        QCOMPARE(letters.count(), 0);
        dialog.getChar(29);
        QCOMPARE(letters.count(), 1);
        QCOMPARE(letters.at(0).at(0).toString(), QString(QChar(0x21e9)));
    }

    void returnEmitsTheFocusedCharacter()
    {
        SymbolDialog dialog(SymbolDialog::lowerGreek);
        dialog.show();
        dialog.activateWindow();
        // Widgets get keyboard focus only in the active window, so the focus checks have to wait
        // for it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *group = dialog.findChild<QButtonGroup *>();
        // The focus is first put elsewhere, so that its move to the first button, when the dialog
        // itself is given focus, can be seen.
        group->button(5)->setFocus();
        dialog.setFocus();
        QTRY_VERIFY(group->button(1)->hasFocus());

        QSignalSpy letters(&dialog, &SymbolDialog::addLetter);
        // The last button is used because the first one has the focus by now: a dialog that
        // ignored the focus would emit another character.
        group->button(29)->setFocus();
        QTest::keyClick(group->button(29), Qt::Key_Return);
        QCOMPARE(letters.count(), 1);
        QCOMPARE(letters.at(0).at(0).toString(), QString(QChar(0x3f1)));
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestSymbolDialog)
#include "tst_SymbolDialog.moc"
