/*
 * Writes the headings, widths, formulas, types and comments of a table as lines of text, and takes
 * such lines apart again. The readers touch no table: they return a Body in which a part that was
 * not found stays unset, so the caller can apply just what was there. readBody() goes by the
 * position of the lines and so depends on the order in which body() writes them, while
 * readKeyedLines() goes by the key that starts a line. Both share the helpers for fields and
 * formula blocks.
 */
#include "table/TableTemplate.h"

#include "core/column/Column.h"
#include "table/future_Table.h"

namespace {

//! The marks of the designations in the header line, indexed by the designation's value.
const char *const designationMarks[] = {"", "[X]", "[Y]", "[Z]", "[xEr]", "[yEr]"};

QString designationMark(Kelvaro::PlotDesignation designation)
{
    // A value outside the array falls back to entry 0 instead of reading past the end.
    const bool marked = designation >= Kelvaro::X && designation <= Kelvaro::yErr;
    return QLatin1String(designationMarks[marked ? designation : 0]);
}

//! The tab-separated fields of \a line after its key, empty ones kept.
QStringList fieldsAfterKey(const QString &line)
{
    // Splitting gives at least one field even for an empty line, so there is a first one to
    // remove. Empty fields must stay, since the position of a field tells its column.
    QStringList fields = line.split(QLatin1Char('\t'));
    fields.removeFirst();
    return fields;
}

//! The widths of a "ColWidth" line, which ends with a tab that adds no entry.
QStringList widthFields(const QString &line)
{
    // The key "ColWidth" and its tab take 9 characters; a line with 100 and 80 gives just these
    // two entries.
    return line.mid(9).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

//! The text of every column, each followed by a tab.
template <typename Text>
QString eachFollowedByTab(const future::Table &table, Text text)
{
    QString line;
    for (int i = 0; i < table.columnCount(); ++i)
        line += text(i) + QLatin1Char('\t');
    return line;
}

//! Reads the "<col nr=...>" blocks from line \a first up to "</com>" into \a formulas, one
//! for each of \a columns; returns the index of the "</com>" line, or the number of lines
//! when there is none.
int readFormulaBlocks(const QStringList &lines, int first, int columns, QStringList *formulas)
{
    *formulas = QStringList();
    // Each column gets an entry, so one without a block ends up with an empty formula and the
    // positions still match the columns.
    for (int i = 0; i < columns; ++i)
        *formulas << QString();
    int line = first;
    while (line < lines.size() && lines.at(line) != QLatin1String("</com>")) {
        const QString &opener = lines.at(line);
        bool ok =
            opener.startsWith(QLatin1String("<col nr=\"")) && opener.endsWith(QLatin1String("\">"));
        // The number lies between 9 characters in front and 2 behind, hence the 11: <col nr="12">
        // has 13 characters, which leaves the 2 of "12".
        const int column = ok ? opener.midRef(9, opener.size() - 11).toInt(&ok) : -1;
        QStringList text;
        // The lines up to "</col>" are consumed even when the opener was not understood, so that
        // they are not taken for openers themselves. A formula may span several lines.
        for (++line; line < lines.size() && lines.at(line) != QLatin1String("</col>"); ++line)
            text << lines.at(line);
        // A number that does not name a column sets nothing, rather than column 0.
        if (ok && column >= 0 && column < formulas->size())
            (*formulas)[column] = text.join(QLatin1Char('\n'));
        // Steps over "</col>"; when the text ended without one, line already equals the number of
        // lines and the outer loop stops.
        if (line < lines.size())
            ++line;
    }
    return line;
}

} // namespace

// The parts after the geometry must keep this order, because readBody() finds them by position.
QString TableTemplate::body(const future::Table &table, const QString &geometry)
{
    return QStringLiteral("<table>\t%1\t%2\n").arg(table.rowCount()).arg(table.columnCount())
           + geometry + header(table) + columnWidths(table) + commands(table) + columnTypes(table)
           + comments(table) + QLatin1String("</table>\n");
}

QString TableTemplate::header(const future::Table &table)
{
    QString line = QStringLiteral("header");
    for (int i = 0; i < table.columnCount(); ++i) {
        const Column *column = table.column(i);
        line += QLatin1Char('\t') + column->name() + designationMark(column->plotDesignation());
    }
    return line + QLatin1Char('\n');
}

QString TableTemplate::columnWidths(const future::Table &table)
{
    return QStringLiteral("ColWidth\t")
           + eachFollowedByTab(table,
                               [&table](int i) { return QString::number(table.columnWidth(i)); })
           + QLatin1Char('\n');
}

QString TableTemplate::commands(const future::Table &table)
{
    QString block = QStringLiteral("<com>\n");
    for (int i = 0; i < table.columnCount(); ++i) {
        // There is one formula for a whole column, and the one of the first row stands for it. The
        // block carries the column's index, so columns without a formula can be left out.
        const QString formula = table.column(i)->formulaAt(0);
        if (!formula.isEmpty())
            block +=
                QStringLiteral("<col nr=\"%1\">\n").arg(i) + formula + QLatin1String("\n</col>\n");
    }
    return block + QLatin1String("</com>\n");
}

QString TableTemplate::columnTypes(const future::Table &table)
{
    QString line = QStringLiteral("ColType");
    for (int i = 0; i < table.columnCount(); ++i)
        line += QStringLiteral("\t%1;0/6").arg(table.column(i)->columnMode());
    return line + QLatin1Char('\n');
}

QString TableTemplate::comments(const future::Table &table)
{
    return QStringLiteral("Comments\t")
           + eachFollowedByTab(table, [&table](int i) { return table.column(i)->comment(); })
           + QLatin1Char('\n');
}

// Expects the heading line first, without the opening tag and the geometry. A text that ends early
// leaves the later parts unset.
TableTemplate::Body TableTemplate::readBody(const QStringList &lines, int columns)
{
    Body body;
    if (lines.size() < 1)
        return body;
    body.header = fieldsAfterKey(lines.at(0));
    if (lines.size() < 2)
        return body;
    body.widths = widthFields(lines.at(1));
    if (lines.size() < 3)
        return body;

    int typesLine = 3;
    const QString formulaKey = lines.at(2).section(QLatin1Char('\t'), 0, 0);
    if (formulaKey == QLatin1String("com")) {
        body.formulas = fieldsAfterKey(lines.at(2));
    } else if (formulaKey == QLatin1String("<com>")) {
        QStringList formulas;
        typesLine = readFormulaBlocks(lines, 3, columns, &formulas) + 1;
        body.formulas = formulas;
    }
    // Without a "</com>" the block reader returns the number of lines, so typesLine lies past the
    // end and the reading stops here.
    if (lines.size() <= typesLine)
        return body;
    body.types = fieldsAfterKey(lines.at(typesLine));
    if (lines.size() <= typesLine + 1)
        return body;
    body.comments = fieldsAfterKey(lines.at(typesLine + 1));
    return body;
}

// The lines may come in any order, and lines with other keys are passed over. If a key occurs
// twice, the later line wins.
TableTemplate::Body TableTemplate::readKeyedLines(const QStringList &lines, int columns)
{
    Body body;
    for (int line = 0; line < lines.size(); ++line) {
        const QString &text = lines.at(line);
        const QString key = text.section(QLatin1Char('\t'), 0, 0);
        if (key == QLatin1String("header")) {
            body.header = fieldsAfterKey(text);
        } else if (key == QLatin1String("ColWidth")) {
            body.widths = widthFields(text);
        } else if (key == QLatin1String("com")) {
            body.formulas = fieldsAfterKey(text);
        } else if (key == QLatin1String("<com>")) {
            QStringList formulas;
            // Leaves line on "</com>", which the loop's own increment then steps over; the formula
            // text inside is thus never searched for keys.
            line = readFormulaBlocks(lines, line + 1, columns, &formulas);
            body.formulas = formulas;
        } else if (key == QLatin1String("ColType")) {
            body.types = fieldsAfterKey(text);
        } else if (key == QLatin1String("Comments")) {
            body.comments = fieldsAfterKey(text);
        }
    }
    return body;
}

// Gives the bare name and reports the designation separately: "A_1[X]" becomes "A-1" with X.
// Underscores are replaced because they separate the table from the column in full names.
QString TableTemplate::headerName(const QString &entry, Kelvaro::PlotDesignation *designation)
{
    QString name = entry;
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    *designation = Kelvaro::noDesignation;
    // The first mark found in this order decides, wherever it stands in the entry; further marks
    // stay part of the name.
    for (int marked = Kelvaro::X; marked <= Kelvaro::yErr; ++marked) {
        const QLatin1String mark(designationMarks[marked]);
        if (name.contains(mark)) {
            name.remove(mark);
            *designation = Kelvaro::PlotDesignation(marked);
            break;
        }
    }
    return name;
}

int TableTemplate::typeCode(const QString &entry)
{
    // The format part after ";" is ignored; toInt() gives 0 for a text that is no number.
    return entry.section(QLatin1Char(';'), 0, 0).toInt();
}

int TableTemplate::modeOfTypeCode(int code)
{
    // Indexed by the old code, which knew dates and times as separate types.
    static const int modes[] = {Kelvaro::Numeric,  Kelvaro::Text,  Kelvaro::DateTime,
                                Kelvaro::DateTime, Kelvaro::Month, Kelvaro::Day,
                                Kelvaro::DateTime};
    // Codes 2, 3 and 6 all lead to DateTime. The range is checked before the array is read, and -1
    // tells the caller to leave the column alone.
    return code >= 0 && code <= 6 ? modes[code] : -1;
}
