/*
 * Checks the exact bytes that a table gives when exported as delimited text, along with file
 * replacement and error reports. textTable() builds text columns from a compact notation, and
 * exported() runs the exporter into a memory buffer, so the layout tests come down to comparing
 * two byte arrays. Numbers are held against what the table itself shows, and AsciiNumberFormat
 * against QLocale. The default locale is shared state here: initTestCase() sets it to C, and the
 * one test that changes it puts it back before it compares.
 */
#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"
#include "table/AsciiNumberFormat.h"
#include "table/AsciiTableExporter.h"
#include "table/future_Table.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A table of text columns written "name=cell|cell|...", "#" standing for an invalid cell.
std::unique_ptr<future::Table> textTable(const QStringList &columns)
{
    auto table = std::make_unique<future::Table>(nullptr, 0, 0, QStringLiteral("T"));
    QList<Column *> made;
    for (const QString &column : columns) {
        // Cuts at the first "=" only, so cells may hold further ones: "b\"=,|" gives the name b"
        // with the cells "," and "".
        QStringList cells = column.section(QLatin1Char('='), 1).split(QLatin1Char('|'));
        QList<Interval<int>> invalid;
        for (int row = 0; row < cells.size(); ++row) {
            // The marker is removed from the text and the row noted as an interval of length one,
            // so the cell is invalid and not a text "#".
            if (cells.at(row) == QLatin1String("#")) {
                cells[row].clear();
                invalid << Interval<int>(row, row);
            }
        }
        made << new Column(column.section(QLatin1Char('='), 0, 0), cells, invalid);
    }
    table->appendColumns(made);
    return table;
}

// A refused write yields a text that matches no expected export, so the comparison in the caller
// fails visibly.
QByteArray exported(AsciiTableExporter &exporter)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!exporter.write(&buffer))
        return "write failed";
    return buffer.data();
}

} // namespace

class tst_AsciiTableExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesCells_data();
    void writesCells();
    void writesNumbersAsShown();
    void writesNumbersWithoutGroupSeparators_data();
    void writesNumbersWithoutGroupSeparators();
    void replacesFileWhole();
    void reportsFailures();
    void numbersAsTheToolkitWritesThem();
};

void tst_AsciiTableExporter::initTestCase()
{
    // Numbers are written as the default locale shows them.
    QLocale::setDefault(QLocale::c());
}

void tst_AsciiTableExporter::writesCells_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("withLabels");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QByteArray>("text");

    const QStringList digits{QStringLiteral("1=a|b"), QStringLiteral("2=c|d")};
    // An empty selection text makes writesCells() leave the exporter's selection at its default,
    // which takes in the whole table.
    const QString all;
    QTest::newRow("names of digits get a letter")
        << digits << QStringLiteral("\t") << true << all << QByteArray("C1\tC2\na\tc\nb\td\n");
    // One name that is not made of digits is enough for "1" and "2" to be written unchanged,
    // unlike in the row above.
    QTest::newRow("other names stay as they are")
        << (digits + QStringList{QStringLiteral("y=e|f")}) << QStringLiteral("\t") << true << all
        << QByteArray("1\t2\ty\na\tc\te\nb\td\tf\n");
    QTest::newRow("without names")
        << digits << QStringLiteral("\t") << false << all << QByteArray("a\tc\nb\td\n");
    QTest::newRow("separator of several characters")
        << digits << QStringLiteral(", ") << false << all << QByteArray("a, c\nb, d\n");
    // The longest column sets the number of rows: column b ends after one cell, yet two more lines
    // follow, each with its separator.
    QTest::newRow("invalid and missing cells are empty")
        << QStringList{QStringLiteral("a=x|#|z"), QStringLiteral("b=y")} << QStringLiteral("\t")
        << false << all << QByteArray("x\ty\n\t\nz\t\n");
    // A tab is the separator here, so "1\t2" is quoted while "1 2" with a plain blank is not. A
    // lone carriage return counts as a line break too, and the text comes out as UTF-8.
    QTest::newRow("texts with the separator or a line break are quoted")
        << QStringList{QStringLiteral("a=1\t2|\u00e4\nb|c\rd|1 2")} << QStringLiteral("\t") << true
        << all << QByteArray("a\n\"1\t2\"\n\"\xC3\xA4\nb\"\n\"c\rd\"\n1 2\n");
    // A quote alone is reason enough for quoting: 12" pipe holds neither a separator nor a line
    // break and still becomes "12"" pipe".
    QTest::newRow("quotes are doubled in quoted texts and names")
        << QStringList{QStringLiteral("a=say \"hi\"|x,y|12\" pipe"), QStringLiteral("b\"=,|")}
        << QStringLiteral(",") << true << all
        << QByteArray("a,\"b\"\"\"\n\"say \"\"hi\"\"\",\",\"\n\"x,y\",\n\"12\"\" pipe\",\n");
    QTest::newRow("names with the separator are quoted")
        << QStringList{QStringLiteral("x, y=1"), QStringLiteral("z=2")} << QStringLiteral(", ")
        << true << all << QByteArray("\"x, y\", z\n1, 2\n");
    // Unquoted, "a:" followed by "::" would read as "a", the separator and ":c". The cell ":b"
    // needs no quotes, since the first "::" after it is the real separator.
    QTest::newRow("texts that end as the separator begins are quoted")
        << QStringList{QStringLiteral("a=a:|:b"), QStringLiteral("b=c|d")} << QStringLiteral("::")
        << false << all << QByteArray("\"a:\"::c\n:b::d\n");
    // With a quote as separator, quoting could not be told from separating, so the cell x"y is
    // written bare.
    QTest::newRow("a separator holding a quote leaves texts as they are")
        << QStringList{QStringLiteral("a=x\"y"), QStringLiteral("b=1")} << QStringLiteral("\"")
        << false << all << QByteArray("x\"y\"1\n");
    const QStringList wide{QStringLiteral("a=a0|a1|a2|a3"), QStringLiteral("b=b0|b1|b2|b3"),
                           QStringLiteral("c=c0|c1|c2|c3")};
    // Takes columns 0 and 2 and rows 1 to 3, both ends included; the names are still written.
    QTest::newRow("selection") << wide << QStringLiteral("\t") << true << QStringLiteral("0 2:1-3")
                               << QByteArray("a\tc\na1\tc1\na2\tc2\na3\tc3\n");
    // No column, first row -1 and last row -2: nothing is written, not even a line of names,
    // although labels are on.
    QTest::newRow("empty selection")
        << wide << QStringLiteral("\t") << true << QStringLiteral(":-1--2") << QByteArray();
}

void tst_AsciiTableExporter::writesCells()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, separator);
    QFETCH(bool, withLabels);
    QFETCH(QString, selection);
    QFETCH(QByteArray, text);

    const std::unique_ptr<future::Table> table = textTable(columns);
    AsciiTableExporter exporter(table.get());
    exporter.setSeparator(separator);
    exporter.setWithLabels(withLabels);
    if (!selection.isEmpty()) {
        // "columns:first-last"
        QVector<int> indices;
        for (const QString &index :
             selection.section(QLatin1Char(':'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            indices << index.toInt();
        const QString rows = selection.section(QLatin1Char(':'), 1);
        // Searching from index 1 passes over a leading minus: in "-1--2" the dash is found at 2,
        // which leaves "-1" before it and "-2" after it.
        const int dash = rows.indexOf(QLatin1Char('-'), 1);
        exporter.setSelection(indices, rows.left(dash).toInt(), rows.mid(dash + 1).toInt());
    }
    QCOMPARE(exported(exporter), text);
}

void tst_AsciiTableExporter::writesNumbersAsShown()
{
    // Each numeric column in its own display format; exact halves, a negative zero, an
    // infinity and an invalid cell included.
    future::Table table(nullptr, 0, 0, QStringLiteral("T"));
    const QVector<double> values{2.5, -0.0, 1e-7, 1234567.0, -HUGE_VAL, 0.125};
    const QList<QPair<char, int>> formats{{'g', 6}, {'e', 3}, {'f', 2}, {'G', 0}, {'E', 1}};
    QList<Column *> columns;
    for (const auto &format : formats) {
        // The interval marks row 3, the value 1234567, as invalid in each of the columns.
        auto *column = new Column(QStringLiteral("x"), values, {Interval<int>(3, 3)});
        // The cast relies on a column made from doubles having a Double2StringFilter as its output
        // filter.
        auto *shown = static_cast<Double2StringFilter *>(column->outputFilter());
        shown->setNumericFormat(format.first);
        shown->setNumDigits(format.second);
        columns << column;
    }
    table.appendColumns(columns);

    // The reference is built from the cell texts of the table, without a line of names, as the
    // exporter writes none unless told to.
    QByteArray expected;
    for (int row = 0; row < values.size(); ++row) {
        QStringList cells;
        for (int j = 0; j < table.columnCount(); ++j)
            cells << table.text(row, j);
        expected += cells.join(QLatin1Char(';')).toUtf8() + '\n';
    }
    AsciiTableExporter exporter(&table);
    exporter.setSeparator(QStringLiteral(";"));
    QCOMPARE(exported(exporter), expected);
    // Fixed text guards against table and exporter being wrong in the same way. It also pins two
    // choices: negative zero loses its sign, and 2.5 at one significant digit becomes 3, where C's
    // printf gives 2.
    QVERIFY(expected.startsWith("2.5;2.500e+00;2.50;3;2.5E+00\n0;0.000e+00;0.00;0;0.0E+00\n"));
}

void tst_AsciiTableExporter::writesNumbersWithoutGroupSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("text");
    // Group separators appear in the table but not in the file; the decimal sign stays that of the
    // locale.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << QStringLiteral(",") << QStringLiteral("1,234,567.5")
                             << QByteArray("1234567.5,x\n");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral(";")
                            << QStringLiteral("1.234.567,5") << QByteArray("1234567,5;x\n");
    // The decimal comma is also the separator here, so the number has to be quoted to remain one
    // field.
    QTest::newRow("German, comma between fields")
        << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral(",")
        << QStringLiteral("1.234.567,5") << QByteArray("\"1234567,5\",x\n");
}

void tst_AsciiTableExporter::writesNumbersWithoutGroupSeparators()
{
    // A file written with "," between fields must read "1,234,567.5" back as one number.
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QFETCH(QString, shown);
    QFETCH(QByteArray, text);
    // A default-constructed QLocale is a copy of the current default, kept for restoring it below.
    const QLocale previous;
    QLocale::setDefault(locale);
    future::Table table(nullptr, 0, 0, QStringLiteral("T"));
    auto *big = new Column(QStringLiteral("a"), QVector<double>{1234567.5}, {});
    static_cast<Double2StringFilter *>(big->outputFilter())->setNumericFormat('f');
    static_cast<Double2StringFilter *>(big->outputFilter())->setNumDigits(1);
    table.appendColumns(
        {big, new Column(QStringLiteral("b"), QStringList{QStringLiteral("x")}, {})});
    AsciiTableExporter exporter(&table);
    exporter.setSeparator(separator);
    const QString tableText = table.text(0, 0);
    const QByteArray written = exported(exporter);
    // Both texts are taken under the test's locale, and the old one returns before the
    // comparisons: a failing QCOMPARE leaves the function at once and would pass the changed
    // locale on to later tests.
    QLocale::setDefault(previous);
    QCOMPARE(tableText, shown);
    QCOMPARE(written, text);
}

void tst_AsciiTableExporter::replacesFileWhole()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("t.txt"));
    QFile old(fileName);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Far longer than the four bytes of the export, so overwriting in place without truncation
    // would leave a tail.
    old.write("an older, longer text that must not survive in part\n");
    old.close();

    const std::unique_ptr<future::Table> table = textTable({QStringLiteral("1=a|b")});
    AsciiTableExporter exporter(table.get());
    QCOMPARE(exporter.write(fileName), AsciiTableExporter::Written);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("a\nb\n"));
    // The folder must hold nothing but the target, so a temporary or backup file left behind fails
    // the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("t.txt")});
}

void tst_AsciiTableExporter::reportsFailures()
{
    const std::unique_ptr<future::Table> table = textTable({QStringLiteral("1=a|b")});
    AsciiTableExporter exporter(table.get());
    QCOMPARE(exporter.write(QStringLiteral("/no/such/folder/t.txt")),
             AsciiTableExporter::NotOpened);
    QVERIFY(!exporter.errorString().isEmpty());

    // A full disk refuses the bytes.
    QFile full(QStringLiteral("/dev/full"));
    // On Linux this device opens normally and then fails writes for lack of space; elsewhere the
    // rest of the test is skipped.
    if (!full.open(QIODevice::WriteOnly))
        QSKIP("no /dev/full here");
    // QFile buffers small writes, so the refusal of these few bytes may appear only on flushing,
    // and write() has to report it all the same.
    QVERIFY(!exporter.write(&full));
    QVERIFY(!exporter.errorString().isEmpty());
}

void tst_AsciiTableExporter::numbersAsTheToolkitWritesThem()
{
    // QLocale::c() leaves out group separators; resetting its options brings them back, so the C
    // locale is tested both with and without grouping.
    QLocale grouping = QLocale::c();
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    const QList<QLocale> served{QLocale::c(), grouping,
                                QLocale(QLocale::English, QLocale::UnitedStates)};
    QVERIFY(!AsciiNumberFormat(QLocale(QLocale::German)).servesLocale());

    // Random bit patterns, ordinary values, and exact halves at every rounding digit, which
    // the toolkit and the C library round differently.
    QRandomGenerator random(5);
    // Covers signed zeros, subnormals, the largest double, and halves such as 9.5 and 99.5 whose
    // rounding can add a digit in front.
    QVector<double> values{0.0,  -0.0,  5e-324, 1e-310, 1.7976931348623157e308, 25.0, 0.5, 9.5,
                           99.5, 999.5, 1e22,   1e23};
    // The generator has a fixed seed, so a failure comes back with the same values on the next
    // run.
    for (int i = 0; i < 2000; ++i) {
        quint64 bits = random.generate64();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Random bits can also form infinities and NaN, which are left out.
        if (std::isfinite(value))
            values << value;
        // Whole numbers from -1000000 to 1000000 over a power of two up to 2^29, then odd numbers
        // below 2^20 scaled by 2^-60 to 2^59. Such binary fractions are exact, which makes true
        // halves at a rounding digit likely.
        values << (random.bounded(2000001) - 1000000) / std::pow(2.0, random.bounded(30))
               << std::ldexp(double(random.bounded(1 << 20) | 1), random.bounded(120) - 60);
    }
    for (const QLocale &locale : served) {
        const AsciiNumberFormat numbers(locale);
        QVERIFY(numbers.servesLocale());
        for (const char format : {'e', 'E', 'f', 'g', 'G'}) {
            for (int digits = 0; digits <= 17; ++digits) {
                for (const double value : qAsConst(values)) {
                    // append() adds to the string it is given, so each number starts with a new
                    // one.
                    std::string text;
                    numbers.append(value, format, digits, &text);
                    const QString expected = locale.toString(value, format, digits);
                    if (QLatin1String(text.c_str()) != expected) {
                        QFAIL(qPrintable(
                            QStringLiteral("%1 as '%2' with %3 digits in %4: %5 instead of %6")
                                .arg(value, 0, 'g', 17)
                                .arg(QLatin1Char(format))
                                .arg(digits)
                                .arg(locale.name(), QLatin1String(text.c_str()), expected)));
                    }
                }
            }
        }
    }
}

QTEST_MAIN(tst_AsciiTableExporter)
#include "tst_AsciiTableExporter.moc"
