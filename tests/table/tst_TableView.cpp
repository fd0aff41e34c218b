/*
 * Drives a worksheet view by keys, events and calls, and checks that selection, editing, headers,
 * control tabs and undo agree with the table behind it. Each test builds its own view, acts on it,
 * then compares the window, the grid's model or the undo stack with what is expected. Tests on
 * large worksheets load a short XML section that declares many rows, because the model first holds
 * only TableModel::RowsAtOnce of them and fetches more on demand. Tests that type into the grid
 * first wait for an active window, since keys and editors depend on focus.
 */
#include "common/AspectXml.h"
#include "common/PopupMenuCatcher.h"
#include "common/ResidentBytes.h"
#include "common/TableWindow.h"
#include "core/MemoryBudget.h"
#include "core/XmlStreamReader.h"
#include "core/column/Column.h"
#include "table/Table.h"
#include "table/TableModel.h"
#include "table/TableViewWidget.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QUndoStack>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

using Intervals = QList<Interval<int>>;

const QStringList abcd{"a", "b", "c", "d"};

// More rows than the worksheet's model holds at first, few enough to reach them all quickly.
constexpr int manyRows = 3 * TableModel::RowsAtOnce + 5;

// A worksheet section that declares \a rows rows and holds five numbers in column "1".
QString sparseTableXml(int rows)
{
    // Row r holds the number r, since arg() replaces both %1 in the text. A later check counts on
    // this when it expects 4.0 in cell(4, 0).
    QString cells;
    for (int row = 0; row < 5; ++row)
        cells += QStringLiteral("<row type=\"TypeDouble\" index=\"%1\" invalid=\"no\">%1</row>")
                     .arg(row);
    // %n is left alone, as arg() takes only numbered markers. The first arg() fills %1 with the
    // row count and the second fills %2 with the cells, whose own markers are already replaced.
    return QStringLiteral("<table creation_time=\"2026-16-12 15:35:48:971\" caption_spec=\"%n\" "
                          "name=\"T\" columns=\"1\" rows=\"%1\"><column creation_time=\"2026-16-12 "
                          "15:35:48:984\" caption_spec=\"%n\" name=\"1\" type=\"TypeDouble\" "
                          "mode=\"Numeric\" plot_designation=\"X\">%2</column></table>")
        .arg(rows)
        .arg(cells);
}

bool loadSparseTable(TableWindow &w, int rows)
{
    XmlStreamReader reader(sparseTableXml(rows));
    return loadXml(*w.window->table(), reader);
}

QString savedXml(const future::Table &table)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    table.save(&writer);
    return xml;
}

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry the type. The macro specialises a Qt
// template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Intervals)

class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the icons are set up before the first
    // window is built.
    void initTestCase() { IconLoader::init(); }

    void selectedRows_data()
    {
        QTest::addColumn<QList<int>>("rows"); // each selected in column 0
        QTest::addColumn<Intervals>("intervals");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("count");

        // With nothing selected the last row is -2, one below the first at -1, so last - first + 1
        // gives 0 and a loop from first to last does not run.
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
        // Passing true asks for wholly selected rows. Only column 0 of four is selected, so no row
        // qualifies.
        QCOMPARE(w.window->selectedRowIntervals(true), Intervals());
    }

    void partlySelectedColumn()
    {
        TableWindow w(abcd, 10);
        QCOMPARE(w.window->firstSelectedColumn(), -1);
        QCOMPARE(w.window->lastSelectedColumn(), -2);
        // The arguments are first row, first column, last row, last column: rows 2 to 4 of column
        // 3. That is three of ten rows, so the column counts as selected only while the full flag
        // is false.
        w.window->setCellsSelected(2, 3, 4, 3);
        QVERIFY(w.window->isColumnSelected(3, false));
        QVERIFY(!w.window->isColumnSelected(3, true));
        QCOMPARE(w.window->selectedColumnCount(true), 0);
        QCOMPARE(w.window->selectedColumnList(), QList<Column *>{w.window->column(3)});
        QVERIFY(w.window->isCellSelected(3, 3));
        QVERIFY(!w.window->isCellSelected(3, 4));
        QVERIFY(!w.window->isCellSelected(-1, 3));
        // Start at 0 so that the -1 below proves the call wrote them. Selecting cells alone sets
        // no current cell; goToCell() does.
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
        // Row 29 is the last of 30, where Return adds a row; the count becomes 31 and the current
        // cell moves to row 29 + 1 = 30 in the same column.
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
        // The open editor is found as the widget with the focus. If none opened, the grid still
        // has the focus, and the check below stops the test before keys go to the wrong widget.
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
        // Row index 2 is the last of three rows, so Return both commits and appends. The undo text
        // counts from 1 and calls it row 3.
        w.window->goToCell(2, 1);
        const Column *column = w.window->column(1);
        // Reads the cell in the form being edited: the formula of row 2, or its number, with an
        // empty string for an invalid cell. It reads the column anew at each call, so it follows
        // undo and redo.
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
        // Commit and new row must share one command. With two, a single undo could take back the
        // row and leave the typed text in place.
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
        // The move is made in the table, so the header must return to its natural order. If
        // section 1 also stayed at visual place 3, the move would show twice.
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
        // Rows 0 to 2 are all the rows, so columns 1 and 2 are wholly selected. Setting the width
        // of column 0, itself not selected, gives 80 to all three, and column 3 keeps the default
        // 120.
        w.window->setCellsSelected(0, 1, 2, 2);
        w.window->setColumnWidth(0, 80);
        QCOMPARE(w.window->table()->columnWidth(0), 80);
        QCOMPARE(w.window->columnWidth(1), 80);
        QCOMPARE(w.window->table()->columnWidth(2), 80);
        QCOMPARE(w.window->table()->columnWidth(3), 120);
    }

    void viewTakesTheWidthsThePartStored()
    {
        // Declared before the view, so it is destroyed after it and the view does not outlive its
        // table. The width is stored before setTable(), which has to pick it up.
        future::Table part(nullptr, 2, 3, QStringLiteral("T"));
        part.setColumnWidth(1, 75);
        TableView view;
        view.setTable(&part);
        QCOMPARE(view.columnWidth(0), 120);
        QCOMPARE(view.columnWidth(1), 75);
        QCOMPARE(view.columnWidth(2), 120);
    }

    void newWindowHidesTheComments()
    {
        TableWindow w(abcd, 3);
        QVERIFY(!w.window->commentsShown());
        w.window->showComments(true);
        QVERIFY(w.window->commentsShown());
        // The qualified call skips the override and gives the plain header's height, the measure
        // for whether the comments take extra room.
        QVERIFY(w.header()->sizeHint().height() > w.header()->QHeaderView::sizeHint().height());
        w.window->showComments(false);
        QCOMPARE(w.header()->sizeHint().height(), w.header()->QHeaderView::sizeHint().height());
    }

    void headerChangeGivesTheLastColumnTheDefaultWidth()
    {
        TableWindow w(abcd, 3);
        // Column 3 is the last one. Renaming column 0 changes the header, and that sets column 3
        // from 200 back to 120 in the view and the table alike.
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
        // Either column 2 is part of a whole selection of columns 1 and 2, which the menu must
        // keep, giving 2, or only its cell in row 0 is selected, and the menu then selects column
        // 2 alone, giving 1.
        if (whollySelected) {
            w.window->setCellsSelected(0, 1, 4, 2);
        } else {
            w.window->setCellsSelected(0, 1, 4, 1);
            w.window->setCellSelected(0, 2);
        }
        // A point 5 pixels into the section of column 2, in viewport coordinates; the event
        // therefore goes to the header's viewport and not to the header.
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
        // Drops any undo step left by the comment set above, so that the later count of 2 covers
        // only applyDescription().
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
        // Called by name through the meta-object, which also reaches a slot that is not public.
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
        // Column c is already e here. Each change then has to reach the list: removing b leaves a,
        // e, d; undo brings b back; moving index 0 to 3 gives b, e, d, a; inserting f in front
        // makes five.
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
        // Day 1 is Monday. The expected name comes from QLocale, so the row holds whatever the
        // language of the machine is.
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
        // isHidden() asks whether the field itself was hidden, whatever its parents are.
        // isVisible() would be false for both fields in every row, as the window is not shown.
        QCOMPARE(!digitsBox->isHidden(), type == QStringLiteral("Numeric"));
    }

    // A project of a few kilobytes may declare a hundred million rows: its window costs the
    // rows it shows, and the part keeps the count it read.
    void manyDeclaredRowsCostTheViewTheRowsItShows()
    {
        const int declared = Column::MaxRowCount - 1;
        // Enough for the declared rows as numbers the user may yet fill in, nothing more.
        const MemoryBudget::Override budget(qint64(declared) * 24 + (qint64(1) << 20));
        TableWindow w({QStringLiteral("1")}, 1);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        // Taken after the window is shown, so the growth covers the load and not the cost of the
        // window.
        const qint64 before = residentBytes();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(loadSparseTable(w, declared));
        // The view may put off its layout until events are handled; running them here brings that
        // work into both the time and the memory measured.
        QCoreApplication::processEvents();
        const qint64 grown = residentBytes() - before;
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(grown < qint64(32) << 20, qPrintable(QString::number(grown)));
        QCOMPARE(w.window->numRows(), declared);
        QCOMPARE(w.window->table()->rowCount(), declared);
        // The window and the table report the full count while the model and the vertical header
        // stop at RowsAtOnce. Code that needs the true number of rows must not ask the model.
        QCOMPARE(w.grid()->model()->rowCount(), TableModel::RowsAtOnce);
        QCOMPARE(w.grid()->verticalHeader()->count(), TableModel::RowsAtOnce);
        QCOMPARE(w.window->cell(4, 0), 4.0);

        // The first row not held is held once the view goes there, and takes what is typed.
        const int far = TableModel::RowsAtOnce;
        w.window->goToCell(far, 0);
        QCOMPARE(w.grid()->currentIndex().row(), far);
        // Rows 0 to far are far + 1 rows; going there may fetch at most RowsAtOnce beyond them,
        // not all rows up to the declared count.
        QVERIFY(w.grid()->model()->rowCount() <= far + 1 + TableModel::RowsAtOnce);
        QVERIFY(w.grid()->model()->setData(w.grid()->currentIndex(), QStringLiteral("2.5")));
        QCOMPARE(w.window->cell(far, 0), 2.5);
        // Saving must write the declared count, not the number of rows held, or the worksheet
        // would lose rows when saved.
        const QString saved = savedXml(*w.window->table());
        QVERIFY(saved.contains(QStringLiteral("rows=\"%1\"").arg(declared)));
        QVERIFY(saved.contains(QStringLiteral("index=\"%1\" invalid=\"no\">2.5").arg(far)));
    }

    void farRowsAreReachedAndWritten_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("row");
        // With manyRows = 3 * RowsAtOnce + 5, row 2 * RowsAtOnce is past the rows held at first
        // but short of the end, while control end leads to the last row, 3 * RowsAtOnce + 4.
        QTest::newRow("go to cell") << "go to cell" << 2 * TableModel::RowsAtOnce;
        QTest::newRow("scrolling to the end") << "scroll" << 2 * TableModel::RowsAtOnce;
        QTest::newRow("control end") << "control end" << manyRows - 1;
    }

    void farRowsAreReachedAndWritten()
    {
        QFETCH(QString, how);
        QFETCH(int, row);
        TableWindow w({QStringLiteral("1")}, 1);
        QVERIFY(loadSparseTable(w, manyRows));
        w.window->show();
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        TableViewWidget *grid = w.grid();
        QCOMPARE(grid->model()->rowCount(), TableModel::RowsAtOnce);
        if (how == QLatin1String("go to cell")) {
            w.window->goToCell(row, 0);
        } else if (how == QLatin1String("scroll")) {
            // Each time the view reaches the end of the rows it has, it fetches more.
            while (grid->model()->rowCount() <= row) {
                QScrollBar *bar = grid->verticalScrollBar();
                bar->setValue(bar->maximum());
                QCoreApplication::processEvents();
            }
            // Scrolling does not move the current cell, so it is set here. The model has an index
            // for the row only once it holds it, hence after the loop.
            grid->setCurrentIndex(grid->model()->index(row, 0));
        } else {
            w.window->goToCell(0, 0);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        }
        QCOMPARE(grid->currentIndex().row(), row);
        QVERIFY(grid->model()->rowCount() <= manyRows);
        QVERIFY(grid->model()->setData(grid->currentIndex(), QStringLiteral("7.5")));
        QCOMPARE(w.window->cell(row, 0), 7.5);
        QCOMPARE(w.window->numRows(), manyRows);
    }

    // The selections of a worksheet whose model holds its first rows only count in its rows.
    void selectionsReachRowsNotYetHeld_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<Intervals>("rows");
        QTest::addColumn<bool>("wholeColumn");
        const Interval<int> all(0, manyRows - 1);
        QTest::newRow("select all") << "select all" << Intervals{all} << true;
        QTest::newRow("to the last row") << "to the last row" << Intervals{all} << true;
        // Five rows with five more below them, so the selection lies far down yet neither fills
        // the column nor touches its end.
        QTest::newRow("far block")
            << "far block" << Intervals{Interval<int>(manyRows - 10, manyRows - 6)} << false;
        QTest::newRow("rows held") << "rows held" << Intervals{Interval<int>(2, 7)} << false;
    }

    void selectionsReachRowsNotYetHeld()
    {
        QFETCH(QString, how);
        QFETCH(Intervals, rows);
        QFETCH(bool, wholeColumn);
        TableWindow w({QStringLiteral("1")}, 1);
        QVERIFY(loadSparseTable(w, manyRows));
        if (how == QLatin1String("select all"))
            w.window->selectAllTable();
        else if (how == QLatin1String("to the last row"))
            w.window->setCellsSelected(0, 0, manyRows - 1, 0);
        else if (how == QLatin1String("far block"))
            w.window->setCellsSelected(manyRows - 10, 0, manyRows - 6, 0);
        else
            w.window->setCellsSelected(2, 0, 7, 0);
        const int held = w.grid()->model()->rowCount();
        // Selecting must not pull in all rows just to mark them. The far block is exempt, as its
        // rows may have to be fetched to be selected.
        QVERIFY2(held < manyRows || how == QLatin1String("far block"),
                 qPrintable(QString::number(held)));
        // Twice: before and after the view fetches more rows.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(w.window->selectedRowIntervals(), rows);
            QCOMPARE(w.window->firstSelectedRow(), rows.first().start());
            QCOMPARE(w.window->lastSelectedRow(), rows.last().end());
            QCOMPARE(w.window->isColumnSelected(0, true), wholeColumn);
            QCOMPARE(w.window->isCellSelected(manyRows - 1, 0), rows.last().end() == manyRows - 1);
            // The row before the selection is -1 for a whole column, which is out of range,
            // manyRows - 11 for the far block and 1 for the rows held.
            QVERIFY(!w.window->isCellSelected(rows.first().start() - 1, 0));
            w.grid()->model()->fetchMore(QModelIndex());
        }
        // Rows the view fetched into a selection that reached its end show as selected.
        const QAbstractItemModel *model = w.grid()->model();
        QCOMPARE(model->rowCount(), manyRows);
        QCOMPARE(w.grid()->selectionModel()->isSelected(model->index(manyRows - 1, 0)),
                 rows.last().end() == manyRows - 1);
    }

    void rowsHeldFollowTheRowCount()
    {
        TableWindow w({QStringLiteral("1")}, 10);
        QAbstractItemModel *model = w.grid()->model();
        w.window->setNumRows(manyRows);
        // The 10 rows held stay and one batch is added, not all the new rows. Shrinking to 100
        // then cuts the model at once, with nothing left to fetch.
        QCOMPARE(model->rowCount(), 10 + TableModel::RowsAtOnce);
        w.window->setNumRows(100);
        QCOMPARE(model->rowCount(), 100);
        QVERIFY(!model->canFetchMore(QModelIndex()));
        w.window->setNumRows(manyRows);
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        QCOMPARE(model->rowCount(), manyRows);
        // Rows added to a model that holds them all are held at once.
        w.window->setNumRows(manyRows + 2);
        QCOMPARE(model->rowCount(), manyRows + 2);
        QCOMPARE(w.grid()->verticalHeader()->count(), manyRows + 2);
    }

    void applyTypeChangesEverySelectedColumn()
    {
        TableWindow w(abcd, 3);
        // Only row 0 of columns 1 to 3 is selected, which is enough for the type to apply to these
        // columns. Column 0 keeps type 0, and each changed column adds its own undo step, three in
        // all.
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
