/*
 * Checks the Boltzmann fit: its texts, its starting values, its refusal of too few points and a
 * full fit of a computed sigmoid. The tests plot a curve titled Step, let the fit guess from the
 * data where they need starting values, and then read back the guesses, the parameters or the
 * drawn curve. The order A1, A2, x0, dx holds for names, guesses and results alike.
 */
#include "analysis/SigmoidalFit.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"

#include <QLocale>
#include <QPointF>
#include <QVector>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <vector>

class TestSigmoidalFit : public FitTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        gsl_set_error_handler_off();
        QLocale::setDefault(QLocale::c());
    }

    void texts()
    {
        InspectedFit<SigmoidalFit> fit(m_main.get(), m_layer);
        QCOMPARE(fit.objectName(), QStringLiteral("Boltzmann"));
        QCOMPARE(fit.explanationText(), QStringLiteral("Boltzmann (Sigmoidal) Fit"));
        QCOMPARE(fit.model(), QStringLiteral("(A1-A2)/(1+exp((x-x0)/dx))+A2"));
        QCOMPARE(fit.names(), QStringList({"A1", "A2", "x0", "dx"}));
        QCOMPARE(fit.explanations(),
                 QStringList({"(init value)", "(final value)", "(center)", "(time constant)"}));
        // Without data to look at, all four starting values are 1 until they are guessed or set.
        QCOMPARE(fit.guesses(), std::vector<double>(4, 1.0));
    }

    void guessesTakeTheMiddlePoint_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<std::vector<double>>("guesses");
        // The guesses are the smallest y, the largest y, the x at index n / 2, and 1 for dx. For
        // falling data A1 therefore starts at the low end, 1, although the curve begins at 9.
        QTest::newRow("5 points") << QVector<QPointF>{{1, 9}, {2, 8}, {3, 5}, {4, 2}, {5, 1}}
                                  << std::vector<double>{1, 9, 3, 1};
        // With four points the index is 4 / 2 = 2, the third point, whose x is 4.
        QTest::newRow("4 points") << QVector<QPointF>{{1, 9}, {2, 7}, {4, 3}, {8, 1}}
                                  << std::vector<double>{1, 9, 4, 1};
    }

    void guessesTakeTheMiddlePoint()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(std::vector<double>, guesses);
        plotCurveThrough(m_layer, points, QStringLiteral("Step"));
        InspectedFit<SigmoidalFit> fit(m_main.get(), m_layer, QStringLiteral("Step"));
        fit.guessInitialValues();
        QCOMPARE(fit.guesses(), guesses);
    }

    void threePointsAreRefused()
    {
        plotCurveThrough(m_layer, {{1, 9}, {2, 5}, {3, 1}}, QStringLiteral("Step"));
        // The constructor raises the box, so the recorder has to be in place before it. Four
        // points are needed, one for each parameter.
        MessageBoxRecorder recorder;
        SigmoidalFit fit(m_main.get(), m_layer, QStringLiteral("Step"));
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().text,
                 QStringLiteral("You need at least 4 points in order to perform this operation!"));
    }

    void fitsASigmoid()
    {
        QVector<QPointF> points;
        for (int i = 0; i <= 20; ++i) {
            const double x = i * 0.5;
            // The model with A1 = 1, A2 = 5, x0 = 4 and dx = 0.8. Over x = 0 to 10 it rises from
            // about 1.03 to nearly 5, so both plateaus are in the data.
            points << QPointF(x, (1.0 - 5.0) / (1.0 + std::exp((x - 4.0) / 0.8)) + 5.0);
        }
        plotCurveThrough(m_layer, points, QStringLiteral("Step"));
        SigmoidalFit fit(m_main.get(), m_layer, QStringLiteral("Step"));
        // This must come before fit(), as it sets the start of the iteration: here x0 starts at 5,
        // the x of the middle point, and dx at 1.
        fit.guessInitialValues();
        // 21 points over the data's range 0 to 10 repeat its step of 0.5, so the drawn sample 20
        // can be compared with the last data point.
        fit.setGenerateFunction(true, 21);
        fit.fit();
        const std::vector<double> expected{1.0, 5.0, 4.0, 0.8};
        for (size_t i = 0; i < expected.size(); ++i)
            QVERIFY(std::abs(fit.results()[i] - expected[i]) < 1e-6);
        QCOMPARE(m_layer->curves(), 2);
        QVERIFY(std::abs(m_layer->curve(1)->sample(20).y() - points.last().y()) < 1e-6);
    }
};

QTEST_MAIN(TestSigmoidalFit)
#include "tst_SigmoidalFit.moc"
