/*
 * Checks numerical differentiation of a plotted curve by its visible effects: a test draws a curve
 * in the source layer, runs Differentiation on it by its title, then looks the results up by name
 * in the main window. A successful run leaves a hidden table of x and derivative and a visible
 * graph window that draws it, while a refused run leaves neither. The expected names ending in 1
 * rely on a main window that holds no earlier results.
 */
#include "analysis/Differentiation.h"
#include "app/ApplicationWindow.h"
#include "common/ColumnCells.h"
#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/Legend.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"

#include <QtTest>

#include <gsl/gsl_errno.h>

class TestDifferentiation : public CurveAnalysisTest
{
    Q_OBJECT

private slots:
    // GSL's default handler aborts the process on an error. With it off, errors come back as
    // status codes and the remaining tests still run.
    void initTestCase() { gsl_set_error_handler_off(); }

    void meanOfTheSlopesOnBothSides_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("derivative");
        // The slopes between neighbours are 1, 3, 5 and 7, so the inner points get 2, 4 and 6. The
        // two end points have a slope on one side only and get no row.
        QTest::newRow("parabola") << QVector<QPointF>{{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}}
                                  << QVector<double>{1, 2, 3} << QVector<double>{2, 4, 6};
        QTest::newRow("fewest points") << QVector<QPointF>{{0, 0}, {1, 1}, {2, 4}, {3, 9}}
                                       << QVector<double>{1, 2} << QVector<double>{2, 4};
        // Tells the plain mean of the slopes from a quotient across both neighbours: the slopes
        // are 1, 4 and 7, so x = 1 gets (1 + 4) / 2 = 2.5, where (9 - 0) / 3 would give 3.
        QTest::newRow("unequal spacing") << QVector<QPointF>{{0, 0}, {1, 1}, {3, 9}, {4, 16}}
                                         << QVector<double>{1, 3} << QVector<double>{2.5, 5.5};
    }

    void meanOfTheSlopesOnBothSides()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, derivative);
        plotCurveThrough(m_layer, points, QStringLiteral("data1_y"));

        QVERIFY(Differentiation(m_main.get(), m_layer, QStringLiteral("data1_y")).run());

        Table *result = m_main->table(QStringLiteral("Derivative1"));
        QVERIFY(result);
        QVERIFY(m_main->hidden(result));
        QCOMPARE(result->windowLabel(), QStringLiteral("Derivative of data1_y"));
        QCOMPARE(result->column(0)->plotDesignation(), Kelvaro::X);
        QCOMPARE(values(*result->column(0)), x);
        QCOMPARE(values(*result->column(1)), derivative);

        // Drawn in a window of its own, not in the source layer.
        QCOMPARE(m_layer->curves(), 1);
        auto *plot = qobject_cast<MultiLayer *>(m_main->window(QStringLiteral("PlotDerivative1")));
        QVERIFY(plot);
        QVERIFY(!m_main->hidden(plot));
        Graph *layer = plot->activeGraph();
        QCOMPARE(layer->curves(), 1);
        auto *curve = dynamic_cast<DataCurve *>(layer->curve(0));
        QVERIFY(curve);
        QCOMPARE(curve->table(), result);
        QCOMPARE(curve->title().text(), QStringLiteral("Derivative1_2"));
        QCOMPARE(curve->xColumnName(), QStringLiteral("Derivative1_1"));
        QCOMPARE(int(curve->dataSize()), x.size());
        QCOMPARE(curve->sample(0), QPointF(x.first(), derivative.first()));
        QCOMPARE(layer->legend()->text(), QStringLiteral("\\c{1}Derivative of data1_y"));
        // Still in the corner of the canvas, although the scales have followed the curve since.
        QCOMPARE(layer->legend()->rect().topLeft(), QPoint(10, 10));
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    void everyRunOpensAGraphWindowOfItsOwn()
    {
        plotCurveThrough(m_layer, {{0, 0}, {1, 1}, {2, 4}, {3, 9}}, QStringLiteral("Table1_B"));
        QVERIFY(Differentiation(m_main.get(), m_layer, QStringLiteral("Table1_B")).run());
        // The added arguments are the largest and the smallest x of the curve, in that order. The
        // run must succeed with them too and count its names on to 2.
        QVERIFY(Differentiation(m_main.get(), m_layer, QStringLiteral("Table1_B"), 3, 0).run());

        QCOMPARE(m_main->projectTableNames(), (QStringList{"Derivative1", "Derivative2"}));
        QVERIFY(qobject_cast<MultiLayer *>(m_main->window(QStringLiteral("PlotDerivative2"))));
        QVERIFY(!m_main->isSaved());
    }

    void refusesFewerThanFourPoints()
    {
        plotCurveThrough(m_layer, {{0, 0}, {1, 1}, {2, 4}}, QStringLiteral("Table1_B"));
        // Has to exist before the Differentiation, so that a message is caught whether
        // construction or run() raises it. The count of 1 below covers both together.
        MessageBoxRecorder recorder;
        Differentiation differentiation(m_main.get(), m_layer, QStringLiteral("Table1_B"));

        QVERIFY(!differentiation.run());
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().text,
                 QStringLiteral("You need at least 4 points in order to perform this operation!"));
        QVERIFY(m_main->projectTableNames().isEmpty());
        QVERIFY(!m_main->window(QStringLiteral("PlotDerivative1")));
    }

    void runWithoutACurveMakesNothing()
    {
        plotCurveThrough(m_layer, {{0, 0}, {1, 1}, {2, 4}, {3, 9}}, QStringLiteral("Table1_B"));
        // The return value is left open here. What counts is that no table and no window appear.
        Differentiation(m_main.get(), m_layer).run();

        QVERIFY(m_main->projectTableNames().isEmpty());
        QVERIFY(!m_main->window(QStringLiteral("PlotDerivative1")));
    }
};

QTEST_MAIN(TestDifferentiation)
#include "tst_Differentiation.moc"
