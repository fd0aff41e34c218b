/*
 * Checks how edits to a Column inside a project reach the undo stack: which ones push a command,
 * what undo and redo bring back, and which filters are attached afterwards. Tests build a
 * ProjectColumn, edit it, and compare things such as the stack count, a columnState() snapshot and
 * the addresses of the two child filters. Text goes from the string view through the input filter
 * into the column, and from the column through the output filter back to the view, so a mode
 * change has to connect both filters anew. Setup edits push commands too, so some tests clear the
 * stack before counting.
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

#include <climits>
#include <functional>
#include <new>

namespace {

// Reads numbers from text like the usual filter, counting the rows it converts.
class CountingString2DoubleFilter : public String2DoubleFilter
{
public:
    // The counter belongs to the caller and must stay alive for as long as anything may still read
    // through this filter.
    explicit CountingString2DoubleFilter(int *conversions) : m_conversions(conversions) { }
    double valueAt(int row) const override
    {
        // Counting through a pointer lets this const override record calls without a mutable
        // member.
        ++*m_conversions;
        return String2DoubleFilter::valueAt(row);
    }

private:
    int *m_conversions;
};

// A column "c" inside a project.
struct ProjectColumn {
    explicit ProjectColumn(Kelvaro::ColumnMode mode) : column(new Column(QStringLiteral("c"), mode))
    {
        project.addChild(column);
        // Drops whatever adding the column may have recorded, so that stack counts in the tests
        // start from zero.
        stack()->clear();
    }

    QUndoStack *stack() { return project.undoStack(); }
    // Child 0 is the input filter and child 1 the output filter. Comparing these pointers shows
    // whether the same filter objects are attached, not merely equal ones.
    QList<AbstractAspect *> children() const { return {column->child(0), column->child(1)}; }

    Project project;
    Column *column;
};

using Edit = std::function<void(Column &)>;

} // namespace

// Qt Test keeps table cells as meta-type values, so Edit must be declared to travel from
// addColumn() to QFETCH(). The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class TestColumnEditing : public QObject
{
    Q_OBJECT

private slots:
    void editsThatChangeNothingPushNothing_data()
    {
        QTest::addColumn<Edit>("edit");
        // Taking an Edit parameter turns each lambda into the std::function type that the "edit"
        // column was declared with; a bare lambda would not match it.
        auto row = [](const char *name, Edit edit) {
            QTest::newRow(name) << edit;
        };
        row("same designation", [](Column &c) { c.setPlotDesignation(Kelvaro::noDesignation); });
        row("same mode", [](Column &c) { c.setColumnMode(Kelvaro::Numeric); });
        row("insert no rows", [](Column &c) { c.insertRows(0, 0); });
        row("remove no rows", [](Column &c) { c.removeRows(1, 0); });
        row("no texts", [](Column &c) { c.replaceTexts(0, {}); });
        row("no values", [](Column &c) { c.replaceValues(0, {}); });
        row("no date-times", [](Column &c) { c.replaceDateTimes(0, {}); });
        row("value at a negative row", [](Column &c) { c.setValueAt(-1, 5); });
        row("text at a negative row", [](Column &c) { c.setTextAt(-3, "x"); });
        row("date at a negative row", [](Column &c) { c.setDateAt(-1, QDate(2000, 1, 1)); });
        row("values from a negative row", [](Column &c) { c.replaceValues(-1, {1, 2}); });
        row("insert before a negative row", [](Column &c) { c.insertRows(-1, 2); });
        row("remove from a negative row", [](Column &c) { c.removeRows(-2, 2); });
        row("copy of another type", [](Column &c) {
            const Column texts(QStringLiteral("t"), QStringList{"1"});
            // A failing QVERIFY in here leaves just the lambda, but Qt Test still records the
            // failure for the running row.
            QVERIFY(!c.copy(&texts));
            QVERIFY(!c.copyRows(&texts, 0, 0, 1));
        });
        row("copy to a negative row", [](Column &c) {
            const Column numbers(QStringLiteral("n"), QVector<double>{1});
            QVERIFY(!c.copyRows(&numbers, 0, -1, 1));
        });
        // The filter gives numbers while Text mode stores texts, so the change is refused as a
        // whole and the old mode and filters stay.
        row("unfit conversion",
            [](Column &c) { c.setColumnMode(Kelvaro::Text, new String2DoubleFilter()); });
    }

    void editsThatChangeNothingPushNothing()
    {
        QFETCH(Edit, edit);
        ProjectColumn p(Kelvaro::Numeric);
        p.column->replaceValues(0, {1, 2});
        // Removes the command of the setup edit, so a count of 0 below speaks for the tested edit
        // alone.
        p.stack()->clear();
        const QString before = columnState(*p.column);
        const QList<AbstractAspect *> filters = p.children();
        edit(*p.column);
        QCOMPARE(p.stack()->count(), 0);
        QCOMPARE(columnState(*p.column), before);
        // Equal cell contents are not enough: a needless filter swap would pass the snapshot check
        // but give other addresses here.
        QCOMPARE(p.children(), filters);
    }

    // These edits leave a fresh column as it is, since nothing is invalid or masked and there is
    // no formula or cell, yet each adds a command. The designation and mode setters differ: they
    // skip the push when the value is the same.
    void attributeEditsAlwaysPush()
    {
        ProjectColumn p(Kelvaro::Numeric);
        p.column->setInvalidAt(0, false);
        p.column->setMaskedAt(0, false);
        p.column->setFormulaAt(0, QString());
        p.column->clear();
        QCOMPARE(p.stack()->count(), 4);
    }

    void copyingFromNothingThrows()
    {
        Column column(QStringLiteral("c"), Kelvaro::Numeric);
        // A null source throws, whereas a source of the wrong type makes the same calls return
        // false.
        QVERIFY_EXCEPTION_THROWN(column.copy(nullptr), std::bad_alloc);
        QVERIFY_EXCEPTION_THROWN(column.copyRows(nullptr, 0, 0, 1), std::bad_alloc);
    }

    void modeChangeIsOneMacroSwappingTheFilters()
    {
        ProjectColumn p(Kelvaro::Numeric);
        p.column->replaceValues(0, {1.5, 2.5, 3.5});
        p.column->setInvalidAt(1);
        // Leaves the mode change as the sole command, so the count and the text at index 0 below
        // belong to it.
        p.stack()->clear();
        const QString numbers = columnState(*p.column);
        const QList<AbstractAspect *> numberFilters = p.children();

        p.column->setColumnMode(Kelvaro::Text);
        QCOMPARE(p.stack()->count(), 1);
        QCOMPARE(p.stack()->text(0), QStringLiteral("c: change column type"));
        // Numbers turn into text through the old output filter, here with 14 digits after the
        // point: 1.5 becomes 1.50000000000000.
        QCOMPARE(p.column->textAt(0), QStringLiteral("1.50000000000000"));
        // Row 1 held 2.5 but was marked invalid, so it becomes an empty text and keeps its invalid
        // mark.
        QVERIFY(p.column->textAt(1).isEmpty());
        QCOMPARE(intervalsText(p.column->invalidIntervals()), QStringLiteral("1..1"));
        const QList<AbstractAspect *> textFilters = p.children();
        QVERIFY(!textFilters.contains(numberFilters.at(0))
                && !textFilters.contains(numberFilters.at(1)));

        // The second round shows that a redo leaves the command holding everything the next undo
        // needs, as values and filters change hands at every step.
        for (int round = 0; round < 2; ++round) {
            p.stack()->undo();
            QCOMPARE(columnState(*p.column), numbers);
            QCOMPARE(p.children(), numberFilters);
            QCOMPARE(p.column->outputFilter(), numberFilters.at(1));
            // Reads through the restored output filter, which proves that the filter is connected
            // to the column again and not just listed as a child.
            QCOMPARE(p.column->stringIO()->textAt(0), QStringLiteral("1.50000000000000"));
            p.stack()->redo();
            QCOMPARE(p.children(), textFilters);
            QCOMPARE(p.column->textAt(2), QStringLiteral("3.50000000000000"));
        }
    }

    void everyModeChangeConnectsItsFilters_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const QList<Kelvaro::ColumnMode> modes{Kelvaro::Numeric, Kelvaro::Text, Kelvaro::Month,
                                               Kelvaro::Day, Kelvaro::DateTime};
        for (const Kelvaro::ColumnMode from : modes) {
            for (const Kelvaro::ColumnMode to : modes) {
                // Leaves out equal modes, which push nothing. Five modes give 5 * 4 = 20 rows.
                if (from != to) {
                    const QString name =
                        Kelvaro::enumValueToKey(from, QStringLiteral("ColumnMode")) + " to "
                        + Kelvaro::enumValueToKey(to, QStringLiteral("ColumnMode"));
                    QTest::newRow(qPrintable(name)) << int(from) << int(to);
                }
            }
        }
    }

    void everyModeChangeConnectsItsFilters()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        ProjectColumn p{Kelvaro::ColumnMode(from)};
        p.column->setColumnMode(Kelvaro::ColumnMode(to));
        QCOMPARE(int(p.column->columnMode()), to);
        auto *input = qobject_cast<AbstractSimpleFilter *>(p.column->child(0));
        auto *output = qobject_cast<AbstractSimpleFilter *>(p.column->child(1));
        QCOMPARE(input->name(), QStringLiteral("InputFilter"));
        QCOMPARE(output->name(), QStringLiteral("OutputFilter"));
        // Both ends matter: the input filter reads the string view, the output filter reads the
        // column. With either link missing, typed text or displayed text would be lost.
        QCOMPARE(input->input(0), p.column->stringIO());
        QCOMPARE(output->input(0), p.column);
        QCOMPARE(p.column->outputFilter(), output);
        p.stack()->undo();
        QCOMPARE(int(p.column->columnMode()), from);
        // Undo attaches the earlier output filter again, so its input must point back to the
        // column.
        QCOMPARE(qobject_cast<AbstractSimpleFilter *>(p.column->child(1))->input(0), p.column);
    }

    // The two rows end on opposite sides of the command, because the values and filters that the
    // history holds, and must free, differ between done and undone.
    void modeChangeConvertsOnce_data()
    {
        QTest::addColumn<bool>("endUndone");
        QTest::newRow("history dropped while done") << false;
        QTest::newRow("history dropped while undone") << true;
    }

    void modeChangeConvertsOnce()
    {
        QFETCH(bool, endUndone);
        ProjectColumn p(Kelvaro::Text);
        p.column->replaceTexts(0, {"1", "x", "3"});
        int conversions = 0;
        p.column->setColumnMode(Kelvaro::Numeric, new CountingString2DoubleFilter(&conversions));
        const int firstConversions = conversions;
        // A lower bound, because a cell may be read more than once. What counts is that the number
        // does not rise afterwards.
        QVERIFY(firstConversions >= 3);
        // Attached after the first change, whose conversion announces new data; the log therefore
        // covers just the undo and redo steps.
        ColumnSignalRecorder recorder(p.column);
        for (int round = 0; round < 2; ++round) {
            p.stack()->undo();
            QCOMPARE(p.column->textAt(1), QStringLiteral("x"));
            p.stack()->redo();
            QCOMPARE(p.column->valueAt(2), 3.0);
            // "x" is no number, so row 1 is invalid. Redo must restore that mark together with the
            // stored values, without running the filter again.
            QCOMPARE(intervalsText(p.column->invalidIntervals()), QStringLiteral("1..1"));
        }
        QCOMPARE(conversions, firstConversions);
        // Swapping stored blocks back in is announced as a mode change only. A data signal here
        // would mean cells were written again.
        QVERIFY(!recorder.log.contains(QStringLiteral("dataAboutToChange")));
        if (endUndone)
            p.stack()->undo();
        // Dropping the history frees the values and filters the column no longer holds.
        p.stack()->clear();
        QCOMPARE(p.column->columnMode(), endUndone ? Kelvaro::Text : Kelvaro::Numeric);
        QCOMPARE(p.column->rowCount(), 3);
        // The text "3" and the number 3 both print as "3", so one expected value serves both
        // endings.
        QCOMPARE(endUndone ? p.column->textAt(2) : QString::number(p.column->valueAt(2)),
                 QStringLiteral("3"));
    }

    void textViewEntersTextsThroughTheInputFilter()
    {
        ProjectColumn p(Kelvaro::Numeric);
        ColumnStringIO *view = p.column->stringIO();
        view->setTextAt(0, QStringLiteral("abc"));
        view->setTextAt(1, QStringLiteral("2.5"));
        // Text that is no number is still entered: the row is created with 0.0 and marked invalid.
        QCOMPARE(p.column->valueAt(0), 0.0);
        QVERIFY(p.column->isInvalidAt(0));
        QCOMPARE(p.column->valueAt(1), 2.5);
        QVERIFY(!p.column->isInvalidAt(1));
        // Once entered, the view reads the column again.
        QVERIFY(view->isInvalidAt(0));
        QCOMPARE(view->textAt(1), QStringLiteral("2.50000000000000"));
        // Each text entered through the view is one command, so a single undo takes back row 1 and
        // leaves the one-row column.
        QCOMPARE(p.stack()->count(), 2);
        p.stack()->undo();
        QCOMPARE(p.column->rowCount(), 1);
    }

    void textViewCopiesTextColumnsOnly()
    {
        ProjectColumn p(Kelvaro::Numeric);
        ColumnStringIO *view = p.column->stringIO();
        const Column texts(QStringLiteral("t"), QStringList{"1", "x", "3"});
        // The view takes texts and sends them through the input filter, so "1", "x", "3" arrive as
        // 1, an invalid row and 3.
        QVERIFY(view->copy(&texts));
        QCOMPARE(p.column->rowCount(), 3);
        QCOMPARE(p.column->valueAt(2), 3.0);
        QCOMPARE(intervalsText(p.column->invalidIntervals()), QStringLiteral("1..1"));
        // Copies one row, source row 2 to row 4, which lies beyond the three rows present, so the
        // column grows.
        QVERIFY(view->copyRows(&texts, 2, 4, 1));
        QCOMPARE(p.column->valueAt(4), 3.0);
        view->replaceTexts(0, {"7", "8"});
        QCOMPARE(p.column->valueAt(1), 8.0);
        // Writing a readable number over the row that "x" had made invalid clears its mark.
        QVERIFY(!p.column->isInvalidAt(1));
        const Column numbers(QStringLiteral("n"), QVector<double>{1});
        QVERIFY(!view->copy(&numbers));
        QVERIFY(!view->copyRows(&numbers, 0, 0, 1));
        // The input filter must be reading the view after all these copies, or later typed text
        // would not reach the column.
        QCOMPARE(qobject_cast<AbstractSimpleFilter *>(p.column->child(0))->input(0), view);
    }

    void dateAndTimeEditsKeepTheOtherPart()
    {
        ProjectColumn p(Kelvaro::DateTime);
        const QDateTime start(QDate(2016, 2, 3), QTime(14, 5, 9, 7));
        p.column->setDateTimeAt(0, start);
        p.column->setDateAt(0, QDate(2000, 1, 1));
        QCOMPARE(p.column->dateTimeAt(0), QDateTime(QDate(2000, 1, 1), start.time()));
        p.column->setTimeAt(0, QTime(1, 2, 3));
        // The whole time part is replaced, milliseconds included: 14:05:09.007 becomes
        // 01:02:03.000, while the date stays.
        QCOMPARE(p.column->dateTimeAt(0), QDateTime(QDate(2000, 1, 1), QTime(1, 2, 3)));
        QCOMPARE(p.stack()->count(), 3);
    }

    void growthThatCannotBeAllocatedChangesNothing()
    {
        ProjectColumn p(Kelvaro::Numeric);
        p.column->replaceValues(0, {1, 2});
        const QString before = columnState(*p.column);
        // Row INT_MAX - 1 needs INT_MAX rows, about 16 GiB of doubles. The exception must leave
        // before a command is pushed or a cell is changed.
        QVERIFY_EXCEPTION_THROWN(p.column->setValueAt(INT_MAX - 1, 3), std::bad_alloc);
        QCOMPARE(p.stack()->count(), 1);
        QCOMPARE(columnState(*p.column), before);
        // An ordinary append afterwards shows that the failed edit left both column and stack
        // usable.
        p.column->setValueAt(2, 3);
        QCOMPARE(p.stack()->count(), 2);
    }
};

// The .moc file included next is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestColumnEditing)
#include "tst_ColumnEditing.moc"
