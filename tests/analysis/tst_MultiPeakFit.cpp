/*
 * Fits Gauss and Lorentz peaks to samples of known peaks and checks texts, starting guesses,
 * fitted parameters, drawn curves, result worksheets and the report. The helper functions compute
 * the peaks independently of the fit classes, both to make the data and to check what is drawn
 * from the results. A typical test plots the samples, gives the fit its data and starting values,
 * tightens the tolerance and then calls fit(). Curves come out either as worksheet data at the x
 * of the samples or as function curves, depending on setGenerateFunction(), and the sum of the
 * peaks comes before the single peaks in the list of fit curves.
 */
#include "analysis/GaussAmpFit.h"
#include "analysis/GaussFit.h"
#include "analysis/LorentzFit.h"
#include "analysis/MultiPeakFit.h"
#include "app/ApplicationWindow.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"

#include <QLocale>
#include <QPointF>
#include <QUndoStack>
#include <QVector>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <cmath>

namespace {

using Values = std::vector<double>;

// A fit of \a Model whose solve a test may stand in for.
template <class Model>
class ExposedFit : public InspectedFit<Model>
{
public:
    using InspectedFit<Model>::InspectedFit;
    using Model::generateFitCurve;
    using Model::storeCustomFitResults;
};

// Passed through the test tables as int and turned back into a fit class by probeOf().
enum Kind { MultiGauss, MultiLorentz, SingleGauss, SingleLorentz, GaussAmp };

// One peak of area \a area, centre \a xc and width \a w at \a x, without the offset.
double gaussPeak(double area, double xc, double w, double x)
{
    // The factor sqrt(2 / pi) / w makes the integral equal to the area, w being twice the standard
    // deviation. The height at the centre is therefore area * sqrt(2 / pi) / w.
    return area * std::sqrt(2 / M_PI) / w * std::exp(-2 * (x - xc) * (x - xc) / (w * w));
}

double lorentzPeak(double area, double xc, double w, double x)
{
    // Here w is the full width at half height: at a distance of w / 2 from the centre the
    // denominator is 2 * w * w, twice its value at the centre. The height is 2 * area / (pi * w).
    return 2 * area / M_PI * w / (4 * (x - xc) * (x - xc) + w * w);
}

// The sum of the peaks of \a par (area, centre and width of each, then the offset) at \a x.
double peakSum(double (*peak)(double, double, double, double), const Values &par, double x)
{
    // The offset is the last value, so the list must not be empty.
    double sum = par.back();
    // Stops before the offset: with 7 values k takes 0 and 3, and at 6 the test 7 < 7 fails.
    // Adding 1 to k avoids subtracting from an unsigned size.
    for (size_t k = 0; k + 1 < par.size(); k += 3)
        sum += peak(par[k], par[k + 1], par[k + 2], x);
    return sum;
}

// 61 points from 0 to 30 of the peaks \a par.
QVector<QPointF> peakPoints(double (*peak)(double, double, double, double), const Values &par)
{
    QVector<QPointF> points;
    // Counting in whole steps keeps rounding errors from adding up, and makes row i of a result
    // worksheet belong to x = i / 2.
    for (int i = 0; i <= 60; ++i)
        points << QPointF(i * 0.5, peakSum(peak, par, i * 0.5));
    return points;
}

// The peaks at 6, 15 and 24 stand well apart compared with their widths of 2, 3 and 2.5, so each
// parameter can be recovered closely.
const Values threeGaussPeaks{4, 6, 2, 6, 15, 3, 3, 24, 2.5, 0.5};

} // namespace

class tst_MultiPeakFit : public FitTest
{
    Q_OBJECT

    // What texts() reads of a fit of any kind.
    struct Probe {
        // The order of the fields matters: probe() fills them by position, and the three strings
        // would change places without a compile error.
        QString objectName;
        QString explanation;
        QString formula;
        QStringList names;
        QStringList explanations;
        Values guesses;
    };

    // Builds a fit without giving it a curve and copies its texts and guesses before it is
    // destroyed, so that fits of different classes can be compared in one way.
    template <class Model, class... Arguments>
    Probe probe(Arguments... arguments)
    {
        const InspectedFit<Model> fit(m_main.get(), m_layer, arguments...);
        return {fit.objectName(), fit.explanationText(), fit.model(),
                fit.names(),      fit.explanations(),    fit.guesses()};
    }

    // The number of peaks matters to the two multi-peak kinds alone; the other classes have one
    // peak and ignore it.
    Probe probeOf(int kind, int peaks)
    {
        switch (kind) {
        case MultiGauss:
            return probe<MultiPeakFit>(MultiPeakFit::Gauss, peaks);
        case MultiLorentz:
            return probe<MultiPeakFit>(MultiPeakFit::Lorentz, peaks);
        case SingleGauss:
            return probe<GaussFit>();
        case SingleLorentz:
            return probe<LorentzFit>();
        default:
            return probe<GaussAmpFit>();
        }
    }

    // The hidden worksheet of the sum curve, the first fit curve of the layer.
    Table *resultTable() const
    {
        // Gives null if the layer has no fit curve or if the first one is not drawn from a
        // worksheet, as with a function curve. Callers must check before using the table.
        const QList<QwtPlotCurve *> fitted = m_layer->fitCurvesList();
        auto *sum = fitted.isEmpty() ? nullptr : dynamic_cast<DataCurve *>(fitted.first());
        return sum ? sum->table() : nullptr;
    }

    QStringList curveTitles() const { return m_layer->plotItemsList(); }

private slots:
    void initTestCase()
    {
        gsl_set_error_handler_off();
        // The C locale fixes the decimal point and leaves out group separators in numbers
        // formatted through the default locale.
        QLocale::setDefault(QLocale::c());
    }

    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("peaks");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("explanations");

        const QStringList single{"A", "xc", "w", "y0"};
        const QStringList byArea{"(area)", "(center)", "(width)", "(offset)"};
        // A single peak uses the compact formula and names without numbers, the same as GaussFit,
        // but its A is described as an amplitude where GaussFit says area.
        QTest::newRow("one Gauss peak")
            << int(MultiGauss) << 1 << "MultiPeak"
            << "Gauss Fit"
            << "y0+A*sqrt(2/PI)/w*exp(-2*((x-xc)/w)^2)" << single
            << QStringList{"(amplitude)", "(center)", "(width)", "(offset)"};
        // From two peaks on, the names are numbered and each peak adds a term. The offset stays
        // last and is not numbered.
        QTest::newRow("two Gauss peaks")
            << int(MultiGauss) << 2 << "MultiPeak"
            << "Gauss Fit(2) multi-peak"
            << "y0+sqrt(2/PI)*A1/w1*exp(-2*(x-xc1)^2/w1^2)+sqrt(2/PI)*A2/w2*exp(-2*(x-xc2)^2/w2^2)"
            << QStringList{"A1", "xc1", "w1", "A2", "xc2", "w2", "y0"}
            << QStringList{"(amplitude 1)", "(center 1)", "(width 1)", "(amplitude 2)",
                           "(center 2)",    "(width 2)",  "(offset)"};
        QTest::newRow("one Lorentz peak")
            << int(MultiLorentz) << 1 << "MultiPeak"
            << "Lorentz Fit"
            << "y0+2*A/PI*w/(4*(x-xc)^2+w^2)" << single
            << QStringList{"(amplitude)", "(center)", "(width)", "(offset)"};
        QTest::newRow("three Lorentz peaks")
            << int(MultiLorentz) << 3 << "MultiPeak"
            << "Lorentz Fit(3) multi-peak"
            << "y0+2*A1/PI*w1/(4*(x-xc1)^2+w1^2)+2*A2/PI*w2/(4*(x-xc2)^2+w2^2)"
               "+2*A3/PI*w3/(4*(x-xc3)^2+w3^2)"
            << QStringList{"A1", "xc1", "w1", "A2", "xc2", "w2", "A3", "xc3", "w3", "y0"}
            << QStringList{"(amplitude 1)", "(center 1)", "(width 1)",     "(amplitude 2)",
                           "(center 2)",    "(width 2)",  "(amplitude 3)", "(center 3)",
                           "(width 3)",     "(offset)"};
        QTest::newRow("Gauss") << int(SingleGauss) << 1 << "Gauss"
                               << "Gauss"
                               << "y0+A*sqrt(2/PI)/w*exp(-2*((x-xc)/w)^2)" << single << byArea;
        QTest::newRow("Lorentz") << int(SingleLorentz) << 1 << "Lorentz"
                                 << "Lorentz"
                                 << "y0+2*A/PI*w/(4*(x-xc)^2+w^2)" << single << byArea;
        // The only kind here with the offset first. Its A is the height itself, and its w is the
        // standard deviation, half of the w in the area form of the Gauss peak.
        QTest::newRow("GaussAmp") << int(GaussAmp) << 1 << "GaussAmp"
                                  << "GaussAmp Fit"
                                  << "y0+A*exp(-(x-xc)^2/(2*w^2))"
                                  << QStringList{"y0", "A", "xc", "w"}
                                  << QStringList{"(offset)", "(height)", "(center)", "(width)"};
    }

    void texts()
    {
        QFETCH(int, kind);
        QFETCH(int, peaks);
        QFETCH(QString, objectName);
        QFETCH(QString, explanation);
        QFETCH(QString, formula);
        QFETCH(QStringList, names);
        QFETCH(QStringList, explanations);
        const MessageBoxRecorder boxes;
        const Probe seen = probeOf(kind, peaks);
        // Constructing a fit without data must not show a message.
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(seen.objectName, objectName);
        QCOMPARE(seen.explanation, explanation);
        QCOMPARE(seen.formula, formula);
        QCOMPARE(seen.names, names);
        QCOMPARE(seen.explanations, explanations);
        // Round brackets are needed: they give one guess of 1 for each name, where braces would
        // make a list of just two values.
        QCOMPARE(seen.guesses, Values(size_t(names.size()), 1.0));
        if (kind == MultiGauss || kind == MultiLorentz) {
            // The static functions have to agree with what a constructed fit reports.
            const auto profile = kind == MultiGauss ? MultiPeakFit::Gauss : MultiPeakFit::Lorentz;
            QCOMPARE(MultiPeakFit::generateFormula(peaks, profile), formula);
            QCOMPARE(MultiPeakFit::generateParameterList(peaks), names);
        }
    }

    void guessesOfOnePeakOnly_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("peaks");
        QTest::addColumn<Values>("guesses");

        // The highest y, 5, is reached first at x = 2, the lowest is 1.
        QTest::newRow("Gauss") << int(MultiPeakFit::Gauss) << 1
                               << Values{4 * 0.7978845608028654, 2, 1, 1};
        QTest::newRow("Lorentz") << int(MultiPeakFit::Lorentz) << 1 << Values{1, 2, 1, 1};
        // With more than one peak the guesses stay at 1, seven of them for two peaks and the
        // offset. Such fits therefore need setInitialGuesses().
        QTest::newRow("two peaks") << int(MultiPeakFit::Gauss) << 2 << Values(7, 1.0);
    }

    // The first Gauss guess is (5 - 1) * sqrt(2 / pi), about 3.19: the height above the lowest
    // point, turned into the area of a peak of width 1. The Lorentz row keeps 1 for the area and
    // takes just the centre and the offset from the data.
    void guessesOfOnePeakOnly()
    {
        QFETCH(int, profile);
        QFETCH(int, peaks);
        QFETCH(Values, guesses);
        plotCurveThrough(m_layer, {{0, 1}, {1, 3}, {2, 5}, {3, 5}, {4, 2}, {5, 1}, {6, 1}, {7, 2}},
                         QStringLiteral("Peak"));
        InspectedFit<MultiPeakFit> fit(m_main.get(), m_layer, MultiPeakFit::PeakProfile(profile),
                                       peaks);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Peak")));
        // Comes after the data is set, because the guesses are read from the points.
        fit.guessInitialValues();
        QCOMPARE(fit.guesses(), guesses);
    }

    // One peak: the compact model, no peak curves, no peak table, two result columns.
    void onePeakFitsWithoutPeakParts()
    {
        const Values peak{5, 12, 4, 0.5};
        plotCurveThrough(m_layer, peakPoints(gaussPeak, peak), QStringLiteral("Data"));
        MultiPeakFit fit(m_main.get(), m_layer, MultiPeakFit::Gauss, 1);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data")));
        fit.guessInitialValues();
        fit.setTolerance(1e-12);
        // With false the curve is computed at the x of the data and kept in a worksheet, so 61
        // rows are expected below and not 100.
        fit.setGenerateFunction(false, 100);
        const MessageBoxRecorder boxes;
        fit.fit();
        QVERIFY(boxes.boxes.isEmpty());

        for (size_t i = 0; i < peak.size(); ++i)
            QVERIFY2(std::fabs(fit.results()[i] - peak[i]) < 1e-7, qPrintable(QString::number(i)));
        QCOMPARE(m_layer->fitCurvesList().size(), 1);
        QCOMPARE(curveTitles().filter(QStringLiteral("Peak")), QStringList());
        Table *result = resultTable();
        QVERIFY(result);
        QCOMPARE(result->colNames(), (QStringList{"1", "2"}));
        QCOMPARE(result->numRows(), 61);
        // Row 24 is x = 12, the centre of the peak, where the offset and the full height add up to
        // about 0.5 + 0.997.
        QCOMPARE(result->column(1)->valueAt(24),
                 fit.results()[3]
                     + gaussPeak(fit.results()[0], fit.results()[1], fit.results()[2], 12));
        const QString log = m_main->resultsLog();
        QVERIFY2(
            log.contains(QStringLiteral("using function: y0+A*sqrt(2/PI)/w*exp(-2*((x-xc)/w)^2)")),
            qPrintable(log));
        // The table of areas, centres and widths is written for several peaks and not for one.
        QVERIFY2(!log.contains(QStringLiteral("Area")), qPrintable(log));
    }

    // Three peaks at the fitted x: one column per peak on the offset between x and the sum,
    // a curve for each, and the whole table made in one undo step.
    void threePeaksAsDataCurves()
    {
        plotCurveThrough(m_layer, peakPoints(gaussPeak, threeGaussPeaks), QStringLiteral("Data"));
        MultiPeakFit fit(m_main.get(), m_layer, MultiPeakFit::Gauss, 3);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data")));
        // Close to the true values and in the order of the parameters. Nothing is guessed for
        // several peaks, so the solver needs this start.
        const double start[] = {3, 5, 1.5, 5, 14, 2, 2, 23, 2, 0};
        fit.setInitialGuesses(start);
        fit.setTolerance(1e-12);
        fit.setGenerateFunction(false, 100);
        fit.setPeakCurvesColor(4);
        QUndoStack *stack = m_main->project()->undoStack();
        // Counted before the fit so that the steps it adds can be told apart from earlier ones.
        const int steps = stack->count();
        fit.fit();

        const Values &par = fit.results();
        for (size_t i = 0; i < par.size(); ++i)
            QVERIFY2(std::fabs(par[i] - threeGaussPeaks[i]) < 1e-7, qPrintable(QString::number(i)));
        Table *result = resultTable();
        QVERIFY(result);
        const QString name = result->name();
        QCOMPARE(result->colNames(), (QStringList{"1", "peak1", "peak2", "peak3", "2"}));
        // Rows 12 and 30 are the centres 6 and 15, and row 47 is x = 23.5, beside the third
        // centre.
        for (int row : {12, 30, 47}) {
            const double x = row * 0.5;
            QCOMPARE(result->column(0)->valueAt(row), x);
            for (int k = 0; k < 3; ++k)
                QVERIFY(
                    std::fabs(result->column(k + 1)->valueAt(row)
                              - (gaussPeak(par[3 * k], par[3 * k + 1], par[3 * k + 2], x) + par[9]))
                    < 1e-12);
            // The offset counts once in the sum but is also part of each peak column, so the three
            // columns together exceed the sum by twice the offset, about 1.
            QVERIFY(std::fabs(result->column(4)->valueAt(row) - peakSum(gaussPeak, par, x))
                    < 1e-12);
        }

        const QList<QwtPlotCurve *> fitted = m_layer->fitCurvesList();
        QCOMPARE(fitted.size(), 4);
        // The sum's curve is named after column 2, which is the last one in the worksheet although
        // its name would suggest the second.
        QCOMPARE(fitted.first()->title().text(), name + QStringLiteral("_2"));
        QCOMPARE(fitted.first()->pen().width(), 2);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(fitted.at(k)->title().text(),
                     name + QStringLiteral("_peak") + QString::number(k));
            QCOMPARE(fitted.at(k)->pen().color(), ColorBox::color(4));
        }

        const QString log = m_main->resultsLog();
        const QString rule = QString(87, QLatin1Char('-'));
        QString table = QStringLiteral("Peak\tArea\tCenter\tWidth\tHeight\n") + rule + '\n';
        for (int k = 0; k < 3; ++k)
            table += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                         .arg(k + 1)
                         .arg(par[3 * k], 0, 'g', 15)
                         .arg(par[3 * k + 1], 0, 'g', 15)
                         .arg(par[3 * k + 2], 0, 'g', 15)
                         .arg(par[3 * k] * std::sqrt(2 / M_PI) / par[3 * k + 2], 0, 'g', 15);
        // The peak table must be the last thing in the log, closed by a second rule. Its height
        // column is worked out from area and width; for the second peak that is about 6 * 0.798 /
        // 3 = 1.6.
        QVERIFY2(log.endsWith(table + rule + '\n'), qPrintable(log));

        // One undo has to remove the worksheet together with its contents, so the fit may add just
        // one step to the stack.
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        QVERIFY(!m_main->window(name));
    }

    // The solver's Lorentz amplitude 2 is the area pi in the results and the report; the
    // curve is drawn from the amplitude and so meets the data.
    void lorentzAreaAndCurve()
    {
        // The area is the amplitude times pi / 2, so 2 becomes pi while centre, width and offset
        // stay the same.
        const Values internal{2, 10, 3, 1};
        const Values byArea{M_PI, 10, 3, 1};
        const QVector<QPointF> points = peakPoints(lorentzPeak, byArea);
        plotCurveThrough(m_layer, points, QStringLiteral("Data"));

        // The two steps that follow a solve are called directly with known values, so the check
        // does not depend on how well a solver converges.
        ExposedFit<LorentzFit> stood(m_main.get(), m_layer, QStringLiteral("Data"));
        stood.storeCustomFitResults(internal.data());
        QCOMPARE(stood.results(), (Values{M_PI, 10, 3, 1}));
        stood.setGenerateFunction(false, 100);
        // Takes the amplitude, not the stored area. At the centre that gives 1 + 2 / 3, as in the
        // data; with the area in its place it would be 1 + pi / 3.
        stood.generateFitCurve(internal.data());
        QCOMPARE(m_layer->fitCurvesList().size(), 1);
        const QwtPlotCurve *drawn = m_layer->fitCurvesList().first();
        // No worksheet option was left open: the drawn points sit at the x of the data, so they
        // can be compared one by one.
        QCOMPARE(int(drawn->dataSize()), points.size());
        for (int i = 0; i < points.size(); ++i)
            QVERIFY(std::fabs(drawn->sample(size_t(i)).y() - points[i].y()) < 1e-14);

        // A real solve on the same curve. The curve drawn above stays in the layer, which is why
        // the new one is fetched with last().
        LorentzFit fit(m_main.get(), m_layer, QStringLiteral("Data"));
        fit.guessInitialValues();
        fit.setTolerance(1e-12);
        fit.fit();
        QVERIFY(std::fabs(fit.results()[0] - M_PI) < 1e-8);
        const QString log = m_main->resultsLog();
        QVERIFY2(log.contains(QStringLiteral("A (area) = 3.14159")), qPrintable(log));
        // The function curve's formula holds the area beside the model that reads it so.
        const auto *function = dynamic_cast<const FunctionCurve *>(m_layer->fitCurvesList().last());
        QVERIFY(function);
        QVERIFY(function->formulas().first().startsWith(QStringLiteral("A=3.14159")));
        // Evaluating the formula must lead back to the original peak. It would come out pi / 2
        // times too high or too low if the area and the amplitude were mixed up.
        for (size_t i = 0; i < function->dataSize(); ++i) {
            const QPointF sample = function->sample(i);
            QVERIFY(std::fabs(sample.y() - peakSum(lorentzPeak, byArea, sample.x())) < 1e-7);
        }
    }

    // Peak curves are numbered after the layer's curves titled Peak, case counting.
    void peakFunctionCurvesAreNumberedOnInTheLayer()
    {
        const Values twoPeaks{4, 8, 2, 5, 20, 3, 0.5};
        plotCurveThrough(m_layer, peakPoints(gaussPeak, twoPeaks), QStringLiteral("Data"));
        // Two titles count and the lower-case one does not, so numbering goes on at 3; if case
        // were ignored it would start at 4.
        for (const char *title : {"Peak1", "Peak2", "peak1"})
            plotCurveThrough(m_layer, {{0, 0}, {1, 1}}, QString::fromLatin1(title));
        MultiPeakFit fit(m_main.get(), m_layer, MultiPeakFit::Gauss, 2);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data")));
        const double start[] = {3, 7, 1.5, 4, 19, 2, 0};
        fit.setInitialGuesses(start);
        fit.setTolerance(1e-12);
        fit.fit();

        // The first four titles are the data and the three curves plotted by hand. What follows is
        // the sum and then one curve for each peak.
        QCOMPARE(curveTitles().mid(4), (QStringList{"MultiPeakFit1", "Peak3", "Peak4"}));
        const QList<QwtPlotCurve *> fitted = m_layer->fitCurvesList();
        QCOMPARE(fitted.size(), 3);
        QCOMPARE(fitted.first()->pen().width(), 2);
        const auto *first = dynamic_cast<const FunctionCurve *>(fitted.at(1));
        QVERIFY(first);
        // No colour was set for the peak curves, so the first one has the default.
        QCOMPARE(first->pen().color(), ColorBox::color(2));
        const Values &par = fit.results();
        const auto number = [](double value) {
            return QString::number(value, 'g', 15);
        };
        // The curve of one peak holds just that peak's three parameters and the shared offset,
        // which is value 6 of the seven. A blank line separates the values from the formula.
        QCOMPARE(first->formulas(),
                 QStringList{"A1=" + number(par[0]) + "\nxc1=" + number(par[1])
                             + "\nw1=" + number(par[2]) + "\ny0=" + number(par[6])
                             + "\n\ny0+sqrt(2/PI)*A1/w1*exp(-2*(x-xc1)^2/w1^2)"});
        QCOMPARE(int(first->dataSize()), 100);
        // Steps of 11 test ten of the 100 points, from index 0 to index 99, so both ends are
        // included.
        for (size_t i = 0; i < first->dataSize(); i += 11) {
            const double x = first->sample(i).x();
            QVERIFY(
                std::fabs(first->sample(i).y() - (gaussPeak(par[0], par[1], par[2], x) + par[6]))
                < 1e-12);
        }
    }

    // The fit itself still has two peaks; just the curve of their sum is added to the layer.
    void peakCurvesCanBeTurnedOff()
    {
        plotCurveThrough(m_layer, peakPoints(gaussPeak, {4, 8, 2, 5, 20, 3, 0.5}),
                         QStringLiteral("Data"));
        MultiPeakFit fit(m_main.get(), m_layer, MultiPeakFit::Gauss, 2);
        QVERIFY(fit.setDataFromCurve(QStringLiteral("Data")));
        const double start[] = {3, 7, 1.5, 4, 19, 2, 0};
        fit.setInitialGuesses(start);
        fit.enablePeakCurves(false);
        fit.fit();
        QCOMPARE(m_layer->fitCurvesList().size(), 1);
    }

    void gaussAmpFitsByHeight()
    {
        // Parameters are offset 0.5, height 3, centre 4 and width 1.5, written out here
        // independently of the class under test.
        const auto model = [](double x) {
            return 0.5 + 3 * std::exp(-(x - 4) * (x - 4) / (2 * 1.5 * 1.5));
        };
        QVector<QPointF> points;
        for (int i = 0; i <= 16; ++i)
            points << QPointF(i * 0.5, model(i * 0.5));
        plotCurveThrough(m_layer, points, QStringLiteral("Data"));
        GaussAmpFit fit(m_main.get(), m_layer, QStringLiteral("Data"));
        // Ordered as offset, height, centre, width, unlike the other fits, which have the offset
        // last.
        const double start[] = {0.4, 2.5, 3.5, 1.2};
        fit.setInitialGuesses(start);
        fit.setTolerance(1e-12);
        fit.setGenerateFunction(false, 100);
        fit.fit();
        const Values expected{0.5, 3, 4, 1.5};
        for (size_t i = 0; i < expected.size(); ++i)
            QVERIFY(std::fabs(fit.results()[i] - expected[i]) < 1e-8);
        const QwtPlotCurve *drawn = m_layer->fitCurvesList().first();
        // The curve is drawn at the 17 x values of the data, which allows a comparison point by
        // point.
        QCOMPARE(int(drawn->dataSize()), points.size());
        for (int i = 0; i < points.size(); ++i)
            QVERIFY(std::fabs(drawn->sample(size_t(i)).y() - points[i].y()) < 1e-8);
        // The result worksheet takes its name from the fit's object name and a number.
        QVERIFY(m_main->window(QStringLiteral("GaussAmp1")));
    }

    // Four parameters need at least four points. The message comes from the constructor, which
    // already takes the curve; the later fit() adds neither a second box nor a curve.
    void gaussAmpRefusesThreePoints()
    {
        plotCurveThrough(m_layer, {{0, 1}, {1, 3}, {2, 1}}, QStringLiteral("Short"));
        // Created before the fit so that the constructor's box is recorded.
        MessageBoxRecorder boxes;
        GaussAmpFit fit(m_main.get(), m_layer, QStringLiteral("Short"));
        QCOMPARE(boxes.texts(), QStringList{"Kelvaro - Error: You need at least 4 points in order "
                                            "to perform this operation!"});
        fit.fit();
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(m_layer->fitCurvesList().isEmpty());
    }
};

QTEST_MAIN(tst_MultiPeakFit)
#include "tst_MultiPeakFit.moc"
