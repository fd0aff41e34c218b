/*
 * Compares the derivatives a formula script computes for its variables with independent numerical
 * ones. A script is compiled in a shared scripting environment and given values for a, b and x,
 * then asked for a gradient by a and b. Evaluating the gradient returns the formula's value and
 * fills an array with one derivative per name, in the order the names were given. The numerical
 * check changes the script's variables, so it runs after the gradient has been evaluated and
 * restores each variable. Formulas that cannot be differentiated must yield no gradient at all.
 */
#include "scripting/FormulaGradient.h"
#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"

#include <QPointer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Values = std::vector<double>;

} // namespace

class TestFormulaGradient : public QObject
{
    Q_OBJECT

private:
    // Reference counted: init takes a reference and cleanup gives it back. The scripts of a test
    // are locals, so they are gone by the time cleanup runs.
    MuParserScripting *env = nullptr;

    // A script of \a code with a, b and x set to \a a, \a b and \a x.
    std::unique_ptr<MuParserScript> script(const QString &code, double a, double b, double x)
    {
        auto result =
            std::make_unique<MuParserScript>(env, code, nullptr, QStringLiteral("<test>"));
        result->setDouble(a, "a");
        result->setDouble(b, "b");
        result->setDouble(x, "x");
        return result;
    }

    // The derivative of \a code by \a name at the values set, by Richardson's extrapolation
    // of central differences: exact to about 1e-10 of the derivative for smooth formulas.
    static double difference(MuParserScript &script, const char *name, double at)
    {
        // Leaves the variable at the shifted value, so the caller has to put it back when done.
        const auto valueAt = [&](double v) {
            script.setDouble(v, name);
            return script.eval().toDouble();
        };
        // The step grows with the value but never falls below 1e-3: 0.005 at 5, and 0.001 at 0.3
        // or 0.
        const double h = 1e-3 * std::max(std::fabs(at), 1.0);
        const double coarse = (valueAt(at + h) - valueAt(at - h)) / (2 * h);
        // These two points lie h apart, not 2h, hence the different divisor.
        const double fine = (valueAt(at + h / 2) - valueAt(at - h / 2)) / h;
        // The next derivative, taken by the other variable, needs this one at its original value.
        script.setDouble(at, name);
        // Halving the step quarters the leading error, so this combination cancels it. For v^3 at
        // 1 with h = 0.001, coarse is 3.000001 and fine 3.00000025; (12.000001 - 3.000001) / 3
        // gives 3.
        return (4 * fine - coarse) / 3;
    }

private slots:
    void init()
    {
        env = new MuParserScripting(nullptr);
        env->incref();
    }

    void cleanup()
    {
        // Turns null when the object is destroyed. Since it is checked right after decref, the
        // environment must be deleted at once, and a reference still held elsewhere fails the
        // test.
        QPointer<ScriptingEnv> watch = env;
        env->decref();
        QVERIFY(!watch);
    }

    void derivativesFollowTheFormula_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("x");
        QTest::newRow("sum and product") << "a*x+b" << 2.0 << 1.0 << 3.0;
        QTest::newRow("constant factors and offsets") << "3*a-2+b/4-x*a+7-b" << 1.5 << 2.5 << 0.5;
        QTest::newRow("quotients") << "1/a+a/b-x/(a*b)" << 1.5 << 2.5 << 0.5;
        // The negative b matters: a power rule that goes through the logarithm of the base would
        // give no number here.
        QTest::newRow("powers of a variable") << "-a^2+b^3+a^4" << 1.5 << -0.7 << 0.0;
        QTest::newRow("powers of expressions") << "(a+x)^b+2^(a*b)+(a*b)^-0.5" << 1.5 << 0.7 << 0.5;
        QTest::newRow("exponential decay") << "b+a*exp(-x/b)" << 5.0 << 2.0 << 1.5;
        QTest::newRow("Rat43") << "a/((1+exp(b-0.76*x))^(1/1.28))" << 699.6 << 5.28 << 9.0;
        QTest::newRow("Bennett5") << "a*(b+x)^(-1/0.932)" << -2523.5 << 46.7 << 7.4;
        QTest::newRow("ENSO terms") << "a*cos(2*pi*x/b)+b*sin(2*pi*x/12)" << 1.5 << 44.3 << 7.0;
        QTest::newRow("logarithms and roots")
            << "sqrt(a)*ln(b)+log(a*b)+log10(a)+log2(b)" << 1.5 << 2.5 << 0.0;
        QTest::newRow("trigonometric") << "sin(a)*cos(b)+tan(a*b)" << 0.3 << 0.7 << 0.0;
        // The arguments, 0.375 and 0.625, stay inside the domain of asin and acos even when the
        // check shifts a and b.
        QTest::newRow("inverse trigonometric")
            << "asin(a/4)+acos(b/4)+atan(a*b)" << 1.5 << 2.5 << 0.0;
        QTest::newRow("hyperbolic") << "sinh(a)+cosh(b)+tanh(a-b)" << 1.5 << 0.5 << 0.0;
        QTest::newRow("inverse hyperbolic")
            << "asinh(a)+acosh(b+1)+atanh(a/4)" << 1.5 << 0.5 << 0.0;
        // The point lies away from every jump, so the differences never straddle one. Only
        // abs(a-b)*a contributes: with a below b its derivative by a is 0.7 - 1.5 = -0.8.
        QTest::newRow("steps") << "abs(a-b)*a+sign(a)+rint(b)+floor(a)+ceil(b)" << 1.5 << 2.2
                               << 0.0;
        QTest::newRow("error functions") << "erf(a)+erfc(b)+erfz(a)*b+erfq(b)" << 0.5 << 0.8 << 0.0;
        QTest::newRow("functions of two") << "pow(a,b)+mod(3*a,b)" << 1.5 << 2.5 << 0.0;
        // The shift of a is 0.0015, far too small to flip the condition, so both sides use the
        // same branch; b is not in it and its derivative is 0.
        QTest::newRow("condition true") << "a>1 ? a^2 : b" << 1.5 << 2.5 << 0.0;
        QTest::newRow("condition false") << "a>2 ? a^2 : b*a" << 1.5 << 2.5 << 0.0;
        QTest::newRow("if function") << "if(a<b, a*b, b)" << 1.5 << 2.5 << 0.0;
        // The arguments of min (1.5 and 6.25) and of max (3 and 2.5) are well apart, so the chosen
        // one does not change within a step.
        QTest::newRow("functions of many")
            << "sum(a,b,a*b)+avg(a,b)+min(a,b*b)+max(2*a,b)" << 1.5 << 2.5 << 0.0;
        // The chain rule has to pass through the assigned c = 3.75: by a it gives (2*3.75 + 2) *
        // 2.5 = 23.75.
        QTest::newRow("statements and assignments") << "c=a*b\nc^2+c*x" << 1.5 << 2.5 << 2.0;
        QTest::newRow("a constant") << "pi*2" << 1.5 << 2.5 << 0.0;
    }

    // The gradient gives the formula's own value and its derivatives by a and b.
    void derivativesFollowTheFormula()
    {
        QFETCH(QString, code);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, x);
        const std::unique_ptr<MuParserScript> formula = script(code, a, b, x);
        const std::unique_ptr<FormulaGradient> gradient = formula->gradient({"a", "b"});
        QVERIFY(gradient);
        double derivatives[2] = {0, 0};
        const double value = gradient->evaluate(derivatives);
        QCOMPARE(value, formula->eval().toDouble());
        // Each call restores its variable, so the second one starts from the original point again.
        const double expected[2] = {difference(*formula, "a", a), difference(*formula, "b", b)};
        for (int k = 0; k < 2; ++k)
            QVERIFY2(std::fabs(derivatives[k] - expected[k])
                         <= 1e-8 * std::max(std::fabs(expected[k]), 1.0),
                     qPrintable(QStringLiteral("d/d%1 = %2 instead of %3")
                                    .arg(QLatin1Char("ab"[k]))
                                    .arg(derivatives[k], 0, 'g', 17)
                                    .arg(expected[k], 0, 'g', 17)));
    }

    // Closed forms at one point, and the variables changed after the gradient was made.
    void derivativesAreExact()
    {
        const std::unique_ptr<MuParserScript> formula =
            script(QStringLiteral("b+a*exp(-x/b)"), 5, 2, 1.5);
        const std::unique_ptr<FormulaGradient> gradient = formula->gradient({"a", "b"});
        QVERIFY(gradient);
        // Changed after the gradient was made, so evaluate has to read the script's current
        // variables. With x = 3 and b = 2 the exponent is -1.5; the old x would give -0.75.
        formula->setDouble(3.0, "x");
        double derivatives[2] = {0, 0};
        const double value = gradient->evaluate(derivatives);
        QCOMPARE(value, 2 + 5 * std::exp(-1.5));
        QCOMPARE(derivatives[0], std::exp(-1.5));
        // By b the formula gives 1 + a*exp(-x/b)*x/b^2, and x/b^2 is 3/4 here.
        QCOMPARE(derivatives[1], 1 + 5 * std::exp(-1.5) * 3.0 / 4.0);
    }

    void formulasWithoutDerivativeHaveNone_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("special function") << "gamma(a)*b";
        QTest::newRow("syntax error") << "a*(b";
    }

    void formulasWithoutDerivativeHaveNone()
    {
        QFETCH(QString, code);
        const std::unique_ptr<MuParserScript> formula = script(code, 1.5, 2.5, 0.0);
        // The broken formula is expected to fail, so its error is kept from being reported; the
        // null result is what counts.
        formula->setEmitErrors(false);
        QVERIFY(!formula->gradient({"a", "b"}));
    }
};

QTEST_MAIN(TestFormulaGradient)
#include "tst_FormulaGradient.moc"
