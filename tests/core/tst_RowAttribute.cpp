/*
 * Checks how RowAttribute keeps rows and their values as a list of intervals while rows are set,
 * unset, inserted and removed. Two helpers turn short step scripts into calls, one for the bool
 * form and one for QString, and the resulting list is compared as text, so its order counts too. A
 * random run compares the bool form with a plain QSet of row numbers after each edit. Direct calls
 * cover queries, copying, clearing and the difference between no value and an empty one.
 */
#include "common/IntervalText.h"
#include "core/RowAttribute.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

namespace {

// Runs steps such as "+0..9; -3..4; ins 5,2; del 3,2" on a set of rows.
void runSetSteps(RowAttribute<bool> &set, const QString &steps)
{
    for (QString step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splitting at the semicolons leaves a blank before later steps, which would hide the
        // prefix tested below.
        step = step.trimmed();
        // Dropping four characters turns "ins 5,2" into 5 and 2. For a "+" or "-" step the list is
        // meaningless and stays unread.
        const QStringList numbers = step.mid(4).split(QLatin1Char(','));
        // The last branch takes whatever has no other prefix, so the word "del" itself is not
        // checked.
        if (step.startsWith(QLatin1Char('+')))
            set.setValue(intervalFromText(step.mid(1)));
        else if (step.startsWith(QLatin1Char('-')))
            set.setValue(intervalFromText(step.mid(1)), false);
        else if (step.startsWith(QLatin1String("ins")))
            set.insertRows(numbers.at(0).toInt(), numbers.at(1).toInt());
        else
            set.removeRows(numbers.at(0).toInt(), numbers.at(1).toInt());
    }
}

// Runs steps such as "0..9=f; ins 5,2; del 3,2" on formulas; the result reads "0..9=f, ...".
QString runFormulaSteps(const QString &steps)
{
    RowAttribute<QString> formulas;
    for (QString step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        step = step.trimmed();
        const QStringList numbers = step.mid(4).split(QLatin1Char(','));
        // Here the last branch sets a value, so "del" has to be tested by name.
        if (step.startsWith(QLatin1String("ins")))
            formulas.insertRows(numbers.at(0).toInt(), numbers.at(1).toInt());
        else if (step.startsWith(QLatin1String("del")))
            formulas.removeRows(numbers.at(0).toInt(), numbers.at(1).toInt());
        else
            formulas.setValue(intervalFromText(step.section(QLatin1Char('='), 0, 0)),
                              step.section(QLatin1Char('='), 1));
    }
    QStringList parts;
    // The value at index k belongs to the interval at index k, so both lists are walked together.
    for (int k = 0; k < formulas.intervals().size(); ++k)
        parts << intervalText(formulas.intervals().at(k)) + QLatin1Char('=')
                     + formulas.values().at(k);
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestRowAttribute : public QObject
{
    Q_OBJECT

private slots:
    void rowSets_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("intervals");
        // Members may overlap: 3..5 stays in the list although 0..10 covers it, and the list is
        // not sorted by row.
        QTest::newRow("enclosed member kept") << "+3..5; +0..10"
                                              << "3..5, 0..10";
        QTest::newRow("covered add changes nothing") << "+0..5; +2..3"
                                                     << "0..5";
        // 3..5 touches both 0..2 and 6..8, so all three become one member.
        QTest::newRow("add joins touching") << "+0..2; +6..8; +3..5"
                                            << "0..8";
        // The part after the gap comes first and the part before it goes to the end of the list.
        QTest::newRow("unset splits") << "+0..9; -3..4"
                                      << "5..9, 0..2";
        QTest::newRow("remove inside") << "+0..9; del 3,2"
                                       << "0..7";
        // Rows 3 and 4 go, so 0..9 shrinks to 0..7 and moves behind 20..30, which shifts down to
        // 18..28.
        QTest::newRow("remove inside, second member") << "+0..9; +20..30; del 3,2"
                                                      << "18..28, 0..7";
        // Rows 8..21 go. What is left is 0..7 and 22..30, which moves to 8..16 and now touches the
        // first.
        QTest::newRow("remove across ends") << "+0..9; +20..30; del 8,14"
                                            << "0..16";
        QTest::newRow("remove a whole member") << "+3..4; +8..9; del 3,2"
                                               << "6..7";
        QTest::newRow("remove before members") << "+10..12; +20..22; del 0,5"
                                               << "15..17, 5..7";
        QTest::newRow("remove after members") << "+0..2; del 5,3"
                                              << "0..2";
        // Without row 3 the member 4..4 becomes 3..3 and touches 2..2. The list ends as the single
        // member 0..9, unlike the enclosed member kept above.
        QTest::newRow("remove rejoins an enclosed member") << "+2..2; +4..4; +0..10; del 3,1"
                                                           << "0..9";
        QTest::newRow("insert at start") << "+3..7; ins 3,2"
                                         << "5..9";
        // New rows start out unset: 3..4 stays, and 5..7 moves up by two.
        QTest::newRow("insert inside") << "+3..7; ins 5,2"
                                       << "7..9, 3..4";
        QTest::newRow("insert after") << "+3..7; ins 8,2"
                                      << "3..7";
        QTest::newRow("remove nothing") << "+0..2; +5..6; del 3,0"
                                        << "0..2, 5..6";
    }

    void rowSets()
    {
        QFETCH(QString, steps);
        RowAttribute<bool> set;
        runSetSteps(set, steps);
        QTEST(intervalsText(set.intervals()), "intervals");
    }

    void rowSetQueries()
    {
        RowAttribute<bool> set;
        runSetSteps(set, QStringLiteral("+3..5; +0..10"));
        QVERIFY(set.isSet(0) && set.isSet(10) && !set.isSet(11));
        // An interval counts as set only if all its rows are: 8..11 fails below because of row 11.
        QVERIFY(set.isSet(Interval<int>(1, 9)));
        QVERIFY(!set.isSet(Interval<int>(8, 11)));

        RowAttribute<bool> copy;
        // The copy starts with rows of its own to show that assign replaces them instead of adding
        // to them.
        runSetSteps(copy, QStringLiteral("+20..21"));
        copy.assign(set);
        QCOMPARE(intervalsText(copy.intervals()), QStringLiteral("3..5, 0..10"));
        copy.clear();
        QVERIFY(copy.intervals().isEmpty());
    }

    // Every edit must leave exactly the rows that a plain set of row numbers would hold.
    void rowSetsFollowRows()
    {
        // The fixed seed makes each run repeat the same edits, so a reported step can be reached
        // again.
        QRandomGenerator random(7);
        RowAttribute<bool> set;
        QSet<int> rows;
        for (int step = 0; step < 3000; ++step) {
            const int a = random.bounded(60);
            const int n = 1 + random.bounded(8);
            switch (random.bounded(4)) {
            case 0:
            case 1: {
                const bool value = random.bounded(3) != 0;
                set.setValue(Interval<int>(a, a + n - 1), value);
                // Both branches are cast to void because insert and remove return different types,
                // which the conditional operator could not combine.
                for (int r = a; r < a + n; ++r)
                    value ? void(rows.insert(r)) : void(rows.remove(r));
                break;
            }
            case 2: {
                set.insertRows(a, n);
                // Shifted rows go into a new set, since changing the one being walked could
                // disturb the iteration or mix moved rows with unmoved ones.
                QSet<int> moved;
                for (int r : qAsConst(rows))
                    moved.insert(r >= a ? r + n : r);
                rows = moved;
                break;
            }
            default: {
                set.removeRows(a, n);
                QSet<int> moved;
                // Rows a to a + n - 1 match neither branch and so drop out. With a = 5 and n = 2,
                // row 7 becomes row 5.
                for (int r : qAsConst(rows)) {
                    if (r < a)
                        moved.insert(r);
                    else if (r >= a + n)
                        moved.insert(r - n);
                }
                rows = moved;
            }
            }
            for (int r = 0; r < 140; ++r)
                QVERIFY2(set.isSet(r) == rows.contains(r),
                         qPrintable(QStringLiteral("step %1 row %2").arg(step).arg(r)));
        }
    }

    void formulas_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("result");
        // Unlike in the bool set, the shrunk member keeps its place in the list.
        QTest::newRow("remove keeps different values apart") << "0..9=f; 20..30=g; del 3,2"
                                                             << "0..7=f, 18..28=g";
        // Once g is gone, 10..14 moves to 5..9 and touches 0..4 with the same value.
        QTest::newRow("remove rejoins equal values") << "0..4=f; 5..9=g; 10..14=f; del 5,5"
                                                     << "0..9=f";
        QTest::newRow("set splits the member it lands in") << "0..9=f; 3..4=g"
                                                           << "5..9=f, 0..2=f, 3..4=g";
        // 3..4 touches both members but joins only the first, so two touching members with equal
        // values can remain.
        QTest::newRow("set joins the first equal neighbour") << "0..2=f; 5..9=f; 3..4=f"
                                                             << "0..4=f, 5..9=f";
        QTest::newRow("set replaces") << "0..9=f; 0..9=g"
                                      << "0..9=g";
        QTest::newRow("insert splits") << "0..9=f; ins 5,2"
                                       << "7..11=f, 0..4=f";
        QTest::newRow("insert at start moves") << "3..4=f; ins 3,1"
                                               << "4..5=f";
        // Rows 3..11 go: f keeps 0..2, g vanishes and 12..14 of h moves to 3..5.
        QTest::newRow("remove across members") << "0..4=f; 5..9=g; 10..14=h; del 3,9"
                                               << "0..2=f, 3..5=h";
        // The end is the largest int, so computing the row after it would overflow. Both ends must
        // simply drop by five.
        QTest::newRow("remove before a member reaching the largest row")
            << "10..2147483647=f; 0..4=g; del 0,5"
            << "5..2147483642=f";
    }

    void formulas()
    {
        QFETCH(QString, steps);
        QTEST(runFormulaSteps(steps), "result");
    }

    void formulaValues()
    {
        RowAttribute<QString> formulas;
        formulas.setValue(Interval<int>(0, 2), QStringLiteral("f"));
        formulas.setValue(Interval<int>(5, 6), QString(""));
        QCOMPARE(formulas.value(1), QStringLiteral("f"));
        // A row without a value gives a null string, while a stored empty string stays non-null,
        // so callers can tell the two apart.
        QVERIFY(formulas.value(3).isNull());
        QVERIFY(!formulas.value(5).isNull() && formulas.value(5).isEmpty());
        QCOMPARE(formulas.intervals().size(), 2);
        formulas.clear();
        QVERIFY(formulas.values().isEmpty() && formulas.intervals().isEmpty());
    }
};

// No GUI is needed, so a core application is enough. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRowAttribute)
#include "tst_RowAttribute.moc"
