/*
 * Computes curves from formulas and checks their points, legends and error messages. A function
 * curve is first given its formulas, variable and range, and loadData() then turns them into
 * points; setting the formulas alone leaves the old points in place. A load that fails leaves the
 * points as they were, and a plain function also opens a message box that does not block. Such
 * boxes outlive the call, so they are looked up among the application's windows and closed after
 * each test.
 */
#include "common/CurvePoints.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>

#include <cmath>

namespace {

// The boxes are not returned by the curve, so they are searched among the top-level windows.
// Hidden ones are left out, since a closed box may still be waiting for its deletion.
QList<QMessageBox *> openBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

void closeBoxes()
{
    for (QMessageBox *box : openBoxes())
        box->close();
    // Closing may only schedule the deletion of a box. Delivering these events at once keeps it
    // from lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestFunctionCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Qt Test calls this after each test function and each data row, even a failed one, so a box
    // left open cannot be counted by the next.
    void cleanup() { closeBoxes(); }

    void normalFunctionSamplesItsRange()
    {
        FunctionCurve curve(nullptr, FunctionCurve::Normal, QStringLiteral("F1"));
        QCOMPARE(curve.type(), int(Graph::Function));
        curve.setFormulas({QStringLiteral("x*x")});
        curve.setRange(0, 10);
        // Eleven points over 0 to 10 are one unit apart, both ends included.
        QVERIFY(curve.loadData(11));
        QVector<QPointF> squares;
        for (int x = 0; x <= 10; ++x)
            squares << QPointF(x, x * x);
        QCOMPARE(curvePoints(curve), squares);

        // A single point cannot span the range and is placed at its start.
        QVERIFY(curve.loadData(1));
        QCOMPARE(curvePoints(curve), QVector<QPointF>{QPointF(0, 0)});

        QVERIFY(curve.loadData(100));
        curve.setFormulas({QStringLiteral("2*x")});
        // Zero asks for as many points as before, here 100, calculated with the new formula.
        QVERIFY(curve.loadData(0));
        QCOMPARE(int(curve.dataSize()), 100);
        QCOMPARE(curve.sample(99).y(), 2 * curve.sample(99).x());
    }

    void variableIsNamedByTheCurve()
    {
        FunctionCurve curve(nullptr, FunctionCurve::Normal, QStringLiteral("F1"));
        curve.setVariable(QStringLiteral("t"));
        curve.setFormulas({QStringLiteral("t+1")});
        curve.setRange(-1, 1);
        QVERIFY(curve.loadData(3));
        // The points lie at t = -1, 0 and 1, and adding 1 gives 0, 1 and 2.
        QCOMPARE(curvePoints(curve), (QVector<QPointF>{{-1, 0}, {0, 1}, {1, 2}}));
    }

    void polarCurveStartsAtItsFirstAngle()
    {
        FunctionCurve curve(nullptr, FunctionCurve::Polar, QStringLiteral("F1"));
        curve.setVariable(QStringLiteral("t"));
        // The first formula is the radius and the second the angle. A constant radius of 1 with
        // the angle t draws the unit circle.
        curve.setFormulas({QStringLiteral("1"), QStringLiteral("t")});
        curve.setRange(0, 2 * M_PI);
        QVERIFY(curve.loadData(50));
        QCOMPARE(curve.sample(0), QPointF(1, 0));
        // Sine and cosine round, so the distance from the origin is compared with a small
        // tolerance.
        for (const QPointF &point : curvePoints(curve))
            QVERIFY(qAbs(std::hypot(point.x(), point.y()) - 1) < 1e-12);
    }

    void parametricCurveTakesBothFormulas()
    {
        FunctionCurve curve(nullptr, FunctionCurve::Parametric, QStringLiteral("F1"));
        curve.setVariable(QStringLiteral("t"));
        curve.setFormulas({QStringLiteral("t*2"), QStringLiteral("t-5")});
        curve.setRange(0, 1);
        QVERIFY(curve.loadData(2));
        // The first formula gives x and the second y: t = 0 leads to (0, -5) and t = 1 to (2, -4).
        QCOMPARE(curvePoints(curve), (QVector<QPointF>{{0, -5}, {2, -4}}));
    }

    void failedLoadKeepsThePoints_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("message");

        // An empty message means that no box may open. The others are only the beginning of the
        // expected text.
        QTest::newRow("plain function") << int(FunctionCurve::Normal) << QStringList{"x*"} << "x"
                                        << "F1:0\n\n";
        QTest::newRow("refused variable name")
            << int(FunctionCurve::Normal) << QStringList{"x"} << "x y"
            << "F1:0\n\n";
        // The first formula is valid, so the failure comes up after x could already be calculated;
        // the points must survive that as well.
        QTest::newRow("parametric, second formula")
            << int(FunctionCurve::Parametric) << QStringList{"x", "x*"} << "x" << QString();
        QTest::newRow("polar, one formula")
            << int(FunctionCurve::Polar) << QStringList{"1"} << "x" << QString();
        QTest::newRow("unknown type") << 3 << QStringList{"x", "x"} << "x" << QString();
    }

    // Only a plain function tells why, and its box waits without blocking the load.
    void failedLoadKeepsThePoints()
    {
        QFETCH(int, type);
        QFETCH(QStringList, formulas);
        QFETCH(QString, variable);
        QFETCH(QString, message);

        FunctionCurve curve(nullptr, QStringLiteral("F1"));
        // Two formulas satisfy the parametric and polar types too, so the same preparation gives a
        // good load for every row.
        curve.setFormulas({QStringLiteral("x"), QStringLiteral("x")});
        curve.setRange(0, 1);
        // The unknown type cannot produce points to begin with, so that row loads as a plain
        // function and takes its real type afterwards.
        curve.setFunctionType(type == 3 ? FunctionCurve::Normal : type);
        QVERIFY(curve.loadData(5));
        const QVector<QPointF> before = curvePoints(curve);

        curve.setFunctionType(type);
        curve.setFormulas(formulas);
        curve.setVariable(variable);
        // Twenty points are asked for after five, so even a partly replaced curve would differ
        // from the saved one.
        QVERIFY(!curve.loadData(20));
        QCOMPARE(curvePoints(curve), before);

        const QList<QMessageBox *> boxes = openBoxes();
        QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QMessageBox *box = boxes.first();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->windowTitle(), QStringLiteral("Input function error"));
            // The text must go on after the prefix, with a reason whose wording is left open here.
            QVERIFY2(box->text().startsWith(message) && box->text().size() > message.size(),
                     qPrintable(box->text()));
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(!box->parentWidget());
        }
    }

    void legendShowsTheFormulas_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<QString>("legend");

        QTest::newRow("normal") << int(FunctionCurve::Normal) << QStringList{"sin(t)"}
                                << "F1: sin(t)";
        QTest::newRow("parametric")
            << int(FunctionCurve::Parametric) << QStringList{"cos(t)", "sin(t)"}
            << "F1: X(t)=cos(t), Y(t)=sin(t)";
        QTest::newRow("polar") << int(FunctionCurve::Polar) << QStringList{"1", "t"}
                               << "F1: R(t)=1, Theta(t)=t";
    }

    void legendShowsTheFormulas()
    {
        QFETCH(int, type);
        QFETCH(QStringList, formulas);
        QFETCH(QString, legend);

        FunctionCurve curve(nullptr, FunctionCurve::FunctionType(type), QStringLiteral("F1"));
        curve.setVariable(QStringLiteral("t"));
        curve.setFormulas(formulas);
        // No points are loaded: the legend is built from the title, the variable and the formulas
        // alone.
        QCOMPARE(curve.legend(), legend);
    }

    void copyTakesTheFunctionNotTheLook()
    {
        FunctionCurve source(nullptr, FunctionCurve::Polar, QStringLiteral("F1"));
        source.setVariable(QStringLiteral("t"));
        source.setFormulas({QStringLiteral("2"), QStringLiteral("t")});
        source.setRange(1, 3);
        // A colour other than the default, so that a pen copied by mistake would be noticed.
        source.setPen(QPen(Qt::red));

        FunctionCurve copy(nullptr, QStringLiteral("F2"));
        copy.copy(&source);
        QCOMPARE(copy.functionType(), int(FunctionCurve::Polar));
        QCOMPARE(copy.variable(), QStringLiteral("t"));
        QCOMPARE(copy.formulas(), source.formulas());
        QCOMPARE(copy.rangeStart(), 1.0);
        QCOMPARE(copy.rangeEnd(), 3.0);
        QCOMPARE(copy.title().text(), QStringLiteral("F2"));
        QCOMPARE(copy.pen().color(), QColor(Qt::black));
        // The points are not copied either; the copy has to load its own.
        QCOMPARE(int(copy.dataSize()), 0);
    }
};

QTEST_MAIN(TestFunctionCurve)
#include "tst_FunctionCurve.moc"
