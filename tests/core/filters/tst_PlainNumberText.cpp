/*
 * Compares the number texts of Double2StringFilter and the numbers read by String2DoubleFilter
 * with what QLocale gives for the same input. The first test writes many values in several
 * formats, precisions and locales and reads each expected text back; the second reads texts chosen
 * by hand, among them malformed ones. No expected result is written down: QLocale is asked each
 * time, both for the value and for whether the text is a number at all.
 */
#include "core/filters/Double2StringFilter.h"
#include "core/filters/String2DoubleFilter.h"

#include <QLocale>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Values where writing numbers goes wrong first: rounding at the last digit, halves, powers of
// ten at the edges of the 'g' format, the extremes of the double range and signs.
const QVector<double> awkwardValues{0.5,
                                    -0.5,
                                    1.0,
                                    0.1,
                                    1.0 / 3.0,
                                    2.0 / 3.0,
                                    0.125,
                                    0.0625,
                                    1.5,
                                    2.5,
                                    -2.5,
                                    1234567.0,
                                    123456.5,
                                    999999.5,
                                    9.9999995,
                                    0.00001,
                                    0.0001,
                                    0.00012345,
                                    1e-5,
                                    1e15,
                                    1e16,
                                    1e17,
                                    1e21,
                                    1e22,
                                    1e100,
                                    -1e-100,
                                    123.456,
                                    0.3,
                                    4.35,
                                    DBL_MAX,
                                    DBL_MIN,
                                    DBL_MIN / 4,
                                    std::numeric_limits<double>::denorm_min(),
                                    DBL_EPSILON,
                                    0.0,
                                    -0.0,
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN()};

} // namespace

// The columns write and read numbers by the standard library, in the C locale and with the
// symbols of others: every text must be the locale's own, every number read the one the locale
// reads.
class TestPlainNumberText : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so that a QLocale made without arguments is the C locale
    // whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void textsAreTheLocales_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("format");
        QLocale grouped = QLocale::c();
        // QLocale::c() leaves out group separators by its options. With the default options the
        // same locale writes them, as in 1,234,567.
        grouped.setNumberOptions(QLocale::DefaultNumberOptions);
        // Group separators and a decimal comma; a narrow space as separator; a minus sign
        // that is not a hyphen; groups read in other sizes than written; other digits.
        const QVector<QLocale> locales{QLocale::c(),
                                       grouped,
                                       QLocale(QLocale::German, QLocale::Germany),
                                       QLocale(QLocale::French, QLocale::France),
                                       QLocale(QLocale::Swedish, QLocale::Sweden),
                                       QLocale(QLocale::Hindi, QLocale::India),
                                       QLocale(QLocale::Arabic, QLocale::Egypt)};
        for (const QLocale &locale : locales) {
            // Both variants of the C locale have the name "C". Without a name of its own the
            // grouped one would give rows that cannot be told apart in the output.
            const QByteArray name = locale == grouped ? "C grouped" : locale.name().toLatin1();
            for (const char format : {'e', 'f', 'g', 'E', 'G'})
                QTest::newRow((name + ' ' + format).constData()) << locale << format;
        }
    }

    void textsAreTheLocales()
    {
        QFETCH(QLocale, locale);
        QFETCH(char, format);
        // One reading filter serves the whole row, as only the locale matters to it; the writing
        // filter is made anew for each number of digits.
        String2DoubleFilter reading;
        reading.setNumericLocale(locale);
        QVector<double> values = awkwardValues;
        // And numbers of every size, each followed by its neighbours in the last bit.
        for (int exponent = -30; exponent <= 30; ++exponent) {
            // The 61 powers of ten give 244 further values, since each one adds the number, its
            // two neighbours and its negative.
            const double value = 1.2345678901234567 * std::pow(10.0, exponent);
            // nextafter() moves by the smallest possible step towards its second argument: towards
            // 0 it gives the neighbour below, towards 1e300 the one above, as the values stay near
            // 1e30 at most.
            values << value << std::nextafter(value, 0.0) << std::nextafter(value, 1e300) << -value;
        }
        // The range is the one the filter accepts when loading, 0 to 16 digits, with both ends
        // included.
        for (int digits = 0; digits <= 16; ++digits) {
            const Double2StringFilter filter(format, digits);
            // qAsConst keeps the loop from detaching the vector, which would copy it if its data
            // were shared.
            for (const double value : qAsConst(values)) {
                const QString expected = locale.toString(value, format, digits);
                QCOMPARE(filter.text(value, locale), expected);
                // And read back as the locale reads it.
                bool expectedOk = false;
                // The measure is what the locale reads from the text, not the value written,
                // because digits get lost on the way: 1/3 in format 'f' with 2 digits is 0.33 in
                // the C locale.
                const double expectedValue = locale.toDouble(expected, &expectedOk);
                QList<Interval<int>> unread;
                // A list with one text goes in, so the result is at index 0. Rows that could not
                // be read are reported as intervals in unread.
                const double read = reading.numbers({expected}, &unread).at(0);
                // An empty list means that the text was read, which has to be so exactly when the
                // locale accepts it.
                QCOMPARE(unread.isEmpty(), expectedOk);
                // NaN equals no number, not even itself, so only its being readable is compared.
                // For a refused text the value is not looked at.
                if (expectedOk && !std::isnan(expectedValue)) {
                    // The sign is compared on its own because 0.0 and -0.0 are equal as numbers.
                    QCOMPARE(std::signbit(read), std::signbit(expectedValue));
                    QCOMPARE(read, expectedValue);
                }
            }
        }
    }

    void readingIsTheLocales_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        // Besides plain numbers the rows hold signs, missing digits on either side of the point,
        // exponents with and without digits, values beyond both ends of the double range, blanks,
        // the empty text and digits of another script.
        for (const char *text : {"1",        "-1",     "+1",     "1.5",
                                 "-0.25",    ".5",     "5.",     "1e5",
                                 "1E5",      "1e+05",  "1e-05",  "-1.5e-3",
                                 "1e400",    "-1e400", "1e-400", "2.2250738585072014e-308",
                                 "4.9e-324", "0",      "-0",     "0.0",
                                 "0e5",      "00012",  "1,5",    "1,000",
                                 " 1",       "1 ",     "1e",     "e5",
                                 "-",        "",       "nan",    "inf",
                                 "1.2.3",    "0x10",   "١٢"})
            QTest::newRow(text) << QLocale::c() << QString::fromUtf8(text);
        // Group separators where the locale writes them and where it does not.
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale hindi(QLocale::Hindi, QLocale::India);
        // The three locales differ in their separators, and Hindi also in the size of its groups,
        // so the same pattern can be well formed in one and not in another.
        for (const QLocale &locale : {QLocale::c(), german, hindi}) {
            const QString group = locale.groupSeparator();
            const QString point = locale.decimalPoint();
            // In the C locale the patterns give, among others, 12,34 and 12,34567 with groups of
            // the wrong length, ,123 with nothing before the separator and 1,,234 with two
            // separators in a row.
            for (const QString &text :
                 {QStringLiteral("1%1234%1567").arg(group),
                  QStringLiteral("12%1%2").arg(group, "34"),
                  QStringLiteral("12%1%2").arg(group, "34567"),
                  QStringLiteral("1%1234%2%3").arg(group, point, "5"),
                  QStringLiteral("1%1234%2%3").arg(point, group, "567"),
                  QStringLiteral("%1%2").arg(group, "123"),
                  QStringLiteral("1%1%1%2").arg(group, "234"), QStringLiteral("-1%1234").arg(group),
                  QStringLiteral("1%1234e5").arg(group), QStringLiteral("1%1234").arg(group)})
                QTest::newRow(qPrintable(locale.name() + QLatin1Char(' ') + text))
                    << locale << text;
        }
    }

    void readingIsTheLocales()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        bool expectedOk = false;
        // The locale decides what counts as a number, so a row needs no column for the outcome and
        // a new text can be added without one.
        const double expected = locale.toDouble(text, &expectedOk);
        QList<Interval<int>> unread;
        String2DoubleFilter reading;
        reading.setNumericLocale(locale);
        const double read = reading.numbers({text}, &unread).at(0);
        QCOMPARE(unread.isEmpty(), expectedOk);
        if (expectedOk && !std::isnan(expected)) {
            QCOMPARE(read, expected);
            // Needed for the row "-0", where the comparison above would also accept a positive
            // zero.
            QCOMPARE(std::signbit(read), std::signbit(expected));
        }
    }
};

QTEST_GUILESS_MAIN(TestPlainNumberText)
#include "tst_PlainNumberText.moc"
