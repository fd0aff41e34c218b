/*
 * Checks tables going to and from separated text files by three routes: the importing constructor
 * of Table, importASCII into a table that already has columns, and exportASCII. The tests put
 * their input in a shared temporary directory, run one route, and compare names, modes and cells
 * through describe(), so one string per column shows what differs. An import that goes wrong is
 * judged by its report text and by what it left in place. initTestCase has to come before the
 * rest, since it fixes the default locale that cell texts depend on.
 */
#include "common/MessageBoxAnswer.h"
#include "common/TableWindow.h"
#include "core/column/Column.h"
#include "scripting/MuParserScripting.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/IconLoader.h"

#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Each column as "name mode=cell|cell|...", mode N for numbers and T for texts, "#" for an
// invalid cell.
QStringList describe(const Table &window)
{
    QStringList columns;
    for (int j = 0; j < window.numCols(); ++j) {
        const Column *column = window.column(j);
        const bool numeric = column->columnMode() == Kelvaro::Numeric;
        QStringList cells;
        // Rows run to the column's own count, not the table's, so a column that stores nothing
        // gives just "p N=" however many rows the table shows.
        for (int row = 0; row < column->rowCount(); ++row) {
            // Validity is asked first, so a number still stored under an invalid cell is not
            // printed. A numeric column with 1 and 2.5 named a gives "a N=1|2.5".
            cells << (column->isInvalidAt(row) ? QStringLiteral("#")
                      : numeric                ? QString::number(column->valueAt(row))
                                               : column->textAt(row));
        }
        const QString mode =
            column->columnMode() == Kelvaro::Numeric ? QStringLiteral("N") : QStringLiteral("T");
        columns << column->name() + QLatin1Char(' ') + mode + QLatin1Char('=')
                       + cells.join(QLatin1Char('|'));
    }
    return columns;
}

//! A line of \a fields tab-separated fields.
QByteArray wideLine(int fields)
{
    // The first field is written outside the loop, so a tab stands only between fields: 3 gives
    // "0\t1\t2". The fields differ, which lets the line also serve as a line of distinct column
    // names.
    QByteArray line = "0";
    for (int i = 1; i < fields; ++i)
        line += "\t" + QByteArray::number(i);
    return line;
}

// Gives one letter per column in column order. Any designation other than X counts as Y.
QString designations(const Table &window)
{
    QString codes;
    for (int j = 0; j < window.numCols(); ++j)
        codes += window.colPlotDesignation(j) == Kelvaro::X ? QLatin1Char('X') : QLatin1Char('Y');
    return codes;
}

// A window made by the importing constructor, deleted with its part.
struct ImportedWindow {
    // The fixed arguments skip no lines and take the first line as column names. The C locale is
    // passed explicitly, so what counts as a number does not depend on the machine.
    ImportedWindow(const QString &fileName, const QString &separator, bool convertToNumeric)
        : window(new Table(new MuParserScripting(nullptr), fileName, separator, 0, true, false,
                           false, convertToNumeric, QLocale::c(), QStringLiteral("Table1")))
    { }
    // QCOMPARE and QVERIFY return from the test on failure, and this destructor still runs then,
    // so a failed check does not leave the window behind.
    ~ImportedWindow() { delete window->table(); }

    Table *window;
};

} // namespace

class tst_TableAsciiIO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructorReadsFile();
    void constructorReports_data();
    void constructorReports();
    void importIntoWiderAndNarrowerTables_data();
    void importIntoWiderAndNarrowerTables();
    void wideImportAnnouncesTheHeaderABoundedNumberOfTimes_data();
    void wideImportAnnouncesTheHeaderABoundedNumberOfTimes();
    void importOfALineWiderThanAWorksheetChangesNothing();
    void exportsSelection();
    void exportedTextsReadBackCellForCell_data();
    void exportedTextsReadBackCellForCell();
    void exportReportsUnwritablePath();

private:
    QString writeFile(const QByteArray &contents);

    // Removed from disk together with its files when the test object is destroyed.
    QTemporaryDir m_dir;
    // One test object runs all slots, so the count goes on from test to test and no two calls of
    // writeFile() share a name.
    int m_files = 0;
};

void tst_TableAsciiIO::initTestCase()
{
    // When this check fails, Qt Test skips the remaining tests, which would have nowhere to write.
    QVERIFY(m_dir.isValid());
    IconLoader::init();
    // QSignalSpy keeps signal arguments as QVariants and can do so only for registered types; the
    // header signal is spied on further down.
    qRegisterMetaType<Qt::Orientation>();
    // Cells show numbers in the default locale.
    QLocale::setDefault(QLocale::c());
}

// Stores the bytes under the next number, "1.txt" first, and returns the full path.
QString tst_TableAsciiIO::writeFile(const QByteArray &contents)
{
    const QString fileName = m_dir.filePath(QStringLiteral("%1.txt").arg(++m_files));
    QFile file(fileName);
    // Opened without the Text flag, so line ends and zero bytes reach the disk as given on every
    // platform.
    file.open(QIODevice::WriteOnly);
    file.write(contents);
    // The QFile goes out of scope here, which flushes and closes it before the caller's import
    // opens the same path.
    return fileName;
}

void tst_TableAsciiIO::constructorReadsFile()
{
    const QString fileName = writeFile("x;y\n1,5;2\n");
    const ImportedWindow imported(fileName, QStringLiteral(";"), true);
    Table *window = imported.window;
    QCOMPARE(window->name(), QStringLiteral("Table1"));
    QCOMPARE(window->windowLabel(), fileName);
    QCOMPARE(window->table()->comment(), fileName);
    // With a semicolon as separator, "1,5" stays one field. It is no number in the C locale, so
    // the cell becomes invalid while the column stays numeric, and the report below stays empty.
    QCOMPARE(describe(*window), (QStringList{QStringLiteral("x N=#"), QStringLiteral("y N=2")}));
    QCOMPARE(designations(*window), QStringLiteral("XY"));
    QVERIFY(window->importReport().isEmpty());
}

void tst_TableAsciiIO::constructorReports_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("report");

    // The separator here is a backslash followed by the letter t, which the importer reads as a
    // tab. The export tests pass a real tab character.
    QTest::newRow("no such file") << QByteArray() << true << QStringLiteral("\\t") << 0
                                  << QStringLiteral("Could not open");
    // The length is given because the literal holds a zero byte; without it the array would end
    // after "a" and be ordinary text.
    QTest::newRow("no text") << QByteArray("a\0b", 3) << false << QStringLiteral("\\t") << 0
                             << QStringLiteral("not a text file");
    QTest::newRow("empty separator")
        << QByteArray("a") << false << QString() << 0 << QStringLiteral("separator is empty");
    QTest::newRow("a first line wider than a worksheet")
        << wideLine(future::Table::MaxColumnCount + 1) << false << QStringLiteral("\\t") << 0
        << QStringLiteral("more than %1 fields").arg(future::Table::MaxColumnCount);
    QTest::newRow("empty file") << QByteArray() << false << QStringLiteral("\\t") << 0
                                << QStringLiteral("holds no data");
    QTest::newRow("blank lines only") << QByteArray("\n\n") << false << QStringLiteral("\\t") << 0
                                      << QStringLiteral("holds no data");
    // The first line sets the width, here one column. "1\t2" and "3\t4\t5" are longer and get
    // counted, "6" fits, hence 2 lines.
    QTest::newRow("lines cut") << QByteArray("a\n1\t2\n3\t4\t5\n6") << false
                               << QStringLiteral("\\t") << 1
                               << QStringLiteral("2 line(s) had more fields");
    QTest::newRow("quote never closed")
        << QByteArray("a\tb\n1\t2\n3\t\"x\ny") << false << QStringLiteral("\\t") << 2
        << QStringLiteral("the quote that opens a field on line 3 is never closed");
}

void tst_TableAsciiIO::constructorReports()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, missing);
    QFETCH(QString, separator);
    QFETCH(int, columns);
    QFETCH(QString, report);

    const QString fileName =
        missing ? m_dir.filePath(QStringLiteral("missing.txt")) : writeFile(contents);
    const ImportedWindow imported(fileName, separator, false);
    // Even a failed import yields a usable window with its name and label set; it merely has no
    // columns.
    QCOMPARE(imported.window->numCols(), columns);
    QCOMPARE(imported.window->name(), QStringLiteral("Table1"));
    QCOMPARE(imported.window->windowLabel(), fileName);
    QVERIFY2(imported.window->importReport().contains(report),
             qPrintable(imported.window->importReport()));
}

void tst_TableAsciiIO::importIntoWiderAndNarrowerTables_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("renameCols");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("designations");

    // The middle column of the wider table holds texts.
    QTest::newRow("two columns into three")
        << QStringList{QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")}
        << QByteArray("a\tb\n1\tx\n2.5\ty\n") << true
        << QStringList{QStringLiteral("a N=1|2.5"), QStringLiteral("b T=x|y")}
        << QStringLiteral("XY");
    // The table grows to the width of the file. New columns are numeric, so "z" turns into an
    // invalid cell.
    QTest::newRow("four columns into two")
        << QStringList{QStringLiteral("p"), QStringLiteral("q")}
        << QByteArray("a\tb\tc\td\n1\t2\t3\tz\n") << true
        << QStringList{QStringLiteral("a N=1"), QStringLiteral("b N=2"), QStringLiteral("c N=3"),
                       QStringLiteral("d N=#")}
        << QStringLiteral("XYYY");
    // The line "a b c d" now counts as data and gives an invalid first row. Old columns keep their
    // names and the added ones are named by position, 3 and 4.
    QTest::newRow("four columns into two, without names")
        << QStringList{QStringLiteral("p"), QStringLiteral("q")}
        << QByteArray("a\tb\tc\td\n1\t2\t3\tz\n") << false
        << QStringList{QStringLiteral("p N=#|1"), QStringLiteral("q N=#|2"),
                       QStringLiteral("3 N=#|3"), QStringLiteral("4 N=#|#")}
        << QStringLiteral("XYYY");
}

void tst_TableAsciiIO::importIntoWiderAndNarrowerTables()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArray, contents);
    QFETCH(bool, renameCols);
    QFETCH(QStringList, columns);
    QFETCH(QString, designations);

    TableWindow w(names);
    // Only the row with three names describes a table with a text column in the middle.
    if (names.size() == 3)
        w.window->setColumnType(1, Kelvaro::Text);
    const QString fileName = writeFile(contents);
    w.window->importASCII(fileName, QStringLiteral("\\t"), 0, renameCols, false, false, false);
    QCOMPARE(describe(*w.window), columns);
    // The leading :: is needed because QFETCH declared a local variable of the same name that
    // hides the function.
    QCOMPARE(::designations(*w.window), designations);
    QCOMPARE(w.window->windowLabel(), fileName);

    // Every step can be undone, back to the table as it was.
    while (w.stack()->canUndo())
        w.stack()->undo();
    QCOMPARE(w.window->colNames(), names);
}

void tst_TableAsciiIO::wideImportAnnouncesTheHeaderABoundedNumberOfTimes_data()
{
    // Both widths must give the same number of signals, which shows that it does not grow with the
    // columns.
    QTest::addColumn<int>("fields");
    QTest::newRow("3 fields") << 3;
    QTest::newRow("3000 fields") << 3000;
}

void tst_TableAsciiIO::wideImportAnnouncesTheHeaderABoundedNumberOfTimes()
{
    QFETCH(int, fields);
    TableWindow w({QStringLiteral("p")});
    const QString fileName = writeFile(wideLine(fields) + '\n' + wideLine(fields));
    // Created after the fixture, so signals from building the table are not counted.
    QSignalSpy header(w.window->table(), &future::Table::headerDataChanged);
    w.window->importASCII(fileName, QStringLiteral("\\t"), 0, true, false, false, false);
    QCOMPARE(w.window->numCols(), fields);
    // The first column's new name, then the columns added as one block.
    QCOMPARE(header.count(), 2);
}

void tst_TableAsciiIO::importOfALineWiderThanAWorksheetChangesNothing()
{
    TableWindow w({QStringLiteral("p"), QStringLiteral("q")});
    // Gives the table some content, so that a wiped table would differ from the snapshot.
    w.window->setCell(0, 1, 5.0);
    // Emptied so that a count of 0 afterwards means the refused import pushed nothing.
    w.stack()->clear();
    const QStringList before = describe(*w.window);
    const QString fileName = writeFile(wideLine(future::Table::MaxColumnCount + 1) + "\n1\n");
    w.window->importASCII(fileName, QStringLiteral("\\t"), 0, true, false, false, false);
    QCOMPARE(describe(*w.window), before);
    QCOMPARE(w.stack()->count(), 0);
    QVERIFY(w.window->windowLabel() != fileName);
    QVERIFY2(w.window->importReport().contains(QStringLiteral("worksheet holds at most")),
             qPrintable(w.window->importReport()));
}

void tst_TableAsciiIO::exportsSelection()
{
    TableWindow w({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 5);
    for (int row = 0; row < 5; ++row) {
        for (int j = 0; j < 3; ++j)
            w.window->setCell(row, j, 10 * row + j);
    }
    for (int j = 0; j < 3; ++j)
        w.window->column(j)->setInvalidAt(2, true);
    // Two single cells in opposite corners: the export takes rows 1 to 3 and the columns that hold
    // a selected cell, so column 2 is left out. The unselected cells in those rows and columns are
    // written too.
    w.window->setCellSelected(1, 0);
    w.window->setCellSelected(3, 2);

    const QString fileName = m_dir.filePath(QStringLiteral("selection.txt"));
    QVERIFY(w.window->exportASCII(fileName, QStringLiteral("\t"), true, true));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Columns named "1" and "3" get the headings C1 and C3. Row 2 was made invalid and gives a
    // line with only the separator.
    const QString expected = QStringLiteral("C1\tC3\n%1\t%2\n\t\n%3\t%4\n")
                                 .arg(w.window->text(1, 0), w.window->text(1, 2),
                                      w.window->text(3, 0), w.window->text(3, 2));
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
    // Guards the comparison above, whose expected text comes from the window itself and would also
    // match if the cells were empty.
    QVERIFY(w.window->text(1, 0).startsWith(QLatin1String("10")));
}

void tst_TableAsciiIO::exportedTextsReadBackCellForCell_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << QStringLiteral(",");
    QTest::newRow("semicolon") << QStringLiteral(";");
    QTest::newRow("tab") << QStringLiteral("\t");
    QTest::newRow("blank") << QStringLiteral(" ");
    QTest::newRow("comma and blank") << QStringLiteral(", ");
}

void tst_TableAsciiIO::exportedTextsReadBackCellForCell()
{
    QFETCH(QString, separator);
    // Names go through the same quoting as cells, so they carry the separator, quotes and a line
    // break too.
    const QStringList names{QStringLiteral("name, with comma"), QStringLiteral("say \"q\""),
                            QStringLiteral("two\nlines"), QStringLiteral("plain")};
    const QStringList texts{
        QStringLiteral("a,b"),
        QStringLiteral("say \"hi\""),
        QStringLiteral("line\nbreak"),
        QStringLiteral("cr\rand\r\n"),
        QStringLiteral(" blanks "),
        QString(),
        QStringLiteral("\""),
        QStringLiteral("\"\""),
        QStringLiteral("semi;colon\ttab"),
        QStringLiteral("12\" pipe"),
        QStringLiteral("\u00e4 \u00fc"),
        QStringLiteral(", "),
    };
    TableWindow w(names, texts.size());
    for (int j = 0; j < names.size(); ++j) {
        // Columns start out numeric, so the type is set before the texts are stored. Below, row 0
        // takes text 0, 5, 10 and 3 in the four columns, giving the texts different neighbours and
        // line positions.
        w.window->setColumnType(j, Kelvaro::Text);
        // Each column holds the texts in another order.
        for (int row = 0; row < texts.size(); ++row)
            w.window->setText(row, j, texts.at((row + 5 * j) % texts.size()));
    }
    const QString fileName = m_dir.filePath(QStringLiteral("round trip.csv"));
    QVERIFY(w.window->exportASCII(fileName, separator, true));

    // Conversion to numbers is off, so the columns come back as texts, the mode describe()
    // compares.
    const ImportedWindow imported(fileName, separator, false);
    QVERIFY2(imported.window->importReport().isEmpty(),
             qPrintable(imported.window->importReport()));
    QCOMPARE(describe(*imported.window), describe(*w.window));
}

void tst_TableAsciiIO::exportReportsUnwritablePath()
{
    TableWindow w({QStringLiteral("a")});
    // The folders in this path do not exist, so the file cannot be opened for writing.
    const QString fileName = m_dir.filePath(QStringLiteral("no/such/folder/t.txt"));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Has to exist before the export, whose message box would otherwise wait for a user.
    MessageBoxAnswer answer;
    QVERIFY(!w.window->exportASCII(fileName, QStringLiteral("\t")));
    QVERIFY(answer.answered);
    QCOMPARE(answer.title, QStringLiteral("ASCII Export Error"));
    QCOMPARE(
        answer.text,
        QStringLiteral("Could not write to file: <br><h4>%1</h4><p>Please verify that you have "
                       "the right to write to this location!")
            .arg(fileName));
    // The export gave back the caller's wait cursor before it asked.
    QVERIFY(!QGuiApplication::overrideCursor());
}

// The moc file is included after it because the class with Q_OBJECT is defined in this source
// file, not in a header.
QTEST_MAIN(tst_TableAsciiIO)
#include "tst_TableAsciiIO.moc"
