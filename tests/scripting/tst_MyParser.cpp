/*
 * Checks MyParser, the formula parser used without a script: the list of functions with their
 * help, the values and errors of formulas, variables bound by address, and the limit on length.
 * Formulas run both through a parser object, with setExpression followed by Eval, and through the
 * static constantValue, and the two must agree. Unlike the script tests, failures are expected
 * here as mu::ParserError exceptions.
 */
#include "scripting/MyParser.h"

#include <QtTest>

#include <limits>

class TestMyParser : public QObject
{
    Q_OBJECT

private slots:
    void functionList_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("insertion");
        QTest::addColumn<QString>("help");

        // The index follows the order of the add calls below, so an entry inserted or moved here
        // shifts the expected place of those after it. The lambda captures it by reference to keep
        // counting between calls.
        int index = 0;
        auto add = [&index](const char *insertion, const char *help) {
            // The inserted text doubles as the row's name, so a failure shows which function is
            // concerned.
            QTest::newRow(insertion)
                << index++ << QString::fromLatin1(insertion) << QString::fromLatin1(help);
        };
        add("abs()", "abs(x):\n Absolute value of x.");
        add("acos()", "acos(x):\n Inverse cos function.");
        add("acosh()", "acosh(x):\n Hyperbolic inverse cos function.");
        add("asin()", "asin(x):\n Inverse sin function.");
        add("asinh()", "asinh(x):\n Hyperbolic inverse sin function.");
        add("atan()", "atan(x):\n Inverse tan function.");
        add("atanh()", "atanh(x):\n  Hyperbolic inverse tan function.");
        // The comma between the parentheses is part of the text to insert, leaving places for two
        // arguments. min and max are expected without it, although they take several arguments
        // too.
        add("avg(,)", "avg(x,y,...):\n  Mean value of all arguments.");
        add("bessel_j0()",
            "bessel_j0(x):\n  Regular cylindrical Bessel function of zeroth order, J_0(x).");
        add("bessel_j1()",
            "bessel_j1(x):\n  Regular cylindrical Bessel function of first order, J_1(x).");
        add("bessel_jn(,)",
            "bessel_jn(double x, int n):\n Regular cylindrical Bessel function of order n, "
            "J_n(x).");
        add("bessel_y0()",
            "bessel_y0(x):\n Irregular cylindrical Bessel function of zeroth order, Y_0(x), "
            "for x>0.");
        add("bessel_y1()",
            "bessel_y1(x):\n Irregular cylindrical Bessel function of first order, Y_1(x), "
            "for x>0.");
        add("bessel_yn(,)",
            "bessel_yn(double x, int n):\n Irregular cylindrical Bessel function of order n, "
            "Y_n(x), for x>0.");
        add("beta(,)",
            "beta (a,b):\n Computes the Beta Function, B(a,b) = Gamma(a)*Gamma(b)/Gamma(a+b) "
            "for a > 0, b > 0.");
        add("cos()", "cos (x):\n Calculate cosine.");
        add("cosh()", "cosh(x):\n Hyperbolic cos function.");
        add("erf()", "erf(x):\n  The error function.");
        add("erfc()", "erfc(x):\n Complementary error function erfc(x) = 1 - erf(x).");
        add("erfz()", "erfz(x):\n The Gaussian probability density function Z(x).");
        add("erfq()", "erfq(x):\n The upper tail of the Gaussian probability function Q(x).");
        add("exp()", "exp(x):\n Exponential function: e raised to the power of x.");
        add("gamma()", "gamma(x):\n Computes the Gamma function, subject to x not being a negative "
                       "integer.");
        add("gammaln()",
            "gammaln(x):\n Computes the logarithm of the Gamma function, subject to x not a "
            "being negative integer. For x<0, log(|Gamma(x)|) is returned.");
        add("hazard()",
            "hazard(x):\n Computes the hazard function for the normal distribution h(x) = "
            "erfz(x)/erfq(x).");
        add("if( , , )", "if(e1, e2, e3):\tif e1 then e2 else e3.");
        add("ln()", "ln(x):\n Calculate natural logarithm.");
        add("log()", "log(x):\n Calculate natural logarithm.");
        add("log2()", "log2(x):\n Calculate \tlogarithm to the base 2.");
        add("min()", "min(x,y,...):\n Calculate minimum of all arguments.");
        add("max()", "max(x,y,...):\n Calculate maximum of all arguments.");
        add("rint()", "rint(x):\n Round to nearest integer.");
        add("sign()", "sign(x):\n Sign function: -1 if x<0; 1 if x>0.");
        add("sin()", "sin(x):\n Calculate sine.");
        add("sinh()", "sinh(x):\n Hyperbolic sin function.");
        add("sqrt()", "sqrt(x):\n Square root function.");
        add("tan()", "tan(x):\n Calculate tangent function.");
        add("tanh()", "tanh(x):\n Hyperbolic tan function.");
    }

    void functionList()
    {
        QFETCH(int, index);
        QFETCH(QString, insertion);
        QFETCH(QString, help);
        // value returns an empty string for an index beyond the list, so a list that is too short
        // fails the comparison instead of stopping the program.
        QCOMPARE(MyParser::functionsList().value(index), insertion);
        QCOMPARE(MyParser::explainFunction(index), help);
    }

    void functionListHas38Entries()
    {
        // The valid indexes run from 0 to 37. Those on either side must give an empty help text,
        // so -1 and 38 are the nearest ones to try.
        QCOMPARE(MyParser::functionsList().size(), 38);
        QVERIFY(MyParser::explainFunction(-1).isEmpty());
        QVERIFY(MyParser::explainFunction(38).isEmpty());
    }

    void values_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("value");
        QTest::newRow("pi") << "pi*2" << 6.283185307179586;
        QTest::newRow("Pi and PI") << "Pi+PI" << 6.283185307179586;
        // The order 2.9 is cut to 2, not rounded to 3, so the value is J_2(1.5).
        QTest::newRow("order truncated") << "bessel_jn(1.5, 2.9)" << 0.23208767214421477;
        // Gamma(2) * Gamma(3) / Gamma(5) = 1 * 2 / 24 = 1/12.
        QTest::newRow("beta") << "beta(2, 3)" << 1.0 / 12.0;
        // A pole gives NaN, while a result too large for a double, as in the next row, gives
        // infinity; neither throws.
        QTest::newRow("gamma at a pole") << "gamma(-1)" << qQNaN();
        QTest::newRow("gamma overflow") << "gamma(200)" << std::numeric_limits<double>::infinity();
        // The density contains exp(-40 * 40 / 2) = exp(-800), which is smaller than any positive
        // double, so the result is 0.
        QTest::newRow("erfz underflow") << "erfz(40)" << 0.0;
        QTest::newRow("if true") << "if(2 > 1, 5, 6)" << 5.0;
        QTest::newRow("if false") << "if(0, 5, 6)" << 6.0;
        // The natural logarithm of 100 is about 4.6; a decimal one would give 2.
        QTest::newRow("library log is natural") << "log(100)" << 4.605170185988092;
        QTest::newRow("library avg") << "avg(1, 2, 3)" << 2.0;
    }

    void values()
    {
        QFETCH(QString, formula);
        QFETCH(double, value);
        MyParser parser;
        parser.setExpression(formula);
        // A constant expression of a dialog field reads alike.
        for (const double result : {parser.Eval(), MyParser::constantValue(formula)}) {
            // NaN differs from itself, so it needs a test of its own. The other values are
            // compared exactly, without the tolerance of QCOMPARE, and 17 digits in the message
            // are enough to tell any two doubles apart.
            if (qIsNaN(value))
                QVERIFY2(qIsNaN(result), qPrintable(QString::number(result)));
            else
                QVERIFY2(result == value, qPrintable(QString::number(result, 'g', 17)));
        }
    }

    void errors_data()
    {
        QTest::addColumn<QString>("formula");
        // Scripts know e and E as constants, but here both are unknown names and therefore errors.
        QTest::newRow("no constant e") << "e";
        QTest::newRow("no constant E") << "E*2";
        QTest::newRow("no Lambert function") << "w0(1)";
        QTest::newRow("no data access") << "col(1)";
        QTest::newRow("unfinished") << "2+";
        QTest::newRow("wrong argument count") << "beta(1)";
    }

    void errors()
    {
        QFETCH(QString, formula);
        MyParser parser;
        parser.setExpression(formula);
        // The macro also fails if an exception of another type arrives, so a formula must be
        // refused with the parser's own error class.
        QVERIFY_EXCEPTION_THROWN(parser.Eval(), mu::ParserError);
        QVERIFY_EXCEPTION_THROWN(MyParser::constantValue(formula), mu::ParserError);
    }

    void variablesBoundByAddress()
    {
        MyParser parser;
        double x = 3;
        // The parser keeps the address and not the value, so x has to stay alive as long as
        // formulas using it are evaluated.
        parser.DefineVar("x", &x);
        parser.setExpression(QStringLiteral("x^2 + bessel_j0(0)"));
        // With x = 3 the sum is 9 + J_0(0) = 9 + 1 = 10.
        QCOMPARE(parser.Eval(), 10.0);
        // A plain assignment is enough; the formula is not set again, and 16 + 1 = 17 follows.
        x = 4;
        QCOMPARE(parser.Eval(), 17.0);
    }

    void overlongExpressionIsRefusedClearly()
    {
        MyParser parser;
        QString longest = QStringLiteral("1");
        // The text starts with one character and grows by two, so it stops at exactly 19999 = 1 +
        // 2 * 9999. That makes 10000 ones, hence the sum below.
        while (longest.size() < 19999)
            longest += QStringLiteral("+1");
        parser.setExpression(longest);
        QCOMPARE(parser.Eval(), 10000.0);

        try {
            // One more digit turns the last 1 into 11, so the formula stays well formed and only
            // its length of 20000 can be the reason for refusal. The exception has to come from
            // setExpression, before any Eval.
            parser.setExpression(longest + QLatin1Char('1'));
            // Reached only if nothing was thrown; without it the test would pass although the
            // limit had no effect.
            QFAIL("an expression of 20000 characters was taken");
        } catch (const mu::ParserError &error) {
            QCOMPARE(QString::fromStdString(error.GetMsg()),
                     QStringLiteral("The expression has 20000 characters, but at most 19999 "
                                    "are allowed."));
        }
    }
};

QTEST_GUILESS_MAIN(TestMyParser)
#include "tst_MyParser.moc"
