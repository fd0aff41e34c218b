/*
 * Checks the exponential fits with one, two and three terms, whose solver works with rates while
 * their results are given as times. Probes read texts, guesses, converted results and drawn curves
 * from a fit without solving, by handing it chosen solver parameters. Other tests run whole fits
 * on exact or noisy data and compare times, errors, covariances, report and parameters table with
 * reference values. Parameters are laid out throughout as pairs of amplitude and rate or time,
 * followed by the offset, so the times sit at the odd indices. Guesses, tolerance and output
 * precision are set before fit() is called.
 */
#include "analysis/ExponentialFit.h"
#include "analysis/FitData.h"
#include "analysis/FitModels.h"
#include "analysis/GslPointer.h"
#include "analysis/ThreeExpFit.h"
#include "analysis/TwoExpFit.h"
#include "app/ApplicationWindow.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "table/Table.h"

#include <QLocale>
#include <QPointF>
#include <QVector>
#include <QtTest>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlin.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Values = std::vector<double>;

// An exponential fit that keeps the solver's own parameters of its last solve, before they
// become the results, and draws its curve on request.
template <class Model>
class ExposedFit : public InspectedFit<Model>
{
public:
    using InspectedFit<Model>::InspectedFit;
    using Model::calculateFitCurveData;

    // Copies the parameters before the base class converts them, so a test can compare the rate in
    // solved with the time in results() after one and the same solve.
    void storeCustomFitResults(const double *par) override
    {
        // The pointer carries no length, so parameterCount sets how much is copied: 3, 5 or 7
        // values. The this-> is needed because the member comes from a base that depends on the
        // template parameter.
        solved.assign(par, par + this->parameterCount);
        Model::storeCustomFitResults(par);
    }

    // Stays empty until results have been stored, so its size also shows whether a solve got that
    // far.
    Values solved;
};

// Passed through the test tables as int, which Qt Test can store in a column without registering
// the enum.
enum Kind { Decay, Growth, TwoTerms, ThreeTerms };

// What a test asks of a fit of any kind.
struct Probe {
    // Holds copies of all it reports, so it outlives the fit it was taken from, which is a local
    // object in probeOf().
    QString objectName;
    QString explanation;
    QString formula;
    QStringList names;
    QStringList explanations;
    Values guesses;
    Values results;
    Values curve;
};

// Reads the texts and guesses first and, if there are solver parameters, plays the end of a solve:
// it stores them as results and draws the curve from the same values. No solver runs, so the
// expected numbers depend on the conversion alone.
template <class Model>
Probe probe(ExposedFit<Model> &fit, const Values &par)
{
    Probe seen{fit.objectName(),   fit.explanationText(), fit.model(), fit.names(),
               fit.explanations(), fit.guesses(),         {},          {}};
    if (!par.empty()) {
        fit.storeCustomFitResults(par.data());
        seen.results = fit.results();
        // Seven matches the number of points that probeOf() requests through
        // setGenerateFunction(). The buffers must be at least that long, since
        // calculateFitCurveData() receives bare pointers. The x values are not kept.
        Values x(7);
        seen.curve.resize(7);
        fit.calculateFitCurveData(par.data(), x.data(), seen.curve.data());
    }
    return seen;
}

// Takes a plain function pointer, so a lambda passed here must not capture anything.
QVector<QPointF> pointsOf(const Values &x, double (*model)(double))
{
    QVector<QPointF> points;
    for (const double xi : x)
        points << QPointF(xi, model(xi));
    return points;
}

// Shared abscissae of the longer data sets. Tests for short curves take the first few values, at
// most all ten.
const Values zeroToNine{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

class TestExponentialFit : public FitTest
{
    Q_OBJECT

private:
    // A fit of \a kind over the curve Seven through x = 0..6, given the solver's parameters
    // \a par when there are some.
    Probe probeOf(int kind, const Values &par = {})
    {
        // Seven points are the fewest that the fit with three terms accepts, so one curve serves
        // all the kinds. The y values do not matter, as nothing is solved.
        plotCurveThrough(m_layer, pointsOf({0, 1, 2, 3, 4, 5, 6}, [](double) { return 1.0; }),
                         QStringLiteral("Seven"));
        const QString seven = QStringLiteral("Seven");
        switch (kind) {
        case Decay:
        case Growth: {
            // The model is a template argument and cannot be chosen at run time, so each case
            // builds its own fit and returns the Probe before that fit is destroyed.
            ExposedFit<ExponentialFit> fit(m_main.get(), m_layer, seven, kind == Growth);
            // Seven points spread evenly over 0 to 6 fall on the whole numbers, which is where the
            // expected curves are calculated.
            fit.setGenerateFunction(true, 7);
            return probe(fit, par);
        }
        case TwoTerms: {
            ExposedFit<TwoExpFit> fit(m_main.get(), m_layer, seven);
            fit.setGenerateFunction(true, 7);
            return probe(fit, par);
        }
        default: {
            ExposedFit<ThreeExpFit> fit(m_main.get(), m_layer, seven);
            fit.setGenerateFunction(true, 7);
            return probe(fit, par);
        }
        }
    }

private slots:
    void initTestCase()
    {
        // GSL would otherwise abort the whole test program at its first error instead of returning
        // a status to the fit.
        gsl_set_error_handler_off();
        // Keeps the numbers in messages and reports independent of the machine's settings, with a
        // point as the decimal separator.
        QLocale::setDefault(QLocale::c());
    }

    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("explanations");

        QTest::newRow("decay") << int(Decay) << "ExpDecay"
                               << "Exponential decay"
                               << "y0+A*exp(-x/t)" << QStringList{"A", "t", "y0"}
                               << QStringList{"(amplitude)", "(e-folding time)", "(offset)"};
        // Growth differs from decay in the sign within the formula and in the wording for t,
        // although the two share one class and differ by a constructor flag.
        QTest::newRow("growth") << int(Growth) << "ExpGrowth"
                                << "Exponential growth"
                                << "y0+A*exp(x/t)" << QStringList{"A", "t", "y0"}
                                << QStringList{"(amplitude)", "(lifetime)", "(offset)"};
        QTest::newRow("two decays")
            << int(TwoTerms) << "ExpDecay"
            << "Exponential decay"
            << "A1*exp(-x/t1)+A2*exp(-x/t2)+y0" << QStringList{"A1", "t1", "A2", "t2", "y0"}
            << QStringList{"(first amplitude)", "(first lifetime)", "(second amplitude)",
                           "(second lifetime)", "(offset)"};
        QTest::newRow("three decays")
            << int(ThreeTerms) << "ExpDecay"
            << "Exponential decay"
            << "A1*exp(-x/t1)+A2*exp(-x/t2)+A3*exp(-x/t3)+y0"
            << QStringList{"A1", "t1", "A2", "t2", "A3", "t3", "y0"}
            << QStringList{"(first amplitude)", "(first lifetime)",  "(second amplitude)",
                           "(second lifetime)", "(third amplitude)", "(third lifetime)",
                           "(offset)"};
    }

    void texts()
    {
        QFETCH(int, kind);
        QFETCH(QString, objectName);
        QFETCH(QString, explanation);
        QFETCH(QString, formula);
        QFETCH(QStringList, names);
        QFETCH(QStringList, explanations);
        // Created before the fit, because refusals are already shown while the curve is being
        // taken over. An empty list proves that the seven points were accepted.
        const MessageBoxRecorder boxes;
        const Probe fit = probeOf(kind);
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(fit.objectName, objectName);
        QCOMPARE(fit.explanation, explanation);
        QCOMPARE(fit.formula, formula);
        QCOMPARE(fit.names, names);
        QCOMPARE(fit.explanations, explanations);
        // Every term starts at rate 1, time 1.
        QCOMPARE(fit.guesses, Values(size_t(names.size()), 1.0));
    }

    // The solver's rates become times in the results; the curve is drawn from the rates.
    void resultsHoldTimesAndCurvesUseRates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Values>("par");
        QTest::addColumn<Values>("results");
        QTest::addColumn<Values>("curve");

        // Calculates the expected curve at x = 0 to 6 independently of the fit classes. It adds
        // par[k] * exp(-par[k + 1] * x) for each pair and then the last element as offset.
        const auto exps = [](const Values &par) {
            Values y;
            for (int x = 0; x < 7; ++x) {
                double sum = 0.0;
                // The condition k + 1 < size stops before the lone offset: with three parameters
                // only k = 0 runs, with five k = 0 and 2.
                for (size_t k = 0; k + 1 < par.size(); k += 2)
                    sum += par[k] * std::exp(-par[k + 1] * x);
                y.push_back(sum + par.back());
            }
            return y;
        };
        const double inf = std::numeric_limits<double>::infinity();
        // The rates are powers of two up to their sign, so their reciprocals are exact and the
        // results can be compared without a tolerance: 1 / 0.5 is exactly 2.
        QTest::newRow("decay") << int(Decay) << Values{2, 0.5, 1} << Values{2, 2, 1}
                               << exps({2, 0.5, 1});
        // Growth is solved with the same exp(-rate * x) as decay, so its rate is negative and the
        // time is -1 / rate: -0.25 becomes 4.
        QTest::newRow("growth") << int(Growth) << Values{2, -0.25, 1} << Values{2, 4, 1}
                                << exps({2, -0.25, 1});
        // A rate of 0 has no finite time, so the result is infinity. The curve must stay finite
        // all the same: 2 * exp(0) + 1 = 3 at every x, which holds because it is drawn from the
        // rate.
        QTest::newRow("decay of rate 0")
            << int(Decay) << Values{2, 0, 1} << Values{2, inf, 1} << exps({2, 0, 1});
        QTest::newRow("two decays") << int(TwoTerms) << Values{1, 0.5, 2, 0.25, 3}
                                    << Values{1, 2, 2, 4, 3} << exps({1, 0.5, 2, 0.25, 3});
        QTest::newRow("three decays")
            << int(ThreeTerms) << Values{1, 0.5, 2, 0.25, 3, 0.125, 4}
            << Values{1, 2, 2, 4, 3, 8, 4} << exps({1, 0.5, 2, 0.25, 3, 0.125, 4});
    }

    void resultsHoldTimesAndCurvesUseRates()
    {
        QFETCH(int, kind);
        QFETCH(Values, par);
        QFETCH(Values, results);
        QFETCH(Values, curve);
        const MessageBoxRecorder boxes;
        const Probe fit = probeOf(kind, par);
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(fit.results, results);
        QCOMPARE(fit.curve.size(), curve.size());
        // A tolerance relative to each value leaves room for the last bits, which may differ with
        // the order in which the terms are added.
        for (size_t i = 0; i < curve.size(); ++i)
            QVERIFY(std::fabs(fit.curve[i] - curve[i]) <= 1e-14 * std::fabs(curve[i]));
    }

    void growthConvergesToANegativeRate()
    {
        plotCurveThrough(m_layer,
                         pointsOf(zeroToNine, [](double x) { return 2 * std::exp(x / 3); }),
                         QStringLiteral("Growth"));
        ExposedFit<ExponentialFit> fit(m_main.get(), m_layer, QStringLiteral("Growth"), true);
        // These are solver parameters, so the second one is a rate: -0.2 stands for a growth time
        // of 5. The data have the rate -1/3, and the fit must keep the negative sign on its way
        // there.
        const double start[] = {1.0, -0.2, 0.5};
        fit.setInitialGuesses(start);
        fit.setSolver(Fit::ScaledLevenbergMarquardt);
        fit.setTolerance(1e-10);
        fit.fit();

        // Guards the access to solved[1] below, which would be out of range if the fit had ended
        // without storing results.
        QCOMPARE(fit.solved.size(), size_t(3));
        QVERIFY2(std::fabs(fit.solved[1] + 1.0 / 3) < 1e-8,
                 qPrintable(QString::number(fit.solved[1], 'g', 17)));
        QVERIFY(std::fabs(fit.results()[0] - 2) < 1e-8);
        QVERIFY(std::fabs(fit.results()[1] - 3) < 1e-8);
        QVERIFY(std::fabs(fit.results()[2]) < 1e-8);
    }

    // The curve is drawn from the rates at the fitted x, and meets the exact data there.
    void decayCurveMeetsItsData()
    {
        // Has no capture, so it can be passed to pointsOf() as a function pointer and also be
        // called directly for the comparison at the end.
        const auto decay = [](double x) {
            return 5 * std::exp(-x / 2) + 1;
        };
        plotCurveThrough(m_layer, pointsOf(zeroToNine, decay), QStringLiteral("Decay"));
        ExposedFit<ExponentialFit> fit(m_main.get(), m_layer, QStringLiteral("Decay"), false);
        const double start[] = {4.0, 0.4, 0.8};
        fit.setInitialGuesses(start);
        fit.setTolerance(1e-10);
        // With false the fitted curve takes the x values of the data, and the 100 has no effect on
        // its size: the check below finds 10 points.
        fit.setGenerateFunction(false, 100);
        fit.fit();

        QVERIFY(std::fabs(fit.solved[1] - 0.5) < 1e-8);
        QVERIFY(std::fabs(fit.results()[1] - 2) < 1e-8);
        QCOMPARE(m_layer->fitCurvesList().size(), 1);
        const QwtPlotCurve *fitted = m_layer->fitCurvesList().first();
        QCOMPARE(int(fitted->dataSize()), 10);
        // The data are exact, so a fit that has converged leaves no residual, and every drawn
        // point must lie on the model. Drawing from the time 2 instead of the rate 0.5 would miss
        // by far.
        for (size_t i = 0; i < fitted->dataSize(); ++i) {
            QCOMPARE(fitted->sample(i).x(), zeroToNine[i]);
            QVERIFY(std::fabs(fitted->sample(i).y() - decay(zeroToNine[i])) < 1e-8);
        }
    }

    // Times, their errors and the rows and columns of the times in the covariance, against
    // scipy's curve_fit of the formulas in times (y0+A*exp(-x/t) and the like): the errors
    // scaled by chi-square per degree of freedom for unknown errors, the Poisson errors as
    // absolute errors.
    void timesCarryTheirOwnErrors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Values>("x");
        QTest::addColumn<Values>("y");
        QTest::addColumn<bool>("poisson");
        QTest::addColumn<Values>("start");
        QTest::addColumn<Values>("results");
        QTest::addColumn<Values>("errors");
        // Holds the covariance rows of the times one after another, each over all the parameters:
        // one row of 3 values, two rows of 5 or three rows of 7.
        QTest::addColumn<Values>("timeRows");

        const Values x21{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        const Values twoDecays{5.5,    3.8112, 2.8429, 2.2628, 1.9124, 1.6577, 1.5009,
                               1.3887, 1.2404, 1.1443, 1.0866, 1.0148, 0.9494, 0.8757,
                               0.8472, 0.8208, 0.7439, 0.7297, 0.6728, 0.6602, 0.6273};
        // The middle value of the time row is the variance of t and equals the square of its
        // error: 0.0405357 squared is 0.00164314. Errors and covariance therefore carry the same
        // scaling by chi-square.
        QTest::newRow("decay") << int(Decay) << zeroToNine
                               << Values{6.1, 4.0, 2.8, 2.1, 1.6, 1.45, 1.2, 1.18, 1.05, 1.1}
                               << false << Values{4, 2.5, 0.8}
                               << Values{5.067375403588352, 1.9005174028539618, 1.0258738435934174}
                               << Values{0.0436915378890942, 0.040535662745573235,
                                         0.025756851308524974}
                               << Values{-1.597966013903664e-06, 0.0016431399542228538,
                                         -0.0007798631127047689};
        QTest::newRow("growth")
            << int(Growth) << zeroToNine
            << Values{2.1, 2.9, 3.8, 5.2, 7.1, 9.3, 12.8, 17.0, 23.1, 31.2} << false
            << Values{2, 3, 0} << Values{2.0760879097336575, 3.324413433269387, 0.06355144623818604}
            << Values{0.06070820028993061, 0.03355385684446608, 0.11046227985882796}
            << Values{0.0020251768173853027, 0.0011258613091389231, -0.003370178228420024};
        // The covariance of t1 and t2, 0.0291912, appears twice: as the fourth value of the first
        // row and as the second value of the other row.
        QTest::newRow("two decays")
            << int(TwoTerms) << x21 << twoDecays << false << Values{3, 1.5, 2, 8, 0.5}
            << Values{3.210116718135919, 1.5720271432896076, 1.924520247880536, 10.02075177511785,
                      0.36657269930942915}
            << Values{0.07914958424786586, 0.04102359755770482, 0.04409103863183346,
                      0.8319715660701108, 0.045331445287810766}
            << Values{0.0029210156134083453, 0.001682935556576525,  -0.00165440311482747,
                      0.029191201678641213,  -0.001436542510790145, 0.06307024644196317,
                      0.029191201678641213,  -0.0276252275141452,   0.6921766867491527,
                      -0.03695525798038995};
        // The data are the same as in the row before. Taking the Poisson errors as absolute makes
        // the errors far larger, and the weights also shift the results slightly, with t1 going
        // from 1.5720 to 1.5671.
        QTest::newRow("two decays, Poisson errors")
            << int(TwoTerms) << x21 << twoDecays << true << Values{3, 1.5, 2, 8, 0.5}
            << Values{3.2031640566683532, 1.5670684148781082, 1.929271568802571, 9.950409978318142,
                      0.36971229964767377}
            << Values{7.113945936005112, 4.431906949139763, 4.408514301385217, 66.94346816094256,
                      3.407518808131987}
            << Values{25.399738105686378, 19.64179920583332,   -18.089817536854056,
                      248.5844115799323,  -11.456705386259134, 443.5543731819374,
                      248.5844115799323,  -247.62056766615237, 4481.42792941513,
                      -223.89004253849268};
        Values x41;
        for (int i = 0; i <= 40; ++i)
            x41.push_back(i);
        QTest::newRow("three decays")
            << int(ThreeTerms) << x41
            << Values{7.70017, 4.33726, 3.10478, 2.52731, 2.18932, 1.9463,  1.76255,
                      1.60493, 1.48007, 1.35806, 1.28181, 1.1928,  1.12619, 1.05993,
                      1.00338, 0.9579,  0.91475, 0.86864, 0.83131, 0.80084, 0.76094,
                      0.72783, 0.70946, 0.67797, 0.64715, 0.62955, 0.60947, 0.58524,
                      0.56426, 0.55346, 0.54029, 0.51807, 0.4998,  0.49052, 0.47802,
                      0.45948, 0.45092, 0.44126, 0.42347, 0.40946, 0.40483}
            << false << Values{4, 0.8, 2, 4, 1.5, 20, 0.2}
            << Values{3.9840481634761353, 0.8034320247460855, 1.9204153441739167,
                      3.8254891764984182, 1.5636486334366866, 18.202376703727428,
                      0.2319492988308706}
            << Values{0.04227555715778584, 0.007969947208011996, 0.03292505520256767,
                      0.1494422400359599,  0.042122140140828115, 0.8171302008567662,
                      0.014287350061428285}
            << Values{0.00031451877503185517, 6.35200584984982e-05,    -2.315139331041689e-05,
                      0.0009688716911635968,  -0.00023461051383276375, 0.003937251986903699,
                      -6.086350810142915e-05, 0.005866053541077425,    0.0009688716911635968,
                      0.0020440380763277794,  0.022332983106965458,    -0.006129853740344513,
                      0.11125915760858177,    -0.0018009404025051327,  0.0253603942411667,
                      0.003937251986903699,   0.019151709244956402,    0.11125915760858177,
                      -0.03309127859821119,   0.6677017651522191,      -0.011489136166738087};
    }

    void timesCarryTheirOwnErrors()
    {
        QFETCH(int, kind);
        QFETCH(Values, x);
        QFETCH(Values, y);
        QFETCH(bool, poisson);
        QFETCH(Values, start);
        QFETCH(Values, results);
        QFETCH(Values, errors);
        // The expected errors test the conversion as well: with t = 1 / k, a small change of k
        // moves t by t squared times as much, so the solver's error of a rate is not the error of
        // the time.
        QFETCH(Values, timeRows);
        QVector<QPointF> points;
        for (size_t i = 0; i < x.size(); ++i)
            points << QPointF(x[i], y[i]);
        plotCurveThrough(m_layer, points, QStringLiteral("Noisy"));
        const QString title = QStringLiteral("Noisy");
        // The tests from here on use the public interface alone, so a pointer to the common base
        // Fit can hold any of the three classes.
        std::unique_ptr<Fit> fit;
        if (kind == Decay || kind == Growth)
            fit = std::make_unique<ExponentialFit>(m_main.get(), m_layer, title, kind == Growth);
        else if (kind == TwoTerms)
            fit = std::make_unique<TwoExpFit>(m_main.get(), m_layer, title);
        else
            fit = std::make_unique<ThreeExpFit>(m_main.get(), m_layer, title);
        // The solver starts from rates.
        for (size_t i = 1; i + 1 < start.size(); i += 2)
            start[i] = (kind == Growth ? -1.0 : 1.0) / start[i];
        fit->setInitialGuesses(start.data());
        if (poisson)
            QVERIFY(fit->setYErrorSource(Fit::PoissonErrors));
        // Much tighter than the 1e-6 used for comparison below, so that what is left of the
        // iteration does not show in the results.
        fit->setTolerance(1e-12);
        // Must be set before fit(), which writes the report. Seventeen significant digits identify
        // a double, so the report can be searched for the exact text of the results.
        fit->setOutputPrecision(17);
        MessageBoxRecorder boxes;
        QVERIFY(fit->fit());
        QCOMPARE(boxes.texts(), QStringList());

        // The tolerance scales with the expected value, so an expected 0 would demand equality.
        // That is why the covariances below are measured in another way.
        const auto near = [](double value, double expected, double relative) {
            return std::fabs(value - expected) <= relative * std::fabs(expected);
        };
        for (size_t i = 0; i < results.size(); ++i) {
            QVERIFY2(near(fit->results()[i], results[i], 1e-6),
                     qPrintable(QString::number(fit->results()[i], 'g', 17)));
            QVERIFY2(near(fit->errors()[i], errors[i], 1e-5),
                     qPrintable(QString::number(fit->errors()[i], 'g', 17)));
        }
        Matrix *covariance = fit->covarianceMatrix(QStringLiteral("Covariance"));
        QVERIFY(covariance);
        const int p = int(results.size());
        // Visits the rows 1, 3 and 5 as far as the fit has them and leaves out the offset's row.
        // The index k runs on across rows, in step with the way timeRows is stored.
        for (int row = 1, k = 0; row + 1 < p; row += 2) {
            for (int column = 0; column < p; ++column, ++k) {
                // Against the scale of the two parameters: a covariance near 0 is as exact.
                const double expected = timeRows[size_t(k)];
                // For decay the covariance of t and A is about -1.6e-6, while the product of their
                // errors is about 1.8e-3. The allowed deviation is then 1.8e-8 instead of an
                // unreachable 1.6e-11.
                const double scale = errors[size_t(row)] * errors[size_t(column)];
                QVERIFY2(std::fabs(covariance->cell(row, column) - expected) <= 1e-5 * scale,
                         qPrintable(QStringLiteral("(%1, %2): %3")
                                        .arg(row)
                                        .arg(column)
                                        .arg(covariance->cell(row, column), 0, 'g', 17)));
                // Checks the columns of the times as well: converting the rows alone would leave
                // the matrix asymmetric.
                QCOMPARE(covariance->cell(column, row), covariance->cell(row, column));
            }
        }

        // The report and the parameters table show the first time with its own error.
        const QString line = QStringLiteral(" = %1 +/- %2\n")
                                 .arg(QLocale().toString(fit->results()[1], 'g', 17),
                                      QLocale().toString(fit->errors()[1], 'g', 17));
        QVERIFY2(m_main->resultsLog().contains(line), qPrintable(m_main->resultsLog()));
        Table *parameters = fit->parametersTable(QStringLiteral("Parameters"));
        QVERIFY(parameters);
        // Row 1 is the second parameter, the first time. Column 1 of the table holds the values
        // and column 2 the errors.
        QCOMPARE(parameters->column(1)->valueAt(1), fit->results()[1]);
        QVERIFY(near(parameters->column(2)->valueAt(1), errors[1], 1e-5));
    }

    void tooFewPointsAreRefusedWhenTaken_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("messages");

        // Builds the complete expected text. The number needed is the number of parameters: 3, 5
        // or 7.
        const auto refusal = [](int needed) {
            return QStringList{"Kelvaro - Error: You need at least " + QString::number(needed)
                               + " points in order to perform this operation!"};
        };
        QTest::newRow("decay, 2 points") << int(Decay) << 2 << refusal(3);
        QTest::newRow("two decays, 4 points") << int(TwoTerms) << 4 << refusal(5);
        // As many points as parameters are enough, although that leaves no degrees of freedom. The
        // pair of rows with 4 and 5 points fixes the limit from both sides.
        QTest::newRow("two decays, 5 points") << int(TwoTerms) << 5 << QStringList();
        QTest::newRow("three decays, 6 points") << int(ThreeTerms) << 6 << refusal(7);
        QTest::newRow("three decays, 7 points") << int(ThreeTerms) << 7 << QStringList();
    }

    void tooFewPointsAreRefusedWhenTaken()
    {
        QFETCH(int, kind);
        QFETCH(int, points);
        QFETCH(QStringList, messages);
        // The first points of the shared abscissae, at most seven here. The range from 0 to 10
        // given to the constructors includes them all, so the count is not reduced any further.
        plotCurveThrough(m_layer,
                         pointsOf(Values(zeroToNine.cbegin(), zeroToNine.cbegin() + points),
                                  [](double x) { return std::exp(-x); }),
                         QStringLiteral("Short"));
        const QString title = QStringLiteral("Short");
        MessageBoxRecorder boxes;
        std::unique_ptr<Fit> fit;
        if (kind == Decay)
            fit = std::make_unique<ExponentialFit>(m_main.get(), m_layer, title, 0, 10, false);
        else if (kind == TwoTerms)
            fit = std::make_unique<TwoExpFit>(m_main.get(), m_layer, title, 0, 10);
        else
            fit = std::make_unique<ThreeExpFit>(m_main.get(), m_layer, title, 0, 10);
        // Checked before fit() is called, which shows that the refusal comes from the constructor.
        QCOMPARE(boxes.texts(), messages);
        if (messages.isEmpty())
            return;

        // A refused fit does nothing when run.
        fit->fit();
        QCOMPARE(boxes.texts(), messages);
        QVERIFY(m_layer->fitCurvesList().isEmpty());
        QVERIFY(m_main->resultsLog().isEmpty());
    }
};

// The class uses Q_OBJECT inside a source file, so the generated moc code has to be included
// below, after the class is complete.
QTEST_MAIN(TestExponentialFit)
#include "tst_ExponentialFit.moc"
