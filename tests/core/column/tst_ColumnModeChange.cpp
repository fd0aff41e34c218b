/*
 * Changes the mode of a bare column storage, without undo commands, and checks the converted
 * cells, invalid rows, signals and filters. The storage hands its old data block and filters to
 * the caller on such a change, so the local Storage type catches them in unique_ptrs, much as an
 * undo command would have to. Tests write cells as one text with fill(), call change(), and read
 * them back with cells(). The last test passes the caught parts back through replaceModeData() to
 * show that going back and forth needs no second conversion.
 */
#include "common/ColumnStorage.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/Double2MonthFilter.h"
#include "core/filters/Double2StringFilter.h"
#include "core/filters/String2DateTimeFilter.h"
#include "core/filters/String2DoubleFilter.h"

#include <QtTest>

#include <memory>

namespace {

// Milliseconds are part of the format, so a date-time written by fill() and read by cells() comes
// back unchanged.
const QString dateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");

// A storage that also takes over what a mode change leaves to its caller.
struct Storage : ColumnStorage {
    using ColumnStorage::ColumnStorage;

    // Cells written as ";"-separated texts in the storage's own data type.
    void fill(const QString &cells)
    {
        // Empty parts are kept, so "x;;7" fills three rows with an empty text in the middle.
        const QStringList texts = cells.split(QLatin1Char(';'));
        for (int row = 0; row < texts.size(); ++row) {
            switch (d.dataType()) {
            case Kelvaro::TypeDouble:
                d.setValueAt(row, texts.at(row).toDouble());
                break;
            case Kelvaro::TypeQString:
                d.setTextAt(row, texts.at(row));
                break;
            case Kelvaro::TypeQDateTime:
                // A text that does not match the format gives an invalid QDateTime.
                d.setDateTimeAt(row, QDateTime::fromString(texts.at(row), dateFormat));
                break;
            }
        }
        // Forgets the signals of the setup, so the log later shows just what the tested call sent.
        signalLog.log.clear();
    }

    QString cells() const
    {
        QStringList texts;
        for (int row = 0; row < d.rowCount(); ++row) {
            switch (d.dataType()) {
            case Kelvaro::TypeDouble:
                // Ten significant digits print 2451545 in full, without an exponent, and hide
                // rounding noise in the last digits of a double.
                texts << QString::number(d.valueAt(row), 'g', 10);
                break;
            case Kelvaro::TypeQString:
                texts << d.textAt(row);
                break;
            case Kelvaro::TypeQDateTime:
                // An invalid date-time prints as an empty text, which is why an expected result
                // may end in ";".
                texts << d.dateTimeAt(row).toString(dateFormat);
                break;
            }
        }
        return texts.join(QLatin1Char(';'));
    }

    // Changes the mode and takes over what the change leaves to its caller.
    bool change(Kelvaro::ColumnMode mode, AbstractSimpleFilter *conversion = nullptr)
    {
        // Both pointers must be read before the change, since afterwards the storage returns its
        // new filters.
        AbstractSimpleFilter *input = d.inputFilter();
        AbstractSimpleFilter *output = d.outputFilter();
        // The storage gives up its old block when the cells are converted and returns null
        // otherwise. A second change() on the same object frees the block caught before.
        oldData = d.setColumnMode(mode, conversion);
        // Takes ownership only if the filter was replaced. After a refused or needless change the
        // storage still uses it, and owning it here too would delete it twice.
        if (d.inputFilter() != input)
            oldInput.reset(input);
        if (d.outputFilter() != output)
            oldOutput.reset(output);
        // True once both filters have been replaced. The pointers survive from call to call, so
        // the result describes a change made on a fresh Storage, as in the tests that check it.
        return oldInput && oldOutput;
    }

    std::unique_ptr<Column::Private::Data> oldData;
    std::unique_ptr<AbstractSimpleFilter> oldInput;
    std::unique_ptr<AbstractSimpleFilter> oldOutput;
};

// A change between modes with the same data type sends just this pair, since no cell is touched.
const QStringList modeSignals{QStringLiteral("modeAboutToChange"), QStringLiteral("modeChanged")};
// The data signals are nested inside the mode signals, and the comparison with this list checks
// that order too.
const QStringList convertingSignals{QStringLiteral("modeAboutToChange"),
                                    QStringLiteral("dataAboutToChange"),
                                    QStringLiteral("dataChanged"), QStringLiteral("modeChanged")};

} // namespace

class TestColumnModeChange : public QObject
{
    Q_OBJECT

private slots:
    void conversionTable_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("converted");
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<bool>("converts");
        // The modes go into int columns, so plain int constants keep the rows below free of casts.
        const int numeric = Kelvaro::Numeric;
        const int text = Kelvaro::Text;
        const int month = Kelvaro::Month;
        const int day = Kelvaro::Day;
        const int dateTime = Kelvaro::DateTime;
        // Months and days are stored as date-times: month 3 is the first of March 1900, and day 2
        // is 2 January 1900, a Tuesday.
        const QString march = QStringLiteral("1900-03-01 00:00:00.000");
        const QString tuesday = QStringLiteral("1900-01-02 00:00:00.000");
        const QString noon = QStringLiteral("2000-01-01 12:00:00.000");
        QTest::newRow("numeric to text")
            << numeric << "2;3" << text << "2.00000000000000;3.00000000000000"
            << "" << true;
        QTest::newRow("numeric to month")
            << numeric << "3;2" << month << march + ";1900-02-01 00:00:00.000"
            << "" << true;
        QTest::newRow("numeric to day")
            << numeric << "2;3" << day << tuesday + ";1900-01-03 00:00:00.000"
            << "" << true;
        // Numbers are read as Julian days, which begin at noon: 2451545 is 2000-01-01 12:00, and
        // half a day more is the following midnight.
        QTest::newRow("numeric to date-time")
            << numeric << "2451545;2451545.5" << dateTime << noon + ";2000-01-02 00:00:00.000"
            << "" << true;
        QTest::newRow("text to numeric") << text << "1.5;abc" << numeric << "1.5;0"
                                         << "1..1" << true;
        // Rows 0 and 1 ("x" and empty) form one invalid run, and row 3 fails because of its
        // decimal comma. "nan" is accepted as a number, so row 5 stays valid.
        QTest::newRow("text to numeric, runs of no number")
            << text << "x;;-2.5e-3;1,5;7;nan" << numeric << "0;0;-0.0025;0;7;nan"
            << "0..1, 3..3" << true;
        // Names and numbers are both understood: "March" gives month 3 and "2" gives February.
        QTest::newRow("text to month")
            << text << "March;2" << month << march + ";1900-02-01 00:00:00.000"
            << "" << true;
        QTest::newRow("text to day")
            << text << "Tuesday;7" << day << tuesday + ";1900-01-07 00:00:00.000"
            << "" << true;
        // "x" is no date-time, so row 1 is invalid and prints as nothing after the ";".
        QTest::newRow("text to date-time")
            << text << "2016-02-03 14:05:09.007;x" << dateTime << "2016-02-03 14:05:09.007;"
            << "1..1" << true;
        QTest::newRow("month to numeric") << month << march << numeric << "3"
                                          << "" << true;
        QTest::newRow("month to text") << month << march << text << "March"
                                       << "" << true;
        // Month, Day and DateTime share one data type. The stored date-time stays as it is and
        // only the way it is shown changes, hence no conversion.
        QTest::newRow("month to day") << month << march << day << march << "" << false;
        QTest::newRow("month to date-time") << month << march << dateTime << march << "" << false;
        QTest::newRow("day to numeric") << day << tuesday << numeric << "2"
                                        << "" << true;
        QTest::newRow("day to text") << day << tuesday << text << "Tuesday"
                                     << "" << true;
        QTest::newRow("day to month") << day << tuesday << month << tuesday << "" << false;
        QTest::newRow("day to date-time") << day << tuesday << dateTime << tuesday << "" << false;
        QTest::newRow("date-time to numeric") << dateTime << noon << numeric << "2451545"
                                              << "" << true;
        QTest::newRow("date-time to text") << dateTime << noon << text << noon << "" << true;
        QTest::newRow("date-time to month") << dateTime << noon << month << noon << "" << false;
        QTest::newRow("date-time to day") << dateTime << noon << day << noon << "" << false;
    }

    void conversionTable()
    {
        QFETCH(int, from);
        QFETCH(QString, cells);
        QFETCH(int, to);
        QFETCH(QString, converted);
        QFETCH(QString, invalid);
        QFETCH(bool, converts);
        Storage s{Kelvaro::ColumnMode(from)};
        s.fill(cells);
        // Both filters are replaced even where the cells are not converted, because they depend on
        // the mode and not just on the data type.
        QVERIFY(s.change(Kelvaro::ColumnMode(to)));
        QCOMPARE(int(s.d.columnMode()), to);
        QCOMPARE(s.d.dataType(), Column::Private::dataTypeOf(Kelvaro::ColumnMode(to)));
        QCOMPARE(s.cells(), converted);
        QCOMPARE(s.invalid(), invalid);
        QCOMPARE(s.signalLog.log, converts ? convertingSignals : modeSignals);
        // An old block comes back exactly when a conversion made a new one; otherwise the storage
        // goes on using the block it has.
        QCOMPARE(bool(s.oldData), converts);
        QCOMPARE(s.d.inputFilter()->name(), QStringLiteral("InputFilter"));
        QCOMPARE(s.d.outputFilter()->name(), QStringLiteral("OutputFilter"));
        QCOMPARE(s.d.inputFilter()->input(0), s.owner.stringIO());
    }

    void theSameModeChangesNothing()
    {
        Storage s(Kelvaro::Numeric);
        s.fill(QStringLiteral("1"));
        AbstractSimpleFilter *output = s.d.outputFilter();
        // False here means that at least one filter was left in place; the output filter is then
        // compared by address.
        QVERIFY(!s.change(Kelvaro::Numeric));
        QVERIFY(!s.oldData);
        QCOMPARE(s.d.outputFilter(), output);
        QVERIFY(s.signalLog.log.isEmpty());
    }

    void masksFormulasAndDesignationStay()
    {
        Storage s(Kelvaro::Numeric);
        s.fill(QStringLiteral("1;2;3"));
        s.d.setMasked(Interval<int>(1, 2));
        // The formula reaches to row 5 although there are three rows: row attributes may cover
        // rows that do not exist yet, and a mode change must not cut them off.
        s.d.setFormula(Interval<int>(0, 5), QStringLiteral("col(1)"));
        s.d.setPlotDesignation(Kelvaro::Y);
        s.change(Kelvaro::Text);
        // Both changes convert the cells, so the attributes have to survive two newly made blocks.
        s.change(Kelvaro::DateTime);
        QCOMPARE(s.masked(), QStringLiteral("1..2"));
        QCOMPARE(s.d.formulas().value(5), QStringLiteral("col(1)"));
        QCOMPARE(s.d.plotDesignation(), Kelvaro::Y);
    }

    void numbersBecomeTextsInTheirDisplayFormat()
    {
        Storage s(Kelvaro::Numeric);
        s.fill(QStringLiteral("2.5;-1"));
        auto *numbers = static_cast<Double2StringFilter *>(s.d.outputFilter());
        // The conversion uses the display settings of the current output filter: with 'e' and two
        // digits, 2.5 becomes "2.50e+00".
        numbers->setNumericFormat('e');
        numbers->setNumDigits(2);
        s.change(Kelvaro::Text);
        QCOMPARE(s.cells(), QStringLiteral("2.50e+00;-1.00e+00"));
        // The filter that showed the numbers survives for undo, reading nothing now.
        QCOMPARE(s.oldOutput.get(), numbers);
        QVERIFY(!numbers->input(0));
    }

    void invalidNumbersBecomeEmptyInvalidTexts()
    {
        Storage s(Kelvaro::Numeric);
        s.fill(QStringLiteral("2.5;-1;4;0.125"));
        // Marks the cells -1 and 4. Their numbers must not turn up as text, so both become empty
        // and stay invalid.
        s.d.setInvalid(Interval<int>(1, 2));
        // The 'g' format drops trailing zeros, which keeps the expected texts short.
        static_cast<Double2StringFilter *>(s.d.outputFilter())->setNumericFormat('g');
        s.change(Kelvaro::Text);
        QCOMPARE(s.cells(), QStringLiteral("2.5;;;0.125"));
        QCOMPARE(s.invalid(), QStringLiteral("1..2"));
    }

    void textsBecomeNumbersShownAsTheSettingsSay()
    {
        Storage s(Kelvaro::Text);
        s.fill(QStringLiteral("1.25"));
        s.change(Kelvaro::Numeric);
        auto *numbers = qobject_cast<Double2StringFilter *>(s.d.outputFilter());
        QVERIFY(numbers);
        // The new output filter starts with 14 digits in 'f' format, the same form seen where
        // numbers are converted to text.
        QCOMPARE(numbers->numDigits(), 14);
        QCOMPARE(numbers->numericFormat(), 'f');
        // The string view counts its rows through the new output filter, so equal counts show that
        // the filter is connected.
        QCOMPARE(s.owner.stringIO()->rowCount(), s.owner.rowCount());
    }

    void givenConversionIsUsedAndKept()
    {
        Storage s(Kelvaro::Text);
        s.fill(QStringLiteral("03/02/2016;2016-02-03 00:00:00.000"));
        auto conversion = std::make_unique<String2DateTimeFilter>(QStringLiteral("dd/MM/yyyy"));
        // The filter is only lent: the unique_ptr still owns it after the call, so the storage
        // must not keep it as one of its own.
        s.change(Kelvaro::DateTime, conversion.get());
        // Read with the day first, "03/02/2016" is 3 February; the storage's default format would
        // not have matched this text.
        QCOMPARE(s.d.dateTimeAt(0), QDateTime(QDate(2016, 2, 3), QTime(0, 0)));
        QCOMPARE(conversion->format(), QStringLiteral("dd/MM/yyyy"));
        // The lent filter must be disconnected again, or it would go on reading a column it no
        // longer serves.
        QVERIFY(!conversion->input(0));
    }

    void unfitConversionIsRefused_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("filter");
        QTest::newRow("gives numbers for text")
            << int(Kelvaro::Numeric) << int(Kelvaro::Text) << "numbers";
        // This filter's output would suit Month mode, but it reads numbers while the column holds
        // texts. Both ends of a conversion are checked.
        QTest::newRow("reads numbers from text")
            << int(Kelvaro::Text) << int(Kelvaro::Month) << "months";
    }

    void unfitConversionIsRefused()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, filter);
        Storage s{Kelvaro::ColumnMode(from)};
        // "3;4" is valid for either starting mode, as numbers and as texts.
        s.fill(QStringLiteral("3;4"));
        const QString before = s.cells();
        AbstractSimpleFilter *input = s.d.inputFilter();
        std::unique_ptr<AbstractSimpleFilter> conversion;
        if (filter == QLatin1String("numbers"))
            conversion = std::make_unique<String2DoubleFilter>();
        else
            conversion = std::make_unique<Double2MonthFilter>();
        QVERIFY(!s.change(Kelvaro::ColumnMode(to), conversion.get()));
        QCOMPARE(int(s.d.columnMode()), from);
        QCOMPARE(s.d.inputFilter(), input);
        QCOMPARE(s.cells(), before);
        // The refusal has to come before the first signal, since listeners told of a coming change
        // would wait for its end.
        QVERIFY(s.signalLog.log.isEmpty());
        QVERIFY(!conversion->input(0));
    }

    void savedStateComesBackWithoutConverting()
    {
        Storage s(Kelvaro::Numeric);
        s.fill(QStringLiteral("1;2;3"));
        s.d.setInvalid(2, true);
        // The invalid rows are not part of the data block, so whoever wants to go back must save
        // them separately before the change.
        const RowAttribute<bool> oldInvalid = s.d.invalidRows();
        s.change(Kelvaro::Text);
        AbstractSimpleFilter *textInput = s.d.inputFilter();
        AbstractSimpleFilter *textOutput = s.d.outputFilter();
        const RowAttribute<bool> textInvalid = s.d.invalidRows();
        // The block's address, used below to show that the block itself moves in and out rather
        // than a copy of it.
        const Column::Private::Data *textBlock = &s.d.data();
        s.signalLog.log.clear();

        // The storage takes the numbers back and returns the texts. The two filters are passed as
        // plain pointers and are still owned by the unique_ptrs in s for the moment.
        std::unique_ptr<Column::Private::Data> texts =
            s.d.replaceModeData(Kelvaro::Numeric, std::move(s.oldData), s.oldInput.get(),
                                s.oldOutput.get(), oldInvalid);
        QCOMPARE(texts.get(), textBlock);
        QCOMPARE(s.cells(), QStringLiteral("1;2;3"));
        QCOMPARE(s.d.inputFilter(), s.oldInput.get());
        QCOMPARE(s.d.outputFilter()->input(0), &s.owner);
        QCOMPARE(s.d.inputFilter()->input(0), s.owner.stringIO());
        QCOMPARE(s.invalid(), QStringLiteral("2..2"));
        // No data signals, because stored cells are put back instead of being converted.
        QCOMPARE(s.signalLog.log, modeSignals);

        // Goes forward again with the saved text parts. This also matters for ownership: s still
        // owns the numeric filters, so the storage must not be holding them when both are
        // destroyed.
        std::unique_ptr<Column::Private::Data> numbers = s.d.replaceModeData(
            Kelvaro::Text, std::move(texts), textInput, textOutput, textInvalid);
        QCOMPARE(&s.d.data(), textBlock);
        QCOMPARE(s.d.columnMode(), Kelvaro::Text);
        // Row 2 was invalid as a number, so its text is empty and the joined cells end in ";".
        QCOMPARE(s.cells(), QStringLiteral("1.00000000000000;2.00000000000000;"));
        // The numeric filters are the caller's again; the storage's own are the text ones.
        s.oldData = std::move(numbers);
    }
};

QTEST_MAIN(TestColumnModeChange)
#include "tst_ColumnModeChange.moc"
