#include "common/PopupMenuCatcher.h"
#include "common/TableWindow.h"
#include "core/column/Column.h"
#include "table/Table.h"
#include "table/TableViewWidget.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

namespace {

using Intervals = QList<Interval<int>>;

const QStringList abcd{"a", "b", "c", "d"};

} // namespace

Q_DECLARE_METATYPE(Intervals)

class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconLoader::init(); }

    void selectedRows_data()
    {
        QTest::addColumn<QList<int>>("rows"); // each selected in column 0
        QTest::addColumn<Intervals>("intervals");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("count");

        QTest::newRow("nothing") << QList<int>{} << Intervals{} << -1 << -2 << 0;
        QTest::newRow("two blocks")
            << QList<int>{2, 3, 5} << Intervals{Interval<int>(2, 3), Interval<int>(5, 5)} << 2 << 5
            << 3;
        QTest::newRow("neighbours join")
            << QList<int>{7, 6, 5} << Intervals{Interval<int>(5, 7)} << 5 << 7 << 3;
    }

    void selectedRows()
    {
        QFETCH(QList<int>, rows);
        TableWindow w(abcd, 10);
        for (int row : rows)
            w.window->setCellSelected(row, 0);
        QFETCH(Intervals, intervals);
        QCOMPARE(w.window->selectedRowIntervals(), intervals);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, count);
        QCOMPARE(w.window->firstSelectedRow(), first);
        QCOMPARE(w.window->lastSelectedRow(), last);
        QCOMPARE(w.window->selectedRowCount(), count);
        QCOMPARE(w.window->selectedRowIntervals(true), Intervals());
    }

    void partlySelectedColumn()
    {
        TableWindow w(abcd, 10);
        QCOMPARE(w.window->firstSelectedColumn(), -1);
        QCOMPARE(w.window->lastSelectedColumn(), -2);
        w.window->setCellsSelected(2, 3, 4, 3);
        QVERIFY(w.window->isColumnSelected(3, false));
        QVERIFY(!w.window->isColumnSelected(3, true));
        QCOMPARE(w.window->selectedColumnCount(true), 0);
        QCOMPARE(w.window->selectedColumnList(), QList<Column *>{w.window->column(3)});
        QVERIFY(w.window->isCellSelected(3, 3));
        QVERIFY(!w.window->isCellSelected(3, 4));
        QVERIFY(!w.window->isCellSelected(-1, 3));
        int row = 0;
        int column = 0;
        w.window->getCurrentCell(&row, &column);
        QCOMPARE(row, -1);
        QCOMPARE(column, -1);
        w.window->goToCell(2, 3);
        w.window->getCurrentCell(&row, &column);
        QCOMPARE(row, 2);
        QCOMPARE(column, 3);
    }

    void returnInTheLastRowAppendsOneRow()
    {
        TableWindow w(abcd, 30);
        w.window->show();
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        w.window->goToCell(29, 1);
        QTest::keyClick(w.grid(), Qt::Key_Return);
        QCOMPARE(w.window->numRows(), 31);
        QCOMPARE(w.stack()->count(), 1);
        QCOMPARE(w.stack()->text(0), QStringLiteral("T: set the number of rows to 31"));
        QCOMPARE(w.grid()->currentIndex().row(), 30);
        QCOMPARE(w.grid()->currentIndex().column(), 1);

        // Above the last row Return only moves down.
        w.window->goToCell(10, 1);
        QTest::keyClick(w.grid(), Qt::Key_Return);
        QCOMPARE(w.window->numRows(), 31);
        QCOMPARE(w.grid()->currentIndex().row(), 11);

        // Return in an open editor commits the text and moves down as well.
        w.grid()->edit(w.grid()->currentIndex());
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != w.grid());
        QTest::keyClicks(editor, QStringLiteral("7.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(w.window->cell(11, 1), 7.5);
        QCOMPARE(w.grid()->currentIndex().row(), 12);
    }

    void typingIntoTheLastRowIsOneUndoStep_data()
    {
        QTest::addColumn<bool>("formulas");
        QTest::newRow("value") << false;
        QTest::newRow("formula") << true;
    }

    // The value and the row that Return adds below it are one user action.
    void typingIntoTheLastRowIsOneUndoStep()
    {
        QFETCH(bool, formulas);
        TableWindow w(abcd, 3);
        w.window->show();
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        if (formulas)
            w.window->activateFormulaMode(true);
        w.window->goToCell(2, 1);
        const Column *column = w.window->column(1);
        const auto entered = [column, formulas] {
            if (formulas)
                return column->formulaAt(2);
            return column->isInvalidAt(2) ? QString() : QString::number(column->valueAt(2));
        };
        const QString before = entered();
        w.grid()->edit(w.grid()->currentIndex());
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != w.grid());
        QTest::keyClicks(editor, QStringLiteral("7.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate's own commit comes later, and must find nothing left to do.
        QCoreApplication::processEvents();
        QCOMPARE(entered(), QStringLiteral("7.5"));
        QCOMPARE(w.window->numRows(), 4);
        QCOMPARE(w.grid()->currentIndex().row(), 3);
        QCOMPARE(w.stack()->count(), 1);
        QCOMPARE(w.stack()->text(0), QStringLiteral("T: edit row 3 and add a row"));

        w.stack()->undo();
        QCOMPARE(w.window->numRows(), 3);
        QCOMPARE(entered(), before);
        w.stack()->redo();
        QCOMPARE(w.window->numRows(), 4);
        QCOMPARE(entered(), QStringLiteral("7.5"));
    }

    void columnStepsWrapAround()
    {
        TableWindow w(abcd, 3);
        w.window->goToCell(1, 3);
        w.window->goToNextColumn();
        QCOMPARE(w.grid()->currentIndex(), w.grid()->model()->index(1, 0));
        w.window->goToPreviousColumn();
        QCOMPARE(w.grid()->currentIndex(), w.grid()->model()->index(1, 3));
    }

    void headerDragIsOneUndoableMove()
    {
        TableWindow w(abcd, 3);
        w.header()->moveSection(1, 3);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.header()->visualIndex(i), i);
        QCOMPARE(w.window->colNames(), (QStringList{"a", "c", "d", "b"}));
        QCOMPARE(w.grid()->model()->headerData(3, Qt::Horizontal).toString().startsWith("b"), true);
        QCOMPARE(w.stack()->count(), 1);
        w.stack()->undo();
        QCOMPARE(w.window->colNames(), abcd);
    }

    void resizeSpreadsToWhollySelectedColumns()
    {
        TableWindow w(abcd, 3);
        w.window->setCellsSelected(0, 1, 2, 2);
        w.window->setColumnWidth(0, 80);
        QCOMPARE(w.window->table()->columnWidth(0), 80);
        QCOMPARE(w.window->columnWidth(1), 80);
        QCOMPARE(w.window->table()->columnWidth(2), 80);
        QCOMPARE(w.window->table()->columnWidth(3), 120);
    }

    void headerChangeGivesTheLastColumnTheDefaultWidth()
    {
        TableWindow w(abcd, 3);
        w.window->setColumnWidth(3, 200);
        QCOMPARE(w.window->table()->columnWidth(3), 200);
        w.window->setColName(0, QStringLiteral("z"));
        QCOMPARE(w.window->columnWidth(3), 120);
        QCOMPARE(w.window->table()->columnWidth(3), 120);
    }

    void ctrlASelectsEveryCell()
    {
        TableWindow w(abcd, 5);
        w.window->show();
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        w.grid()->setFocus();
        QTest::keyClick(w.grid(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.window->selectedColumnCount(true), 4);
        QCOMPARE(w.window->selectedRowCount(true), 5);
    }

    void columnMenuSelectsTheWholeColumn_data()
    {
        QTest::addColumn<bool>("whollySelected");
        QTest::newRow("partly selected") << false;
        QTest::newRow("wholly selected") << true;
    }

    void columnMenuSelectsTheWholeColumn()
    {
        QFETCH(bool, whollySelected);
        TableWindow w(abcd, 5);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        if (whollySelected) {
            w.window->setCellsSelected(0, 1, 4, 2);
        } else {
            w.window->setCellsSelected(0, 1, 4, 1);
            w.window->setCellSelected(0, 2);
        }
        const QPoint at(w.header()->sectionViewportPosition(2) + 5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.header()->mapToGlobal(at));
        const PopupMenuCatcher catcher;
        QApplication::sendEvent(w.header()->viewport(), &event);
        QVERIFY(event.isAccepted());
        QCOMPARE(w.window->selectedColumnCount(true), whollySelected ? 2 : 1);
        QVERIFY(w.window->isColumnSelected(2, true));
    }

    void controlTabsFollowTheCurrentColumn()
    {
        TableWindow w(abcd, 3);
        w.window->column(2)->setComment(QStringLiteral("note"));
        w.stack()->clear();
        w.window->goToCell(0, 2);
        auto *name = w.window->findChild<QLineEdit *>(QStringLiteral("name_edit"));
        auto *comment = w.window->findChild<QTextEdit *>(QStringLiteral("comment_box"));
        QCOMPARE(name->text(), QStringLiteral("c"));
        QCOMPARE(comment->toPlainText(), QStringLiteral("note"));

        w.window->showControlDescriptionTab();
        QVERIFY(w.window->isControlTabBarVisible());
        name->setText(QStringLiteral("e"));
        comment->setPlainText(QStringLiteral("new"));
        QMetaObject::invokeMethod(w.window, "applyDescription");
        QCOMPARE(w.window->colLabel(2), QStringLiteral("e"));
        QCOMPARE(w.window->colComment(2), QStringLiteral("new"));
        // Two steps: the rename and the comment.
        QCOMPARE(w.stack()->count(), 2);

        auto *references =
            w.window->findChild<QComboBox *>(QStringLiteral("add_reference_combobox"));
        const auto referenceTexts = [references] {
            QStringList texts;
            for (int i = 0; i < references->count(); ++i)
                texts << references->itemText(i);
            return texts;
        };
        QCOMPARE(referenceTexts(),
                 (QStringList{"col(\"a\")", "col(\"b\")", "col(\"e\")", "col(\"d\")"}));
        w.window->table()->removeColumns(1, 1);
        QCOMPARE(referenceTexts(), (QStringList{"col(\"a\")", "col(\"e\")", "col(\"d\")"}));
        w.stack()->undo();
        w.window->table()->moveColumn(0, 3);
        QCOMPARE(referenceTexts(),
                 (QStringList{"col(\"b\")", "col(\"e\")", "col(\"d\")", "col(\"a\")"}));
        w.window->table()->insertColumns(0, {new Column(QStringLiteral("f"), Kelvaro::Numeric)});
        QCOMPARE(referenceTexts().first(), QStringLiteral("col(\"f\")"));
        QCOMPARE(references->count(), 5);
    }

    void typeInfoExamples_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("example");

        QTest::newRow("scientific") << "Numeric"
                                    << "Scientific (E)" << 3 << "1.231E+02";
        QTest::newRow("decimal") << "Numeric"
                                 << "Decimal" << 6 << "123.123457";
        QTest::newRow("day with zero") << "Day names"
                                       << "Number with leading zero" << 0 << "01";
        QTest::newRow("short day")
            << "Day names"
            << "Abbreviated day name" << 0 << QLocale().dayName(1, QLocale::ShortFormat);
        QTest::newRow("full month") << "Month names"
                                    << "Full month name" << 0 << QLocale().monthName(1);
        QTest::newRow("date and time") << "Date and time"
                                       << "yyyy-MM-dd hh:mm" << 0 << "1900-01-01 23:59";
    }

    void typeInfoExamples()
    {
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(int, digits);
        QFETCH(QString, example);
        TableWindow w(abcd, 3);
        auto *types = w.window->findChild<QComboBox *>(QStringLiteral("type_box"));
        auto *formats = w.window->findChild<QComboBox *>(QStringLiteral("format_box"));
        auto *digitsBox = w.window->findChild<QSpinBox *>(QStringLiteral("digits_box"));
        auto *info = w.window->findChild<QTextEdit *>(QStringLiteral("type_info"));
        types->setCurrentText(type);
        formats->setCurrentText(format);
        digitsBox->setValue(digits);
        QVERIFY2(info->toPlainText().endsWith(QStringLiteral("Example: ") + example),
                 qPrintable(info->toPlainText()));
        const bool dates = type == QStringLiteral("Date and time");
        if (dates)
            QCOMPARE(formats->count(), 99);
        // The panel itself is hidden: what counts is whether the page shows the field.
        QCOMPARE(!w.window->findChild<QLineEdit *>(QStringLiteral("formatLineEdit"))->isHidden(),
                 dates);
        QCOMPARE(!digitsBox->isHidden(), type == QStringLiteral("Numeric"));
    }

    void applyTypeChangesEverySelectedColumn()
    {
        TableWindow w(abcd, 3);
        w.window->setCellsSelected(0, 1, 0, 3);
        auto *types = w.window->findChild<QComboBox *>(QStringLiteral("type_box"));
        types->setCurrentText(QStringLiteral("Text"));
        QMetaObject::invokeMethod(w.window, "applyType");
        QCOMPARE(w.window->columnTypes(), (QList<int>{0, 1, 1, 1}));
        QCOMPARE(w.stack()->count(), 3);
    }
};

QTEST_MAIN(TestTableView)
#include "tst_TableView.moc"
