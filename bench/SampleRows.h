#ifndef SAMPLEROWS_H
#define SAMPLEROWS_H

#include <QString>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// The numbers of the benchmarks' sample tables, and the toolkit's XML writer and reader alone
// on the row elements that numeric columns write for them: the floor of any project XML.

//! Column \a column of a sample table: \a rows values that need every digit to come back.
inline QVector<double> sampleValues(int rows, int column)
{
    QVector<double> values(rows);
    for (int row = 0; row < rows; ++row)
        values[row] = (row + 1) * 0.37 + column;
    return values;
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
