/*
 * Drives the shared machinery of Filter through a small subclass whose output is known in advance,
 * so that what is checked is the handling around the calculation. A test plots a curve in the
 * fixture's layer, builds the operation on it, lets setDataFromCurve() take the points and, where
 * output matters, calls run(). The subclass opens up the protected state that the taking of points
 * leaves behind: the x values, their count, the range and the error flag. Other tests look at what
 * reaches the window and the layer: tables, curves, log, legend, colours and stored settings.
 */
#include "analysis/Filter.h"
#include "analysis/FitSettings.h"
#include "app/ApplicationWindow.h"
#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"

#include <QDockWidget>
#include <QSettings>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <algorithm>
#include <memory>

namespace {

// The refusal test relies on "Table1_C" being a different title, and the label of the result table
// is expected to repeat this one.
const QString sourceTitle = QStringLiteral("Table1_B");

// An operation named Derivative whose result is y = 2x at x = 0, 1, 2, ...; it tells the log
// and the legend what it did.
class Doubling : public Filter
{
public:
    Doubling(ApplicationWindow *app, Graph *layer)
        : Filter(app, layer, QStringLiteral("Derivative"))
    { }

    // Copied into a QVector because the expected values in the test tables are QVectors, and QTEST
    // needs the same type on both sides.
    QVector<double> x() const { return QVector<double>(xData.cbegin(), xData.cend()); }
    int points() const { return pointCount; }
    double from() const { return fromX; }
    double to() const { return toX; }
    bool failed() const { return initError; }
    int colorIndex() const { return curveColorIndex; }
    int precision() const { return outputPrecision; }
    // Has to be called before setDataFromCurve() or setInterval(), since the order matters while
    // the points are being taken.
    void setSorted(bool sorted) { sortData = sorted; }

    QString legendInfo() const override { return QStringLiteral("doubled"); }

protected:
    // Ignores the points taken from the curve, so the output depends on outputPoints alone. Both
    // arrays must have room for that many values; with 3 points they become 0, 1, 2 and 0, 2, 4.
    void calculateOutputData(double *x, double *y) override
    {
        for (int i = 0; i < outputPoints; ++i) {
            x[i] = i;
            y[i] = 2.0 * i;
        }
    }
    // The line break at the end keeps the reports of successive runs on lines of their own.
    QString logInfo() override { return QStringLiteral("doubled\n"); }
};

// Keeps the order of the values, which the tests with unsorted x depend on.
QVector<QPointF> alongDiagonal(const QVector<double> &x)
{
    QVector<QPointF> points;
    for (double value : x)
        points << QPointF(value, value);
    return points;
}

} // namespace

// The tests count on starting with an empty layer and an empty project: after one plot curves()
// must be 1, and the first result table must be numbered 1.
class TestFilter : public CurveAnalysisTest
{
    Q_OBJECT

private:
    // The layer's only curve: y = x through the stored \a x values.
    void plotDiagonal(const QVector<double> &x)
    {
        plotCurveThrough(m_layer, alongDiagonal(x), sourceTitle);
    }

private slots:
    void initTestCase()
    {
        // GSL's default handler aborts the program on an error, which would end the whole test
        // run.
        gsl_set_error_handler_off();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void takesThePointsOfTheRange_data()
    {
        QTest::addColumn<QVector<double>>("stored");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QVector<double>>("taken");
        QTest::addColumn<double>("fromX");
        QTest::addColumn<double>("toX");

        const QVector<double> mixed{4, 0, 2, 6, 1};
        // Sorted, the x values are 0, 1, 2, 4, 6, and the range 1 to 4 includes both of its edges.
        QTest::newRow("sorted, within the range")
            << mixed << true << 1.0 << 4.0 << QVector<double>{1, 2, 4} << 1.0 << 4.0;
        // The stored values 4 and 1 at the two ends both lie in the range, so 0 and 6 between them
        // are kept although they lie outside it. The reported range stays as asked for and is not
        // widened to 0..6.
        QTest::newRow("stored order, first to last in range")
            << mixed << false << 1.0 << 4.0 << mixed << 1.0 << 4.0;
        // Only 2 lies within 1.5..2.5, yet all three points are expected: the first stored x, 3,
        // is not below the start, and the last, 2, is not above the end.
        QTest::newRow("stored order, inner range") << QVector<double>{3, 1, 2} << false << 1.5
                                                   << 2.5 << QVector<double>{3, 1, 2} << 1.5 << 2.5;
        // The limits are put in order first, giving 2..10. Sorted data then narrows them to the x
        // values really taken, 2 and 3.
        QTest::newRow("reversed range") << QVector<double>{3, 1, 2} << true << 10.0 << 2.0
                                        << QVector<double>{2, 3} << 2.0 << 3.0;
        QTest::newRow("range wider than the data")
            << QVector<double>{0, 5, 10} << true << -100.0 << 100.0 << QVector<double>{0, 5, 10}
            << 0.0 << 10.0;
    }

    void takesThePointsOfTheRange()
    {
        QFETCH(QVector<double>, stored);
        QFETCH(bool, sorted);
        QFETCH(double, start);
        QFETCH(double, end);
        plotDiagonal(stored);
        Doubling operation(m_main.get(), m_layer);
        operation.setSorted(sorted);

        QVERIFY(operation.setDataFromCurve(sourceTitle, start, end));
        QTEST(operation.x(), "taken");
        QCOMPARE(operation.points(), operation.x().size());
        QTEST(operation.from(), "fromX");
        QTEST(operation.to(), "toX");
    }

    // The operation is built without a layer, so the layer has to come with setDataFromCurve().
    // Until then there is no curve to take an interval from.
    void takesTheWholeCurveByTitle()
    {
        plotDiagonal({3, 1, 2});
        Doubling operation(m_main.get(), nullptr);
        operation.setSorted(true);
        {
            MessageBoxRecorder recorder;
            operation.setInterval(1, 2);
            QCOMPARE(recorder.boxes.size(), 1);
            QCOMPARE(recorder.boxes.first().text, QStringLiteral("Please assign a curve first!"));
        }
        // Taken whole, although the first and last stored x span only 2..3.
        QVERIFY(operation.setDataFromCurve(sourceTitle, m_layer));
        QCOMPARE(operation.x(), (QVector<double>{1, 2, 3}));

        // Takes the points afresh from the curve already assigned, still sorted. Of 1, 2, 3 the
        // range 1.5..5 keeps 2 and 3, and the reported limits close in on them.
        operation.setInterval(1.5, 5);
        QCOMPARE(operation.x(), (QVector<double>{2, 3}));
        QCOMPARE(operation.from(), 2.0);
        QCOMPARE(operation.to(), 3.0);
    }

    // A right edge worked out as left + width can round below the largest x.
    void wholeCurveReachesItsLargestX_data()
    {
        QTest::addColumn<QVector<double>>("stored");
        QTest::addColumn<bool>("sorted");

        // In doubles -1 + 1.2 gives 0.19999999999999996, so a range ending there would lose the
        // point at 0.2 and keep three of the four.
        QTest::newRow("-1 + 1.2 below 0.2, sorted") << QVector<double>{-1, 0, 0.1, 0.2} << true;
        QTest::newRow("-1 + 1.2 below 0.2, stored order")
            << QVector<double>{-1, 0, 0.1, 0.2} << false;
        // Neither the smallest nor the largest x is the last one stored, so the limits cannot be
        // read off the two ends of the data.
        QTest::newRow("largest x stored first") << QVector<double>{0.2, 0, -1, 0.1} << true;
        QTest::newRow("-4868.68 + 4404.51 below -464.17")
            << QVector<double>{-4868.68, -2000, -464.17} << true;
    }

    void wholeCurveReachesItsLargestX()
    {
        QFETCH(QVector<double>, stored);
        QFETCH(bool, sorted);
        plotDiagonal(stored);
        Doubling operation(m_main.get(), m_layer);
        operation.setSorted(sorted);

        QVERIFY(operation.setDataFromCurve(sourceTitle));
        // A lost edge point shows up here first, as a count one too small.
        QCOMPARE(operation.points(), stored.size());
        const auto [low, high] = std::minmax_element(stored.cbegin(), stored.cend());
        QCOMPARE(operation.from(), *low);
        QCOMPARE(operation.to(), *high);
    }

    void refusesCurvesItCannotUse_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("messages");
        // An unknown title is refused without a box, unlike an empty one.
        QTest::newRow("title not in the layer") << QStringLiteral("Table1_C") << QStringList();
        QTest::newRow("empty title")
            << QString() << QStringList{"Filter Error: Please enter a valid curve name!"};
        QTest::newRow("no point in the range")
            << sourceTitle
            << QStringList{
                   "Kelvaro - Error: You need at least 2 points in order to perform this operation!"};
    }

    // The range 10..20 lies beyond the stored 4, 0, 2, so even the right title yields no points. A
    // refusal must also stick: run() then fails and leaves project, layer and log as they were.
    void refusesCurvesItCannotUse()
    {
        QFETCH(QString, title);
        plotDiagonal({4, 0, 2});
        MessageBoxRecorder recorder;
        Doubling operation(m_main.get(), m_layer);

        QVERIFY(!operation.setDataFromCurve(title, 10, 20));
        QVERIFY(operation.failed());
        QVERIFY(!operation.run());
        // Compared after run(), so a refused run must not add a box of its own.
        QTEST(recorder.texts(), "messages");
        QCOMPARE(m_main->projectTableNames(), QStringList());
        QCOMPARE(m_layer->curves(), 1);
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    // Runs the operation twice to see that names are numbered on and nothing is overwritten. The
    // operations are gone when the checks begin, so the results must outlive them.
    void resultsGoToHiddenTablesAndCurves()
    {
        plotDiagonal({0, 1, 2, 3});
        for (int run = 1; run <= 2; ++run) {
            Doubling operation(m_main.get(), m_layer);
            // Fewer than the four points of the curve, which shows that the output has its own
            // length.
            operation.setOutputPoints(3);
            operation.setColor(QStringLiteral("blue"));
            QVERIFY(operation.setDataFromCurve(sourceTitle));
            QVERIFY(operation.run());
        }

        QCOMPARE(m_main->projectTableNames(), (QStringList{"Derivative1", "Derivative2"}));
        Table *second = m_main->table(QStringLiteral("Derivative2"));
        QVERIFY(m_main->hidden(second));
        QCOMPARE(second->windowLabel(), QStringLiteral("Derivative of Table1_B"));
        QCOMPARE(second->column(0)->plotDesignation(), Kelvaro::X);
        QCOMPARE(second->column(1)->plotDesignation(), Kelvaro::Y);
        // The third row holds x = 2, so the doubled value is 4.
        QCOMPARE(second->column(1)->valueAt(2), 4.0);

        // The source curve has index 0 and the two results follow, which puts the second result at
        // index 2.
        QCOMPARE(m_layer->curves(), 3);
        auto *result = dynamic_cast<DataCurve *>(m_layer->curve(2));
        QVERIFY(result);
        QCOMPARE(result->title().text(), QStringLiteral("Derivative2_2"));
        QCOMPARE(result->xColumnName(), QStringLiteral("Derivative2_1"));
        QCOMPARE(result->table(), second);
        QCOMPARE(int(result->dataSize()), 3);
        QCOMPARE(result->sample(2), QPointF(2, 4));
        QCOMPARE(result->pen(),
                 QPen(QColor(Qt::blue), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

        QCOMPARE(m_main->resultsLog(), QStringLiteral("doubled\ndoubled\n"));
        QVERIFY(m_main->logWindow()->isVisible());
        QVERIFY(!m_main->isSaved());
    }

    // The window must not count as changed and the log window must stay closed, whereas a run with
    // a report opens the log and marks the project as unsaved.
    void emptyLogTextChangesNothing()
    {
        m_main->updateLog(QString());
        QVERIFY(m_main->resultsLog().isEmpty());
        QVERIFY(!m_main->logWindow()->isVisible());
        QVERIFY(m_main->isSaved());
    }

    void legendGoesBelowTheMainLegend_data()
    {
        QTest::addColumn<bool>("mainLegend");
        QTest::newRow("without a main legend") << false;
        QTest::newRow("below the main legend") << true;
    }

    void legendGoesBelowTheMainLegend()
    {
        QFETCH(bool, mainLegend);
        plotDiagonal({0, 1});
        QPoint expected(5, 5);
        if (mainLegend) {
            const QRect main = m_layer->newLegend()->rect();
            QCOMPARE(main.topLeft(), QPoint(10, 10));
            // QRect::bottom() is top + height - 1, so a legend 30 pixels high at y = 10 has its
            // bottom at 39 and the new one starts at 59.
            expected = QPoint(10, main.bottom() + 20);
        }

        // No curve has been assigned: the legend needs only the text from legendInfo() and the
        // layer.
        Doubling(m_main.get(), m_layer).showLegend();
        Legend *added = m_layer->textMarker(m_layer->textMarkerKeys().last());
        QCOMPARE(added->text(), QStringLiteral("doubled"));
        QCOMPARE(added->origin(), expected);
    }

    void colorByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("warned");
        QTest::newRow("pure green") << "green" << 2 << false;
        QTest::newRow("dark yellow") << "darkYellow" << 7 << false;
        QTest::newRow("red") << "red" << 1 << false;
        QTest::newRow("no colour") << "nocolour" << 1 << true;
        // Qt knows orange as a colour, but knowing it is not enough: it also has to be in the
        // table of curve colours.
        QTest::newRow("colour outside the table") << "orange" << 1 << true;
    }

    void colorByName()
    {
        QFETCH(QString, name);
        MessageBoxRecorder recorder;
        Doubling operation(m_main.get(), m_layer);
        // Starts from index 0, so that a result of 1 must come from the call by name. Red and the
        // fallback share that index; only the warning tells them apart.
        operation.setColor(0);
        operation.setColor(name);
        QTEST(operation.colorIndex(), "index");
        QTEST(!recorder.boxes.isEmpty(), "warned");
        if (!recorder.boxes.isEmpty()) {
            QCOMPARE(recorder.boxes.first().title, QStringLiteral("Color Name Error"));
            QCOMPARE(recorder.boxes.first().text,
                     QStringLiteral(
                         "The color name '%1' is not valid, a default color (red) will be used "
                         "instead!")
                         .arg(name));
        }
    }

    // A window takes its settings from the store when it is built, so the values have to be
    // written before that. The first check shows the default precision, 15, for comparison.
    void fitSettingsComeFromTheStore()
    {
        QCOMPARE(Doubling(m_main.get(), m_layer).precision(), 15);
        {
            QSettings settings;
            settings.beginGroup(QStringLiteral("Fitting"));
            settings.setValue(QStringLiteral("OutputPrecision"), 7);
            settings.setValue(QStringLiteral("WriteResultsToLog"), false);
            settings.setValue(QStringLiteral("PasteResultsToPlot"), true);
            settings.setValue(QStringLiteral("GenerateFunction"), false);
            settings.setValue(QStringLiteral("Points"), 40);
            settings.setValue(QStringLiteral("ScaleErrors"), true);
            settings.setValue(QStringLiteral("TwoPointsLinearFit"), false);
        }
        ApplicationWindow main;
        // Removed at once so that later windows get the defaults again. The checks below therefore
        // also show that the window keeps its own copy.
        QSettings().remove(QStringLiteral("Fitting"));

        const FitSettings &fit = main.fitSettings();
        QCOMPARE(fit.outputPrecision, 7);
        QVERIFY(!fit.writeResultsToLog);
        QVERIFY(fit.pasteResultsToPlot);
        QVERIFY(!fit.generateFunction);
        QCOMPARE(fit.points, 40);
        QVERIFY(fit.scaleErrors);
        QVERIFY(!fit.twoPointsLinearFit);
        // The precision follows the window given to the operation, although the layer belongs to
        // the other one.
        QCOMPARE(Doubling(&main, m_layer).precision(), 7);
    }
};

// The class with Q_OBJECT is declared in this source file, so the output of moc has to be included
// here as well.
QTEST_MAIN(TestFilter)
#include "tst_Filter.moc"
