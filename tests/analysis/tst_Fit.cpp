/*
 * Fits straight lines to a few points and checks the path through Fit: taking data, choosing the
 * errors that weight it, solving, and reporting. The order of calls matters: setDataFromCurve()
 * comes first, then setYErrorSource() and the solver's settings, then fit(). The subclass counts
 * curves instead of drawing them and writes a short report, so a test can tell from the count, the
 * log and the recorded message boxes how a fit ended. Expected parameters and errors come from
 * lines known exactly or from GSL's own linear fits.
 */
#include "analysis/Fit.h"
#include "analysis/FitData.h"
#include "app/ApplicationWindow.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"
#include "common/StraightLineFit.h"
#include "plot2d/Graph.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fit.h>

#include <cmath>
#include <vector>

namespace {

// Stands for an empty cell in the columns given to plotData().
constexpr double empty = std::nan("");

using Values = std::vector<double>;

// The straight-line fit that shows its insides and records what it draws and reports.
class LineFit : public InspectedFit<StraightLineFit>
{
public:
    // The name given here is only a label for the fit; the tests find their curves by the titles
    // of the plotted data.
    LineFit(ApplicationWindow *app, Graph *layer) : InspectedFit(app, layer, QStringLiteral("Line"))
    { }

    using Fit::setParameters;
    // Writes the member directly, so a test can also leave the fit with an empty formula.
    void setFormula(const QString &text) { formula = text; }
    // Returned by value, so a test can keep the errors from before a refused call and compare them
    // afterwards.
    Values sigma() const { return yErrors; }
    Values x() const { return xData; }
    ErrorSource errorSource() const { return yErrorSource; }
    QString errorDataset() const { return yErrorDataset; }

    // Gives the solvers a Jacobian that points uphill, so that no step they try goes down.
    void misleadTheSolvers()
    {
        // For a*x + b the derivatives are x and 1, so a point at x = 2 should give the row 2, 1
        // and gets -2, -1 instead. The lambda captures nothing, as it must to become a plain
        // function pointer; the points arrive through the data argument. Has to be set before
        // fit().
        functionDf = [](const gsl_vector *, void *data, gsl_matrix *J) {
            const auto *points = static_cast<const FitData *>(data);
            for (size_t i = 0; i < points->n; ++i) {
                gsl_matrix_set(J, i, 0, -points->X[i]);
                gsl_matrix_set(J, i, 1, -1.0);
            }
            return int(GSL_SUCCESS);
        };
    }

    int curvesDrawn = 0;

protected:
    // Counts the call and draws nothing, so the count says whether the fit went as far as its
    // curve.
    void generateFitCurve(const double *) override { ++curvesDrawn; }
    // Puts the first parameter, the number of iterations and GSL's text for the status on one
    // line. The tests format results()[0] through the same kind of arg() call, so the digits agree
    // when they search the log.
    QString logFitInfo(const double *par, int iterations, int status,
                       const QString &plotName) override
    {
        return QStringLiteral("%1 a=%2 after %3: %4\n")
            .arg(plotName)
            .arg(par[0])
            .arg(iterations)
            .arg(QString::fromLatin1(gsl_strerror(status)));
    }
};

} // namespace

// The helpers of the fixture fix the names used below: plotData() gives the curve "Data_y" with
// error bars "Data_yerr", plotExactLine() gives "Line1", and errorColumn() gives "Errors_e".
class TestFit : public FitTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Some tests make the solvers fail on purpose and expect the status in the report; GSL's
        // default handler would abort the program instead.
        gsl_set_error_handler_off();
        QLocale::setDefault(QLocale::c());
    }

    void refusesAnIncompleteSetUp_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");

        const QStringList ab{"a", "b"};
        QTest::newRow("no points")
            << 0 << ab << "a*x+b"
            << "You didn't specify a valid data set for this fit operation. Operation aborted!";
        QTest::newRow("no parameters")
            << 3 << QStringList() << "a*x+b"
            << "There are no parameters specified for this fit operation. Operation aborted!";
        // Two points suffice for the line's own two parameters, so the data is accepted. The third
        // parameter arrives later, and the shortage can only be noticed in fit().
        QTest::newRow("parameters defined after two points")
            << 2 << QStringList{"a", "b", "c"} << "a*x*x+b*x+c"
            << "You need at least 3 data points for this fit operation. Operation aborted!";
        QTest::newRow("empty formula")
            << 3 << ab << QString()
            << "You must specify a valid fit function first. Operation aborted!";
    }

    // A refusal has to come before any work is done: one box, the same results as before, no curve
    // and no report.
    void refusesAnIncompleteSetUp()
    {
        QFETCH(int, points);
        QFETCH(QStringList, parameters);
        QFETCH(QString, formula);
        QFETCH(QString, message);
        plotExactLine();
        LineFit fit(m_main.get(), m_layer);
        // With 0 points no curve is assigned at all. Otherwise the range ends half a step past the
        // last point wanted, for example at 2.5 for two points, so that no point sits on the edge.
        if (points)
            QVERIFY(fit.setDataFromCurve(QStringLiteral("Line1"), 0, points + 0.5));
        fit.setParameters(parameters);
        fit.setFormula(formula);
        const Values before = fit.results();

        MessageBoxRecorder boxes;
        QVERIFY(!fit.fit());
        QCOMPARE(boxes.texts(), QStringList{"Fit Error: " + message});
        QCOMPARE(fit.results(), before);
        QCOMPARE(fit.curvesDrawn, 0);
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    void defaultWeightsAreTheYErrorBars_data()
    {
        QTest::addColumn<bool>("xBars");
        QTest::addColumn<bool>("yBars");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<Values>("sigma");

        QTest::newRow("x and y error bars")
            << true << true << int(Fit::AssociatedErrors) << "Data_yerr" << Values{0.5, 0.25, 2};
        // Error bars in x do not weight the fit: the errors stay at 1 for each point, as if there
        // were no bars.
        QTest::newRow("x error bars only")
            << true << false << int(Fit::UnknownErrors) << QString() << Values{1, 1, 1};
        QTest::newRow("no error bars")
            << false << false << int(Fit::UnknownErrors) << QString() << Values{1, 1, 1};
    }

    void defaultWeightsAreTheYErrorBars()
    {
        QFETCH(bool, xBars);
        QFETCH(bool, yBars);
        // The enumerators travel through the test table as int, a type that QTest can store and
        // print without further registration.
        QFETCH(int, source);
        QFETCH(QString, dataset);
        QFETCH(Values, sigma);
        // The x errors are 9 throughout, a value not found among the y errors, so a mix-up of the
        // two would be visible.
        QVERIFY(plotData({1, 2, 3}, {3, 5, 7}, xBars ? Values{9, 9, 9} : Values{},
                         yBars ? Values{0.5, 0.25, 2} : Values{}));

        MessageBoxRecorder boxes;
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data_y")));
        QCOMPARE(int(fit.errorSource()), source);
        QCOMPARE(fit.errorDataset(), dataset);
        QCOMPARE(fit.sigma(), sigma);
        QVERIFY(boxes.boxes.isEmpty());
    }

    // The points may be sorted and cut to a range after they are read, so an error must be looked
    // up by the row its point was stored in and not by its position in the fit.
    void eachPointGetsTheErrorOfItsOwnRow_data()
    {
        QTest::addColumn<Values>("x");
        QTest::addColumn<Values>("errors");
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("from");
        QTest::addColumn<Values>("takenX");
        QTest::addColumn<Values>("sigma");

        // Each error is a tenth of its x, so a pair that does not belong together is easy to spot.
        // Sorted, 3, 1, 2 becomes 1, 2, 3 with errors 0.1, 0.2, 0.3.
        const Values x{3, 1, 2};
        const Values errors{0.3, 0.1, 0.2};
        for (const int source : {int(Fit::AssociatedErrors), int(Fit::CustomErrors)}) {
            const char *name = source == Fit::AssociatedErrors ? "error bars" : "error column";
            QTest::addRow("%s, sorted", name)
                << x << errors << source << 0.0 << Values{1, 2, 3} << Values{0.1, 0.2, 0.3};
            // From 1.5 on the points 2 and 3 remain. Errors counted from the start of the sorted
            // list would be 0.1 and 0.2 instead of 0.2 and 0.3.
            QTest::addRow("%s, first sorted point cut off", name)
                << x << errors << source << 1.5 << Values{2, 3} << Values{0.2, 0.3};
        }
        // The point with the empty cell stays in the fit with an error of 0, and the errors 0.3
        // and 0.4 do not move up by one row.
        QTest::newRow("error bars past an empty error cell")
            << Values{1, 2, 3, 4} << Values{0.1, empty, 0.3, 0.4} << int(Fit::AssociatedErrors)
            << 0.0 << Values{1, 2, 3, 4} << Values{0.1, 0, 0.3, 0.4};
    }

    void eachPointGetsTheErrorOfItsOwnRow()
    {
        QFETCH(Values, x);
        QFETCH(Values, errors);
        QFETCH(int, source);
        QFETCH(double, from);
        QFETCH(Values, takenX);
        QFETCH(Values, sigma);
        QVERIFY(plotData(x, x, {}, errors));

        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data_y"), from, 10));
        // Called after the data has been taken, because the rows to look up are known only then.
        QVERIFY(fit.setYErrorSource(Fit::ErrorSource(source), QStringLiteral("Data_yerr")));
        QCOMPARE(fit.x(), takenX);
        QCOMPARE(fit.sigma(), sigma);
    }

    void errorColumnMustCoverThePoints_data()
    {
        QTest::addColumn<Values>("column");
        QTest::addColumn<double>("from");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("taken");

        QTest::newRow("as many rows as points") << Values{0.1, 0.2, 0.3} << 0.0 << false << true;
        QTest::newRow("fewer rows than points") << Values{0.1, 0.2} << 0.0 << false << false;
        // Silent suppresses the box, not the refusal: the call still returns false.
        QTest::newRow("fewer rows than points, silent") << Values{0.1, 0.2} << 0.0 << true << false;
        // The last point of the range is stored in row 2, which the column does not reach.
        QTest::newRow("rows for as many points, not for theirs")
            << Values{0.1, 0.2} << 1.5 << false << false;
    }

    // A column that is too short must leave no trace: the errors keep their former values and the
    // name of the error dataset stays empty.
    void errorColumnMustCoverThePoints()
    {
        QFETCH(Values, column);
        QFETCH(double, from);
        QFETCH(bool, silent);
        QFETCH(bool, taken);
        QVERIFY(plotData({1, 2, 3}, {3, 5, 7}));
        errorColumn(column);
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data_y"), from, 10));
        const Values before = fit.sigma();

        MessageBoxRecorder boxes;
        // The name refers to the column made by errorColumn(), which belongs to no curve; the
        // source CustomErrors accepts such a column.
        QCOMPARE(fit.setYErrorSource(Fit::CustomErrors, QStringLiteral("Errors_e"), silent), taken);
        const QStringList refusal{"Error: The column Errors_e has less points than the fitted data "
                                  "set. Please choose another column!."};
        QCOMPARE(boxes.texts(), taken || silent ? QStringList() : refusal);
        QCOMPARE(fit.sigma(), taken ? column : before);
        QCOMPARE(fit.errorDataset(), taken ? QStringLiteral("Errors_e") : QString());
    }

    void errorSourcesThatFindNothing_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("no error bars")
            << int(Fit::AssociatedErrors) << QString()
            << QStringList{"Error: The curve Data_y has no associated Y error bars."};
        // A missing name or worksheet is refused without a box; only the missing error bars are
        // reported.
        QTest::newRow("no column name") << int(Fit::CustomErrors) << QString() << QStringList();
        QTest::newRow("no such worksheet")
            << int(Fit::CustomErrors) << "Nowhere_e" << QStringList();
    }

    void errorSourcesThatFindNothing()
    {
        QFETCH(int, source);
        QFETCH(QString, dataset);
        QFETCH(QStringList, messages);
        // The curve has x error bars, and these must not pass for the Y error bars asked for.
        QVERIFY(plotData({1, 2, 3}, {3, 5, 7}, {9, 9, 9}));
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data_y")));

        MessageBoxRecorder boxes;
        QVERIFY(!fit.setYErrorSource(Fit::ErrorSource(source), dataset));
        QCOMPARE(boxes.texts(), messages);
        QCOMPARE(fit.sigma(), (Values{1, 1, 1}));
    }

    // The error of a point is the square root of its y, so 4, 0 and -1 give 2, 0 and not-a-number.
    // The setting itself succeeds even so; it is the later fit that fails on such values.
    void poissonErrorsAreRootsOfY()
    {
        plotCurveThrough(m_layer, {{1, 4}, {2, 0}, {3, -1}}, QStringLiteral("Counts"));
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Counts")));

        QVERIFY(fit.setYErrorSource(Fit::PoissonErrors));
        QCOMPARE(fit.errorDataset(), QStringLiteral("Counts"));
        const Values sigma = fit.sigma();
        // Checked before the entries are read. They are compared one by one because a vector that
        // holds not-a-number does not equal even itself.
        QCOMPARE(sigma.size(), size_t(3));
        QCOMPARE(sigma[0], 2.0);
        QCOMPARE(sigma[1], 0.0);
        QVERIFY(std::isnan(sigma[2]));
    }

    void solversFitAnExactLine_data()
    {
        QTest::addColumn<int>("solver");
        QTest::addColumn<double>("accuracy");

        QTest::newRow("scaled Levenberg-Marquardt") << int(Fit::ScaledLevenbergMarquardt) << 1e-9;
        QTest::newRow("unscaled Levenberg-Marquardt")
            << int(Fit::UnscaledLevenbergMarquardt) << 1e-9;
        // The simplex works without derivatives and closes in less sharply, so R-square is given
        // more room.
        QTest::newRow("Nelder-Mead simplex") << int(Fit::NelderMeadSimplex) << 1e-6;
    }

    void solversFitAnExactLine()
    {
        QFETCH(int, solver);
        QFETCH(double, accuracy);
        plotExactLine();
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Line1")));
        QCOMPARE(int(fit.errorSource()), int(Fit::UnknownErrors));
        fit.setSolver(Fit::Solver(solver));

        fit.fit();
        // On an exact line the residuals vanish and R-square is 1. The line is 2x + 1, with the
        // slope as parameter 0 and the intercept as parameter 1.
        QVERIFY(std::fabs(fit.rSquare() - 1.0) < accuracy);
        QVERIFY(std::fabs(fit.results()[0] - 2.0) < 1e-2);
        QVERIFY(std::fabs(fit.results()[1] - 1.0) < 1e-2);
        QCOMPARE(fit.curvesDrawn, 1);
    }

    // The straight line has a covariance in closed form, which GSL's linear fits give.
    void covarianceAndErrorsOfTheParameters_data()
    {
        QTest::addColumn<int>("solver");
        QTest::addColumn<bool>("poisson");
        QTest::addColumn<bool>("scaled");

        for (const bool scaled : {false, true}) {
            const char *suffix = scaled ? ", scaled errors" : "";
            QTest::addRow("unknown errors%s", suffix)
                << int(Fit::ScaledLevenbergMarquardt) << false << scaled;
            // The Poisson rows use the unscaled solver, so both variants of Levenberg-Marquardt
            // are held against the closed form.
            QTest::addRow("Poisson errors%s", suffix)
                << int(Fit::UnscaledLevenbergMarquardt) << true << scaled;
            QTest::addRow("simplex, unknown errors%s", suffix)
                << int(Fit::NelderMeadSimplex) << false << scaled;
        }
    }

    void covarianceAndErrorsOfTheParameters()
    {
        QFETCH(int, solver);
        QFETCH(bool, poisson);
        QFETCH(bool, scaled);
        const double x[] = {0, 1, 2, 3, 4};
        // With equal weights the best line is 2.05x + 0.94 and chi-square is 0.147. All values are
        // above 0, as the weights 1/y of the Poisson rows require.
        const double y[] = {1, 2.9, 5.2, 6.8, 9.3};
        QVector<QPointF> points;
        for (int i = 0; i < 5; ++i)
            points << QPointF(x[i], y[i]);
        plotCurveThrough(m_layer, points, QStringLiteral("Noisy"));
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Noisy")));
        if (poisson)
            QVERIFY(fit.setYErrorSource(Fit::PoissonErrors));
        fit.setSolver(Fit::Solver(solver));
        // Far tighter than the comparisons below, so that stopping early does not show up as a
        // difference.
        fit.setTolerance(1e-12);
        fit.setScaleErrors(scaled);
        fit.fit();

        // gsl_fit_linear scales its covariance by chi-square per degree of freedom; the
        // weighted fit does not.
        double intercept, slope, cov00, cov01, cov11, chi2;
        double w[5];
        // A weight is 1 / sigma squared. With sigma the square root of y this is 1 / y, so y = 5.2
        // weighs about 0.192.
        for (int i = 0; i < 5; ++i)
            w[i] = poisson ? 1.0 / y[i] : 1.0;
        if (poisson)
            gsl_fit_wlinear(x, 1, w, 1, y, 1, 5, &intercept, &slope, &cov00, &cov01, &cov11, &chi2);
        else
            gsl_fit_linear(x, 1, y, 1, 5, &intercept, &slope, &cov00, &cov01, &cov11, &chi2);
        const double tolerance = solver == Fit::NelderMeadSimplex ? 1e-6 : 1e-9;
        // GSL puts the intercept first and the fit puts the slope first, so the indices cross
        // over: cov11 belongs to (0, 0) and cov00 to (1, 1).
        QVERIFY(std::fabs(fit.results()[0] - slope) < tolerance);
        QVERIFY(std::fabs(fit.results()[1] - intercept) < tolerance);
        QVERIFY(std::fabs(fit.chi2() - chi2) < tolerance);
        QVERIFY(std::fabs(fit.covarianceAt(0, 0) - cov11) < 1e-9);
        QVERIFY(std::fabs(fit.covarianceAt(0, 1) - cov01) < 1e-9);
        QVERIFY(std::fabs(fit.covarianceAt(1, 1) - cov00) < 1e-9);

        // Five points less two parameters leave 3 degrees of freedom, so for equal weights the
        // factor is 0.147 / 3 = 0.049. It enters errors() only; the covariance above is compared
        // without it in either case.
        const double scale = scaled ? chi2 / 3 : 1.0;
        QVERIFY(std::fabs(fit.errors()[0] - std::sqrt(cov11 * scale)) < 1e-9);
        QVERIFY(std::fabs(fit.errors()[1] - std::sqrt(cov00 * scale)) < 1e-9);

        double spread = 0.0;
        double mean = 0.0;
        double weights = 0.0;
        // The mean has to carry the same weights as the residuals, or R-square would be wrong for
        // the Poisson rows.
        for (int i = 0; i < 5; ++i) {
            mean += w[i] * y[i];
            weights += w[i];
        }
        mean /= weights;
        for (int i = 0; i < 5; ++i)
            spread += w[i] * (y[i] - mean) * (y[i] - mean);
        // For equal weights the spread about the mean 5.04 is 42.172, which gives 1 - 0.147 /
        // 42.172, about 0.9965.
        QVERIFY(std::fabs(fit.rSquare() - (1.0 - chi2 / spread)) < 1e-9);
    }

    // errors() must not go on returning values from an earlier fit or an earlier setting. A second
    // fit with other weights has to change them.
    void errorsFollowALaterFit()
    {
        plotCurveThrough(m_layer, {{0, 1}, {1, 2.9}, {2, 5.2}, {3, 6.8}}, QStringLiteral("Noisy"));
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Noisy")));
        fit.fit();
        const Values first = fit.errors();
        QVERIFY(fit.setYErrorSource(Fit::PoissonErrors));
        fit.fit();
        QVERIFY(fit.errors() != first);
        // No further fit() follows, so the change of scaling has to reach errors() by itself. Four
        // points less two parameters give the divisor 2.
        fit.setScaleErrors(true);
        QVERIFY(std::fabs(fit.errors()[0] - std::sqrt(fit.covarianceAt(0, 0) * fit.chi2() / 2))
                < 1e-12);
    }

    // The status column holds the texts of gsl_strerror(), which appear both in the box and in the
    // report. The curve count doubles as a flag: 1 for a fit that converged, 0 for one that did
    // not.
    void unconvergedFitKeepsTheParametersWithoutCurve_data()
    {
        QTest::addColumn<int>("solver");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("curves");
        QTest::addColumn<bool>("misled");

        QTest::newRow("converged")
            << int(Fit::ScaledLevenbergMarquardt) << 1000 << "success" << 1 << false;
        QTest::newRow("Levenberg-Marquardt at its limit")
            << int(Fit::ScaledLevenbergMarquardt) << 1 << "the iteration has not converged yet" << 0
            << false;
        QTest::newRow("simplex at its limit")
            << int(Fit::NelderMeadSimplex) << 2 << "the iteration has not converged yet" << 0
            << false;
        // The iteration limit is as high as in the converged row, so it is the reversed Jacobian
        // that ends this fit.
        QTest::newRow("Levenberg-Marquardt without progress")
            << int(Fit::ScaledLevenbergMarquardt) << 1000
            << "iteration is not making progress towards solution" << 0 << true;
    }

    // A fit that did not converge says so in a box as well as in the report.

    void unconvergedFitKeepsTheParametersWithoutCurve()
    {
        QFETCH(int, solver);
        QFETCH(int, limit);
        QFETCH(QString, status);
        QFETCH(int, curves);
        QFETCH(bool, misled);
        plotExactLine();
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Line1")));
        fit.setSolver(Fit::Solver(solver));
        fit.setMaximumIterations(limit);
        if (misled)
            fit.misleadTheSolvers();

        MessageBoxRecorder boxes;
        // fit() returns whether it converged, which must agree with a curve being drawn.
        QCOMPARE(fit.fit(), curves == 1);
        QCOMPARE(fit.curvesDrawn, curves);
        QCOMPARE(boxes.texts(), curves ? QStringList()
                                       : QStringList{"Fit Error: The fit did not converge: "
                                                     + status + ".\nNo fit curve was drawn."});
        const QString log = m_main->resultsLog();
        // The report is written for failed fits too and names the same parameter that results()
        // returns.
        QVERIFY2(log.contains(QStringLiteral(" a=%1 after ").arg(fit.results()[0])),
                 qPrintable(log));
        QVERIFY2(log.contains(status + '\n'), qPrintable(log));
        // Only a fit stopped by its limit has a known number of iterations. A misled solver gives
        // up at a point of its own, and a converged one needs fewer than allowed.
        if (curves == 0 && !misled)
            QVERIFY2(log.contains(QStringLiteral(" after %1: ").arg(limit)), qPrintable(log));
    }

    // With no tolerance to stop at, the solver goes on until the rounding of doubles keeps
    // it from improving: it is at the best point it can reach, and the fit has converged.
    void toleranceThatCannotBeReachedStillConverges_data()
    {
        QTest::addColumn<int>("solver");
        QTest::newRow("scaled") << int(Fit::ScaledLevenbergMarquardt);
        QTest::newRow("unscaled") << int(Fit::UnscaledLevenbergMarquardt);
    }

    void toleranceThatCannotBeReachedStillConverges()
    {
        QFETCH(int, solver);
        // These points lie on no line: even the best one leaves residuals of -0.3, 0.9, -0.9 and
        // 0.3, so chi-square stops at 1.8 and cannot reach 0.
        plotCurveThrough(m_layer, {{0, 1}, {1, 4}, {2, 4}, {3, 7}}, QStringLiteral("Noisy"));
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Noisy")));
        fit.setSolver(Fit::Solver(solver));
        fit.setTolerance(0);

        MessageBoxRecorder boxes;
        QVERIFY(fit.fit());
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(fit.curvesDrawn, 1);
        // The least-squares line 1.8x + 1.3, and the status in the report.
        QVERIFY(std::fabs(fit.results()[0] - 1.8) < 1e-12);
        QVERIFY(std::fabs(fit.results()[1] - 1.3) < 1e-12);
        const QString log = m_main->resultsLog();
        // GSL has a separate status for each of the three tolerances, and any of them counts as
        // having arrived at the best point.
        QVERIFY2(log.contains(QRegularExpression(QStringLiteral(
                     ": cannot reach the specified tolerance in (X|F|gradient)\n$"))),
                 qPrintable(log));
    }

    // Errors of 0 and not-a-number make residuals that are no numbers: no point is best.
    void resultsThatAreNoNumbersAreAFailure()
    {
        // The roots of -1 and 0 are not-a-number and 0, so the first point has no usable error and
        // the third would be divided by 0.
        plotCurveThrough(m_layer, {{0, -1}, {1, 4}, {2, 0}, {3, 7}}, QStringLiteral("Signs"));
        LineFit fit(m_main.get(), m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Signs")));
        QVERIFY(fit.setYErrorSource(Fit::PoissonErrors));

        MessageBoxRecorder boxes;
        QVERIFY(!fit.fit());
        QCOMPARE(boxes.texts(),
                 QStringList{"Fit Error: The fit ended with values that are not finite "
                             "numbers.\nNo fit curve was drawn."});
        QCOMPARE(fit.curvesDrawn, 0);
        // The attempt is still reported in the log, as it is for a fit that did not converge.
        QVERIFY(!m_main->resultsLog().isEmpty());
    }

    void reportGoesToTheLogOnlyWhenAskedFor()
    {
        // Written before the window is built, which is when it reads the setting, and removed
        // right after so that later windows see the defaults.
        QSettings().setValue(QStringLiteral("Fitting/WriteResultsToLog"), false);
        ApplicationWindow main;
        QSettings().remove(QStringLiteral("Fitting"));
        plotExactLine();
        LineFit fit(&main, m_layer);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Line1")));

        fit.fit();
        // Turning off the report must not turn off the curve.
        QCOMPARE(fit.curvesDrawn, 1);
        QVERIFY(main.resultsLog().isEmpty());
    }

    // The script is named after the fit's class, which means nothing to the user: the
    // message alone says what is wrong and where.
    void scriptErrorsShowTheMessageAlone()
    {
        LineFit fit(m_main.get(), m_layer);
        MessageBoxRecorder boxes;
        // The name and the line number are passed in but must not appear in the text. No data is
        // needed for this call, and the box belongs to the application window.
        fit.scriptError(QStringLiteral("Unexpected token"), QStringLiteral("LineFit"), 3);
        QCOMPARE(boxes.texts(), QStringList{"Input function error: Unexpected token"});
        QCOMPARE(boxes.boxes.first().parent, static_cast<QWidget *>(m_main.get()));
    }
};

// Supplies main() with an application object, which the windows and message boxes need, and runs
// the private slots as tests.
QTEST_MAIN(TestFit)
#include "tst_Fit.moc"
