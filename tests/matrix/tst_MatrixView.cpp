/*
 * Checks the matrix view together with the part it shows: control tabs, selection, section sizes,
 * editing, context menus and its place in the workspace. A shared helper puts a part into a
 * project and binds a view to it; an optional function prepares the part before the view comes.
 * Input on the view's widgets reaches the part as undo steps, and changes of the part come back to
 * the widgets and the table. The tests therefore often act on one side and read the other,
 * comparing the step count before and after. Controls are looked up by name, so a renamed widget
 * needs a change here too.
 */
#include "common/MatrixInProject.h"
#include "common/PopupMenuCatcher.h"
#include "core/Project.h"
#include "matrix/MatrixView.h"
#include "matrix/MatrixViewWidget.h"
#include "matrix/future_Matrix.h"
#include "widgets/Workspace.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

using Rect = MatrixInProject::Rect;
using Bound = MatrixInProject;

} // namespace

class TestMatrixView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void bindingBuildsTheViewFromThePart()
    {
        // The function runs before the binding, so the values below show what the view reads from
        // the part at that moment, not what it learns from later signals.
        Bound bound(3, 2, [](future::Matrix &matrix) {
            matrix.setCoordinates(-1, 2, 3, 4);
            matrix.setFormula(QStringLiteral("i+j"));
            matrix.setDisplayedDigits(4);
            matrix.setColumnWidth(0, 75);
            matrix.setRowHeight(1, 33);
        });
        QCOMPARE(bound.table()->model()->rowCount(), 3);
        QCOMPARE(bound.widget<QDoubleSpinBox>("first_col_spinbox")->value(), -1.0);
        QCOMPARE(bound.widget<QDoubleSpinBox>("last_col_spinbox")->value(), 2.0);
        QCOMPARE(bound.widget<QDoubleSpinBox>("first_row_spinbox")->value(), 3.0);
        QCOMPARE(bound.widget<QDoubleSpinBox>("last_row_spinbox")->value(), 4.0);
        QCOMPARE(bound.widget<QTextEdit>("formula_box")->toPlainText(), QStringLiteral("i+j"));
        QCOMPARE(bound.widget<QSpinBox>("digits_box")->value(), 4);
        QCOMPARE(bound.widget<QTabWidget>("tab_widget")->currentIndex(), 0);
        // Sizes the part stored before the view came, and the default ones.
        QCOMPARE(bound.view->columnWidth(0), 75);
        // Sections without a stored size have 120 for a column and 20 for a row.
        QCOMPARE(bound.view->columnWidth(1), 120);
        QCOMPARE(bound.view->rowHeight(0), 20);
        QCOMPARE(bound.view->rowHeight(1), 33);
        QCOMPARE(bound.view->rowHeight(2), 20);
        QVERIFY(bound.view->isControlTabBarVisible());

        // The box pairs a translated text with the format character as item data. Other tests
        // choose by position and rely on this order, where item 2 is 'E' and item 4 is 'G'.
        const QComboBox *formats = bound.widget<QComboBox>("format_box");
        QStringList texts;
        QString characters;
        for (int item = 0; item < formats->count(); ++item) {
            texts << formats->itemText(item);
            characters += formats->itemData(item).toChar();
        }
        QCOMPARE(texts, (QStringList{"Decimal", "Scientific (e)", "Scientific (E)", "Automatic (e)",
                                     "Automatic (E)"}));
        QCOMPARE(characters, QStringLiteral("feEgG"));
    }

    void selectionQueries_data()
    {
        // Here a Rect means top row, left column, bottom row, right column. In the expected values
        // the same type holds the first section, the last section and their count.
        QTest::addColumn<QVector<Rect>>("selection");
        QTest::addColumn<Rect>("touchedColumns"); // first, last, count
        QTest::addColumn<Rect>("wholeColumns");
        QTest::addColumn<Rect>("touchedRows");
        QTest::addColumn<Rect>("wholeRows");

        // The matrix is 4 rows by 5 columns.
        QTest::newRow("nothing") << QVector<Rect>{} << Rect{-1, -2, 0} << Rect{-1, -2, 0}
                                 << Rect{-1, -2, 0} << Rect{-1, -2, 0};
        // Rows 1 and 2 of a column with four rows: the column is touched but not whole.
        QTest::newRow("part of column 3") << QVector<Rect>{{1, 3, 2, 3}} << Rect{3, 3, 1}
                                          << Rect{-1, -2, 0} << Rect{1, 2, 2} << Rect{-1, -2, 0};
        QTest::newRow("columns 2 to 4 whole") << QVector<Rect>{{0, 2, 3, 4}} << Rect{2, 4, 3}
                                              << Rect{2, 4, 3} << Rect{0, 3, 4} << Rect{-1, -2, 0};
        // Rows 0 to 1 and rows 2 to 3 are separate ranges, and neither covers the column alone. It
        // counts as whole when both are taken together.
        QTest::newRow("column 1 whole in two pieces")
            << QVector<Rect>{{0, 1, 1, 1}, {2, 1, 3, 1}} << Rect{1, 1, 1} << Rect{1, 1, 1}
            << Rect{0, 3, 4} << Rect{-1, -2, 0};
        // Rows 0 and 2 are touched and row 1 is not, so the count is 2 although first and last are
        // two apart. With gaps the count does not follow from the ends.
        QTest::newRow("row 2 whole and a cell apart")
            << QVector<Rect>{{2, 0, 2, 4}, {0, 0, 0, 0}} << Rect{0, 4, 5} << Rect{-1, -2, 0}
            << Rect{0, 2, 2} << Rect{2, 2, 1};
        QTest::newRow("all") << QVector<Rect>{{0, 0, 3, 4}} << Rect{0, 4, 5} << Rect{0, 4, 5}
                             << Rect{0, 3, 4} << Rect{0, 3, 4};
    }

    void selectionQueries()
    {
        QFETCH(QVector<Rect>, selection);
        QFETCH(Rect, touchedColumns);
        QFETCH(Rect, wholeColumns);
        QFETCH(Rect, touchedRows);
        QFETCH(Rect, wholeRows);

        Bound bound(4, 5);
        bound.select(selection);
        MatrixView &view = *bound.view;
        // With full set, sections count if all their cells are selected; without it, one selected
        // cell is enough.
        const auto columns = [&](bool full) {
            return Rect{view.firstSelectedColumn(full), view.lastSelectedColumn(full),
                        view.selectedColumnCount(full)};
        };
        const auto rows = [&](bool full) {
            return Rect{view.firstSelectedRow(full), view.lastSelectedRow(full),
                        view.selectedRowCount(full)};
        };
        QCOMPARE(columns(false), touchedColumns);
        QCOMPARE(columns(true), wholeColumns);
        QCOMPARE(rows(false), touchedRows);
        QCOMPARE(rows(true), wholeRows);
        for (int column = 0; column < 5; ++column) {
            // The whole columns of each case lie side by side, so the range from first to last
            // describes them. With -1 and -2 no column falls inside it, and the expected answer is
            // false for each.
            QCOMPARE(view.isColumnSelected(column, true),
                     column >= wholeColumns[0] && column <= wholeColumns[1]
                         && view.isColumnSelected(column, false));
        }
    }

    void cellQueries()
    {
        Bound bound(3, 3);
        int row = 0;
        int column = 0;
        bound.view->getCurrentCell(&row, &column);
        // A fresh view has no current cell and reports -1 for both. The point holds the column as
        // x and the row as y, to compare both numbers at once.
        QCOMPARE(QPoint(column, row), QPoint(-1, -1));

        bound.view->goToCell(2, 1);
        bound.view->getCurrentCell(&row, &column);
        QCOMPARE(QPoint(column, row), QPoint(1, 2));
        // Row 5 does not exist in a matrix of three rows, so the current cell stays where it was.
        bound.view->goToCell(5, 1);
        bound.view->getCurrentCell(&row, &column);
        QCOMPARE(QPoint(column, row), QPoint(1, 2));

        bound.view->setCellSelected(1, 2);
        QVERIFY(bound.view->isCellSelected(1, 2));
        QVERIFY(!bound.view->isCellSelected(0, 1));
        // One step outside each edge: column -1, row 3, column 3 and row -1. The answer must be
        // no, without touching a cell that does not exist.
        for (const QPoint &outside : {QPoint(-1, 0), QPoint(0, 3), QPoint(3, 0), QPoint(0, -1)})
            QVERIFY(!bound.view->isCellSelected(outside.y(), outside.x()));

        // A rectangle takes the place of what the selection change before it added.
        bound.view->setCellsSelected(0, 0, 1, 1);
        QVERIFY(bound.view->isCellSelected(1, 1));
        bound.view->setCellsSelected(2, 0, 2, 2);
        // Cell (1, 1) belonged to the first rectangle, rows 0 to 1, and is gone once the second,
        // row 2, takes its place.
        QVERIFY(!bound.view->isCellSelected(1, 1));
        QVERIFY(bound.view->isCellSelected(2, 2));

        bound.view->selectAll();
        QCOMPARE(bound.view->selectedColumnCount(true), 3);
        QCOMPARE(bound.view->selectedRowCount(true), 3);
        // A cell taken out again, as Ctrl+click does, leaves its row and column touched only.
        bound.table()->selectionModel()->select(bound.table()->model()->index(1, 1),
                                                QItemSelectionModel::Deselect);
        // Of three columns the first and the last are still whole.
        QCOMPARE(bound.view->selectedColumnCount(true), 2);
        QVERIFY(!bound.view->isColumnSelected(1, true));
        QVERIFY(bound.view->isColumnSelected(1, false));
        QVERIFY(!bound.view->isRowSelected(1, true));
        // The last whole row is still 2, although row 1 before it is not whole any more.
        QCOMPARE(bound.view->lastSelectedRow(true), 2);
        QVERIFY(!bound.view->isCellSelected(1, 1));
    }

    void resizeSpreadsToWhollySelectedSections_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("columns") << int(Qt::Horizontal);
        QTest::newRow("rows") << int(Qt::Vertical);
    }

    void resizeSpreadsToWhollySelectedSections()
    {
        QFETCH(int, orientation);
        const bool columns = orientation == Qt::Horizontal;

        Bound bound(6, 6);
        // Sections 2 to 4 wholly selected, section 5 only touched.
        if (columns)
            bound.select({{0, 2, 5, 4}, {0, 5, 0, 5}});
        else
            bound.select({{2, 0, 4, 5}, {5, 0, 5, 0}});
        const int size = 77;
        // Section 0 lies outside the selection, and its new size still goes to all wholly selected
        // sections.
        if (columns)
            bound.view->setColumnWidth(0, size);
        else
            bound.view->setRowHeight(0, size);

        const int defaultSize = columns ? 120 : 20;
        for (int section = 0; section < 6; ++section) {
            // Section 1 is not selected and section 5 has one selected cell, so both keep the
            // default. Sections 0 and 2 to 4 get 77.
            const int expected = section == 1 || section == 5 ? defaultSize : size;
            const int shown =
                columns ? bound.view->columnWidth(section) : bound.view->rowHeight(section);
            const int stored =
                columns ? bound.matrix->columnWidth(section) : bound.matrix->rowHeight(section);
            // The table and the part must agree, because the part is what keeps the size when the
            // view is gone.
            QCOMPARE(shown, expected);
            QCOMPARE(stored, expected);
        }
    }

    void copyRereadsSectionSizes()
    {
        future::Matrix source(2, 3, QStringLiteral("S"));
        source.setColumnWidth(1, 55);
        source.setRowHeight(0, 33);
        Bound bound(4, 4);
        // A width that differs from the source's, so the check fails if the view keeps its old
        // sizes after the copy.
        bound.view->setColumnWidth(0, 99);

        // The part shrinks from 4 x 4 to 2 x 3 and takes over the sizes with the cells. The view
        // has to read them again for the remaining sections.
        bound.matrix->copy(&source);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(bound.view->columnWidth(column), source.columnWidth(column));
        QCOMPARE(bound.view->rowHeight(0), 33);
        QCOMPARE(bound.view->rowHeight(1), 20);
    }

    void applyFormatMakesOneStepPerChange_data()
    {
        QTest::addColumn<QChar>("stored");
        // The position in the format box, or -1 to leave the box alone; -1 for the digits means
        // the same.
        QTest::addColumn<int>("chosenItem");
        QTest::addColumn<int>("chosenDigits");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QChar>("format");

        // The box shows the part's own format, so Apply without a choice keeps it.
        QTest::newRow("unchanged decimal") << QChar('f') << -1 << -1 << 0 << QChar('f');
        // A box that started on its first item, 'f', would turn this part's format into 'f' when
        // Apply is pressed.
        QTest::newRow("unchanged scientific") << QChar('e') << -1 << -1 << 0 << QChar('e');
        QTest::newRow("digits only") << QChar('e') << -1 << 3 << 1 << QChar('e');
        QTest::newRow("format only") << QChar('f') << 4 << -1 << 1 << QChar('G');
        // Format and digits are separate changes, so one click leaves two steps on the stack.
        QTest::newRow("format and digits") << QChar('g') << 2 << 9 << 2 << QChar('E');
    }

    void applyFormatMakesOneStepPerChange()
    {
        QFETCH(QChar, stored);
        QFETCH(int, chosenItem);
        QFETCH(int, chosenDigits);
        QFETCH(int, steps);
        QFETCH(QChar, format);

        // The format is stored before the view is bound, so the box has to take it from the part.
        Bound bound(2, 2,
                    [&](future::Matrix &matrix) { matrix.setNumericFormat(stored.toLatin1()); });
        if (chosenItem >= 0)
            bound.widget<QComboBox>("format_box")->setCurrentIndex(chosenItem);
        if (chosenDigits >= 0)
            bound.widget<QSpinBox>("digits_box")->setValue(chosenDigits);
        // Taken right before the click, so that steps from building the project do not count.
        const int before = bound.stack()->count();
        QTest::mouseClick(bound.widget<QPushButton>("button_set_format"), Qt::LeftButton);
        QCOMPARE(bound.stack()->count(), before + steps);
        QCOMPARE(QChar(bound.matrix->numericFormat()), format);
        // Six digits are the default when the case chooses none.
        QCOMPARE(bound.matrix->displayedDigits(), chosenDigits >= 0 ? chosenDigits : 6);
    }

    void formatTabFollowsThePart()
    {
        Bound bound(1, 1);
        QComboBox *formats = bound.widget<QComboBox>("format_box");
        QCOMPARE(formats->currentText(), QStringLiteral("Decimal"));
        // Changes the part directly, without the view's controls, so the boxes can only learn of
        // it from the part.
        bound.matrix->setNumericFormat('E');
        bound.matrix->setDisplayedDigits(2);
        QCOMPARE(formats->currentText(), QStringLiteral("Scientific (E)"));
        QCOMPARE(bound.widget<QSpinBox>("digits_box")->value(), 2);
        // A format the box does not offer leaves it without a current item.
        bound.matrix->setNumericFormat('x');
        QCOMPARE(formats->currentIndex(), -1);
    }

    void languageChangeKeepsThePartsFormat()
    {
        Bound bound(1, 1, [](future::Matrix &matrix) { matrix.setNumericFormat('e'); });
        QComboBox *formats = bound.widget<QComboBox>("format_box");
        QCOMPARE(formats->currentText(), QStringLiteral("Scientific (e)"));
        // Sends the event that Qt delivers when a translator is installed, without needing a
        // translation.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bound.view, &change);
        // The texts are set anew on this event. Five items show that the box was not filled a
        // second time on top of the old ones, and the current item must still be the part's
        // format.
        QCOMPARE(formats->count(), 5);
        QCOMPARE(formats->currentText(), QStringLiteral("Scientific (e)"));
        QCOMPARE(bound.widget<QTextEdit>("type_info")->toPlainText(),
                 QStringLiteral("Example: 1.001235e+02"));
    }

    void exampleTextShowsTheChosenFormat_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("example");

        QTest::newRow("Scientific (E), 3 digits") << 2 << 3 << "Example: 1.001E+02";
        QTest::newRow("Decimal, 2 digits") << 0 << 2 << "Example: 100.12";
        // For the automatic formats the digits are significant ones, not places after the point.
        // Two of them make 1.0e+02, and the trailing zero is dropped.
        QTest::newRow("Automatic (e), 2 digits") << 3 << 2 << "Example: 1e+02";
    }

    void exampleTextShowsTheChosenFormat()
    {
        QFETCH(int, item);
        QFETCH(int, digits);
        QFETCH(QString, example);

        // The example ignores the locale: it shows the format, not the reader's separators.
        QLocale::setDefault(QLocale(QLocale::German));
        Bound bound(1, 1);
        bound.widget<QComboBox>("format_box")->setCurrentIndex(item);
        bound.widget<QSpinBox>("digits_box")->setValue(digits);
        // Stands before the checks, because a failed QCOMPARE leaves the function at once and the
        // German default would then reach the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(bound.widget<QTextEdit>("type_info")->toPlainText(), example);
        // Choosing in the boxes is a preview: without a click on Apply nothing is added to the one
        // step the setup left.
        QCOMPARE(bound.stack()->count(), 1);
    }

    void coordinatesTabAppliesAndFollows()
    {
        Bound bound(2, 2);
        // Two of the four boxes are changed. The other two keep what the part had, x end 1 and y
        // start 0, and Apply sends all four.
        bound.widget<QDoubleSpinBox>("first_col_spinbox")->setValue(-2.5);
        bound.widget<QDoubleSpinBox>("last_row_spinbox")->setValue(8);
        const int before = bound.stack()->count();
        QTest::mouseClick(bound.widget<QPushButton>("button_set_coordinates"), Qt::LeftButton);
        // The four coordinates travel together as one undo step.
        QCOMPARE(bound.stack()->count(), before + 1);
        QCOMPARE(bound.matrix->xStart(), -2.5);
        QCOMPARE(bound.matrix->xEnd(), 1.0);
        QCOMPARE(bound.matrix->yStart(), 0.0);
        QCOMPARE(bound.matrix->yEnd(), 8.0);

        // Undo changes the part, and the boxes must follow it back to 0 and 1.
        bound.stack()->undo();
        QCOMPARE(bound.widget<QDoubleSpinBox>("first_col_spinbox")->value(), 0.0);
        QCOMPARE(bound.widget<QDoubleSpinBox>("last_row_spinbox")->value(), 1.0);
        bound.matrix->setFormula(QStringLiteral("sin(x)"));
        QCOMPARE(bound.widget<QTextEdit>("formula_box")->toPlainText(), QStringLiteral("sin(x)"));
    }

    void controlTabBarShowsAndHides()
    {
        Bound bound(1, 1);
        // Records each report of the tab bar's state, for comparison with the whole sequence at
        // the end.
        QSignalSpy status(bound.view, &MatrixView::controlTabBarStatusChanged);
        auto *button = bound.view->findChild<QToolButton *>();
        QCOMPARE(button->arrowType(), Qt::RightArrow);

        // A press without a release is enough, as the button reacts when the mouse goes down. Its
        // arrow points right while the tabs are shown and left while they are hidden.
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(!bound.view->isControlTabBarVisible());
        QCOMPARE(button->arrowType(), Qt::LeftArrow);
        bound.view->toggleControlTabBar();
        QVERIFY(bound.view->isControlTabBarVisible());
        QCOMPARE(button->arrowType(), Qt::RightArrow);
        // Hides the bar again, so that the next call has to bring it back as well as choose its
        // tab.
        bound.view->toggleControlTabBar();

        bound.view->showControlFormulaTab();
        QVERIFY(bound.view->isControlTabBarVisible());
        QCOMPARE(button->arrowType(), Qt::RightArrow);
        QCOMPARE(bound.widget<QTabWidget>("tab_widget")->currentIndex(), 2);
        bound.view->showControlFormatTab();
        QCOMPARE(bound.widget<QTabWidget>("tab_widget")->currentIndex(), 1);
        bound.view->showControlCoordinatesTab();
        QCOMPARE(bound.widget<QTabWidget>("tab_widget")->currentIndex(), 0);

        QList<bool> shown;
        for (const QList<QVariant> &arguments : qAsConst(status))
            shown << arguments.first().toBool();
        // The press hides, the two toggles show and hide, and each of the three calls for a tab
        // reports true, even when the bar is already visible.
        QCOMPARE(shown, (QList<bool>{false, true, false, true, true, true}));
    }

    void returnMovesDownUntilTheLastRow()
    {
        Bound bound(3, 2);
        bound.view->goToCell(1, 1);
        QTest::keyClick(bound.table(), Qt::Key_Return);
        int row = 0;
        int column = 0;
        bound.view->getCurrentCell(&row, &column);
        QCOMPARE(QPoint(column, row), QPoint(1, 2));
        // The current cell is in the last row already, so the Enter key of the number pad finds no
        // row below and leaves it there.
        QTest::keyClick(bound.table(), Qt::Key_Enter);
        bound.view->getCurrentCell(&row, &column);
        QCOMPARE(QPoint(column, row), QPoint(1, 2));
    }

    // Opening the editor and pressing Return writes back exactly what was stored.
    void editingRoundTripKeepsTheValue()
    {
        // Three rows, so that Return has a row to move to after each of the first two edits.
        Bound bound(3, 1);
        bound.matrix->setCell(0, 0, 1.0 / 3.0);
        bound.view->show();
        // An editor needs a shown window to open and take keys.
        QVERIFY(QTest::qWaitForWindowExposed(bound.view));
        MatrixViewWidget *table = bound.table();
        // Opens the editor on the current cell, lets \a change it and presses Return.
        const auto edit = [table](const std::function<void(QLineEdit *)> &change) {
            // Qt deletes a closed editor later, from the event loop. Without waiting, the search
            // below could find the editor of the edit before.
            QTRY_VERIFY(table->findChildren<QLineEdit *>().isEmpty());
            table->edit(table->currentIndex());
            auto *editor = table->findChild<QLineEdit *>();
            QVERIFY(editor);
            change(editor);
            QTest::keyClick(editor, Qt::Key_Return);
        };

        bound.view->goToCell(0, 0);
        edit([](QLineEdit *editor) {
            QCOMPARE(editor->text(), QStringLiteral("0.3333333333333333"));
        });
        // The move down happens after the value is written, possibly with a delay, so waiting for
        // the new row also means that the edit is over.
        QTRY_COMPARE(table->currentIndex().row(), 1);
        QCOMPARE(bound.matrix->cell(0, 0), 1.0 / 3.0);

        // Typing a new number stores it; a text that is no number leaves the cell alone.
        edit([](QLineEdit *editor) { editor->setText(QStringLiteral("-2.5")); });
        QTRY_COMPARE(table->currentIndex().row(), 2);
        QCOMPARE(bound.matrix->cell(1, 0), -2.5);
        const int steps = bound.stack()->count();
        bound.view->goToCell(0, 0);
        edit([](QLineEdit *editor) { editor->setText(QStringLiteral("one")); });
        // Return moves down even though the text was refused. The cell keeps its value and the
        // stack its count.
        QTRY_COMPARE(table->currentIndex().row(), 1);
        QCOMPARE(bound.matrix->cell(0, 0), 1.0 / 3.0);
        QCOMPARE(bound.stack()->count(), steps);
    }

    void contextMenusAreAskedForByPlace_data()
    {
        QTest::addColumn<QString>("place");
        // This column and the next two hold how many requests each signal should make for the
        // place. Zeros matter too: a click must not be reported for two places.
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("cells") << "cells" << 1 << 0 << 0;
        QTest::newRow("column header") << "column header" << 0 << 1 << 0;
        QTest::newRow("row header") << "row header" << 0 << 0 << 1;
    }

    void contextMenusAreAskedForByPlace()
    {
        QFETCH(QString, place);
        QFETCH(int, cells);
        QFETCH(int, columns);
        QFETCH(int, rows);

        Bound bound(3, 3);
        bound.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(bound.view));
        QSignalSpy cellRequests(bound.view, &MatrixView::cellContextMenuRequested);
        QSignalSpy columnRequests(bound.view, &MatrixView::columnContextMenuRequested);
        QSignalSpy rowRequests(bound.view, &MatrixView::rowContextMenuRequested);
        MatrixViewWidget *table = bound.table();
        // Tables and headers receive their mouse events on an inner viewport widget, so the
        // request has to be sent there.
        QWidget *target = place == "cells"           ? table->viewport()
                          : place == "column header" ? table->horizontalHeader()->viewport()
                                                     : table->verticalHeader()->viewport();

        // Right clicks reach the view on the area under the pointer, as the toolkit passes
        // an unhandled request up to the parent.
        const QPoint local(5, 5);
        // The part answers with its menu, which the test closes at once.
        const PopupMenuCatcher catcher;
        // Carries the position twice, relative to the widget and on the screen, as a real right
        // click does.
        QContextMenuEvent request(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        QCoreApplication::sendEvent(target, &request);
        QVERIFY(request.isAccepted());
        QCOMPARE(cellRequests.count(), cells);
        QCOMPARE(columnRequests.count(), columns);
        QCOMPARE(rowRequests.count(), rows);
        // Picks the one signal that was expected in this row.
        QSignalSpy *spy = cells ? &cellRequests : columns ? &columnRequests : &rowRequests;
        // The signal passes the screen position, where a menu can be opened without knowing which
        // widget was hit.
        QCOMPARE(spy->first().first().toPoint(), target->mapToGlobal(local));
    }

    // Inside the workspace the window base still follows its frame.
    void insideTheWorkspace()
    {
        Workspace workspace;
        workspace.resize(800, 600);
        Bound bound(40, 10);
        // The workspace wraps the view in a subwindow of its own, which the view must then report
        // as its frame.
        QMdiSubWindow *frame = workspace.addWindow(bound.view);
        workspace.show();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(&workspace));
        QCOMPARE(bound.view->frame(), frame);
        // The frame is maximised, not the view, so the status shows that the view follows what
        // happens to its frame.
        frame->showMaximized();
        QCOMPARE(bound.view->status(), MyWidget::Maximized);

        // Rows 0 to 39 are all the rows, so columns 2 and 3 count as whole.
        bound.view->setCellsSelected(0, 2, 39, 3);
        QCOMPARE(bound.view->selectedColumnCount(true), 2);
        // Column 9 is outside the selection, and the width goes to column 2 as well, just as it
        // does without a workspace.
        bound.view->setColumnWidth(9, 60);
        QCOMPARE(bound.matrix->columnWidth(2), 60);
        QCOMPARE(bound.matrix->columnWidth(9), 60);
        // Takes the view out while both sides still exist. At the end of the function the bound
        // part goes first, as it was declared after the workspace.
        workspace.removeWindow(bound.view);
    }
};

QTEST_MAIN(TestMatrixView)
#include "tst_MatrixView.moc"
