#ifndef SAMPLEROWS_H
#define SAMPLEROWS_H

#include <QString>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <charconv>
#include <string>
#include <system_error>

// The numbers of the benchmarks' sample tables, the floor of writing and reading them as text,
// and the toolkit's XML writer and reader alone on the row elements that numeric columns write
// for them: the floor of any project XML.

//! Column \a column of a sample table: \a rows values that need every digit to come back.
inline QVector<double> sampleValues(int rows, int column)
{
    QVector<double> values(rows);
    for (int row = 0; row < rows; ++row)
        values[row] = (row + 1) * 0.37 + column;
    return values;
}

//! The numbers of \a columns as text, one a line with 17 significant digits as the project
//! writes them, by the standard library's fastest formatting into one fresh string.
inline std::string formattedNumbers(const QVector<QVector<double>> &columns)
{
    std::string text;
    char number[32];
    for (const QVector<double> &values : columns) {
        for (const double value : values) {
            const std::to_chars_result end = std::to_chars(
                number, number + sizeof number - 1, value, std::chars_format::scientific, 16);
            *end.ptr = '\n';
            text.append(number, end.ptr + 1);
        }
    }
    return text;
}

//! The sum of the numbers of \a text, one a line, parsed by the standard library's fastest
//! parser; the floor of reading them back.
inline double parsedSum(const std::string &text)
{
    double sum = 0;
    const char *next = text.data();
    const char *end = next + text.size();
    while (next < end) {
        double value = 0;
        const std::from_chars_result parsed = std::from_chars(next, end, value);
        if (parsed.ec != std::errc())
            break;
        sum += value;
        next = parsed.ptr + 1;
    }
    return sum;
}

//! The numbers of \a text, one a line, parsed by the standard library's fastest parser into
//! \a columns fresh columns of \a rows each: the floor of reading them into a worksheet or a
//! matrix, which holds its cells in the same blocks. Empty when the text holds fewer.
inline QVector<QVector<double>> parsedColumns(const char *text, size_t size, int columns, int rows)
{
    QVector<QVector<double>> parsed(columns);
    const char *next = text;
    const char *end = text + size;
    for (QVector<double> &column : parsed) {
        column.resize(rows);
        for (double &value : column) {
            const std::from_chars_result read = std::from_chars(next, end, value);
            if (read.ec != std::errc())
                return {};
            next = read.ptr + 1;
        }
    }
    return parsed;
}

//! One "row" element per number of \a columns, as numeric columns write them.
inline void writeRowElements(QXmlStreamWriter &writer, const QVector<QVector<double>> &columns)
{
    const QString type = QStringLiteral("TypeDouble");
    const QString no = QStringLiteral("no");
    for (const QVector<double> &values : columns) {
        for (int row = 0; row < values.size(); ++row) {
            writer.writeStartElement(QStringLiteral("row"));
            writer.writeAttribute(QStringLiteral("type"), type);
            writer.writeAttribute(QStringLiteral("index"), QString::number(row));
            writer.writeAttribute(QStringLiteral("invalid"), no);
            writer.writeCharacters(QString::number(values.at(row), 'e', 16));
            writer.writeEndElement();
        }
    }
}

//! Reads every token of \a reader; their number.
inline int readTokens(QXmlStreamReader &reader)
{
    int tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    return tokens;
}

#endif // SAMPLEROWS_H
