/*
 * Checks the commands that act on a table's selection: copy, cut, paste, clear, insert, remove,
 * normalize, fill and go to cell. A typical test fills a TableWindow, selects cells, runs one
 * command on the window or its table(), and compares the cells as text. The undo stack is part of
 * the result: a command is expected to leave one step however many cells it touches, while copying
 * and refused pastes leave none. Clipboard and default locale are shared by the tests, so a test
 * that pastes sets its own text first and cleanup() resets the locale.
 */
#include "common/ColumnCells.h"
#include "common/MessageBoxRecorder.h"
#include "common/ModalDialogAnswerer.h"
#include "common/TableInProject.h"
#include "common/TableWindow.h"

#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUndoStack>
#include <QVector>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// The X clipboard is shared with the tests that run beside this one: this test has a
// clipboard of its own, in memory, on the minimal platform.
const bool ownClipboard = qputenv("QT_QPA_PLATFORM", "minimal");

// Column i of the window shows the blank-separated cells of texts[i] (see setCells()); the
// undo stack starts after that.
void fill(TableWindow &w, const QStringList &texts)
{
    // Column modes have to be set before this call, as the tests with text and date columns do.
    // Clearing the stack lets a later count() of 1 mean one step for the command under test.
    for (int i = 0; i < texts.size(); ++i)
        setCells(w.window->column(i), texts.at(i));
    w.stack()->clear();
}

// One string per column, with "-" for an empty cell that has data below it. Empty cells after the
// last value do not show, so an empty column gives "".
QStringList contents(const TableWindow &w)
{
    QStringList result;
    for (int i = 0; i < w.window->numCols(); ++i)
        result << cells(*w.window->column(i));
    return result;
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Replaces the clipboard text, then pastes at the selection or current cell that the caller has
// set up.
void paste(TableWindow &w, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    w.window->table()->pasteIntoSelection();
}

// Adds one cell per row to the selection and does not clear what was selected before.
void selectRows(TableWindow &w, const QList<int> &rows, int column = 0)
{
    for (int row : rows)
        w.window->setCellSelected(row, column);
}

// What every cell of the window shows, with its validity.
QStringList shownCells(const Table &window)
{
    // The quotes keep a valid empty text apart from an empty cell and make leading and trailing
    // blanks visible, which contents() could not show. Rows past the end of a column's data count
    // as empty, so columns of different length can be compared.
    QStringList result;
    for (int column = 0; column < window.numCols(); ++column) {
        QStringList cells;
        const Column *data = window.column(column);
        for (int row = 0; row < window.numRows(); ++row)
            cells << (data->isInvalidAt(row) || row >= data->rowCount()
                          ? QStringLiteral("<empty>")
                          : QStringLiteral("'%1'").arg(window.text(row, column)));
        result << cells.join(QLatin1Char(' '));
    }
    return result;
}

} // namespace

class TestTableSelectionCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::init();
        // QSignalSpy stores signal arguments as QVariant, which needs the type registered when a
        // signal carries a Qt::Orientation.
        qRegisterMetaType<Qt::Orientation>();
    }
    // Runs after each data row too, so a German locale set by one case does not change how the
    // next reads or shows numbers.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void copySelection_data()
    {
        // Each string in "cells" is one column from top to bottom, while "expected" runs row by
        // row. A "-" stands for an empty cell, and the prefix "T:" asks for a text column.
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("selected"); // row, column pairs; none selects all
        QTest::addColumn<QString>("expected");
        QTest::newRow("numbers with every digit")
            << QStringList{"0.1 3", "0.3333333333333333 -1e-300"} << QList<int>{}
            << "0.1\t0.3333333333333333\n3\t-1e-300";
        // Cell (0, 1) holds 2 but is not selected. Its tab stays, so that the fields of the next
        // row keep their columns.
        QTest::newRow("an unselected cell is an empty field")
            << QStringList{"1 3", "2 4"} << QList<int>{0, 0, 1, 0, 1, 1} << "1\t\n3\t4";
        QTest::newRow("invalid cells and rows beyond the data are empty fields")
            << QStringList{"1 - 5", "7"} << QList<int>{} << "1\t7\n\t\n5\t";
        QTest::newRow("texts as they are shown")
            << QStringList{"1 2", "T:x"} << QList<int>{} << "1\tx\n2\t";
    }

    void copySelection()
    {
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, selected);
        QFETCH(QString, expected);
        // Copied text has no newline after its last row, so the rows are one more than the
        // newlines: "1\t7\n\t\n5\t" has two and needs three rows.
        TableWindow w({"a", "b"}, expected.count(QLatin1Char('\n')) + 1);
        for (int i = 0; i < cells.size(); ++i) {
            showNumbersShortest(w.window->column(i));
            // The prefix must be gone and the mode set before fill() writes the cells, or "T:"
            // would become part of the content.
            if (cells.at(i).startsWith(QLatin1String("T:"))) {
                w.window->column(i)->setColumnMode(Kelvaro::Text);
                cells[i].remove(0, 2);
            }
        }
        fill(w, cells);
        if (selected.isEmpty())
            w.window->selectAllTable();
        for (int i = 0; i + 1 < selected.size(); i += 2)
            w.window->setCellSelected(selected.at(i), selected.at(i + 1));
        // Text left by an earlier case must not be able to satisfy the comparison below.
        QGuiApplication::clipboard()->clear();
        w.window->table()->copySelection();
        QCOMPARE(clipboardText(), expected);
        QCOMPARE(w.stack()->count(), 0);
    }

    void copyFormulasInFormulaMode()
    {
        TableWindow w({"a"}, 2);
        // Row 0 has no formula, so the copied text starts with an empty line and 2*i stays on the
        // second.
        w.window->column(0)->setFormulaAt(1, QStringLiteral("2*i"));
        w.window->activateFormulaMode(true);
        w.window->setCellsSelected(0, 0, 1, 0);
        w.window->table()->copySelection();
        QCOMPARE(clipboardText(), QStringLiteral("\n2*i"));
    }

    // Copying a window's cells and pasting them into another window of the same column types
    // gives the same cells, in every locale.
    void copyAndPasteGiveBackTheCells_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("German") << "de_DE";
    }

    void copyAndPasteGiveBackTheCells()
    {
        QFETCH(QString, locale);
        // Set before either window exists, so both are built, copied from and pasted into under
        // the same locale.
        QLocale::setDefault(QLocale(locale));
        const auto makeWindow = [](int rows) {
            auto w = std::make_unique<TableWindow>(QStringList{"n", "t", "d"}, rows);
            w->window->column(1)->setColumnMode(Kelvaro::Text);
            w->window->column(2)->setColumnMode(Kelvaro::DateTime);
            // Fewer digits shown than stored: the copy must not lose the others.
            static_cast<Double2StringFilter *>(w->window->column(0)->outputFilter())
                ->setNumDigits(3);
            return w;
        };
        auto source = makeWindow(5);
        Column *numbers = source->window->column(0);
        // 1/3 and -1e-300 need more than the three digits shown. The value in row 3 is then marked
        // invalid, to be copied as an empty cell between numbers.
        numbers->replaceValues(0, {0.1, 1.0 / 3.0, -1e-300, 123456.789, 2.5});
        numbers->setInvalidAt(3);
        // Holds valid empty texts, one of them in the last row, and blanks at both ends, which a
        // paste that trims or skips fields would lose.
        const QStringList texts = {"a b", "", " lead and trail ", "x", ""};
        for (int row = 0; row < texts.size(); ++row)
            source->window->column(1)->setTextAt(row, texts.at(row));
        source->window->column(2)->setDateTimeAt(1, QDateTime(QDate(1999, 12, 31), QTime(23, 59)));
        source->window->selectAllTable();
        source->window->table()->copySelection();

        // Starts with a single row, so the paste also has to grow the table to five.
        auto target = makeWindow(1);
        target->stack()->clear();
        target->window->table()->pasteIntoSelection();
        QCOMPARE(shownCells(*target->window), shownCells(*source->window));
        // Equal shown text is not enough at three digits, so the stored doubles are compared
        // exactly. Row 3 is invalid and left out.
        for (int row : {0, 1, 2, 4})
            QCOMPARE(target->window->column(0)->valueAt(row), numbers->valueAt(row));
        QCOMPARE(target->stack()->count(), 1);
    }

    void pasteAtTheCurrentCellGrowsTheTable()
    {
        TableWindow w({"a", "b"}, 2);
        w.window->goToCell(1, 1);
        // Three lines of four fields start at cell (1, 1), which needs 1 + 3 = 4 rows and 1 + 4 =
        // 5 columns. The newline at the end does not count as a further row.
        paste(w, "1 2 3 4\n5 6 7 8\n9 10 11 12\n");
        QCOMPARE(w.window->numCols(), 5);
        QCOMPARE(w.window->numRows(), 4);
        QCOMPARE(w.window->colNames(), QStringList({"a", "b", "1", "2", "3"}));
        for (int column = 2; column < 5; ++column) {
            QCOMPARE(w.window->column(column)->columnMode(), Kelvaro::Text);
            QCOMPARE(w.window->column(column)->plotDesignation(), Kelvaro::Y);
        }
        QCOMPARE(contents(w), QStringList({"", "- 1 5 9", "- 2 6 10", "- 3 7 11", "- 4 8 12"}));
        // The pasted block, rows 1 to 3 and columns 1 to 4, is selected afterwards.
        QCOMPARE(w.window->firstSelectedRow(), 1);
        QCOMPARE(w.window->lastSelectedRow(), 3);
        QCOMPARE(w.window->firstSelectedColumn(), 1);
        QCOMPARE(w.window->lastSelectedColumn(), 4);
        QCOMPARE(w.stack()->count(), 1);
        // Growing the table and writing the cells form one step, so a single undo also removes the
        // new rows and columns.
        w.stack()->undo();
        QCOMPARE(w.window->numCols(), 2);
        QCOMPARE(w.window->numRows(), 2);
        QCOMPARE(contents(w), QStringList({"", ""}));
    }

    void pasteIntoALargerSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // A missing field and a blank one differ: "7 8" has no second line and leaves 2 and 5
        // alone, while the blank fields of the last case clear their cells.
        QTest::newRow("a short block fills what it has")
            << "7 8" << QStringList{"7 2 3", "8 5 6", "9 9 9"};
        QTest::newRow("a large block is cut to the selection")
            << "7 8 9\n10 11 12\n13 14 15" << QStringList{"7 10 3", "8 11 6", "9 9 9"};
        QTest::newRow("a blank field clears a cell")
            << "7\t\n\t11" << QStringList{"7 - 3", "- 11 6", "9 9 9"};
    }

    void pasteIntoALargerSelection()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        TableWindow w({"a", "b", "c"}, 3);
        fill(w, {"1 2 3", "4 5 6", "9 9 9"});
        // Rows 0 and 1 of columns a and b. A selection of several cells bounds the paste, so the
        // table must not grow even for a block of three by three.
        w.window->setCellsSelected(0, 0, 1, 1);
        paste(w, text);
        QCOMPARE(contents(w), expected);
        QCOMPARE(w.window->numCols(), 3);
        QCOMPARE(w.window->numRows(), 3);
    }

    void pasteWithOneSelectedCellGoesToTheCurrentCell()
    {
        TableWindow w({"a", "b"}, 3);
        // The current cell and the selection are set apart: (1, 1) is current, (0, 0) selected. A
        // single selected cell does not count as a target area, so the 5 lands in (1, 1).
        w.window->goToCell(1, 1);
        w.window->deselect();
        w.window->setCellSelected(0, 0);
        paste(w, "5");
        QCOMPARE(contents(w), QStringList({"", "- 5"}));
    }

    void pasteReadsNumbersOfTheDefaultAndTheCLocale()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        TableWindow w({"a", "b", "c", "d"}, 1);
        // "1,5" and "1.234,5" are German numbers, 2.5 is read by the C locale, and abc fits
        // neither and leaves an empty cell.
        paste(w, "1,5\t2.5\tabc\t1.234,5");
        QCOMPARE(contents(w), QStringList({"1.5", "2.5", "-", "1234.5"}));
    }

    void pasteInFormulaModeSetsFormulas()
    {
        TableWindow w({"a"}, 2);
        // Setting a formula has to make this invalid cell valid again.
        w.window->column(0)->setInvalidAt(1);
        w.window->activateFormulaMode(true);
        w.window->goToCell(0, 0);
        paste(w, "i\n2*i");
        QCOMPARE(w.window->column(0)->formulaAt(0), QStringLiteral("i"));
        QCOMPARE(w.window->column(0)->formulaAt(1), QStringLiteral("2*i"));
        QVERIFY(!w.window->column(0)->isInvalidAt(1));
    }

    // A large paste is one undo step with one block command per column and a few notices,
    // not one per cell.
    void largePasteWritesBlocks()
    {
        constexpr int Rows = 20000;
        TableWindow w({"a", "b"}, 1);
        QStringList lines;
        // The largest second field, 9999.5, fits the six digits that arg() writes by default, so
        // the exact comparison below holds.
        for (int row = 0; row < Rows; ++row)
            lines << QStringLiteral("%1\t%2").arg(row).arg(row * 0.5);
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
        QSignalSpy changes(w.window->table(), &future::Table::dataChanged);
        w.window->table()->pasteIntoSelection();
        QCOMPARE(w.window->numRows(), Rows);
        QCOMPARE(w.window->column(1)->valueAt(Rows - 1), (Rows - 1) * 0.5);
        QCOMPARE(w.stack()->count(), 1);
        // A small fixed bound: a notice per cell would give tens of thousands.
        QVERIFY2(changes.count() <= 6, qPrintable(QString::number(changes.count())));
    }

    // A wide line comes in as one block of new columns, which the header learns of once.
    void widePasteAddsItsColumnsAsOneBlock()
    {
        constexpr int Fields = 3000;
        TableWindow w({"a"}, 1);
        QStringList fields;
        for (int i = 0; i < Fields; ++i)
            fields << QString::number(i);
        // Both spies have to exist before the paste. The window has one column, so the other 2999
        // must arrive with one columnsInserted and one headerDataChanged.
        QSignalSpy inserted(w.window->table(), &future::Table::columnsInserted);
        QSignalSpy header(w.window->table(), &future::Table::headerDataChanged);
        paste(w, fields.join(QLatin1Char('\t')));
        QCOMPARE(w.window->numCols(), Fields);
        QCOMPARE(w.window->text(0, Fields - 1), QString::number(Fields - 1));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(header.count(), 1);
        QCOMPARE(w.stack()->count(), 1);
    }

    void pasteWiderThanAWorksheetIsRefused()
    {
        TableWindow w({"a", "b"}, 2);
        fill(w, {"1 2", "3 4"});
        w.window->goToCell(0, 1);
        const MessageBoxRecorder boxes;
        // The paste starts at column 1, so as many fields as the maximum need one column too many.
        // The recorder has to be in place before the paste to catch the message.
        paste(w, QVector<QString>(future::Table::MaxColumnCount, QStringLiteral("7"))
                     .toList()
                     .join(QLatin1Char('\t')));
        QCOMPARE(boxes.boxes.size(), 1);
        const QString text = boxes.boxes.at(0).text;
        QVERIFY2(text.contains(QString::number(future::Table::MaxColumnCount)), qPrintable(text));
        // The width is checked before anything is written, so no cell changes and no undo step is
        // left.
        QCOMPARE(contents(w), QStringList({"1 2", "3 4"}));
        QCOMPARE(w.stack()->count(), 0);
    }

    void pasteNeedsAViewRowsAndColumns()
    {
        // This table has no TableWindow around it. The three selection commands must return
        // without pushing a step, even with text on the clipboard.
        TableInProject bare(3, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("1"));
        bare.table->pasteIntoSelection();
        bare.table->copySelection();
        bare.table->clearSelectedCells();
        QCOMPARE(bare.stack->count(), 0);

        // With no rows there is no cell to paste at, and the table does not grow from nothing.
        TableWindow w({"a"}, 0);
        paste(w, "1");
        QCOMPARE(w.stack()->count(), 0);
    }

    // The window's slots that scripts and menus call act on the selection through the part,
    // each as one undo step. Rows 1 and 2 of column b are selected.
    void selectionSlotsOfTheWindow_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QStringList>("expected");
        // Two selected rows put two empty rows above them, in both columns. The row slots act on
        // whole rows and the column slots on whole columns, though just two cells of b are
        // selected; clearSelection alone keeps to those cells.
        QTest::newRow("insertRow")
            << QByteArray("insertRow") << QStringList{"0 - - 1 2 3", "4 - - 5 6 7"};
        QTest::newRow("deleteSelectedRows")
            << QByteArray("deleteSelectedRows") << QStringList{"0 3", "4 7"};
        QTest::newRow("clearSelection")
            << QByteArray("clearSelection") << QStringList{"0 1 2 3", "4 - - 7"};
        QTest::newRow("insertCol")
            << QByteArray("insertCol") << QStringList{"0 1 2 3", "", "4 5 6 7"};
        QTest::newRow("removeCol") << QByteArray("removeCol") << QStringList{"0 1 2 3"};
        QTest::newRow("clearCol") << QByteArray("clearCol") << QStringList{"0 1 2 3", ""};
    }

    void selectionSlotsOfTheWindow()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QStringList, expected);
        TableWindow w({"a", "b"}, 4);
        fill(w, {"0 1 2 3", "4 5 6 7"});
        w.window->setCellsSelected(1, 1, 2, 1);
        // invokeMethod() returns false for a name that is no invokable method, so renaming or
        // removing a slot fails here.
        QVERIFY(QMetaObject::invokeMethod(w.window, slot.constData()));
        QCOMPARE(contents(w), expected);
        QCOMPARE(w.stack()->count(), 1);
        w.stack()->undo();
        QCOMPARE(contents(w), QStringList({"0 1 2 3", "4 5 6 7"}));
        QCOMPARE(w.window->numRows(), 4);
    }

    void clearSelectedCells_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("expected");
        // Rows 7 to 9 are the end of ten values, so the column shrinks to seven instead of keeping
        // empty cells. In the last case rows 10 and 11 hold no data and just 8 and 9 go.
        QTest::newRow("at the end the column gets shorter") << 7 << 9 << "1 2 3 4 5 6 7";
        QTest::newRow("inside the cells become empty") << 2 << 4 << "1 2 - - - 6 7 8 9 10";
        QTest::newRow("beyond the data") << 8 << 11 << "1 2 3 4 5 6 7 8";
    }

    void clearSelectedCells()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, expected);
        TableWindow w({"a", "b"}, 12);
        fill(w, {"1 2 3 4 5 6 7 8 9 10", "1"});
        w.window->setCellsSelected(first, 0, last, 0);
        w.window->table()->clearSelectedCells();
        QCOMPARE(cells(*w.window->column(0)), expected);
        QCOMPARE(cells(*w.window->column(1)), QStringLiteral("1"));
        // Shorter column data does not take rows away from the table.
        QCOMPARE(w.window->numRows(), 12);
        QCOMPARE(w.stack()->count(), 1);
    }

    void clearRowsIsClear()
    {
        TableWindow w({"a"}, 3);
        fill(w, {"1 2 3"});
        w.window->setCellSelected(1, 0);
        const auto actions = w.window->table()->findChildren<QAction *>();
        for (QAction *action : actions) {
            // The action is found by its text, ampersand included. If the text changed, nothing
            // would be triggered and the cells would still read "1 2 3".
            if (action->text() == QLatin1String("Clea&r Rows"))
                action->trigger();
        }
        QCOMPARE(cells(*w.window->column(0)), QStringLiteral("1 - 3"));
    }

    void cutCopiesThenClearsInOneStep()
    {
        TableWindow w({"a"}, 3);
        fill(w, {"1 2 3"});
        w.window->setCellsSelected(1, 0, 2, 0);
        // The copy has to come first, as clearing would leave nothing to put on the clipboard.
        w.window->table()->cutSelection();
        QCOMPARE(clipboardText(), QStringLiteral("2\n3"));
        QCOMPARE(cells(*w.window->column(0)), QStringLiteral("1"));
        QCOMPARE(w.stack()->count(), 1);
        QCOMPARE(w.stack()->text(0), QStringLiteral("T: cut selected cell(s)"));
    }

    void removeSelectedRows()
    {
        TableWindow w({"a"}, 10);
        fill(w, {"0 1 2 3 4 5 6 7 8 9"});
        // The rows form two runs. Removing 2 and 3 moves the old rows 7 and 8 to 5 and 6, so the
        // result shows that the original numbers were meant.
        selectRows(w, {2, 3, 7, 8});
        w.window->table()->removeSelectedRows();
        QCOMPARE(w.window->numRows(), 6);
        QCOMPARE(cells(*w.window->column(0)), QStringLiteral("0 1 4 5 6 9"));
        QCOMPARE(w.stack()->count(), 1);
    }

    void insertEmptyRows()
    {
        TableWindow w({"a"}, 6);
        fill(w, {"0 1 2 3 4 5"});
        // Each selected run gets as many empty rows above it as it has rows, here one and one. The
        // selection moves with its data: row 1 goes to 2 and row 4, pushed down twice, to 6.
        selectRows(w, {1, 4});
        w.window->table()->insertEmptyRows();
        QCOMPARE(w.window->numRows(), 8);
        QCOMPARE(cells(*w.window->column(0)), QStringLiteral("0 - 1 2 3 - 4 5"));
        QCOMPARE(w.window->selectedRowIntervals(),
                 QList<Interval<int>>({Interval<int>(2, 2), Interval<int>(6, 6)}));
    }

    void insertEmptyColumns()
    {
        TableWindow w({"a", "b", "c", "d"}, 1);
        w.window->setCellSelected(0, 1);
        w.window->setCellSelected(0, 2);
        w.window->setCellSelected(0, 3);
        // The first selection must leave no trace: had column 1 stayed selected, one run of four
        // would put four new columns in front.
        w.window->deselect();
        w.window->setCellSelected(0, 0);
        w.window->setCellSelected(0, 2);
        w.window->setCellSelected(0, 3);
        // Run a gets one new column and run c, d gets two, giving new, a, b, new, new, c, d. The
        // old columns stay selected at 1, 5 and 6.
        w.window->table()->insertEmptyColumns();
        const QStringList names = w.window->colNames();
        QCOMPARE(names.size(), 7);
        QCOMPARE(names.mid(1, 2), QStringList({"a", "b"}));
        QCOMPARE(names.mid(5), QStringList({"c", "d"}));
        QCOMPARE(w.window->column(3)->columnMode(), Kelvaro::Numeric);
        QCOMPARE(w.window->column(3)->plotDesignation(), Kelvaro::Y);
        QCOMPARE(w.window->firstSelectedColumn(), 1);
        QVERIFY(w.window->isColumnSelected(5) && w.window->isColumnSelected(6));
        QCOMPARE(w.stack()->count(), 1);
    }

    void columnCommands()
    {
        TableWindow w({"a", "b", "c"}, 2);
        fill(w, {"1 2", "3 4", "5 6"});
        future::Table *table = w.window->table();
        w.window->column(1)->setFormulaAt(0, QStringLiteral("i"));
        // One cell in a column is enough for the column commands. This selection of b and c is
        // used by the calls down to the end of the test.
        w.window->setCellSelected(1, 1);
        w.window->setCellSelected(0, 2);
        table->setSelectedColumnsAsXError();
        QCOMPARE(w.window->column(1)->plotDesignation(), Kelvaro::xErr);
        QCOMPARE(w.window->column(2)->plotDesignation(), Kelvaro::xErr);
        QCOMPARE(w.window->column(0)->plotDesignation(), Kelvaro::X);

        // In formula mode clearing removes the formulas and keeps the values; the same call after
        // leaving the mode empties the columns.
        w.window->activateFormulaMode(true);
        table->clearSelectedColumns();
        QCOMPARE(w.window->column(1)->formulaAt(0), QString());
        QCOMPARE(contents(w), QStringList({"1 2", "3 4", "5 6"}));
        w.window->activateFormulaMode(false);
        table->clearSelectedColumns();
        QCOMPARE(contents(w), QStringList({"1 2", "", ""}));

        // Adds as many columns at the end as are selected, two here. The selection still means b
        // and c, so those are removed next and the new ones stay.
        table->addColumns();
        QCOMPARE(w.window->numCols(), 5);
        table->removeSelectedColumns();
        QCOMPARE(w.window->colNames(), QStringList({"a", "1", "2"}));
    }

    void addRows_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("rows");
        QTest::newRow("nothing selected") << QList<int>{} << 4;
        QTest::newRow("three rows") << QList<int>{0, 2, 3} << 7;
    }

    void addRows()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, rows);
        TableWindow w({"a"}, 4);
        selectRows(w, selected);
        w.window->table()->addRows();
        QCOMPARE(w.window->numRows(), rows);
        // Holds for both cases: with nothing selected the table keeps its four rows, yet one step
        // is pushed.
        QCOMPARE(w.stack()->count(), 1);
    }

    void normalizeColumns_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("expected");
        // The divisor is the largest value, not the largest magnitude: 4 rather than 8, so -8
        // becomes -2. Without a positive value nothing is divided.
        QTest::newRow("by the largest value") << "2 4 -8"
                                              << "0.5 1 -2";
        QTest::newRow("nothing positive") << "-1 -2"
                                          << "-1 -2";
        QTest::newRow("empty cells stay empty") << "2 - 4"
                                                << "0.5 - 1";
    }

    void normalizeColumns()
    {
        QFETCH(QString, cells);
        QFETCH(QString, expected);
        TableWindow w({"a", "b"}, 3);
        // A text column handed in together with a number column has to come through unchanged.
        w.window->column(1)->setColumnMode(Kelvaro::Text);
        fill(w, {cells, "x"});
        w.window->table()->normalizeColumns({w.window->column(0), w.window->column(1)});
        QCOMPARE(contents(w), QStringList({expected, "x"}));
    }

    void normalizeSelectionUsesOneMaximum()
    {
        TableWindow w({"a", "b"}, 4);
        fill(w, {"1 2 8 3", "4 16"});
        // The maximum is 16, taken over both columns, so 1, 2, 4 and 16 become 0.0625, 0.125, 0.25
        // and 1. The 8 and 3 lie outside the selection and keep their values.
        w.window->setCellsSelected(0, 0, 1, 1);
        w.window->table()->normalizeSelection();
        QCOMPARE(contents(w), QStringList({"0.0625 0.125 8 3", "0.25 1"}));
        QCOMPARE(w.stack()->count(), 1);
    }

    void fillWithRowNumbers()
    {
        TableWindow w({"n", "t", "d"}, 7);
        w.window->column(1)->setColumnMode(Kelvaro::Text);
        w.window->column(2)->setColumnMode(Kelvaro::DateTime);
        fill(w, {"1 2 3 - 5", "a b c d e", "2001"});
        // Rows 3 to 5 of the three columns, then row 2 of n added and row 4 of t taken out, to
        // show that cells are handled one by one. Row numbers start at 1, so index 3 gets 4. The
        // date column does not take numbers and stays as it is.
        w.window->setCellsSelected(3, 0, 5, 2);
        w.window->setCellSelected(2, 0);
        w.window->setCellSelected(4, 1, false);
        w.window->table()->fillSelectedCellsWithRowNumbers();
        QCOMPARE(contents(w), QStringList({"1 2 3 4 5 6", "a b c 4 e 6", "2001"}));
        QCOMPARE(w.stack()->count(), 1);
    }

    void randomValuesStayInTheirRanges()
    {
        constexpr int Rows = 300;
        TableWindow w({"n", "t", "d"}, Rows);
        w.window->column(1)->setColumnMode(Kelvaro::Text);
        w.window->column(2)->setColumnMode(Kelvaro::DateTime);
        w.stack()->clear();
        w.window->selectAllTable();
        w.window->table()->fillSelectedCellsWithRandomNumbers();
        QSet<double> distinct;
        for (int row = 0; row < Rows; ++row) {
            const double number = w.window->column(0)->valueAt(row);
            QVERIFY(number >= 0.0 && number <= 1.0);
            distinct << number;
            bool ok = false;
            const double text = w.window->column(1)->textAt(row).toDouble(&ok);
            QVERIFY(ok && text >= 0.0 && text <= 1.0);
            // The text must be what six significant digits give, so writing the parsed number
            // again has to yield the same string.
            QCOMPARE(QString::number(text, 'g', 6), w.window->column(1)->textAt(row));
            const QDateTime moment = w.window->column(2)->dateTimeAt(row);
            QVERIFY(moment.isValid());
            QVERIFY(moment.date() >= QDate(1, 1, 1) && moment.date() <= QDate(2999, 12, 31));
        }
        // Guards against one value being written into the whole column, which the range checks
        // would accept.
        QVERIFY(distinct.size() > Rows / 2);
        QCOMPARE(w.stack()->count(), 1);
    }

    void goToCellAsksForColumnThenRow()
    {
        TableWindow w({"a", "b", "c"}, 5);
        // Declared before the first answerer because its callback fills this pointer. It must live
        // until goToCell() returns, since the second dialog opens inside that call.
        std::unique_ptr<ModalDialogAnswerer> second;
        const auto answer = [](int value) {
            // The value is captured by copy: the returned callback runs after answer() has
            // returned.
            return [value](QDialog *dialog) {
                dialog->findChild<QSpinBox *>()->setValue(value);
                dialog->accept();
            };
        };
        // The call blocks in two modal dialogs, one after the other. The answerer for the row is
        // made while the column dialog is open, so that it meets the next one. The maximum of 3,
        // the number of columns, shows that the column is asked for first.
        ModalDialogAnswerer first([&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Go to Cell"));
            QCOMPARE(dialog->findChild<QSpinBox *>()->maximum(), 3);
            answer(3)(dialog);
            second = std::make_unique<ModalDialogAnswerer>(answer(4));
        });
        w.window->table()->goToCell();
        QVERIFY(second && second->seen());
        int row = -1;
        int column = -1;
        w.window->getCurrentCell(&row, &column);
        // The dialogs count from 1 and the cells from 0, so row 4 and column 3 lead to (3, 2).
        QCOMPARE(row, 3);
        QCOMPARE(column, 2);
    }
};

// ownClipboard is initialized before main() runs, so the platform variable is already set when the
// main() made by this macro creates the application, which reads it at that moment.
QTEST_MAIN(TestTableSelectionCommands)
#include "tst_TableSelectionCommands.moc"
