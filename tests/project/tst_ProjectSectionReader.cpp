/*
 * Checks how worksheet, matrix and note sections of a project are read back into windows, from
 * intact text and from damaged text. Sections are mostly written by windows of one main window,
 * m_source, and read by another, m_main, so that names do not collide and the two results can be
 * compared as text. Worksheets are read straight from a stream, so their tests also check where
 * the stream stands afterwards; matrices and notes get a list of lines. A recorder stands in for
 * the message boxes, and it has to exist before the reading starts.
 */
#include "app/ApplicationWindow.h"
#include "common/MainWindowTest.h"
#include "common/IntervalText.h"
#include "common/MessageBoxRecorder.h"
#include "core/column/Column.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "project/FolderListView.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/future_Table.h"

#include <QBuffer>
#include <QLocale>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

//! While it lives no temporary file can be opened: the temporary folder is a plain file.
class NoTemporaryFiles
{
public:
    // Keeps the old value first, since the body overwrites the variable. An unset variable gives
    // an empty array here.
    NoTemporaryFiles() : m_before(qgetenv("TMPDIR"))
    {
        // The file has to be made while the temporary folder still works; only then can its own
        // name be put in place of the folder. Paths below a plain file cannot be opened.
        m_notAFolder.open();
        qputenv("TMPDIR", QFile::encodeName(m_notAFolder.fileName()));
    }
    ~NoTemporaryFiles()
    {
        // An empty old value is taken as unset, so the variable is removed rather than set to
        // nothing. This runs before the members are destroyed, so the environment is back before
        // the file is deleted.
        if (m_before.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_before);
    }
    // A copy would restore the environment a second time, at the wrong moment.
    NoTemporaryFiles(const NoTemporaryFiles &) = delete;
    NoTemporaryFiles &operator=(const NoTemporaryFiles &) = delete;

private:
    QByteArray m_before;
    QTemporaryFile m_notAFolder;
};

//! Project text as the project reader meets it, UTF-8, standing after its first line.
struct ProjectText {
    // The text must begin with the opening tag, because the constructor reads that line away, just
    // as the project reader has done by the time it hands the stream on.
    explicit ProjectText(const QString &text) : bytes(text.toUtf8()), buffer(&bytes)
    {
        buffer.open(QIODevice::ReadOnly);
        stream.setDevice(&buffer);
        // Without this the stream would decode with the codec of the locale, and the texts beyond
        // ASCII could come out wrong.
        stream.setCodec("UTF-8");
        stream.readLine();
    }

    // The buffer reads from these bytes and the stream from the buffer, so the order of the
    // members matters: each is made after, and destroyed before, what it points to.
    QByteArray bytes;
    QBuffer buffer;
    QTextStream stream;
};

//! The "<table>" section of \a window, written as the project writer writes it.
QString tableSection(ApplicationWindow &main, Table *window)
{
    // The worksheet writes to a device, not to a string, so a buffer in memory catches the bytes,
    // which are then decoded as UTF-8.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    window->saveToDevice(&buffer, main.windowGeometryInfo(window));
    return QString::fromUtf8(buffer.data());
}

//! A "<table>" section around \a xml, with its length unless \a length is given.
QString tableText(const QString &xml, const QString &length = QString())
{
    // The length counts UTF-16 units, as QString::size does, not bytes. A null length means the
    // true one; a given text is put in as it stands, even if it is no number. The empty line after
    // the geometry is part of the layout, since the reader consumes one line there.
    return QStringLiteral("<table>\n") + (length.isNull() ? QString::number(xml.size()) : length)
           + QLatin1Char('\n') + xml + QStringLiteral("\ngeometry\tmaximized\n\n</table>\n");
}

//! The lines between the opening and the closing tag of \a section.
QStringList linesBetweenTags(const QString &section)
{
    QStringList lines = section.split(QLatin1Char('\n'));
    // The closing tag is made from the first line: "<table>" without its "<" is "table>", which
    // gives "</table>". The section must therefore start with its opening tag and contain the
    // closing one.
    const QString closing = QStringLiteral("</") + lines.first().mid(1);
    // With the closing tag at index 5, this takes 4 lines from index 1: the length, the XML, the
    // geometry and the empty line. A section whose XML has line breaks gives more.
    return lines.mid(1, lines.indexOf(closing) - 1);
}

QStringList titles(const MessageBoxRecorder &recorder)
{
    QStringList result;
    for (const MessageBoxHook::Request &box : recorder.boxes)
        result << box.title;
    return result;
}

// Title of the box for a section that could not be read. It comes with a critical icon, while the
// title below stands for warnings about a worksheet that was read.
const QString tableError = QStringLiteral("Error reading table from project file");
const QString partlyFailed = QStringLiteral("Project loading partly failed");

} // namespace

class TestProjectSectionReader : public MainWindowTest
{
    Q_OBJECT

private:
    //! Where the sections are written: its windows never meet those that m_main reads.
    std::unique_ptr<ApplicationWindow> m_source;

    //! A maximized worksheet of m_source named T, with numbers, text beyond ASCII and a comment.
    Table *sourceTable()
    {
        // Three rows and two columns, with three numbers to fill the first column. The last
        // character of the text takes two UTF-16 units and four UTF-8 bytes, so a reader that
        // confuses units, characters and bytes goes wrong on it.
        Table *window = m_source->newTable(QStringLiteral("T"), 3, 2);
        window->column(0)->replaceValues(0, {1.5, -2, 1e300});
        window->column(1)->setColumnMode(Kelvaro::Text);
        window->column(1)->setTextAt(0, QStringLiteral("Zürich ✓ 𝛼"));
        window->table()->setComment(QStringLiteral("Größe"));
        window->setMaximized();
        return window;
    }

    //! The section of the worksheet \a window as m_main writes it, whatever geometry it has.
    static QString sameGeometrySection(MyWidget *window)
    {
        // Both sides of a comparison get the same made-up geometry line, because windows in two
        // different main windows need not have the same geometry. What is left to differ is the
        // content.
        return window->saveToString(QStringLiteral("g\n"));
    }

private slots:
    void init()
    {
        // A fresh source for each test and data row, so that the name T is free in it again. It is
        // made before the main window of the base class is set up and goes after that one is
        // cleaned up.
        m_source = std::make_unique<ApplicationWindow>();
        MainWindowTest::init();
    }

    void cleanup()
    {
        MainWindowTest::cleanup();
        m_source.reset();
    }

    void tableSectionsReadBackWhole_data()
    {
        QTest::addColumn<int>("length");
        //! Where the XML has the first half of a character of two UTF-16 units; 0 for nowhere.
        QTest::addColumn<int>("surrogateAt");
        QTest::addColumn<bool>("inMemory");
        //! The rows of numbers in the first column of a padded worksheet.
        QTest::addColumn<int>("rows");
        //! The comment of a second column, after those numbers; none where null.
        QTest::addColumn<QString>("laterComment");
        for (const bool inMemory : {false, true}) {
            const char *where = inMemory ? "in memory" : "through a file";
            // Neither a length nor a position nor more than one row is asked for, so this row uses
            // the small worksheet of sourceTable, with its text and comment.
            QTest::addRow("as written, %s", where) << 0 << 0 << inMemory << 1 << QString();
            // Lengths just below, at and just above 1024 units, and twice that, so that the XML
            // ends shortly before, on or after the end of a piece.
            for (const int length : {1023, 1024, 1025, 2048})
                QTest::addRow("%d units, %s", length, where)
                    << length << 0 << inMemory << 1 << QString();
            // Index 1023 is the last of the first 1024 units, so the first half of the pair ends
            // one piece and the second half begins the next. The following row does the same at
            // 262143, the last of the first 262144 units.
            QTest::addRow("surrogate pair across two pieces, %s", where)
                << 0 << 1023 << inMemory << 1 << QString();
            // Where the first piece in which the XML is taken from the stream ends.
            QTest::addRow("surrogate pair across two pieces of the stream, %s", where)
                << 0 << (1 << 18) - 1 << inMemory << 1 << QString();
            // Pieces cut inside tags and numbers, in ASCII and after more than ASCII; and ASCII
            // pieces first, then pieces with more than ASCII.
            QTest::addRow("numbers over several pieces, %s", where)
                << 0 << 0 << inMemory << 30000 << QString();
            // The worksheet comment comes ahead of the numbers, so here they are all read after a
            // character beyond ASCII.
            QTest::addRow("numbers after beyond ASCII, %s", where)
                << 0 << 1023 << inMemory << 30000 << QString();
            // The reverse order: the first column's numbers come first, and the text beyond ASCII
            // follows in the comment of the second column.
            QTest::addRow("beyond ASCII after pieces of numbers, %s", where)
                << 0 << 0 << inMemory << 30000 << QStringLiteral("Größe 𝛼");
        }
    }

    void tableSectionsReadBackWhole()
    {
        QFETCH(int, length);
        QFETCH(int, surrogateAt);
        QFETCH(bool, inMemory);
        QFETCH(int, rows);
        QFETCH(QString, laterComment);
        // A worksheet of one column writes less than one piece of XML, so its comment can make
        // it as long as a row asks.
        const bool padded = length > 0 || surrogateAt > 0 || rows > 1;
        // A padded worksheet has one column, or two where the second is needed to carry the later
        // comment. Its text is then plain enough for the sums below to work out to the unit.
        Table *saved =
            padded ? m_source->newTable(QStringLiteral("T"), rows, laterComment.isNull() ? 1 : 2)
                   : sourceTable();
        if (!laterComment.isNull())
            saved->column(1)->setComment(laterComment);
        if (rows > 1) {
            QVector<double> values(rows);
            // Thirds give long decimal texts, such as -2.41666... for row 0, beside short ones
            // like 0.25 for row 8. The comparison at the end needs them to come back exactly.
            for (int row = 0; row < rows; ++row)
                values[row] = (row - 7.25) / 3.0;
            saved->column(0)->replaceValues(0, values);
        }
        saved->setMaximized();
        // A comment of one letter is set first, to measure the section around it. Its length and
        // position are the base for the padding.
        saved->table()->setComment(QStringLiteral("x"));
        const QStringList plain = linesBetweenTags(tableSection(*m_source, saved));
        // The comment stands in brackets in the XML, so "[x]" finds it and one more steps over the
        // bracket to its first unit.
        const int commentAt = plain.at(1).indexOf(QLatin1String("[x]")) + 1;
        // The measured length already holds one x, which the new comment replaces. If it was 400
        // and 1023 is wanted, the comment gets 1 + 1023 - 400 = 624 letters, and 399 + 624 is
        // 1023.
        if (length > 0)
            saved->table()->setComment(
                QString(1 + length - plain.first().toInt(), QLatin1Char('x')));
        // Letters fill the units from the start of the comment up to the wanted index. With the
        // comment at 300 and 1023 asked for, 723 letters take 300 to 1022, and the pair falls on
        // 1023 and 1024.
        if (surrogateAt > 0)
            saved->table()->setComment(QString(surrogateAt - commentAt, QLatin1Char('x'))
                                       + QStringLiteral("𝛼"));
        const QString section = tableSection(*m_source, saved);
        // These checks make sure that the padding hit its mark. If the format of the section
        // changed, the rows would otherwise pass without testing the places they are named after.
        if (length > 0)
            QCOMPARE(linesBetweenTags(section).first().toInt(), length);
        if (surrogateAt > 0)
            QVERIFY(linesBetweenTags(section).at(1).at(surrogateAt).isHighSurrogate());
        // The later comment must lie beyond 262144 units, or it would be read along with the first
        // piece of the stream and the row would test nothing new.
        if (!laterComment.isNull())
            QVERIFY(section.indexOf(laterComment) > 1 << 18);

        // Filled only now, after the section has been written, and kept until the end of the test
        // so that it covers the reading.
        std::optional<NoTemporaryFiles> noFiles;
        if (inMemory) {
            noFiles.emplace();
            // Proves that temporary files really fail now; without that the row would go through a
            // file unnoticed.
            QVERIFY(!QTemporaryFile().open());
        }
        const MessageBoxRecorder boxes;
        // A following tag shows whether the reader stopped in the right place or took too much.
        ProjectText text(section + QStringLiteral("<note>\n"));
        Table *read = m_main->openTableKvw(m_main.get(), text.stream);
        // On an empty list, value(0) gives a default request, so the message can be built when
        // there was no box.
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.boxes.value(0).text));
        QCOMPARE(sameGeometrySection(read), sameGeometrySection(saved));
        QCOMPARE(read->name(), QStringLiteral("T"));
        if (!padded)
            QCOMPARE(read->text(0, 1), QStringLiteral("Zürich ✓ 𝛼"));
        // The creation date comes from the section, and the list of windows must show that same
        // date, not one of its own.
        QCOMPARE(read->birthDate(), saved->birthDate());
        QCOMPARE(m_main->listViewDate(QStringLiteral("T")), saved->birthDate());
        QCOMPARE(read->status(), MyWidget::Maximized);
        // The reading leaves exactly one window, and since the name T was free, no change of name
        // is noted.
        QCOMPARE(m_main->windowsList(), QList<MyWidget *>{read});
        QVERIFY(m_main->changedWindowNames().isEmpty());
        // The written section has an empty line after its geometry line; the closing tag is
        // left to the project reader, which skips it.
        QCOMPARE(text.stream.readLine(), QStringLiteral("</table>"));
        QCOMPARE(text.stream.readLine(), QStringLiteral("<note>"));
    }

    // As an editor may have saved the project; the numbers run over several pieces.
    void tableSectionWithCarriageReturnsReadsBack()
    {
        Table *saved = m_source->newTable(QStringLiteral("T"), 30000, 1);
        QVector<double> values(saved->numRows());
        for (int row = 0; row < values.size(); ++row)
            values[row] = row * 0.125;
        saved->column(0)->replaceValues(0, values);
        saved->setMaximized();
        const QString section = tableSection(*m_source, saved);
        // Four lines mean that the XML itself has no line break. The replacement below thus
        // changes only the line ends around it, and the written length still holds.
        QCOMPARE(linesBetweenTags(section).size(), 4);

        const MessageBoxRecorder boxes;
        // The replacement works in place, so it is done on a copy.
        ProjectText text(QString(section).replace(QLatin1Char('\n'), QLatin1String("\r\n"))
                         + QStringLiteral("<note>\r\n"));
        Table *read = m_main->openTableKvw(m_main.get(), text.stream);
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.boxes.value(0).text));
        QCOMPARE(sameGeometrySection(read), sameGeometrySection(saved));
        QCOMPARE(read->status(), MyWidget::Maximized);
        // QTextStream drops the carriage return together with the line feed, so the tags compare
        // equal without it.
        QCOMPARE(text.stream.readLine(), QStringLiteral("</table>"));
        QCOMPARE(text.stream.readLine(), QStringLiteral("<note>"));
    }

    void lineAfterTheGeometryLineIsConsumed_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("closing tag") << "</table>";
        QTest::newRow("an opening tag") << "<matrix>";
        QTest::newRow("text") << "anything\tat all";
    }

    void lineAfterTheGeometryLineIsConsumed()
    {
        QFETCH(QString, line);
        const QStringList written = tableSection(*m_source, sourceTable()).split(QLatin1Char('\n'));
        // Keeps the opening tag, the length, the XML and the geometry line, and puts the line
        // under test where the writer leaves an empty one. The reader takes it whatever it says,
        // even a tag, and stops in front of "next".
        ProjectText text(written.mid(0, 4).join(QLatin1Char('\n')) + QLatin1Char('\n') + line
                         + QStringLiteral("\nnext\n"));
        const Table *read = m_main->openTableKvw(m_main.get(), text.stream);
        QCOMPARE(read->status(), MyWidget::Maximized);
        QCOMPARE(text.stream.readLine(), QStringLiteral("next"));
    }

    void damagedTableSections_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("inMemory");
        QTest::addColumn<QStringList>("boxes");
        // False where the reader runs to the end of the stream, so that nothing of the following
        // section is left to check.
        QTest::addColumn<bool>("restOfFileRead");
        // A complete worksheet without columns, small enough to be damaged in one place at a time.
        const QString good =
            QStringLiteral("<table name=\"A\" creation_time=\"2020-02-01 03:04:05:006\" "
                           "caption_spec=\"\" rows=\"1\" columns=\"0\"></table>");
        const QString error = tableError;
        for (const bool inMemory : {false, true}) {
            const char *where = inMemory ? "in memory" : "through a file";
            // Eight characters are exactly the closing "</table>". The length is counted after the
            // cut, so it is right and the fault lies in the XML alone.
            QTest::addRow("cut XML, %s", where)
                << QString() << good.chopped(8) << inMemory << QStringList{error} << true;
            QTest::addRow("no XML, %s", where)
                << "0" << QString() << inMemory << QStringList{error} << true;
            QTest::addRow("length no number, %s", where)
                << "x" << QString() << inMemory << QStringList{error} << true;
            QTest::addRow("negative length, %s", where)
                << "-5" << QString() << inMemory << QStringList{error} << true;
            // The XML is intact here, but the length promises far more than there is. The reader
            // takes everything up to the end in search of it, and the next section with it.
            QTest::addRow("length beyond the file, %s", where)
                << "1000000000" << good << inMemory << QStringList{error} << false;
        }
        // Well-formed XML whose root is the wrong element must count as an error too.
        QTest::newRow("another element")
            << QString() << "<matrix/>" << false << QStringList{error} << true;
        // A date that cannot be read costs a warning, not the worksheet. The text is copied first
        // because replace changes it in place.
        QTest::newRow("warnings only")
            << QString() << QString(good).replace("2020-02-01 03:04:05:006", "never") << false
            << QStringList{partlyFailed} << true;
    }

    void damagedTableSections()
    {
        QFETCH(QString, length);
        QFETCH(QString, xml);
        QFETCH(bool, inMemory);
        QFETCH(QStringList, boxes);
        QFETCH(bool, restOfFileRead);
        // A sound matrix section follows the damaged one, to show that one bad section does not
        // spoil the next.
        Matrix *matrix = m_source->newMatrix(QStringLiteral("M"), 2, 2);
        const QString following = matrix->saveToString(m_source->windowGeometryInfo(matrix));

        std::optional<NoTemporaryFiles> noFiles;
        if (inMemory)
            noFiles.emplace();
        const MessageBoxRecorder recorder;
        ProjectText text(tableText(xml, length) + following);
        Table *read = m_main->openTableKvw(m_main.get(), text.stream);
        QCOMPARE(titles(recorder), boxes);
        // Each data row expects one box, so the list has a first entry, and its title decides
        // which icon belongs to it.
        const bool error = boxes.first() == tableError;
        QCOMPARE(recorder.boxes.first().icon, error ? QMessageBox::Critical : QMessageBox::Warning);
        QVERIFY(!recorder.boxes.first().text.isEmpty());
        // Even a failed reading returns a window, and that window is in the project.
        QVERIFY(m_main->windowsList().contains(read));
        if (!restOfFileRead) {
            QVERIFY(text.stream.atEnd());
            return;
        }
        QCOMPARE(read->status(), MyWidget::Maximized);

        // The project reader goes on with the next section.
        QCOMPARE(text.stream.readLine(), QStringLiteral("</table>"));
        QCOMPARE(text.stream.readLine(), QStringLiteral("<matrix>"));
        // The tag has just been read from the stream, so it is put back in front for
        // linesBetweenTags, which needs it to find the closing one.
        const QString rest = QStringLiteral("<matrix>\n") + text.stream.readAll();
        Matrix *next = m_main->openMatrixKvw(m_main.get(), linesBetweenTags(rest));
        // The number of boxes has not grown, so the matrix was read without complaint.
        QCOMPARE(recorder.boxes.size(), boxes.size());
        QCOMPARE(sameGeometrySection(next), sameGeometrySection(matrix));
    }

    // Such an interval, taken as it stood, merged into the intervals around it or cut them.
    void aBackwardsFormulaIntervalIsLeftOutWithAWarning()
    {
        Table *saved = m_source->newTable(QStringLiteral("S"), 6, 1);
        // Rows 0 to 2 and row 5 get formulas, which leaves rows 3 and 4 free for the bad interval
        // to do visible harm.
        saved->column(0)->setFormula(Interval<int>(0, 2), QStringLiteral("i"));
        saved->column(0)->setFormula(Interval<int>(5, 5), QStringLiteral("x"));
        const QStringList lines = linesBetweenTags(tableSection(*m_source, saved));
        QCOMPARE(lines.size(), 4);
        QString xml = lines.at(1);
        const QString last = QStringLiteral("<formula start_row=\"5\"");
        // Without this check a change in the way formulas are written would make the replacement
        // below do nothing.
        QVERIFY(xml.contains(last));
        xml.replace(last, QStringLiteral("<formula start_row=\"4\" end_row=\"2\">sin(i)</formula>")
                              + last);

        const MessageBoxRecorder boxes;
        // tableText counts the length anew, since the inserted formula made the XML longer.
        ProjectText text(tableText(xml));
        Table *read = m_main->openTableKvw(m_main.get(), text.stream);
        QCOMPARE(titles(boxes), QStringList{partlyFailed});
        QVERIFY2(boxes.boxes.at(0).text.contains(
                     QStringLiteral("the formula of rows 4 to 2 runs backwards and was left out")),
                 qPrintable(boxes.boxes.at(0).text));
        // The two proper intervals are unchanged, and row 4, where the bad one started, has no
        // formula.
        QCOMPARE(intervalsText(read->column(0)->formulaIntervals()), QStringLiteral("0..2, 5..5"));
        QCOMPARE(read->column(0)->formulaAt(4), QString());
    }

    void matrixSectionOverSeveralLinesLoadsWhole()
    {
        Matrix *saved = m_source->newMatrix(QStringLiteral("M"), 2, 3);
        saved->setCell(1, 2, 4.25);
        // Three line breaks, two of them in a row, make the XML run over four lines. A reader that
        // took just the line after the length would cut it, and one that dropped empty lines would
        // change the formula.
        saved->setFormula(QStringLiteral("i\n+j\n\n*2"));
        saved->setWindowLabel(QStringLiteral("Größe 𝛼"));
        saved->setMaximized();
        const QStringList lines =
            linesBetweenTags(saved->saveToString(m_source->windowGeometryInfo(saved)));
        // Confirms that the line breaks reach the section as they are; otherwise the test would
        // read a matrix of one XML line.
        QCOMPARE(lines.size(), 7);

        const MessageBoxRecorder boxes;
        Matrix *read = m_main->openMatrixKvw(m_main.get(), lines);
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(sameGeometrySection(read), sameGeometrySection(saved));
        QCOMPARE(read->name(), QStringLiteral("M"));
        // Only the line after the XML is the geometry line.
        QCOMPARE(read->status(), MyWidget::Maximized);
        QCOMPARE(m_main->windowsList(), QList<MyWidget *>{read});
    }

    void damagedMatrixSections_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("cut XML") << QStringList{"20", "<matrix name=\"M\" rows",
                                                "geometry\tmaximized"};
        // A length without XML or geometry line, and below it no lines at all: the reader must not
        // count on lines that are not there.
        QTest::newRow("no XML") << QStringList{"0"};
        QTest::newRow("nothing") << QStringList{};
    }

    void damagedMatrixSections()
    {
        QFETCH(QStringList, lines);
        const MessageBoxRecorder boxes;
        Matrix *read = m_main->openMatrixKvw(m_main.get(), lines);
        QCOMPARE(titles(boxes), QStringList{"Error reading matrix from project file"});
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        // As with worksheets, a failed reading still returns a window that belongs to the project.
        QVERIFY(m_main->windowsList().contains(read));
    }

    void namesFromTheFile_data()
    {
        QTest::addColumn<QString>("name");
        // True where a window of m_main gets the name before the section is read.
        QTest::addColumn<bool>("takenByAPart");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("given");
        // A pattern for names made up afresh, whose exact text is not fixed. It has no room for
        // dots, slashes or underscores, so neither refused name can match it.
        const QString freshName = QStringLiteral("^[A-Za-z0-9-]+$");
        QTest::newRow("breaks the rule")
            << "../x" << false << QStringList{partlyFailed} << freshName;
        // An underscore alone leads to a new name as well, but without a box.
        QTest::newRow("underscore") << "a_b" << false << QStringList{} << freshName;
        // A worksheet under a taken name is named by the project's own rule.
        QTest::newRow("taken") << "T" << true << QStringList{"Renamed Window"} << "^T 1$";
    }

    void namesFromTheFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, takenByAPart);
        QFETCH(QStringList, boxes);
        QFETCH(QString, given);
        // Done before the recorder and the reading, so that the name in the file meets a window
        // already there.
        if (takenByAPart)
            m_main->newTable(name, 1, 1);
        QString xml = linesBetweenTags(tableSection(*m_source, sourceTable())).at(1);
        // The name goes into an XML attribute, so it is escaped to keep the XML well-formed for
        // whatever a row holds.
        xml.replace(QStringLiteral("name=\"T\""),
                    QStringLiteral("name=\"%1\"").arg(name.toHtmlEscaped()));
        const MessageBoxRecorder recorder;
        ProjectText text(tableText(xml));
        const Table *read = m_main->openTableKvw(m_main.get(), text.stream);
        QCOMPARE(titles(recorder), boxes);
        QVERIFY(read->name() != name);
        QVERIFY2(read->name().contains(QRegularExpression(given)), qPrintable(read->name()));
        using Names = QList<QPair<QString, QString>>;
        // The list pairs the name in the file with the one given instead, including the cases that
        // show no box.
        QCOMPARE(m_main->changedWindowNames(), (Names{{name, read->name()}}));

        // Emptied so that the check below sees the matrix's entry alone.
        m_main->changedWindowNames().clear();
        // The same name is tried on a matrix, which must not get it either. An empty matrix with a
        // length and one line of XML is enough for that.
        const QString matrixXml =
            QStringLiteral("<matrix name=\"%1\" rows=\"0\" columns=\"0\"/>").arg(name);
        const Matrix *matrix =
            m_main->openMatrixKvw(m_main.get(), {QString::number(matrixXml.size()), matrixXml});
        QVERIFY(matrix->name() != name);
        QCOMPARE(m_main->changedWindowNames(), (Names{{name, matrix->name()}}));
    }

    void noteLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("policy");
        // The four numbers are x, y, width and height; the check at the end of the test compares
        // them with the frame.
        const QString geometry = QStringLiteral("geometry\t10\t20\t300\t200\t");
        // The last field of the label line picks the caption: 0 for the name, 1 for the label and
        // 2 for both. A note without that line shows both.
        QTest::newRow("name only") << QStringList{"Memo", geometry, "WindowLabel\t\t1"} << "Memo"
                                   << QString() << QString() << int(MyWidget::Label);
        QTest::newRow("name and date")
            << QStringList{"Memo\tday one", geometry, "WindowLabel\tmy label\t0"} << "Memo"
            << "day one"
            << "my label" << int(MyWidget::Name);
        // Split at the tabs, the header gives two empty fields among the four. Without them the
        // name and the date remain, in that order.
        QTest::newRow("empty fields dropped")
            << QStringList{"\tMemo\t\tday one", geometry, "WindowLabel\t\t2"} << "Memo"
            << "day one" << QString() << int(MyWidget::Both);
        // A date is taken only from a header of exactly two fields, so the text after the name is
        // ignored here.
        QTest::newRow("three fields give no date")
            << QStringList{"Memo\tday one\tx", geometry, "WindowLabel\t\t0"} << "Memo" << QString()
            << QString() << int(MyWidget::Name);
        QTest::newRow("header only")
            << QStringList{"Memo"} << "Memo" << QString() << QString() << int(MyWidget::Both);
    }

    void noteLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, name);
        QFETCH(QString, date);
        QFETCH(QString, label);
        QFETCH(int, policy);
        Note *note = m_main->openNote(m_main.get(), lines);
        QCOMPARE(note->name(), name);
        // Without a date the note keeps the time it was made, in the explorer too.
        if (date.isNull())
            QVERIFY(
                QLocale::system().toDateTime(note->birthDate(), QLocale::ShortFormat).isValid());
        else
            QCOMPARE(note->birthDate(), date);
        QCOMPARE(m_main->listViewDate(name), note->birthDate());
        QCOMPARE(note->windowLabel(), label);
        QCOMPARE(int(note->captionPolicy()), policy);
        // Column 4 of the list of windows shows the label, which must be up to date there as well.
        QCOMPARE(m_main->windowListView()->findItems(name, Qt::MatchExactly).value(0)->text(4),
                 label);
        // A note of one line has no geometry to compare.
        if (lines.size() > 1)
            QCOMPARE(note->frame()->geometry(), QRect(10, 20, 300, 200));
    }

    void windowsGoToTheirMainWindowAndBoxesToTheCaller()
    {
        // The main window that reads and the one that gets the windows differ here, which shows
        // that the two roles are kept apart.
        ApplicationWindow target;
        const MessageBoxRecorder boxes;
        ProjectText text(tableText(QStringLiteral("<table")));
        Table *read = m_main->openTableKvw(&target, text.stream);
        Note *note = m_main->openNote(&target, {QStringLiteral("Memo")});
        Matrix *matrix = m_main->openMatrixKvw(&target, {QStringLiteral("1"), QStringLiteral("<")});
        QCOMPARE(target.windowsList(), (QList<MyWidget *>{read, note, matrix}));
        QVERIFY(m_main->windowsList().isEmpty());
        // The cut worksheet and the cut matrix bring one box each; the note is sound and brings
        // none. Both boxes belong to the window that did the reading.
        QCOMPARE(boxes.boxes.size(), 2);
        for (const MessageBoxHook::Request &box : boxes.boxes)
            QCOMPARE(box.parent, m_main.get());
    }
};

QTEST_MAIN(TestProjectSectionReader)
#include "tst_ProjectSectionReader.moc"
