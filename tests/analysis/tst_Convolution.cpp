/*
 * Runs convolutions and deconvolutions on worksheet columns and checks the new columns, the result
 * graph, the warnings and the undo steps. Small helpers build signals and responses and call the
 * direct sum and the padded transforms without a worksheet, so that each way can be held against
 * the other. The command tests fill a table first, note the undo count or start recording message
 * boxes where they need to, and only then construct and run the operation. Result columns are read
 * by position, behind the columns the table already had.
 */
#include "analysis/Convolution.h"
#include "analysis/Deconvolution.h"
#include "common/AnalysisTest.h"
#include "common/ColumnCells.h"
#include "common/MessageBoxRecorder.h"
#include "common/ResultCurve.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"

#include <QUndoStack>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

//! \a count blank-separated copies of \a cell.
QString repeated(const QString &cell, int count)
{
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << cell;
    return cells.join(QLatin1Char(' '));
}

//! Whether \a actual and \a expected hold the same number of values, each within \a tolerance.
bool near(const QVector<double> &actual, const QVector<double> &expected, double tolerance = 1e-12)
{
    // The sizes are compared first because the loop indexes both vectors by the length of the
    // first.
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        // Written as a negated <= so that a NaN, for which each comparison is false, counts as a
        // difference.
        if (!(std::abs(actual.at(i) - expected.at(i)) <= tolerance))
            return false;
    }
    return true;
}

// Lets a test see the length of the transforms and take either way of convolving.
class PaddedConvolution : public Convolution
{
public:
    using Convolution::Convolution;
    using Convolution::directConvolve;
    using Convolution::fftConvolve;
    using Convolution::sumsDirectly;
    // Reads the length straight from the object, so a test can ask for it without calling run().
    int padded() const { return paddedSize; }
};

//! \a signal convolved with \a response through the padded transforms.
QVector<double> transformed(const QVector<double> &signal, const QVector<double> &response)
{
    // The vector starts out as zeros, and the room behind the signal is half the response. Values
    // spread past the last row land there instead of wrapping round to the first rows.
    QVector<double> padded(PaddedConvolution::paddedLength(signal.size() + response.size() / 2));
    std::copy(signal.cbegin(), signal.cend(), padded.begin());
    PaddedConvolution::fftConvolve(padded.data(), padded.size(), response.constData(),
                                   response.size(), 1);
    // The transforms work in place on the padded block; cutting it back to the signal's length
    // leaves one value for each signal row.
    padded.resize(signal.size());
    return padded;
}

//! \a signal convolved with \a response by the direct sum.
QVector<double> summed(QVector<double> signal, const QVector<double> &response)
{
    // The signal is taken by value because the sum overwrites it: the caller's vector stays as it
    // was and can be used again for the other way.
    PaddedConvolution::directConvolve(signal.data(), signal.size(), response.constData(),
                                      response.size());
    return signal;
}

//! \a n values of a wave with steps, which no short pattern repeats.
QVector<double> wave(int n)
{
    QVector<double> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = std::sin(0.37 * i) + 0.2 * (i % 11) - 1.0;
    return values;
}

//! An uneven bell of \a m points, so that a response read the wrong way round shows.
QVector<double> bell(int m)
{
    QVector<double> values(m);
    // The added 1 keeps the width above zero for the smallest m. With m = 1 the only value is
    // exp(0) * 1 = 1, a response that leaves the signal unchanged; with m = 3 the width is 1.75
    // and the middle point, j = 1, is 1.1.
    const double width = m / 4.0 + 1.0;
    for (int j = 0; j < m; ++j)
        values[j] = std::exp(-std::pow((j - m / 2) / width, 2)) * (1.0 + 0.1 * j);
    return values;
}

//! The largest sum of the magnitudes of products that a convolution of \a signal and
//! \a response adds up: the scale of its rounding.
double scaleOf(const QVector<double> &signal, const QVector<double> &response)
{
    // Takes the largest magnitude in the signal times the sum of magnitudes in the response, a
    // bound no sum of products can exceed. A signal 1, -2 with a response 1, 2, 3 gives 2 * 6 =
    // 12.
    double largest = 0.0;
    for (double value : signal)
        largest = std::max(largest, std::abs(value));
    double sum = 0.0;
    for (double value : response)
        sum += std::abs(value);
    return largest * sum;
}

} // namespace

class TestConvolution : public AnalysisTest
{
    Q_OBJECT

private slots:
    // GSL's default error handler aborts the program. With it off, a failing call returns its
    // error code, and the operation can answer with a message.
    void initTestCase() { gsl_set_error_handler_off(); }

    // Row i of the result is the sum over j of response[j] * signal[i - j + m / 2], with signal
    // rows outside the column taken as 0. For the seven-point response below, row 0 is 0.25 * 3.5
    // + 1 * 2 + 2.5 * 1.25 + 4 * 0.5 = 8.
    void convolvesWithTheCentredResponse_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("response");
        QTest::addColumn<QVector<double>>("result");
        QTest::newRow("identity") << "1 2 3 4 5 6 7 8"
                                  << "0 1 0" << QVector<double>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("middle point on the impulse")
            << "0 0 0 1 0 0 0 0 0 0"
            << "1 2 3" << QVector<double>{0, 0, 1, 2, 3, 0, 0, 0, 0, 0};
        // 15 rows and 2 points on either side need 32: with 16 the end would wrap to the front.
        QTest::newRow("no wrap-around")
            << "1 0 0 0 0 0 0 0 0 0 0 0 0 0 1"
            << "1 2 3 4 5" << QVector<double>{3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
        // Three filled cells make a response of three points, but its values come from the first
        // three rows. Those are empty and count as 0, so the whole result is 0.
        QTest::newRow("filled cells counted anywhere, read from the top")
            << "1 1 1 1 1 1 1 1 1 1"
            << "- - - - - 1 1 1" << QVector<double>(10, 0.0);
        QTest::newRow("empty signal cells read as 0")
            << "1 - 2 - - 0 0 0"
            << "0 1 0" << QVector<double>{1, 0, 2, 0, 0, 0, 0, 0};
        // The values numpy.convolve(signal, response, 'same') gives.
        QTest::newRow("uneven response, as numpy gives it")
            << "0.5 1.25 -2 3.5 0 4.75 -1.5 2 0.25 -3 1 6.5 -0.75 2.25 0 1.5 -4 3 0.5 -2.5"
            << "0.25 -1 2.5 4 1.5 -0.5 0.75"
            << QVector<double>{8.0,    -2.75,   3.5625,   5.625,   21.0625, 10.0625, 7.75,
                               7.25,   1.4375,  -17.9375, 18.4375, 25.0625, 10.0,    2.875,
                               17.125, -8.5625, -5.6875,  9.0,     3.375,   -13.75};
    }

    void convolvesWithTheCentredResponse()
    {
        QFETCH(QString, signal);
        QFETCH(QString, response);
        QFETCH(QVector<double>, result);
        Table *table = worksheet({signal, response});

        // The signal is named with its table's prefix and the response by its bare column name;
        // both spellings have to be found.
        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("Table1_A"), QStringLiteral("B"))
                    .run());

        QCOMPARE(table->colNames(), (QStringList{"A", "B", "Index1", "Convolution1"}));
        // The index column counts the rows from 1, so the expected values are 1 up to the length
        // of the result.
        QVector<double> index(result.size());
        std::iota(index.begin(), index.end(), 1.0);
        QCOMPARE(values(*table->column(2)), index);
        // Compared with a tolerance because rounding may differ with the way of convolving; on
        // failure the column's cells are printed.
        QVERIFY2(near(values(*table->column(3)), result), qPrintable(cells(*table->column(3))));
        QCOMPARE(table->colPlotDesignation(2), Kelvaro::X);
        QCOMPARE(table->colPlotDesignation(3), Kelvaro::Y);

        DataCurve *curve = onlyResultCurve(*m_main, QStringLiteral("ConvolutionPlot1"));
        QVERIFY(curve);
        QCOMPARE(curve->table(), table);
        QCOMPARE(curve->xColumnName(), QStringLiteral("Table1_Index1"));
        QCOMPARE(curve->title().text(), QStringLiteral("Table1_Convolution1"));
        QCOMPARE(int(curve->dataSize()), result.size());
        QCOMPARE(curve->sample(0).x(), 1.0);
        // The rows numbered from 1 and the values' extremes: the autoscale's rectangle.
        const auto [low, high] = std::minmax_element(result.cbegin(), result.cend());
        // The rectangle is built from the expected values, so it also shows that the curve took
        // its data from the result and not from the signal.
        QCOMPARE(curve->data()->boundingRect(),
                 QRectF(QPointF(1.0, *low), QPointF(result.size(), *high)));
        QCOMPARE(curve->pen().color(), ColorBox::color(1));
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    void rowsBelowTheSignalColumnReadAs0()
    {
        // The longer third column gives the worksheet rows that the signal has no cells in.
        Table *table = worksheet({QStringLiteral("1 2 3 4 5 6"), QStringLiteral("0 1 0"),
                                  QStringLiteral("0 0 0 0 0 0 0 0 0 0")});

        // The response 0 1 0 leaves values where they are, so the six signal values come back
        // unchanged and the four rows below them show what was read there: 0. The result is as
        // long as the worksheet, not as the signal.
        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("Table1_A"), QStringLiteral("B"))
                    .run());

        QCOMPARE(values(*table->column(4)), (QVector<double>{1, 2, 3, 4, 5, 6, 0, 0, 0, 0}));
    }

    // The response lengths are odd and below half the signal, as the commands demand. They run
    // from a single point to 1001 of 2050, and 64 rows with 3 points need 65 places, just past a
    // power of two.
    void directSumAndTransformsAgree_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::newRow("1 point") << 40 << 1;
        QTest::newRow("3 points") << 64 << 3;
        QTest::newRow("31 points over 250") << 250 << 31;
        QTest::newRow("101 points over 1000") << 1000 << 101;
        QTest::newRow("255 points over 4096") << 4096 << 255;
        QTest::newRow("1001 points over 2050") << 2050 << 1001;
    }

    void directSumAndTransformsAgree()
    {
        QFETCH(int, n);
        QFETCH(int, m);
        const QVector<double> signal = wave(n);
        const QVector<double> response = bell(m);

        // The allowed difference grows with the size of the added products, since rounding does
        // too. A fixed limit would be too strict for long responses or too loose for short ones.
        QVERIFY2(near(summed(signal, response), transformed(signal, response),
                      1e-13 * scaleOf(signal, response)),
                 "the direct sum and the transforms differ by more than rounding");
    }

    // The direct sum costs about n * m products, while the cost of the transforms depends on the
    // padded length. Over a million rows, 127 points mean 1.27e8 products and the sum is still
    // chosen; 1001 points mean about 1e9 and the transforms win. For 40 rows and 19 points there
    // are only 760 products.
    void takesTheWayOfFewerOperations_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<bool>("direct");
        QTest::newRow("101 points over a million") << 1000000 << 101 << true;
        QTest::newRow("127 points over a million") << 1000000 << 127 << true;
        QTest::newRow("1001 points over a million") << 1000000 << 1001 << false;
        QTest::newRow("2001 points over 5000") << 5000 << 2001 << false;
        QTest::newRow("all of a short signal") << 40 << 19 << true;
    }

    void takesTheWayOfFewerOperations()
    {
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(bool, direct);
        // The choice rests on three numbers alone, so it is checked without building a worksheet
        // of a million rows. The padded length passed in must be the one for the same n and m.
        QCOMPARE(PaddedConvolution::sumsDirectly(n, m, Convolution::paddedLength(n + m / 2)),
                 direct);
    }

    // A long response takes the transforms through the whole command.
    void longResponseGivesTheDirectSum()
    {
        // 5000 rows with 2001 points is one of the sizes for which takesTheWayOfFewerOperations()
        // expects the transforms.
        const QVector<double> signal = wave(5000);
        const QVector<double> response = bell(2001);
        Table *table = m_main->newTable(
            QStringLiteral("Table1"), QString(),
            {new Column(QStringLiteral("A"), signal), new Column(QStringLiteral("B"), response)});

        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());

        // The expected values come from the direct sum, the way the command does not take here, so
        // an error in the transforms cannot hide on both sides.
        QVERIFY(near(values(*table->column(3)), summed(signal, response),
                     1e-13 * scaleOf(signal, response)));
    }

    // The five-point response adds 2 places. 14 rows need 16, which is a power of two already; 15
    // rows need 17 and go up to 32; 40 rows need 42 and go up to 64.
    void padsBeyondTheSignalByHalfTheResponse_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("padded");
        QTest::newRow("14 rows") << 14 << 16;
        QTest::newRow("15 rows") << 15 << 32;
        QTest::newRow("40 rows") << 40 << 64;
    }

    void padsBeyondTheSignalByHalfTheResponse()
    {
        QFETCH(int, rows);
        QFETCH(int, padded);
        Table *table =
            worksheet({repeated(QStringLiteral("1"), rows), QStringLiteral("1 1 1 1 1")});

        // The operation is constructed but not run: the padded length is settled by the
        // constructor.
        QCOMPARE(PaddedConvolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B"))
                     .padded(),
                 padded);
    }

    // A signal can be recovered only if its convolution lost nothing at the edges: the result
    // column has no more rows than the worksheet, so values spread beyond them are gone. Hence the
    // zeros at the ends of the longer signals.
    void deconvolutionUndoesTheConvolution_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("response");
        QTest::newRow("identity") << "1 2 3 4 5 6 7 8"
                                  << "0 1 0";
        // Its spectrum has no zeros; the signal leaves room for the spread at both ends.
        QTest::newRow("spreading response") << "0 0 2 -1 4 0.5 0 0 0 0"
                                            << "1 2 3";
        // 60 rows in transforms of 64: the padded block is kept as the result column's.
        QStringList nearlyPadded{QStringLiteral("0")};
        // Gives values from -3 to 3 in a pattern of seven rows. With the zero before and the one
        // after, the column has 1 + 58 + 1 = 60 rows.
        for (int row = 1; row < 59; ++row)
            nearlyPadded << QString::number(row % 7 - 3);
        nearlyPadded << QStringLiteral("0");
        QTest::newRow("signal nearly as long as the transforms")
            << nearlyPadded.join(QLatin1Char(' ')) << "1 2 3";
    }

    void deconvolutionUndoesTheConvolution()
    {
        QFETCH(QString, signal);
        QFETCH(QString, response);
        Table *table = worksheet({signal, response});
        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());

        // The convolution's result column serves as the signal, so this must follow a successful
        // first run.
        QVERIFY(
            Deconvolution(m_main.get(), table, QStringLiteral("Convolution1"), QStringLiteral("B"))
                .run());

        // The new pair takes number 2 although no Deconvolution1 exists, because Index1 is taken
        // and both columns share one number. The graph is counted by its own name and starts at
        // DeconvolutionPlot1.
        QCOMPARE(table->colNames(),
                 (QStringList{"A", "B", "Index1", "Convolution1", "Index2", "Deconvolution2"}));
        QVERIFY2(near(values(*table->column(5)), values(*table->column(0))),
                 qPrintable(cells(*table->column(5))));
        DataCurve *curve = onlyResultCurve(*m_main, QStringLiteral("DeconvolutionPlot1"));
        QVERIFY(curve);
        QCOMPARE(curve->title().text(), QStringLiteral("Table1_Deconvolution2"));
    }

    // The response's spectrum, padded to 16, is 2 + 2 cos(2 pi k / 16) for 1, 2, 1, zero at
    // k = 8, and 2 cos(2 pi k / 16) for 1, 0, 1, zero at k = 4 but for rounding.
    void deconvolutionBySpectralZerosIsRefused_data()
    {
        QTest::addColumn<QString>("response");
        QTest::newRow("1 2 1") << "1 2 1";
        // Because of rounding, this zero may come out as a tiny number instead, so a comparison
        // with exactly 0 could miss it.
        QTest::newRow("1 0 1") << "1 0 1";
    }

    void deconvolutionBySpectralZerosIsRefused()
    {
        QFETCH(QString, response);
        Table *table = worksheet({QStringLiteral("1 2 3 4 5 6 7 8"), response});
        // Counted after the worksheet is filled, so that steps from the set-up do not matter and
        // only the refused command is measured.
        const int steps = m_main->project()->undoStack()->count();
        MessageBoxRecorder recorder;

        QVERIFY(
            !Deconvolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());
        QCOMPARE(recorder.texts(),
                 QStringList{"Kelvaro - Error: The spectrum of the response has zeros: the "
                             "deconvolution would divide by zero, operation aborted!"});
        // A refusal must leave no trace: no new column, no undo step and no graph.
        QCOMPARE(table->numCols(), 2);
        QCOMPARE(m_main->project()->undoStack()->count(), steps);
        QVERIFY(!m_main->window(QStringLiteral("DeconvolutionPlot1")));
    }

    void refusesColumnsWithOneWarning_data()
    {
        QTest::addColumn<bool>("deconvolve");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("response");
        QTest::addColumn<QString>("signalName");
        QTest::addColumn<QString>("responseName");
        QTest::addColumn<QString>("warning");
        // Both operations are held to the same limits and the same texts, so each case is entered
        // once for either of them.
        for (const bool deconvolve : {false, true}) {
            const QString operation =
                deconvolve ? QStringLiteral("deconvolution: ") : QStringLiteral("convolution: ");
            // Fills the first data column, so the values streamed in afterwards start at the
            // signal. The reference return type is needed: QTestData cannot be copied. The
            // operation's name in front keeps the row names distinct.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(operation + QLatin1String(name))) << deconvolve;
            };
            // Half of 7 is taken in whole numbers, 3, and 3 points are not fewer than 3. Eight
            // rows are enough for the same response, as other tests here show.
            row("3 of 7 rows") << "1 2 3 4 5 6 7"
                               << "0 1 0"
                               << "A"
                               << "B"
                               << "The response dataset 'B' must be less then half the size of the "
                                  "signal dataset 'A'!";
            // Five points are exactly half of ten rows; the limit itself is refused too.
            row("5 of 10 rows")
                << repeated("1", 10) << "1 1 1 1 1"
                << "A"
                << "B"
                << "The response dataset 'B' must be less then half the size of the "
                   "signal dataset 'A'!";
            // Two points of ten rows pass the size limit, so the even count is what stops the
            // command.
            row("even response")
                << repeated("1", 10) << "1 1"
                << "A"
                << "B"
                << "The response dataset 'B' must contain an odd number of points!";
            // An empty column has 0 points, which is an even number, and gets the same warning as
            // two points.
            row("empty response")
                << repeated("1", 10) << ""
                << "A"
                << "B"
                << "The response dataset 'B' must contain an odd number of points!";
            // The worksheet has only the columns A and B. The warning repeats the name just as it
            // was given, prefix included.
            row("no signal column") << repeated("1", 10) << "0 1 0"
                                    << "Table1_X"
                                    << "B"
                                    << "The signal data set Table1_X does not exist!";
            row("no response column") << repeated("1", 10) << "0 1 0"
                                      << "A"
                                      << "Y"
                                      << "The response data set Y does not exist!";
        }
    }

    void refusesColumnsWithOneWarning()
    {
        QFETCH(bool, deconvolve);
        QFETCH(QString, signal);
        QFETCH(QString, response);
        QFETCH(QString, signalName);
        QFETCH(QString, responseName);
        QFETCH(QString, warning);
        Table *table = worksheet({signal, response});
        const int steps = m_main->project()->undoStack()->count();
        // Recording starts before the operation is constructed, so a warning from the constructor
        // is caught as well as one from run(). Together they may give only one.
        MessageBoxRecorder recorder;

        // Deconvolution derives from Convolution and takes the same arguments, so one pointer
        // serves for both.
        std::unique_ptr<Convolution> operation;
        if (deconvolve)
            operation =
                std::make_unique<Deconvolution>(m_main.get(), table, signalName, responseName);
        else
            operation =
                std::make_unique<Convolution>(m_main.get(), table, signalName, responseName);

        QVERIFY(!operation->run());
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Kelvaro - Error: ") + warning});
        // Reading the first box is possible because the comparison above has already ended the
        // test unless there was exactly one.
        QCOMPARE(recorder.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(table->numCols(), 2);
        QCOMPARE(m_main->project()->undoStack()->count(), steps);
        QVERIFY(!m_main->window(QStringLiteral("ConvolutionPlot1")));
        QVERIFY(!m_main->window(QStringLiteral("DeconvolutionPlot1")));
    }

    void oneUndoStepRemovesAWholeResult()
    {
        Table *table = worksheet({QStringLiteral("1 2 3 4 5 6 7 8"), QStringLiteral("1 2 1")});
        QUndoStack *stack = m_main->project()->undoStack();
        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());
        // Kept as a copy before the second run, to show later that undo leaves the first result
        // alone.
        const QVector<double> first = values(*table->column(3));
        // Taken between the two runs, so that the second run is measured alone: its two columns
        // must add a single step.
        const int steps = stack->count();

        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());
        QCOMPARE(table->colNames(),
                 (QStringList{"A", "B", "Index1", "Convolution1", "Index2", "Convolution2"}));
        QCOMPARE(stack->count(), steps + 1);
        QVERIFY(onlyResultCurve(*m_main, QStringLiteral("ConvolutionPlot2")));

        stack->undo();
        QCOMPARE(table->colNames(), (QStringList{"A", "B", "Index1", "Convolution1"}));
        QCOMPARE(values(*table->column(3)), first);
        stack->redo();
        QCOMPARE(table->colNames(),
                 (QStringList{"A", "B", "Index1", "Convolution1", "Index2", "Convolution2"}));
        // The second run used the same columns as the first, so after redo its values must equal
        // the first result's.
        QCOMPARE(values(*table->column(5)), first);
        // Redo has to bring back the column's role as X too, not just its name and cells.
        QCOMPARE(table->colPlotDesignation(4), Kelvaro::X);
    }

    // Index and result share the lowest number that is free for both names. With the first pair
    // deleted, that is 1 again. With only Index1 deleted, Convolution1 still blocks 1 and the
    // second pair blocks 2, so the new pair gets 3.
    void numbersANewResultAfterTheFreeNames_data()
    {
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("first result deleted")
            << QStringList{"Table1_Index1", "Table1_Convolution1"}
            << QStringList{"A", "B", "Index2", "Convolution2", "Index1", "Convolution1"};
        QTest::newRow("first index deleted")
            << QStringList{"Table1_Index1"}
            << QStringList{"A",      "B",           "Convolution1", "Index2", "Convolution2",
                           "Index3", "Convolution3"};
    }

    void numbersANewResultAfterTheFreeNames()
    {
        QFETCH(QStringList, deleted);
        QFETCH(QStringList, names);
        Table *table = worksheet({QStringLiteral("1 2 3 4 5 6 7 8"), QStringLiteral("1 2 1")});
        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());
        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());
        // Deleting after two runs leaves a gap in the numbers below an existing pair, which is
        // what the third run has to deal with.
        table->removeCol(deleted);

        QVERIFY(Convolution(m_main.get(), table, QStringLiteral("A"), QStringLiteral("B")).run());

        QCOMPARE(table->colNames(), names);
        // Deleting columns does not free a graph name here: the third run's graph is number 3 in
        // both cases, whatever number its columns get.
        DataCurve *curve = onlyResultCurve(*m_main, QStringLiteral("ConvolutionPlot3"));
        QVERIFY(curve);
        // The new pair stands last in the table, with the index before the result, so the
        // positions are counted from the end.
        QCOMPARE(curve->xColumnName(), table->colName(names.size() - 2));
        QCOMPARE(curve->title().text(), table->colName(names.size() - 1));
        // The curve reads back from the columns it names.
        QVERIFY(curve->loadData());
        // Sample 7 is the eighth row, so its x is 8 and its y is the result's value at position 7.
        QCOMPARE(curve->sample(7), QPointF(8, values(*table->column(names.size() - 1)).at(7)));
    }
};

// Supplies main() for the test class. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestConvolution)
#include "tst_Convolution.moc"
