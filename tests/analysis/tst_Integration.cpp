/*
 * Integrates curves plotted in a layer and checks the report, or the message boxes of a refused
 * run. Each row's points are plotted under one shared title; an Integration is then built on that
 * title, given its method and run. An accepted run shows itself in the results log alone: the
 * project gains no worksheet and the layer no curve. A refused run returns false, shows the listed
 * messages and leaves the log empty.
 */
#include "analysis/Integration.h"
#include "app/ApplicationWindow.h"
#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"

#include <QtTest>

#include <gsl/gsl_errno.h>

#include <cmath>
#include <memory>

namespace {

// The curve is plotted and looked up under this title, and the expected reports spell it out, so a
// change here must be made there too.
const QString title = QStringLiteral("Table1_B");
const QVector<QPointF> parabola{{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}};
const QString dashes = QString(61, QLatin1Char('-'));

} // namespace

class TestIntegration : public CurveAnalysisTest
{
    Q_OBJECT

private slots:
    // GSL's default error handler aborts the program, which would end the whole test run; switched
    // off, GSL functions return error codes instead.
    void initTestCase() { gsl_set_error_handler_off(); }

    void reportsTheAreaAndThePeak_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("report");
        // A range of NaN is the whole curve, up to its largest x.
        QTest::newRow("whole curve")
            << QVector<QPointF>{{-1, 1}, {0, 2}, {0.1, 4}, {0.2, 8}} << int(Interpolation::Linear)
            << qQNaN() << qQNaN()
            << "Numerical integration of: Table1_B using LinearInterpolation\n"
               "Points: 4 from x = -1 to x = 0.2\nPeak at x = 0.2\ty = 8\nArea=2.4\n";
        // The limits -1 and 10 lie outside the data, and the report names the range of the points
        // themselves. The strips add up to 0.5 + 2.5 + 6.5 + 12.5 = 22.
        QTest::newRow("trapezoids")
            << parabola << int(Interpolation::Linear) << -1.0 << 10.0
            << "Numerical integration of: Table1_B using LinearInterpolation\n"
               "Points: 5 from x = 0 to x = 4\nPeak at x = 4\ty = 16\nArea=22";
        QTest::newRow("descending x")
            << QVector<QPointF>(parabola.crbegin(), parabola.crend()) << int(Interpolation::Linear)
            << 0.0 << 4.0
            << "Numerical integration of: Table1_B using LinearInterpolation\n"
               "Points: 5 from x = 0 to x = 4\nPeak at x = 4\ty = 16\nArea=22";
        // Limits may come in either order: 3.5 to 0.5 takes the points at 1, 2 and 3. Nothing is
        // added for the stretches up to the limits, so the area is 2.5 + 6.5 = 9.
        QTest::newRow("part of the range")
            << parabola << int(Interpolation::Linear) << 3.5 << 0.5
            << "Numerical integration of: Table1_B using LinearInterpolation\n"
               "Points: 3 from x = 1 to x = 3\nPeak at x = 3\ty = 9\nArea=9";
        // The cubic spline through points on a straight line is that line.
        QTest::newRow("cubic") << QVector<QPointF>{{0, 1}, {1, 3}, {2.5, 6}, {4, 9}}
                               << int(Interpolation::Cubic) << 0.0 << 4.0
                               << "Numerical integration of: Table1_B using CubicInterpolation\n"
                                  "Points: 4 from x = 0 to x = 4\nPeak at x = 4\ty = 9\nArea=20";
        // Akima areas are those of scipy.interpolate.Akima1DInterpolator(x, y).integrate(0, 4).
        QTest::newRow("two equal maxima")
            << QVector<QPointF>{{3, 5}, {0, 1}, {1, 5}, {2, 0}, {4, 1}} << int(Interpolation::Akima)
            << 0.0 << 4.0
            << "Numerical integration of: Table1_B using AkimaInterpolation\n"
               "Points: 5 from x = 0 to x = 4\nPeak at x = 1\ty = 5\nArea=12.4167\n";
        // The exact integral of 3 sin(x) + x from 0 to 4 is about 12.961. The expected 12.9789
        // belongs to the Akima spline through these seven samples, so the row tests the spline and
        // not the function.
        QVector<QPointF> uneven;
        for (double x : {0.0, 0.4, 1.1, 2.0, 2.3, 3.1, 4.0})
            uneven << QPointF(x, 3 * std::sin(x) + x);
        QTest::newRow("akima over uneven steps")
            << uneven << int(Interpolation::Akima) << 0.0 << 4.0
            << "Numerical integration of: Table1_B using AkimaInterpolation\n"
               "Points: 7 from x = 0 to x = 4\nPeak at x = 2\ty = 4.72789\nArea=12.9789\n";
    }

    // Cuts the log after its heading and checks the start and the end of what follows. In the row
    // with equal maxima (3, 5) and (1, 5) tie, and the smaller x is reported although (3, 5) is
    // stored first.
    void reportsTheAreaAndThePeak()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(int, method);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, report);
        plotCurveThrough(m_layer, points, title);
        // NaN as the start selects the constructor without limits and is not itself passed on as
        // one.
        const auto integration =
            std::isnan(start)
                ? std::make_unique<Integration>(m_main.get(), m_layer, title)
                : std::make_unique<Integration>(m_main.get(), m_layer, title, start, end);
        integration->setMethod(method);
        QVERIFY(integration->run());

        const QString log = m_main->resultsLog();
        QVERIFY2(log.startsWith(QLatin1Char('[')), qPrintable(log));
        const QString plotLine = QStringLiteral("\tPlot: ''%1'']\n\n").arg(m_plot->name());
        // The heading begins with a bracket, so the plot line has to be found after position 0; an
        // absent line gives -1 and fails the same check.
        const int body = log.indexOf(plotLine);
        QVERIFY2(body > 0, qPrintable(log));
        const QString text = log.mid(body + plotLine.size());
        QVERIFY2(text.startsWith(report), qPrintable(text));
        QVERIFY2(text.endsWith(QLatin1Char('\n') + dashes + QLatin1Char('\n')), qPrintable(text));
        QVERIFY(m_main->projectTableNames().isEmpty());
        QCOMPARE(m_layer->curves(), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("messages");
        const QString tooFew = QStringLiteral(
            "Kelvaro - Error: You need at least %1 points in order to perform this operation!");
        const QString unknown =
            QStringLiteral("Kelvaro - Error: Unknown interpolation method. Valid values are: "
                           "0 - Linear, 1 - Cubic, 2 - Akima.");
        // One point fewer than the method needs: 2 of 3 here, and 4 of 5 in the Akima row.
        QTest::newRow("cubic on 2 points")
            << QVector<QPointF>{{0, 0}, {1, 1}} << int(Interpolation::Cubic)
            << QStringList{tooFew.arg(3)};
        QTest::newRow("akima on 4 points")
            << parabola.mid(0, 4) << int(Interpolation::Akima) << QStringList{tooFew.arg(5)};
        // Methods 3 and -1 lie just outside the valid 0 to 2. Five points are enough for any of
        // the three methods, so their number cannot be the cause of the refusal.
        QTest::newRow("method 3") << parabola << 3 << QStringList{unknown};
        QTest::newRow("method -1") << parabola << -1 << QStringList{unknown};
        const QString equalX =
            QStringLiteral("Kelvaro - Error: Several data points have the same x value causing "
                           "divisions by zero, operation aborted!");
        // Once when the points are taken, once when the method is set.
        QTest::newRow("two equal x") << QVector<QPointF>{{0, 0}, {1, 1}, {1, 2}, {2, 4}}
                                     << int(Interpolation::Linear) << QStringList{equalX, equalX};
    }

    void refusals()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(int, method);
        plotCurveThrough(m_layer, points, title);
        // Has to exist before the Integration, whose constructor already takes the points and can
        // show a box.
        MessageBoxRecorder recorder;
        Integration integration(m_main.get(), m_layer, title);
        integration.setMethod(method);

        QVERIFY(!integration.run());
        QTEST(recorder.texts(), "messages");
        QVERIFY(m_main->resultsLog().isEmpty());
    }
};

QTEST_MAIN(TestIntegration)
#include "tst_Integration.moc"
