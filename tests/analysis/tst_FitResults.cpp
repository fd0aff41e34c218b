/*
 * Runs straight-line fits on data plotted in a layer and checks what a finished fit leaves behind:
 * the curve, the legend, the results log, the parameter table and the covariance matrix. A test
 * plots points, builds a fit on the layer, sets its options, calls fit() and then reads the
 * results from the layer, the application window or the fit itself; the options have to be set
 * before fit(). LinearFit serves where the numbers are known in closed form, StraightLineFit where
 * the model comes as callbacks or an iterative solver has to report.
 */
#include "analysis/LinearFit.h"
#include "app/ApplicationWindow.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"
#include "common/StraightLineFit.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"

#include <QLocale>
#include <QPen>
#include <QRegularExpression>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <cmath>

namespace {

using InspectedLinearFit = InspectedFit<LinearFit>;

// Makes \a locale the default while it lives, then goes back to the tests' own.
struct DefaultLocale {
    // setDefault() acts on the whole process. The destructor runs even when a failed QCOMPARE
    // returns early, so later tests get their decimal point back; it sets the locale of
    // initTestCase(), not the one found before. The object needs a name, or it would end within
    // its own statement.
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

// In the reports the rule of 86 dashes stands before Chi^2/doF and the one of 87 after R^2, so the
// two cannot be swapped.
const QString dashes86(86, QLatin1Char('-'));
const QString dashes87(87, QLatin1Char('-'));

} // namespace

// The fitted curve, the legend, the report and the tables of a finished fit. The points
// (0, 1), (1, 4), (2, 4), (3, 7) give the line 1.3 + 1.8x with chi-square 1.8, R² 0.9 and,
// from the scatter, the covariance [[0.63, -0.27], [-0.27, 0.18]].
class TestFitResults : public FitTest
{
    Q_OBJECT

private:
    // The means are 1.5 and 4, and the sums of squares and products about them are 5 for x and 9
    // for xy, so the slope is 9/5 = 1.8 and the intercept 4 - 1.8*1.5 = 1.3. The residuals 0.3,
    // 0.9, 0.9 and 0.3 in size give 1.8, or 0.9 for each of the two degrees of freedom. The slope
    // variance is then 0.9/5 = 0.18, and the intercept variance 0.9*(1/4 + 1.5*1.5/5) = 0.63.
    void plotNoisyLine()
    {
        plotCurveThrough(m_layer, {{0, 1}, {1, 4}, {2, 4}, {3, 7}}, QStringLiteral("Noisy"));
    }

    // The layer's curves registered as fit results, by title.
    QStringList fitCurveTitles() const
    {
        QStringList titles;
        for (const QwtPlotCurve *fitted : m_layer->fitCurvesList())
            titles << fitted->title().text();
        return titles;
    }

    static QVector<QPointF> samples(const QwtPlotCurve *curve)
    {
        QVector<QPointF> points;
        for (size_t i = 0; i < curve->dataSize(); ++i)
            points << curve->sample(i);
        return points;
    }

    static void compareFuzzy(const QVector<QPointF> &actual, const QVector<QPointF> &expected)
    {
        // Guards the indexing below. A failure here returns from this helper alone: the test is
        // marked as failed, but the calling function runs on. The tolerance is absolute because a
        // relative one would be useless for coordinates of 0.
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i)
            QVERIFY2(std::fabs(actual[i].x() - expected[i].x()) < 1e-12
                         && std::fabs(actual[i].y() - expected[i].y()) < 1e-12,
                     qPrintable(QStringLiteral("point %1: (%2, %3)")
                                    .arg(i)
                                    .arg(actual[i].x())
                                    .arg(actual[i].y())));
    }

private slots:
    void initTestCase()
    {
        gsl_set_error_handler_off();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void fitCurvesTakeTheNextFreeTitle_data()
    {
        QTest::addColumn<bool>("userCurve");
        QTest::addColumn<int>("fits");
        QTest::addColumn<QStringList>("titles");

        QTest::newRow("first fit") << false << 1 << QStringList{"LinearFit1"};
        QTest::newRow("second fit") << false << 2 << QStringList{"LinearFit1", "LinearFit2"};
        QTest::newRow("after a function curve named LinearFit1")
            << true << 1 << QStringList{"LinearFit2"};
    }

    void fitCurvesTakeTheNextFreeTitle()
    {
        QFETCH(bool, userCurve);
        QFETCH(int, fits);
        QFETCH(QStringList, titles);
        plotNoisyLine();
        // This curve occupies the title but is not expected in fitCurvesList(), so the single fit
        // is listed as LinearFit2 alone.
        if (userCurve)
            QVERIFY(m_layer->addFunctionCurve(m_main.get(), FunctionCurve::Normal, {"x"}, "x",
                                              {0, 1}, 10, QStringLiteral("LinearFit1")));
        // The fit object ends with each pass while its curve stays on the layer, which is why the
        // second run finds LinearFit1 taken.
        for (int run = 0; run < fits; ++run) {
            LinearFit fit(m_main.get(), m_layer, QStringLiteral("Noisy"));
            fit.fit();
        }
        QCOMPARE(fitCurveTitles(), titles);
        for (const QwtPlotCurve *fitted : m_layer->fitCurvesList())
            QVERIFY(dynamic_cast<const FunctionCurve *>(fitted));
    }

    void functionCurveSpansTheFittedX_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QVector<QPointF>>("expected");

        // The points are spread evenly over the x of the data, both ends included: four give a
        // step of (3 - 0) / (4 - 1) = 1, and x = 1 gives 1.3 + 1.8 = 3.1. A single point sits at
        // the start.
        QTest::newRow("two points") << 2 << QVector<QPointF>{{0, 1.3}, {3, 6.7}};
        QTest::newRow("four points")
            << 4 << QVector<QPointF>{{0, 1.3}, {1, 3.1}, {2, 4.9}, {3, 6.7}};
        QTest::newRow("one point") << 1 << QVector<QPointF>{{0, 1.3}};
    }

    void functionCurveSpansTheFittedX()
    {
        QFETCH(int, points);
        QFETCH(QVector<QPointF>, expected);
        plotNoisyLine();
        LinearFit fit(m_main.get(), m_layer, QStringLiteral("Noisy"));
        fit.setGenerateFunction(true, points);
        fit.setColor(2);
        fit.fit();

        QCOMPARE(m_layer->curves(), 2);
        auto *fitted = dynamic_cast<FunctionCurve *>(m_layer->curve(1));
        QVERIFY(fitted);
        QCOMPARE(m_layer->fitCurvesList(), QList<QwtPlotCurve *>{fitted});
        compareFuzzy(samples(fitted), expected);
        QCOMPARE(fitted->functionType(), int(FunctionCurve::Normal));
        // The range stays that of the data, 0 to 3, even when a single point is generated.
        QCOMPARE(fitted->rangeStart(), 0.0);
        QCOMPARE(fitted->rangeEnd(), 3.0);
        QCOMPARE(fitted->pen(),
                 QPen(ColorBox::color(2), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }

    // The models of callbacks have no curve code of their own: the residuals give the curve.
    void modelCallbacksGiveTheCurve()
    {
        plotExactLine();
        StraightLineFit fit(m_main.get(), m_layer, QStringLiteral("Line"));
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Line1")));
        fit.setGenerateFunction(true, 5);
        fit.fit();

        auto *fitted = dynamic_cast<FunctionCurve *>(m_layer->curve(QStringLiteral("LineFit1")));
        QVERIFY(fitted);
        // The line is 2x + 1 over x from 1 to 3. Five points are (3 - 1) / 4 = 0.5 apart, so the
        // second is x = 1.5 with y = 4.
        compareFuzzy(samples(fitted), {{1, 3}, {1.5, 4}, {2, 5}, {2.5, 6}, {3, 7}});
    }

    void withoutFunctionTheCurveIsOnAHiddenTable()
    {
        // Stored out of order: the fitted x are the sorted ones.
        plotCurveThrough(m_layer, {{2, 4}, {0, 1}, {3, 7}, {1, 4}}, QStringLiteral("Noisy"));
        LinearFit fit(m_main.get(), m_layer, QStringLiteral("Noisy"));
        // The count of 100 has no effect without a function: the table gets four rows, one for
        // each data point.
        fit.setGenerateFunction(false, 100);
        fit.fit();

        Table *result = m_main->table(QStringLiteral("Linear1"));
        QVERIFY(result);
        QVERIFY(m_main->hidden(result));
        QCOMPARE(result->windowLabel(), QStringLiteral("Linear Regression of Noisy"));
        QCOMPARE(result->numRows(), 4);
        QCOMPARE(m_layer->curves(), 2);
        auto *fitted = dynamic_cast<DataCurve *>(m_layer->curve(1));
        QVERIFY(fitted);
        QCOMPARE(fitted->table(), result);
        QCOMPARE(m_layer->fitCurvesList(), QList<QwtPlotCurve *>{fitted});
        compareFuzzy(samples(fitted), {{0, 1.3}, {1, 3.1}, {2, 4.9}, {3, 6.7}});
    }

    void numbersFollowTheLocaleButNotInFormulas_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("legend");

        QTest::newRow("decimal point")
            << QLocale(QLocale::English, QLocale::UnitedStates)
            << "Dataset: Noisy\nFunction: A*x+B\n\nChi^2/doF = 0.9\nR^2 = 0.9\n"
               "B = 1.3 +/- 0.793725\nA = 1.8 +/- 0.424264\n";
        QTest::newRow("decimal comma")
            << QLocale(QLocale::German, QLocale::Germany)
            << "Dataset: Noisy\nFunction: A*x+B\n\nChi^2/doF = 0,9\nR^2 = 0,9\n"
               "B = 1,3 +/- 0,793725\nA = 1,8 +/- 0,424264\n";
    }

    void numbersFollowTheLocaleButNotInFormulas()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, legend);
        const DefaultLocale pinned(locale);
        plotNoisyLine();
        LinearFit fit(m_main.get(), m_layer, QStringLiteral("Noisy"));
        fit.setOutputPrecision(6);
        fit.fit();

        QCOMPARE(fit.legendInfo(), legend);
        const QString log = m_main->resultsLog();
        // Sections 3 and 4 of the legend are the Chi^2/doF and R^2 lines; the log must carry them
        // in the same locale.
        QVERIFY2(log.contains(legend.section('\n', 3, 4) + '\n'), qPrintable(log));
        auto *fitted = dynamic_cast<FunctionCurve *>(m_layer->curve(1));
        QVERIFY(fitted);
        // The formula is text that gets parsed again, so it keeps the decimal point even while the
        // legend shows 1,3.
        QCOMPARE(fitted->formulas(), QStringList{"B=1.3\nA=1.8\n\nA*x+B"});
        // The curve computes itself again from that text, in any locale.
        QVERIFY(fitted->loadData(2));
        compareFuzzy(samples(fitted), {{0, 1.3}, {3, 6.7}});
    }

    void reportOfAStraightLine()
    {
        plotNoisyLine();
        m_plot->setName(QStringLiteral("Graph7"));
        LinearFit fit(m_main.get(), m_layer, QStringLiteral("Noisy"));
        fit.setOutputPrecision(6);
        fit.fit();

        QStringList lines = m_main->resultsLog().split('\n');
        // The first line holds text that changes from run to run, so it is matched by a pattern
        // and taken off the list. The remaining lines can then be compared word for word; the
        // empty last entry comes from the closing newline.
        const QRegularExpression stamp(QStringLiteral("^\\[.+\tPlot: ''Graph7''\\]$"));
        QVERIFY2(stamp.match(lines.takeFirst()).hasMatch(), qPrintable(m_main->resultsLog()));
        QCOMPARE(lines,
                 (QStringList{"Linear Regression fit of dataset: Noisy, using function: A*x+B",
                              "Y standard errors: Unknown", "From x = 0 to x = 3",
                              "B (y-intercept) = 1.3 +/- 0.793725", "A (slope) = 1.8 +/- 0.424264",
                              dashes86, "Chi^2/doF = 0.9", "R^2 = 0.9", dashes87, ""}));
    }

    void reportOfAnIterativeSolve_data()
    {
        QTest::addColumn<int>("solver");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("solverLine");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("curves");

        QTest::newRow("scaled Levenberg-Marquardt")
            << int(Fit::ScaledLevenbergMarquardt) << 1000
            << "Scaled Levenberg-Marquardt algorithm with tolerance = 0.0001"
            << "success" << 2;
        QTest::newRow("unscaled Levenberg-Marquardt")
            << int(Fit::UnscaledLevenbergMarquardt) << 1000
            << "Unscaled Levenberg-Marquardt algorithm with tolerance = 0.0001"
            << "success" << 2;
        // One iteration is too few for the simplex to converge. No curve is added then, so the
        // data curve stays the single one.
        QTest::newRow("simplex at its limit")
            << int(Fit::NelderMeadSimplex) << 1
            << "Nelder-Mead Simplex algorithm with tolerance = 0.0001"
            << "the iteration has not converged yet" << 1;
    }

    void reportOfAnIterativeSolve()
    {
        QFETCH(int, solver);
        QFETCH(int, limit);
        QFETCH(QString, solverLine);
        QFETCH(QString, status);
        QFETCH(int, curves);
        plotExactLine();
        StraightLineFit fit(m_main.get(), m_layer, QStringLiteral("Line"));
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Line1")));
        fit.setSolver(Fit::Solver(solver));
        fit.setMaximumIterations(limit);
        // Has to exist before fit() to record the boxes it shows. A curve count of 1 serves below
        // as the sign of a solve that did not converge.
        const MessageBoxRecorder boxes;
        fit.fit();
        // A fit that did not converge says so in a box too.
        QCOMPARE(boxes.boxes.size(), curves == 1 ? 1 : 0);

        const QString log = m_main->resultsLog();
        const QStringList lines = log.split('\n');
        QCOMPARE(lines.value(1),
                 QStringLiteral("Line fit of dataset: Line1, using function: a*x+b"));
        QCOMPARE(lines.value(3), solverLine);
        QVERIFY2(lines.value(5).startsWith(QStringLiteral("a  = ")), qPrintable(log));
        // The closing block is counted from the end: eight entries from the 86 dashes to the empty
        // one after the last newline. Its size is checked before at() is used, which must not be
        // given an index outside the list.
        const QStringList tail = lines.mid(lines.size() - 8);
        QCOMPARE(tail.size(), 8);
        QCOMPARE(tail.at(0), dashes86);
        QVERIFY2(tail.at(1).startsWith(QStringLiteral("Chi^2/doF = ")), qPrintable(log));
        QVERIFY2(tail.at(2).startsWith(QStringLiteral("R^2 = ")), qPrintable(log));
        QCOMPARE(tail.at(3), dashes87);
        QVERIFY2(tail.at(4).contains(
                     QRegularExpression(limit == 1 ? QStringLiteral("^Iterations = 1$")
                                                   : QStringLiteral("^Iterations = \\d+$"))),
                 qPrintable(log));
        QCOMPARE(tail.mid(5), (QStringList{"Status = " + status, dashes87, ""}));
        QCOMPARE(m_layer->curves(), curves);
    }

    void reportWithoutDegreesOfFreedom_data()
    {
        QTest::addColumn<bool>("errorBars");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QString>("parameterLines");
        // The line through (1, 3) and (3, 7) has slope 4/2 = 2 and intercept 1. The x lie 1 to
        // either side of their mean 2, so with a sigma of 0.5 the slope error is 0.5/sqrt(2) =
        // 0.3536 and the intercept error 0.5*sqrt(1/2 + 4/2) = 0.7906. Scaling would need a
        // chi-square per degree of freedom, and there are none, so that row prints no errors.
        QTest::newRow("unknown errors") << false << false << "a  = 2\nb  = 1\n";
        QTest::newRow("error bars")
            << true << false << "a  = 2 +/- 0.353553390593274\nb  = 1 +/- 0.790569415042095\n";
        QTest::newRow("error bars scaled") << true << true << "a  = 2\nb  = 1\n";
    }

    // Two points for two parameters: the line goes through both, and nothing is left to tell
    // the scatter, so there are errors only where the points bring theirs, unscaled.
    void reportWithoutDegreesOfFreedom()
    {
        QFETCH(bool, errorBars);
        QFETCH(bool, scaled);
        QFETCH(QString, parameterLines);
        QVERIFY(plotData({1, 3}, {3, 7}, {}, errorBars ? Values{0.5, 0.5} : Values{}));
        InspectedFit<StraightLineFit> fit(m_main.get(), m_layer, QStringLiteral("Line"));
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data_y")));
        fit.setScaleErrors(scaled);
        fit.setTolerance(1e-12);
        MessageBoxRecorder boxes;
        QVERIFY(fit.fit());
        QCOMPARE(boxes.texts(), QStringList());

        const QString noFreedom = QStringLiteral(
            "Chi^2/doF = undefined: 2 points for 2 parameters leave no degree of freedom\n");
        const QString log = m_main->resultsLog();
        QVERIFY2(log.contains(QStringLiteral("to x = 3\n") + parameterLines + dashes86 + '\n'
                              + noFreedom),
                 qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("\nStatus = success\n")), qPrintable(log));
        // The legend puts the parameters after R^2 and writes one space before the equals sign
        // where the log has two, hence the replacement.
        QVERIFY2(
            fit.legendInfo().endsWith(
                noFreedom + QStringLiteral("R^2 = 1\n")
                + QString(parameterLines).replace(QStringLiteral("  = "), QStringLiteral(" = "))),
            qPrintable(fit.legendInfo()));
        QCOMPARE(std::isnan(fit.errors()[0]), !errorBars || scaled);

        Table *parameters = fit.parametersTable(QStringLiteral("Parameters"));
        QVERIFY(parameters);
        // The table takes its errors from the unscaled covariance, so they are valid in the scaled
        // row as well, where errors() holds NaN. Without error bars the cells are invalid.
        QCOMPARE(parameters->column(2)->isInvalidAt(0), !errorBars);
        QCOMPARE(parameters->column(2)->isInvalidAt(1), !errorBars);
    }

    void reportNamesTheErrorSource_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("line");

        QTest::newRow("unknown") << int(Fit::UnknownErrors) << "Y standard errors: Unknown";
        QTest::newRow("error bars")
            << int(Fit::AssociatedErrors) << "Y standard errors: Associated dataset (Data_yerr)";
        QTest::newRow("Poisson") << int(
            Fit::PoissonErrors) << "Y standard errors: Statistical (assuming Poisson distribution)";
        QTest::newRow("column") << int(Fit::CustomErrors)
                                << "Y standard errors: Arbitrary Dataset: Errors_e";
    }

    void reportNamesTheErrorSource()
    {
        QFETCH(int, source);
        QFETCH(QString, line);
        QVERIFY(plotData({0, 1, 2, 3}, {1, 4, 4, 7}, {}, {0.5, 0.5, 0.5, 0.5}));
        // Error bars of 0.5 and a column of ones are both present for each source, so the reported
        // line depends on the choice alone. The column name is passed every time, but just the
        // CustomErrors row reports it.
        errorColumn({1, 1, 1, 1});
        LinearFit fit(m_main.get(), m_layer, QStringLiteral("Data_y"));
        QVERIFY(fit.setYErrorSource(Fit::ErrorSource(source), QStringLiteral("Errors_e")));
        fit.fit();
        QCOMPARE(m_main->resultsLog().section('\n', 2, 2), line);
    }

    void parametersTable_data()
    {
        QTest::addColumn<bool>("scaled");
        QTest::newRow("errors as they are") << false;
        QTest::newRow("scaled errors") << true;
    }

    void parametersTable()
    {
        QFETCH(bool, scaled);
        plotNoisyLine();
        InspectedLinearFit fit(m_main.get(), m_layer, QStringLiteral("Noisy"));
        fit.setScaleErrors(scaled);
        fit.fit();

        Table *parameters = fit.parametersTable(QStringLiteral("Parameters"));
        QVERIFY(parameters);
        QCOMPARE(m_main->table(QStringLiteral("Parameters")), parameters);
        QCOMPARE(parameters->numRows(), 2);
        QCOMPARE(parameters->numCols(), 3);
        QCOMPARE(parameters->colNames(), (QStringList{"Parameter", "Value", "Error"}));
        QCOMPARE(parameters->column(0)->columnMode(), Kelvaro::Text);
        QCOMPARE(parameters->column(1)->columnMode(), Kelvaro::Numeric);
        QCOMPARE(parameters->column(2)->columnMode(), Kelvaro::Numeric);
        QCOMPARE(parameters->colPlotDesignation(2), Kelvaro::yErr);
        // Row 0 is the intercept B and row 1 the slope A, the order that results() and the
        // covariance use too.
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(parameters->column(0)->textAt(row),
                     row ? QStringLiteral("A") : QStringLiteral("B"));
            QCOMPARE(parameters->column(1)->valueAt(row), fit.results()[size_t(row)]);
            const double unscaled = std::sqrt(fit.covarianceAt(size_t(row), size_t(row)));
            QCOMPARE(parameters->column(2)->valueAt(row), unscaled);
            // The table shows the root of the covariance diagonal in both cases; errors() agrees
            // with it just when scaling is off.
            QCOMPARE(parameters->column(2)->valueAt(row) == fit.errors()[size_t(row)], !scaled);
        }
        QCOMPARE(parameters->status(), MyWidget::Normal);
        QVERIFY(!m_main->hidden(parameters));
    }

    void covarianceMatrix_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany);
    }

    void covarianceMatrix()
    {
        QFETCH(QLocale, locale);
        const DefaultLocale pinned(locale);
        plotNoisyLine();
        InspectedLinearFit fit(m_main.get(), m_layer, QStringLiteral("Noisy"));
        // Seventeen significant digits carry a double through text without loss, so the cells have
        // to match covarianceAt() under a decimal comma as well as under a point.
        fit.setOutputPrecision(17);
        fit.fit();
        Matrix *covariance = fit.covarianceMatrix(QStringLiteral("Covariance"));

        QVERIFY(covariance);
        QCOMPARE(m_main->window(QStringLiteral("Covariance")), covariance);
        QCOMPARE(covariance->numRows(), 2);
        QCOMPARE(covariance->numCols(), 2);
        for (size_t i = 0; i < 2; ++i)
            for (size_t j = 0; j < 2; ++j)
                QCOMPARE(covariance->cell(int(i), int(j)), fit.covarianceAt(i, j));
        // The off-diagonal term is minus the mean of x times the slope variance: -1.5 * 0.18 =
        // -0.27.
        QVERIFY(std::fabs(covariance->cell(0, 1) + 0.27) < 1e-12);
        QCOMPARE(covariance->status(), MyWidget::Normal);
    }

    // Two points leave no degree of freedom to estimate the scatter from.
    void covarianceThatIsNoNumberStaysSo()
    {
        plotCurveThrough(m_layer, {{1, 3}, {3, 7}}, QStringLiteral("Pair"));
        LinearFit fit(m_main.get(), m_layer, QStringLiteral("Pair"));
        fit.fit();
        // Created after fit(), so it records just the boxes of covarianceMatrix().
        MessageBoxRecorder boxes;
        Matrix *covariance = fit.covarianceMatrix(QStringLiteral("Covariance"));
        QVERIFY(covariance);
        QVERIFY(boxes.boxes.isEmpty());
        // NaN must reach the four cells as it is, not as 0 or another number. It equals nothing,
        // itself included, so std::isnan() does the check.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                QVERIFY(std::isnan(covariance->cell(i, j)));
    }
};

// Generates main() with the application object that the windows and plots need. The moc output
// follows because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TestFitResults)
#include "tst_FitResults.moc"
