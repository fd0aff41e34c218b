/*
 * Interpolates plotted curves and checks the worksheet and the curve that a run adds, or the
 * message that refuses it. The tests plot points under a title, build an Interpolation on that
 * title and read the outcome back by worksheet name, which is made of a base for the method and a
 * running number. Most expected values come from parabolas and straight lines, so they can be
 * worked out by hand. The fixture supplies the window and the layer, and the counts of tables and
 * curves take for granted that both start out empty.
 */
#include "analysis/Interpolation.h"
#include "app/ApplicationWindow.h"
#include "common/ColumnCells.h"
#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "table/Table.h"

#include <QtTest>

#include <gsl/gsl_errno.h>

#include <cmath>

namespace {

const QString title = QStringLiteral("Table1_B");

// y = x * x at each of \a x.
QVector<QPointF> parabola(const QVector<double> &x)
{
    QVector<QPointF> points;
    for (double value : x)
        points << QPointF(value, value * value);
    return points;
}

// The %1 is filled in by each row with the least number of points its method accepts.
const QString tooFew = QStringLiteral(
    "Kelvaro - Error: You need at least %1 points in order to perform this operation!");

} // namespace

class TestInterpolation : public CurveAnalysisTest
{
    Q_OBJECT

private:
    // The values of the result worksheet \a name, x and y.
    QPair<QVector<double>, QVector<double>> result(const QString &name) const
    {
        // An unknown name gives two empty vectors, so a test fails on its comparison and does not
        // dereference null.
        const Table *table = m_main->table(name);
        if (!table)
            return {};
        return {values(*table->column(0)), values(*table->column(1))};
    }

private slots:
    // Without this, a GSL error would abort the program before a test could report it.
    void initTestCase() { gsl_set_error_handler_off(); }

    // The rows sit on both sides of each method's limit: linear takes 3 points and refuses 2,
    // cubic takes 4 and refuses 3, Akima takes 5 and refuses 4.
    void methodsAndTheirPoints_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QVector<double> six{0, 1, 2, 3, 4, 5};
        const QString unknown =
            QStringLiteral("Kelvaro - Error: Unknown interpolation method. Valid values "
                           "are: 0 - Linear, 1 - Cubic, 2 - Akima.");
        QTest::newRow("method 3") << 3 << six << QStringList{unknown};
        QTest::newRow("method -1") << -1 << six << QStringList{unknown};
        QTest::newRow("linear, 3 points")
            << int(Interpolation::Linear) << QVector<double>{0, 1, 2} << none;
        QTest::newRow("linear, 2 points")
            << int(Interpolation::Linear) << QVector<double>{0, 1} << QStringList{tooFew.arg(3)};
        QTest::newRow("cubic, 4 points")
            << int(Interpolation::Cubic) << QVector<double>{0, 1, 2, 3} << none;
        QTest::newRow("cubic, 3 points")
            << int(Interpolation::Cubic) << QVector<double>{0, 1, 2} << QStringList{tooFew.arg(4)};
        QTest::newRow("akima, 5 points")
            << int(Interpolation::Akima) << QVector<double>{0, 1, 2, 3, 4} << none;
        QTest::newRow("akima, 4 points") << int(Interpolation::Akima) << QVector<double>{0, 1, 2, 3}
                                         << QStringList{tooFew.arg(5)};
        // The two points at x = 1 are not stored next to each other, so comparing stored
        // neighbours alone would not find them. The message comes once, as the method is given to
        // the constructor and not set again afterwards.
        QTest::newRow("two equal x")
            << int(Interpolation::Linear) << QVector<double>{0, 4, 1, 2, 1, 3}
            << QStringList{"Kelvaro - Error: Several data points have the same x value "
                           "causing divisions by zero, operation aborted!"};
    }

    // An empty message list marks a row that must succeed. Success adds one worksheet and one
    // curve; a refusal leaves the project without worksheets and the layer with just the source
    // curve.
    void methodsAndTheirPoints()
    {
        QFETCH(int, method);
        QFETCH(QVector<double>, x);
        QFETCH(QStringList, messages);
        plotCurveThrough(m_layer, parabola(x), title);
        // Recording starts before the construction, so boxes from the constructor and from run()
        // both count.
        MessageBoxRecorder recorder;

        const bool done = Interpolation(m_main.get(), m_layer, title, method).run();

        QCOMPARE(recorder.texts(), messages);
        QCOMPARE(done, messages.isEmpty());
        QCOMPARE(m_main->projectTableNames().size(), done ? 1 : 0);
        QCOMPARE(m_layer->curves(), done ? 2 : 1);
    }

    void evenlySpacedFromTheFirstToTheLastX_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("points");
        QTest::newRow("1000 points over 0 to 9.99") << 0.0 << 9.99 << 1000;
        // The last step of this range overshoots 7.5 when it is added up.
        QTest::newRow("20 points over 0.1 to 7.5") << 0.1 << 7.5 << 20;
    }

    // Checks the output x against from + i * step. For the first row the step is 9.99 / 999 =
    // 0.01, as 1000 points have 999 gaps between them.
    void evenlySpacedFromTheFirstToTheLastX()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, points);
        // A straight line, which the linear spline gives back exactly.
        QVector<QPointF> line;
        // Four points, one more than the linear method needs, at uneven distances so that the
        // output grid cannot simply be copied from the input.
        for (double x : {from, 0.5 * (from + to), 0.75 * (from + to), to})
            line << QPointF(x, 2 * x + 1);
        plotCurveThrough(m_layer, line, title);
        Interpolation interpolation(m_main.get(), m_layer, title, Interpolation::Linear);
        interpolation.setOutputPoints(points);
        QVERIFY(interpolation.run());

        const auto values = result(QStringLiteral("LinearInt1"));
        QCOMPARE(values.first.size(), points);
        // The ends are compared with == because QCOMPARE allows doubles a small relative
        // difference. A last x that is even slightly above the data would lie outside the range of
        // the spline.
        QVERIFY(values.first.first() == from);
        QVERIFY(values.first.last() == to);
        const double step = (to - from) / (points - 1);
        for (int i = 0; i < points; ++i) {
            // Points between the ends may carry rounding errors, hence a tolerance here.
            QVERIFY2(std::abs(values.first[i] - (from + i * step)) < 1e-12,
                     qPrintable(QString::number(i)));
            QCOMPARE(values.second[i], 2 * values.first[i] + 1);
        }
    }

    // The same three points are plotted as 3, 1, 2 and as 1, 2, 3, and both curves must give equal
    // worksheets.
    void storedOrderMakesNoDifference()
    {
        plotCurveThrough(m_layer, parabola({3, 1, 2}), title);
        PlotCurve *sorted = curveThrough(parabola({1, 2, 3}));
        // The second curve needs a title of its own, since the curve to interpolate is chosen by
        // title.
        sorted->setTitle(QStringLiteral("Table2_B"));
        m_layer->insertPlotItem(sorted, Graph::Line);

        // The order of the titles decides the numbering: the unsorted curve gives LinearInt1, the
        // sorted one LinearInt2.
        for (const QString &curve : {title, QStringLiteral("Table2_B")}) {
            Interpolation interpolation(m_main.get(), m_layer, curve, Interpolation::Linear);
            interpolation.setOutputPoints(5);
            QVERIFY(interpolation.run());
        }
        const auto stored = result(QStringLiteral("LinearInt1"));
        // Five points from 1 to 3 are 0.5 apart. Halfway between (1, 1) and (2, 4) the line passes
        // 2.5, and between (2, 4) and (3, 9) it passes 6.5; the parabola itself would give 2.25
        // and 6.25.
        QCOMPARE(stored.first, (QVector<double>{1, 1.5, 2, 2.5, 3}));
        QCOMPARE(stored.second, (QVector<double>{1, 2.5, 4, 6.5, 9}));
        QCOMPARE(result(QStringLiteral("LinearInt2")), stored);
    }

    void resultTablesAreNamedAfterTheMethod_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("label");
        QTest::newRow("linear") << int(Interpolation::Linear) << "LinearInt"
                                << "Linear Interpolation of Table1_B";
        QTest::newRow("cubic") << int(Interpolation::Cubic) << "CubicInt"
                               << "Cubic Interpolation of Table1_B";
        QTest::newRow("akima") << int(Interpolation::Akima) << "AkimaInt"
                               << "Akima Interpolation of Table1_B";
    }

    void resultTablesAreNamedAfterTheMethod()
    {
        QFETCH(int, method);
        QFETCH(QString, base);
        QFETCH(QString, label);
        // Five points within 1 to 4, as many as the Akima spline needs.
        plotCurveThrough(m_layer, parabola({0, 1, 1.5, 2, 3, 4, 5}), title);
        // The second run must take the next free number and leave the first worksheet in place.
        for (int run = 0; run < 2; ++run)
            QVERIFY(Interpolation(m_main.get(), m_layer, title, 1, 4, method).run());

        QCOMPARE(m_main->projectTableNames(), (QStringList{base + "1", base + "2"}));
        Table *first = m_main->table(base + "1");
        QCOMPARE(first->windowLabel(), label);
        QVERIFY(m_main->hidden(first));
        QCOMPARE(result(base + "1").first.first(), 1.0);
        QCOMPARE(result(base + "1").first.last(), 4.0);
        // Index 0 is the source curve and index 1 the curve of the first run, so index 2 belongs
        // to the second run and must draw from its worksheet.
        auto *curve = dynamic_cast<DataCurve *>(m_layer->curve(2));
        QVERIFY(curve);
        QCOMPARE(curve->table(), m_main->table(base + "2"));
        // No number of output points was set, so this is the default.
        QCOMPARE(int(curve->dataSize()), 100);
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    // Changing the method before run() must give the same numbers as constructing with that
    // method. The four points are the fewest the cubic method accepts.
    void anotherMethodForTheSamePoints()
    {
        const QVector<QPointF> cubic{{0, 0}, {1, 1}, {2, 8}, {3, 27}};
        plotCurveThrough(m_layer, cubic, title);
        QVERIFY(Interpolation(m_main.get(), m_layer, title, Interpolation::Cubic).run());

        Interpolation changed(m_main.get(), m_layer, title, Interpolation::Linear);
        changed.setMethod(Interpolation::Cubic);
        QVERIFY(changed.run());
        // The name and label stay those of the first method.
        QCOMPARE(m_main->table(QStringLiteral("LinearInt1"))->windowLabel(),
                 QStringLiteral("Linear Interpolation of Table1_B"));
        QCOMPARE(result(QStringLiteral("LinearInt1")), result(QStringLiteral("CubicInt1")));
    }

    void refusedMethodChanges_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("message");
        QTest::newRow("too few points for it") << int(Interpolation::Akima) << tooFew.arg(5);
        QTest::newRow("unknown method")
            << 5
            << "Error: Unknown interpolation method, valid values are: 0 - Linear, "
               "1 - Cubic, 2 - Akima.";
    }

    // A refused change also blocks the run: Linear was valid for these four points, yet run()
    // returns false and does not fall back to it.
    void refusedMethodChanges()
    {
        QFETCH(int, method);
        QFETCH(QString, message);
        plotCurveThrough(m_layer, parabola({0, 1, 2, 3}), title);
        Interpolation interpolation(m_main.get(), m_layer, title, Interpolation::Linear);
        // Recording starts after the construction, so the list holds what setMethod() shows. Its
        // text for an unknown method differs from the constructor's, which is why the row spells
        // it out.
        MessageBoxRecorder recorder;
        interpolation.setMethod(method);
        QCOMPARE(recorder.texts(), QStringList{message});
        QVERIFY(!interpolation.run());
        QVERIFY(m_main->projectTableNames().isEmpty());
    }
};

QTEST_MAIN(TestInterpolation)
#include "tst_Interpolation.moc"
