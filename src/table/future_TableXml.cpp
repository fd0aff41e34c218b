#include "table/future_Table.h"

#include "core/CreationBatch.h"
#include "core/MemoryBudget.h"
#include "core/XmlStreamReader.h"
#include "core/column/Column.h"
#include "table/future_TablePrivate.h"

#include <QScopeGuard>
#include <QXmlStreamWriter>
#include <QtPlugin>

#include <memory>
#include <vector>

// Wherever worksheets can be written, folders can read them back.
Q_IMPORT_PLUGIN(TableAspectMaker)

namespace {

const QString columnTag = QStringLiteral("column");

// What a table shown in its window takes, in bytes: each numeric cell, and besides the cells
// each row (its header section, once the view has reached it) and each column (the column
// aspect with its filters, actions and header section, measured at some 19 KB).
constexpr qint64 cellBytes = 8;
constexpr qint64 rowBytes = 16;
constexpr qint64 columnBytes = 20 * 1024;
//! The rows a table read from a file grows by at first; later steps are as large as all the
//! rows before them.
constexpr int rowStep = 1 << 21;

//! Gives \a aspect, just read, a name that may be kept, with a warning when that changes it.
void keepCheckedName(AbstractAspect *aspect, XmlStreamReader *reader)
{
    const QString checked = future::Table::checkedName(aspect->name());
    if (checked == aspect->name())
        return;
    reader->raiseWarning(
        future::Table::tr(
            "the name '%1' held path separators or control characters, which were replaced")
            .arg(checked));
    aspect->setName(checked);
}

} // namespace

int future::Table::mostRows(qint64 columns)
{
    return int(qMin(qint64(Column::MaxRowCount),
                    MemoryBudget::mostRows(columns, cellBytes, rowBytes, columnBytes)));
}

bool future::Table::canHold(qint64 rows, qint64 columns)
{
    return rows >= 0 && columns >= 0 && rows <= Column::MaxRowCount && columns <= MaxColumnCount
           && MemoryBudget::allows(rows, columns, cellBytes, rowBytes, columnBytes);
}

bool future::Table::takesLargeShare(qint64 rows, qint64 columns)
{
    return MemoryBudget::isLargeShare(rows, columns, cellBytes, rowBytes, columnBytes);
}

QString future::Table::checkedName(const QString &name)
{
    QString checked;
    checked.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            checked += QLatin1Char('-');
        else if (c.category() != QChar::Other_Control)
            checked += c;
    }
    return checked;
}

void future::Table::save(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("table"));
    writeBasicAttributes(writer);
    writer->writeAttribute(QStringLiteral("columns"), QString::number(columnCount()));
    writer->writeAttribute(QStringLiteral("rows"), QString::number(rowCount()));
    writeCommentElement(writer);
    for (const Column *column : d->columns())
        column->save(writer);
    // After every column, so that a reader meets each width when its column is there.
    for (int i = 0; i < columnCount(); ++i) {
        writer->writeStartElement(QStringLiteral("column_width"));
        writer->writeAttribute(columnTag, QString::number(i));
        writer->writeCharacters(QString::number(d->columnWidth(i)));
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

bool future::Table::load(XmlStreamReader *reader)
{
    if (!reader->isStartElement() || reader->name() != QLatin1String("table")) {
        reader->raiseError(tr("no table element found"));
        return false;
    }
    // The columns read their times and formats from the file: the clock and the settings
    // are read once for all of them.
    const CreationBatch batch;
    setColumnCount(0);
    setRowCount(0);
    setComment(QString());
    if (!readBasicAttributes(reader))
        return false;
    keepCheckedName(this, reader);

    bool rowsOk = false;
    bool columnsOk = false;
    const int rows = reader->readAttributeInt(QStringLiteral("rows"), &rowsOk);
    const int columns = reader->readAttributeInt(QStringLiteral("columns"), &columnsOk);
    if (!rowsOk || !columnsOk || !canHold(rows, columns)) {
        reader->raiseError(tr("invalid row or column count"));
        return false;
    }
    // The rows come in steps, each as large as all before it, and the reading tells its
    // progress and takes a cancel after each. A view holds the first rows of a step only.
    for (int done = 0; done < rows;) {
        done = int(qMin(qint64(rows), qint64(done) + qMax(done, rowStep)));
        setRowCount(done);
        if (!reader->goesOn(done, rows))
            return false;
    }
    // A row far below the others makes its column, and the table, that long: the columns
    // may be no longer than the memory allows for as many columns as the table has so far.
    const int outerLimit = reader->rowLimit();
    const auto limitBack = qScopeGuard([reader, outerLimit] { reader->setRowLimit(outerLimit); });

    // The columns join the table as one block when a width needs them or the children end,
    // so that a wide table is not put together one column at a time.
    std::vector<std::unique_ptr<Column>> read;
    const auto appendRead = [this, &read] {
        QList<Column *> columns;
        for (std::unique_ptr<Column> &column : read)
            columns << column.release();
        read.clear();
        appendColumns(columns);
    };
    const bool childrenRead = reader->readChildElements(
        {
            {QLatin1String("comment"),
             [=] {
                 return readCommentElement(reader);
             }},
            {QLatin1String("column"),
             [=, &read] {
                 const qint64 reading =
                     qMax(qint64(columns), qint64(columnCount()) + qint64(read.size()) + 1);
                 reader->setRowLimit(qMin(outerLimit, mostRows(reading)));
                 return readColumnElement(reader, &read);
             }},
            {QLatin1String("column_width"),
             [=] {
                 appendRead();
                 return readColumnWidthElement(reader);
             }},
        },
        tr("unknown element '%1'"));
    appendRead();
    if (!childrenRead)
        return false;
    if (columns != columnCount())
        reader->raiseWarning(tr("columns attribute and number of read columns do not match"));
    return !reader->hasError();
}

bool future::Table::readColumnElement(XmlStreamReader *reader,
                                      std::vector<std::unique_ptr<Column>> *read)
{
    // Every column starts with the same name; the one it reads is made unique on insertion.
    auto column = std::make_unique<Column>(tr("Column %1").arg(1), Kelvaro::Text);
    if (!column->load(reader)) {
        // A table with a broken column keeps none of them.
        read->clear();
        setColumnCount(0);
        return false;
    }
    keepCheckedName(column.get(), reader);
    read->push_back(std::move(column));
    return true;
}

bool future::Table::readColumnWidthElement(XmlStreamReader *reader)
{
    int index = 0;
    int width = 0;
    if (!reader->readSectionSizeElement(columnTag, tr("invalid or missing column index"),
                                        tr("invalid column width"), &index, &width))
        return false;
    // A width below one would hide the column; an index beyond the columns names none.
    if (width < 1 || index < 0 || index >= columnCount())
        return true;
    // The view's section stores the width in the part as it resizes.
    if (m_view)
        m_view->setColumnWidth(index, width);
    else
        setColumnWidth(index, width);
    return true;
}
