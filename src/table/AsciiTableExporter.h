#ifndef ASCIITABLEEXPORTER_H
#define ASCIITABLEEXPORTER_H

#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;

namespace future {
class Table;
}

/**
 * \brief Writes the cells of a worksheet part as delimited text: one line per row, each cell
 * as the worksheet shows it, optionally after a line of column names.
 *
 * Lines end with a line feed and the text is in the system's encoding. A cell or name that
 * holds the separator, a double quote or a line break is written in double quotes, each of
 * its own quotes doubled, so that the file reads back cell for cell.
 */
class AsciiTableExporter
{
public:
    enum Result { Written, NotOpened, NotWritten };

    explicit AsciiTableExporter(const future::Table *table);

    void setSeparator(const QString &separator);
    void setWithLabels(bool withLabels);
    //! Writes only \a columns, in this order, and the rows \a firstRow to \a lastRow instead
    //! of the whole table.
    void setSelection(const QVector<int> &columns, int firstRow, int lastRow);

    //! Writes into a temporary file beside \a fileName that takes its place only once it is
    //! complete, so that a failure leaves an existing file as it was.
    Result write(const QString &fileName);
    //! False when the device refuses a write.
    bool write(QIODevice *device);
    //! What went wrong in the last write that failed.
    QString errorString() const;

private:
    //! The names of the written columns as the header line gives them.
    QStringList headerNames() const;

    const future::Table *m_table;
    QString m_separator = QStringLiteral("\t");
    bool m_withLabels = false;
    bool m_selectionOnly = false;
    QVector<int> m_columns;
    int m_firstRow = 0;
    int m_lastRow = -1;
    QString m_errorString;
};

#endif // ASCIITABLEEXPORTER_H
