#include "matrix/future_Matrix.h"

#include "core/SavedNumberText.h"
#include "core/XmlStreamReader.h"
#include "matrix/future_MatrixPrivate.h"

#include <QXmlStreamWriter>
#include <QtPlugin>

#include <vector>

// Wherever matrices can be written, folders can read them back.
Q_IMPORT_PLUGIN(MatrixAspectMaker)

// The cells of the "cell" elements as they are read. The columns start out shared with the
// matrix's own zero columns, so only a column that is written takes memory, and the matrix
// takes them all as one step, not one per cell.
struct future::Matrix::LoadedCells {
    //! The \a rows cells of the column \a at, to be written. The first write to a column gets
    //! it a fresh block of zeros, which costs less than copying the shared ones.
    double *writable(int at, int rows)
    {
        QVector<double> &cells = columns[at];
        if (!owned[size_t(at)]) {
            cells = QVector<double>(rows, 0.0);
            owned[size_t(at)] = true;
        }
        written = true;
        return cells.data();
    }

    //! Takes the values of \a run as a column of their own where they are all the cells of
    //! one column, row after row, as the writer gives them: nothing is copied, and whatever
    //! the column held before is written over anyway. Whether it took them.
    bool takeWholeColumn(CellRun *run, int rows, int columnCount)
    {
        const int size = run->size();
        if (size != rows || size == 0 || run->values.capacity() != size)
            return false;
        const qint32 at = run->second.constFirst();
        if (at < 0 || at >= columnCount)
            return false;
        const qint32 *const row = run->first.constData();
        const qint32 *const column = run->second.constData();
        for (int i = 0; i < size; ++i) {
            if (row[i] != i || column[i] != at)
                return false;
        }
        columns[at] = std::move(run->values);
        owned[size_t(at)] = true;
        written = true;
        return true;
    }

    Private::Block columns;
    //! Whether each column has its own block yet.
    std::vector<bool> owned;
    bool written = false;
};

namespace {

// Names of the element and its children, made once: a matrix writes millions of them.
const QString cellTag = QStringLiteral("cell");
const QString rowTag = QStringLiteral("row");
const QString columnTag = QStringLiteral("column");
//! The rows or columns a matrix read from a file grows by at a time.
constexpr int sectionStep = 1 << 21;

} // namespace

void future::Matrix::save(QXmlStreamWriter *writer) const
{
    const int rows = rowCount();
    const int columns = columnCount();
    writer->writeStartElement(QStringLiteral("matrix"));
    writeBasicAttributes(writer);
    writer->writeAttribute(QStringLiteral("columns"), QString::number(columns));
    writer->writeAttribute(QStringLiteral("rows"), QString::number(rows));
    writeCommentElement(writer);
    writer->writeTextElement(QStringLiteral("formula"), XmlStreamReader::readableText(formula()));

    writer->writeEmptyElement(QStringLiteral("display"));
    writer->writeAttribute(QStringLiteral("numeric_format"), QString(QLatin1Char(numericFormat())));
    writer->writeAttribute(QStringLiteral("displayed_digits"), QString::number(displayedDigits()));
    writer->writeEmptyElement(QStringLiteral("coordinates"));
    writer->writeAttribute(QStringLiteral("x_start"), QString::number(xStart(), 'g', 6));
    writer->writeAttribute(QStringLiteral("x_end"), QString::number(xEnd(), 'g', 6));
    writer->writeAttribute(QStringLiteral("y_start"), QString::number(yStart(), 'g', 6));
    writer->writeAttribute(QStringLiteral("y_end"), QString::number(yEnd(), 'g', 6));

    QVector<QString> rowNumbers(rows);
    for (int row = 0; row < rows; ++row)
        rowNumbers[row] = QString::number(row);
    // The cells are nearly all of the text, and writing them element by element would cost
    // the writer several times what formatting their numbers does. Their markup needs no
    // escaping (digits, signs, points and e), so each column's run is made here and handed
    // over whole through writeDTD(), the one call that passes text on unchanged.
    QString run;
    for (int column = 0; column < columns && rows > 0; ++column) {
        const QString columnNumber = QString::number(column);
        const QVector<double> cells = d->columnCells(column, 0, rows - 1);
        run.resize(0);
        for (int row = 0; row < rows; ++row) {
            run += QLatin1String("<cell row=\"");
            run += rowNumbers.at(row);
            run += QLatin1String("\" column=\"");
            run += columnNumber;
            run += QLatin1String("\">");
            // Sixteen digits after the point bring every double back exactly.
            SavedNumberText::append(&run, cells.at(row));
            run += QLatin1String("</cell>");
        }
        writer->writeDTD(run);
    }
    for (int column = 0; column < columns; ++column) {
        writer->writeStartElement(QStringLiteral("column_width"));
        writer->writeAttribute(columnTag, QString::number(column));
        writer->writeCharacters(QString::number(columnWidth(column)));
        writer->writeEndElement();
    }
    for (int row = 0; row < rows; ++row) {
        writer->writeStartElement(QStringLiteral("row_height"));
        writer->writeAttribute(rowTag, rowNumbers.at(row));
        writer->writeCharacters(QString::number(rowHeight(row)));
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

bool future::Matrix::load(XmlStreamReader *reader)
{
    if (!reader->isStartElement() || reader->name() != QLatin1String("matrix")) {
        reader->raiseError(tr("no matrix element found"));
        return false;
    }
    setDimensions(0, 0);
    setComment(QString());
    setFormula(QString());
    setNumericFormat('f');
    setDisplayedDigits(6);
    setCoordinates(0.0, 1.0, 0.0, 1.0);
    if (!readBasicAttributes(reader))
        return false;

    bool rowsOk = false;
    bool columnsOk = false;
    const int rows = reader->readAttributeInt(QStringLiteral("rows"), &rowsOk);
    const int columns = reader->readAttributeInt(QStringLiteral("columns"), &columnsOk);
    if (!rowsOk || !columnsOk) {
        reader->raiseError(tr("invalid row or column count"));
        return false;
    }
    // A negative count leaves the matrix empty, as setDimensions() refuses it; a size that
    // cannot be allocated is refused before anything is.
    if (rows >= 0 && columns >= 0 && !canHold(rows, columns)) {
        reader->raiseError(
            tr("a matrix of %1 rows and %2 columns is too large").arg(rows).arg(columns));
        return false;
    }

    const bool held = d->dataChangeHold();
    d->setDataChangeHold(true);
    const bool read = growTo(reader, rows, columns) && readChildren(reader);
    d->setDataChangeHold(held);
    // The sizes went straight into the part; the header takes them all at once.
    if (m_view)
        m_view->rereadSectionSizes();
    return read && !reader->hasError();
}

bool future::Matrix::growTo(XmlStreamReader *reader, int rows, int columns)
{
    // The rows first, while there are no columns to give them cells, then the columns, each
    // in steps: the view's headers take each step in one go, which for many millions of
    // sections takes seconds. A negative count leaves the matrix empty.
    if (rows < 0 || columns < 0)
        return true;
    for (int done = 0; done < rows;) {
        done = qMin(rows, done + sectionStep);
        setDimensions(done, 0);
        if (!reader->goesOn(done, qint64(rows) + columns))
            return false;
    }
    for (int done = 0; done < columns;) {
        done = qMin(columns, done + sectionStep);
        setDimensions(rows, done);
        if (!reader->goesOn(qint64(rows) + done, qint64(rows) + columns))
            return false;
    }
    return true;
}

bool future::Matrix::readChildren(XmlStreamReader *reader)
{
    LoadedCells cells;
    if (rowCount() > 0 && columnCount() > 0) {
        cells.columns = d->block(0, 0, rowCount() - 1, columnCount() - 1);
        cells.owned.assign(size_t(columnCount()), false);
    }
    const bool read = reader->readChildElements(
        {
            {QLatin1String("comment"),
             [=] {
                 return readCommentElement(reader);
             }},
            {QLatin1String("formula"),
             [=] {
                 return readFormulaElement(reader);
             }},
            {QLatin1String("display"),
             [=] {
                 return readDisplayElement(reader);
             }},
            {QLatin1String("coordinates"),
             [=] {
                 return readCoordinatesElement(reader);
             }},
            {QLatin1String("cell"),
             [=, &cells] {
                 return readCellElement(reader, &cells);
             }},
            {QLatin1String("row_height"),
             [=] {
                 return readRowHeightElement(reader);
             }},
            {QLatin1String("column_width"),
             [=] {
                 return readColumnWidthElement(reader);
             }},
        },
        tr("unknown element '%1'"), [this, &cells](CellRun &run) {
            const int rows = rowCount();
            const int columns = columnCount();
            if (cells.takeWholeColumn(&run, rows, columns))
                return true;
            // The writer gives a column's cells one after the other: its cells are looked up
            // once for each of them, not for every cell.
            int current = -1;
            double *column = nullptr;
            for (int i = 0; i < run.size(); ++i) {
                const int row = run.first.at(i);
                const int at = run.second.at(i);
                if (row < rows && at < columns) {
                    if (at != current) {
                        column = cells.writable(at, rows);
                        current = at;
                    }
                    column[row] = run.values.at(i);
                }
            }
            return true;
        });
    // Also after a failure: the cells read before it stay.
    if (cells.written)
        setCells(0, 0, cells.columns);
    return read;
}

bool future::Matrix::readFormulaElement(XmlStreamReader *reader)
{
    setFormula(reader->readElementText());
    return !reader->hasError();
}

bool future::Matrix::readDisplayElement(XmlStreamReader *reader)
{
    const QXmlStreamAttributes attributes = reader->attributes();
    const QStringRef format = attributes.value(QStringLiteral("numeric_format"));
    // A character without a Latin-1 form would be stored as 0, which no file can hold.
    if (format.size() != 1 || format.at(0).toLatin1() == 0) {
        reader->raiseError(tr("invalid or missing numeric format"));
        return false;
    }
    setNumericFormat(format.at(0).toLatin1());
    bool ok = false;
    const int digits = attributes.value(QStringLiteral("displayed_digits")).toInt(&ok);
    if (!ok) {
        reader->raiseError(tr("invalid or missing number of displayed digits"));
        return false;
    }
    // Every cell text is made with this precision: a huge one from a file would make each
    // of them huge.
    setDisplayedDigits(qBound(0, digits, MaxDisplayedDigits));
    return reader->skipToEndElement();
}

bool future::Matrix::readCoordinatesElement(XmlStreamReader *reader)
{
    static const struct {
        const char *name;
        void (Matrix::*set)(double);
        const char *error;
    } coordinates[] = {
        {"x_start", &Matrix::setXStart, QT_TR_NOOP("invalid x start value")},
        {"x_end", &Matrix::setXEnd, QT_TR_NOOP("invalid x end value")},
        {"y_start", &Matrix::setYStart, QT_TR_NOOP("invalid y start value")},
        {"y_end", &Matrix::setYEnd, QT_TR_NOOP("invalid y end value")},
    };
    const QXmlStreamAttributes attributes = reader->attributes();
    for (const auto &coordinate : coordinates) {
        bool ok = false;
        const double value = attributes.value(QLatin1String(coordinate.name)).toDouble(&ok);
        if (!ok) {
            reader->raiseError(tr(coordinate.error));
            return false;
        }
        (this->*coordinate.set)(value);
    }
    return reader->skipToEndElement();
}

bool future::Matrix::readCellElement(XmlStreamReader *reader, LoadedCells *cells)
{
    // Cells are most of the element: their attributes are read in one pass.
    int row = -1;
    int column = -1;
    bool rowOk = false;
    bool columnOk = false;
    const QXmlStreamAttributes attributes = reader->attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == rowTag)
            row = attribute.value().toInt(&rowOk);
        else if (attribute.name() == columnTag)
            column = attribute.value().toInt(&columnOk);
    }
    if (!rowOk) {
        reader->raiseError(tr("invalid or missing row index"));
        return false;
    }
    if (!columnOk) {
        reader->raiseError(tr("invalid or missing column index"));
        return false;
    }
    const QString text = reader->readElementText();
    if (reader->hasError())
        return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        reader->raiseError(tr("invalid cell value"));
        return false;
    }
    if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount()) {
        cells->writable(column, rowCount())[row] = value;
    }
    return true;
}

bool future::Matrix::readRowHeightElement(XmlStreamReader *reader)
{
    int row = 0;
    int height = 0;
    if (!reader->readSectionSizeElement(rowTag, tr("invalid or missing row index"),
                                        tr("invalid row height"), &row, &height))
        return false;
    setRowHeight(row, height);
    return true;
}

bool future::Matrix::readColumnWidthElement(XmlStreamReader *reader)
{
    int column = 0;
    int width = 0;
    if (!reader->readSectionSizeElement(columnTag, tr("invalid or missing column index"),
                                        tr("invalid column width"), &column, &width))
        return false;
    setColumnWidth(column, width);
    return true;
}
