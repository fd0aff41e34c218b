/*
 * Checks the rewriting of the spreadsheet calls col, tablecol and cell into the functions the
 * formula parser is given. The form of the first argument, or of the second for tablecol, picks
 * the target: a column name becomes a quoted path, while anything else is kept as an expression
 * and goes to a variant with trailing underscores. A callback tells the translator which bare
 * names are columns. Translation works in place; on failure it returns false, keeps the text as it
 * was and leaves a message.
 */
#include "scripting/MuParserCallTranslator.h"

#include <QtTest>

namespace {

//! The worksheet of the cases: its columns are A, B and "x y".
bool isColumn(const QString &name)
{
    // The comparison is case-sensitive, and a name with a blank must match as a whole.
    return name == QLatin1String("A") || name == QLatin1String("B") || name == QLatin1String("x y");
}

} // namespace

class TestMuParserCallTranslator : public QObject
{
    Q_OBJECT

private slots:
    void rewritesCalls_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("translated");
        QTest::newRow("bare column name") << "col(B)"
                                          << "column(\"B\")";
        QTest::newRow("bare name with a blank") << "col(x y)"
                                                << "column(\"x y\")";
        QTest::newRow("quoted column name") << "col(\"B\")"
                                            << "column(\"B\")";
        // Only bare names are looked up. Quotes already mark the argument as a name, so it stays
        // one even though no such column exists.
        QTest::newRow("quoted name of no column") << "col(\"Q\")"
                                                  << "column(\"Q\")";
        QTest::newRow("column number") << "col(2)"
                                       << "column_(2)";
        // Not a known column, so the text is taken as an expression that yields a column number.
        QTest::newRow("unknown bare name is a number") << "col(n+1)"
                                                       << "column_(n+1)";
        // The blank before the parenthesis is dropped, while the next row shows that blanks inside
        // it are kept.
        QTest::newRow("blank before the parenthesis") << "col (2)"
                                                      << "column_(2)";
        QTest::newRow("blanks stay") << "col( 2 )"
                                     << "column_( 2 )";
        // A second argument is a row, which turns the call from a whole column into a single cell.
        QTest::newRow("name and row") << "col(\"B\", 4)"
                                      << "cell(\"B\", 4)";
        QTest::newRow("number and row") << "col(2,i-1)"
                                        << "cell_(2,i-1)";
        // col ignores what follows the row, unlike cell, which refuses a third argument.
        QTest::newRow("further arguments dropped") << "col(B,3,4)"
                                                   << "cell(\"B\",3)";
        // Two quoted names are joined into one path, with a slash between table and column.
        QTest::newRow("tablecol with names") << "tablecol(\"T\",\"B\")"
                                             << "column(\"T/B\")";
        QTest::newRow("tablecol with a number") << "tablecol(\"T\",2)"
                                                << "column__(\"T\",2)";
        // An argument counts as quoted only if the quote is its very first character. The leading
        // blank therefore sends it down the way of expressions, unchanged.
        QTest::newRow("tablecol, blank hides the quote") << "tablecol(\"T\", \"B\")"
                                                         << "column__(\"T\", \"B\")";
        // A slash within a name is escaped, so that only the unescaped one separates the table a/b
        // from the column c.
        QTest::newRow("tablecol escapes a slash") << "tablecol(\"a/b\",\"c\")"
                                                  << "column(\"a\\/b/c\")";
        QTest::newRow("cell with a number") << "cell(2, i+1)"
                                            << "cell_(2, i+1)";
        // cell already takes a path, so its slash is left as a separator; col takes a plain name
        // and escapes it, as a later row shows.
        QTest::newRow("cell path stays a path") << "cell(\"a/b\",1)"
                                                << "cell(\"a/b\",1)";
        QTest::newRow("cell, blank hides the quote") << "cell( \"B\",1)"
                                                     << "cell_( \"B\",1)";
        QTest::newRow("col escapes a slash") << "col(\"a/b\")"
                                             << "column(\"a\\/b\")";
        QTest::newRow("col escapes a backslash") << "col(\"a\\b\")"
                                                 << "column(\"a\\\\b\")";
        // Inside a string neither the comma splits the arguments nor the parenthesis changes the
        // nesting.
        QTest::newRow("comma and parenthesis in a string") << "col(\"x,(y\")"
                                                           << "column(\"x,(y\")";
        QTest::newRow("escaped quote in a string") << "col(\"a\\\"b\")"
                                                   << "column(\"a\\\\\"b\")";
        QTest::newRow("nested call") << "col(col(1))"
                                     << "column_(column_(1))";
        // The row is translated as well, on its own terms: the inner call has one argument and
        // becomes a column.
        QTest::newRow("nested in a row") << "col(A, col(B))"
                                         << "cell(\"A\", column(\"B\"))";
        QTest::newRow("nested parentheses") << "cell(max(1,2), (i))"
                                            << "cell_(max(1,2), (i))";
        QTest::newRow("two calls") << "col(A)*2+sin(col(B))"
                                   << "column(\"A\")*2+sin(column(\"B\"))";
        QTest::newRow("calls side by side") << "col(1)col(2)"
                                            << "column_(1)column_(2)";
        QTest::newRow("name after letters") << "xcol(1)"
                                            << "xcolumn_(1)";
        // cellar begins like cell, but no parenthesis follows those four letters, so it is no
        // call.
        QTest::newRow("no call") << "sin(x) + cellar(1)"
                                 << "sin(x) + cellar(1)";
        QTest::newRow("empty argument") << "col()"
                                        << "column_()";
        // Text in strings is copied untouched, both within an argument and outside a call, where
        // the lone opening parenthesis must not count as unclosed.
        QTest::newRow("no call inside a string") << "col(A, \"col(1)\") + \"cell(\""
                                                 << "cell(\"A\", \"col(1)\") + \"cell(\"";
        // The inner call names column A, but the outer argument is then an expression and not a
        // bare name, so the outer call takes the number form.
        QTest::newRow("argument holding a call names no column") << "col(col(A))"
                                                                 << "column_(column(\"A\"))";
        // The table argument is copied without translation, so the col in it survives.
        QTest::newRow("table name stays as written") << "tablecol(col(1), 2)"
                                                     << "column__(col(1), 2)";
    }

    void rewritesCalls()
    {
        QFETCH(QString, formula);
        QFETCH(QString, translated);
        // The translator knows no table itself; this predicate is its only source of column names.
        MuParserCallTranslator translator(isColumn);
        QString text = formula;
        QVERIFY(translator.translate(text));
        QCOMPARE(text, translated);
        QVERIFY(translator.errorMessage().isEmpty());
    }

    void refusesBrokenCalls_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        QTest::newRow("cell with three arguments")
            << "cell(1, 2, 3)"
            << "cell: wrong number of arguments (need 2, got 3)";
        QTest::newRow("cell with one argument")
            << "cell(\"B\")"
            << "cell: wrong number of arguments (need 2, got 1)";
        QTest::newRow("tablecol with one argument")
            << "tablecol(\"T\")"
            << "tablecol: wrong number of arguments (need 2, got 1)";
        // The outer call is well formed, yet a failure inside an argument fails the whole formula
        // and reports the inner function.
        QTest::newRow("nested failure") << "col(A, cell(1))"
                                        << "cell: wrong number of arguments (need 2, got 1)";
        QTest::newRow("unclosed call") << "1 + col(2"
                                       << "col: the closing parenthesis is missing";
        // The open string swallows the rest, closing parenthesis included, so the message is about
        // the parenthesis and not the quote.
        QTest::newRow("unclosed string") << "cell(\"B, 1)"
                                         << "cell: the closing parenthesis is missing";
    }

    void refusesBrokenCalls()
    {
        QFETCH(QString, formula);
        QFETCH(QString, message);
        MuParserCallTranslator translator(isColumn);
        QString text = formula;
        QVERIFY(!translator.translate(text));
        QCOMPARE(translator.errorMessage(), message);
        // The caller's formula must survive a refusal unchanged, even if some calls in it could be
        // translated.
        QCOMPARE(text, formula);
    }

    // Each level of nesting once took a level of recursion and a scan of the whole text.
    void deepNestingIsTranslated()
    {
        constexpr int depth = 30000;
        MuParserCallTranslator translator(isColumn);
        // The text has 150001 characters: 4 for each of the 30000 openings, one B and 30000
        // closings. Scanning it anew for every level would read about 4.5 billion characters.
        QString text = QStringLiteral("col(").repeated(depth) + QStringLiteral("B")
                       + QString(depth, QLatin1Char(')'));
        QVERIFY(translator.translate(text));
        // Only the innermost call holds a bare column name and gets the quoted form. The other
        // 29999 hold a call and take the number form.
        QCOMPARE(text, QStringLiteral("column_(").repeated(depth - 1)
                           + QStringLiteral("column(\"B\")")
                           + QString(depth - 1, QLatin1Char(')')));
    }
};

// The translator works on strings alone, so an application object without a user interface is
// enough.
QTEST_GUILESS_MAIN(TestMuParserCallTranslator)
#include "tst_MuParserCallTranslator.moc"
