// The worksheet window's import and export of delimited text files.

#include "table/Table.h"

#include "core/CreationBatch.h"
#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/String2DoubleFilter.h"
#include "table/AsciiTableExporter.h"
#include "table/AsciiTableImportFilter.h"
#include "table/future_Table.h"
#include "widgets/WaitCursor.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

#include <memory>

namespace {

// Both ways in, the constructor and importASCII(), hand their options over here, so the same
// options split a file the same way in both. Number conversion and its locale are left out because
// the constructor alone sets them.
void setUp(AsciiTableImportFilter *filter, const QString &separator, int ignoredLines,
           bool renameCols, bool stripSpaces, bool simplifySpaces)
{
    filter->setSeparator(separator);
    filter->setIgnoredLines(ignoredLines);
    filter->setFirstRowNamesColumns(renameCols);
    filter->setTrimWhitespace(stripSpaces);
    filter->setSimplifyWhitespace(simplifySpaces);
}

//! Whether no cell of \a part, as read from a file, holds anything: the file had no data,
//! whatever its first line named.
bool holdsNothing(const future::Table &part)
{
    // The scan stops at the first cell that holds something. An invalid cell counts as empty in
    // every mode, and in a text column so does a valid cell with an empty string; a valid number
    // counts as data even when it is 0. A part without columns or rows passes the loops untouched
    // and so holds nothing.
    for (int c = 0; c < part.columnCount(); ++c) {
        const Column *column = part.column(c);
        const bool texts = column->columnMode() == Kelvaro::Text;
        for (int row = 0; row < column->rowCount(); ++row) {
            if (!column->isInvalidAt(row) && !(texts && column->textAt(row).isEmpty()))
                return false;
        }
    }
    return true;
}

// The part read from \a fileName; null when nothing was read, or the file held nothing.
// \a report tells why, or what else the reading has to tell: a quote never closed, lines cut.
std::unique_ptr<future::Table> readFile(const QString &fileName, AsciiTableImportFilter *filter,
                                        QString *report)
{
    // Opened without the Text flag, so line ends reach the filter untranslated.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *report = Table::tr("Could not open file %1: %2").arg(fileName, file.errorString());
        return nullptr;
    }
    // The file is closed when this function returns, so the filter has to be done with it by then;
    // the part belongs to the pointer from here on.
    std::unique_ptr<future::Table> part(filter->importAspect(&file));
    if (!part) {
        *report = Table::tr("Could not import %1: %2").arg(fileName, filter->errorString());
    } else if (holdsNothing(*part)) {
        *report = Table::tr("The file %1 holds no data: nothing was imported.").arg(fileName);
        // Dropping the empty part lets callers treat it like an unreadable file: a null result,
        // with the reason in the report.
        part.reset();
    } else {
        // Both notes can apply to one file and then stand on separate lines. With neither, the
        // join gives an empty text, which also wipes the report of an earlier import.
        QStringList notes;
        if (filter->unclosedQuoteLine() > 0) {
            notes
                << Table::tr(
                       "In %1, the quote that opens a field on line %2 is never closed: the field "
                       "holds the rest of the file.")
                       .arg(fileName)
                       .arg(filter->unclosedQuoteLine());
        }
        if (filter->cutLineCount() > 0) {
            notes << Table::tr(
                         "In %1, %n line(s) had more fields than the first line; the fields beyond "
                         "were left out.",
                         nullptr, filter->cutLineCount())
                         .arg(fileName);
        }
        *report = notes.join(QLatin1Char('\n'));
    }
    return part;
}

} // namespace

Table::Table(ScriptingEnv *env, const QString &fileName, const QString &separator, int ignoredLines,
             bool renameCols, bool stripSpaces, bool simplifySpaces, bool convertToNumeric,
             QLocale numericLocale, const QString &label, QWidget *parent, const QString &name,
             Qt::WindowFlags flags)
    : FormulaPartWindow(env, label, parent, name, flags), m_table(nullptr)
{
    const WaitCursor wait;
    AsciiTableImportFilter filter;
    setUp(&filter, separator, ignoredLines, renameCols, stripSpaces, simplifySpaces);
    filter.setConvertToNumeric(convertToNumeric);
    filter.setNumericLocale(numericLocale);
    std::unique_ptr<future::Table> part = readFile(fileName, &filter, &m_importReport);
    // A part that was read takes the label as its name; otherwise an empty part of 0 by 0 stands
    // in, so that the window has a part in either case.
    if (part)
        part->setName(label);
    else
        part = std::make_unique<future::Table>(nullptr, 0, 0, label);
    // Ownership leaves the smart pointer here: the window holds a plain pointer and does not
    // delete the part.
    m_table = part.release();
    m_table->setComment(fileName);
    updateCaption();
    init();
}

QString Table::importReport() const
{
    return m_importReport;
}

void Table::importASCII(const QString &fileName, const QString &separator, int ignoredLines,
                        bool renameCols, bool stripSpaces, bool simplifySpaces, bool)
{
    const WaitCursor wait;
    AsciiTableImportFilter filter;
    setUp(&filter, separator, ignoredLines, renameCols, stripSpaces, simplifySpaces);
    // A failed read returns before any column is touched; the report is all that changes.
    const std::unique_ptr<future::Table> imported = readFile(fileName, &filter, &m_importReport);
    if (!imported)
        return;

    const int columns = numCols();
    // With 5 columns here and 3 in the file, shared is 3: columns 0 to 2 are refilled and 3 and 4
    // removed. With 3 here and 5 in the file, it is again 3, and the file's columns 3 and 4 are
    // appended.
    const int shared = qMin(columns, imported->columnCount());
    for (int j = 0; j < shared; ++j) {
        // Through the column's own input filter: the column keeps its mode.
        column(j)->stringIO()->copy(imported->column(j));
        if (renameCols)
            column(j)->setName(imported->column(j)->name());
    }
    if (columns > shared)
        m_table->removeColumns(shared, columns - shared);
    const CreationBatch batch;
    QList<Column *> added;
    for (int j = shared; j < imported->columnCount(); ++j) {
        const Column *texts = imported->column(j);
        // The filter lives for one pass of the loop, so its output is copied into the new column
        // before the pass ends. Added columns take the file's column names whatever renameCols
        // says.
        String2DoubleFilter numbers;
        numbers.connectInput(0, texts);
        auto *column = new Column(texts->name(), Kelvaro::Numeric);
        column->copy(numbers.output(0));
        column->setPlotDesignation(Kelvaro::Y);
        added << column;
    }
    m_table->appendColumns(added);
    setWindowLabel(fileName);
}

bool Table::exportASCII(const QString &fileName, const QString &separator, bool withLabels,
                        bool exportSelection)
{
    AsciiTableExporter exporter(m_table);
    exporter.setSeparator(separator);
    exporter.setWithLabels(withLabels);
    // Columns go over as a list that may have gaps, rows as one range. With columns 0 and 2
    // selected, and rows 1 and 4 as the first and last selected, the exporter gets columns 0 and 2
    // and the range from 1 to 4.
    if (exportSelection) {
        QVector<int> selected;
        for (int j = 0; j < numCols(); ++j) {
            if (isColumnSelected(j))
                selected << j;
        }
        exporter.setSelection(selected, firstSelectedRow(), lastSelectedRow());
    }
    const AsciiTableExporter::Result result = exporter.write(fileName);
    if (result == AsciiTableExporter::Written)
        return true;
    // The caller shows the wait cursor around the export; the message needs the arrow.
    QGuiApplication::restoreOverrideCursor();
    // A file that could not be opened gets a fixed hint about rights; every other failure shows
    // the exporter's own error text.
    const QString reason =
        result == AsciiTableExporter::NotOpened
            ? tr("Please verify that you have the right to write to this location!")
            : tr("Writing failed: %1. The file was left as it was.").arg(exporter.errorString());
    QMessageBox::critical(
        nullptr, tr("ASCII Export Error"),
        tr("Could not write to file: <br><h4>%1</h4><p>%2").arg(fileName, reason));
    return false;
}
