/*
 * Drives a colour map editor through its child widgets and compares the table with the map read
 * back from it. Column 0 holds levels in data units and column 1 colours, while the map keeps its
 * stops between 0 and 1, so a stop at p stands for the level min + p * (max - min). Most tests
 * build a fixture, act on a cell, button or check box, and then look at both sides. Modal dialogs
 * are met by an answerer that is set up before the action that opens them.
 */
#include "widgets/ColorMapEditor.h"

#include "common/ModalDialogAnswerer.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <qwt_color_map.h>
#include <qwt_interval.h>

#include <memory>

namespace {

// Colours are looked up over 0 to 1 whatever range the editor shows, so a position passed to
// colorAt() is the stop's own position.
const QwtInterval unit(0.0, 1.0);

// Black at 0, red at 0.25 and white at 1.
std::unique_ptr<QwtLinearColorMap> threeStopMap()
{
    // The constructor places its two colours at the stops 0 and 1; only the one in between has to
    // be added.
    auto map = std::make_unique<QwtLinearColorMap>(Qt::black, Qt::white);
    map->addColorStop(0.25, Qt::red);
    return map;
}

// An editor over a data range, showing threeStopMap().
struct Fixture {
    explicit Fixture(double min = 0.0, double max = 10.0)
    {
        editor.setRange(min, max);
        // The map passed here is a temporary that dies at the end of the statement, so the editor
        // must not hold on to a reference to it.
        editor.setColorMap(*threeStopMap());
        table = editor.findChild<QTableWidget *>();
        // Every button whose text is not exactly "&Insert" is taken for the delete button. A
        // further button in the editor could therefore displace the right one, and a changed label
        // would leave insertButton null.
        for (QPushButton *button : editor.findChildren<QPushButton *>())
            (button->text() == QLatin1String("&Insert") ? insertButton : deleteButton) = button;
        scaleColors = editor.findChild<QCheckBox *>();
    }

    // Needs an item in each row of the column, since the item pointer is used unchecked.
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, column)->text();
        return texts;
    }

    // Takes ownership of the map that colorMap() returns. Each call asks the editor again, so a
    // map fetched before an edit says nothing about the state after it.
    std::unique_ptr<QwtLinearColorMap> map() const
    {
        return std::unique_ptr<QwtLinearColorMap>(editor.colorMap());
    }

    ColorMapEditor editor;
    QTableWidget *table = nullptr;
    QPushButton *insertButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QCheckBox *scaleColors = nullptr;
};

QColor colorAt(const QwtLinearColorMap &map, double position)
{
    return QColor::fromRgba(map.rgb(unit, position));
}

} // namespace

class TestColorMapEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. Qt's own dialogs are widgets that the answerers can inspect
    // and fill in; a native colour dialog could not be driven that way.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void showsTheStopsAsLevels()
    {
        Fixture f;
        // Over the range 0 to 10 the stop at 0.25 becomes 0 + 0.25 * 10 = 2.5.
        QCOMPARE(f.column(0), QStringList({"0", "2.5", "10"}));
        QCOMPARE(f.column(1), QStringList({"#000000", "#ff0000", "#ffffff"}));
        // Without flags the colour cell can be neither selected nor edited as text; its colour is
        // changed through the dialog instead.
        QCOMPARE(f.table->item(1, 1)->flags(), Qt::NoItemFlags);
        QCOMPARE(f.table->item(1, 1)->background().color(), QColor(Qt::red));
        QVERIFY(f.scaleColors->isChecked());

        const auto map = f.map();
        QCOMPARE(map->colorStops(), QVector<double>({0.0, 0.25, 1.0}));
        QCOMPARE(colorAt(*map, 0.25), QColor(Qt::red));
        QCOMPARE(map->mode(), QwtLinearColorMap::ScaledColors);
    }

    void levelsUseTheGeneralFormat()
    {
        Fixture f(0.0, 1e-6);
        // The middle level is 0.25 * 1e-06. The general format turns to an exponent for very small
        // numbers, and also once the exponent reaches the precision: with six digits 1234567
        // becomes 1.23457e+06.
        QCOMPARE(f.column(0), QStringList({"0", "2.5e-07", "1e-06"}));
        Fixture large(0.0, 1234567.0);
        QCOMPARE(large.column(0).last(), QStringLiteral("1.23457e+06"));
    }

    // A new level goes above the current row, halfway to the level before it: (2.5 + 10) / 2 =
    // 6.25, which is the stop 0.625.
    void insertAboveTheLastLevel()
    {
        Fixture f;
        f.table->setCurrentCell(2, 0);
        QTest::mouseClick(f.insertButton, Qt::LeftButton);
        QCOMPARE(f.column(0), QStringList({"0", "2.5", "6.25", "10"}));
        // The unedited map supplies the expected colour, so inserting a level must not alter the
        // gradient. 0.625 is halfway from 0.25 to 1, hence a mix of red and white in about equal
        // parts.
        const QColor expected = colorAt(*threeStopMap(), 0.625);
        QCOMPARE(QColor(f.table->item(2, 1)->text()), expected);

        const auto map = f.map();
        QCOMPARE(map->colorStops(), QVector<double>({0.0, 0.25, 0.625, 1.0}));
        QCOMPARE(colorAt(*map, 0.625), expected);
        // The former last row is still current and still cannot be deleted.
        QCOMPARE(f.table->currentRow(), 3);
        QVERIFY(!f.deleteButton->isEnabled());
    }

    // The new level 1.25 is the stop 0.125, between black at 0 and red at 0.25. With fixed colours
    // a position takes the colour of the nearest stop below it, so the new row is black and not a
    // dark red.
    void insertInConstantColorsTakesTheStopBelow()
    {
        Fixture f;
        f.scaleColors->setChecked(false);
        f.table->setCurrentCell(1, 0);
        QTest::mouseClick(f.insertButton, Qt::LeftButton);
        QCOMPARE(f.column(0), QStringList({"0", "1.25", "2.5", "10"}));
        QCOMPARE(f.table->item(1, 1)->text(), QStringLiteral("#000000"));
        QCOMPARE(f.map()->mode(), QwtLinearColorMap::FixedColors);
    }

    void deleteAnInteriorLevel()
    {
        Fixture f;
        f.table->setCurrentCell(1, 0);
        QTest::mouseClick(f.deleteButton, Qt::LeftButton);
        QCOMPARE(f.column(0), QStringList({"0", "10"}));
        QCOMPARE(f.map()->colorStops(), QVector<double>({0.0, 1.0}));
    }

    // Qt Test calls a slot ending in _data first and then runs its namesake once for each row. The
    // first level has none before it to halve the distance to, so nothing can be inserted there,
    // and neither end may be deleted.
    void buttonsFollowTheCurrentRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<bool>("remove");
        QTest::newRow("first") << 0 << false << false;
        QTest::newRow("interior") << 1 << true << true;
        QTest::newRow("last") << 2 << true << false;
    }

    void buttonsFollowTheCurrentRow()
    {
        QFETCH(int, row);
        QFETCH(bool, insert);
        QFETCH(bool, remove);
        Fixture f;
        QVERIFY(!f.insertButton->isEnabled());
        QVERIFY(!f.deleteButton->isEnabled());
        // Passes through another row first, so that arriving at the row under test is a real
        // change of the current cell.
        f.table->setCurrentCell(row == 0 ? 1 : 0, 0);
        f.table->setCurrentCell(row, 0);
        QCOMPARE(f.insertButton->isEnabled(), insert);
        QCOMPARE(f.deleteButton->isEnabled(), remove);

        // The buttons act only where they are enabled, even when called directly.
        QMetaObject::invokeMethod(&f.editor, "insertLevel");
        QMetaObject::invokeMethod(&f.editor, "deleteLevel");
        // The first row stays at 3 because neither call acts, the last gives 3 + 1 = 4, and the
        // interior row gains one level and loses one, which makes 3 again.
        QCOMPARE(f.table->rowCount(), 3 + int(insert) - int(remove));
    }

    // The shown text is what the cell holds after the edit, and the position is that of the middle
    // stop, also in the rows that edit an end.
    void editALevel_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("position");
        const QString malformed = QStringLiteral("Please enter a valid color level value!");
        const QString fixed = QStringLiteral("Sorry, you cannot edit this value!");
        QTest::newRow("in range") << 0.0 << 10.0 << 1 << "5"
                                  << ""
                                  << "5" << 0.5;
        // A comma serves as the decimal sign and stays in the cell as typed. The stop is (-3.5 +
        // 10) / 20 = 0.325.
        QTest::newRow("decimal comma") << -10.0 << 10.0 << 1 << "-3,5"
                                       << ""
                                       << "-3,5" << 0.325;
        QTest::newRow("exponent") << 0.0 << 10.0 << 1 << "2e0"
                                  << ""
                                  << "2e0" << 0.2;
        // A well-formed number beyond the range raises no message; the cell simply goes back to
        // its former level.
        QTest::newRow("outside the range") << 0.0 << 10.0 << 1 << "12"
                                           << ""
                                           << "2.5" << 0.25;
        QTest::newRow("letters") << 0.0 << 10.0 << 1 << "abc" << malformed << "2.5" << 0.25;
        QTest::newRow("minus inside") << 0.0 << 10.0 << 1 << "1-2" << malformed << "2.5" << 0.25;
        QTest::newRow("two points") << 0.0 << 10.0 << 1 << "1.2.3" << malformed << "2.5" << 0.25;
        QTest::newRow("empty") << 0.0 << 10.0 << 1 << "" << malformed << "2.5" << 0.25;
        QTest::newRow("not a number") << 0.0 << 10.0 << 1 << "nan" << malformed << "2.5" << 0.25;
        QTest::newRow("first level") << 0.0 << 10.0 << 0 << "1" << fixed << "0" << 0.25;
        QTest::newRow("last level") << 0.0 << 10.0 << 2 << "9" << fixed << "10" << 0.25;
    }

    void editALevel()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(double, position);

        Fixture f(min, max);
        QString seenTitle, seenText;
        // Has to exist before the text is set, since a modal box holds up the call that opened it
        // until it is answered. The QVERIFY inside returns from the lambda only, not from the
        // test.
        ModalDialogAnswerer answerer([&](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->text();
            box->accept();
        });
        f.table->item(row, 0)->setText(typed);

        // With no box opened seenText is still empty, so this also catches a message that should
        // not have appeared.
        QCOMPARE(seenText, message);
        if (!message.isEmpty())
            QCOMPARE(seenTitle, QStringLiteral("Input Error"));
        QCOMPARE(f.table->item(row, 0)->text(), shown);
        const QVector<double> stops = f.map()->colorStops();
        QCOMPARE(stops.size(), 3);
        // The position comes from a division, so it is compared with a tolerance rather than
        // exactly.
        QVERIFY(qAbs(stops[1] - position) < 1e-12);
    }

    void pickAColor_data()
    {
        QTest::addColumn<QColor>("choice");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QColor>("result");
        QTest::newRow("another colour") << QColor(Qt::blue) << false << QColor(Qt::blue);
        QTest::newRow("the same colour") << QColor(Qt::red) << false << QColor(Qt::red);
        QTest::newRow("cancelled") << QColor(Qt::blue) << true << QColor(Qt::red);
    }

    void pickAColor()
    {
        QFETCH(QColor, choice);
        QFETCH(bool, cancel);
        QFETCH(QColor, result);

        Fixture f;
        f.editor.show();
        // The click below needs a window that is on screen and a table that is laid out, or the
        // cell's rectangle could be wrong.
        QVERIFY(QTest::qWaitForWindowExposed(&f.editor));
        QColor initial;
        ModalDialogAnswerer answerer([&](QDialog *dialog) {
            auto *colors = qobject_cast<QColorDialog *>(dialog);
            QVERIFY(colors);
            initial = colors->currentColor();
            colors->setCurrentColor(choice);
            // The choice is already set in the dialog when it is rejected, so the cancelled row
            // shows that only an accepted colour reaches the table.
            cancel ? colors->reject() : colors->accept();
        });
        const QRect cell = f.table->visualItemRect(f.table->item(1, 1));
        // visualItemRect() is in viewport coordinates, and the viewport is the widget that
        // receives a table's mouse events.
        QTest::mouseClick(f.table->viewport(), Qt::LeftButton, {}, cell.center());

        // Without this the row that picks red again would pass even if no dialog had opened.
        QVERIFY(answerer.seen());
        QCOMPARE(initial, QColor(Qt::red));
        QCOMPARE(f.table->item(1, 1)->text(), result.name());
        QCOMPARE(f.table->item(1, 1)->background().color(), result);
        QCOMPARE(colorAt(*f.map(), 0.25), result);
    }

    void returnOnAColorCellOpensTheDialog()
    {
        Fixture f;
        // The view refuses to make a cell without flags current; the selection model does not.
        f.table->selectionModel()->setCurrentIndex(f.table->model()->index(2, 1),
                                                   QItemSelectionModel::NoUpdate);
        ModalDialogAnswerer answerer([](QDialog *dialog) {
            static_cast<QColorDialog *>(dialog)->setCurrentColor(Qt::green);
            dialog->accept();
        });
        QTest::keyClick(f.table, Qt::Key_Return);
        QVERIFY(answerer.seen());
        QCOMPARE(colorAt(*f.map(), 1.0), QColor(Qt::green));
    }

    void pointerShowsWhichCellsAreColors()
    {
        Fixture f;
        f.editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.editor));
        // Sends the move straight to the viewport, so neither the real pointer nor mouse tracking
        // matters, and returns the cursor of the editor, not that of the table.
        auto moveTo = [&](const QPoint &pos) {
            QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(f.table->viewport(), &move);
            return f.editor.cursor().shape();
        };
        QCOMPARE(moveTo(f.table->visualItemRect(f.table->item(0, 1)).center()),
                 Qt::PointingHandCursor);
        QCOMPARE(moveTo(f.table->visualItemRect(f.table->item(0, 0)).center()), Qt::ArrowCursor);
        const QRect lastColor = f.table->visualItemRect(f.table->item(2, 1));
        QCOMPARE(moveTo(lastColor.center()), Qt::PointingHandCursor);
        // Five pixels below the last row there is no cell, though the point is still in the colour
        // column.
        QCOMPARE(moveTo(QPoint(lastColor.center().x(), lastColor.bottom() + 5)), Qt::ArrowCursor);
    }

    void scaleColorsBoxSetsTheMode()
    {
        Fixture f;
        f.scaleColors->setChecked(false);
        QCOMPARE(f.map()->mode(), QwtLinearColorMap::FixedColors);
        f.scaleColors->setChecked(true);
        QCOMPARE(f.map()->mode(), QwtLinearColorMap::ScaledColors);

        auto fixedMap = threeStopMap();
        fixedMap->setMode(QwtLinearColorMap::FixedColors);
        f.editor.setColorMap(*fixedMap);
        QVERIFY(!f.scaleColors->isChecked());
        const auto map = f.map();
        QCOMPARE(map->mode(), QwtLinearColorMap::FixedColors);
        // 0.5 lies between red at 0.25 and white at 1. Fixed colours give plain red there, scaled
        // ones would give a mix.
        QCOMPARE(colorAt(*map, 0.5), QColor(Qt::red));
    }

    // When both ends are equal, (level - min) / (max - min) has no value, so a level cannot be
    // turned into a position. The table still shows and gains rows, but the map read back has only
    // the stops 0 and 1.
    void zeroWidthRangeKeepsOnlyTheEnds()
    {
        Fixture f(5.0, 5.0);
        QCOMPARE(f.column(0), QStringList({"5", "5", "5"}));
        f.table->setCurrentCell(2, 0);
        QTest::mouseClick(f.insertButton, Qt::LeftButton);
        QCOMPARE(f.table->rowCount(), 4);
        QCOMPARE(f.table->item(2, 1)->text(), QStringLiteral("#ff0000"));
        QCOMPARE(f.map()->colorStops(), QVector<double>({0.0, 1.0}));

        // A range with its ends swapped behaves as one without width: the middle level is 10, not
        // 10 - 0.25 * 10 = 7.5, and the typed 5 is refused.
        Fixture reversed(10.0, 0.0);
        reversed.table->item(1, 0)->setText(QStringLiteral("5"));
        QCOMPARE(reversed.table->item(1, 0)->text(), QStringLiteral("10"));
    }
};

QTEST_MAIN(TestColorMapEditor)
#include "tst_ColorMapEditor.moc"
