/*
 * Checks the table of functions offered in formulas: the order and content of its rows, the lookup
 * by name, and the values that formulas give once the functions are defined in a muParser parser.
 * The expected rows are listed by hand, so adding, moving or rewording an entry has to be repeated
 * here. Failures inside GSL are expected to come out as NaN, without reaching the error handler
 * that the program has installed.
 */
#include "scripting/MuParserFunctions.h"

#include <gsl/gsl_errno.h>
#include <muParser.h>

#include <QtTest>

namespace {

// Global because a GSL error handler is a plain function without a pointer to user data; the test
// that uses it sets it back to 0 first.
int gslErrorsSeen = 0;

// Returns after counting, unlike the default handler of GSL, which aborts the program, so a call
// that does reach it shows up as a failed comparison.
void countGslError(const char *, const char *, int, int)
{
    ++gslErrorsSeen;
}

} // namespace

class TestMuParserFunctions : public QObject
{
    Q_OBJECT

private slots:
    void rowsInOrder_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("argumentCount");
        QTest::addColumn<bool>("implemented");
        QTest::addColumn<QString>("description");

        // Counts the calls of add(), so the order of the lines below is the order required of the
        // table. A line put in between moves the expected index of all that follow.
        int row = 0;
        // With implemented set, the entry must carry a function pointer for its argument count;
        // without it, the three pointers must be null and the function is left to the parser
        // library.
        auto add = [&row](const char *name, int count, bool implemented, const char *text) {
            QTest::newRow(name) << row++ << QString::fromLatin1(name) << count << implemented
                                << QString::fromLatin1(text);
        };
        add("abs", 1, false, "abs(x):\n Absolute value of x.");
        add("acos", 1, false, "acos(x):\n Inverse cos function.");
        add("acosh", 1, false, "acosh(x):\n Hyperbolic inverse cos function.");
        add("asin", 1, false, "asin(x):\n Inverse sin function.");
        add("asinh", 1, false, "asinh(x):\n Hyperbolic inverse sin function.");
        add("atan", 1, false, "atan(x):\n Inverse tan function.");
        add("atanh", 1, false, "atanh(x):\n  Hyperbolic inverse tan function.");
        // A count of -1 stands for any number of arguments; the rows that use it have no function
        // of their own in the table.
        add("avg", -1, false, "avg(x,y,...):\n  Mean value of all arguments.");
        add("bessel_j0", 1, true,
            "bessel_j0(x):\n  Regular cylindrical Bessel function of zeroth order, J_0(x).");
        add("bessel_j1", 1, true,
            "bessel_j1(x):\n  Regular cylindrical Bessel function of first order, J_1(x).");
        add("bessel_jn", 2, true,
            "bessel_jn(double x, int n):\n Regular cylindrical Bessel function of order n, "
            "J_n(x).");
        add("bessel_jn_zero", 2, true,
            "bessel_jn_zero(double n, unsigned int s):\n s-th positive zero x_s of regular "
            "cylindrical Bessel function of order n, J_n(x_s)=0");
        add("bessel_y0", 1, true,
            "bessel_y0(x):\n Irregular cylindrical Bessel function of zeroth order, Y_0(x), "
            "for x>0.");
        add("bessel_y1", 1, true,
            "bessel_y1(x):\n Irregular cylindrical Bessel function of first order, Y_1(x), "
            "for x>0.");
        add("bessel_yn", 2, true,
            "bessel_yn(double x, int n):\n Irregular cylindrical Bessel function of order n, "
            "Y_n(x), for x>0.");
        add("beta", 2, true,
            "beta(a,b):\n Computes the Beta Function, B(a,b) = Gamma(a)*Gamma(b)/Gamma(a+b) "
            "for a > 0, b > 0.");
        add("ceil", 1, true,
            "ceil(x):\n Round to the next larger integer,\n smallest integer larger or equal "
            "to x.");
        add("cos", 1, false, "cos(x):\n Calculate cosine.");
        add("cosh", 1, false, "cosh(x):\n Hyperbolic cos function.");
        add("erf", 1, true, "erf(x):\n  The error function.");
        add("erfc", 1, true, "erfc(x):\n Complementary error function erfc(x) = 1 - erf(x).");
        add("erfz", 1, true, "erfz(x):\n The Gaussian probability density function Z(x).");
        add("erfq", 1, true,
            "erfq(x):\n The upper tail of the Gaussian probability function Q(x).");
        add("exp", 1, false, "exp(x):\n Exponential function: e raised to the power of x.");
        add("floor", 1, true,
            "floor(x):\n Round to the next smaller integer,\n largest integer smaller or equal "
            "to x.");
        add("gamma", 1, true,
            "gamma(x):\n Computes the Gamma function, subject to x not being a negative "
            "integer.");
        add("gammaln", 1, true,
            "gammaln(x):\n Computes the logarithm of the Gamma function, subject to x not a "
            "being negative integer. For x<0, log(|Gamma(x)|) is returned.");
        add("hazard", 1, true,
            "hazard(x):\n Computes the hazard function for the normal distribution h(x) = "
            "erfz(x)/erfq(x).");
        // The one row with three arguments, and so the one that expects a ternary function.
        add("if", 3, true, "if(e1, e2, e3):\n if e1 then e2 else e3.");
        add("ln", 1, false, "ln(x):\n Calculate natural logarithm log_e.");
        add("log", 1, false, "log(x):\n Calculate natural logarithm log_e.");
        add("log10", 1, false, "log10(x):\n Calculate decimal logarithm log_10.");
        add("log2", 1, false, "log2(x):\n Calculate binary logarithm log_2.");
        add("min", -1, false, "min(x,y,...):\n Calculate minimum of all arguments.");
        add("max", -1, false, "max(x,y,...):\n Calculate maximum of all arguments.");
        add("mod", 2, true, "mod(x,y):\n Calculate rest of integer division x/y,\n x modulo y.");
        add("pow", 2, true, "pow(x,y):\n Raise x to the power of y, x^y.");
        add("rint", 1, false, "rint(x):\n Round to nearest integer.");
        add("sign", 1, false, "sign(x):\n Sign function: -1 if x<0; 1 if x>0.");
        add("sin", 1, false, "sin(x):\n Calculate sine.");
        add("sinh", 1, false, "sinh(x):\n Hyperbolic sin function.");
        add("sqrt", 1, false, "sqrt(x):\n Square root function.");
        add("sum", -1, false, "sum(x,y,...):\n Calculate sum of all arguments.");
        add("tan", 1, false, "tan(x):\n Calculate tangent function.");
        add("tanh", 1, false, "tanh(x):\n Hyperbolic tan function.");
        add("w0", 1, true,
            "w0(x):\n Compute the principal branch of Lambert's W function, W_0(x).\n W is "
            "defined as a solution to the equation W(x)*exp(W(x))=x.\n For x<0, there are two "
            "real-valued branches; this function computes the one where W>-1 for x<0 (also "
            "see wm1(x)).");
        add("wm1", 1, true,
            "wm1(x):\n Compute the secondary branch of Lambert's W function, W_{-1}(x).\n W is "
            "defined as a solution to the equation W(x)*exp(W(x))=x.\n For x<0, there are two "
            "real-valued branches; this function computes the one where W<-1 for x<0. (also "
            "see w0(x)).");
    }

    void rowsInOrder()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, argumentCount);
        QFETCH(bool, implemented);
        QFETCH(QString, description);

        const FunctionEntry &entry = MuParserFunctions::table[row];
        QCOMPARE(QString::fromLatin1(entry.name), name);
        QCOMPARE(entry.argumentCount, argumentCount);
        // Together these three checks allow at most one pointer per entry: bessel_jn has just the
        // binary one, and abs, which is not implemented in the table, has none.
        QCOMPARE(entry.unaryFunction != nullptr, implemented && argumentCount == 1);
        QCOMPARE(entry.binaryFunction != nullptr, implemented && argumentCount == 2);
        QCOMPARE(entry.ternaryFunction != nullptr, implemented && argumentCount == 3);
        QCOMPARE(MuParserFunctions::description(name), description);
        // Compares addresses, so find() must return the entry in the table itself and not a copy;
        // it also proves that no earlier row has the same name.
        QCOMPARE(MuParserFunctions::find(name), &entry);
    }

    void tableEndsAfterItsRows()
    {
        // The rows take the indexes 0 to 46, and a null name at 47 marks the end. Whoever adds a
        // function must raise this index and the size below.
        QVERIFY(!MuParserFunctions::table[47].name);
        const QStringList names = MuParserFunctions::names();
        QCOMPARE(names.size(), 47);
        QCOMPARE(names.first(), QStringLiteral("abs"));
        QCOMPARE(names.last(), QStringLiteral("wm1"));
    }

    void lookupIsExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("capitals") << "BETA";
        QTest::newRow("library function left out") << "atan2";
        QTest::newRow("empty") << "";
    }

    void lookupIsExact()
    {
        QFETCH(QString, name);
        // The lookup, the description and the list of names have to agree that the name is
        // unknown; an unknown name gives a null pointer and an empty text.
        QVERIFY(!MuParserFunctions::find(name));
        QVERIFY(MuParserFunctions::description(name).isEmpty());
        QVERIFY(!MuParserFunctions::names().contains(name));
    }

    void valuesInFormulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("value");
        const double nan = qQNaN();
        QTest::newRow("mod positive") << "mod(7, 3)" << 1.0;
        // The rest takes the sign of the first argument: -7 is -2 * 3 - 1, so the result is -1 and
        // not 2.
        QTest::newRow("mod keeps the sign of x") << "mod(-7, 3)" << -1.0;
        QTest::newRow("ceil") << "ceil(-1.5)" << -1.0;
        QTest::newRow("floor") << "floor(-1.5)" << -2.0;
        QTest::newRow("pow") << "pow(2, 10)" << 1024.0;
        // Orders are cut, not rounded: 2.9 becomes 2, and the value is J_2(1.5).
        QTest::newRow("order truncated") << "bessel_jn(1.5, 2.9)" << 0.23208767214421477;
        // An order that no int can hold must give NaN instead of being converted.
        QTest::newRow("order out of range") << "bessel_jn(1.5, 1e300)" << nan;
        // The index 1.7 is cut to 1, the first zero. Zeros are counted from 1, so index 0 has no
        // answer, and a negative index must not turn into a large unsigned one.
        QTest::newRow("first zero of J0") << "bessel_jn_zero(0, 1.7)" << 2.4048255576957747;
        QTest::newRow("no zeroth zero") << "bessel_jn_zero(0, 0)" << nan;
        QTest::newRow("negative index") << "bessel_jn_zero(0, -1)" << nan;
        QTest::newRow("Y0 at its pole") << "bessel_y0(0)" << nan;
        // Gamma(2) * Gamma(3) / Gamma(5) is 1 * 2 / 24.
        QTest::newRow("beta") << "beta(2, 3)" << 1.0 / 12.0;
        QTest::newRow("gamma at a pole") << "gamma(-1)" << nan;
        // The result would be 199!, far above the largest double; the overflow is reported as NaN
        // and not as infinity. The underflow of erfz(40) is likewise NaN and not 0.
        QTest::newRow("gamma overflow") << "gamma(200)" << nan;
        QTest::newRow("gammaln of negative x") << "gammaln(-0.5)" << 1.2655121234846445;
        // The density at 0 is about 0.3989 and the upper tail 0.5, which gives 0.7979.
        QTest::newRow("hazard") << "hazard(0)" << 0.79788456080286541;
        QTest::newRow("erfz underflow") << "erfz(40)" << nan;
        QTest::newRow("w0") << "w0(1)" << 0.56714329040978384;
        // W_0 is real from -1/e, about -0.368, upwards, so -1 has no real value.
        QTest::newRow("w0 below its branch point") << "w0(-1)" << nan;
        QTest::newRow("if false") << "if(0, 2, 3)" << 3.0;
        QTest::newRow("if with a comparison") << "if(1 > 0, 5, 6)" << 5.0;
        QTest::newRow("library avg") << "avg(1, 2, 3)" << 2.0;
        QTest::newRow("library log is natural") << "log(100)" << 4.605170185988092;
    }

    void valuesInFormulas()
    {
        QFETCH(QString, formula);
        QFETCH(double, value);
        mu::Parser parser;
        // The functions must be known to the parser before the formula is evaluated; a fresh
        // parser per row keeps the rows independent.
        MuParserFunctions::defineFunctions(parser);
        parser.SetExpr(formula.toStdString());
        const double result = parser.Eval();
        // NaN is not equal to itself, so it gets its own check, which prints the number that came
        // instead. QCOMPARE compares doubles with a small relative tolerance, which the rounded
        // constants need.
        if (qIsNaN(value))
            QVERIFY2(qIsNaN(result), qPrintable(QString::number(result)));
        else
            QCOMPARE(result, value);
    }

    void gslFailuresLeaveTheErrorHandlerAlone()
    {
        gslErrorsSeen = 0;
        // Keeps the handler that was active, to be put back at the end.
        gsl_error_handler_t *previous = gsl_set_error_handler(countGslError);
        const FunctionEntry *gamma = MuParserFunctions::find(QStringLiteral("gamma"));
        // Calls the function straight from the table, without a parser, at a pole of Gamma where
        // GSL reports an error.
        QVERIFY(qIsNaN(gamma->unaryFunction(-1)));
        QCOMPARE(gslErrorsSeen, 0);
        // Setting a handler returns the one in force until then. This line thus restores the
        // earlier handler and proves that the call above left countGslError installed.
        QVERIFY(gsl_set_error_handler(previous) == &countGslError);
    }
};

// No widgets are involved, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestMuParserFunctions)
#include "tst_MuParserFunctions.moc"
