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

    void storeCustomFitResults(const double *par) override
    {
        solved.assign(par, par + this->parameterCount);
        Model::storeCustomFitResults(par);
    }

    Values solved;
};

enum Kind { Decay, Growth, TwoTerms, ThreeTerms };

// What a test asks of a fit of any kind.
struct Probe {
    QString objectName;
    QString explanation;
    QString formula;
    QStringList names;
    QStringList explanations;
    Values guesses;
    Values results;
    Values curve;
};

template <class Model>
Probe probe(ExposedFit<Model> &fit, const Values &par)
{
    Probe seen{fit.objectName(), fit.explanationText(), fit.model(), fit.names(),
               fit.explanations(), fit.guesses(), {}, {}};
    if (!par.empty()) {
        fit.storeCustomFitResults(par.data());
        seen.results = fit.results();
        Values x(7);
        seen.curve.resize(7);
        fit.calculateFitCurveData(par.data(), x.data(), seen.curve.data());
    }
    return seen;
}

QVector<QPointF> pointsOf(const Values &x, double (*model)(double))
{
    QVector<QPointF> points;
    for (const double xi : x)
        points << QPointF(xi, model(xi));
    return points;
}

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
        plotCurveThrough(m_layer, pointsOf({0, 1, 2, 3, 4, 5, 6}, [](double) { return 1.0; }),
                         QStringLiteral("Seven"));
        const QString seven = QStringLiteral("Seven");
        switch (kind) {
        case Decay:
        case Growth: {
            ExposedFit<ExponentialFit> fit(m_main.get(), m_layer, seven, kind == Growth);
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
        gsl_set_error_handler_off();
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

        QTest::newRow("decay") << int(Decay) << "ExpDecay" << "Exponential decay" << "y0+A*exp(-x/t)"
                               << QStringList{"A", "t", "y0"}
                               << QStringList{"(amplitude)", "(e-folding time)", "(offset)"};
        QTest::newRow("growth") << int(Growth) << "ExpGrowth" << "Exponential growth" << "y0+A*exp(x/t)"
                                << QStringList{"A", "t", "y0"}
                                << QStringList{"(amplitude)", "(lifetime)", "(offset)"};
        QTest::newRow("two decays")
                << int(TwoTerms) << "ExpDecay" << "Exponential decay" << "A1*exp(-x/t1)+A2*exp(-x/t2)+y0"
                << QStringList{"A1", "t1", "A2", "t2", "y0"}
                << QStringList{"(first amplitude)", "(first lifetime)", "(second amplitude)",
                               "(second lifetime)", "(offset)"};
        QTest::newRow("three decays")
                << int(ThreeTerms) << "ExpDecay" << "Exponential decay"
                << "A1*exp(-x/t1)+A2*exp(-x/t2)+A3*exp(-x/t3)+y0"
                << QStringList{"A1", "t1", "A2", "t2", "A3", "t3", "y0"}
                << QStringList{"(first amplitude)", "(first lifetime)", "(second amplitude)",
                               "(second lifetime)", "(third amplitude)", "(third lifetime)", "(offset)"};
    }

    void texts()
    {
        QFETCH(int, kind);
        QFETCH(QString, objectName);
        QFETCH(QString, explanation);
        QFETCH(QString, formula);
        QFETCH(QStringList, names);
        QFETCH(QStringList, explanations);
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

        const auto exps = [](const Values &par) {
            Values y;
            for (int x = 0; x < 7; ++x) {
                double sum = 0.0;
                for (size_t k = 0; k + 1 < par.size(); k += 2)
                    sum += par[k] * std::exp(-par[k + 1] * x);
                y.push_back(sum + par.back());
            }
            return y;
        };
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("decay") << int(Decay) << Values{2, 0.5, 1} << Values{2, 2, 1}
                               << exps({2, 0.5, 1});
        QTest::newRow("growth") << int(Growth) << Values{2, -0.25, 1} << Values{2, 4, 1}
                                << exps({2, -0.25, 1});
        QTest::newRow("decay of rate 0") << int(Decay) << Values{2, 0, 1} << Values{2, inf, 1}
                                         << exps({2, 0, 1});
        QTest::newRow("two decays") << int(TwoTerms) << Values{1, 0.5, 2, 0.25, 3}
                                    << Values{1, 2, 2, 4, 3} << exps({1, 0.5, 2, 0.25, 3});
        QTest::newRow("three decays") << int(ThreeTerms) << Values{1, 0.5, 2, 0.25, 3, 0.125, 4}
                                      << Values{1, 2, 2, 4, 3, 8, 4}
                                      << exps({1, 0.5, 2, 0.25, 3, 0.125, 4});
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
        for (size_t i = 0; i < curve.size(); ++i)
            QVERIFY(std::fabs(fit.curve[i] - curve[i]) <= 1e-14 * std::fabs(curve[i]));
    }

    void growthConvergesToANegativeRate()
    {
        plotCurveThrough(m_layer, pointsOf(zeroToNine, [](double x) { return 2 * std::exp(x / 3); }),
                         QStringLiteral("Growth"));
        ExposedFit<ExponentialFit> fit(m_main.get(), m_layer, QStringLiteral("Growth"), true);
        const double start[] = {1.0, -0.2, 0.5};
        fit.setInitialGuesses(start);
        fit.setSolver(Fit::ScaledLevenbergMarquardt);
        fit.setTolerance(1e-10);
        fit.fit();

        QCOMPARE(fit.solved.size(), size_t(3));
        QVERIFY2(std::fabs(fit.solved[1] + 1.0 / 3) < 1e-8, qPrintable(QString::number(fit.solved[1], 'g', 17)));
        QVERIFY(std::fabs(fit.results()[0] - 2) < 1e-8);
        QVERIFY(std::fabs(fit.results()[1] - 3) < 1e-8);
        QVERIFY(std::fabs(fit.results()[2]) < 1e-8);
    }

    // The curve is drawn from the rates at the fitted x, and meets the exact data there.
    void decayCurveMeetsItsData()
    {
        const auto decay = [](double x) { return 5 * std::exp(-x / 2) + 1; };
        plotCurveThrough(m_layer, pointsOf(zeroToNine, decay), QStringLiteral("Decay"));
        ExposedFit<ExponentialFit> fit(m_main.get(), m_layer, QStringLiteral("Decay"), false);
        const double start[] = {4.0, 0.4, 0.8};
        fit.setInitialGuesses(start);
        fit.setTolerance(1e-10);
        fit.setGenerateFunction(false, 100);
        fit.fit();

        QVERIFY(std::fabs(fit.solved[1] - 0.5) < 1e-8);
        QVERIFY(std::fabs(fit.results()[1] - 2) < 1e-8);
        QCOMPARE(m_layer->fitCurvesList().size(), 1);
        const QwtPlotCurve *fitted = m_layer->fitCurvesList().first();
        QCOMPARE(int(fitted->dataSize()), 10);
        for (size_t i = 0; i < fitted->dataSize(); ++i) {
            QCOMPARE(fitted->sample(i).x(), zeroToNine[i]);
            QVERIFY(std::fabs(fitted->sample(i).y() - decay(zeroToNine[i])) < 1e-8);
        }
    }

    // The report and the parameters table show the time, beside the error of the rate.
    void timesAreShownWithTheErrorsOfTheRates()
    {
        const Values y{6.1, 4.0, 2.8, 2.1, 1.6, 1.45, 1.2, 1.18, 1.05, 1.1};
        QVector<QPointF> points;
        for (size_t i = 0; i < y.size(); ++i)
            points << QPointF(zeroToNine[i], y[i]);
        plotCurveThrough(m_layer, points, QStringLiteral("Noisy"));
        ExposedFit<ExponentialFit> fit(m_main.get(), m_layer, QStringLiteral("Noisy"), false);
        const double start[] = {4.0, 0.4, 0.8};
        fit.setInitialGuesses(start);
        fit.setTolerance(1e-10);
        fit.fit();

        // The covariance of the rates at the solution, scaled as for unknown errors.
        const Values ones(y.size(), 1.0);
        FitData data{10, 3, zeroToNine.data(), y.data(), ones.data(), nullptr};
        const gsl_vector_const_view solved = gsl_vector_const_view_array(fit.solved.data(), 3);
        const GslPointer<gsl_matrix> J(gsl_matrix_alloc(10, 3), gsl_matrix_free);
        const GslPointer<gsl_matrix> C(gsl_matrix_alloc(3, 3), gsl_matrix_free);
        exp_df(&solved.vector, &data, J.get());
        gsl_multifit_covar(J.get(), 0.0, C.get());
        const double rateError = std::sqrt(gsl_matrix_get(C.get(), 1, 1) * fit.chi2() / 7);
        QVERIFY(std::fabs(fit.errors()[1] - rateError) < 1e-9 * rateError);

        const double time = 1.0 / fit.solved[1];
        QCOMPARE(fit.results()[1], time);
        const QString line = QStringLiteral("t (e-folding time) = %1 +/- %2\n")
                                     .arg(QLocale().toString(time, 'g', 15),
                                          QLocale().toString(fit.errors()[1], 'g', 15));
        QVERIFY2(m_main->resultsLog().contains(line), qPrintable(m_main->resultsLog()));

        Table *parameters = fit.parametersTable(QStringLiteral("Parameters"));
        QVERIFY(parameters);
        QCOMPARE(parameters->column(0)->textAt(1), QStringLiteral("t"));
        QCOMPARE(parameters->column(1)->valueAt(1), time);
        QCOMPARE(parameters->column(2)->valueAt(1), std::sqrt(fit.covarianceAt(1, 1)));
    }

    void tooFewPointsAreRefusedWhenTaken_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("messages");

        const auto refusal = [](int needed) {
            return QStringList{"Kelvaro - Error: You need at least " + QString::number(needed)
                               + " points in order to perform this operation!"};
        };
        QTest::newRow("decay, 2 points") << int(Decay) << 2 << refusal(3);
        QTest::newRow("two decays, 4 points") << int(TwoTerms) << 4 << refusal(5);
        QTest::newRow("two decays, 5 points") << int(TwoTerms) << 5 << QStringList();
        QTest::newRow("three decays, 6 points") << int(ThreeTerms) << 6 << refusal(7);
        QTest::newRow("three decays, 7 points") << int(ThreeTerms) << 7 << QStringList();
    }

    void tooFewPointsAreRefusedWhenTaken()
    {
        QFETCH(int, kind);
        QFETCH(int, points);
        QFETCH(QStringList, messages);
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

QTEST_MAIN(TestExponentialFit)
#include "tst_ExponentialFit.moc"
