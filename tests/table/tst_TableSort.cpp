/*
 * Fills small tables from short column descriptions, sorts them through sortColumns, and compares
 * cell texts, undo steps and change notices with the expected ones. The fixture builds the table
 * and clears the undo stack, so a later step count covers just the sort. With a leading column,
 * the listed columns follow the row order of that column; with a null leading column, each listed
 * column is ordered by its own values. Data functions feed the test functions of the same name.
 */
#include "common/ColumnCells.h"
#include "common/TableInProject.h"

#include "core/column/Column.h"
#include "table/future_Table.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

// A code other than "T" or "D" falls through to Numeric, which is how "N" is handled.
Kelvaro::ColumnMode modeOf(const QString &code)
{
    if (code == QLatin1String("T"))
        return Kelvaro::Text;
    if (code == QLatin1String("D"))
        return Kelvaro::DateTime;
    return Kelvaro::Numeric;
}

// A table in a project with one column per entry of \a columns ("N:1 2 3", "T:a b c",
// "D:2001 1999"), the undo stack cleared afterwards.
struct SortFixture : TableInProject {
    explicit SortFixture(const QStringList &columns) : TableInProject(0, columns.size())
    {
        for (int i = 0; i < columns.size(); ++i) {
            Column *cells = table->column(i);
            // The mode is set before the cells are filled, so that the texts are read in the
            // column's final type. For "N:7 - 9*" the first section is "N" and the rest, "7 - 9*",
            // goes to setCells.
            cells->setColumnMode(modeOf(columns.at(i).section(QLatin1Char(':'), 0, 0)));
            setCells(cells, columns.at(i).section(QLatin1Char(':'), 1));
        }
        // Without this, the steps for filling the columns would still be on the stack and a count
        // of 1 after a sort would fail.
        stack->clear();
    }

    // Gives one string per column in table order, the form in which the expected results are
    // written.
    QStringList contents() const
    {
        QStringList result;
        for (int i = 0; i < table->columnCount(); ++i)
            result << cells(*table->column(i));
        return result;
    }

    QList<Column *> columns(const QList<int> &indexes) const
    {
        QList<Column *> result;
        for (int i : indexes)
            result << table->column(i);
        return result;
    }
};

} // namespace

class TestTableSort : public QObject
{
    Q_OBJECT

private slots:
    void sortTogether_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");

        // The keys 2 1 2 put row 2 first, then rows 1 and 3 in their old order, so a b c becomes b
        // a c.
        QTest::newRow("equal numbers keep their order ascending")
            << QStringList{"N:2 1 2", "T:a b c"} << true << QStringList{"1 2 2", "b a c"};
        // A descending sort is not the ascending result reversed: that would give c a b, while
        // equal keys in their old order give a c b.
        QTest::newRow("equal numbers keep their order descending")
            << QStringList{"N:2 1 2", "T:a b c"} << false << QStringList{"2 2 1", "a c b"};
        // Rows of equal keys keep their order, as pandas' sort_values(kind="stable") keeps them.
        QTest::newRow("equal texts keep their order descending")
            << QStringList{"T:x y x", "N:1 2 3"} << false << QStringList{"y x x", "2 1 3"};
        QTest::newRow("equal date-times keep their order descending")
            << QStringList{"D:1999 2001 1999", "N:1 2 3"} << false
            << QStringList{"2001 1999 1999", "2 1 3"};
        QTest::newRow("equal texts keep their order ascending")
            << QStringList{"T:x y x", "N:1 2 3"} << true << QStringList{"x x y", "1 3 2"};
        // B is 66, a is 97 and b is 98, so the capital letter comes first, whatever a locale would
        // say.
        QTest::newRow("texts by code units")
            << QStringList{"T:b B a", "N:1 2 3"} << true << QStringList{"B a b", "2 3 1"};
        // The rows with nan, 2 and 4, go to the end in their old order in both directions; just
        // the numbers 3 and 1 are turned round by the descending case.
        QTest::newRow("nan last ascending") << QStringList{"N:3 nan 1 nan", "N:1 2 3 4"} << true
                                            << QStringList{"1 3 nan nan", "3 1 2 4"};
        QTest::newRow("nan last descending") << QStringList{"N:3 nan 1 nan", "N:1 2 3 4"} << false
                                             << QStringList{"3 1 nan nan", "1 3 2 4"};
        QTest::newRow("date-times") << QStringList{"D:2001 1999 2000", "T:a b c"} << true
                                    << QStringList{"1999 2000 2001", "b c a"};
        // A star marks a masked cell and a dash an invalid one. The row order is 2, 3, 1, and the
        // masked 3* still takes its place by value.
        QTest::newRow("masks and invalid cells move with their rows")
            << QStringList{"N:3* 1 2", "N:7 - 9*"} << true << QStringList{"1 2 3*", "- 9* 7"};
        QTest::newRow("a shorter column gets empty rows")
            << QStringList{"N:3 1 2", "N:5"} << true << QStringList{"1 2 3", "- - 5"};
        // The leading column has two rows, so rows 1 and 2 are swapped and 7* and 8 stay where
        // they are, mask included.
        QTest::newRow("rows below the leading column stay")
            << QStringList{"N:2 1", "N:5 6 7* 8"} << true << QStringList{"1 2", "6 5 7* 8"};
    }

    void sortTogether()
    {
        QFETCH(QStringList, columns);
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        SortFixture fixture(columns);
        const QStringList before = fixture.contents();
        const int rows = fixture.table->rowCount();

        // The leading column is also in the list, so its own cells are reordered too.
        fixture.table->sortColumns(fixture.table->column(0), fixture.columns({0, 1}), ascending);
        QCOMPARE(fixture.contents(), expected);
        QCOMPARE(fixture.table->rowCount(), rows);
        // Both columns are sorted in a single undo step, so one undo must restore them together.
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->text(0), QStringLiteral("T: sort column(s)"));

        fixture.stack->undo();
        QCOMPARE(fixture.contents(), before);
        fixture.stack->redo();
        QCOMPARE(fixture.contents(), expected);
    }

    // The leading column gives the order 2, 3, 1 to the other column but keeps its own cells,
    // because it is not in the list.
    void leadingColumnOutsideTheListStays()
    {
        SortFixture fixture({"N:3 1 2", "T:a b c"});
        fixture.table->sortColumns(fixture.table->column(0), fixture.columns({1}), true);
        QCOMPARE(fixture.contents(), QStringList({"3 1 2", "b c a"}));
    }

    void sortSeparately_data()
    {
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ascending") << true << QStringList{"1 2 3", "B a b", "9 7 8"};
        QTest::newRow("descending") << false << QStringList{"3 2 1", "b a B", "9 7 8"};
    }

    void sortSeparately()
    {
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        // The third column is not listed and has to keep 9 7 8 in both directions.
        SortFixture fixture({"N:3 1 2", "T:b B a", "N:9 7 8"});
        fixture.table->sortColumns(nullptr, fixture.columns({0, 1}), ascending);
        QCOMPARE(fixture.contents(), expected);
        QCOMPARE(fixture.stack->count(), 1);
        fixture.stack->undo();
        QCOMPARE(fixture.contents(), QStringList({"3 1 2", "b B a", "9 7 8"}));
    }

    // Neither form of the call, with or without a leading column, may leave an empty step on the
    // stack.
    void emptyListLeavesNoStep()
    {
        SortFixture fixture({"N:3 1 2"});
        fixture.table->sortColumns(fixture.table->column(0), {}, true);
        fixture.table->sortColumns(nullptr, {}, true);
        QCOMPARE(fixture.stack->count(), 0);
        QCOMPARE(fixture.contents(), QStringList({"3 1 2"}));
    }

    // A sort of many rows is one block command per column and one notice per column, not
    // one per cell.
    void largeSortNotifiesOncePerColumn()
    {
        constexpr int Rows = 20000;
        SortFixture fixture({"N:", "N:"});
        QVector<double> values(Rows);
        // 7919 shares no factor with 20000, so the values are the numbers 0 to 19999 in mixed
        // order, once each.
        for (int row = 0; row < Rows; ++row)
            values[row] = (row * 7919) % Rows;
        fixture.table->column(0)->replaceValues(0, values);
        fixture.table->column(1)->replaceValues(0, values);
        fixture.stack->clear();
        // The spy starts after the filling, so it counts the notices of the sort alone.
        QSignalSpy changes(fixture.table, &future::Table::dataChanged);

        fixture.table->sortColumns(fixture.table->column(0), fixture.columns({0, 1}), false);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(fixture.stack->count(), 1);
        QCOMPARE(fixture.stack->command(0)->childCount(), 2);
        // With no value twice, row 0 must hold 19999 and the last row 0. The second column is
        // checked because it shows that the rows moved together.
        for (int row = 0; row < Rows; ++row)
            QCOMPARE(fixture.table->column(1)->valueAt(row), double(Rows - 1 - row));
    }
};

QTEST_MAIN(TestTableSort)
#include "tst_TableSort.moc"
