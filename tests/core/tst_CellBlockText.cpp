/*
 * Checks how CellBlockText turns pasted or typed text into rows of cells and back, and how it
 * writes and reads numbers. The split and join tests flatten a block with rows(), so one string
 * list shows both the cell texts and the number of cells in each row. The number tests first set
 * the default QLocale, because the results depend on it. That setting is shared by the whole
 * process, so cleanup() puts the C locale back before the next test or data row runs.
 */
#include "core/CellBlockText.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The block as rows of cells, "|" between the cells of a row.
QStringList rows(const CellBlockText &block)
{
    QStringList result;
    // The inner loop asks for the cell count of each row, not for columnCount(), so a short row
    // stays short in the result and is not padded with empty cells.
    for (int row = 0; row < block.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < block.cellCount(row); ++column)
            cells << block.cell(row, column).toString();
        result << cells.join(QLatin1Char('|'));
    }
    return result;
}

bool sameNumber(double a, double b)
{
    // Comparing the bytes tells 0.0 from -0.0, which == would not. NaN never equals itself and may
    // differ in its bits, so two NaNs count as the same.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestCellBlockText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("columns");
        // The first row has three fields and the second two. The expected column count is 3, that
        // of the widest row.
        QTest::newRow("tabs keep empty fields") << "a\t\tb\n\tc" << QStringList{"a||b", "|c"} << 3;
        QTest::newRow("tabs keep blanks inside and around cells")
            << "a b\t c \n\t" << QStringList{"a b| c ", "|"} << 2;
        // The pair "\r\n" counts as one break, and the last one opens no further row: two rows,
        // not three or four.
        QTest::newRow("one line break after the last row is dropped")
            << "1\t2\r\n3\t4\r\n"
            << QStringList{"1|2", "3|4"} << 2;
        QTest::newRow("every kind of line break")
            << "1\t2\r3\t4\n5\t6" << QStringList{"1|2", "3|4", "5|6"} << 2;
        // Blanks at the ends of a line make no cells, while the empty line between "4 5" and "6"
        // keeps its place as a row.
        QTest::newRow("without tabs runs of blanks separate")
            << "  1 2   3\n4 5\n\n 6  \n"
            << QStringList{"1|2|3", "4|5", "", "6"} << 3;
        QTest::newRow("one cell") << "x" << QStringList{"x"} << 1;
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QFETCH(int, columns);
        const CellBlockText block(text);
        QCOMPARE(rows(block), expected);
        QCOMPARE(block.columnCount(), columns);
        // The row just past the last may be asked for and has no cells.
        QCOMPARE(block.cellCount(block.rowCount()), 0);
    }

    void joinWritesNoTrailingLineBreak()
    {
        // The tab after "2" must stay, or the empty third cell of that row would be lost when the
        // text is split again.
        QCOMPARE(CellBlockText::join({{"1", "", "a b"}, {"", "2", ""}}),
                 QStringLiteral("1\t\ta b\n\t2\t"));
        QCOMPARE(rows(CellBlockText(CellBlockText::join({{"1", "", "a b"}, {"", "2", ""}}))),
                 QStringList({"1||a b", "|2|"}));
    }

    void numbersComeBackExactly_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("French") << "fr_FR";
    }

    void numbersComeBackExactly()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const double values[] = {0.1,
                                 1.0 / 3.0,
                                 -123456789.125,
                                 1e300,
                                 1e-300,
                                 std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::max(),
                                 0.0,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
        for (char format : {'e', 'E', 'f', 'g', 'G'}) {
            for (double value : values) {
                // The QStringRef below only points into this string, so the text has to be a named
                // variable that outlives the call.
                const QString text = CellBlockText::numberText(value, format);
                bool ok = false;
                const double read = CellBlockText::readNumber(QStringRef(&text), &ok);
                QVERIFY2(ok && sameNumber(read, value),
                         qPrintable(QStringLiteral("%1 in '%2'").arg(text).arg(format)));
                // French may group digits with a blank or a no-break space (0xa0). In a text
                // without tabs a blank separates cells, so a grouped number would fall apart into
                // several.
                QVERIFY2(!text.contains(QLatin1Char(' ')) && !text.contains(QChar(0xa0)),
                         qPrintable(text));
            }
        }
    }

    void readNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("C") << "C"
                           << "2.5" << true << 2.5;
        QTest::newRow("default locale first") << "de_DE"
                                              << "1,5" << true << 1.5;
        QTest::newRow("then C") << "de_DE"
                                << "2.5" << true << 2.5;
        // In German the dot groups digits and the comma starts the decimals, so "1.234,5" is
        // 1234.5.
        QTest::newRow("grouped in the default locale") << "de_DE"
                                                       << "1.234,5" << true << 1234.5;
        QTest::newRow("no number") << "de_DE"
                                   << "abc" << false << 0.0;
        QTest::newRow("empty") << "C"
                               << "" << false << 0.0;
    }

    void readNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        // It starts as the opposite of the expected answer, so a readNumber() that left the flag
        // untouched would fail here.
        bool read = !ok;
        const double number = CellBlockText::readNumber(QStringRef(&text), &read);
        QCOMPARE(read, ok);
        if (ok)
            QCOMPARE(number, value);
    }
};

QTEST_GUILESS_MAIN(TestCellBlockText)
#include "tst_CellBlockText.moc"
