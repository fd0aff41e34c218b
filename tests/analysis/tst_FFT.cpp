/*
 * Checks the Fourier transform of worksheet columns and of plotted curves against a transform
 * calculated directly from its definition. A test fills a table or draws a curve, sets the options
 * on an FFT object, calls run() and reads the table FFT1 with its abscissa, real part, imaginary
 * part, amplitude and phase. The helpers compare whole columns and return a text that describes
 * the first difference. Other tests cover the frequency scale, unusual cells, the amplitude graph
 * and inputs that must be refused without leaving a table or window behind.
 */
#include "analysis/FFT.h"
#include "app/ApplicationWindow.h"
#include "common/ColumnCells.h"
#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "plot2d/Plot.h"
#include "table/Table.h"

#include <QLocale>
#include <QtTest>

#include <qwt_plot.h>

#include <gsl/gsl_errno.h>

#include <cmath>
#include <complex>
#include <memory>

namespace {

using Complex = std::complex<double>;

// Where two series differ by more than 1e-12 of their largest magnitude; empty when they agree.
QString mismatch(const QVector<double> &actual, const QVector<double> &expected)
{
    // Has to come first, since the loop below indexes both series by the length of the actual one.
    if (actual.size() != expected.size())
        return QStringLiteral("%1 values instead of %2").arg(actual.size()).arg(expected.size());
    // Starting at 1 keeps the tolerance at 1e-12 or more even if all the expected values are 0.
    // With a largest magnitude of 10 it is 1e-11.
    double scale = 1.0;
    for (double value : expected)
        scale = std::max(scale, std::fabs(value));
    for (int i = 0; i < actual.size(); ++i) {
        if (std::fabs(actual[i] - expected[i]) > 1e-12 * scale)
            return QStringLiteral("value %1 is %2 instead of %3")
                .arg(i)
                .arg(actual[i], 0, 'g', 17)
                .arg(expected[i], 0, 'g', 17);
    }
    return QString();
}

// The unscaled forward transform by its definition.
QVector<Complex> discreteTransform(const QVector<Complex> &values)
{
    // Sums all n terms for each of the n elements. That is slow, but it shares no code with the
    // transform being tested, and the inputs here have at most eight values.
    const int n = values.size();
    QVector<Complex> elements(n);
    for (int k = 0; k < n; ++k) {
        // Element k adds values[r] turned by -2 pi k r / n. The sum is not divided by n: four ones
        // give 4 for k = 0 and cancel for the others.
        for (int r = 0; r < n; ++r)
            elements[k] += values[r] * std::polar(1.0, -2 * M_PI * k * r / n);
    }
    return elements;
}

// Turns the complex rows into a plain column that mismatch() can compare with a column of the
// table.
QVector<double> parts(const QVector<Complex> &values, double (*part)(const Complex &))
{
    QVector<double> result;
    for (const Complex &value : values)
        result << part(value);
    return result;
}

// A free function, because parts() expects an ordinary function pointer and real() is a member of
// std::complex.
double realPart(const Complex &value)
{
    return value.real();
}

double imaginaryPart(const Complex &value)
{
    return value.imag();
}

} // namespace

class TestFFT : public CurveAnalysisTest
{
    Q_OBJECT

private:
    // A worksheet "Data" of the main window with the real parts in its first column and,
    // unless \a imaginary is empty, the imaginary parts in its second.
    Table *dataTable(const QVector<double> &real, const QVector<double> &imaginary = {})
    {
        // The table has two columns even when the data are real. The second then receives no
        // values, and a test leaves its name out when it creates the FFT.
        Table *table = m_main->newTable(QStringLiteral("Data"), real.size(), 2);
        table->column(0)->replaceValues(0, real);
        table->column(1)->replaceValues(0, imaginary);
        return table;
    }

    // The columns of the result table \a name, checked for their names and designations.
    QList<QVector<double>> resultColumns(const QString &name, const QString &abscissa)
    {
        // An empty list stands for a missing table or for wrong names or designations. Callers
        // therefore check for five columns before they index the list.
        QList<QVector<double>> columns;
        Table *result = m_main->table(name);
        if (!result)
            return columns;
        const QStringList names{abscissa, "Real", "Imaginary", "Amplitude", "Angle"};
        if (result->colNames() != names || result->colPlotDesignation(0) != Kelvaro::X
            || result->colPlotDesignation(4) != Kelvaro::Y)
            return columns;
        for (int i = 0; i < names.size(); ++i)
            columns << values(*result->column(i));
        return columns;
    }

private slots:
    void initTestCase()
    {
        // Lets GSL report errors by status instead of ending the test program.
        gsl_set_error_handler_off();
        // Fixes the format of numbers, so that texts read or written in the tests do not depend on
        // the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void forwardTransformOfColumns_data()
    {
        QTest::addColumn<QVector<double>>("real");
        QTest::addColumn<QVector<double>>("imaginary");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("normalize");
        QTest::addColumn<QVector<double>>("frequencies");
        // Names the element of the unshifted transform expected in each row. Shifting changes the
        // order of the rows and their frequencies, not the elements themselves.
        QTest::addColumn<QVector<int>>("elements");

        const QVector<double> constant{1, 1, 1, 1};
        // No sampling interval is set, and the frequencies advance by 1 / n, here 0.25.
        // Normalising divides the amplitudes 4, 0, 0, 0 by 4.
        QTest::newRow("constant") << constant << QVector<double>() << false << true
                                  << QVector<double>{0, 0.25, 0.5, 0.75}
                                  << QVector<int>{0, 1, 2, 3};
        // Shifting moves the upper half to the front and lowers its frequencies by 1: element 2
        // goes from 0.5 to -0.5, element 3 from 0.75 to -0.25. With an even length the middle
        // element ends up on the negative side.
        QTest::newRow("constant, shifted")
            << constant << QVector<double>() << true << true
            << QVector<double>{-0.5, -0.25, 0, 0.25} << QVector<int>{2, 3, 0, 1};
        QTest::newRow("plain moduli")
            << constant << QVector<double>() << false << false
            << QVector<double>{0, 0.25, 0.5, 0.75} << QVector<int>{0, 1, 2, 3};
        // With five values there is no middle frequency: the elements 3 and 4 become -0.4 and
        // -0.2, and 0 lies exactly in the centre.
        QTest::newRow("odd length, shifted")
            << QVector<double>{1, -2, 0.5, 3, 4} << QVector<double>{0, 1, 2, -1, 0.5} << true
            << true << QVector<double>{-0.4, -0.2, 0, 0.2, 0.4} << QVector<int>{3, 4, 0, 1, 2};
        // Real columns take the real transforms: radix 2 for a power of two, else mixed radix.
        QTest::newRow("real, power of two")
            << QVector<double>{1, -2, 0.5, 3, 4, -1, 2.5, 0} << QVector<double>() << false << true
            << QVector<double>{0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}
            << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("real, power of two, shifted")
            << QVector<double>{1, -2, 0.5, 3, 4, -1, 2.5, 0} << QVector<double>() << true << false
            << QVector<double>{-0.5, -0.375, -0.25, -0.125, 0, 0.125, 0.25, 0.375}
            << QVector<int>{4, 5, 6, 7, 0, 1, 2, 3};
        QTest::newRow("real, even length")
            << QVector<double>{2, -1, 0.5, 3, -4, 1} << QVector<double>() << false << false
            << QVector<double>{0, 1 / 6.0, 2 / 6.0, 0.5, 4 / 6.0, 5 / 6.0}
            << QVector<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("real, odd length, shifted")
            << QVector<double>{1, -2, 0.5, 3, 4, 2, -1} << QVector<double>() << true << true
            << QVector<double>{-3 / 7.0, -2 / 7.0, -1 / 7.0, 0, 1 / 7.0, 2 / 7.0, 3 / 7.0}
            << QVector<int>{4, 5, 6, 0, 1, 2, 3};
        // A single value is its own transform at frequency 0. A column of that length is accepted,
        // unlike a curve of one point.
        QTest::newRow("one value") << QVector<double>{2.5} << QVector<double>() << false << false
                                   << QVector<double>{0} << QVector<int>{0};
        QTest::newRow("complex, normalised")
            << QVector<double>{0.5, -1, 2} << QVector<double>{1, 0, -3} << false << true
            << QVector<double>{0, 1 / 3.0, 2 / 3.0} << QVector<int>{0, 1, 2};
    }

    void forwardTransformOfColumns()
    {
        QFETCH(QVector<double>, real);
        QFETCH(QVector<double>, imaginary);
        QFETCH(bool, shift);
        QFETCH(bool, normalize);
        QFETCH(QVector<double>, frequencies);
        QFETCH(QVector<int>, elements);
        Table *data = dataTable(real, imaginary);

        // An empty name in place of the imaginary column makes the input real.
        FFT fft(m_main.get(), data, data->colName(0),
                imaginary.isEmpty() ? QString() : data->colName(1));
        fft.setShiftResults(shift);
        fft.setNormalizeAmplitude(normalize);
        QVERIFY(fft.run());

        QVector<Complex> input;
        // value() returns 0 beyond the end of the vector, so real input gets zero imaginary parts
        // without a separate case.
        for (int i = 0; i < real.size(); ++i)
            input << Complex(real[i], imaginary.value(i));
        const QVector<Complex> transform = discreteTransform(input);
        // Puts the reference into the order of the table and finds the largest amplitude in the
        // same pass.
        QVector<Complex> rows;
        QVector<double> amplitudes;
        double largest = 0;
        for (int element : elements) {
            rows << transform[element];
            amplitudes << std::abs(transform[element]);
            largest = std::max(largest, amplitudes.last());
        }
        // Normalising concerns the amplitude column alone. The real and imaginary columns are
        // compared with the unscaled transform in either case.
        if (normalize) {
            for (double &amplitude : amplitudes)
                amplitude /= largest;
        }

        const QList<QVector<double>> columns =
            resultColumns(QStringLiteral("FFT1"), QStringLiteral("Frequency"));
        // Ends the test here if the table was not as expected, before the empty list is indexed.
        QCOMPARE(columns.size(), 5);
        QCOMPARE(mismatch(columns[0], frequencies), QString());
        QCOMPARE(mismatch(columns[1], parts(rows, realPart)), QString());
        QCOMPARE(mismatch(columns[2], parts(rows, imaginaryPart)), QString());
        QCOMPARE(mismatch(columns[3], amplitudes), QString());
        // The phase without quadrant, of the elements that are not zero.
        for (int row = 0; row < rows.size(); ++row) {
            // The angle is the arctangent of imaginary over real part and stays between -pi/2 and
            // pi/2, so -2 gets 0 and not pi. Elements that should be 0 are left out, because
            // rounding alone would decide their ratio.
            if (std::abs(rows[row]) > 1e-9)
                QVERIFY(std::fabs(columns[4][row] - std::atan(rows[row].imag() / rows[row].real()))
                        < 1e-12);
        }
        QVERIFY(m_main->hidden(m_main->table(QStringLiteral("FFT1"))));
    }

    void inverseTransformScalesByTheLength()
    {
        // The inverse of a single 4 in the first place is 4 / 4 = 1 in every row. Without the
        // division by the length each row would hold 4.
        Table *data = dataTable({4, 0, 0, 0});
        FFT fft(m_main.get(), data, data->colName(0), QString());
        fft.setInverse(true);
        QVERIFY(fft.run());

        const QList<QVector<double>> columns =
            resultColumns(QStringLiteral("FFT1"), QStringLiteral("Time"));
        QCOMPARE(columns.size(), 5);
        QCOMPARE(columns[1], (QVector<double>{1, 1, 1, 1}));
        QCOMPARE(columns[2], (QVector<double>{0, 0, 0, 0}));
        QCOMPARE(columns[3], (QVector<double>{1, 1, 1, 1}));
    }

    void samplingIntervalGivesTheFrequencyStep()
    {
        // The step is 1 / (100 * 0.1) = 0.1. The results are shifted without being asked to be, so
        // the scale starts at -50 * 0.1 = -5 and reaches 0 in row 50.
        Table *data = dataTable(QVector<double>(100, 1.0));
        FFT fft(m_main.get(), data, data->colName(0));
        fft.setSamplingInterval(0.1);
        QVERIFY(fft.run());

        const QVector<double> frequencies =
            values(*m_main->table(QStringLiteral("FFT1"))->column(0));
        QCOMPARE(frequencies.size(), 100);
        QCOMPARE(frequencies[50], 0.0);
        QCOMPARE(frequencies[51], 0.1);
        QCOMPARE(frequencies[0], -5.0);
    }

    // Such an interval gives no frequency scale: frequencies of -inf or NaN, an empty graph.
    void unusableSamplingIntervalIsRefused_data()
    {
        QTest::addColumn<double>("interval");
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<bool>("curve");

        // The rows mix forward and inverse runs with curves and columns, so the refusal is tried
        // on either kind of input and in either direction.
        QTest::newRow("0, forward, curve") << 0.0 << false << true;
        QTest::newRow("0, inverse, columns") << 0.0 << true << false;
        QTest::newRow("infinite") << HUGE_VAL << false << false;
        QTest::newRow("not a number") << qQNaN() << false << true;
    }

    void unusableSamplingIntervalIsRefused()
    {
        QFETCH(double, interval);
        QFETCH(bool, inverse);
        QFETCH(bool, curve);
        plotCurveThrough(m_layer, {{0, 1}, {1, 3}, {2, 2}, {3, 5}}, QStringLiteral("Sine"));
        Table *data = dataTable({1, 3, 2, 5});
        // The list is taken before the run because the worksheet is itself a table of the project.
        // Comparing with it shows that no result was added.
        const QStringList tables = m_main->projectTableNames();
        // Recording starts before the FFT is built, so the single expected message covers the
        // constructor, the setters and run() together.
        MessageBoxRecorder recorder;
        // Curve and columns go through different constructors. The pointer lets the rest of the
        // test treat both alike.
        std::unique_ptr<FFT> fft =
            curve ? std::make_unique<FFT>(m_main.get(), m_layer, QStringLiteral("Sine"))
                  : std::make_unique<FFT>(m_main.get(), data, data->colName(0));
        fft->setInverse(inverse);
        fft->setSamplingInterval(interval);

        QVERIFY(!fft->run());
        QCOMPARE(
            recorder.texts(),
            QStringList{
                "Kelvaro - Error: The sampling interval must be a finite number other than 0!"});
        QCOMPARE(m_main->projectTableNames(), tables);
        QVERIFY(!m_main->window(QStringLiteral("Graph1")));
    }

    void phaseOfImaginaryAndZeroElements()
    {
        // The transform has the elements 2i and 0.
        Table *data = dataTable({0, 0}, {1, 1});
        FFT fft(m_main.get(), data, data->colName(0), data->colName(1));
        // Keeps the element 2i in the first row. Shifting is on by default and would swap the two
        // rows.
        fft.setShiftResults(false);
        QVERIFY(fft.run());

        Table *result = m_main->table(QStringLiteral("FFT1"));
        QCOMPARE(values(*result->column(2)), (QVector<double>{2, 0}));
        // Both elements have a real part of 0. The angle of 2i must be pi/2, the limit of the
        // arctangent, and the angle of 0 must be 0 and not the NaN that 0 / 0 would give.
        QCOMPARE(values(*result->column(4)), (QVector<double>{M_PI / 2, 0}));
    }

    void columnsNotInTheTableReadAsZeros()
    {
        Table *data = dataTable({1, 2, 3});
        // Neither name exists in the table. The run still succeeds and gives one row for each of
        // the three worksheet rows.
        FFT fft(m_main.get(), data, QStringLiteral("nothing"), QStringLiteral("none"));
        QVERIFY(fft.run());

        Table *result = m_main->table(QStringLiteral("FFT1"));
        // Covers the amplitude and the angle too, so zero input must not lead to NaN through a
        // division by 0.
        for (int column = 1; column < 5; ++column)
            QCOMPARE(values(*result->column(column)), (QVector<double>{0, 0, 0}));
    }

    void emptyAndTextCellsReadAsNumbers_data()
    {
        QTest::addColumn<bool>("text");
        QTest::newRow("numbers") << false;
        QTest::newRow("texts") << true;
    }

    void emptyAndTextCellsReadAsNumbers()
    {
        QFETCH(bool, text);
        Table *data = dataTable({1, 7, 3, 4, 8});
        Column *column = data->column(0);
        if (text) {
            // The mode changes while the column holds numbers, so 1, 3 and 8 must still be read as
            // numbers from a text column. Only after that can a text be set in row 1.
            column->setColumnMode(Kelvaro::Text);
            column->setTextAt(1, QStringLiteral("no number"));
        } else {
            column->setInvalidAt(1);
        }
        // Row 3 is emptied in either mode, so the test with texts covers both a text that is no
        // number and an empty cell.
        column->setInvalidAt(3);
        FFT fft(m_main.get(), data, data->colName(0));
        fft.setShiftResults(false);
        QVERIFY(fft.run());

        // The unusable cells count as 0 in their places. Skipping them would shorten the input to
        // three values and change every element.
        const QVector<Complex> transform = discreteTransform({1, 0, 3, 0, 8});
        Table *result = m_main->table(QStringLiteral("FFT1"));
        QCOMPARE(mismatch(values(*result->column(1)), parts(transform, realPart)), QString());
        QCOMPARE(mismatch(values(*result->column(2)), parts(transform, imaginaryPart)), QString());
    }

    void resultGraphOfTheAmplitude_data()
    {
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("bottomTitle");
        QTest::addColumn<QVector<double>>("real");
        QTest::addColumn<QVector<double>>("imaginary");
        // The transforms of 1, 2, 3, 4, shifted: frequency 0 in the third row.
        QTest::newRow("forward") << false << "Forward FFT of Sine"
                                 << "Frequency (Hz)" << QVector<double>{-2, -2, 10, -2}
                                 << QVector<double>{0, -2, 0, 2};
        // The inverse is the conjugate of the forward result divided by 4, so the second row
        // changes from -2-2i to -0.5+0.5i.
        QTest::newRow("inverse") << true << "Inverse FFT of Sine"
                                 << "Time (s)" << QVector<double>{-0.5, -0.5, 2.5, -0.5}
                                 << QVector<double>{0, 0.5, 0, -0.5};
    }

    void resultGraphOfTheAmplitude()
    {
        QFETCH(bool, inverse);
        QFETCH(QString, label);
        QFETCH(QString, bottomTitle);
        QFETCH(QVector<double>, real);
        QFETCH(QVector<double>, imaginary);
        // Only the y values count, in stored order.
        plotCurveThrough(m_layer, {{5, 1}, {1, 2}, {9, 3}, {0, 4}}, QStringLiteral("Sine"));

        FFT fft(m_main.get(), m_layer, QStringLiteral("Sine"));
        fft.setInverse(inverse);
        // Set before run(), which creates the curve. The pen of that curve is checked below.
        fft.setColor(QStringLiteral("blue"));
        QVERIFY(fft.run());

        Table *result = m_main->table(QStringLiteral("FFT1"));
        QVERIFY(result);
        QVERIFY(m_main->hidden(result));
        QCOMPARE(result->windowLabel(), label);
        QCOMPARE(mismatch(values(*result->column(1)), real), QString());
        QCOMPARE(mismatch(values(*result->column(2)), imaginary), QString());
        // The source layer keeps its single curve, as the amplitude is drawn in the new window.
        QCOMPARE(m_layer->curves(), 1);

        auto *plot = qobject_cast<MultiLayer *>(m_main->window(QStringLiteral("Graph1")));
        QVERIFY(plot);
        QCOMPARE(plot->status(), MyWidget::Maximized);
        Graph *layer = plot->activeGraph();
        QCOMPARE(layer->curves(), 1);
        auto *curve = dynamic_cast<DataCurve *>(layer->curve(0));
        QVERIFY(curve);
        // The curve is tied to the hidden table and plots its amplitude column over the first
        // column, whose name depends on the direction.
        QCOMPARE(curve->table(), result);
        QCOMPARE(curve->title().text(), QStringLiteral("FFT1_Amplitude"));
        QCOMPARE(curve->xColumnName(), QStringLiteral("FFT1_") + (inverse ? "Time" : "Frequency"));
        QCOMPARE(curve->pen().color(), QColor(Qt::blue));
        QCOMPARE(curve->pen().width(), 1);
        QCOMPARE(layer->plotWidget()->axisTitle(QwtPlot::xBottom).text(), bottomTitle);
        QCOMPARE(layer->plotWidget()->axisTitle(QwtPlot::yLeft).text(),
                 QStringLiteral("Amplitude"));
        QVERIFY(layer->plotWidget()->title().text().isEmpty());
        QVERIFY(m_main->resultsLog().isEmpty());
    }

    void worksheetWithoutRowsMakesNothing()
    {
        Table *data = dataTable({});
        // Makes sure that the worksheet really has no rows, since otherwise the run would not be
        // tested with empty input.
        QCOMPARE(data->numRows(), 0);
        MessageBoxRecorder recorder;
        FFT fft(m_main.get(), data, data->colName(0), data->colName(1));

        QVERIFY(!fft.run());
        // The refusal of empty input is reported with the text for failed memory allocation, and
        // exactly once.
        QCOMPARE(recorder.texts(),
                 QStringList{"Kelvaro - Error: Could not allocate memory, operation aborted!"});
        QCOMPARE(m_main->projectTableNames(), QStringList{"Data"});
        QVERIFY(!m_main->window(QStringLiteral("Graph1")));
    }

    void curveOfOnePointIsRefused()
    {
        plotCurveThrough(m_layer, {{0, 1}}, QStringLiteral("Sine"));
        MessageBoxRecorder recorder;
        FFT fft(m_main.get(), m_layer, QStringLiteral("Sine"));

        QVERIFY(!fft.run());
        // Only the number of messages is fixed here, not their text.
        QCOMPARE(recorder.boxes.size(), 1);
        QVERIFY(m_main->projectTableNames().isEmpty());
    }
};

// QTEST_MAIN supplies main() with an application object, which the windows and graphs need. The
// moc code of the class is included after it.
QTEST_MAIN(TestFFT)
#include "tst_FFT.moc"
