/*
 * Drives a text options dialog that serves two kinds of text, a marker and an axis title, and
 * checks what it shows and what it emits. OpenedDialog creates and fills the dialog and records
 * its signals; the tests work the controls through it, press buttons by their text and read the
 * recorded signals. On Apply a marker sends everything in one values signal, while a title sends
 * alignment, text and colour separately. A newly chosen font is sent at once for both kinds. Where
 * a button opens a font or colour chooser, a ModalDialogAnswerer is set up before the click.
 */
#include "dialogs/MarkerDefaultsHost.h"
#include "dialogs/TextDialog.h"
#include "common/DialogControls.h"
#include "common/ModalDialogAnswerer.h"
#include "widgets/ColorButton.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

namespace {

// The main window as the dialog meets it: it keeps the look of new texts.
class DefaultsKeeper : public QWidget, public MarkerDefaultsHost
{
public:
    QList<QVariantList> texts;

    void setLegendDefaultSettings(int frameStyle, const QFont &font, const QColor &textColor,
                                  const QColor &backgroundColor) override
    {
        // One entry per call, in parameter order; setAsDefaultHandsTheLookToTheParent reads frame
        // style, font, text colour and background back as indexes 0 to 3.
        texts << QVariantList{frameStyle, font, textColor, backgroundColor};
    }
    // Arrow looks play no part in these tests, so a call leaves no trace in texts.
    void setArrowDefaultSettings(int, const QColor &, Qt::PenStyle, int, int, bool) override { }
};

// A dialog as its openers leave it: deleted on close, filled through its setters, shown.
struct OpenedDialog {
    // The spies are attached in the initializer list, before the body calls any setter. A signal
    // emitted while the dialog is being filled would therefore be counted too, and a test that
    // expects sent() to be 0 also proves that filling the dialog emits nothing.
    explicit OpenedDialog(int type, QWidget *parent = nullptr)
        : dialog(new TextDialog(type, parent)),
          values(dialog, &TextDialog::values),
          texts(dialog, &TextDialog::changeText),
          colors(dialog, &TextDialog::changeColor),
          alignments(dialog, &TextDialog::changeAlignment),
          fonts(dialog, &TextDialog::changeFont)
    {
        // With this attribute a closed dialog is destroyed, which turns the QPointer null;
        // buttonsSendAndClose uses that to tell whether the dialog is still open.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setText(QStringLiteral("a text"));
        dialog->setFont(QFont(QStringLiteral("Sans"), 12));
        dialog->setTextColor(Qt::blue);
        // Only a marker gets a frame and a background. The frame 2 and the alpha 100 set here are
        // the values that later tests expect back unless they change them.
        if (type == TextDialog::TextMarker) {
            dialog->setBackgroundColor(QColor(255, 255, 0, 100));
            dialog->setBackgroundType(2);
        }
        dialog->show();
    }
    // If closing has already destroyed the dialog, the pointer is null and delete does nothing;
    // otherwise the dialog is freed here.
    ~OpenedDialog() { delete dialog; }

    // For text markers: the rows expected of a title include neither an opacity nor a background
    // colour.
    QSpinBox *opacity() const
    {
        return labelledControl<QSpinBox>(dialog, QStringLiteral("Opacity"));
    }
    ColorButton *background() const
    {
        return labelledControl<ColorButton>(dialog, QStringLiteral("Background color"));
    }
    // For titles: the rows expected of a marker include no alignment.
    QComboBox *alignment() const
    {
        return labelledControl<QComboBox>(dialog, QStringLiteral("Alignment"));
    }
    // The text is given with its mnemonic mark, as in "&Apply". The click goes through the mouse
    // event path rather than calling a slot directly.
    void press(const QString &button) const
    {
        QTest::mouseClick(buttonWithText(dialog, button), Qt::LeftButton);
    }
    //! Everything the dialog sent so far.
    int sent() const
    {
        // One Apply adds 1 for a marker, and 3 for a title: alignment, text and colour.
        return values.size() + texts.size() + colors.size() + alignments.size() + fonts.size();
    }

    // Has to stay the first member: members are initialised in the order of declaration, and each
    // spy below is built from this pointer.
    QPointer<TextDialog> dialog;
    // The arguments by index are text, angle, frame, font, text colour and background colour.
    QSignalSpy values;
    QSignalSpy texts;
    QSignalSpy colors;
    QSignalSpy alignments;
    QSignalSpy fonts;
};

} // namespace

class TestTextDialog : public QObject
{
    Q_OBJECT

private slots:
    void eachKindShowsItsOwnRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("buttons");

        QTest::newRow("text marker")
            << int(TextDialog::TextMarker)
            << QStringList{"Text Color", "Font", "Frame", "Opacity", "Background color"}
            << QStringList{"&OK", "&Apply", "&Cancel", "Set As &Default"};
        QTest::newRow("title") << int(TextDialog::AxisTitle)
                               << QStringList{"Text Color", "Font", "Alignment"}
                               << QStringList{"&OK", "&Apply", "&Cancel"};
    }

    void eachKindShowsItsOwnRows()
    {
        QFETCH(int, type);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, buttons);

        const OpenedDialog opened(type);
        QCOMPARE(opened.dialog->windowTitle(), QStringLiteral("Text options"));
        QStringList shown;
        // A label with a buddy names a control and so marks a row; other labels are skipped. The
        // lists are compared whole, so a row that is extra, absent or out of order fails the test.
        for (const QLabel *label : opened.dialog->findChildren<QLabel *>()) {
            if (label->buddy())
                shown << label->text();
        }
        QCOMPARE(shown, labels);
        for (const QString &button : buttons)
            QVERIFY2(buttonWithText(opened.dialog, button), qPrintable(button));
        // The dialog hands its focus to the text editor, so typing can start without a click.
        QCOMPARE(opened.dialog->focusProxy(), opened.dialog->findChild<QTextEdit *>());
    }

    void theTextOpensSelectedForRetyping()
    {
        const OpenedDialog opened(TextDialog::TextMarker);
        auto *editor = opened.dialog->findChild<QTextEdit *>();
        // The text was already set once by OpenedDialog; a second call must replace it and select
        // the new text again.
        opened.dialog->setText(QStringLiteral("second"));
        QCOMPARE(editor->toPlainText(), QStringLiteral("second"));
        QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("second"));
        // Typing replaces a selection. Without one, "new" would be added to "second" instead of
        // taking its place.
        QTest::keyClicks(editor, QStringLiteral("new"));
        QCOMPARE(editor->toPlainText(), QStringLiteral("new"));
    }

    void aTextMarkerSendsItsValues()
    {
        const OpenedDialog opened(TextDialog::TextMarker);
        opened.dialog->setAngle(30);
        opened.press(QStringLiteral("&Apply"));
        QCOMPARE(opened.values.size(), 1);
        const QList<QVariant> values = opened.values.first();
        QCOMPARE(values.at(0).toString(), QStringLiteral("a text"));
        // The angle is not edited here: a turned text comes back upright.
        QCOMPARE(values.at(1).toInt(), 0);
        // The frame that OpenedDialog set through setBackgroundType(2).
        QCOMPARE(values.at(2).toInt(), 2);
        QCOMPARE(values.at(3).value<QFont>(), QFont(QStringLiteral("Sans"), 12));
        QCOMPARE(values.at(4).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(values.at(5).value<QColor>(), QColor(255, 255, 0, 100));
        // The single values signal is all that is sent; the separate text, colour, alignment and
        // font signals stay silent for a marker.
        QCOMPARE(opened.sent(), 1);
    }

    void aTitleSendsAlignmentTextAndColour()
    {
        const OpenedDialog opened(TextDialog::AxisTitle);
        opened.dialog->setAlignment(Qt::AlignRight);
        opened.press(QStringLiteral("&Apply"));
        QCOMPARE(opened.alignments.size(), 1);
        QCOMPARE(opened.alignments.first().first().toInt(), int(Qt::AlignRight));
        QCOMPARE(opened.texts.first().first().toString(), QStringLiteral("a text"));
        QCOMPARE(opened.colors.first().first().value<QColor>(), QColor(Qt::blue));
        // The font goes when it is chosen, not with the rest.
        QCOMPARE(opened.sent(), 3);
    }

    void alignmentChoices_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("sent");

        QTest::newRow("left") << int(Qt::AlignLeft) << "Left" << int(Qt::AlignLeft);
        QTest::newRow("right") << int(Qt::AlignRight) << "Right" << int(Qt::AlignRight);
        QTest::newRow("centre") << int(Qt::AlignHCenter) << "Center" << int(Qt::AlignHCenter);
        // A vertical flag beside the horizontal centre changes nothing: the choice is still
        // centre, and only the horizontal flag is sent back.
        QTest::newRow("centre with a vertical flag")
            << int(Qt::AlignHCenter | Qt::AlignVCenter) << "Center" << int(Qt::AlignHCenter);
        // The flags are not compared bit by bit: left with top is 0x01 | 0x20 = 0x21, which equals
        // none of the choices, so the box shows the centre and Apply sends AlignHCenter instead of
        // the flags passed in.
        QTest::newRow("left with a vertical flag")
            << int(Qt::AlignLeft | Qt::AlignTop) << "Center" << int(Qt::AlignHCenter);
    }

    void alignmentChoices()
    {
        QFETCH(int, flags);
        QFETCH(QString, shown);
        QFETCH(int, sent);

        const OpenedDialog opened(TextDialog::AxisTitle);
        opened.dialog->setAlignment(flags);
        QCOMPARE(opened.alignment()->currentText(), shown);
        opened.press(QStringLiteral("&Apply"));
        // The first recorded signal, then its first argument.
        QCOMPARE(opened.alignments.first().first().toInt(), sent);
    }

    void noOpacityIsATransparentBackground()
    {
        const OpenedDialog opened(TextDialog::TextMarker);
        QVERIFY(opened.background()->isEnabled());
        opened.opacity()->setValue(0);
        // At its lowest value the box shows a word instead of the number 0.
        QCOMPARE(opened.opacity()->text(), QStringLiteral("Transparent"));
        QVERIFY(!opened.background()->isEnabled());
        opened.press(QStringLiteral("&Apply"));
        // Only the alpha goes to 0. Red, green and blue keep their values, so raising the opacity
        // again brings the same colour back.
        QCOMPARE(opened.values.first().at(5).value<QColor>(), QColor(255, 255, 0, 0));
        opened.opacity()->setValue(5);
        QVERIFY(opened.background()->isEnabled());
    }

    void aTransparentBackgroundOpensWithoutItsButton()
    {
        const OpenedDialog opened(TextDialog::TextMarker);
        opened.dialog->setBackgroundColor(QColor(10, 20, 30, 0));
        QVERIFY(!opened.background()->isEnabled());
        // The alpha is split off into the opacity box: QColor(10, 20, 30) is opaque, so this would
        // fail if the button still held an alpha of 0.
        QCOMPARE(opened.background()->color(), QColor(10, 20, 30));
    }

    void opacityWrapsInSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");

        // One key press moves the value by 5 within 0 to 255. At either end it wraps to the other
        // end instead of carrying the remainder over, so 255 goes to 0 and not to 4.
        QTest::newRow("up from 255") << 255 << int(Qt::Key_Up) << 0;
        QTest::newRow("down from 0") << 0 << int(Qt::Key_Down) << 255;
        QTest::newRow("up from 100") << 100 << int(Qt::Key_Up) << 105;
    }

    void opacityWrapsInSteps()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, result);

        const OpenedDialog opened(TextDialog::TextMarker);
        opened.opacity()->setValue(start);
        QTest::keyClick(opened.opacity(), Qt::Key(key));
        QCOMPARE(opened.opacity()->value(), result);
    }

    void buttonsSendAndClose_data()
    {
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("open");

        // Each Apply sends again even if nothing was edited, and OK sends once more before it
        // closes: two presses of Apply and one of OK give 3.
        QTest::newRow("apply twice") << QStringList{"&Apply", "&Apply"} << 2 << true;
        QTest::newRow("apply twice, then OK")
            << QStringList{"&Apply", "&Apply", "&OK"} << 3 << false;
        QTest::newRow("cancel") << QStringList{"&Cancel"} << 0 << false;
        QTest::newRow("apply, then cancel") << QStringList{"&Apply", "&Cancel"} << 1 << false;
    }

    void buttonsSendAndClose()
    {
        QFETCH(QStringList, pressed);
        QFETCH(int, sent);
        QFETCH(bool, open);

        const OpenedDialog opened(TextDialog::TextMarker);
        for (const QString &button : pressed)
            opened.press(button);
        QCOMPARE(opened.values.size(), sent);
        // Repeated presses must send identical values. For a plain cancel the list is empty, so
        // the loop body, and with it first(), is not reached.
        for (const QList<QVariant> &values : opened.values)
            QCOMPARE(values, opened.values.first());
        // The destruction that follows a close is deferred to the event loop, so the check is
        // retried while events are processed. For a dialog that stays open it holds at the first
        // try.
        QTRY_COMPARE(opened.dialog.isNull(), !open);
    }

    void onlyANewFontIsSent_data()
    {
        QTest::addColumn<int>("type");

        QTest::newRow("title") << int(TextDialog::AxisTitle);
        QTest::newRow("text marker") << int(TextDialog::TextMarker);
    }

    void onlyANewFontIsSent()
    {
        QFETCH(int, type);

        const OpenedDialog opened(type);
        // The font the chooser ends with: \a family, or unchanged for an empty one.
        const auto choose = [&](const QString &family, bool accepted) {
            QFont chosen;
            // Has to exist before the press below, because the chooser is answered while that
            // press is still being handled.
            ModalDialogAnswerer answerer([&](QDialog *dialog) {
                auto *fonts = qobject_cast<QFontDialog *>(dialog);
                if (!family.isEmpty())
                    fonts->setCurrentFont(QFont(family, 20));
                // Read before the chooser closes, so the caller learns which font it ended with,
                // whether accepted or rejected.
                chosen = fonts->currentFont();
                accepted ? fonts->accept() : fonts->reject();
            });
            opened.press(QStringLiteral("&Font"));
            // QVERIFY leaves the enclosing function with a plain return, which a lambda returning
            // a QFont doesn't allow. The inner lambda returns nothing and gives it a place to
            // return from; a failure is still recorded.
            [&] {
                QVERIFY(answerer.seen());
            }();
            return chosen;
        };
        // "Serif" can be an alias. QFontInfo resolves it to the family in use on this system.
        const QString other = QFontInfo(QFont(QStringLiteral("Serif"))).family();
        const QFont first = choose(other, true);
        QCOMPARE(opened.fonts.size(), 1);
        QCOMPARE(opened.fonts.first().first().value<QFont>(), first);
        // Accepting the chooser with its font untouched is no change, so the count stays at 1.
        choose(QString(), true);
        QCOMPARE(opened.fonts.size(), 1);
        // Here the font does differ, but the chooser is rejected, so nothing is sent either.
        choose(QFontInfo(QFont(QStringLiteral("Sans"))).family(), false);
        QCOMPARE(opened.fonts.size(), 1);
        // A text marker's font travels with its values too.
        opened.press(QStringLiteral("&Apply"));
        if (type == TextDialog::TextMarker)
            QCOMPARE(opened.values.first().at(3).value<QFont>(), first);
    }

    void aCancelledColourChangesNothing()
    {
        const OpenedDialog opened(TextDialog::TextMarker);
        auto *textColor = labelledControl<ColorButton>(opened.dialog, QStringLiteral("Text Color"));
        ModalDialogAnswerer answerer([](QDialog *dialog) {
            // The colour is changed before the rejection; otherwise the test would pass even if
            // the dialog took over the chooser's colour on cancel.
            qobject_cast<QColorDialog *>(dialog)->setCurrentColor(Qt::red);
            dialog->reject();
        });
        // The chooser is opened by a push button inside the ColorButton, so the click goes to that
        // child.
        textColor->findChild<QPushButton *>()->click();
        QVERIFY(answerer.seen());
        QCOMPARE(textColor->color(), QColor(Qt::blue));
        QCOMPARE(opened.sent(), 0);
    }

    void aChosenColourIsSentWithTheNextApply()
    {
        const OpenedDialog opened(TextDialog::AxisTitle);
        auto *textColor = labelledControl<ColorButton>(opened.dialog, QStringLiteral("Text Color"));
        ModalDialogAnswerer answerer([](QDialog *dialog) {
            qobject_cast<QColorDialog *>(dialog)->setCurrentColor(Qt::red);
            dialog->accept();
        });
        textColor->findChild<QPushButton *>()->click();
        QVERIFY(answerer.seen());
        // Unlike a font, an accepted colour is held back until the next Apply.
        QCOMPARE(opened.sent(), 0);
        opened.press(QStringLiteral("&Apply"));
        QCOMPARE(opened.colors.first().first().value<QColor>(), QColor(Qt::red));
    }

    void setAsDefaultHandsTheLookToTheParent()
    {
        // Declared before the dialog, so it is destroyed after it and is a valid parent for the
        // dialog's whole life.
        DefaultsKeeper keeper;
        const OpenedDialog opened(TextDialog::TextMarker, &keeper);
        // Replaces the alpha of 100 from OpenedDialog, so the background handed over below must be
        // 255, 255, 0 with alpha 40: the look comes from the controls as they stand now.
        opened.opacity()->setValue(40);
        opened.press(QStringLiteral("Set As &Default"));
        QCOMPARE(keeper.texts.size(), 1);
        const QVariantList look = keeper.texts.first();
        QCOMPARE(look.at(0).toInt(), 2);
        QCOMPARE(look.at(1).value<QFont>(), QFont(QStringLiteral("Sans"), 12));
        QCOMPARE(look.at(2).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(look.at(3).value<QColor>(), QColor(255, 255, 0, 40));
        // The text being edited keeps its own look until it is applied.
        QCOMPARE(opened.sent(), 0);
        QVERIFY(opened.dialog->isVisible());
    }

    void setAsDefaultWithoutAKeeperDoesNothing()
    {
        // The dialog has no parent here, hence nothing to receive the look; the press must neither
        // send a signal nor close the dialog.
        const OpenedDialog opened(TextDialog::TextMarker);
        opened.press(QStringLiteral("Set As &Default"));
        QCOMPARE(opened.sent(), 0);
        QVERIFY(opened.dialog->isVisible());
    }
};

QTEST_MAIN(TestTextDialog)
#include "tst_TextDialog.moc"
