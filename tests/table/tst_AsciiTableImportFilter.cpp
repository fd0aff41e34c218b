/*
 * Checks how delimited text becomes a table: line ends, encodings, quoting, blanks, number
 * conversion and refused inputs. Many data rows consist of input bytes, an option string and the
 * expected columns in the notation of describe(); import() configures and runs a filter and
 * gathers its results, and compareImport() checks them. Larger inputs are generated, to put a line
 * break on the edge of a read block or a byte that is not UTF-8 far from the start. Converted
 * numbers are also held against QLocale's own parser. Tests that change the default locale restore
 * it before checking.
 */
#include "common/IntervalText.h"
#include "core/column/Column.h"
#include "table/AsciiTableImportFilter.h"
#include "table/future_Table.h"

#include <QBuffer>
#include <QLocale>
#include <QRandomGenerator>
#include <QTextCodec>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Bytes that can be read only once, in order, as from a pipe.
class SequentialBytes : public QIODevice
{
public:
    explicit SequentialBytes(const QByteArray &bytes) : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // Bytes that QIODevice has already fetched into its own buffer but not handed out count as
        // available too, hence the base class's share.
        return m_bytes.size() - m_offset + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        // The request may exceed what is left, so it is cut to the remaining bytes; at the end the
        // count is 0 and nothing is copied.
        const qint64 count = qMin(size, m_bytes.size() - m_offset);
        std::memcpy(data, m_bytes.constData() + m_offset, std::size_t(count));
        m_offset += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_offset = 0;
};

// Options written as "sep=; skip=2 nonames trim simplify numeric locale=de_DE"; in a
// separator "\s" stands for a blank and "\t" for a tab.
void applyOptions(AsciiTableImportFilter *filter, const QString &options)
{
    // Options are parted by blanks, so a value cannot contain one; that is why a blank separator
    // needs the notation "\s". An unknown word marks the test as failed, which keeps a misspelt
    // option from going unnoticed.
    for (const QString &option : options.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = option.section(QLatin1Char('='), 0, 0);
        const QString value = option.section(QLatin1Char('='), 1);
        // "\s" is replaced here, whereas "\t" is passed on as backslash and t for the filter to
        // interpret. A bare "sep=" sets an empty separator, which refusesInputs() needs.
        if (key == QLatin1String("sep"))
            filter->setSeparator(QString(value).replace(QLatin1String("\\s"), QLatin1String(" ")));
        else if (key == QLatin1String("skip"))
            filter->setIgnoredLines(value.toInt());
        else if (key == QLatin1String("nonames"))
            filter->setFirstRowNamesColumns(false);
        else if (key == QLatin1String("trim"))
            filter->setTrimWhitespace(true);
        else if (key == QLatin1String("simplify"))
            filter->setSimplifyWhitespace(true);
        else if (key == QLatin1String("numeric"))
            filter->setConvertToNumeric(true);
        else if (key == QLatin1String("locale"))
            filter->setNumericLocale(QLocale(value));
        else
            QTest::qFail(qPrintable(QStringLiteral("unknown option ") + option), __FILE__,
                         __LINE__);
    }
}

// Each column as "name=cell|cell|...", an invalid cell written as "#".
QStringList describe(const future::Table &table)
{
    QStringList columns;
    for (int j = 0; j < table.columnCount(); ++j) {
        const Column *column = table.column(j);
        QStringList cells;
        for (int row = 0; row < column->rowCount(); ++row) {
            // Validity is asked first, so "#" stands for an invalid cell in text and numeric
            // columns alike, while a valid empty text leaves nothing between the bars. Numbers are
            // written with 17 digits, enough to tell any two doubles apart.
            if (column->isInvalidAt(row))
                cells << QStringLiteral("#");
            else if (column->columnMode() == Kelvaro::Numeric)
                cells << QString::number(column->valueAt(row), 'g', 17);
            else
                cells << column->textAt(row);
        }
        columns << column->name() + QLatin1Char('=') + cells.join(QLatin1Char('|'));
    }
    return columns;
}

QByteArray encoded(const char *codec, const QString &text)
{
    return QTextCodec::codecForName(codec)->fromUnicode(text);
}

// What one run of a filter yields, kept apart from the filter so that it can be examined after the
// filter is gone. The table is null if the input was refused. cutLines counts lines with more
// fields than there are columns; unclosedQuoteLine counts from 1 and is 0 if there was none.
struct Imported {
    std::unique_ptr<future::Table> table;
    QString error;
    int cutLines = 0;
    qint64 unclosedQuoteLine = 0;
};

Imported import(AsciiTableImportFilter &filter, QIODevice *device)
{
    Imported result;
    // The caller of importAspect() owns the table, so it goes straight into the smart pointer.
    // Error and counters are read afterwards because they describe the run just made.
    result.table.reset(filter.importAspect(device));
    result.error = filter.errorString();
    result.cutLines = filter.cutLineCount();
    result.unclosedQuoteLine = filter.unclosedQuoteLine();
    return result;
}

Imported import(const QByteArray &input, const QString &options)
{
    AsciiTableImportFilter filter;
    applyOptions(&filter, options);
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    return import(filter, &buffer);
}

// Imports the input of the current test row with its options into \a imported, and compares
// the table with the row's columns and rows and the lines cut with its cutLines.
void compareImport(Imported *imported)
{
    // The data function of the test must provide these five columns under these names. A failed
    // check returns from this helper only, so a caller with more to check has to ask whether the
    // test has failed.
    QFETCH(QByteArray, input);
    QFETCH(QString, options);
    QFETCH(QStringList, columns);
    QFETCH(int, rows);
    QFETCH(int, cutLines);

    *imported = import(input, options);
    QVERIFY2(imported->table, qPrintable(imported->error));
    QCOMPARE(describe(*imported->table), columns);
    QCOMPARE(imported->table->rowCount(), rows);
    QCOMPARE(imported->cutLines, cutLines);
}

// Rows of "<row>\t<row / 4>" under the names "x\ty", each line ended by \a lineEnd.
QByteArray numberedRows(int rows, const QByteArray &lineEnd, const QByteArray &header = "x\ty")
{
    QByteArray input = header + lineEnd;
    // Quarters are exact in binary, so 17 digits still give short text, as in "1\t0.25", and the
    // value read back can be compared with ==.
    for (int i = 0; i < rows; ++i)
        input += QByteArray::number(i) + '\t' + QByteArray::number(i / 4.0, 'g', 17) + lineEnd;
    return input;
}

} // namespace

class tst_AsciiTableImportFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importsFixtures_data();
    void importsFixtures();
    void defaultLocaleWithDecimalComma();
    void makesTableWithDesignations();
    void refusesInputs_data();
    void refusesInputs();
    void readsLinesAcrossBlocks_data();
    void readsLinesAcrossBlocks();
    void readsQuotedFields_data();
    void readsQuotedFields();
    void readsQuotedRecordsAcrossBlocks_data();
    void readsQuotedRecordsAcrossBlocks();
    void rereadsLateNonUtf8AsLatin1_data();
    void rereadsLateNonUtf8AsLatin1();
    void numbersAsTheToolkitReadsThem();
    void properties();
};

void tst_AsciiTableImportFilter::initTestCase()
{
    // The default locale takes part in reading numbers: every test starts from the C locale.
    QLocale::setDefault(QLocale::c());
}

void tst_AsciiTableImportFilter::importsFixtures_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cutLines");

    const QStringList xy{QStringLiteral("x=1|3"), QStringLiteral("y=2|4")};
    QTest::newRow("names from the first line")
        << QByteArray("x\ty\n1\t2\n3\t4") << QString() << xy << 2 << 0;
    // Without names the first line is data as well, which makes three rows, and the columns are
    // called by their position from 1.
    QTest::newRow("names by position")
        << QByteArray("x\ty\n1\t2\n3\t4") << QStringLiteral("nonames")
        << QStringList{QStringLiteral("1=x|1|3"), QStringLiteral("2=y|2|4")} << 3 << 0;
    // The first line fixes the width at three. The short line gets an invalid cell in c; the long
    // one loses its 7 and counts as one cut line.
    QTest::newRow("ragged lines") << QByteArray("a\tb\tc\n1\t2\n4\t5\t6\t7") << QString()
                                  << QStringList{QStringLiteral("a=1|4"), QStringLiteral("b=2|5"),
                                                 QStringLiteral("c=#|6")}
                                  << 2 << 1;
    QTest::newRow("separator ;") << QByteArray("1;2;3") << QStringLiteral("sep=; nonames")
                                 << QStringList{QStringLiteral("1=1"), QStringLiteral("2=2"),
                                                QStringLiteral("3=3")}
                                 << 1 << 0;
    // Without trimming the blank belongs to the field, so the second cell is " 2".
    QTest::newRow("blank after separator ,")
        << QByteArray("1, 2") << QStringLiteral("sep=, nonames")
        << QStringList{QStringLiteral("1=1"), QStringLiteral("2= 2")} << 1 << 0;
    // A single colon is ordinary text, as in "2:3". The line "::" has two fields, both empty but
    // present, and so not invalid.
    QTest::newRow("separator of several characters")
        << QByteArray("a::b\n1::2:3\n::") << QStringLiteral("sep=::")
        << QStringList{QStringLiteral("a=1|"), QStringLiteral("b=2:3|")} << 2 << 0;
    // Names come from the first line after the skipped ones, and a skipped line with three fields
    // does not widen the table.
    QTest::newRow("skipped lines")
        << QByteArray("junk\tx\tx\nmore\na\tb\n1\t2") << QStringLiteral("skip=2")
        << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")} << 1 << 0;
    // Runs of blanks shrink to one and the outer ones go before the line is split, which leaves "1
    // 2" and two fields.
    QTest::newRow("simplified blanks")
        << QByteArray("  1   2  ") << QStringLiteral("sep=\\s nonames simplify")
        << QStringList{QStringLiteral("1=1"), QStringLiteral("2=2")} << 1 << 0;
    // Trimming leaves "1   2": the three blanks inside are three separators and enclose two empty
    // fields.
    QTest::newRow("trimmed blanks")
        << QByteArray("  1   2  ") << QStringLiteral("sep=\\s nonames trim")
        << QStringList{QStringLiteral("1=1"), QStringLiteral("2="), QStringLiteral("3="),
                       QStringLiteral("4=2")}
        << 1 << 0;
    // Two blanks in front, three inside and two behind make seven separators, hence eight fields.
    QTest::newRow("blanks kept") << QByteArray("  1   2  ") << QStringLiteral("sep=\\s nonames")
                                 << QStringList{QStringLiteral("1="),  QStringLiteral("2="),
                                                QStringLiteral("3=1"), QStringLiteral("4="),
                                                QStringLiteral("5="),  QStringLiteral("6=2"),
                                                QStringLiteral("7="),  QStringLiteral("8=")}
                                 << 1 << 0;
    // Simplifying turns the tab itself into a blank before the line is split, so the tab separator
    // finds nothing and one column remains.
    QTest::newRow("simplify joins tab-separated fields")
        << QByteArray("a\tb\n1\t2") << QStringLiteral("simplify")
        << QStringList{QStringLiteral("a b=1 2")} << 1 << 0;
    // Trimming works on the whole line before splitting, so outer tabs vanish instead of producing
    // empty fields.
    QTest::newRow("trim drops outer tabs")
        << QByteArray("\ta\tb\t\n\t1\t2\t") << QStringLiteral("trim")
        << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")} << 1 << 0;
    // The bytes are U+00A0 in front and U+3000 behind. The literal is broken after the first
    // escape because the "a" would otherwise be taken as another hexadecimal digit.
    QTest::newRow("trim drops non-breaking blanks")
        << QByteArray("\xC2\xA0"
                      "a\tb\xE3\x80\x80\n1\t2")
        << QStringLiteral("trim") << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")} << 1
        << 0;
    QTest::newRow("carriage returns")
        << QByteArray("x\ty\r1\t2\r3\t4") << QString() << xy << 2 << 0;
    QTest::newRow("carriage returns with line feeds")
        << QByteArray("x\ty\r\n1\t2\r\n3\t4\r\n") << QString() << xy << 2 << 0;
    // A line break at the very end closes the last line and does not begin another row.
    QTest::newRow("final line feed")
        << QByteArray("x\ty\n1\t2\n3\t4\n") << QString() << xy << 2 << 0;
    // An empty line is a row with one empty field: the first cell is valid and empty, the second
    // is missing and therefore invalid.
    QTest::newRow("empty line before the end")
        << QByteArray("x\ty\n1\t2\n\n") << QString()
        << QStringList{QStringLiteral("x=1|"), QStringLiteral("y=2|#")} << 2 << 0;
    // The aspect tree names a column without name "1".
    QTest::newRow("empty input with names")
        << QByteArray() << QString() << QStringList{QStringLiteral("1=")} << 0 << 0;
    // Empty input still counts as one empty line. With names it is used up as the header and
    // leaves no row; without names it becomes a row with one empty cell.
    QTest::newRow("empty input without names")
        << QByteArray() << QStringLiteral("nonames") << QStringList{QStringLiteral("1=")} << 1 << 0;
    QTest::newRow("empty numeric input without names")
        << QByteArray() << QStringLiteral("nonames numeric") << QStringList{QStringLiteral("1=#")}
        << 1 << 0;
    // Skipping past the end gives the same table as empty input with names: one column and no
    // rows.
    QTest::newRow("more lines skipped than there are")
        << QByteArray("a\nb") << QStringLiteral("skip=5") << QStringList{QStringLiteral("1=")} << 0
        << 0;

    const QString names = QStringLiteral("L\u00e4nge\t\u00b5m\n1\t2");
    const QStringList decoded{QStringLiteral("L\u00e4nge=1"), QStringLiteral("\u00b5m=2")};
    QTest::newRow("UTF-8") << names.toUtf8() << QString() << decoded << 1 << 0;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + names.toUtf8() << QString() << decoded << 1 << 0;
    QTest::newRow("UTF-16 with byte-order mark")
        << encoded("UTF-16", names) << QString() << decoded << 1 << 0;
    QTest::newRow("UTF-16 big-endian with byte-order mark")
        << QByteArray("\xFE\xFF") + encoded("UTF-16BE", names) << QString() << decoded << 1 << 0;
    // The byte E4 followed by "n" is not valid UTF-8, so the input is read as Latin-1.
    QTest::newRow("Latin-1") << names.toLatin1() << QString() << decoded << 1 << 0;

    // With German rules the point groups digits and the comma is the decimal sign: "1.234,5" reads
    // as 1234.5.
    QTest::newRow("numbers in a German file")
        << QByteArray("x;y\n1,5;-2\n1.234,5;3e2") << QStringLiteral("sep=; numeric locale=de_DE")
        << QStringList{QStringLiteral("x=1.5|1234.5"), QStringLiteral("y=-2|300")} << 2 << 0;
    // In the C locale a comma may only group digits: "1,234.5" is a number and "1,5" is not.
    // Blanks around a number do no harm.
    QTest::newRow("numbers, then the C locale")
        << QByteArray("x\n1,5\n1.5\n1,234.5\n 7 ") << QStringLiteral("numeric")
        << QStringList{QStringLiteral("x=#|1.5|1234.5|7")} << 4 << 0;
    // Unreadable text, an empty field and a missing field all end up as invalid cells in numeric
    // columns.
    QTest::newRow("unreadable and empty fields are invalid")
        << QByteArray("x\ty\tz\nabc\t\t1\n1.5\t2") << QStringLiteral("numeric")
        << QStringList{QStringLiteral("x=#|1.5"), QStringLiteral("y=#|2"), QStringLiteral("z=1|#")}
        << 2 << 0;
    // A micro sign in front makes "1" unreadable, but a non-breaking blank behind "2" is ignored.
    // The word "-inf" is accepted as a value, while 1e400, too large for a double, is invalid.
    QTest::newRow("numbers with text around them")
        << QByteArray("x\n\xC2\xB5"
                      "1\n2\xC2\xA0\n-inf\n1e400")
        << QStringLiteral("numeric") << QStringList{QStringLiteral("x=#|2|-inf|#")} << 4 << 0;
}

void tst_AsciiTableImportFilter::importsFixtures()
{
    Imported imported;
    compareImport(&imported);
}

void tst_AsciiTableImportFilter::defaultLocaleWithDecimalComma()
{
    // The numeric locale reads first; the default locale, here with a decimal comma, next.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The numeric locale is left at C, which cannot read "1,5", so the German default supplies
    // 1.5. "12.5" is read by C at once and does not depend on the default.
    const Imported imported = import("x\n1,5\n1.5\n12.5\n", QStringLiteral("numeric"));
    // Restored before the checks, since a failing one leaves the function and later tests count on
    // the C locale.
    QLocale::setDefault(before);
    QVERIFY(imported.table);
    QCOMPARE(describe(*imported.table), QStringList{QStringLiteral("x=1.5|1.5|12.5")});
}

void tst_AsciiTableImportFilter::makesTableWithDesignations()
{
    const Imported imported = import("a\tb\tc\n1\t2\t3", QStringLiteral("numeric"));
    QVERIFY(imported.table);
    QCOMPARE(imported.table->name(), QStringLiteral("Table"));
    // The first column becomes X and the other two Y.
    QCOMPARE(imported.table->columnCount(Kelvaro::X), 1);
    QCOMPARE(imported.table->column(0)->plotDesignation(), Kelvaro::X);
    QCOMPARE(imported.table->columnCount(Kelvaro::Y), 2);
    QCOMPARE(imported.table->column(1)->columnMode(), Kelvaro::Numeric);

    // Names the aspect tree has already given are made unique; nothing is dropped.
    const Imported twice = import("a\ta\n1\t2", QString());
    // The exact new name is left open; what matters is that both columns survive and can be told
    // apart.
    QCOMPARE(twice.table->columnCount(), 2);
    QVERIFY(twice.table->column(0)->name() != twice.table->column(1)->name());
}

void tst_AsciiTableImportFilter::refusesInputs_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty separator")
        << QByteArray("a\tb") << QStringLiteral("sep=") << QStringLiteral("separator is empty");
    // The length is given because the constructor would otherwise stop at the NUL and pass on a
    // harmless "a\tb\n1".
    QTest::newRow("NUL bytes") << QByteArray("a\tb\n1\0\t2", 8) << QString()
                               << QStringLiteral("not a text file");
    // ASCII characters in UTF-16 contain a zero byte each, so the test for NUL must look at
    // decoded characters and not at raw bytes.
    QTest::newRow("NUL bytes in UTF-16 text")
        << encoded("UTF-16", QStringLiteral("a\tb\n1") + QChar(0) + QStringLiteral("2"))
        << QString() << QStringLiteral("not a text file");
    // One character more than 16 MiB in a single line.
    QTest::newRow("line longer than 16 MiB") << QByteArray("a\n") + QByteArray((16 << 20) + 1, 'x')
                                             << QString() << QStringLiteral("not a text file");
    QByteArray lines;
    while (lines.size() <= 16 << 20)
        lines += QByteArray(1023, 'x') + '\n';
    QTest::newRow("quoted field longer than 16 MiB")
        << QByteArray("a\n1\n\"") + lines << QString()
        << QStringLiteral("quoted field that begins on line 3 runs on for more than 16 MiB");
}

void tst_AsciiTableImportFilter::refusesInputs()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, options);
    QFETCH(QString, error);

    const Imported imported = import(input, options);
    QVERIFY(!imported.table);
    QVERIFY2(imported.error.contains(error), qPrintable(imported.error));

    // A device that was not opened must be refused with a message as well, not taken for empty
    // input.
    AsciiTableImportFilter filter;
    QBuffer closed;
    QVERIFY(!filter.importAspect(&closed));
    QVERIFY(!filter.errorString().isEmpty());
}

void tst_AsciiTableImportFilter::readsLinesAcrossBlocks_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("CRLF") << QByteArray("\r\n");
}

void tst_AsciiTableImportFilter::readsLinesAcrossBlocks()
{
    QFETCH(QByteArray, lineEnd);

    // The input is read in blocks of 1 MiB: the header is padded so that the first block
    // ends with a line break, or with the carriage return of one.
    constexpr int Rows = 100000;
    constexpr int BlockSize = 1 << 20;
    // With an empty header the text starts with a line end, which then finishes the padded header
    // put in front.
    const QByteArray rows = numberedRows(Rows, lineEnd, QByteArray());
    QByteArray header("x\ty");
    // Each blank inserted after the "x" moves the rows on by one byte, until the last byte of the
    // first block is the first byte of a line end. For CRLF the two bytes then lie in different
    // blocks and must still count as one break.
    while (rows.at(BlockSize - 1 - header.size()) != lineEnd.at(0))
        header.insert(1, ' ');
    const Imported imported = import(header + rows, QStringLiteral("numeric"));
    QVERIFY(imported.table);
    QCOMPARE(imported.table->rowCount(), Rows);
    const Column *x = imported.table->column(0);
    const Column *y = imported.table->column(1);
    QCOMPARE(intervalsText(x->invalidIntervals()), QString());
    QCOMPARE(intervalsText(y->invalidIntervals()), QString());
    // A break lost or counted twice at the block edge would shift the rows after it, so the values
    // are compared one by one.
    for (int i = 0; i < Rows; ++i) {
        if (x->valueAt(i) != i || y->valueAt(i) != i / 4.0)
            QFAIL(qPrintable(QStringLiteral("row %1 reads %2, %3")
                                 .arg(i)
                                 .arg(x->valueAt(i))
                                 .arg(y->valueAt(i))));
    }
}

void tst_AsciiTableImportFilter::readsQuotedFields_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cutLines");
    QTest::addColumn<int>("unclosedLine");

    QTest::newRow("separator inside quotes")
        << QByteArray("a,b,c\n\"1,5\",x,\"y,z\"\n") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a=1,5"), QStringLiteral("b=x"), QStringLiteral("c=y,z")} << 1
        << 0 << 0;
    // Between the enclosing quotes two quotes stand for one: four in a row are a cell holding a
    // single quote, and two are an empty cell.
    QTest::newRow("doubled quote")
        << QByteArray("t\n\"say \"\"hi\"\"\"\n\"\"\"\"\n\"\"") << QString()
        << QStringList{QStringLiteral("t=say \"hi\"|\"|")} << 3 << 0 << 0;
    // Five lines of input make a header and two rows, since a break inside quotes belongs to the
    // cell.
    QTest::newRow("line break inside quotes")
        << QByteArray("a,b\n\"x\ny\",2\n3,\"\n\"\n") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a=x\ny|3"), QStringLiteral("b=2|\n")} << 2 << 0 << 0;
    // Breaks inside quotes are not unified: CRLF and the lone CR both arrive unchanged.
    QTest::newRow("line breaks kept as they are")
        << QByteArray("a\r\n\"x\r\ny\rz\"\r\n") << QString()
        << QStringList{QStringLiteral("a=x\r\ny\rz")} << 1 << 0 << 0;
    QTest::newRow("quoted header")
        << QByteArray("\"Obs\",\"Sex, age\",\"\"\"n\"\"\"\n1,m,2") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("Obs=1"), QStringLiteral("Sex, age=m"),
                       QStringLiteral("\"n\"=2")}
        << 1 << 0 << 0;
    QTest::newRow("quoted header over two lines")
        << QByteArray("\"x\nin m\"\ty\n1\t2") << QString()
        << QStringList{QStringLiteral("x\nin m=1"), QStringLiteral("y=2")} << 1 << 0 << 0;
    // A quote opens a quoted field only as its first character. In 12" pipe and x"y" the quotes
    // are plain text.
    QTest::newRow("quote inside an unquoted field")
        << QByteArray("a,b\n12\" pipe,x\"y\"\n1\"2,\"3\"\"\"") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a=12\" pipe|1\"2"), QStringLiteral("b=x\"y\"|3\"")} << 2 << 0
        << 0;
    // The quote after 5 is followed by neither a separator, a line end nor another quote, so it is
    // kept as text and the field goes on to the quote before the comma.
    QTest::newRow("quote that neither closes nor doubles")
        << QByteArray("a,b\n\"5\" pipe\",2") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a=5\" pipe"), QStringLiteral("b=2")} << 1 << 0 << 0;
    QTest::newRow("empty quoted fields")
        << QByteArray("a,b,c\n\"\",\"\",\n") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a="), QStringLiteral("b="), QStringLiteral("c=")} << 1 << 0
        << 0;
    QTest::newRow("unclosed quote")
        << QByteArray("a,b\n1,\"xy\nz\n") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a=1"), QStringLiteral("b=xy\nz")} << 1 << 0 << 2;
    QTest::newRow("unclosed quote on a later line of the record")
        << QByteArray("a,b\n1,2\n\"x\ny\",\"z") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a=1|x\ny"), QStringLiteral("b=2|z")} << 2 << 0 << 4;
    // The surplus field is cut, yet it must be read to its closing quote: otherwise its second
    // line, y", would become a row.
    QTest::newRow("quoted field beyond the first line's width")
        << QByteArray("a\n1,\"x\ny\"\n2") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a=1|2")} << 2 << 1 << 0;
    // Skipping goes by plain lines, before quotes have a meaning, so the one in front of "junk"
    // does not swallow the header.
    QTest::newRow("skipped lines are lines")
        << QByteArray("\"junk\nx\n\"q\"\n1") << QStringLiteral("skip=2")
        << QStringList{QStringLiteral("q=1")} << 1 << 0 << 0;
    // The field starts with a blank, which makes the quote plain text. The comma then splits the
    // line into three fields, and the third is cut.
    QTest::newRow("blank before a quote without trimming")
        << QByteArray("a,b\n1, \"x,y\"") << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("a=1"), QStringLiteral("b= \"x")} << 1 << 1 << 0;
    // With trimming, blanks and tabs outside the quotes are dropped, so the quote counts as the
    // first character of its field.
    QTest::newRow("blanks around quotes with trimming")
        << QByteArray("a,b,c\n\t\"x,y\" , \"z\" ,3 ") << QStringLiteral("sep=, trim")
        << QStringList{QStringLiteral("a=x,y"), QStringLiteral("b=z"), QStringLiteral("c=3")} << 1
        << 0 << 0;
    // Simplifying reaches into the quoted field as well, where two blanks become one, but the
    // blank left there does not separate. The quoted empty field remains as a valid cell.
    QTest::newRow("blank separator with simplified blanks")
        << QByteArray("  1   \"a  b\"  \"\"  ") << QStringLiteral("sep=\\s nonames simplify")
        << QStringList{QStringLiteral("1=1"), QStringLiteral("2=a b"), QStringLiteral("3=")} << 1
        << 0 << 0;
    // Trimming touches only the outside, so the two blanks between the fields enclose an empty
    // one.
    QTest::newRow("blank separator with trimmed blanks")
        << QByteArray("\"a b\"  \"c\"") << QStringLiteral("sep=\\s nonames trim")
        << QStringList{QStringLiteral("1=a b"), QStringLiteral("2="), QStringLiteral("3=c")} << 1
        << 0 << 0;
    QTest::newRow("separator of several characters")
        << QByteArray("\"a::b\"::c::\"\"\"::\"") << QStringLiteral("sep=:: nonames")
        << QStringList{QStringLiteral("1=a::b"), QStringLiteral("2=c"), QStringLiteral("3=\"::")}
        << 1 << 0 << 0;
    // A separator with a quote in it turns quoting off: the four quotes are four separators and
    // give five fields.
    QTest::newRow("separator holding a quote")
        << QByteArray("\"a\"\"b\"") << QStringLiteral("sep=\" nonames")
        << QStringList{QStringLiteral("1="), QStringLiteral("2=a"), QStringLiteral("3="),
                       QStringLiteral("4=b"), QStringLiteral("5=")}
        << 1 << 0 << 0;
    QTest::newRow("Latin-1") << QByteArray("\"\xe4,b\",c") << QStringLiteral("sep=, nonames")
                             << QStringList{QStringLiteral("1=\u00e4,b"), QStringLiteral("2=c")}
                             << 1 << 0 << 0;
    // Quotes do not prevent conversion. Within them "1,5" is read by German rules, and an empty
    // field is invalid just as it is without quotes.
    QTest::newRow("numbers in quotes")
        << QByteArray("x,y\n\"1,5\",\"2\"\n\"\",-3") << QStringLiteral("sep=, numeric locale=de_DE")
        << QStringList{QStringLiteral("x=1.5|#"), QStringLiteral("y=2|-3")} << 2 << 0 << 0;

    // Small files as pandas.read_csv(dtype=str, keep_default_na=False) reads them.
    QTest::newRow("pandas: country table")
        << QByteArray(
               "\"Country Name\",\"Country Code\",\"Indicator Name\",\"1960\",\"1961\"\n"
               "\"Aruba\",\"ABW\",\"Fertility rate, total (births per woman)\",\"4.82\",\"4.655\"\n"
               "\"Hong Kong, China\",\"HKG\",\"Fertility rate, total (births per woman)\",\"5.0\",\"\"\n")
        << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("Country Name=Aruba|Hong Kong, China"),
                       QStringLiteral("Country Code=ABW|HKG"),
                       QStringLiteral("Indicator Name=Fertility rate, total (births per woman)|"
                                      "Fertility rate, total (births per woman)"),
                       QStringLiteral("1960=4.82|5.0"), QStringLiteral("1961=4.655|")}
        << 2 << 0 << 0;
    QTest::newRow("pandas: penguin table")
        << QByteArray("studyName,Sample Number,Stage,Comments\n"
                      "PAL0708,1,\"Adult, 1 Egg Stage\",Not enough blood for isotopes.\n"
                      "PAL0708,2,\"Adult, 1 Egg Stage\",\n"
                      "PAL0708,3,\"Adult, 1 Egg Stage\",\"Nest \"\"never\"\" observed\"\n")
        << QStringLiteral("sep=,")
        << QStringList{QStringLiteral("studyName=PAL0708|PAL0708|PAL0708"),
                       QStringLiteral("Sample Number=1|2|3"),
                       QStringLiteral(
                           "Stage=Adult, 1 Egg Stage|Adult, 1 Egg Stage|Adult, 1 Egg Stage"),
                       QStringLiteral(
                           "Comments=Not enough blood for isotopes.||Nest \"never\" observed")}
        << 3 << 0 << 0;
    QTest::newRow("pandas: notes over two lines")
        << QByteArray("id;note;value\r\n1;\"first\r\nsecond\";2,5\r\n2;\"a;b\";3\r\n")
        << QStringLiteral("sep=;")
        << QStringList{QStringLiteral("id=1|2"), QStringLiteral("note=first\r\nsecond|a;b"),
                       QStringLiteral("value=2,5|3")}
        << 2 << 0 << 0;
    // pandas.read_csv(), numbers: 4.82, 5.0 and 4.655, NaN.
    QTest::newRow("pandas: country table as numbers")
        << QByteArray("\"1960\",\"1961\"\n\"4.82\",\"4.655\"\n\"5.0\",\"\"\n")
        << QStringLiteral("sep=, numeric")
        << QStringList{QStringLiteral("1960=4.8200000000000003|5"),
                       QStringLiteral("1961=4.6550000000000002|#")}
        << 2 << 0 << 0;
}

void tst_AsciiTableImportFilter::readsQuotedFields()
{
    QFETCH(int, unclosedLine);
    Imported imported;
    compareImport(&imported);
    // Without this check a failed import would go on to a second, misleading comparison.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(imported.unclosedQuoteLine, qint64(unclosedLine));
}

void tst_AsciiTableImportFilter::readsQuotedRecordsAcrossBlocks_data()
{
    readsLinesAcrossBlocks_data();
}

void tst_AsciiTableImportFilter::readsQuotedRecordsAcrossBlocks()
{
    QFETCH(QByteArray, lineEnd);

    // Every record spans two lines; the header is padded so that the first block of 1 MiB
    // ends with the line break inside a quoted field, or with the carriage return of one.
    constexpr int Rows = 60000;
    constexpr int BlockSize = 1 << 20;
    // Gives the raw form between the enclosing quotes, with inner quotes doubled; for row 7 and LF
    // it is a, then a break, then b ""7"". The blank before the break is what the padding loop
    // looks for.
    const auto note = [&lineEnd](int row) {
        return "a, " + lineEnd + "b \"\"" + QByteArray::number(row) + "\"\"";
    };
    QByteArray rows;
    for (int i = 0; i < Rows; ++i)
        rows += QByteArray::number(i) + ",\"" + note(i) + "\","
                + QByteArray::number(i / 4.0, 'g', 17) + lineEnd;
    QByteArray header("x,note,y" + lineEnd);
    int padding = 0;
    // Wants a line end preceded by a blank as the last bytes of the block. Only the break inside a
    // note has one; the break that ends a record follows a digit, so the edge is sure to fall
    // within quotes.
    while (rows.at(BlockSize - 1 - header.size() - padding) != lineEnd.at(0)
           || rows.at(BlockSize - 2 - header.size() - padding) != ' ')
        ++padding;
    // The blanks go into the name "x", where they shift the records without adding a field.
    header.insert(1, QByteArray(padding, ' '));
    const Imported imported = import(header + rows, QStringLiteral("sep=,"));
    QVERIFY(imported.table);
    QCOMPARE(imported.table->rowCount(), Rows);
    QCOMPARE(imported.unclosedQuoteLine, qint64(0));
    const Column *x = imported.table->column(0);
    const Column *text = imported.table->column(1);
    const Column *y = imported.table->column(2);
    for (int i = 0; i < Rows; ++i) {
        // The expected cell is the raw note with its doubled quotes reduced to one.
        const QString expected =
            QString::fromLatin1(note(i)).replace(QLatin1String("\"\""), QLatin1String("\""));
        if (x->textAt(i) != QString::number(i) || text->textAt(i) != expected
            || y->textAt(i) != QString::number(i / 4.0, 'g', 17))
            QFAIL(qPrintable(QStringLiteral("row %1 reads %2, %3, %4")
                                 .arg(i)
                                 .arg(x->textAt(i), text->textAt(i), y->textAt(i))));
    }
}

void tst_AsciiTableImportFilter::rereadsLateNonUtf8AsLatin1_data()
{
    QTest::addColumn<bool>("sequential");
    QTest::newRow("file") << false;
    QTest::newRow("sequential device") << true;
}

void tst_AsciiTableImportFilter::rereadsLateNonUtf8AsLatin1()
{
    QFETCH(bool, sequential);

    // The names are valid UTF-8, and only a byte far behind them shows that the file is not.
    constexpr int Rows = 200000;
    QByteArray input = numberedRows(Rows, "\n", "x\xC3\xA4\ty");
    // E4 announces further bytes in UTF-8, but a tab follows, so the guess made from the header is
    // refuted on the last line.
    input += "\xE4\t0\n";
    AsciiTableImportFilter filter;
    QBuffer file(&input);
    file.open(QIODevice::ReadOnly);
    SequentialBytes pipe(input);
    // A buffer can be read again from the start, a pipe cannot, yet both must give the same table.
    // The cast gives the two branches one pointer type.
    const Imported imported = import(filter, sequential ? static_cast<QIODevice *>(&pipe) : &file);
    QVERIFY(imported.table);
    // The two UTF-8 bytes of the name become two Latin-1 characters, which proves that the part
    // already read was decoded anew.
    QCOMPARE(imported.table->column(0)->name(), QStringLiteral("x\u00c3\u00a4"));
    QCOMPARE(imported.table->rowCount(), Rows + 1);
    QCOMPARE(imported.table->column(0)->textAt(Rows), QStringLiteral("\u00e4"));
    // The row before the odd byte must be intact too: its second cell is 49999.75.
    QCOMPARE(imported.table->column(1)->textAt(Rows - 1),
             QString::number((Rows - 1) / 4.0, 'g', 17));
}

void tst_AsciiTableImportFilter::numbersAsTheToolkitReadsThem()
{
    // Fields made of the characters numbers are written with must read exactly as the
    // toolkit reads them: in the numeric locale, failing that in the C locale.
    const QList<QLocale> locales{QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                 QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::French, QLocale::France),
                                 QLocale(QLocale::German, QLocale::Switzerland)};
    // Pieces are joined at random, one to seven at a time, which yields many near misses such as a
    // doubled sign, an exponent without digits or a misplaced group separator.
    const QStringList pieces{QStringLiteral("0"),     QStringLiteral("1"), QStringLiteral("7"),
                             QStringLiteral("123"),   QStringLiteral("."), QStringLiteral(","),
                             QStringLiteral(" "),     QStringLiteral("+"), QStringLiteral("-"),
                             QStringLiteral("e"),     QStringLiteral("E"), QStringLiteral("inf"),
                             QStringLiteral("nan"),   QStringLiteral("x"), QStringLiteral("400"),
                             QStringLiteral("\u00a0")};
    QRandomGenerator random(17);
    // Picked by hand: underflow, the smallest subnormal, two signs, digits missing beside the
    // point, and both signs of NaN.
    QStringList fields{QStringLiteral("1e-400"), QStringLiteral("5e-324"),
                       QStringLiteral("+-1"),    QStringLiteral("1.e5"),
                       QStringLiteral("-.5"),    QStringLiteral("1 234,5"),
                       QStringLiteral("NaN"),    QStringLiteral("-nan")};
    for (int i = 0; i < 4000; ++i) {
        QString field;
        for (int k = 1 + random.bounded(7); k > 0; --k)
            field += pieces.at(random.bounded(pieces.size()));
        fields << field;
    }
    for (const QLocale &locale : locales) {
        QByteArray input = "x\n";
        // No piece contains a tab, a quote or a line break, so each field fills one line and row
        // numbers match the indices in fields.
        for (const QString &field : qAsConst(fields))
            input += field.toUtf8() + '\n';
        AsciiTableImportFilter filter;
        filter.setConvertToNumeric(true);
        filter.setNumericLocale(locale);
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        const std::unique_ptr<future::Table> table(filter.importAspect(&buffer));
        QVERIFY(table);
        const Column *column = table->column(0);
        for (int row = 0; row < fields.size(); ++row) {
            const QString &field = fields.at(row);
            bool ok = false;
            // Two attempts are enough for the expected value: the filter also tries the default
            // locale, but initTestCase() has set that to C.
            double expected = locale.toDouble(field, &ok);
            if (!ok)
                expected = QLocale::c().toDouble(field, &ok);
            const double value = column->valueAt(row);
            // Validity must agree first, and values count only where the field is readable. NaN is
            // unequal to itself and needs its own test.
            const bool same =
                ok != column->isInvalidAt(row)
                && (!ok || value == expected || (std::isnan(value) && std::isnan(expected)));
            if (!same) {
                QFAIL(qPrintable(QStringLiteral("'%1' in %2: %3 %4 instead of %5 %6")
                                     .arg(field, locale.name())
                                     .arg(column->isInvalidAt(row) ? "invalid" : "valid")
                                     .arg(value)
                                     .arg(ok ? "valid" : "invalid")
                                     .arg(expected)));
            }
        }
    }
}

void tst_AsciiTableImportFilter::properties()
{
    AsciiTableImportFilter filter;
    QCOMPARE(filter.property("ignored_lines").toInt(), 0);
    // The separator is held in escaped form, as backslash and t, not as a tab character.
    QCOMPARE(filter.property("separator").toString(), QStringLiteral("\\t"));
    QCOMPARE(filter.property("first_row_names_columns").toBool(), true);
    QCOMPARE(filter.property("trim_whitespace").toBool(), false);
    QCOMPARE(filter.property("simplify_whitespace").toBool(), false);
    QCOMPARE(filter.property("convert_to_numeric").toBool(), false);
    QCOMPARE(filter.property("numeric_locale").toLocale(), QLocale::c());

    // setProperty() returns true only for a declared property that took the value, so these checks
    // also catch a misspelt or missing name.
    QVERIFY(filter.setProperty("separator", QStringLiteral(";\\t")));
    QCOMPARE(filter.separator(), QStringLiteral(";\\t"));
    QVERIFY(filter.setProperty("ignored_lines", 1));
    QVERIFY(filter.setProperty("first_row_names_columns", false));
    QVERIFY(filter.setProperty("numeric_locale", QLocale(QLocale::German)));
    QVERIFY(filter.setProperty("convert_to_numeric", true));
    // Uses the properties set above together: the first line is skipped, ";" plus tab separates,
    // no names are taken, and German rules turn "1,5" into 1.5.
    QByteArray input("skip\n1,5;\t2");
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<future::Table> table(filter.importAspect(&buffer));
    QVERIFY(table);
    // The extra parentheses keep the commas within the braces from being taken as separators of
    // macro arguments.
    QCOMPARE(describe(*table), (QStringList{QStringLiteral("1=1.5"), QStringLiteral("2=2")}));

    QCOMPARE(filter.fileExtensions(), (QStringList{QStringLiteral("txt"), QStringLiteral("csv"),
                                                   QStringLiteral("tsv"), QStringLiteral("dat")}));
    QCOMPARE(filter.name(), QStringLiteral("ASCII table"));
}

QTEST_MAIN(tst_AsciiTableImportFilter)
#include "tst_AsciiTableImportFilter.moc"
