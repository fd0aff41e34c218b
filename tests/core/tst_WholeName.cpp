/*
 * Checks the search for and replacement of names inside longer texts, where a name counts only if
 * it is not a piece of a longer one. Table rows give a text, a name and a kind of match together
 * with the expected position or replaced text. The last test covers the splitting of a text into
 * runs of name characters, the units in which names are found.
 */
#include "core/WholeName.h"

#include <QtTest>

// Lets the enum be stored in a test data column and fetched from it.
Q_DECLARE_METATYPE(WholeName::Kind)

class TestWholeName : public QObject
{
    Q_OBJECT

private slots:
    // The position is that of the first whole occurrence, and -1 stands for none.
    void namesCountOnlyWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<WholeName::Kind>("kind");
        QTest::addColumn<int>("position");
        const auto whole = WholeName::Whole;
        const auto table = WholeName::TablePart;
        const auto window = WholeName::WindowName;
        QTest::newRow("column alone") << "Table1_A"
                                      << "Table1_A" << whole << 0;
        QTest::newRow("column in an association") << "Table1_A(X),Table1_B(Y)"
                                                  << "Table1_B" << whole << 12;
        QTest::newRow("column, longer column") << "Table1_AB(Y)"
                                               << "Table1_A" << whole << -1;
        // The match at 0 is refused because B follows it, and the search must go on to 13 instead
        // of giving up.
        QTest::newRow("column after a longer one") << "Table1_AB(X),Table1_A(Y)"
                                                   << "Table1_A" << whole << 13;
        QTest::newRow("column, longer table") << "XTable1_A"
                                              << "Table1_A" << whole << -1;
        // A minus is a name character, so it does not end the name before it.
        QTest::newRow("column, minus before") << "my-Table1_A"
                                              << "Table1_A" << whole << -1;
        // An underscore after the name also continues it, so the start of a longer column name is
        // no whole match.
        QTest::newRow("column with underscores, its start") << "Table1_x_1"
                                                            << "Table1_x" << whole << -1;
        QTest::newRow("matrix source") << "matrix<M1>"
                                       << "M1" << whole << 7;
        QTest::newRow("matrix, longer matrix") << "matrix<M12>"
                                               << "M1" << whole << -1;
        // A table part must start a run and be followed by an underscore. That is why Table1 is
        // not found in Other_Table1_A or when it stands alone.
        QTest::newRow("table of a column") << "Table1_A(X)"
                                           << "Table1" << table << 0;
        QTest::newRow("table, longer table") << "Table10_A(X)"
                                             << "Table1" << table << -1;
        QTest::newRow("table, a column named like it") << "Other_Table1_A"
                                                       << "Table1" << table << -1;
        QTest::newRow("table without column") << "Table1"
                                              << "Table1" << table << -1;
        QTest::newRow("table with minus") << "a-b_C"
                                          << "a-b" << table << 0;
        QTest::newRow("table, longer name with minus") << "a-b_C"
                                                       << "b" << table << -1;
        // A window name matches either way: as a whole name, like M1 here, or as the table part of
        // a column, like Table1 in the next row.
        QTest::newRow("window alone") << "matrix<M1>"
                                      << "M1" << window << 7;
        QTest::newRow("window as table") << "Table1_A"
                                         << "Table1" << window << 0;
        QTest::newRow("window, longer name") << "Table10_A"
                                             << "Table1" << window << -1;
        // A plain string search would find an empty name at 0, so this case has to be refused
        // explicitly.
        QTest::newRow("empty name") << "Table1_A"
                                    << "" << whole << -1;
        QTest::newRow("empty text") << ""
                                    << "Table1_A" << whole << -1;
    }

    void namesCountOnlyWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(WholeName::Kind, kind);
        QFETCH(int, position);
        QCOMPARE(WholeName::indexIn(text, name, kind), position);
        // Both functions must agree for each row, including those with position -1.
        QCOMPARE(WholeName::contains(text, name, kind), position >= 0);
    }

    void replacedTakesEveryWholeOccurrence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<WholeName::Kind>("kind");
        QTest::addColumn<QString>("result");
        QTest::newRow("table in every column")
            << "Table1_A(X),Table1_B(Y),Table10_C(Z)"
            << "Table1"
            << "T1" << WholeName::TablePart << "T1_A(X),T1_B(Y),Table10_C(Z)";
        // The new name begins with the old one, yet each occurrence is replaced once: T_A becomes
        // TT_A, not TTT_A.
        QTest::newRow("new name holds the old one")
            << "T_A(X),T_B(Y)"
            << "T"
            << "TT" << WholeName::TablePart << "TT_A(X),TT_B(Y)";
        QTest::newRow("column, not its longer neighbour")
            << "Table1_A(X),Table1_AB(Y)"
            << "Table1_A"
            << "Table1_C" << WholeName::Whole << "Table1_C(X),Table1_AB(Y)";
        QTest::newRow("matrix") << "matrix<M1>"
                                << "M1"
                                << "M2" << WholeName::Whole << "matrix<M2>";
        // Without a whole match the text comes back unchanged.
        QTest::newRow("nothing to replace") << "Table10_A(X)"
                                            << "Table1"
                                            << "T1" << WholeName::TablePart << "Table10_A(X)";
    }

    void replacedTakesEveryWholeOccurrence()
    {
        QFETCH(QString, text);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(WholeName::Kind, kind);
        QTEST(WholeName::replaced(text, oldName, newName, kind), "result");
    }

    void runsBeginEveryWholeName()
    {
        const QString text = QStringLiteral("Table1_A(X),my-T_B x(Y)");
        // Parentheses, commas and blanks separate runs, while underscores and minuses belong to
        // them.
        QCOMPARE(WholeName::runs(text), (QStringList{"Table1_A", "X", "my-T_B", "x", "Y"}));
        QCOMPARE(WholeName::leadingRun(QStringLiteral("my-T_B x")), QStringLiteral("my-T_B"));
        // A text that starts with a separator has an empty leading run, even though a name
        // follows. The comparison treats null and empty strings as equal.
        QCOMPARE(WholeName::leadingRun(QStringLiteral("(x)")), QString());
        QVERIFY(WholeName::runs(QStringLiteral("(),")).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestWholeName)
#include "tst_WholeName.moc"
