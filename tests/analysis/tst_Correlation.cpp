/*
 * Correlates worksheet columns and compares the lag and correlation columns with sums worked out
 * by hand, including cases where the sum wraps round the transform's length. Helpers build the
 * input cells and the expected values from the same lag numbering. Further tests cover the names
 * of columns and graphs, undo, missing columns and a transform that fails. In the refusal tests
 * the message recorder is set up before the operation, and the table is then checked for being
 * unchanged.
 */
#include "analysis/Correlation.h"
#include "common/AnalysisTest.h"
#include "common/ColumnCells.h"
#include "common/MessageBoxRecorder.h"
#include "common/ResultCurve.h"
#include "core/Project.h"
#include "plot2d/DataCurve.h"
#include "table/Table.h"

#include <QUndoStack>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <cmath>
#include <cstdlib>

namespace {

//! A column of \a rows cells, 0 but for \a values from row \a first on.
QString cellsFrom(int rows, int first, const QVector<double> &values)
{
    QStringList cells;
    // value() answers 0 for positions outside the vector, negative ones included, so rows before
    // and after the given values need no special case: 20 rows, first 3 and values 1, 2, 3 give
    // three zeros, then 1 2 3, then zeros.
    for (int row = 0; row < rows; ++row)
        cells << QString::number(values.value(row - first, 0.0));
    return cells.join(QLatin1Char(' '));
}

//! The lags of \a rows rows, from -rows/2 on.
QVector<double> lags(int rows)
{
    QVector<double> result;
    // rows / 2 is a whole-number division: 20 rows run from -10 to 9, and 11 rows from -5 to 5.
    // Lag 0 thus stands in row rows / 2.
    for (int k = 0; k < rows; ++k)
        result << k - rows / 2;
    return result;
}

//! f(lag) for each lag of \a rows rows.
template <typename Function>
QVector<double> overLags(int rows, Function f)
{
    QVector<double> result;
    for (const double lag : lags(rows))
        result << f(int(lag));
    return result;
}

// A correlation whose transform length is no power of two, as the radix-2 transforms refuse.
class MislaidCorrelation : public Correlation
{
public:
    MislaidCorrelation(AnalysisHost *parent, Table *table)
        : Correlation(parent, table, QStringLiteral("A"), QStringLiteral("A"))
    {
        // Set after the base constructor has finished and before run() is called, so it is this
        // length that the transforms get.
        pointCount = 24;
    }
};

} // namespace

class TestCorrelation : public AnalysisTest
{
    Q_OBJECT

private slots:
    // Needed above all for the failing transform: GSL's default handler would abort the test
    // program instead of returning an error.
    void initTestCase() { gsl_set_error_handler_off(); }

    // The value at a lag is the sum over i of first[i] * second[i + lag]. For 1, 2, 3 and the same
    // three rows later, lag 2 gives 2 * 1 + 3 * 2 = 8 and lag 3 gives 1 + 4 + 9 = 14.
    void circularSumsOverThePaddedLength_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QVector<double>>("lag");
        QTest::addColumn<QVector<double>>("correlation");
        const QString impulse = cellsFrom(20, 0, {1});
        QTest::newRow("impulse with itself")
            << impulse << impulse << lags(20)
            << overLags(20, [](int lag) { return lag == 0 ? 1.0 : 0.0; });
        // The second is the first three rows later: the sum peaks at lag +3.
        QTest::newRow("three rows later")
            << cellsFrom(20, 0, {1, 2, 3}) << cellsFrom(20, 3, {1, 2, 3}) << lags(20)
            << overLags(20,
                        [](int lag) { return QVector<double>{0, 3, 8, 14, 8, 3}.value(lag, 0.0); });
        // 16 rows are a power of two and get no padding, so the sum is fully circular: each lag
        // finds 16 products of 1.
        QTest::newRow("16 ones, wrapping whole")
            << cellsFrom(16, 0, QVector<double>(16, 1.0)) << QString() << lags(16)
            << QVector<double>(16, 16.0);
        // Padding to 32 leaves 15 zeros, more than the largest lag of 8, so nothing wraps. Only
        // overlapping ones count: 17 at lag 0 and 9 at lag -8.
        QTest::newRow("17 ones, padded to 32")
            << cellsFrom(17, 0, QVector<double>(17, 1.0)) << QString() << lags(17)
            << overLags(17, [](int lag) { return 17.0 - std::abs(lag); });
        QTest::newRow("11 rows") << cellsFrom(11, 0, {}) << QString() << lags(11)
                                 << QVector<double>(11, 0.0);
    }

    void circularSumsOverThePaddedLength()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QVector<double>, lag);
        QFETCH(QVector<double>, correlation);
        // Without a second column the first is correlated with itself.
        Table *table =
            worksheet(second.isEmpty() ? QStringList{first} : QStringList{first, second});
        const QString secondName =
            second.isEmpty() ? QStringLiteral("A") : QStringLiteral("Table1_B");

        QVERIFY(Correlation(m_main.get(), table, QStringLiteral("A"), secondName).run());

        // Counted from the end, since the table starts with one or two columns depending on the
        // case.
        const int lagColumn = table->numCols() - 2;
        QCOMPARE(values(*table->column(lagColumn)), lag);
        const QVector<double> result = values(*table->column(lagColumn + 1));
        QCOMPARE(result.size(), correlation.size());
        // The sizes were compared just before, so both vectors can be read with the same index.
        for (int k = 0; k < result.size(); ++k)
            QVERIFY2(std::abs(result.at(k) - correlation.at(k)) < 1e-12,
                     qPrintable(cells(*table->column(lagColumn + 1))));
    }

    void appendsLagAndCorrelationColumnsAndAGraph()
    {
        Table *table = worksheet({QStringLiteral("1 2 3 4 5 6 7 8 9 10"), QStringLiteral("3 1 2")});
        QUndoStack *stack = m_main->project()->undoStack();
        const int steps = stack->count();

        QVERIFY(Correlation(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());

        QCOMPARE(table->colNames(), (QStringList{"A", "B", "Lag1", "Correlation1"}));
        QCOMPARE(table->colPlotDesignation(2), Kelvaro::X);
        // Two new columns and their graph must add no more than one undo step.
        QCOMPARE(stack->count(), steps + 1);
        QVERIFY(m_main->window(QStringLiteral("CorrelationPlot1")));
        DataCurve *curve = onlyResultCurve(*m_main, QStringLiteral("CorrelationPlot1"));
        QVERIFY(curve);
        QCOMPARE(curve->xColumnName(), QStringLiteral("Table1_Lag1"));
        QCOMPARE(curve->title().text(), QStringLiteral("Table1_Correlation1"));
        // With ten rows the first lag is -10 / 2 = -5, and its y is the first cell of the
        // correlation column.
        QCOMPARE(curve->sample(0), QPointF(-5, table->cell(0, 3)));

        QVERIFY(Correlation(m_main.get(), table, QStringLiteral("B"), QStringLiteral("A")).run());
        QCOMPARE(table->colNames(),
                 (QStringList{"A", "B", "Lag1", "Correlation1", "Lag2", "Correlation2"}));
        QVERIFY(onlyResultCurve(*m_main, QStringLiteral("CorrelationPlot2")));
        // Takes back only the second result: the six columns become four again.
        stack->undo();
        QCOMPARE(table->numCols(), 4);
    }

    void refusesAMissingColumn_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("missing");
        // Neither Table1_C nor D exists here, yet only the first is reported, so the check stops
        // at the first missing name.
        QTest::newRow("first") << "Table1_C"
                               << "D"
                               << "Table1_C";
        QTest::newRow("second") << "A"
                                << "D"
                                << "D";
    }

    void refusesAMissingColumn()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, missing);
        Table *table = worksheet({QStringLiteral("1 2 3")});
        MessageBoxRecorder recorder;

        QVERIFY(!Correlation(m_main.get(), table, first, second).run());

        QCOMPARE(
            recorder.texts(),
            QStringList{
                QStringLiteral("Kelvaro - Error: The data set %1 does not exist!").arg(missing)});
        QCOMPARE(recorder.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(table->numCols(), 1);
        QVERIFY(!m_main->window(QStringLiteral("CorrelationPlot1")));
    }

    // A transform that fails after the columns were accepted must end like a refusal: one message,
    // no new columns and no graph.
    void failedTransformPublishesNothing()
    {
        Table *table = worksheet({QStringLiteral("1 2 3")});
        MessageBoxRecorder recorder;

        QVERIFY(!MislaidCorrelation(m_main.get(), table).run());

        QCOMPARE(recorder.texts(), QStringList{QStringLiteral(
                                       "Kelvaro - Error: Error in GSL forward FFT operation!")});
        QCOMPARE(table->numCols(), 1);
        QVERIFY(!m_main->window(QStringLiteral("CorrelationPlot1")));
    }
};

// Provides main(); the moc output must be included here because the Q_OBJECT class lives in a
// source file.
QTEST_MAIN(TestCorrelation)
#include "tst_Correlation.moc"
