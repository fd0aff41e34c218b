/*
 * Checks intervals of rows with both ends included: how two of them relate, what subtracting,
 * splitting and uniting them gives, and how a list of them is cut, merged or used for a
 * difference. Intervals are written as text such as "0..2, 5..9", parsed by the IntervalText
 * helpers before the operation and turned back into text for the comparison. The order of the
 * pieces in a list is therefore part of each expected result. The relations decide what the other
 * operations do, so an interval that neither touches nor intersects another is not united with it.
 */
#include "common/IntervalText.h"
#include "core/Interval.h"

#include <QtTest>

using Base = IntervalBase<int>;

class TestInterval : public QObject
{
    Q_OBJECT

private slots:
    void relations_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("touches");
        QTest::addColumn<bool>("intersects");
        QTest::addColumn<bool>("contains");
        // Touching means adjacent without a shared row: 2 + 1 is 3. Intervals that overlap do not
        // count as touching.
        QTest::newRow("next to") << "0..2"
                                 << "3..5" << true << false << false;
        QTest::newRow("next to, other side") << "3..5"
                                             << "0..2" << true << false << false;
        QTest::newRow("one row apart") << "0..2"
                                       << "4..5" << false << false << false;
        // The relation is not symmetric. Here "intersects" is false although rows 3 to 5 are
        // shared, while the next row, with a and b swapped, expects true. The expected values fit
        // the rule that an end of b must lie within a.
        QTest::newRow("enclosed by the other") << "3..5"
                                               << "0..10" << false << false << false;
        QTest::newRow("enclosing the other") << "0..10"
                                             << "3..5" << false << true << true;
        QTest::newRow("overlapping an end") << "0..5"
                                            << "4..8" << false << true << false;
        QTest::newRow("equal") << "2..4"
                               << "2..4" << false << true << true;
        // 2147483647 is the largest int, so a test for adjacency that adds 1 to this end would
        // overflow.
        QTest::newRow("reaching the largest row") << "0..2147483647"
                                                  << "3..5" << false << true << true;
        QTest::newRow("inside one reaching the largest row")
            << "3..5"
            << "0..2147483647" << false << false << false;
        // The largest row can still be a neighbour: 2147483646 + 1 just fits into an int.
        QTest::newRow("next to the largest row")
            << "0..2147483646"
            << "2147483647..2147483647" << true << false << false;
    }

    void relations()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        const Interval<int> i = intervalFromText(a);
        const Interval<int> j = intervalFromText(b);
        // QTEST compares the value with the column of that name in the current data row, so these
        // names must match those in relations_data().
        QTEST(i.touches(j), "touches");
        QTEST(i.intersects(j), "intersects");
        QTEST(i.contains(j), "contains");
    }

    void validity()
    {
        // A valid interval starts at 0 or later and does not end before it starts. One row, 0..0,
        // is the smallest.
        QVERIFY(Interval<int>(0, 0).isValid());
        QVERIFY(!Interval<int>(5, 4).isValid());
        QVERIFY(!Interval<int>(-1, 3).isValid());
        // Both ends count: 7 - 3 + 1 is 5.
        QCOMPARE(Interval<int>(3, 7).size(), 5);
        Interval<int> moved(3, 7);
        // translate() changes the interval itself and moves both ends, so 3..7 becomes 0..4 and
        // keeps its size.
        moved.translate(-3);
        QCOMPARE(intervalText(moved), QStringLiteral("0..4"));
    }

    void pieces_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("result");
        // The pieces stop one row short of the removed part on each side: 3 - 1 is 2 and 4 + 1 is
        // 5.
        QTest::newRow("subtract inside") << "subtract"
                                         << "0..9"
                                         << "3..4"
                                         << "0..2, 5..9";
        // An empty text stands for an empty list: nothing is left, rather than one invalid
        // interval.
        QTest::newRow("subtract enclosing") << "subtract"
                                            << "3..4"
                                            << "0..9"
                                            << "";
        QTest::newRow("subtract equal") << "subtract"
                                        << "0..9"
                                        << "0..9"
                                        << "";
        // Only the shared row 9 goes. Rows 10 to 12 of the second interval have no effect.
        QTest::newRow("subtract over the end") << "subtract"
                                               << "0..9"
                                               << "9..12"
                                               << "0..8";
        QTest::newRow("subtract over the start") << "subtract"
                                                 << "5..9"
                                                 << "2..6"
                                                 << "7..9";
        QTest::newRow("subtract apart") << "subtract"
                                        << "0..2"
                                        << "5..6"
                                        << "0..2";
        // The row given to split() begins the second piece. At the start of the interval the first
        // piece would be empty, so the interval comes back whole.
        QTest::newRow("split at start") << "split"
                                        << "3..7"
                                        << "3"
                                        << "3..7";
        // Row 5 belongs to the later piece, so the earlier one ends at 4.
        QTest::newRow("split inside") << "split"
                                      << "3..7"
                                      << "5"
                                      << "3..4, 5..7";
        QTest::newRow("split outside") << "split"
                                       << "3..7"
                                       << "9"
                                       << "3..7";
        QTest::newRow("united next to") << "united"
                                        << "0..2"
                                        << "3..5"
                                        << "0..5";
        QTest::newRow("united overlapping") << "united"
                                            << "4..8"
                                            << "0..5"
                                            << "0..8";
        // United yields a single interval and cannot express a gap, so the second one is dropped.
        // A caller that must not lose it has to check the relation first.
        QTest::newRow("united apart keeps first") << "united"
                                                  << "0..2"
                                                  << "6..7"
                                                  << "0..2";
        // This follows from the one-sided relation above: 3..5 neither touches nor intersects
        // 0..10, so the first is returned unchanged, not the larger of the two.
        QTest::newRow("united enclosed keeps first") << "united"
                                                     << "3..5"
                                                     << "0..10"
                                                     << "3..5";
    }

    void pieces()
    {
        QFETCH(QString, operation);
        QFETCH(QString, a);
        QFETCH(QString, b);
        const Interval<int> i = intervalFromText(a);
        QList<Interval<int>> result;
        // For a split, b holds a plain row number and not an interval, so it is parsed with
        // toInt(). An operation name other than the two tested here runs united().
        if (operation == QLatin1String("subtract"))
            result = Base::subtract(i, intervalFromText(b));
        else if (operation == QLatin1String("split"))
            result = Base::split(i, b.toInt());
        else
            result = {Base::united(i, intervalFromText(b))};
        QTEST(intervalsText(result), "result");
    }

    void listOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("result");
        // The order matters: a cut inside a member puts the piece after the gap ahead of the piece
        // before it.
        QTest::newRow("cut splits, later piece first") << "cut"
                                                       << "0..9"
                                                       << "3..4"
                                                       << "5..9, 0..2";
        // One cut acts on each member in its own way: 0..2 loses row 2, 4..5 vanishes, and 8..12
        // keeps 10 to 12.
        QTest::newRow("cut removes and shortens") << "cut"
                                                  << "0..2, 4..5, 8..12"
                                                  << "2..9"
                                                  << "0..1, 10..12";
        QTest::newRow("cut misses") << "cut"
                                    << "0..2"
                                    << "5..9"
                                    << "0..2";
        // 3..9 touches 0..2 at its start and 10..12 at its end, so all three become one interval.
        QTest::newRow("merge bridges a gap") << "merge"
                                             << "0..2, 10..12"
                                             << "3..9"
                                             << "0..12";
        QTest::newRow("merge apart appends") << "merge"
                                             << "0..2, 10..12"
                                             << "20..25"
                                             << "0..2, 10..12, 20..25";
        // 3..5 does not intersect the new 0..10, so it is left as it is and the new interval is
        // appended. The members of a merged list may therefore overlap.
        QTest::newRow("merge keeps enclosed member") << "merge"
                                                     << "3..5"
                                                     << "0..10"
                                                     << "3..5, 0..10";
        // 4..4 has no contact with 6..8 at first. United with 2..5 it becomes 2..5, which touches
        // 6..8, so the members passed earlier have to be looked at again to reach 2..8.
        QTest::newRow("merge rescans from the front") << "merge"
                                                      << "6..8, 2..5"
                                                      << "4..4"
                                                      << "2..8";
        // The members are taken out of the interval one after the other: 0..9 without 0..2 is
        // 3..9, and without 5..6 that leaves 3..4 and 7..9.
        QTest::newRow("difference") << "difference"
                                    << "0..2, 5..6"
                                    << "0..9"
                                    << "3..4, 7..9";
        QTest::newRow("difference covered") << "difference"
                                            << "0..9"
                                            << "2..3"
                                            << "";
    }

    void listOperations()
    {
        QFETCH(QString, operation);
        QFETCH(QString, list);
        QFETCH(QString, interval);
        QList<Interval<int>> members = intervalsFromText(list);
        const Interval<int> i = intervalFromText(interval);
        // Cutting and merging change the list in place. A difference starts from the interval,
        // takes the members away from it and returns a new list.
        if (operation == QLatin1String("cut"))
            Base::cutFromList(members, i);
        else if (operation == QLatin1String("merge"))
            Base::unionIntoList(members, i);
        else
            members = Base::difference(i, members);
        QTEST(intervalsText(members), "result");
    }
};

QTEST_GUILESS_MAIN(TestInterval)
#include "tst_Interval.moc"
