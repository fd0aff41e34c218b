/*
 * Tests that edits of a column inside a project are undoable, each as a single step that restores
 * the column exactly. A fixture fills a column, marks some rows and empties the undo stack; a
 * table of edits then runs through one common test that compares textual snapshots of the column
 * before the edit, after it, and after repeated undo and redo. The remaining tests look closer at
 * single cases, such as writes past the last row, merged intervals, the signals sent on undo, and
 * a column that has no project.
 */
#include "common/ColumnSignalRecorder.h"
#include "common/ColumnState.h"
#include "common/IntervalText.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/String2DoubleFilter.h"

#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

const QDateTime noon(QDate(2016, 2, 3), QTime(12, 0));

// A column "c" of the given mode inside a project, with cells, an invalid row, masks and
// a formula, beside columns that edits may copy from.
struct ProjectColumn {
    // The column joins the project before it is filled, and the setup itself lands on the
    // project's undo stack until the last line empties it. The column is not deleted here, as the
    // project has taken it in.
    explicit ProjectColumn(Kelvaro::ColumnMode mode) : column(new Column(QStringLiteral("c"), mode))
    {
        project.addChild(column);
        // The columns differ in length: five numbers, three texts or two date-times. Row 1 exists
        // in all of them, but the masks on 2..3 lie partly past the end of the texts and wholly
        // past the end of the dates, so marks outside the data are covered too.
        switch (column->dataType()) {
        case Kelvaro::TypeDouble:
            column->replaceValues(0, {1, 2, 3, 4, 5});
            break;
        case Kelvaro::TypeQString:
            column->replaceTexts(0, {"a", "b", "c"});
            break;
        case Kelvaro::TypeQDateTime:
            column->replaceDateTimes(0, {noon, noon.addDays(1)});
            break;
        }
        column->setInvalidAt(1);
        column->setMasked(Interval<int>(2, 3));
        column->setFormula(Interval<int>(0, 2), QStringLiteral("x"));
        // Without this the setup steps would count as well, and a test could not expect exactly
        // one step after its edit.
        stack()->clear();
    }

    QUndoStack *stack() { return project.undoStack(); }

    Project project;
    Column *column;
    // A source outside the project, so it has no undo steps of its own. Its invalid row 0 differs
    // from the target's invalid row 1, which shows whether a copy takes the validity along.
    const Column numbers{
        QStringLiteral("numbers"), QVector<double>{7, 8, 9}, {Interval<int>(0, 0)}};
};

using Edit = std::function<void(ProjectColumn &)>;

} // namespace

// Lets the test table hold a function as a column value; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Edit)

class TestColumnCommands : public QObject
{
    Q_OBJECT

private slots:
    void eachEditIsOneExactUndoStep_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("text");
        const int numeric = Kelvaro::Numeric;
        const int text = Kelvaro::Text;
        const int dates = Kelvaro::DateTime;
        auto row = [](const char *name, int mode, Edit edit, const char *undoText) {
            QTest::newRow(name) << mode << edit << QString::fromLatin1(undoText);
        };
        row(
            "mode", numeric, [](ProjectColumn &p) { p.column->setColumnMode(Kelvaro::Text); },
            "c: change column type");
        row(
            "full copy", numeric, [](ProjectColumn &p) { p.column->copy(&p.numbers); },
            "c: change cell value(s)");
        // Three source rows go to rows 4 to 6. Row 4 is the last one of the target, so the copy
        // both overwrites a cell and lengthens the column.
        row(
            "partial copy", numeric,
            [](ProjectColumn &p) { p.column->copyRows(&p.numbers, 0, 4, 3); },
            "c: change cell value(s)");
        // Source rows 1 and 2 go to rows 7 and 8, which leaves rows 5 and 6 as a gap after the old
        // end.
        row(
            "partial copy below the end", numeric,
            [](ProjectColumn &p) { p.column->copyRows(&p.numbers, 1, 7, 2); },
            "c: change cell value(s)");
        row(
            "insert rows", numeric, [](ProjectColumn &p) { p.column->insertRows(1, 3); },
            "c: insert 3 row(s)");
        row(
            "remove rows", numeric, [](ProjectColumn &p) { p.column->removeRows(1, 2); },
            "c: remove 2 row(s)");
        // Only rows 3 and 4 of the nine exist; the undo text still names the number asked for.
        row(
            "remove rows past the end", numeric,
            [](ProjectColumn &p) { p.column->removeRows(3, 9); }, "c: remove 9 row(s)");
        row(
            "plot designation", numeric,
            [](ProjectColumn &p) { p.column->setPlotDesignation(Kelvaro::xErr); },
            "c: set plot designation");
        row(
            "clear", dates, [](ProjectColumn &p) { p.column->clear(); }, "c: clear column");
        row(
            "clear validity", numeric, [](ProjectColumn &p) { p.column->clearValidity(); },
            "c: mark all cells valid");
        row(
            "clear masks", numeric, [](ProjectColumn &p) { p.column->clearMasks(); },
            "c: clear masks");
        row(
            "mark invalid", numeric,
            [](ProjectColumn &p) { p.column->setInvalid(Interval<int>(2, 6)); },
            "c: mark cells invalid");
        // Of these four rows only row 1 was invalid, so undo must mark that one again and not the
        // whole interval.
        row(
            "mark valid", numeric,
            [](ProjectColumn &p) { p.column->setInvalid(Interval<int>(0, 3), false); },
            "c: mark cells valid");
        row(
            "mask", text, [](ProjectColumn &p) { p.column->setMaskedAt(4); }, "c: mask cells");
        row(
            "unmask", text, [](ProjectColumn &p) { p.column->setMaskedAt(2, false); },
            "c: unmask cells");
        // Overlaps the formula "x" on 0..2: rows 1 and 2 change to "y", and undo has to bring "x"
        // back there.
        row(
            "formula", numeric,
            [](ProjectColumn &p) { p.column->setFormula(Interval<int>(1, 4), "y"); },
            "c: set cell formula");
        row(
            "clear formulas", numeric, [](ProjectColumn &p) { p.column->clearFormulas(); },
            "c: clear all formulas");
        // Row numbers in the undo texts count from 0, as in the calls: this is index 10, well past
        // the three texts.
        row(
            "text", text, [](ProjectColumn &p) { p.column->setTextAt(10, "z"); },
            "c: set text for row 10");
        row(
            "value", numeric, [](ProjectColumn &p) { p.column->setValueAt(4, -1); },
            "c: set value for row 4");
        row(
            "date-time", dates, [](ProjectColumn &p) { p.column->setDateTimeAt(2, QDateTime()); },
            "c: set value for row 2");
        // The text names the last row written, not the number of rows: four texts from row 2 on
        // end at 2 + 4 - 1 = 5.
        row(
            "texts", text,
            [](ProjectColumn &p) {
                p.column->replaceTexts(2, {"p", "q", "r", "s"});
            },
            "c: replace the texts for rows 2 to 5");
        row(
            "values", numeric,
            [](ProjectColumn &p) {
                p.column->replaceValues(7, {1, 2, 3});
            },
            "c: replace the values for rows 7 to 9");
        row(
            "date-times", dates,
            [](ProjectColumn &p) {
                p.column->replaceDateTimes(1, {QDateTime(), noon, QDateTime()});
            },
            "c: replace the values for rows 1 to 3");
        // The text is written to the view and reaches the column through its input filter, yet it
        // must end up as one step on the column's own stack.
        row(
            "text through the text view", numeric,
            [](ProjectColumn &p) { p.column->stringIO()->setTextAt(6, "2.5"); },
            "c: change cell value(s)");
    }

    void eachEditIsOneExactUndoStep()
    {
        QFETCH(int, mode);
        QFETCH(Edit, edit);
        QFETCH(QString, text);
        ProjectColumn p{Kelvaro::ColumnMode(mode)};
        const QString before = columnState(*p.column);
        edit(p);
        const QString after = columnState(*p.column);
        // An edit that changed nothing would pass all comparisons below, so a real difference is
        // required first.
        QVERIFY(after != before);
        QCOMPARE(p.stack()->count(), 1);
        QCOMPARE(p.stack()->text(0), text);
        // The second round shows that redo leaves the command ready to be undone once more.
        for (int round = 0; round < 2; ++round) {
            p.stack()->undo();
            QCOMPARE(columnState(*p.column), before);
            p.stack()->redo();
            QCOMPARE(columnState(*p.column), after);
        }
    }

    // Two writes to the same cell are not merged: the first undo gives 10, the value between them,
    // and the second the original 1.
    void editsOfOneCellAreSeparateSteps()
    {
        ProjectColumn p(Kelvaro::Numeric);
        p.column->setValueAt(0, 10);
        p.column->setValueAt(0, 20);
        QCOMPARE(p.stack()->count(), 2);
        p.stack()->undo();
        QCOMPARE(p.column->valueAt(0), 10.0);
        p.stack()->undo();
        QCOMPARE(p.column->valueAt(0), 1.0);
    }

    void textBeyondTheEndAndBack()
    {
        ProjectColumn p(Kelvaro::Text);
        // Row 1 is invalid from the setup and would show up in the interval list below. Clearing
        // that is a step too, so the stack is emptied again.
        p.column->clearValidity();
        p.stack()->clear();
        p.column->setTextAt(10, QStringLiteral("a"));
        QCOMPARE(p.column->rowCount(), 11);
        // The column had rows 0 to 2; writing row 10 makes it eleven rows long, and the unwritten
        // rows 3 to 9 between are marked invalid.
        QCOMPARE(intervalsText(p.column->invalidIntervals()), QStringLiteral("3..9"));
        QCOMPARE(p.stack()->text(0), QStringLiteral("c: set text for row 10"));
        p.stack()->undo();
        QCOMPARE(p.column->rowCount(), 3);
        QVERIFY(p.column->invalidIntervals().isEmpty());
        QCOMPARE(p.column->textAt(2), QStringLiteral("c"));
    }

    void replacingTextsBeyondTheEnd()
    {
        ProjectColumn p(Kelvaro::Text);
        // Starts at the last existing row, so "c" is overwritten and three rows are added without
        // a gap.
        p.column->replaceTexts(2, {"p", "q", "r", "s"});
        QCOMPARE(p.column->rowCount(), 6);
        p.stack()->undo();
        QCOMPARE(p.column->rowCount(), 3);
        QCOMPARE(p.column->textAt(2), QStringLiteral("c"));
    }

    void undoneDateTimesShowTheirRowCountWhenTold()
    {
        ProjectColumn p(Kelvaro::DateTime);
        p.column->replaceDateTimes(1, {noon, noon, noon});
        QList<int> seenRows;
        // The row count is read while the signal is being sent, so a listener that asks at once
        // must already see the shortened column. The edit made four rows; undo goes back to two.
        connect(p.column, &AbstractColumn::dataChanged, this,
                [&](const AbstractColumn *column) { seenRows << column->rowCount(); });
        p.stack()->undo();
        QCOMPARE(seenRows.last(), 2);
        QCOMPARE(p.column->rowCount(), 2);
    }

    void removingRowsKeepsWhatTheyHeld()
    {
        Project project;
        auto *column =
            new Column(QStringLiteral("c"), QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        project.addChild(column);
        // The mask reaches past the ten rows, so the removal has to handle marks both inside and
        // outside the data.
        column->setMasked(Interval<int>(7, 12));
        column->setFormula(Interval<int>(8, 9), QStringLiteral("f"));
        column->setInvalidAt(9);
        const QString before = columnState(*column);
        // Asks for rows 8 to 12, of which 8 and 9 exist, so ten rows become eight. The mask on
        // 7..12 loses everything from row 8 on and keeps 7..7.
        column->removeRows(8, 5);
        QCOMPARE(column->rowCount(), 8);
        QCOMPARE(intervalsText(column->maskedIntervals()), QStringLiteral("7..7"));
        project.undoStack()->undo();
        QCOMPARE(columnState(*column), before);
        QCOMPARE(column->valueAt(9), 9.0);
    }

    void partialCopyWritesTheSourceAsItWas()
    {
        ProjectColumn p(Kelvaro::Numeric);
        Column source(QStringLiteral("s"), QVector<double>{7, 8});
        p.column->copyRows(&source, 0, 0, 2);
        // Changed after the copy and outside any undo stack, so the next undo still takes back the
        // copy. Redo must write the 7 that was copied, not the 100 the source holds by then.
        source.setValueAt(0, 100);
        p.stack()->undo();
        p.stack()->redo();
        QCOMPARE(p.column->valueAt(0), 7.0);
        QCOMPARE(p.column->valueAt(1), 8.0);
    }

    void fullCopyAlternatesWithoutTouchingMasksOrFormulas()
    {
        ProjectColumn p(Kelvaro::Numeric);
        p.column->copy(&p.numbers);
        QCOMPARE(p.column->rowCount(), 3);
        QCOMPARE(p.column->valueAt(2), 9.0);
        // The copy replaces the invalid row 1 with the source's row 0, while the masks stay at
        // 2..3 although only three rows are left.
        QCOMPARE(intervalsText(p.column->invalidIntervals()), QStringLiteral("0..0"));
        QCOMPARE(intervalsText(p.column->maskedIntervals()), QStringLiteral("2..3"));
        QCOMPARE(p.column->formulaAt(1), QStringLiteral("x"));
        // Made after the copy itself, so the log holds just the signals of one undo and one redo.
        ColumnSignalRecorder recorder(p.column);
        p.stack()->undo();
        p.stack()->redo();
        QCOMPARE(p.column->valueAt(2), 9.0);
        // Each exchange is one pair of data signals; masks are never announced.
        QCOMPARE(recorder.log, (QStringList{"dataAboutToChange", "dataChanged", "dataAboutToChange",
                                            "dataChanged"}));
    }

    // Clearing drops the cells and their invalid marks, but masks and formulas stay on their row
    // numbers even with no rows left.
    void clearKeepsMasksAndFormulas()
    {
        ProjectColumn p(Kelvaro::Numeric);
        p.column->clear();
        QCOMPARE(p.column->rowCount(), 0);
        QVERIFY(p.column->invalidIntervals().isEmpty());
        QCOMPARE(intervalsText(p.column->maskedIntervals()), QStringLiteral("2..3"));
        QCOMPARE(p.column->formulaAt(0), QStringLiteral("x"));
    }

    void invalidRowsComeBackUnmerged()
    {
        ProjectColumn p(Kelvaro::Numeric);
        p.column->setInvalidAt(3);
        p.stack()->clear();
        // Row 2 joins the separate invalid rows 1 and 3 into the single interval 1..3. Undo must
        // give back the two intervals, which can't be worked out from the merged one.
        p.column->setInvalid(Interval<int>(1, 3));
        QCOMPARE(intervalsText(p.column->invalidIntervals()), QStringLiteral("1..3"));
        p.stack()->undo();
        QCOMPARE(intervalsText(p.column->invalidIntervals()), QStringLiteral("1..1, 3..3"));
    }

    void withoutAProjectEditsApplyAtOnce()
    {
        Column column(QStringLiteral("c"), Kelvaro::Numeric);
        column.replaceValues(0, {1, 2});
        column.setColumnMode(Kelvaro::Text);
        // The number 2 was turned into text in the display format, with fourteen decimals.
        QCOMPARE(column.textAt(1), QStringLiteral("2.00000000000000"));
        // The new mode's filters take the places of the old ones instead of being added to them.
        QCOMPARE(column.childCount(), 2);
        QVERIFY(!column.undoStack());
    }
};

QTEST_MAIN(TestColumnCommands)
#include "tst_ColumnCommands.moc"
