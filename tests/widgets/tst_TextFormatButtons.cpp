/*
 * Drives a row of buttons attached to a QTextEdit by simulated mouse clicks and checks what
 * happens in the editor. Buttons are found by their place in the layout, so the enum, the lookup
 * helper and the layout order have to agree. The markup buttons wrap the selection in literal
 * tags, while the symbol buttons open SymbolDialog windows whose characters land at the editor's
 * caret. Two of the tests are table driven: the slot ending in _data supplies the rows, and Qt
 * Test runs the slot of the same name once per row.
 */
#include "widgets/SymbolDialog.h"
#include "widgets/TextFormatButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

// The buttons of the row in layout order, as the user sees them from left to right.
enum ButtonPosition {
    // The values serve as layout indexes after adding 1 for the stretch: Curve is 0 and sits at
    // item 1, Underline is 9 and sits at item 10. A button inserted in the row needs its
    // enumerator at the same place here.
    Curve,
    Subscript,
    Superscript,
    LowerGreek,
    UpperGreek,
    MathSymbols,
    ArrowSymbols,
    Bold,
    Italics,
    Underline
};

class TestTextFormatButtons : public QObject
{
    Q_OBJECT

    static QPushButton *button(TextFormatButtons &row, ButtonPosition position)
    {
        // Item 0 is the leading stretch.
        return qobject_cast<QPushButton *>(row.layout()->itemAt(int(position) + 1)->widget());
    }

private slots:
    void buttonFaces()
    {
        QTextEdit edit;
        TextFormatButtons row(&edit);
        // The leading stretch, ten buttons and one item after them make 12.
        QCOMPARE(row.layout()->count(), 12);
        for (ButtonPosition position : {Curve, Subscript, Superscript})
            QVERIFY(!button(row, position)->icon().isNull());
        QCOMPARE(button(row, LowerGreek)->text(), QString(QChar(0x3b1)));
        QCOMPARE(button(row, UpperGreek)->text(), QString(QChar(0x393)));
        QCOMPARE(button(row, MathSymbols)->text(), QString(QChar(0x222b)));
        QCOMPARE(button(row, ArrowSymbols)->text(), QString(QChar(0x2192)));
        QCOMPARE(button(row, Bold)->text(), QStringLiteral("B"));
        QVERIFY(button(row, Bold)->font().bold());
        QVERIFY(button(row, Italics)->font().italic());
        QVERIFY(button(row, Underline)->font().underline());
        QCOMPARE(button(row, Underline)->font().pointSize(), 14);

        row.toggleCurveButton(false);
        // The row is never shown, so isVisible() would be false in both cases. isHidden() reflects
        // the explicit hiding of the button alone.
        QVERIFY(button(row, Curve)->isHidden());
        row.toggleCurveButton(true);
        QVERIFY(!button(row, Curve)->isHidden());
    }

    void wrapsTheSelection_data()
    {
        // Positions travel as int, a type the test tables know without registering the enum.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        QTest::newRow("bold, nothing selected") << int(Bold) << "" << 0 << 0 << "<b></b>" << 3;
        // With a selection the caret ends behind the closing tag: 3 + 3 + 4 characters give 10.
        // With none it stays between the tags, at 3 for an empty editor.
        QTest::newRow("bold around abc") << int(Bold) << "abc" << 0 << 3 << "<b>abc</b>" << 10;
        QTest::newRow("curve, nothing selected") << int(Curve) << "" << 0 << 0 << "\\c{}" << 3;
        // Text before the selection counts too: 1 for x, 5 for the opening tag, 3 for abc and 6
        // for the closing tag make 15.
        QTest::newRow("subscript inside a word")
            << int(Subscript) << "xabcy" << 1 << 4 << "x<sub>abc</sub>y" << 15;
        QTest::newRow("superscript at the caret")
            << int(Superscript) << "x2" << 1 << 1 << "x<sup></sup>2" << 6;
        // The anchor lies behind the caret position here, yet the tags must still come out in the
        // right order.
        QTest::newRow("italics, selected backwards")
            << int(Italics) << "abc" << 3 << 1 << "a<i>bc</i>" << 10;
        QTest::newRow("underline, nothing selected")
            << int(Underline) << "" << 0 << 0 << "<u></u>" << 3;
    }

    void wrapsTheSelection()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionEnd);
        QFETCH(QString, result);
        QFETCH(int, caret);

        QTextEdit edit;
        edit.setPlainText(text);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(selectionStart);
        // KeepAnchor selects from start to end, and equal values leave just a caret.
        cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
        // textCursor() returns a copy, so the selection reaches the editor only through this call.
        edit.setTextCursor(cursor);

        TextFormatButtons row(&edit);
        QTest::mouseClick(button(row, ButtonPosition(position)), Qt::LeftButton);
        // The tags must show up in the plain text, which proves they were inserted as characters
        // and not as formatting.
        QCOMPARE(edit.toPlainText(), result);
        QCOMPARE(edit.textCursor().position(), caret);
        QVERIFY(!edit.textCursor().hasSelection());
    }

    void givesTheFocusBackToTheEditor()
    {
        QWidget window;
        auto *edit = new QTextEdit(&window);
        auto *row = new TextFormatButtons(edit, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(row);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Moving the focus to the button first makes sure that the editor's focus at the end
        // results from the click.
        button(*row, Bold)->setFocus();
        QTest::mouseClick(button(*row, Bold), Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
    }

    void charSetDialogs_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("editorPointSize");
        QTest::addColumn<int>("dialogPointSize");
        // The dialog font follows the editor but does not drop below 14 points in these rows: 10
        // and 12 become 14, while 20 stays 20.
        QTest::newRow("lower Greek, small editor font") << int(LowerGreek) << 29 << 10 << 14;
        QTest::newRow("upper Greek, large editor font") << int(UpperGreek) << 24 << 20 << 20;
        QTest::newRow("mathematics") << int(MathSymbols) << 68 << 14 << 14;
        QTest::newRow("arrows") << int(ArrowSymbols) << 29 << 12 << 14;
    }

    void charSetDialogs()
    {
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(int, editorPointSize);
        QFETCH(int, dialogPointSize);

        QTextEdit edit;
        QFont font = edit.font();
        font.setPointSize(editorPointSize);
        edit.setFont(font);
        TextFormatButtons row(&edit);

        QTest::mouseClick(button(row, ButtonPosition(position)), Qt::LeftButton);
        // The dialog must be a descendant of the row to be found here.
        const auto dialogs = row.findChildren<SymbolDialog *>();
        QCOMPARE(dialogs.size(), 1);
        SymbolDialog *dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->windowType(), Qt::Tool);
        QCOMPARE(dialog->font().pointSize(), dialogPointSize);
        QCOMPARE(dialog->findChild<QButtonGroup *>()->buttons().size(), count);
        dialog->close();
    }

    void charactersGoIntoTheEditor()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("ab"));
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(1);
        edit.setTextCursor(cursor);
        TextFormatButtons row(&edit);

        // Every click opens one more chooser; all of them write into the same editor.
        QTest::mouseClick(button(row, LowerGreek), Qt::LeftButton);
        QTest::mouseClick(button(row, ArrowSymbols), Qt::LeftButton);
        const auto dialogs = row.findChildren<SymbolDialog *>();
        QCOMPARE(dialogs.size(), 2);

        // Button ids select the character: 1 gives alpha in the first dialog and 3 the right arrow
        // in the second. The caret moves from 1 to 2 after the alpha, so the arrow follows it.
        QTest::mouseClick(dialogs[0]->findChild<QButtonGroup *>()->button(1), Qt::LeftButton);
        QTest::mouseClick(dialogs[1]->findChild<QButtonGroup *>()->button(3), Qt::LeftButton);
        QCOMPARE(edit.toPlainText(), QStringLiteral("a") + QChar(0x3b1) + QChar(0x2192) + "b");
        QVERIFY(dialogs[0]->isVisible());
        QVERIFY(dialogs[1]->isVisible());

        QPointer<SymbolDialog> closed = dialogs[0];
        closed->close();
        // Deletion on close is deferred to the event loop, so the check has to wait for the
        // guarded pointer to become null.
        QTRY_VERIFY(closed.isNull());
    }
};

QTEST_MAIN(TestTextFormatButtons)
#include "tst_TextFormatButtons.moc"
