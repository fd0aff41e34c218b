/*
 * Checks the line options dialog by opening it on an arrow with known looks and end points. An
 * OpenedDialog puts the arrow on a laid-out layer and opens the dialog; the tests edit controls
 * found by label, text or name, press a button and read the result from the arrow itself. The
 * edits must reach the line only through Apply or Ok, so several tests also compare what stayed
 * unchanged. The unit list is the exception among the controls, since its signal has to be sent by
 * hand.
 */
#include "dialogs/LineDialog.h"
#include "dialogs/MarkerDefaultsHost.h"
#include "common/DialogControls.h"
#include "common/LaidOutLayer.h"
#include "common/MessageBoxRecorder.h"
#include "plot2d/ArrowMarker.h"
#include "widgets/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {

// The main window as the dialog meets it: it keeps the look of new lines.
class DefaultsKeeper : public QWidget, public MarkerDefaultsHost
{
public:
    // One list per call, holding the six arguments in the order in which they were passed.
    QList<QVariantList> lines;

    // Has to be overridden for the interface, but nothing is recorded for it.
    void setLegendDefaultSettings(int, const QFont &, const QColor &, const QColor &) override { }
    void setArrowDefaultSettings(int width, const QColor &color, Qt::PenStyle style, int headLength,
                                 int headAngle, bool fillHead) override
    {
        // The pen style is stored as an int, so expected values have to be converted in the same
        // way to compare equal.
        lines << QVariantList{width, color, int(style), headLength, headAngle, fillHead};
    }
};

// A dashed green arrow of width 3 from (1, 2) to (5, 8) with an end head 12 long at 30 degrees,
// on a laid-out layer, and its dialog as the openers leave it.
struct OpenedDialog {
    explicit OpenedDialog(QWidget *parent = nullptr)
    {
        ArrowMarker source;
        source.setBoundingRect(1, 2, 5, 8);
        fixture.layer.addArrow(&source);
        // The arrow handed to addArrow() is local to this constructor, so the line to test is
        // fetched back from the layer. The last key is the one just added.
        line = fixture.layer.arrow(fixture.layer.lineMarkerKeys().last());
        line->setColor(Qt::green);
        line->setStyle(Qt::DashLine);
        line->setWidth(3);
        line->drawStartArrow(false);
        line->drawEndArrow(true);
        line->setHeadLength(12);
        line->setHeadAngle(30);
        line->fillArrowHead(true);
        // Built only after the line has its full look, because the controls take their values from
        // the line when the dialog opens.
        dialog = new LineDialog(line, parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
    // Ok and closing delete the dialog earlier; the pointer is then null and deleting it does
    // nothing.
    ~OpenedDialog() { delete dialog; }

    template <class Control>
    Control *control(const char *label) const
    {
        return labelledControl<Control>(dialog, QLatin1String(label));
    }
    ColorButton *color() const { return control<ColorButton>("Color"); }
    QComboBox *lineType() const { return control<QComboBox>("Line type"); }
    QComboBox *width() const { return control<QComboBox>("Line width"); }
    QSpinBox *headLength() const { return control<QSpinBox>("Length"); }
    QSpinBox *headAngle() const { return control<QSpinBox>("Angle"); }
    QComboBox *unit() const { return control<QComboBox>("Unit"); }
    // Compares the full text with its ampersand, and returns null if no check box has it.
    QCheckBox *box(const QString &text) const
    {
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
            if (box->text() == text)
                return box;
        }
        return nullptr;
    }
    QTabWidget *tabs() const { return dialog->findChild<QTabWidget *>(); }
    void showPage(int index) const { tabs()->setCurrentIndex(index); }
    // Start x, start y, end x, end y: pointTexts() and typePoints() both depend on this order.
    QList<QLineEdit *> points() const
    {
        return {dialog->findChild<QLineEdit *>(QStringLiteral("xStartBox")),
                dialog->findChild<QLineEdit *>(QStringLiteral("yStartBox")),
                dialog->findChild<QLineEdit *>(QStringLiteral("xEndBox")),
                dialog->findChild<QLineEdit *>(QStringLiteral("yEndBox"))};
    }
    QStringList pointTexts() const
    {
        QStringList texts;
        for (const QLineEdit *edit : points())
            texts << edit->text();
        return texts;
    }
    // Fills the fields from the first one on, so at most four texts may be passed.
    void typePoints(const QStringList &texts) const
    {
        for (int i = 0; i < texts.size(); ++i)
            points().at(i)->setText(texts.at(i));
    }
    void press(const QString &button) const
    {
        QTest::mouseClick(buttonWithText(dialog, button), Qt::LeftButton);
    }

    // Outlives the dialog, which the destructor body deletes before any member goes, so the line
    // exists as long as a dialog refers to it.
    LaidOutLayer fixture;
    ArrowMarker *line = nullptr;
    QPointer<LineDialog> dialog;
};

} // namespace

class TestLineDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheLinesLook()
    {
        const OpenedDialog opened;
        QCOMPARE(opened.dialog->windowTitle(), QStringLiteral("Line options"));
        QStringList pages;
        for (int i = 0; i < opened.tabs()->count(); ++i)
            pages << opened.tabs()->tabText(i);
        QCOMPARE(pages, (QStringList{"Opti&ons", "Arrow &Head", "&Geometry"}));
        QCOMPARE(opened.color()->color(), QColor(Qt::green));
        QCOMPARE(opened.lineType()->currentText(), QStringLiteral("- - -"));
        QCOMPARE(opened.width()->currentText(), QStringLiteral("3"));
        QVERIFY(!opened.box(QStringLiteral("Arrow at &start"))->isChecked());
        QVERIFY(opened.box(QStringLiteral("Arrow at &end"))->isChecked());
        QCOMPARE(opened.headLength()->value(), 12);
        QCOMPARE(opened.headAngle()->value(), 30);
        QVERIFY(opened.box(QStringLiteral("&Filled"))->isChecked());
        QCOMPARE(opened.unit()->currentText(), QStringLiteral("Scale Coordinates"));
        // The points are first shown in scale coordinates, exactly as they were given to the line,
        // not as pixels.
        QCOMPARE(opened.pointTexts(), (QStringList{"1", "2", "5", "8"}));
        QVERIFY(buttonWithText(opened.dialog, QStringLiteral("&Ok"))->isDefault());
    }

    // The colour and the head length are changed, then Apply or Ok pressed on one page.
    void applyTakesTheShownPageOkEveryChangedOne_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("headLength");
        // Counts the modifiedGraph signals, one for each page that was applied.
        QTest::addColumn<int>("applied");

        QTest::newRow("options, apply") << 0 << "&Apply" << QColor(Qt::red) << 12 << 1;
        QTest::newRow("options, ok") << 0 << "&Ok" << QColor(Qt::red) << 20 << 2;
        QTest::newRow("head, ok") << 1 << "&Ok" << QColor(Qt::red) << 20 << 2;
        // Apply on the geometry page leaves the edits on the other two pages alone: the line stays
        // green and its head stays 12 long.
        QTest::newRow("geometry, apply") << 2 << "&Apply" << QColor(Qt::green) << 12 << 1;
        // The geometry page is applied as the page shown although no point was edited, which makes
        // three signals instead of two.
        QTest::newRow("geometry, ok") << 2 << "&Ok" << QColor(Qt::red) << 20 << 3;
    }

    void applyTakesTheShownPageOkEveryChangedOne()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QColor, color);
        QFETCH(int, headLength);
        QFETCH(int, applied);

        const OpenedDialog opened;
        // Connected after the fixture has built the line, so only changes made through the dialog
        // are counted.
        QSignalSpy changed(&opened.fixture.layer, &Graph::modifiedGraph);
        opened.color()->setColor(Qt::red);
        opened.showPage(1);
        opened.headLength()->setValue(20);
        opened.showPage(page);
        opened.press(button);
        QCOMPARE(opened.line->color(), color);
        QCOMPARE(opened.line->headLength(), headLength);
        QCOMPARE(changed.size(), applied);
        // Deletion after Ok happens later in the event loop, so the comparison is retried. After
        // Apply the dialog must still exist.
        QTRY_COMPARE(opened.dialog.isNull(), button == QLatin1String("&Ok"));
    }

    void okStopsAtARefusedPointOnItsPage()
    {
        const OpenedDialog opened;
        opened.showPage(2);
        // Only the second field is wrong; the three valid numbers must not be applied without it.
        opened.typePoints({"4", "", "6", "7"});
        // Ok is pressed from another page, so the dialog has to find the refused field on a page
        // that is not shown and bring that page forward.
        opened.showPage(0);
        opened.width()->setEditText(QStringLiteral("6"));
        MessageBoxRecorder boxes;
        opened.press(QStringLiteral("&Ok"));
        QCOMPARE(boxes.texts(),
                 QStringList{"Input error: Please enter a number for Y of the Start Point!"});
        QVERIFY(!opened.dialog.isNull());
        QCOMPARE(opened.tabs()->currentIndex(), 2);
        // The pages before it were applied; the refused one moved nothing.
        QCOMPARE(opened.line->width(), 6);
        QCOMPARE(opened.line->startPointCoord(), QPointF(1, 2));
        QCOMPARE(opened.line->endPointCoord(), QPointF(5, 8));
    }

    void optionsPageWritesThePen()
    {
        const OpenedDialog opened;
        opened.lineType()->setCurrentIndex(4);
        opened.width()->setEditText(QStringLiteral("7"));
        // Both arrow boxes are set to the opposite of how the line was opened, so neither result
        // can be left over from before.
        opened.box(QStringLiteral("Arrow at &start"))->setChecked(true);
        opened.box(QStringLiteral("Arrow at &end"))->setChecked(false);
        opened.press(QStringLiteral("&Apply"));
        QCOMPARE(opened.line->style(), Qt::DashDotDotLine);
        QCOMPARE(opened.line->width(), 7);
        QVERIFY(opened.line->hasStartArrow());
        QVERIFY(!opened.line->hasEndArrow());
    }

    void aWidthThatIsNoIntegerIsZero()
    {
        const OpenedDialog opened;
        opened.width()->setEditText(QStringLiteral("2.5"));
        opened.press(QStringLiteral("&Apply"));
        // The text is neither cut down to 2 nor refused: the width simply becomes 0.
        QCOMPARE(opened.line->width(), 0);
    }

    void aStyleOfNoLineTypeShowsSolid()
    {
        OpenedDialog opened;
        opened.line->setStyle(Qt::CustomDashLine);
        // The first dialog read the style when it opened, so a new one is needed to show the
        // change.
        delete opened.dialog;
        opened.dialog = new LineDialog(opened.line, nullptr);
        QCOMPARE(opened.lineType()->currentText(), QStringLiteral("_____"));
        opened.press(QStringLiteral("&Apply"));
        // Applying writes what is shown, so the custom style is replaced even though the user did
        // not touch the list.
        QCOMPARE(opened.line->style(), Qt::SolidLine);
    }

    // The head page is enabled if the line has an arrow at either end as of the last Apply.
    // Ticking or clearing a box does not change it until then, in both directions.
    void theHeadPageFollowsTheLastApply()
    {
        const OpenedDialog opened;
        QVERIFY(opened.tabs()->isTabEnabled(1));
        opened.box(QStringLiteral("Arrow at &end"))->setChecked(false);
        QVERIFY(opened.tabs()->isTabEnabled(1));
        opened.press(QStringLiteral("&Apply"));
        QVERIFY(!opened.tabs()->isTabEnabled(1));
        opened.box(QStringLiteral("Arrow at &start"))->setChecked(true);
        QVERIFY(!opened.tabs()->isTabEnabled(1));
        opened.press(QStringLiteral("&Apply"));
        QVERIFY(opened.tabs()->isTabEnabled(1));
    }

    void headValuesBeyondTheirBoundsCannotBeTyped_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");

        // Digits are taken one at a time. The 9 is accepted, but the 0 would make 90, beyond the
        // bound, so that key is refused and 9 remains.
        QTest::newRow("angle 90") << "Angle"
                                  << "90" << 9;
        QTest::newRow("angle 85") << "Angle"
                                  << "85" << 85;
        // In the same way 10 is accepted and the second 0 is dropped, which leaves 10.
        QTest::newRow("length 100") << "Length"
                                    << "100" << 10;
        QTest::newRow("length 99") << "Length"
                                   << "99" << 99;
    }

    void headValuesBeyondTheirBoundsCannotBeTyped()
    {
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(int, kept);

        const OpenedDialog opened;
        opened.showPage(1);
        // The temporary text made by qPrintable() lives until the end of this statement, which is
        // long enough for the lookup.
        auto *box = opened.control<QSpinBox>(qPrintable(label));
        // Selects the old value so that typing replaces it; otherwise the digits would be added to
        // the 12 or 30 already there.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->value(), kept);
    }

    void setDefaultIsGreyedOnTheGeometryPage()
    {
        const OpenedDialog opened;
        QPushButton *setDefault = buttonWithText(opened.dialog, QStringLiteral("Set &Default"));
        QVERIFY(setDefault->isEnabled());
        opened.showPage(2);
        QVERIFY(!setDefault->isEnabled());
        // Going back to a page that has defaults has to enable the button again.
        opened.showPage(1);
        QVERIFY(setDefault->isEnabled());
    }

    void setDefaultHandsTheShownLookToTheParent()
    {
        // Declared before the opened dialog and so destroyed after it, which keeps the parent
        // alive until its child is deleted.
        DefaultsKeeper keeper;
        const OpenedDialog opened(&keeper);
        opened.color()->setColor(Qt::red);
        opened.headAngle()->setValue(45);
        opened.showPage(1);
        opened.press(QStringLiteral("Set &Default"));
        // One call with everything the controls show: the edited colour and angle, and the width,
        // style, length and filling that were not touched. The edits come from two pages, so both
        // are read whichever one is shown.
        QCOMPARE(keeper.lines,
                 (QList<QVariantList>{{3, QColor(Qt::red), int(Qt::DashLine), 12, 45, true}}));
        // The line itself waits for Apply.
        QCOMPARE(opened.line->color(), QColor(Qt::green));
        QCOMPARE(opened.line->headAngle(), 30);
    }

    void theEndPointsMoveWhereTyped_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("scale") << 0 << QStringList{"2", "3", "7", "9"}
                               << QStringList{"2", "3", "7", "9"};
        // Comma and point both work as the decimal sign, even within one set of points, and the
        // numbers are shown again with a point: "9,25" becomes "9.25".
        QTest::newRow("scale, decimal commas") << 0 << QStringList{"2,5", "3.5", "7", "9,25"}
                                               << QStringList{"2.5", "3.5", "7", "9.25"};
        QTest::newRow("pixels") << 1 << QStringList{"100", "50", "300", "200"}
                                << QStringList{"100", "50", "300", "200"};
    }

    void theEndPointsMoveWhereTyped()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);

        const OpenedDialog opened;
        opened.showPage(2);
        opened.unit()->setCurrentIndex(unit);
        // Setting the index in code does not send activated(), which Qt keeps for a choice made by
        // the user, so the test sends it.
        emit opened.unit()->activated(unit);
        // Must follow the signal, because a change of unit fills the fields again and would wipe
        // out what was typed.
        opened.typePoints(typed);
        opened.press(QStringLiteral("&Apply"));
        // Shown again from the line as it now is.
        emit opened.unit()->activated(unit);
        QCOMPARE(opened.pointTexts(), shown);
    }

    void pointsThatAreNoNumberAreRefused_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("scale, a word")
            << 0 << QStringList{"abc", "3", "7", "9"}
            << "Input error: Please enter a number for X of the Start Point!";
        QTest::newRow("scale, empty")
            << 0 << QStringList{"2", "", "7", "9"}
            << "Input error: Please enter a number for Y of the Start Point!";
        // A field holding only a space counts as no number, just like an empty one.
        QTest::newRow("scale, blank end")
            << 0 << QStringList{"2", "3", " ", "9"}
            << "Input error: Please enter a number for X of the End Point!";
        // Pixels must be whole, so 200.5 is refused here although fractions are accepted in scale
        // coordinates.
        QTest::newRow("pixels, a fraction")
            << 1 << QStringList{"100", "50", "300", "200.5"}
            << "Input error: Please enter a whole number of pixels for Y of the End Point!";
    }

    void pointsThatAreNoNumberAreRefused()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);

        const OpenedDialog opened;
        opened.showPage(2);
        opened.unit()->setCurrentIndex(unit);
        emit opened.unit()->activated(unit);
        // Taken after the unit was chosen, so both readings are in the same unit.
        const QStringList before = opened.pointTexts();
        opened.typePoints(typed);
        MessageBoxRecorder boxes;
        opened.press(QStringLiteral("&Apply"));
        QCOMPARE(boxes.texts(), QStringList{message});
        // Reloads the fields from the line. Without this the comparison would see the refused text
        // instead of the line's position.
        emit opened.unit()->activated(unit);
        QCOMPARE(opened.pointTexts(), before);
    }

    void switchingTheUnitShowsTheLineAgain()
    {
        const OpenedDialog opened;
        opened.showPage(2);
        // Typed but not applied: choosing a unit has to discard these and show the line's own
        // points.
        opened.typePoints({"4", "4", "4", "4"});
        opened.unit()->setCurrentIndex(1);
        emit opened.unit()->activated(1);
        const QPoint start = opened.line->startPoint();
        const QPoint end = opened.line->endPoint();
        QCOMPARE(opened.pointTexts(),
                 (QStringList{QString::number(start.x()), QString::number(start.y()),
                              QString::number(end.x()), QString::number(end.y())}));
        opened.unit()->setCurrentIndex(0);
        emit opened.unit()->activated(0);
        // The original numbers come back exactly, so they are read from the line and not converted
        // back from the rounded pixels.
        QCOMPARE(opened.pointTexts(), (QStringList{"1", "2", "5", "8"}));
    }

    void closingAppliesNothing()
    {
        const OpenedDialog opened;
        opened.color()->setColor(Qt::red);
        opened.dialog->close();
        // Closing only schedules the deletion, so the check is repeated while events are handled.
        // The line can still be read afterwards because it stays on the fixture's layer.
        QTRY_VERIFY(opened.dialog.isNull());
        QCOMPARE(opened.line->color(), QColor(Qt::green));
    }
};

QTEST_MAIN(TestLineDialog)
#include "tst_LineDialog.moc"
