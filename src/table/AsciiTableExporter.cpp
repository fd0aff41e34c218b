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

// Writes the cells of one column, row after row in increasing order. Numbers shown in a
// numeric format are written straight from the values; every other cell as its text.
class CellWriter
{
public:
    //! \a numbers, when given, writes the values of numeric columns.
    CellWriter(const future::Table *table, int index, const AsciiNumberFormat *numbers)
        : m_table(table), m_column(table->column(index)), m_index(index), m_numbers(numbers)
    {
        const auto *format = numbers && m_column->dataType() == Kelvaro::TypeDouble
                                 ? qobject_cast<const Double2StringFilter *>(m_column->outputFilter())
                                 : nullptr;
        if (!format) {
            m_numbers = nullptr;
            return;
        }
        m_format = format->numericFormat();
        m_digits = format->numDigits();
        m_rows = m_column->rowCount();
        const QList<Interval<int>> invalid = m_column->invalidIntervals();
        m_invalid = invalid.toVector();
        std::sort(m_invalid.begin(), m_invalid.end(),
                  [](const Interval<int> &a, const Interval<int> &b) { return a.start() < b.start(); });
    }

    void write(int row, QTextEncoder *encoder, std::string *out)
    {
        if (!m_numbers) {
            const QString text = m_table->text(row, m_index);
            if (!text.isEmpty())
                appendBytes(encoder->fromUnicode(text), out);
            return;
        }
        if (row < m_rows && !isInvalidAt(row))
            m_numbers->append(m_column->valueAt(row), m_format, m_digits, out);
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
    const AsciiNumberFormat *m_numbers;
    char m_format = 'e';
    int m_digits = 6;
    int m_rows = 0;
    QVector<Interval<int>> m_invalid;
    int m_nextInvalid = 0;
};

} // namespace

AsciiTableExporter::AsciiTableExporter(const future::Table *table) : m_table(table)
{
}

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

QString AsciiTableExporter::headerLine() const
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
    return names.join(m_separator);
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
    const AsciiNumberFormat numbers{QLocale()};
    const bool numbersAsAscii = numbers.servesLocale() && keepsAscii(codec);
    const QByteArray separator = encoder->fromUnicode(m_separator);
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
        appendBytes(encoder->fromUnicode(headerLine()), &out);
        appendBytes(lineEnd, &out);
    }
    std::vector<CellWriter> cells;
    cells.reserve(std::size_t(m_columns.size()));
    for (const int index : qAsConst(m_columns))
        cells.emplace_back(m_table, index, numbersAsAscii ? &numbers : nullptr);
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
