/*
 * Checks the fit of a formula given as text, at two levels. Some tests compile the formula and
 * call the residual, Jacobian and sum-of-squares functions directly at chosen parameters; others
 * run a whole fit() on a small curve and look at the results, the message boxes and the curves
 * left in the layer. In both cases the parameter list and the formula are set first, since
 * compiling and fitting work from them. A scripting environment whose formulas fail for part of
 * the parameter range shows how an evaluation error travels through the solvers.
 */
#include "analysis/NonLinearFit.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"
#include "plot2d/Graph.h"
#include "scripting/MuParserScript.h"
#include "scripting/MuParserScripting.h"
#include "scripting/ScriptingChangeEvent.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_nan.h>
#include <gsl/gsl_vector.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A formula script that cannot be evaluated while its variable "a" is negative.
class FailingWhereNegative : public MuParserScript
{
public:
    using MuParserScript::MuParserScript;

    QVariant eval() override
    {
        // The variable is read through a pointer, so "a" has to be defined in the script before it
        // is evaluated. The error is reported and an invalid QVariant returned, so the caller gets
        // no number it could mistake for a value.
        if (*variable("a") < 0) {
            reportError(QStringLiteral("a is negative"));
            return QVariant();
        }
        return MuParserScript::eval();
    }
};

class FailingEnvironment : public MuParserScripting
{
public:
    using MuParserScripting::MuParserScripting;

    // The environment decides which script class a formula becomes. Overriding this factory
    // therefore puts the failing evaluation into a fit without changing the fit itself.
    Script *newScript(const QString &code, QObject *context, const QString &name) override
    {
        return new FailingWhereNegative(this, code, context, name);
    }
};

// A user-formula fit whose formula script a test can make outside a solve.
class ExposedFit : public InspectedFit<NonLinearFit>
{
public:
    using InspectedFit<NonLinearFit>::InspectedFit;

    int minimumPoints() const { return minPoints; }
    bool failed() const { return initError; }
    // Takes the formula as it stands at the call, so setFormula() and setParametersList() come
    // first. The tests call this before using the residual, Jacobian or sum-of-squares functions
    // directly, because no solve has prepared the script for them.
    void compileFormula() { script = newScript(formula, this, QStringLiteral("NonLinearFit")); }
};

} // namespace

class TestNonLinearFit : public FitTest
{
    Q_OBJECT

private:
    // A fit of a*x+b over the line y = 2x + 1 through x = 0, 0.5, 1 weighted by \a sigma,
    // its formula ready to evaluate. The values stay small, so that the rounding of the
    // central differences stays below 1e-7.
    std::unique_ptr<ExposedFit> lineFit(const Values &sigma)
    {
        // The error column must exist before setYErrorSource() below looks it up by the name
        // "Errors_e". If that call refuses the column, the result is null, which the caller has to
        // check.
        errorColumn(sigma);
        plotCurveThrough(m_layer, {{0, 1}, {0.5, 2}, {1, 3}}, QStringLiteral("Line1"));
        auto fit = std::make_unique<ExposedFit>(m_main.get(), m_layer, QStringLiteral("Line1"));
        fit->setParametersList({"a", "b"});
        fit->setFormula(QStringLiteral("a*x+b"));
        if (!fit->setYErrorSource(Fit::CustomErrors, QStringLiteral("Errors_e")))
            return nullptr;
        fit->compileFormula();
        return fit;
    }

private slots:
    void initTestCase()
    {
        // GSL's default error handler aborts the process. With it off, failures come back as
        // status codes, which the tests below compare.
        gsl_set_error_handler_off();
        QLocale::setDefault(QLocale::c());
    }

    void setParametersListReplacesTheParameters()
    {
        ExposedFit fit(m_main.get(), m_layer);
        QCOMPARE(fit.objectName(), QStringLiteral("NonLinear"));
        QCOMPARE(fit.explanationText(), QStringLiteral("Non-linear"));
        fit.setParametersList({"a", "b", "c"});
        // The second list is shorter, so anything kept from the first would show: "c" among the
        // names, a third guess, or a minimum of 3 points instead of 2.
        fit.setParametersList({"a", "b"});
        QCOMPARE(fit.names(), QStringList({"a", "b"}));
        QCOMPARE(fit.guesses(), std::vector<double>({1.0, 1.0}));
        QCOMPARE(fit.minimumPoints(), 2);
    }

    void emptyParameterListIsRefused()
    {
        ExposedFit fit(m_main.get(), m_layer);
        fit.setParametersList({"a"});
        MessageBoxRecorder recorder;
        // The refusal sets the error flag but leaves the earlier list in place, so "a" is still
        // the parameter afterwards.
        fit.setParametersList({});
        QCOMPARE(recorder.texts(),
                 QStringList{"Fit Error: You must provide a list containing at least one parameter "
                             "for this type of fit. Operation aborted!"});
        QVERIFY(fit.failed());
        QCOMPARE(fit.names(), QStringList{"a"});
    }

    void jacobianIsNumericalAndWeighted_data()
    {
        QTest::addColumn<Values>("sigma");
        QTest::newRow("unit weights") << Values{1, 1, 1};
        QTest::newRow("per-point errors") << Values{0.5, 2, 4};
    }

    void jacobianIsNumericalAndWeighted()
    {
        QFETCH(Values, sigma);
        const std::unique_ptr<ExposedFit> fit = lineFit(sigma);
        QVERIFY(fit);
        const double at[] = {2.0, 1.0};
        // The view refers to the array without copying it, so the array has to live as long as the
        // view is used.
        const gsl_vector_const_view params = gsl_vector_const_view_array(at, 2);
        gsl_matrix *J = gsl_matrix_alloc(3, 2);
        QCOMPARE(fit->formulaJacobian(&params.vector, J), GSL_SUCCESS);
        for (size_t i = 0; i < 3; ++i) {
            // One row per point, one column per parameter. With x = 0.5 * i, the derivative of
            // a*x+b is x for a and 1 for b, each divided by the point's sigma. For the errors 0.5,
            // 2, 4 the row i = 1 is 0.5 / 2 = 0.25 and 1 / 2 = 0.5; the row i = 2 is 0.25 and
            // 0.25.
            QVERIFY(std::abs(gsl_matrix_get(J, i, 0) - 0.5 * double(i) / sigma[i]) < 1e-7);
            QVERIFY(std::abs(gsl_matrix_get(J, i, 1) - 1.0 / sigma[i]) < 1e-7);
        }
        gsl_matrix_free(J);
        gsl_vector *f = gsl_vector_alloc(3);
        QCOMPARE(fit->formulaResiduals(&params.vector, f), GSL_SUCCESS);
        // The parameters 2 and 1 are the line itself: at x = 1 the model gives 2 * 1 + 1 = 3, the
        // plotted value. These numbers are exact in binary, so the comparison with zero needs no
        // tolerance.
        QCOMPARE(gsl_vector_get(f, 2), 0.0);
        gsl_vector_free(f);
        QCOMPARE(fit->formulaSumOfSquares(&params.vector), 0.0);
    }

    // A parameter in the thousands beside ones near 1: each is stepped by its own scale, and
    // each derivative is taken with the other parameters at their values.
    void jacobianIsAccurateAtEveryScale()
    {
        const double x[] = {7.4, 9.1, 11.0};
        plotCurveThrough(m_layer, {{x[0], -34.8}, {x[1], -33.6}, {x[2], -31.0}},
                         QStringLiteral("Decay"));
        ExposedFit fit(m_main.get(), m_layer, QStringLiteral("Decay"));
        fit.setParametersList({"a", "b", "c"});
        fit.setFormula(QStringLiteral("a*(b+x)^(-1/c)"));
        fit.compileFormula();
        // The magnitudes run from about 1 to 2500. A single absolute step for all three would be
        // too coarse for c or lost in rounding for a.
        const double at[] = {-2523.5, 46.7, 0.932};
        const double a = at[0], b = at[1], c = at[2];
        const gsl_vector_const_view params = gsl_vector_const_view_array(at, 3);
        gsl_matrix *J = gsl_matrix_alloc(3, 3);
        QCOMPARE(fit.formulaJacobian(&params.vector, J), GSL_SUCCESS);
        for (size_t i = 0; i < 3; ++i) {
            const double g = std::pow(b + x[i], -1 / c);
            // The derivatives by a, b and c, worked out by hand from g = (b+x)^(-1/c). At x = 7.4
            // they are about 0.014, 0.69 and -160, which is why the tolerance below is relative to
            // each value and not absolute.
            const double exact[] = {g, -a * g / (c * (b + x[i])),
                                    a * g * std::log(b + x[i]) / (c * c)};
            for (size_t j = 0; j < 3; ++j) {
                const double numerical = gsl_matrix_get(J, i, j);
                QVERIFY2(std::fabs(numerical - exact[j]) < 1e-9 * std::fabs(exact[j]),
                         qPrintable(QStringLiteral("J(%1, %2) = %3 instead of %4")
                                        .arg(i)
                                        .arg(j)
                                        .arg(numerical, 0, 'g', 17)
                                        .arg(exact[j], 0, 'g', 17)));
            }
        }
        gsl_matrix_free(J);
    }

    void fitOfAFormulaDrawsItsCurve()
    {
        plotCurveThrough(m_layer, {{0, 1}, {1, 2}, {2, 5}, {3, 10}}, QStringLiteral("Square"));
        NonLinearFit fit(m_main.get(), m_layer, QStringLiteral("Square"));
        fit.setParametersList({"a", "c"});
        fit.setFormula(QStringLiteral("a*x^2+c"));
        fit.setGenerateFunction(true, 4);
        MessageBoxRecorder recorder;
        fit.fit();
        QCOMPARE(recorder.texts(), QStringList());
        QVERIFY(std::abs(fit.results()[0] - 1.0) < 1e-6);
        QVERIFY(std::abs(fit.results()[1] - 1.0) < 1e-6);
        QCOMPARE(m_layer->curves(), 2);
        // The generated curve has 4 points, so sample 3 is its last one, at x = 3, where x^2 + 1
        // gives 10.
        QVERIFY(std::abs(m_layer->curve(1)->sample(3).y() - 10.0) < 1e-6);
    }

    void formulaThatCannotBeFittedIsRefused_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown name")
            << QStringList{"a", "b"} << "a*exp(-x/q)"
            << "Input function error: Unexpected token \"q\" found at position 9.\na*exp(-x/q)";
        // The position is counted from 0 within the line that fails, not from the start of the
        // whole text: "q" is character 9 of "a*exp(-x/q)+c" although two definitions stand before
        // it. The message quotes the rest from that line on.
        QTest::newRow("unknown name after definitions")
            << QStringList{"a"} << "b=2.5\nc=b*2\na*exp(-x/q)+c"
            << "Input function error: Unexpected token \"q\" found at position 9.\na*exp(-x/q)+c";
        QTest::newRow("missing parenthesis")
            << QStringList{"a", "t"} << "a*exp(-x/t"
            << "Input function error: Missing parenthesis: the \"(\" at position 5 is not closed.\na*exp(-x/t";
        QTest::newRow("syntax error after a definition")
            << QStringList{"a", "b"} << "c=2\na*x +* b"
            << "Input function error: Unexpected operator \"*\" found at position 5\na*x +* b";
        // From here on the formulas are well formed and the parameter list is at fault: no valid
        // name, a name the formula language already uses, or a repeated one.
        QTest::newRow("parameter that is no name")
            << QStringList{"a", "0"} << "a*x"
            << "Fit Error: The parameter \"0\" is no name: a name begins with a letter or \"_\", "
               "followed by letters, digits and \"_\".";
        QTest::newRow("parameter named as a constant")
            << QStringList{"a", "pi"} << "a*x+pi"
            << "Fit Error: The parameter pi has the name of a constant of the formula language: "
               "please rename it.";
        QTest::newRow("parameter named x")
            << QStringList{"a", "x"} << "a*x"
            << "Fit Error: The parameter x would hide the variable x of the formula: please rename it.";
        QTest::newRow("parameter named twice") << QStringList{"a", "b", "a"} << "a*x+b"
                                               << "Fit Error: The parameter a is listed twice.";
    }

    // Refused before the solve, in one box that says where the formula the user wrote is
    // wrong: nothing is fitted, drawn or reported.
    void formulaThatCannotBeFittedIsRefused()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, formula);
        QFETCH(QString, message);
        plotCurveThrough(m_layer, {{0, 1}, {1, 2}, {2, 5}, {3, 10}, {4, 17}},
                         QStringLiteral("Square"));
        NonLinearFit fit(m_main.get(), m_layer, QStringLiteral("Square"));
        fit.setParametersList(parameters);
        fit.setFormula(formula);
        // The recorder starts after the setters, so the box it must hold comes from fit() itself.
        // Comparing the whole list also rules out a second box.
        MessageBoxRecorder recorder;
        QVERIFY(!fit.fit());
        QCOMPARE(recorder.texts(), QStringList{message});
        QCOMPARE(m_layer->curves(), 1);
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    // A linear model ends where the rounding keeps the solver from reaching the tolerance,
    // which is as good as it gets: the fit has converged.
    void linearFormulaConverges()
    {
        plotCurveThrough(m_layer, {{0, 1.1}, {1, 2.9}, {2, 5.2}, {3, 6.8}, {4, 9.1}},
                         QStringLiteral("Line"));
        NonLinearFit fit(m_main.get(), m_layer, QStringLiteral("Line"));
        fit.setParametersList({"a", "b"});
        fit.setFormula(QStringLiteral("a*x+b"));
        MessageBoxRecorder recorder;
        QVERIFY(fit.fit());
        QCOMPARE(recorder.texts(), QStringList());
        // numpy.polyfit(x, y, 1)
        QVERIFY(std::fabs(fit.results()[0] - 1.99) < 1e-9);
        // By hand: the means are 2 and 5.02, the slope is 19.9 / 10 = 1.99, and the offset is 5.02
        // - 1.99 * 2 = 1.04. The points do not lie on the line, so the residuals stay above zero
        // at the minimum.
        QVERIFY(std::fabs(fit.results()[1] - 1.04) < 1e-9);
        QCOMPARE(m_layer->curves(), 2);
    }

    void failingFormulaIsNeverAMinimum_data()
    {
        QTest::addColumn<int>("solver");
        QTest::newRow("simplex") << int(Fit::NelderMeadSimplex);
        QTest::newRow("Levenberg-Marquardt") << int(Fit::ScaledLevenbergMarquardt);
    }

    void failingFormulaIsNeverAMinimum()
    {
        QFETCH(int, solver);
        // The best line falls, where the formula fails.
        plotCurveThrough(m_layer, {{1, -3}, {2, -6}, {3, -9}, {4, -12}}, QStringLiteral("Fall"));
        ExposedFit fit(m_main.get(), m_layer, QStringLiteral("Fall"));
        auto *environment = new FailingEnvironment(m_main.get());
        ScriptingChangeEvent change(environment);
        // The event gives the fit the failing environment. It has to arrive before
        // compileFormula(), because the script is made by the environment the fit holds at that
        // moment.
        QCoreApplication::sendEvent(&fit, &change);
        fit.setParametersList({"a", "b"});
        fit.setFormula(QStringLiteral("a*x+b"));
        fit.setSolver(Fit::Solver(solver));
        // The data are y = -3x, so the minimum lies at a = -3. The simplex starts at a = 1, where
        // the formula evaluates, and meets the failure on its way down. Levenberg-Marquardt starts
        // at a = -1 and fails at its very first evaluation.
        const double start[] = {solver == Fit::NelderMeadSimplex ? 1.0 : -1.0, 0.0};
        fit.setInitialGuesses(start);

        MessageBoxRecorder recorder;
        fit.compileFormula();
        const gsl_vector_const_view failing = gsl_vector_const_view_array(start, 2);
        if (solver == Fit::NelderMeadSimplex) {
            const double negative[] = {-1.0, 0.0};
            const gsl_vector_const_view at = gsl_vector_const_view_array(negative, 2);
            // The simplex sees a single number and no status, so a failure has to look worse than
            // every finite sum. Zero or a partial sum would draw the search into the failing
            // region.
            QCOMPARE(fit.formulaSumOfSquares(&at.vector), GSL_POSINF);
        } else {
            gsl_vector *f = gsl_vector_alloc(4);
            // The residual function can return a status, so here the failure is passed on as an
            // error code instead of a value.
            QCOMPARE(fit.formulaResiduals(&failing.vector, f), GSL_EINVAL);
            gsl_vector_free(f);
        }
        fit.fit();
        QVERIFY(!recorder.texts().isEmpty());
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Input function error"));
        // A curve is drawn only for a solve that succeeded; it must stand where the formula
        // evaluates.
        if (m_layer->curves() == 2)
            QVERIFY(fit.results()[0] >= 0.0);
        // Having started where the formula fails, this solver has no valid point to report, so the
        // data curve must remain alone. The simplex may still end at a usable point with a >= 0.
        if (solver != Fit::NelderMeadSimplex)
            QCOMPARE(m_layer->curves(), 1);
    }
};

QTEST_MAIN(TestNonLinearFit)
#include "tst_NonLinearFit.moc"
