#include "table/AsciiTableImportFilter.h"

#include "core/CreationBatch.h"
#include "core/Interval.h"
#include "core/column/Column.h"
#include "table/AsciiLineReader.h"
#include "table/AsciiLineSplitter.h"
#include "table/AsciiNumberReader.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringList>
#include <QVector>

#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace {

// After this many rows the length of the rest of the input tells how many rows to expect.
constexpr int RowsBeforeEstimate = 1024;

// The cells of one column as they are read.
struct ImportedColumn {
    void markInvalid(int row)
    {
        // Rows come in order: a run of invalid rows is one growing interval.
        if (!invalid.isEmpty() && invalid.last().end() == row - 1)
            invalid.last().setEnd(row);
        else
            invalid.append(Interval<int>(row, row));
    }

    QString name;
    QVector<double> values;
    QStringList texts;
    QList<Interval<int>> invalid;
};

// One pass over the records of the input into columns.
class TableReading
{
public:
    enum Outcome { Done, Restart, Failed, TooWide, QuoteTooLong };

    TableReading(AsciiLineReader *lines, const QString &separator,
                 AsciiLineSplitter::WhiteSpace whiteSpace, bool numeric, const QLocale &locale)
        : m_lines(lines),
          m_splitter(separator, whiteSpace, lines->encoding()),
          m_numbers(locale),
          m_numeric(numeric)
    { }

    Outcome read(int ignoredLines, bool firstRowNames);

    QVector<ImportedColumn> columns;
    int cutLines = 0;
    //! The line on which the quoted field begins that the end of the input left open, or
    //! that grew too long; 0 when every quote closed.
    qint64 openQuoteLine = 0;

private:
    Outcome stopped() const
    {
        if (m_quoteTooLong)
            return QuoteTooLong;
        return m_lines->status() == AsciiLineReader::Restarted ? Restart : Failed;
    }
    //! Reads the record that begins with \a line into its fields, at most \a maxFields of
    //! them; *\a cut tells whether it had more. False when the reading stopped inside it.
    bool readRecord(std::string_view line, int maxFields, bool *cut);
    void addRow();
    //! Reserves \a rows and \a margin times the rows that \a dataRows rows in \a dataBytes
    //! bytes promise for the rest of the input, unless that is more than \a most.
    void reserveRows(int rows, qint64 dataBytes, int dataRows, double margin, double most);

    AsciiLineReader *m_lines;
    AsciiLineSplitter m_splitter;
    AsciiNumberReader m_numbers;
    const bool m_numeric;
    std::vector<std::string_view> m_fields;
    int m_rows = 0;
    bool m_quoteTooLong = false;
};

TableReading::Outcome TableReading::read(int ignoredLines, bool firstRowNames)
{
    std::string_view line;
    bool haveLine = true;
    // Skipped lines are lines, whatever quotes they hold.
    for (int i = 0; i < ignoredLines && haveLine; ++i)
        haveLine = m_lines->readLine(&line);
    if (haveLine)
        haveLine = m_lines->readLine(&line);
    if (!haveLine) {
        // An input that ends before its first line reads as one empty line.
        if (m_lines->status() != AsciiLineReader::AtEnd)
            return stopped();
        line = std::string_view();
    }

    // A first line wider than a worksheet is refused before its fields are kept.
    bool cut = false;
    if (!readRecord(line, future::Table::MaxColumnCount, &cut))
        return stopped();
    if (cut)
        return TooWide;
    columns.resize(int(m_fields.size()));
    for (int j = 0; j < columns.size(); ++j) {
        columns[j].name =
            firstRowNames ? AsciiLineReader::toText(m_fields[std::size_t(j)], m_lines->encoding())
                          : QString::number(j + 1);
    }
    if (!firstRowNames)
        addRow();

    const qint64 dataStart = m_lines->consumedBytes();
    const int rowsBefore = m_rows;
    while (m_lines->readLine(&line)) {
        if (!readRecord(line, columns.size(), &cut))
            return stopped();
        if (cut)
            ++cutLines;
        // A first guess from one line, if small, spares the many columns of a short wide file
        // their regrowth, and made before the line is added also the blocks that line would
        // start. It adds nothing for safety: each column of a short file keeps what it reserves,
        // or copies its block to give back what is far too much. After more lines the guess is
        // good enough to trust when large, and a little more spares the blocks another growth.
        const qint64 dataBytes = m_lines->consumedBytes() - dataStart;
        const bool firstDataRow = m_rows == rowsBefore;
        if (firstDataRow)
            reserveRows(m_rows + 1, dataBytes, 1, 1.0, RowsBeforeEstimate);
        addRow();
        if (!firstDataRow && m_rows == RowsBeforeEstimate)
            reserveRows(m_rows, dataBytes, m_rows - rowsBefore, 1.05,
                        std::numeric_limits<int>::max() / int(sizeof(double)));
    }
    return m_lines->status() == AsciiLineReader::AtEnd ? Done : stopped();
}

bool TableReading::readRecord(std::string_view line, int maxFields, bool *cut)
{
    *cut = m_splitter.split(line, maxFields, &m_fields);
    if (!m_splitter.isOpen())
        return true;
    // A quoted field goes on over the following lines.
    const qint64 firstLine = m_lines->lineCount();
    do {
        // No text has such fields: past this, a quote that opened by mistake would take in
        // the rest of a large input.
        if (m_splitter.openLength() > std::size_t(AsciiLineReader::MaxLineLength)) {
            openQuoteLine = firstLine + m_splitter.openLine();
            m_quoteTooLong = true;
            return false;
        }
        const std::string_view lineBreak = m_lines->lineBreak();
        if (!m_lines->readLine(&line)) {
            if (m_lines->status() != AsciiLineReader::AtEnd)
                return false;
            openQuoteLine = firstLine + m_splitter.openLine();
            *cut = m_splitter.close(&m_fields);
            return true;
        }
        *cut = m_splitter.resume(lineBreak, line, &m_fields);
    } while (m_splitter.isOpen());
    return true;
}

void TableReading::addRow()
{
    const int count = int(m_fields.size());
    const AsciiLineReader::Encoding encoding = m_lines->encoding();
    for (int j = 0; j < columns.size(); ++j) {
        ImportedColumn &column = columns[j];
        const bool present = j < count;
        if (m_numeric) {
            double value = 0.0;
            if (!present || !m_numbers.read(m_fields[std::size_t(j)], encoding, &value)) {
                value = 0.0;
                column.markInvalid(m_rows);
            }
            column.values.append(value);
        } else if (present) {
            column.texts.append(AsciiLineReader::toText(m_fields[std::size_t(j)], encoding));
        } else {
            column.texts.append(QString());
            column.markInvalid(m_rows);
        }
    }
    ++m_rows;
}

void TableReading::reserveRows(int rows, qint64 dataBytes, int dataRows, double margin, double most)
{
    const qint64 remaining = m_lines->remainingBytes();
    if (remaining <= 0 || dataBytes <= 0)
        return;
    const double expected = rows + margin * double(remaining) * dataRows / double(dataBytes);
    if (expected > most)
        return;
    for (ImportedColumn &column : columns) {
        if (m_numeric)
            column.values.reserve(int(expected));
        else
            column.texts.reserve(int(expected));
    }
}

} // namespace

AsciiTableImportFilter::AsciiTableImportFilter(QObject *parent) : AbstractImportFilter(parent)
{ }

QStringList AsciiTableImportFilter::fileExtensions() const
{
    return {QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("tsv"),
            QStringLiteral("dat")};
}

QString AsciiTableImportFilter::name() const
{
    return QObject::tr("ASCII table");
}

QString AsciiTableImportFilter::errorString() const
{
    return m_errorString;
}

int AsciiTableImportFilter::cutLineCount() const
{
    return m_cutLines;
}

qint64 AsciiTableImportFilter::unclosedQuoteLine() const
{
    return m_unclosedQuoteLine;
}

future::Table *AsciiTableImportFilter::importAspect(QIODevice *input)
{
    m_errorString.clear();
    m_cutLines = 0;
    m_unclosedQuoteLine = 0;
    if (m_separator.isEmpty()) {
        m_errorString = tr("The column separator is empty: fields cannot be told apart.");
        return nullptr;
    }
    if (!input || !input->isReadable()) {
        m_errorString = tr("The input is not open for reading.");
        return nullptr;
    }
    try {
        if (!input->isSequential())
            return importSeekable(input);
        // A text that turns out not to be UTF-8 is read again from its start.
        QBuffer copy;
        copy.setData(input->readAll());
        copy.open(QIODevice::ReadOnly);
        return importSeekable(&copy);
    } catch (const std::bad_alloc &) {
        m_errorString = tr("There is not enough memory to import this input.");
        return nullptr;
    }
}

future::Table *AsciiTableImportFilter::importSeekable(QIODevice *input)
{
    AsciiLineSplitter::WhiteSpace whiteSpace = AsciiLineSplitter::KeepWhiteSpace;
    if (m_simplifyWhitespace)
        whiteSpace = AsciiLineSplitter::SimplifyWhiteSpace;
    else if (m_trimWhitespace)
        whiteSpace = AsciiLineSplitter::TrimWhiteSpace;
    AsciiLineReader lines(input);
    for (;;) {
        TableReading reading(&lines, m_separator, whiteSpace, m_convertToNumeric, m_numericLocale);
        const TableReading::Outcome outcome = reading.read(m_ignoredLines, m_firstRowNamesColumns);
        if (outcome == TableReading::Restart)
            continue;
        if (outcome == TableReading::TooWide) {
            m_errorString = tr("The first line has more than %1 fields: a worksheet holds at most "
                               "%1 columns.")
                                .arg(future::Table::MaxColumnCount);
            return nullptr;
        }
        if (outcome == TableReading::QuoteTooLong) {
            m_errorString =
                tr("The quoted field that begins on line %1 runs on for more than %2 MiB: "
                   "its closing quote is missing.")
                    .arg(reading.openQuoteLine)
                    .arg(AsciiLineReader::MaxLineLength >> 20);
            return nullptr;
        }
        if (outcome == TableReading::Failed) {
            switch (lines.status()) {
            case AsciiLineReader::HoldsNul:
                m_errorString = tr("This is not a text file: it holds NUL characters.");
                break;
            case AsciiLineReader::LineTooLong:
                m_errorString = tr("This is not a text file: it has a line longer than %1 MiB.")
                                    .arg(AsciiLineReader::MaxLineLength >> 20);
                break;
            default:
                m_errorString = tr("The input could not be read: %1").arg(input->errorString());
                break;
            }
            return nullptr;
        }

        m_cutLines = reading.cutLines;
        m_unclosedQuoteLine = reading.openQuoteLine;
        // The columns, their filters and the table are made in one go.
        const CreationBatch batch;
        std::vector<std::unique_ptr<Column>> made;
        for (int j = 0; j < reading.columns.size(); ++j) {
            ImportedColumn &cells = reading.columns[j];
            // A block larger than its rows gives the rest back before the column takes it: the
            // rows guessed ahead for a short wide file would be half of what its columns keep.
            if (cells.values.capacity() > cells.values.size() + cells.values.size() / 8)
                cells.values.squeeze();
            made.emplace_back(m_convertToNumeric
                                  ? new Column(cells.name, cells.values, cells.invalid)
                                  : new Column(cells.name, cells.texts, cells.invalid));
            // The column's block is its own as soon as this copy lets go.
            cells = ImportedColumn();
            made.back()->setPlotDesignation(j == 0 ? Kelvaro::X : Kelvaro::Y);
        }
        auto *table = new future::Table(nullptr, 0, 0, tr("Table"));
        QList<Column *> columns;
        for (std::unique_ptr<Column> &column : made)
            columns << column.release();
        table->insertColumns(0, columns);
        return table;
    }
}

int AsciiTableImportFilter::ignoredLines() const
{
    return m_ignoredLines;
}

void AsciiTableImportFilter::setIgnoredLines(int lines)
{
    m_ignoredLines = qMax(0, lines);
}

QString AsciiTableImportFilter::separator() const
{
    QString shown = m_separator;
    return shown.replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

void AsciiTableImportFilter::setSeparator(const QString &separator)
{
    m_separator = separator;
    m_separator.replace(QLatin1String("\\t"), QLatin1String("\t"));
}

bool AsciiTableImportFilter::firstRowNamesColumns() const
{
    return m_firstRowNamesColumns;
}

void AsciiTableImportFilter::setFirstRowNamesColumns(bool names)
{
    m_firstRowNamesColumns = names;
}

bool AsciiTableImportFilter::trimWhitespace() const
{
    return m_trimWhitespace;
}

void AsciiTableImportFilter::setTrimWhitespace(bool trim)
{
    m_trimWhitespace = trim;
}

bool AsciiTableImportFilter::simplifyWhitespace() const
{
    return m_simplifyWhitespace;
}

void AsciiTableImportFilter::setSimplifyWhitespace(bool simplify)
{
    m_simplifyWhitespace = simplify;
}

bool AsciiTableImportFilter::convertToNumeric() const
{
    return m_convertToNumeric;
}

void AsciiTableImportFilter::setConvertToNumeric(bool convert)
{
    m_convertToNumeric = convert;
}

QLocale AsciiTableImportFilter::numericLocale() const
{
    return m_numericLocale;
}

void AsciiTableImportFilter::setNumericLocale(const QLocale &locale)
{
    m_numericLocale = locale;
}
