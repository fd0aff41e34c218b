#include "table/AsciiTableExporter.h"

#include "core/Interval.h"
#include "core/column/Column.h"
#include "core/filters/Double2StringFilter.h"
#include "table/AsciiNumberFormat.h"
#include "table/future_Table.h"

#include <QFileDevice>
#include <QIODevice>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Output is handed to the device in blocks of this size.
constexpr std::size_t BlockSize = 1 << 20;

// Whether numbers written as ASCII are also their text in \a codec.
bool keepsAscii(QTextCodec *codec)
{
    const QByteArray probe("0123456789+-.eEinfa");
    return codec->fromUnicode(QString::fromLatin1(probe)) == probe;
}

void appendBytes(const QByteArray &bytes, std::string *out)
{
    out->append(bytes.constData(), std::size_t(bytes.size()));
}

// How cells are told apart: the separator, and when a cell needs quotes around it.
struct Fields {
    Fields(const QString &separator, const QByteArray &bytes, const QLocale &locale)
        : separator(separator),
          bytes(bytes.constData(), std::size_t(bytes.size())),
          // Quotes cannot mark out a field when the separator itself holds one.
          quotes(!separator.isEmpty() && !separator.contains(QLatin1Char('"')))
    {
        const QString symbols = QStringLiteral("0123456789eEinfaINFA+-") + locale.decimalPoint()
                                + locale.negativeSign() + locale.positiveSign()
                                + locale.exponential();
        numbersMayHoldSeparator = quotes
                                  && std::all_of(separator.cbegin(), separator.cend(),
                                                 [&](QChar c) { return symbols.contains(c); });
        for (int k = 1; k < separator.size() && !overlaps; ++k)
            overlaps = separator.endsWith(separator.left(k));
    }

    //! \a text as a field: in quotes, each of its own doubled, when it holds the separator, a
    //! quote or a line break, so that it reads back as one field and unchanged.
    QString field(const QString &text) const
    {
        if (!quotes
            || !(splits(text) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
                 || text.contains(QLatin1Char('\r'))))
            return text;
        return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\""))
               + QLatin1Char('"');
    }

    //! Whether the separator written after \a text would not be the first one found after it.
    bool splits(const QString &text) const
    {
        // A separator whose end repeats its start, as "::" does, is also found early when
        // the text ends the way the separator begins.
        return overlaps ? (text + separator).indexOf(separator) < text.size()
                        : text.contains(separator);
    }

    const QString separator;
    const std::string bytes;
    const bool quotes;
    //! Whether a number may show the separator, as a decimal comma does a comma.
    bool numbersMayHoldSeparator = false;
    bool overlaps = false;
};

// Writes the cells of one column, row after row in increasing order. Numbers shown in a
// numeric format are written from the values in \a locale, without group separators: a
// separator of "," would otherwise split "1,234.5" into two fields when the file is read back.
// Every other cell is written as its text. A cell that would not read back as one field is
// quoted.
class CellWriter
{
public:
    //! \a numbers, when given, writes the values of numeric columns faster than \a locale.
    CellWriter(const future::Table *table, int index, const QLocale &locale,
               const AsciiNumberFormat *numbers, const Fields &fields)
        : m_table(table),
          m_column(table->column(index)),
          m_index(index),
          m_locale(locale),
          m_numbers(numbers),
          m_fields(fields)
    {
        const auto *format =
            m_column->dataType() == Kelvaro::TypeDouble
                ? qobject_cast<const Double2StringFilter *>(m_column->outputFilter())
                : nullptr;
        m_numeric = format != nullptr;
        if (!m_numeric)
            return;
        m_format = format->numericFormat();
        m_digits = format->numDigits();
        m_rows = m_column->rowCount();
        const QList<Interval<int>> invalid = m_column->invalidIntervals();
        m_invalid = invalid.toVector();
        std::sort(
            m_invalid.begin(), m_invalid.end(),
            [](const Interval<int> &a, const Interval<int> &b) { return a.start() < b.start(); });
    }

    void write(int row, QTextEncoder *encoder, std::string *out)
    {
        if (!m_numeric) {
            const QString text = m_table->text(row, m_index);
            if (!text.isEmpty())
                appendBytes(encoder->fromUnicode(m_fields.field(text)), out);
            return;
        }
        if (row >= m_rows || isInvalidAt(row))
            return;
        const double value = m_column->valueAt(row);
        const std::size_t start = out->size();
        if (m_numbers)
            m_numbers->append(value, m_format, m_digits, out);
        else
            appendBytes(encoder->fromUnicode(m_locale.toString(value, m_format, m_digits)), out);
        if (m_fields.numbersMayHoldSeparator
            && out->find(m_fields.bytes, start) != std::string::npos) {
            out->insert(start, 1, '"');
            *out += '"';
        }
    }

private:
    // Rows come in increasing order, so the invalid intervals are walked once.
    bool isInvalidAt(int row)
    {
        while (m_nextInvalid < m_invalid.size() && m_invalid.at(m_nextInvalid).end() < row)
            ++m_nextInvalid;
        return m_nextInvalid < m_invalid.size() && m_invalid.at(m_nextInvalid).start() <= row;
    }

    const future::Table *m_table;
    const Column *m_column;
    int m_index;
    const QLocale &m_locale;
    const AsciiNumberFormat *m_numbers;
    const Fields &m_fields;
    bool m_numeric = false;
    char m_format = 'e';
    int m_digits = 6;
    int m_rows = 0;
    QVector<Interval<int>> m_invalid;
    int m_nextInvalid = 0;
};

} // namespace

AsciiTableExporter::AsciiTableExporter(const future::Table *table) : m_table(table)
{ }

void AsciiTableExporter::setSeparator(const QString &separator)
{
    m_separator = separator;
}

void AsciiTableExporter::setWithLabels(bool withLabels)
{
    m_withLabels = withLabels;
}

void AsciiTableExporter::setSelection(const QVector<int> &columns, int firstRow, int lastRow)
{
    m_selectionOnly = true;
    m_columns = columns;
    m_firstRow = firstRow;
    m_lastRow = lastRow;
}

QString AsciiTableExporter::errorString() const
{
    return m_errorString;
}

AsciiTableExporter::Result AsciiTableExporter::write(const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_errorString = file.errorString();
        return NotOpened;
    }
    if (!write(&file)) {
        file.cancelWriting();
        return NotWritten;
    }
    if (!file.commit()) {
        m_errorString = file.errorString();
        return NotWritten;
    }
    return Written;
}

QStringList AsciiTableExporter::headerNames() const
{
    // Names that are all plain numbers get a letter, so that the line reads as names.
    bool numbersOnly = true;
    for (int i = 0; i < m_table->columnCount() && numbersOnly; ++i) {
        const QString name = m_table->column(i)->name();
        numbersOnly = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.isDigit(); });
    }
    QStringList names;
    for (const int index : m_columns)
        names << (numbersOnly ? QLatin1Char('C') + m_table->column(index)->name()
                              : m_table->column(index)->name());
    return names;
}

bool AsciiTableExporter::write(QIODevice *device)
{
    if (!m_selectionOnly) {
        m_columns.clear();
        for (int i = 0; i < m_table->columnCount(); ++i)
            m_columns << i;
        m_firstRow = 0;
        m_lastRow = m_table->rowCount() - 1;
    }
    m_columns.erase(std::remove_if(m_columns.begin(), m_columns.end(),
                                   [this](int index) { return !m_table->column(index); }),
                    m_columns.end());
    const int firstRow = qMax(0, m_firstRow);
    QTextCodec *codec = QTextCodec::codecForLocale();
    const std::unique_ptr<QTextEncoder> encoder(codec->makeEncoder(QTextCodec::IgnoreHeader));
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const AsciiNumberFormat numbers{locale};
    const bool numbersAsAscii = numbers.servesLocale() && keepsAscii(codec);
    const QByteArray separator = encoder->fromUnicode(m_separator);
    const Fields fields(m_separator, separator, locale);
    const QByteArray lineEnd = encoder->fromUnicode(QStringLiteral("\n"));

    std::string out;
    out.reserve(BlockSize + (std::size_t(1) << 16));
    const auto flush = [&]() {
        const auto size = qint64(out.size());
        const bool written = size == 0 || device->write(out.data(), size) == size;
        out.clear();
        if (!written)
            m_errorString = device->errorString();
        return written;
    };

    if (m_withLabels && !m_columns.isEmpty()) {
        QStringList names = headerNames();
        for (QString &name : names)
            name = fields.field(name);
        appendBytes(encoder->fromUnicode(names.join(m_separator)), &out);
        appendBytes(lineEnd, &out);
    }
    std::vector<CellWriter> cells;
    cells.reserve(std::size_t(m_columns.size()));
    for (const int index : qAsConst(m_columns))
        cells.emplace_back(m_table, index, locale, numbersAsAscii ? &numbers : nullptr, fields);
    for (int row = firstRow; row <= m_lastRow; ++row) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k > 0)
                appendBytes(separator, &out);
            cells[k].write(row, encoder.get(), &out);
        }
        appendBytes(lineEnd, &out);
        if (out.size() >= BlockSize && !flush())
            return false;
    }
    if (!flush())
        return false;
    auto *file = qobject_cast<QFileDevice *>(device);
    if (file && !file->flush()) {
        m_errorString = file->errorString();
        return false;
    }
    return true;
}
