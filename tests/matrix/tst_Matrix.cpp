/*
 * Tests a matrix window together with the project part behind it: formulas, cell input, captions,
 * undo and deletion. Window puts the part into a project; the tests act on the matrix window and
 * then read the cells, the project's undo stack and the recorded signals. A formula run needs a
 * formula, then a selection, then recalculate(), which evaluates only the selected cells. The
 * project owns the part and the part owns the window, so the window lives as long as its part
 * does. Rows and columns count from 0 in the C++ calls but from 1 inside formulas.
 */
#include "common/MessageBoxAnswer.h"
#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/MatrixViewWidget.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScripting.h"
#include "scripting/ScriptEdit.h"
#include "scripting/ScriptingChangeEvent.h"
#include "widgets/Workspace.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace {

using Values = QVector<double>;

// A matrix window whose part is in a project, as the window-creation commands leave it.
struct Window {
    // Adding the part to the project connects it to the project's undo stack. Set-up may leave
    // steps there, so tests note the count before an action and compare against that, not against
    // zero.
    Window(int rows, int columns, const QString &label = QStringLiteral("M"))
        : window(new Matrix(new MuParserScripting(nullptr), rows, columns, label))
    {
        project.addChild(window->matrix());
    }

    QUndoStack *stack() const { return project.undoStack(); }
    //! The cells row by row.
    Values cells() const
    {
        // Rows are the outer loop, so a 2 x 2 matrix with 1, 2 above 3, 4 reads as {1, 2, 3, 4},
        // the order that fill() takes.
        Values values;
        for (int row = 0; row < window->numRows(); ++row)
            for (int column = 0; column < window->numCols(); ++column)
                values << window->cell(row, column);
        return values;
    }
    void fill(const Values &values) const
    {
        // The index is split into row and column by the column count: with three columns, k = 4
        // goes to row 1, column 1. There must be no more values than cells.
        for (int k = 0; k < values.size(); ++k)
            window->setCell(k / window->numCols(), k % window->numCols(), values[k]);
    }
    template <typename T>
    T *widget(const char *name) const
    {
        // Looks up by object name and type together; the result is null if either doesn't match.
        return window->findChild<T *>(QLatin1String(name));
    }

    // The project deletes the part, and the part its window.
    Project project;
    // Becomes null when the window is destroyed, so a test can check whether the part has taken
    // the window with it.
    QPointer<Matrix> window;
};

} // namespace

class TestMatrix : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the decimal point for text such as "2.5", whatever the locale of the machine running
    // the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void newWindowDefaults_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // A matrix without cells must open with the same format, coordinates and formula tab as a
        // filled one.
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one cell") << 1 << 1;
        QTest::newRow("3 x 4") << 3 << 4;
    }

    void newWindowDefaults()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        Window w(rows, columns);
        Matrix *window = w.window;
        QCOMPARE(window->numRows(), rows);
        QCOMPARE(window->numCols(), columns);
        QCOMPARE(window->textFormat(), QChar('f'));
        QCOMPARE(window->precision(), 6);
        QCOMPARE(
            (QVector<double>{window->xStart(), window->xEnd(), window->yStart(), window->yEnd()}),
            (QVector<double>{1, 10, 1, 10}));
        // QRectF takes a corner and a size: from 1 to 10 is a width of 9, and likewise for the
        // height.
        QCOMPARE(window->boundingRect(), QRectF(1, 1, 9, 9));
        QCOMPARE(window->matrix()->view(), window);
        // The label names the part; the object name follows the part's next rename.
        QCOMPARE(window->name(), QStringLiteral("M"));
        QVERIFY(window->objectName().isEmpty());
        QVERIFY(window->windowLabel().isEmpty());
        window->setName(QStringLiteral("Other"));
        QCOMPARE(window->objectName(), QStringLiteral("Other"));
        // Named as it already is, the window takes the name all the same.
        Matrix same(window->scriptingEnv(), 1, 1, QStringLiteral("S"));
        same.setName(QStringLiteral("S"));
        QCOMPARE(same.objectName(), QStringLiteral("S"));
        // This window is a local object and its part is in no project, so the part has to be
        // deleted by hand. A part deletes its window, which must not happen to an object on the
        // stack, so the link is cut first.
        same.matrix()->setView(nullptr);
        delete same.matrix();

        // The formula box is the script editor; the lists offer the cell and the functions.
        QVERIFY(w.widget<ScriptEdit>("formula_box"));
        QCOMPARE(w.widget<QComboBox>("add_cell_combobox")->itemText(0),
                 QStringLiteral("cell(i, j)"));
        QComboBox *functions = w.widget<QComboBox>("add_function_combobox");
        const QStringList names = window->scriptingEnv()->mathFunctions();
        QCOMPARE(functions->count(), names.size());
        // The tool tip describes the function currently chosen, from the start and after each
        // change of the index.
        QCOMPARE(functions->toolTip(), window->scriptingEnv()->mathFunctionDoc(names.first()));
        functions->setCurrentIndex(3);
        QCOMPARE(functions->toolTip(), window->scriptingEnv()->mathFunctionDoc(names.at(3)));
    }

    void formulaTabInsertsIntoTheBox()
    {
        Window w(2, 2);
        ScriptEdit *box = w.widget<ScriptEdit>("formula_box");
        box->setPlainText(QStringLiteral("2*"));
        // Setting the text leaves the cursor at the start; without this move the cell call would
        // land in front of "2*".
        box->moveCursor(QTextCursor::End);
        QTest::mouseClick(w.widget<QPushButton>("add_cell_button"), Qt::LeftButton);
        QCOMPARE(box->toPlainText(), QStringLiteral("2*cell(i, j)"));
        QComboBox *functions = w.widget<QComboBox>("add_function_combobox");
        // Found by text, so the test doesn't depend on where the function stands in the list.
        functions->setCurrentIndex(functions->findText(QStringLiteral("sin")));
        // With text selected, the function is wrapped around it: "2*cell(i, j)" becomes the
        // argument of sin.
        box->selectAll();
        QTest::mouseClick(w.widget<QPushButton>("add_function_button"), Qt::LeftButton);
        QCOMPARE(box->toPlainText(), QStringLiteral("sin(2*cell(i, j))"));
        // The part's formula shows in the new box too.
        w.window->setFormula(QStringLiteral("x+y"));
        QCOMPARE(box->toPlainText(), QStringLiteral("x+y"));
    }

    void captionPolicy_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        // In the templates %n stands for the name and %c for the label. The braces of %C hold the
        // separator, so name M and label L give "M - L".
        QTest::newRow("name") << int(MyWidget::Name) << "%n"
                              << "M";
        QTest::newRow("label") << int(MyWidget::Label) << "%c"
                               << "L";
        QTest::newRow("both") << int(MyWidget::Both) << "%n%C{ - }%c"
                              << "M - L";
        // An unknown policy is kept but changes neither the caption template nor the title.
        QTest::newRow("unknown") << 5 << "%c"
                                 << "L";
    }

    void captionPolicy()
    {
        QFETCH(int, policy);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        Window w(2, 2);
        w.window->setWindowLabel(QStringLiteral("L"));
        // The label isn't kept apart in the window: it is the comment of the part.
        QCOMPARE(w.window->matrix()->comment(), QStringLiteral("L"));
        // Gives every row the same starting point. The unknown policy must leave this one's
        // template "%c" and title "L" in place.
        w.window->setCaptionPolicy(MyWidget::Label);
        w.window->setCaptionPolicy(MyWidget::CaptionPolicy(policy));
        QCOMPARE(int(w.window->captionPolicy()), policy);
        QCOMPARE(w.window->matrix()->captionSpec(), caption);
        QCOMPARE(w.window->windowTitle(), title);
    }

    void numericFormatChangesOnlyWhatDiffers()
    {
        Window w(2, 2);
        QSignalSpy modified(w.window.data(), &MyWidget::modifiedWindow);
        const int steps = w.stack()->count();
        // The format and precision a new window already has, so there must be neither an undo step
        // nor a notice.
        w.window->setNumericFormat(QChar('f'), 6);
        QCOMPARE(w.stack()->count(), steps);
        QCOMPARE(modified.count(), 0);
        w.window->setNumericFormat(QChar('e'), 6);
        QCOMPARE(w.stack()->count(), steps + 1);
        QCOMPARE(w.window->textFormat(), QChar('e'));
        // Once for the part's format change, once for the window's own notice.
        QCOMPARE(modified.count(), 2);
    }

    void closeQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<int>("hidden");
        // Only Delete removes the part and lets the window close. Hide and Cancel both refuse the
        // close and differ in the hidden notice.
        QTest::newRow("delete") << "Delete" << true << 0;
        QTest::newRow("hide") << "Hide" << false << 1;
        QTest::newRow("cancel") << "Cancel" << false << 0;
    }

    void closeQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        QFETCH(int, hidden);
        Window w(2, 2);
        // The question quotes the window's name, so a name other than the default shows that the
        // current one is used.
        w.window->setName(QStringLiteral("M1"));
        QSignalSpy hiddenSpy(w.window.data(), &MyWidget::hiddenWindow);
        QSignalSpy closedSpy(w.window.data(), &MyWidget::closedWindow);
        // Has to be in place before close(), which asks the question and returns only once it is
        // answered.
        MessageBoxAnswer box(answer);
        QCOMPARE(w.window->close(), removed);
        QVERIFY(box.answered);
        QCOMPARE(box.title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.text, QStringLiteral("Do you want to hide or delete<p><b>'M1'</b> ?"));
        QCOMPARE(box.buttons, (QStringList{"Delete", "Hide", "Cancel"}));
        QCOMPARE(box.defaultButton, QStringLiteral("Delete"));
        QCOMPARE(box.escapeButton, QStringLiteral("Cancel"));
        // A hidden or cancelled window stays in the project; a deleted one leaves it at once.
        QCOMPARE(w.project.childCount(), removed ? 0 : 1);
        QCOMPARE(hiddenSpy.count(), hidden);
        // The main window follows the part's removal instead.
        QCOMPARE(closedSpy.count(), 0);
        // The window survives even Delete, because the removal can still be undone and the part is
        // kept for that.
        QVERIFY(w.window);
    }

    // The part owns the window: closing its frame keeps it, undo brings the same one back,
    // and the window goes only with the part.
    void deleteInTheWorkspaceIsUndoable()
    {
        // Declared before the matrix, so it is destroyed after it.
        Workspace workspace;
        Window w(2, 2);
        Matrix *window = w.window;
        future::Matrix *part = window->matrix();
        // Without the question, closing the frame goes straight to the removal.
        window->setConfirmClose(false);
        QMdiSubWindow *frame = workspace.addWindow(window);
        workspace.show();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(&workspace));

        const int steps = w.stack()->count();
        QVERIFY(frame->close());
        // Carries out deletions that were only scheduled. If closing had marked the window for
        // deletion, it would be gone after this line and the next check would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.window);
        QCOMPARE(w.project.childCount(), 0);
        QCOMPARE(w.stack()->count(), steps + 1);

        w.stack()->undo();
        QCOMPARE(w.project.childCount(), 1);
        // Compares pointers: undo must bring back the very same part, window and frame, not
        // copies, or references held elsewhere would dangle.
        QCOMPARE(w.project.child(0), part);
        QCOMPARE(part->view(), window);
        QCOMPARE(window->frame(), frame);

        w.stack()->redo();
        QCOMPARE(w.project.childCount(), 0);
        QVERIFY(w.window);
        // Forgetting the removal destroys the part, and the part its window.
        w.stack()->clear();
        QVERIFY(!w.window);
    }

    void formulaVariables_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<Values>("coordinates"); // x start, x end, y start, y end
        QTest::addColumn<QString>("formula");
        QTest::addColumn<Values>("expected"); // row by row

        // x runs from 1 to 10 across the columns and y from 0 to 1 down the rows.
        const Values rising{1, 10, 0, 1};
        // The range is divided by the number of columns minus one: (10 - 1) / 3 = 3, so x is 1, 4,
        // 7, 10 in each row.
        QTest::newRow("x over four columns")
            << 3 << 4 << rising << "x" << Values{1, 4, 7, 10, 1, 4, 7, 10, 1, 4, 7, 10};
        // Three rows make two intervals of 0.5, and all cells of a row share the same y.
        QTest::newRow("y over three rows")
            << 3 << 4 << rising << "y" << Values{0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1};
        // An end below the start is kept as given and not swapped: the step is (1 - 10) / 3 = -3.
        QTest::newRow("x falling") << 1 << 4 << Values{10, 1, 0, 1} << "x" << Values{10, 7, 4, 1};
        QTest::newRow("y falling") << 3 << 1 << Values{0, 1, 1, -1} << "y" << Values{1, 0, -1};
        // A single column has no interval to divide by, so x is the start value; the same goes for
        // y with a single row.
        QTest::newRow("one column gives x start") << 2 << 1 << rising << "x" << Values{1, 1};
        QTest::newRow("one row gives y start")
            << 1 << 2 << Values{0, 1, 7, 9} << "y" << Values{7, 7};
        // i is the row and j the column, both counted from 1: the last cell of this 2 x 3 matrix
        // gives 2 * 10 + 3 = 23.
        QTest::newRow("row and column numbers")
            << 2 << 3 << rising << "i * 10 + j" << Values{11, 12, 13, 21, 22, 23};
        // row and col hold the same numbers as i and j: row 1, column 2 gives -1.
        QTest::newRow("row and col") << 2 << 2 << rising << "row - col" << Values{0, -1, 1, 0};
    }

    void formulaVariables()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(Values, coordinates);
        QFETCH(QString, formula);
        QFETCH(Values, expected);
        Window w(rows, columns);
        w.window->setCoordinates(coordinates[0], coordinates[1], coordinates[2], coordinates[3]);
        w.window->setFormula(formula);
        // Without a selection recalculate() would succeed but leave all the cells as they were.
        w.window->selectAll();
        QVERIFY(w.window->recalculate());
        QCOMPARE(w.cells(), expected);
    }

    void formulaReadsTheCellsBeforeTheRun_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<Values>("expected");
        // The matrix is 2 x 2 with 1, 2 / 3, 4.
        QTest::newRow("each cell once") << "cell(i, j) + 1" << Values{2, 3, 4, 5};
        // The first row becomes 10, 20, while the second must read the old first row and become 1,
        // 2. Writing each result straight into the matrix would make it 10, 20 as well.
        QTest::newRow("the row above as it was")
            << "i > 1 ? cell(i - 1, j) : 10 * j" << Values{10, 20, 1, 2};
    }

    void formulaReadsTheCellsBeforeTheRun()
    {
        QFETCH(QString, formula);
        QFETCH(Values, expected);
        Window w(2, 2);
        w.fill({1, 2, 3, 4});
        w.window->setFormula(formula);
        w.window->selectAll();
        QVERIFY(w.window->recalculate());
        QCOMPARE(w.cells(), expected);
    }

    void onlySelectedCellsAreEvaluated()
    {
        Window w(3, 3);
        w.window->setFormula(QStringLiteral("7"));
        QSignalSpy modified(w.window.data(), &MyWidget::modifiedWindow);
        // Nothing selected: nothing evaluated, one notice all the same.
        QVERIFY(w.window->recalculate());
        // A new matrix is filled with zeros, so an evaluated cell would show up as 7.
        QCOMPARE(w.cells(), Values(9, 0.0));
        QCOMPARE(modified.count(), 1);

        // Two opposite corners, to show that cells between separately selected ones are left
        // alone.
        w.window->setCellSelected(0, 0);
        w.window->setCellSelected(2, 2);
        const int steps = w.stack()->count();
        QVERIFY(w.window->recalculate());
        QCOMPARE(w.cells(), (Values{7, 0, 0, 0, 0, 0, 0, 0, 7}));
        // One block write and one notice for the whole run.
        QCOMPARE(w.stack()->count(), steps + 1);
        // The count includes the notice from the run without a selection, so this run adds just
        // one.
        QCOMPARE(modified.count(), 2);
    }

    void applyFormulaIsOneUndoStep()
    {
        Window w(2, 3);
        w.fill({1, 2, 3, 4, 5, 6});
        // Gives undo a formula to return to that differs from the one applied. It is not evaluated
        // here.
        w.window->setFormula(QStringLiteral("old"));
        // Typing into the box doesn't change the part's formula yet; the button click below takes
        // it over and evaluates it in the same undo step.
        w.widget<ScriptEdit>("formula_box")->setPlainText(QStringLiteral("i * j"));
        w.window->selectAll();
        const int steps = w.stack()->count();
        QTest::mouseClick(w.widget<QPushButton>("button_set_formula"), Qt::LeftButton);
        QCOMPARE(w.window->formula(), QStringLiteral("i * j"));
        // Row times column, counted from 1: the last cell is 2 * 3 = 6.
        QCOMPARE(w.cells(), (Values{1, 2, 3, 2, 4, 6}));
        QCOMPARE(w.stack()->count(), steps + 1);
        // Commands are numbered from 0, so the old count is the index of the command just added.
        QCOMPARE(w.stack()->text(steps), QStringLiteral("M: apply formula to selection"));

        // A single undo must restore both the formula and the cells.
        w.stack()->undo();
        QCOMPARE(w.window->formula(), QStringLiteral("old"));
        QCOMPARE(w.cells(), (Values{1, 2, 3, 4, 5, 6}));
    }

    void failingFormulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<Values>("expected");
        // The undo steps a failed run adds: none if the formula can't be compiled, one if some
        // cells were evaluated first, since their results are still written. With "cell(i, j + 1)"
        // the cells get 2 and 3, then the third asks for column 4 and keeps its 3.
        QTest::addColumn<int>("steps");
        // The matrix is 1 x 3 with 1, 2, 3.
        QTest::newRow("does not parse") << "2+" << Values{1, 2, 3} << 0;
        QTest::newRow("unknown function") << "nosuch(x)" << Values{1, 2, 3} << 0;
        // The third cell reads a column beyond the matrix; the first two keep their results.
        QTest::newRow("fails on the third cell") << "cell(i, j + 1)" << Values{2, 3, 3} << 1;
    }

    void failingFormulas()
    {
        QFETCH(QString, formula);
        QFETCH(Values, expected);
        QFETCH(int, steps);
        Window w(1, 3);
        w.fill({1, 2, 3});
        w.window->setFormula(formula);
        w.window->selectAll();
        QSignalSpy errors(w.window->scriptingEnv(), &ScriptingEnv::error);
        const int before = w.stack()->count();
        // A failure at any cell makes the whole run report false, even when earlier results were
        // kept.
        QVERIFY(!w.window->recalculate());
        QCOMPARE(w.cells(), expected);
        QCOMPARE(w.stack()->count(), before + steps);
        // One failure gives one error, also when several cells are selected.
        QCOMPARE(errors.count(), 1);
        // The second argument of the error names the script; for the matrix formula that is the
        // window's name in angle brackets.
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("<M>"));
    }

    void cellText_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("number") << 0 << 0 << "2.5" << 2.5;
        // The text is evaluated for its own cell: row 0, column 0 is i = 1, j = 1, so the result
        // is 2.
        QTest::newRow("i + j") << 0 << 0 << "i + j" << 2.0;
        // Row 1, column 2 counts as 2 and 3 in the formula: 2 * 10 + 3 = 23.
        QTest::newRow("row * 10 + col") << 1 << 2 << "row * 10 + col" << 23.0;
        QTest::newRow("reads another cell") << 1 << 0 << "cell(1, 2) * 2" << 4.0;
    }

    void cellText()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(double, value);
        Window w(2, 3);
        // The same cell that the last data row reads as cell(1, 2), hence 2 * 2 = 4 there.
        w.window->setCell(0, 1, 2);
        QSignalSpy errors(w.window->scriptingEnv(), &ScriptingEnv::error);
        QVERIFY(w.window->setText(row, column, text));
        QCOMPARE(w.window->cell(row, column), value);
        QCOMPARE(errors.count(), 0);
    }

    void failingCellTextKeepsTheCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scriptName"); // empty: no script runs
        // The script is named after the window and the cell, with row and column counted from 0,
        // unlike in the formula: row 1, column 0 gives "<M_1_0>".
        QTest::newRow("does not parse") << 1 << 0 << "1 +"
                                        << "<M_1_0>";
        // Compiles but fails when run: a matrix of two rows has no row 3.
        QTest::newRow("no such cell") << 0 << 1 << "cell(3, 1)"
                                      << "<M_0_1>";
        // Row 2 is past the end of two rows. The text is refused before a script exists, so no
        // error is emitted.
        QTest::newRow("outside the matrix") << 2 << 0 << "1"
                                            << "";
    }

    void failingCellTextKeepsTheCell()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, scriptName);
        Window w(2, 2);
        w.fill({1, 2, 3, 4});
        QSignalSpy errors(w.window->scriptingEnv(), &ScriptingEnv::error);
        const int steps = w.stack()->count();
        QVERIFY(!w.window->setText(row, column, text));
        QCOMPARE(w.cells(), (Values{1, 2, 3, 4}));
        // A refused text must not leave an empty step behind on the undo stack.
        QCOMPARE(w.stack()->count(), steps);
        QCOMPARE(errors.count(), scriptName.isEmpty() ? 0 : 1);
        // Guards first(), which must not be called on an empty list.
        if (!scriptName.isEmpty())
            QCOMPARE(errors.first().at(1).toString(), scriptName);
    }

    void scriptingSwitchReachesTheFormulas()
    {
        Window w(1, 1);
        auto *next = new MuParserScripting(nullptr);
        QSignalSpy errors(next, &ScriptingEnv::error);
        {
            ScriptingChangeEvent event(next);
            // Delivered at once, before the call returns, so the event can be a local object.
            QCoreApplication::sendEvent(w.window, &event);
        }
        QCOMPARE(w.window->scriptingEnv(), next);
        // An unclosed bracket can't be parsed. The error arriving at the spy on the new
        // environment proves that cell texts are now evaluated there.
        QVERIFY(!w.window->setText(0, 0, QStringLiteral("(")));
        QCOMPARE(errors.count(), 1);
        // Other custom events leave the environment alone.
        QEvent other(QEvent::Type(QEvent::User + 1));
        QCoreApplication::sendEvent(w.window, &other);
        QCOMPARE(w.window->scriptingEnv(), next);
    }

    void editingACellEvaluatesIt()
    {
        Window w(2, 2);
        // Goes through the model of the view, the way an edit in the grid does, instead of calling
        // setText() on the window.
        QAbstractItemModel *model = w.window->findChild<MatrixViewWidget *>()->model();
        // Index (1, 1) is the second row and column, so the text gives 2 * 100 + 2 = 202.
        QVERIFY(model->setData(model->index(1, 1), QStringLiteral("i * 100 + j")));
        QCOMPARE(w.window->cell(1, 1), 202.0);
        // A text that fails is reported to the view as a refused edit, and the cell keeps its 202.
        QVERIFY(!model->setData(model->index(1, 1), QStringLiteral("(")));
        QCOMPARE(w.window->cell(1, 1), 202.0);
    }
};

QTEST_MAIN(TestMatrix)
#include "tst_Matrix.moc"
