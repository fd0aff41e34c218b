/*
 * Carries a worksheet to text and back. Saving hands the inner table to PartSection for a project
 * section, or to TableTemplate for the template's lines, whole or one piece at a time. Reading
 * runs the other way: TableTemplate splits the lines into a Body, and applyTemplateBody() passes
 * each part that is present to its setter. The setters that take a list go by position from the
 * first column and stop at the shorter of list and table, so text from a wider or narrower table
 * is applied as far as it fits.
 */
#include "table/Table.h"

#include "core/PartSection.h"
#include "core/column/Column.h"
#include "table/TableTemplate.h"
#include "table/future_Table.h"

namespace {

const QString sectionTag = QStringLiteral("table");

} // namespace

QString Table::saveToString(const QString &geometry) const
{
    return PartSection::toString(sectionTag, *m_table, geometry);
}

bool Table::saveToDevice(QIODevice *device, const QString &geometry)
{
    return PartSection::write(device, sectionTag, *m_table, geometry);
}

QString Table::saveAsTemplate(const QString &geometryInfo) const
{
    return TableTemplate::body(*m_table, geometryInfo);
}

QString Table::saveHeader() const
{
    return TableTemplate::header(*m_table);
}

QString Table::saveColumnWidths() const
{
    return TableTemplate::columnWidths(*m_table);
}

QString Table::saveCommands() const
{
    return TableTemplate::commands(*m_table);
}

QString Table::saveColumnTypes() const
{
    return TableTemplate::columnTypes(*m_table);
}

QString Table::saveComments() const
{
    return TableTemplate::comments(*m_table);
}

void Table::restore(const QStringList &lines)
{
    // The column count bounds the formula blocks: a block whose number lies past the last column
    // is dropped by the reader.
    applyTemplateBody(TableTemplate::readBody(lines, numCols()));
}

void Table::applyTemplateBody(const TableTemplate::Body &body)
{
    if (body.header)
        importV0x0001XXHeader(*body.header);
    if (body.formulas)
        setCommands(*body.formulas);
    if (body.types)
        setColumnTypes(*body.types);
    if (body.comments)
        setColComments(*body.comments);
    // Last: every change of a header text gives the last column the default width again.
    if (body.widths)
        setColWidths(*body.widths);
}

void Table::importV0x0001XXHeader(const QStringList &header)
{
    QStringList names;
    QList<Kelvaro::PlotDesignation> designations;
    for (const QString &entry : header) {
        // An empty entry takes no column: the fields "A[X]", "" and "B[Y]" name the first two
        // columns A and B.
        if (entry.isEmpty())
            continue;
        Kelvaro::PlotDesignation designation = Kelvaro::noDesignation;
        names << future::Table::checkedName(TableTemplate::headerName(entry, &designation));
        designations << designation;
    }
    renameFirstColumns(names, &designations);
}

void Table::setHeader(const QStringList &header)
{
    renameFirstColumns(header, nullptr);
}

// Entry i of both lists belongs to column i; a null designations pointer leaves the designations
// as they are. Surplus names are ignored, since the loops count the columns found and not the
// names. Columns A and B can thus be renamed to B and A in one call.
void Table::renameFirstColumns(const QStringList &names,
                               const QList<Kelvaro::PlotDesignation> *designations)
{
    const QList<Column *> renamed = columns().mid(0, names.size());
    // Out of the table a new name never collides with the old name of another renamed one.
    for (int i = renamed.size() - 1; i >= 0; --i)
        m_table->removeChild(renamed.at(i), true);
    for (int i = 0; i < renamed.size(); ++i) {
        renamed.at(i)->setName(names.at(i));
        if (designations)
            renamed.at(i)->setPlotDesignation(designations->at(i));
    }
    // Back in front, so that the setters after this one meet the columns they mean.
    m_table->insertColumns(0, renamed);
}

void Table::setColWidths(const QStringList &widths)
{
    for (int i = 0; i < qMin(widths.size(), numCols()); ++i) {
        bool ok = false;
        const int width = widths.at(i).toInt(&ok);
        // Zero would hide the column, as would a negative width.
        if (ok && width > 0)
            setColumnWidth(i, width);
    }
}

void Table::setFormulaOfAllRows(Column *column, const QString &formula)
{
    // Without rows the interval would run from 0 to -1, so an empty table takes no formula.
    if (numRows() > 0)
        column->setFormula(Interval<int>(0, numRows() - 1), formula.trimmed());
}

void Table::setCommands(const QStringList &commands)
{
    for (int i = 0; i < qMin(commands.size(), numCols()); ++i)
        setFormulaOfAllRows(column(i), commands.at(i));
}

void Table::setCommands(const QString &line)
{
    QStringList commands = line.split(QLatin1Char('\t'));
    // The first field is the key of the line: "com", "a" and "b" give column 0 the formula a and
    // column 1 the formula b.
    commands.removeFirst();
    setCommands(commands);
}

void Table::setCommand(int index, const QString &command)
{
    if (Column *found = column(index))
        setFormulaOfAllRows(found, command);
}

void Table::setColumnTypes(const QStringList &types)
{
    QList<int> codes;
    for (const QString &type : types)
        codes << TableTemplate::typeCode(type);
    setColumnTypes(codes);
}

void Table::setColumnTypes(const QList<int> &codes)
{
    for (int i = 0; i < qMin(codes.size(), numCols()); ++i) {
        const int mode = TableTemplate::modeOfTypeCode(codes.at(i));
        // A code without a mode gives -1 and leaves the column in the mode it has.
        if (mode >= 0)
            column(i)->setColumnMode(Kelvaro::ColumnMode(mode));
    }
}

void Table::setColComments(const QStringList &comments)
{
    for (int i = 0; i < qMin(comments.size(), numCols()); ++i)
        column(i)->setComment(comments.at(i));
}
