/*
 * Fits straight lines to plotted points and compares intercept, slope and statistics with values
 * worked out by hand. A fit is built on a curve's title, optionally with a range, and fit() then
 * stores the results, adds a curve to the layer and writes a report if the window is set to do so.
 * Parameter 0 is the intercept and parameter 1 the slope throughout. Refused fits must leave the
 * results at zero and both the layer and the log as they were.
 */
#include "analysis/LinearFit.h"
#include "app/ApplicationWindow.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"
#include "plot2d/Graph.h"

#include <QSettings>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <cmath>
#include <memory>

namespace {

using InspectedLinearFit = InspectedFit<LinearFit>;

// The tolerance is absolute, which suits the small values compared here. NaN fails, since any
// comparison with it is false.
bool near(double actual, double expected)
{
    return std::fabs(actual - expected) < 1e-12;
}

} // namespace

class TestLinearFit : public FitTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        gsl_set_error_handler_off();
        // Fixes the default locale so that numbers formatted through it do not depend on the
        // machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The points (0, 1), (1, 4), (2, 4), (3, 7) lie about 1.3 + 1.8x with residuals whose
    // squares add up to 1.8. Without errors the covariance comes from that scatter; with
    // errors of 0.5, that is weights of 4, from the weights alone.
    void fitsInterceptAndSlope_data()
    {
        QTest::addColumn<bool>("weighted");
        QTest::addColumn<double>("chi2");
        QTest::addColumn<QVector<double>>("covariance");

        // The covariances are listed as (0, 0), (0, 1), (1, 1). The scatter is 1.8 / (4 - 2) = 0.9
        // and the squared distances of x from its mean 1.5 add up to 5, so the slope's variance is
        // 0.9 / 5 = 0.18.
        QTest::newRow("unweighted") << false << 1.8 << QVector<double>{0.63, -0.27, 0.18};
        // Each squared residual counts four times, so chi-square is 4 * 1.8 = 7.2. The slope's
        // variance is 1 / (4 * 5) = 0.05, whatever the scatter.
        QTest::newRow("weighted by 1/sigma^2")
            << true << 7.2 << QVector<double>{0.175, -0.075, 0.05};
    }

    void fitsInterceptAndSlope()
    {
        QFETCH(bool, weighted);
        QFETCH(double, chi2);
        QFETCH(QVector<double>, covariance);
        QVERIFY(plotData({0, 1, 2, 3}, {1, 4, 4, 7}, {},
                         weighted ? Values{0.5, 0.5, 0.5, 0.5} : Values{}));
        InspectedLinearFit fit(m_main.get(), m_layer, QStringLiteral("Data_y"));
        QVERIFY(fit.fit());

        QCOMPARE(fit.results().size(), size_t(2));
        QVERIFY(near(fit.results()[0], 1.3));
        QVERIFY(near(fit.results()[1], 1.8));
        QVERIFY(near(fit.chi2(), chi2));
        QVERIFY(near(fit.covarianceAt(0, 0), covariance[0]));
        QVERIFY(near(fit.covarianceAt(0, 1), covariance[1]));
        QVERIFY(near(fit.covarianceAt(1, 0), covariance[1]));
        QVERIFY(near(fit.covarianceAt(1, 1), covariance[2]));
        // The same in both rows: 1 - 1.8 / 18 without weights and 1 - 7.2 / 72 with them, because
        // equal weights cancel out.
        QVERIFY(near(fit.rSquare(), 0.9));
        QCOMPARE(m_layer->fitCurvesList().size(), 1);
    }

    void twoPointsGiveTheLineThroughThem()
    {
        plotCurveThrough(m_layer, {{1, 3}, {3, 7}}, QStringLiteral("Pair"));
        InspectedLinearFit fit(m_main.get(), m_layer, QStringLiteral("Pair"));
        fit.fit();
        QVERIFY(near(fit.results()[0], 1.0));
        QVERIFY(near(fit.results()[1], 2.0));
        // No degree of freedom is left to estimate the scatter from.
        QVERIFY(!std::isfinite(fit.covarianceAt(0, 0)));
    }

    void takesTheRangeItIsGiven()
    {
        plotCurveThrough(m_layer, {{0, 9}, {1, 3}, {2, 5}, {3, 7}, {4, 0}},
                         QStringLiteral("Kinked"));
        LinearFit fit(m_main.get(), m_layer, QStringLiteral("Kinked"), 0.5, 3.5);
        fit.fit();
        QVERIFY(near(fit.results()[0], 1.0));
        QVERIFY(near(fit.results()[1], 2.0));
        // The fourth line of the log names the first and last x that were used, not the limits 0.5
        // and 3.5.
        QCOMPARE(m_main->resultsLog().section('\n', 3, 3), QStringLiteral("From x = 1 to x = 3"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("curveTitle");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("no data taken")
            << QString()
            << QStringList{"Fit Error: You need at least 2 data points for this fit operation. "
                           "Operation aborted!"};
        // An unknown title shows no box, neither on construction nor in fit(), but the fit still
        // returns false.
        QTest::newRow("no such curve") << "Nowhere" << QStringList();
    }

    void refusals()
    {
        QFETCH(QString, curveTitle);
        QFETCH(QStringList, messages);
        plotCurveThrough(m_layer, {{1, 3}, {3, 7}}, QStringLiteral("Pair"));
        MessageBoxRecorder boxes;
        // An empty title stands for the constructor that takes no curve. The box recorder is
        // already at work, so messages from either constructor would be seen.
        std::unique_ptr<LinearFit> fit =
            curveTitle.isEmpty() ? std::make_unique<LinearFit>(m_main.get(), m_layer)
                                 : std::make_unique<LinearFit>(m_main.get(), m_layer, curveTitle);
        QVERIFY(!fit->fit());
        QCOMPARE(boxes.texts(), messages);
        QCOMPARE(fit->results(), (std::vector<double>{0, 0}));
        QCOMPARE(m_layer->curves(), 1);
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    void reportsOnlyWhenAskedFor_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("report") << true;
        QTest::newRow("no report") << false;
    }

    void reportsOnlyWhenAskedFor()
    {
        QFETCH(bool, write);
        // The setting is there only while the window is constructed, so it has to be read then.
        // Removing it straight afterwards keeps it from later tests.
        QSettings().setValue(QStringLiteral("Fitting/WriteResultsToLog"), write);
        ApplicationWindow main;
        QSettings().remove(QStringLiteral("Fitting"));
        plotCurveThrough(m_layer, {{1, 3}, {3, 7}}, QStringLiteral("Pair"));
        LinearFit fit(&main, m_layer, QStringLiteral("Pair"));
        fit.fit();
        QCOMPARE(
            main.resultsLog().contains(QStringLiteral("Linear Regression fit of dataset: Pair")),
            write);
        // The fit curve is drawn whether or not a report is written.
        QCOMPARE(m_layer->curves(), 2);
    }
};

QTEST_MAIN(TestLinearFit)
#include "tst_LinearFit.moc"
