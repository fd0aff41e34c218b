/*
 * Runs column formulas through the muParser engine and checks values, error signals, undo steps
 * and the formula tab. A formula gets into a column either by setFormula(), which only stores it
 * on a range of rows until recalculate() computes it, or by applyFormula(), which goes through the
 * window's form and stores and computes at once. Results are compared as text from cells(), where
 * "-" is a row without a value and "*" marks a masked one. Where undo steps are counted, the stack
 * is cleared after the setup, and a failed run has to leave cells, formulas and stack untouched.
 */
#include "common/ColumnCells.h"
#include "common/MessageBoxAnswer.h"
#include "common/TableWindow.h"

#include "core/column/Column.h"
#include "scripting/MuParserScripting.h"
#include "scripting/Script.h"
#include "scripting/ScriptEdit.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Rows count from 0 and both ends belong to the range, so 0 and 4 cover five rows. Nothing is
// computed here.
void setFormula(Table *window, int column, int first, int last, const QString &formula)
{
    window->column(column)->setFormula(Interval<int>(first, last), formula);
}

// Types \a formula into the formula box and presses its button.
void applyFormula(Table *window, const QString &formula)
{
    // Both widgets are found by object name, so renaming them in the form breaks the tests that
    // use this helper.
    window->findChild<QTextEdit *>(QStringLiteral("formula_box"))->setPlainText(formula);
    // The signal is emitted directly, without a mouse event. The window reacts to pressed, not
    // clicked, and has finished when this returns.
    emit window->findChild<QPushButton *>(QStringLiteral("set_formula_button"))->pressed();
}

} // namespace

class TestTableFormulas : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, also after a failed one, so a locale set by one row
    // does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void rowAndColumnVariables_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("values");
        QTest::newRow("row") << "i"
                             << "1 2 3 4 5";
        // The column under test has index 2, which formulas see as 3.
        QTest::newRow("column counted from 1") << "j"
                                               << "3 3 3 3 3";
        // Column A is empty, and i + 3 runs from 4 to 8, past the five rows of the table. Both
        // kinds of read give nan and do not stop the run.
        QTest::newRow("empty cell reads as no number") << "cell(\"A\", i + 3)"
                                                       << "nan nan nan nan nan";
    }

    void rowAndColumnVariables()
    {
        QFETCH(QString, formula);
        QFETCH(QString, values);
        TableWindow fixture({"A", "B", "C"}, 5);
        setFormula(fixture.window, 2, 0, 4, formula);
        // The second argument turns off the limit to selected rows; nothing is selected here.
        QVERIFY(fixture.window->recalculate(2, false));
        QCOMPARE(cells(*fixture.window->column(2)), values);
    }

    void formulasOfNumbersAgreeWithTheCellReads_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("values");
        // A holds 1 to 5, row 3 invalid over its number and row 5 masked; C 10 to 30, then
        // two invalid rows. Every row that reads an empty cell gets no number.
        QTest::newRow("column read") << "col(\"A\")*2+1"
                                     << "3 5 nan 9 11";
        // This formula reads no cell, so the invalid row 3 of A does not matter. The result goes
        // to the second column, so j is 2 and row 1 gives 12.
        QTest::newRow("row and column numbers") << "i*10+j"
                                                << "12 22 32 42 52";
        // Row 3 fails on A and rows 4 and 5 on C, so only 1+10 and 2+20 are left.
        QTest::newRow("two columns") << "col(\"A\")+col(\"C\")"
                                     << "11 22 nan nan nan";
        QTest::newRow("a cell read beside") << "col(\"A\")+cell(\"A\", 1)"
                                            << "2 3 nan 5 6";
        // Row 1 takes the root of -1 and gives nan like the invalid row 3; row 2 gives the root of
        // 0, a proper 0.
        QTest::newRow("outside the domain") << "sqrt(col(\"A\")-2)"
                                            << "nan 0 nan 1.41421 1.73205";
        // Row 3 is the telling one: a plain comparison of nan with 2 is false and would give -3,
        // but a row that reads an invalid cell gets no number whichever branch is taken.
        QTest::newRow("condition") << "col(\"A\")>2 ? i : -i"
                                   << "-1 -2 nan 4 5";
    }

    void formulasOfNumbersAgreeWithTheCellReads()
    {
        QFETCH(QString, formula);
        QFETCH(QString, values);
        TableWindow fixture({"A", "B", "C"}, 5);
        Column *a = fixture.window->column(0);
        a->replaceValues(0, {1, 2, 3, 4, 5});
        // The 3 stays stored under the mark, so a read that ignored validity would give 3*2+1 = 7
        // in the first data row instead of nan. The masked row 5 is read as usual and gives 11.
        a->setInvalid(Interval<int>(2, 2));
        a->setMasked(Interval<int>(4, 4));
        setCells(fixture.window->column(2), QStringLiteral("10 20 30 - -"));
        setFormula(fixture.window, 1, 0, 4, formula);
        QVERIFY(fixture.window->recalculate(1, false));
        QCOMPARE(cells(*fixture.window->column(1)), values);
    }

    void textColumnsGetNumbersInTheDefaultLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("texts");
        QTest::newRow("decimal point") << "C"
                                       << "i / 2"
                                       << "0.5 1 1.5";
        // The formula text stays the same; only the number written into the text cell follows the
        // locale.
        QTest::newRow("decimal comma") << "de_DE"
                                       << "i / 2"
                                       << "0,5 1 1,5";
        // Text cells get 14 significant digits, more than the six that cells() shows for a numeric
        // column, such as 1.41421.
        QTest::newRow("fourteen digits") << "C"
                                         << "1/3"
                                         << "0.33333333333333 0.33333333333333 0.33333333333333";
    }

    void textColumnsGetNumbersInTheDefaultLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, formula);
        QFETCH(QString, texts);
        // Set before the column is computed, because the numbers become text during the run;
        // cleanup() puts the C locale back.
        QLocale::setDefault(QLocale(locale));
        TableWindow fixture({"A"}, 3);
        fixture.window->setColumnType(0, Kelvaro::Text);
        setFormula(fixture.window, 0, 0, 2, formula);
        QVERIFY(fixture.window->recalculate(0, false));
        QCOMPARE(cells(*fixture.window->column(0)), texts);
    }

    void onlyRowsWithSelectedCellsAreComputed()
    {
        TableWindow fixture({"A", "B"}, 10);
        setFormula(fixture.window, 0, 0, 9, QStringLiteral("i"));
        // Nothing is selected, so there are no rows to compute. That counts as success and leaves
        // the column without rows.
        QVERIFY(fixture.window->recalculate(0, true));
        QCOMPARE(fixture.window->column(0)->rowCount(), 0);

        // The selection lies in column B, yet rows 3 and 4 of A are computed: what counts is the
        // row, not the column of the selected cell.
        fixture.window->setCellsSelected(2, 1, 3, 1);
        QVERIFY(fixture.window->recalculate(0));
        // The rows above the first computed one are filled up as invalid, and no row is added
        // after the last one.
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("- - 3 4"));
    }

    void everyIntervalRunsItsOwnFormulaAsOneStep()
    {
        TableWindow fixture({"A"}, 10);
        setFormula(fixture.window, 0, 0, 4, QStringLiteral("i"));
        setFormula(fixture.window, 0, 5, 9, QStringLiteral("10 * i"));
        fixture.stack()->clear();
        QVERIFY(fixture.window->recalculate(0, false));
        // The second formula sees the row number of the table, not of its interval, so row 6 gives
        // 60 rather than 10.
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("1 2 3 4 5 60 70 80 90 100"));
        // One undo step for each of the two intervals.
        QCOMPARE(fixture.stack()->count(), 2);
    }

    void rowWithoutValueStopsTheRun()
    {
        TableWindow fixture({"A", "B"}, 5);
        fixture.window->column(0)->replaceValues(0, {9, 9, 9, 9, 9});
        // Rows 1 and 2 compute, then row 3 reads a table that does not exist and has no value at
        // all. Unlike a nan, that ends the run, and the two finished rows are not written either.
        setFormula(fixture.window, 0, 0, 4,
                   QStringLiteral("i == 3 ? tablecol(\"nowhere\", 1) : i"));
        setFormula(fixture.window, 1, 0, 4, QStringLiteral("i"));
        fixture.window->setCellsSelected(0, 0, 4, 1);
        QVERIFY(!fixture.window->recalculate());
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("9 9 9 9 9"));
        // Column B has a valid formula, but the failure in A comes first and B keeps no rows.
        QCOMPARE(fixture.window->column(1)->rowCount(), 0);
    }

    void errorsNameTheScriptAfterTheColumn()
    {
        TableWindow fixture({"A", "B"}, 2);
        // An operator without its right side, so the script fails whatever the cells hold.
        setFormula(fixture.window, 1, 0, 1, QStringLiteral("1 +"));
        QSignalSpy errors(fixture.window->scriptingEnv(), &ScriptingEnv::error);
        QVERIFY(!fixture.window->recalculate(1, false));
        QCOMPARE(errors.size(), 1);
        // The second argument of the signal names the script: table T, column B.
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("<T_B>"));
    }

    void columnOutsideTheTableFailsAndRestoresTheCursor()
    {
        TableWindow fixture({"A", "B", "C"});
        // An index past the end and a negative one are both refused before a column is touched.
        QVERIFY(!fixture.window->recalculate(5, false));
        QVERIFY(!fixture.window->recalculate(-1, false));
        // A null pointer means no override cursor is left on the stack, so the failing calls took
        // back any wait cursor they set.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void applyFormulaIsOneUndoStep()
    {
        TableWindow fixture({"1", "B", "C"}, 3);
        fixture.window->column(0)->replaceValues(0, {1, 2, 3});
        fixture.window->column(1)->replaceValues(0, {7, 7, 7});
        // This text is only stored, never computed; it is there so that undo has a formula to
        // bring back.
        setFormula(fixture.window, 1, 0, 2, QStringLiteral("old"));
        fixture.stack()->clear();
        // Only the first row of B and C is selected, but the formula fills all three rows of both
        // columns.
        fixture.window->setCellsSelected(0, 1, 0, 2);
        applyFormula(fixture.window, QStringLiteral("col(\"1\")*2"));
        QCOMPARE(cells(*fixture.window->column(1)), QStringLiteral("2 4 6"));
        QCOMPARE(cells(*fixture.window->column(2)), QStringLiteral("2 4 6"));
        QCOMPARE(fixture.window->column(2)->formulaAt(2), QStringLiteral("col(\"1\")*2"));
        // Two columns with their values and formulas make one step, so a single undo must restore
        // them together.
        QCOMPARE(fixture.stack()->count(), 1);
        QCOMPARE(fixture.stack()->text(0), QStringLiteral("T: apply formula to column"));

        fixture.stack()->undo();
        QCOMPARE(cells(*fixture.window->column(1)), QStringLiteral("7 7 7"));
        QCOMPARE(fixture.window->column(1)->formulaAt(0), QStringLiteral("old"));
        // C had no rows before, so undo has to shrink it again, not just blank its cells.
        QCOMPARE(fixture.window->column(2)->rowCount(), 0);
        QCOMPARE(fixture.window->column(2)->formulaAt(0), QString());
    }

    void namesWithoutValueAreRefused_data()
    {
        // An empty message stands for a formula that must be accepted. Positions count from 0.
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown variable") << "x^2"
                                          << "Unexpected token \"x\" found at position 0.";
        QTest::newRow("unknown factor") << "foo*2"
                                        << "Unexpected token \"foo\" found at position 0.";
        // Positions count in the formula the parser reads, where col() reads column().
        QTest::newRow("after a column read") << "col(\"A\")*2 + bar"
                                             << "Unexpected token \"bar\" found at position 16.";
        QTest::newRow("first of two") << "i + zz * yy"
                                      << "Unexpected token \"zz\" found at position 4.";
        // The name is read before it is assigned, but an assignment anywhere in the formula is
        // enough to make it known.
        QTest::newRow("assigned after it is read") << "b + 1; b = 2"
                                                   << "";
        // The quoted x names a column and passes. The bare x sits at position 11 as typed and at
        // 14 once col has become column.
        QTest::newRow("name inside a column name")
            << "col(\"x\") + x"
            << "Unexpected token \"x\" found at position 14.";
    }

    // A formula that reads a name nobody set would fill the column with NaN without a word.
    void namesWithoutValueAreRefused()
    {
        QFETCH(QString, formula);
        QFETCH(QString, message);
        // The third column is called x on purpose: col("x") finds it, while a bare x is still an
        // unknown name.
        TableWindow fixture({"A", "B", "x"}, 3);
        fixture.window->column(0)->replaceValues(0, {1, 2, 3});
        fixture.window->column(1)->replaceValues(0, {7, 8, 9});
        setFormula(fixture.window, 1, 0, 2, QStringLiteral("old"));
        fixture.stack()->clear();
        fixture.window->setCellsSelected(0, 1, 2, 1);
        QSignalSpy errors(fixture.window->scriptingEnv(), &ScriptingEnv::error);
        applyFormula(fixture.window, formula);
        if (message.isEmpty()) {
            // A name the formula assigns has a value, if only from the row before.
            QCOMPARE(errors.size(), 0);
            QCOMPARE(fixture.stack()->count(), 1);
            return;
        }
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(), message);
        QCOMPARE(cells(*fixture.window->column(1)), QStringLiteral("7 8 9"));
        // The new formula is stored together with its results or not at all, so a refused one
        // leaves the old text in place.
        QCOMPARE(fixture.window->column(1)->formulaAt(0), QStringLiteral("old"));
        QCOMPARE(fixture.stack()->count(), 0);
    }

    void knownNamesStillCompute_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("values");
        QTest::newRow("row and column") << "i * 10 + j"
                                        << "12 22 32";
        // The value of the last expression is the result: for row 1, k is 2 and the cell gets 3.
        QTest::newRow("assigned before") << "k = i * 2; k + 1"
                                         << "3 5 7";
        // The constants are known in both cases, so each difference is 0.
        QTest::newRow("constants and functions") << "if(i > 1, pi - PI, e - E)"
                                                 << "0 0 0";
        // The two equals signs must not be read as an assignment to i, which would change what the
        // formula computes.
        QTest::newRow("comparison is no assignment") << "i == 2"
                                                     << "0 1 0";
    }

    void knownNamesStillCompute()
    {
        QFETCH(QString, formula);
        QFETCH(QString, values);
        TableWindow fixture({"A", "B"}, 3);
        fixture.window->setCellsSelected(0, 1, 2, 1);
        QSignalSpy errors(fixture.window->scriptingEnv(), &ScriptingEnv::error);
        applyFormula(fixture.window, formula);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(cells(*fixture.window->column(1)), values);
    }

    void failedColumnTakesTheComputedOnesBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("apply formula") << "apply";
        QTest::newRow("recalculate the selection") << "recalculate";
        QTest::newRow("recalculate one column") << "column";
    }

    // The first column's intervals compute; the second column's formula fails, and no column
    // keeps anything of the run.
    void failedColumnTakesTheComputedOnesBack()
    {
        QFETCH(QString, way);
        TableWindow fixture({"A", "B"}, 4);
        fixture.window->column(0)->replaceValues(0, {1, 2, 3, 4});
        fixture.window->column(1)->replaceValues(0, {5, 6, 7, 8});
        setFormula(fixture.window, 0, 0, 1, QStringLiteral("i * 10"));
        // Rows 1 and 2 compute to 10 and 20 with the first interval before this one fails on the
        // unknown name, so there is something to take back.
        setFormula(fixture.window, 0, 2, 3, QStringLiteral("nosuch + 1"));
        setFormula(fixture.window, 1, 0, 3, QStringLiteral("i"));
        fixture.stack()->clear();
        fixture.window->setCellsSelected(0, 0, 3, 1);
        QSignalSpy errors(fixture.window->scriptingEnv(), &ScriptingEnv::error);
        if (way == QLatin1String("apply")) {
            setFormula(fixture.window, 1, 0, 3, QStringLiteral("old"));
            // Storing "old" is a step of its own, so the stack is cleared a second time to count
            // from 0.
            fixture.stack()->clear();
            // The second column is the first to read the missing table.
            applyFormula(fixture.window, QStringLiteral("j == 2 ? tablecol(\"nowhere\", 1) : i"));
        } else if (way == QLatin1String("recalculate")) {
            // A signal hands back no result, so only the checks below can tell how this way ended.
            emit fixture.window->table()->recalculate();
        } else {
            // Column B plays no part here: the second interval of A fails after the first has been
            // computed.
            QVERIFY(!fixture.window->recalculate(0, false));
        }
        // The run stops at its first failure, so the error is reported once on each of the three
        // ways.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("1 2 3 4"));
        QCOMPARE(cells(*fixture.window->column(1)), QStringLiteral("5 6 7 8"));
        QCOMPARE(fixture.window->column(0)->formulaAt(2), QStringLiteral("nosuch + 1"));
        QCOMPARE(fixture.stack()->count(), 0);
    }

    void formulaBeyondWhatMemoryHoldsChangesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("recalculate") << "recalculate";
        QTest::newRow("apply formula") << "apply";
    }

    // Results for more rows than a block of memory may hold cannot be allocated at all.
    void formulaBeyondWhatMemoryHoldsChangesNothing()
    {
        QFETCH(QString, way);
        TableWindow fixture({"A"}, 3);
        fixture.window->column(0)->replaceValues(0, {7, 8, 9});
        // The range covers 300,000,001 rows. At eight bytes a number that is about 2.4 GB, more
        // than the 2,147,483,647 bytes a signed 32-bit size can express.
        setFormula(fixture.window, 0, 0, 300000000, QStringLiteral("i"));
        fixture.stack()->clear();
        fixture.window->setCellsSelected(0, 0, 2, 0);
        // Must be in place before the run, because the message box blocks until someone presses
        // its button.
        MessageBoxAnswer box(QStringLiteral("OK"));
        // Applying a formula computes the rows of the worksheet first, then the rest.
        if (way == QLatin1String("recalculate"))
            QVERIFY(!fixture.window->recalculate(0, false));
        else
            applyFormula(fixture.window, QStringLiteral("i * 2"));
        QVERIFY(box.answered);
        QCOMPARE(box.title, QStringLiteral("Not Enough Memory"));
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("7 8 9"));
        // Holds for both ways: after the failed apply the column still has "i", not "i * 2".
        QCOMPARE(fixture.window->column(0)->formulaAt(0), QStringLiteral("i"));
        QCOMPARE(fixture.stack()->count(), 0);
    }

    void applyFormulaFillsEveryRowOfAShortColumn()
    {
        TableWindow fixture({"A"}, 4);
        // The column stores one row while the table shows four, so a run limited to stored rows
        // would stop after 11.
        fixture.window->column(0)->replaceValues(0, {5});
        fixture.window->setCellsSelected(0, 0, 0, 0);
        applyFormula(fixture.window, QStringLiteral("i + 10"));
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("11 12 13 14"));
    }

    void applyFormulaOnAClearedColumnKeepsTheTableSize()
    {
        TableWindow fixture({"A"}, 4);
        fixture.window->setCellsSelected(0, 0, 0, 0);
        applyFormula(fixture.window, QStringLiteral("i"));
        // The mask is set before the column is cleared and must outlast it; the masked row is
        // computed all the same, hence "4*".
        fixture.window->column(0)->setMasked(Interval<int>(1, 1));
        fixture.window->column(0)->clear();
        applyFormula(fixture.window, QStringLiteral("i * 2"));
        QCOMPARE(fixture.window->numRows(), 4);
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("2 4* 6 8"));
        // The second formula replaces the first over the whole range, leaving one interval instead
        // of pieces.
        QCOMPARE(fixture.window->column(0)->formulaIntervals().size(), 1);
    }

    void scriptsFollowRenamedAndRemovedColumns()
    {
        TableWindow fixture({"A", "B"}, 1);
        fixture.window->column(0)->replaceValues(0, {1});
        fixture.window->column(1)->replaceValues(0, {2});
        // The caller owns the new script. It is declared after the fixture and so is destroyed
        // before the window and environment it refers to.
        const std::unique_ptr<Script> script(fixture.window->scriptingEnv()->newScript(
            QStringLiteral("col(\"A\")"), fixture.window, QString()));
        QVERIFY(script->compile(true));
        // The test takes over the part of a column run here and sets the row number itself.
        script->setInt(1, "i");
        QCOMPARE(script->eval().toDouble(), 1.0);
        // The first column gives up the name before the second takes it, so there are never two
        // columns called A.
        fixture.window->setColName(0, QStringLiteral("old"));
        fixture.window->setColName(1, QStringLiteral("A"));
        // The script was compiled once; the same call now returns 2 because the name A is looked
        // up among the current columns.
        QCOMPARE(script->eval().toDouble(), 2.0);
        fixture.window->removeCol({QStringLiteral("A")});
        // The next evaluation is meant to fail, and its error should not be announced.
        script->setEmitErrors(false);
        QVERIFY(!script->eval().isValid());
        fixture.stack()->undo();
        // Undo brings the column back, and the script finds it without being compiled again.
        QCOMPARE(script->eval().toDouble(), 2.0);
    }

    void partAsksTheWindowToRecalculate()
    {
        TableWindow fixture({"A"}, 2);
        setFormula(fixture.window, 0, 0, 1, QStringLiteral("i * 5"));
        fixture.window->setCellsSelected(0, 0, 1, 0);
        // The part only emits the signal; the window must be connected to it and compute the
        // selected rows.
        emit fixture.window->table()->recalculate();
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("5 10"));
    }

    void formulaTabOffersTheLanguagesFunctions()
    {
        TableWindow fixture({"A"}, 2);
        Table *window = fixture.window;
        const ScriptingEnv *env = window->scriptingEnv();
        auto *box = window->findChild<QTextEdit *>(QStringLiteral("formula_box"));
        auto *functions = window->findChild<QComboBox *>(QStringLiteral("add_function_combobox"));
        // The box is looked up as a plain QTextEdit, so the cast checks that the form really holds
        // the script editor.
        QVERIFY(qobject_cast<ScriptEdit *>(box));
        QVERIFY(!box->acceptRichText());
        QCOMPARE(functions->count(), env->mathFunctions().size());
        QCOMPARE(functions->toolTip(), env->mathFunctionDoc(functions->currentText()));

        functions->setCurrentIndex(functions->findText(QStringLiteral("sin")));
        QCOMPARE(functions->toolTip(), env->mathFunctionDoc(QStringLiteral("sin")));
        box->setPlainText(QStringLiteral("2*i"));
        // The selected text becomes the argument of the inserted function, so "2*i" ends up inside
        // the brackets of sin.
        box->selectAll();
        emit window->findChild<QPushButton *>(QStringLiteral("add_function_button"))->pressed();
        QCOMPARE(box->toPlainText(), QStringLiteral("sin(2*i)"));

        // After a change of language the window documents the current function again, whatever
        // tool tip the translated form left.
        functions->setToolTip(QString());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        QCOMPARE(functions->toolTip(), env->mathFunctionDoc(QStringLiteral("sin")));
    }

    void scriptingSwitchReachesTheFormulas()
    {
        TableWindow fixture({"A"}, 2);
        auto *next = new MuParserScripting(nullptr);
        {
            // The event is gone at the end of this block, so the window must hold on to the new
            // environment by itself.
            ScriptingChangeEvent event(next);
            QCoreApplication::sendEvent(fixture.window, &event);
        }
        QCOMPARE(fixture.window->scriptingEnv(), next);
        // Other custom events leave the environment alone.
        QEvent other(QEvent::Type(QEvent::User + 1));
        QCoreApplication::sendEvent(fixture.window, &other);
        QCOMPARE(fixture.window->scriptingEnv(), next);
        setFormula(fixture.window, 0, 0, 1, QStringLiteral("i * 2"));
        QVERIFY(fixture.window->recalculate(0, false));
        // Shows that the new environment really computes, not just that the pointer was exchanged.
        QCOMPARE(cells(*fixture.window->column(0)), QStringLiteral("2 4"));
    }
};

QTEST_MAIN(TestTableFormulas)
#include "tst_TableFormulas.moc"
