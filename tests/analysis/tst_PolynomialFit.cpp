/*
 * Checks polynomial fits of several orders, from the generated formula and parameter names to the
 * coefficients, the log, the drawn curve and the legend. Tests that fit data plot a small set into
 * m_layer, build a fit on that curve by its title, run it and compare what it stores or draws with
 * values worked out by hand or by a straight-line fit. InspectedFit wraps the fit class where a
 * test has to read the model, the covariance or the legend text, or set the coefficients itself. A
 * slot with rows gets them from the slot of the same name ending in _data, which Qt Test runs
 * first.
 */
#include "analysis/LinearFit.h"
#include "analysis/PolynomialFit.h"
#include "app/ApplicationWindow.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"

#include <QtTest>

#include <gsl/gsl_errno.h>

#include <cmath>

namespace {

using InspectedPolynomial = InspectedFit<PolynomialFit>;

// The tolerance is absolute, which suits the values compared here, all of moderate size. A NaN on
// either side makes the comparison false, so a fit that produced no number fails the test.
bool near(double actual, double expected)
{
    return std::fabs(actual - expected) < 1e-9;
}

} // namespace

// The tests count curves and expect an empty log or the name PolyFit1, so they need an empty layer
// and a new window at the start of each row, not what an earlier row left behind.
class TestPolynomialFit : public FitTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // GSL's default error handler aborts the process. With it off, a failing GSL call returns
        // its error code, and one bad fit cannot end the whole test run.
        gsl_set_error_handler_off();
        // The expected texts are written with a decimal point, so the locale is fixed here and not
        // taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void formulaAndParametersOfAnOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("parameters");

        // Order n has n + 1 parameters, a0 to an. The first power is written as x without an
        // exponent, and higher ones as x^2, x^3.
        QTest::newRow("constant") << 0 << "a0" << QStringList{"a0"};
        QTest::newRow("straight line") << 1 << "a0+a1*x" << QStringList{"a0", "a1"};
        QTest::newRow("cubic") << 3 << "a0+a1*x+a2*x^2+a3*x^3"
                               << QStringList{"a0", "a1", "a2", "a3"};
    }

    void formulaAndParametersOfAnOrder()
    {
        QFETCH(int, order);
        QFETCH(QString, formula);
        QFETCH(QStringList, parameters);
        QCOMPARE(PolynomialFit::generateFormula(order), formula);
        QCOMPARE(PolynomialFit::generateParameterList(order), parameters);
        // No curve is named here: the constructor alone has to set the model and the names, and
        // they must agree with the static generators checked above.
        InspectedPolynomial fit(m_main.get(), m_layer, order, false);
        QCOMPARE(fit.model(), formula);
        QCOMPARE(fit.names(), parameters);
        QCOMPARE(fit.objectName(), QStringLiteral("Poly"));
    }

    // Poisson errors weigh each y by 1/y: (1 + 1 + 1) / (1 + 1/2 + 1/6) = 1.8.
    void orderZeroFitsTheMean_data()
    {
        QTest::addColumn<bool>("poisson");
        QTest::addColumn<double>("mean");
        QTest::newRow("plain mean") << false << 3.0;
        QTest::newRow("weighted mean") << true << 1.8;
    }

    void orderZeroFitsTheMean()
    {
        QFETCH(bool, poisson);
        QFETCH(double, mean);
        // The plain mean is (1 + 2 + 6) / 3 = 3. None of the y values is zero, which the weights
        // 1/y depend on.
        plotCurveThrough(m_layer, {{0, 1}, {1, 2}, {2, 6}}, QStringLiteral("Counts"));
        InspectedPolynomial fit(m_main.get(), m_layer, QStringLiteral("Counts"), 0, false);
        // The error source has to be chosen before fit(), which uses the weights.
        if (poisson)
            QVERIFY(fit.setYErrorSource(Fit::PoissonErrors));
        QVERIFY(fit.fit());
        QCOMPARE(fit.results().size(), size_t(1));
        QVERIFY(near(fit.results()[0], mean));
        QVERIFY2(m_main->resultsLog().contains(QStringLiteral("\na0  = ")),
                 qPrintable(m_main->resultsLog()));
    }

    void tooFewPointsAreRefusedWhenTaken()
    {
        plotCurveThrough(m_layer, {{0, 1}, {1, 2}}, QStringLiteral("Pair"));
        // The recorder must exist before the fit does, because the refusal comes from the
        // constructor and not from fit().
        MessageBoxRecorder boxes;
        PolynomialFit fit(m_main.get(), m_layer, QStringLiteral("Pair"), 2, false);
        QCOMPARE(boxes.texts(),
                 QStringList{"Kelvaro - Error: You need at least 3 points in order to "
                             "perform this operation!"});
        // Order 2 has three coefficients and so needs three points. After the refusal fit()
        // returns false without a second box, the three results stay zero, and neither a curve nor
        // a log entry is added.
        QVERIFY(!fit.fit());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(fit.results(), (std::vector<double>{0, 0, 0}));
        QCOMPARE(m_layer->curves(), 1);
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    // The design matrix of order 1 is the straight line's: both fits agree, covariance and
    // chi-square included, weighted or not.
    void orderOneIsTheStraightLine_data()
    {
        QTest::addColumn<bool>("weighted");
        QTest::newRow("unweighted") << false;
        QTest::newRow("weighted") << true;
    }

    void orderOneIsTheStraightLine()
    {
        QFETCH(bool, weighted);
        // The points lie on no common line (y is 4 at both x = 1 and x = 2), so chi-square is not
        // zero and its comparison means something. The unequal numbers in the last list make the
        // weighted row a different problem from the unweighted one.
        QVERIFY(plotData({0, 1, 2, 3, 5}, {1, 4, 4, 7, 12}, {},
                         weighted ? Values{0.5, 1, 2, 0.25, 1} : Values{}));
        InspectedFit<LinearFit> line(m_main.get(), m_layer, QStringLiteral("Data_y"));
        line.fit();
        InspectedPolynomial polynomial(m_main.get(), m_layer, QStringLiteral("Data_y"), 1, false);
        polynomial.fit();

        QVERIFY(near(polynomial.chi2(), line.chi2()));
        for (size_t i = 0; i < 2; ++i) {
            QVERIFY(near(polynomial.results()[i], line.results()[i]));
            // The whole 2 by 2 matrix is compared, so the mixed terms of intercept and slope are
            // covered as well as the variances.
            for (size_t j = 0; j < 2; ++j)
                QVERIFY(near(polynomial.covarianceAt(i, j), line.covarianceAt(i, j)));
        }
        QVERIFY(near(polynomial.rSquare(), line.rSquare()));
    }

    void drawsThePolynomial()
    {
        // y = 1 + 2x - 0.5x^2
        plotCurveThrough(m_layer, {{0, 1}, {1, 2.5}, {2, 3}, {3, 2.5}, {4, 1}},
                         QStringLiteral("Arc"));
        PolynomialFit fit(m_main.get(), m_layer, QStringLiteral("Arc"), 2, false);
        // Three points spread evenly over the data's range 0 to 4 fall on x = 0, 2 and 4. At x = 2
        // the polynomial gives 1 + 4 - 2 = 3, at x = 4 it gives 1 + 8 - 8 = 1.
        fit.setGenerateFunction(true, 3);
        fit.fit();

        QVERIFY(near(fit.results()[0], 1.0));
        QVERIFY(near(fit.results()[1], 2.0));
        QVERIFY(near(fit.results()[2], -0.5));
        // The cast gives null both when no curve has this name and when the curve is of another
        // type; the check after it stops the test before the pointer is used.
        auto *fitted = dynamic_cast<FunctionCurve *>(m_layer->curve(QStringLiteral("PolyFit1")));
        QVERIFY(fitted);
        QCOMPARE(int(fitted->dataSize()), 3);
        const double expected[][2] = {{0, 1}, {2, 3}, {4, 1}};
        for (size_t i = 0; i < 3; ++i) {
            QVERIFY(near(fitted->sample(i).x(), expected[i][0]));
            QVERIFY(near(fitted->sample(i).y(), expected[i][1]));
        }
    }

    void legendWritesThePolynomial_data()
    {
        QTest::addColumn<std::vector<double>>("coefficients");
        QTest::addColumn<QString>("legend");

        // A negative coefficient brings its own minus sign, so no plus is written before 0.25.
        QTest::newRow("coefficient one left out")
            << std::vector<double>{1.5, 1, -0.25} << "Y=1.5+X-0.25X<sup>2</sup>";
        // The two rows lie on either side of the limit: 0.999994 rounds to 0.99999 at five
        // decimals and is written out, 1.000004 rounds to 1.00000 and is dropped.
        QTest::newRow("nearly one kept") << std::vector<double>{2, 0.999994} << "Y=2+0.999994X";
        QTest::newRow("one within five decimals left out")
            << std::vector<double>{2, 1.000004} << "Y=2+X";
        QTest::newRow("zero keeps its plus")
            << std::vector<double>{1, 0, 3} << "Y=1+0X+3X<sup>2</sup>";
        QTest::newRow("constant") << std::vector<double>{-4} << "Y=-4";
    }

    void legendWritesThePolynomial()
    {
        QFETCH(std::vector<double>, coefficients);
        QFETCH(QString, legend);
        // The order is one less than the number of coefficients, so a row needs at least one. No
        // fit is run: the coefficients are put in directly, which tests the wording apart from the
        // arithmetic.
        InspectedPolynomial fit(m_main.get(), m_layer, int(coefficients.size()) - 1, false);
        fit.setResults(coefficients);
        QCOMPARE(fit.legendInfo(), legend);
    }

    void legendIsAddedWhenAskedFor_data()
    {
        QTest::addColumn<bool>("withLegend");
        QTest::newRow("with legend") << true;
        QTest::newRow("without legend") << false;
    }

    void legendIsAddedWhenAskedFor()
    {
        QFETCH(bool, withLegend);
        plotCurveThrough(m_layer, {{0, 1}, {1, 3}, {2, 5}}, QStringLiteral("Line"));
        // The markers are counted beforehand, so that those already on the layer do not matter.
        const int markers = m_layer->textMarkerKeys().size();
        PolynomialFit fit(m_main.get(), m_layer, QStringLiteral("Line"), 1, withLegend);
        // Six digits hide the rounding left in the fitted 1 and 2, so the legend can be compared
        // as exact text. The precision must be set before fit(), which writes the legend.
        fit.setOutputPrecision(6);
        fit.fit();
        QCOMPARE(m_layer->textMarkerKeys().size(), markers + (withLegend ? 1 : 0));
        if (withLegend)
            QCOMPARE(m_layer->textMarker(m_layer->textMarkerKeys().last())->text(),
                     QStringLiteral("Y=1+2X"));
    }
};

// The fits work on a window and its layer, so this main function has to create an application
// object first.
QTEST_MAIN(TestPolynomialFit)
#include "tst_PolynomialFit.moc"
