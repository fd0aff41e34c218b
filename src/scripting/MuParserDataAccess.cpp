/*
 * Serves the column and cell reads of formulas. A call from the parser takes its window from the
 * script being evaluated, finds a column by kept name, path or number, and reads one cell through
 * readCell(); a matrix is read directly. Paths are split at slashes and followed through the
 * folders, and a plain name found this way goes into the script's column cache for the next row. A
 * failed lookup raises a parser error with a message, while an unusable number or an empty
 * worksheet cell raises EmptySourceError.
 */
#include "scripting/MuParserDataAccess.h"

#include "core/column/AbstractColumn.h"
#include "core/column/Column.h"
#include "scripting/EmptySourceError.h"
#include "scripting/FormulaMatrix.h"
#include "scripting/FormulaWorksheet.h"
#include "scripting/MuParserColumnCache.h"
#include "scripting/MuParserScript.h"
#include "widgets/Folder.h"
#include "widgets/MyWidget.h"

#include <muParserBase.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

//! The class name by which folders find worksheet windows.
const char worksheetClass[] = "Table";

//! Splits \a path at every slash that is not taken literally after a backslash.
QStringList splitPath(const QString &path)
{
    // One empty part to begin with means that the result always has a last part, which
    // resolveColumnPath() takes without testing. An empty path gives one empty name, and "/t/c"
    // gives "", "t" and "c".
    QStringList parts(QString{});
    for (int k = 0; k < path.size(); ++k) {
        const QChar c = path.at(k);
        // The length test keeps a backslash at the very end as an ordinary character. The path
        // a\/b/c gives the two parts "a/b" and "c".
        if (c == QLatin1Char('\\') && k + 1 < path.size())
            parts.last() += path.at(++k);
        else if (c == QLatin1Char('/'))
            parts << QString();
        else
            parts.last() += c;
    }
    return parts;
}

// What formulas run for every cell they read. The public functions wrap these, since the
// compiler inlines only functions that cannot be replaced from outside the library.

//! Kept out of line, so that the functions that read cells stay small enough to inline.
[[noreturn]] Q_NEVER_INLINE void emptySource()
{
    throw EmptySourceError();
}

int rounded(double number)
{
    // Row numbers are mostly whole and positive: spare them the general rounding.
    if (number >= 0 && number < std::numeric_limits<int>::max() - 1)
        return int(number + 0.5);
    // Negative numbers need floor(): -2.7 gives floor(-2.2) = -3, where the truncating cast above
    // would give -2.
    const double result = std::floor(number + 0.5);
    // Written so that NaN fails too.
    if (!(result >= std::numeric_limits<int>::min() && result <= std::numeric_limits<int>::max()))
        emptySource();
    return int(result);
}

//! Also for columns of a known class, whose reads the compiler can then inline.
template <class AnyColumn>
Q_ALWAYS_INLINE double readCell(const AnyColumn *column, double row)
{
    const int r = rounded(row);
    // A row beyond the column's data reads as empty, as an invalid one does.
    if (r < 1 || r > column->rowCount() || column->isInvalidAt(r - 1))
        emptySource();
    return column->valueAt(r - 1);
}

//! A column's numbers are read inline; its cells of another kind as any column's.
Q_ALWAYS_INLINE double readCell(const Column *column, double row)
{
    // Without the cast the call would pick this same overload again and never return.
    if (!column->holdsNumbers())
        return readCell(static_cast<const AbstractColumn *>(column), row);
    const int r = rounded(row);
    // The range check is left to hasNumberAt() here: row 0 reaches it as index -1.
    if (!column->hasNumberAt(r - 1))
        emptySource();
    return column->valueAt(r - 1);
}

// Without a script the answer is 0, which names no row, since rows count from 1.
double rowNumber()
{
    MuParserScript *script = MuParserScript::current();
    return script ? script->rowVariable() : 0.0;
}

//! The column that the script being evaluated found for \a path before; null if none.
Column *keptColumn(const char *path)
{
    MuParserScript *script = MuParserScript::current();
    return script ? script->columnCache().column(script->context(), path) : nullptr;
}

} // namespace

bool MuParserDataAccess::hasColumn(const QObject *worksheet, const QString &name)
{
    // The object must be a worksheet window, because the result of the cast is used without a null
    // test.
    return worksheetOf(worksheet)->formulaColumn(name) != nullptr;
}

void MuParserDataAccess::defineFunctions(mu::ParserBase &parser, const QObject *context)
{
    // The name "cell" stands for different functions: in a worksheet it takes a column path and a
    // row, in a matrix two numbers, the row first.
    if (isWorksheet(context)) {
        parser.DefineFun("column", column, false);
        parser.DefineFun("column_", columnByNumber, false);
        parser.DefineFun("column__", tableColumn, false);
        parser.DefineFun("cell", cell, false);
        parser.DefineFun("cell_", cellByNumber, false);
    } else if (isMatrix(context)) {
        parser.DefineFun("cell", matrixCell, false);
    }
}

Column *MuParserDataAccess::resolveColumnPath(const QObject *context, const QString &path)
{
    return resolveColumnPath(context, splitPath(path));
}

Column *MuParserDataAccess::resolveColumnPath(const QObject *context, QStringList folders)
{
    // The last part names the column and the rest leads to its table: "/f/t/c" leaves "", "f" and
    // "t" for findTable().
    const QString columnName = folders.takeLast();
    const QObject *table = nullptr;
    if (folders.isEmpty()) {
        if (!isWorksheet(context))
            throw error(tr("Accessing table values is not (yet) supported in this context."));
        table = context;
    } else {
        table = findTable(context, folders);
    }
    const FormulaWorksheet *worksheet = worksheetOf(table);
    Column *found = worksheet->formulaColumn(columnName);
    if (!found) {
        throw error(tr("There's no column named %1 in table %2!")
                        .arg(columnName, worksheet->formulaPath()));
    }
    return found;
}

int MuParserDataAccess::roundedIndex(double number)
{
    return rounded(number);
}

double MuParserDataAccess::cellValue(const AbstractColumn *column, double row)
{
    return readCell(column, row);
}

double MuParserDataAccess::column(const char *path)
{
    Column *kept = keptColumn(path);
    // Only a miss pays for splitting and resolving the path. pathColumn() throws when it finds
    // nothing, so readCell() never gets a null column from it.
    return readCell(kept ? kept : pathColumn(path), rowNumber());
}

double MuParserDataAccess::columnByNumber(double number)
{
    const QObject *context = currentContext();
    const FormulaWorksheet *worksheet = worksheetOf(context);
    if (!worksheet)
        throw error(tr("col() works only on tables!"));
    return readCell(numberedColumn(worksheet, number, context->objectName()), rowNumber());
}

double MuParserDataAccess::tableColumn(const char *table, double number)
{
    const QObject *context = currentContext();
    if (!isWorksheet(context))
        throw error(tr("tablecol() works only on tables!"));
    const QString name = QString::fromUtf8(table);
    const auto *window = qobject_cast<const MyWidget *>(context);
    const FormulaWorksheet *worksheet = worksheetOf(findTable(window, name));
    // Null covers both a name that no window has and a window that is no worksheet, since the cast
    // passes null through.
    if (!worksheet)
        throw error(tr("Couldn't find a table named %1.").arg(name));
    return readCell(numberedColumn(worksheet, number, name), rowNumber());
}

double MuParserDataAccess::cell(const char *path, double row)
{
    Column *kept = keptColumn(path);
    return readCell(kept ? kept : pathColumn(path), row);
}

double MuParserDataAccess::cellByNumber(double column, double row)
{
    const QObject *context = currentContext();
    const FormulaWorksheet *worksheet = worksheetOf(context);
    if (!worksheet)
        throw error(tr("cell() works only on tables and matrices!"));
    return readCell(numberedColumn(worksheet, column, context->objectName()), row);
}

double MuParserDataAccess::matrixCell(double row, double column)
{
    const QObject *context = currentContext();
    const FormulaMatrix *matrix = matrixOf(context);
    if (!matrix)
        throw error(tr("cell() works only on tables and matrices!"));
    // A row or column outside the matrix is an error with a message, unlike a row outside a
    // worksheet column, which reads as empty. NaN still counts as an empty source, because
    // rounded() raises that first.
    const int r = rounded(row);
    if (r < 1 || r > matrix->formulaRowCount())
        throw error(tr("There's no row %1 in matrix %2!").arg(r).arg(context->objectName()));
    const int c = rounded(column);
    if (c < 1 || c > matrix->formulaColumnCount())
        throw error(tr("There's no column %1 in matrix %2!").arg(c).arg(context->objectName()));
    return matrix->formulaCell(r - 1, c - 1);
}

Column *MuParserDataAccess::pathColumn(const char *path)
{
    MuParserScript *script = MuParserScript::current();
    // A null context makes the resolver throw for a plain name and for a longer path alike, so
    // this never returns a column.
    if (!script)
        return resolveColumnPath(nullptr, QString::fromUtf8(path));
    const QObject *context = script->context();
    QStringList folders = splitPath(QString::fromUtf8(path));
    // Only names of the context worksheet's own columns are kept: what a longer path finds
    // also depends on the folders the windows stand in, whose changes nothing announces.
    const bool plainName = folders.size() == 1;
    // The number of parts had to be read before this move. A failed lookup throws here, so that
    // only columns really found reach the cache and a missing name is searched again next time.
    Column *found = resolveColumnPath(context, std::move(folders));
    if (plainName)
        script->columnCache().insert(context, path, found);
    return found;
}

const QObject *MuParserDataAccess::currentContext()
{
    const MuParserScript *script = MuParserScript::current();
    return script ? script->context() : nullptr;
}

mu::ParserError MuParserDataAccess::error(const QString &message)
{
    return mu::ParserError(message.toStdString());
}

const QObject *MuParserDataAccess::findTable(const MyWidget *window, const QString &name)
{
    Folder *folder = window ? window->folder() : nullptr;
    // The search begins at the root folder, so it does not matter where the asking window stands.
    return folder ? folder->rootFolder()->window(name, worksheetClass, true) : nullptr;
}

const QObject *MuParserDataAccess::findTable(const QObject *context, QStringList folders)
{
    const auto *window = qobject_cast<const MyWidget *>(context);
    if (!window)
        throw error(tr("Accessing table values is not (yet) supported in this context."));
    const QString tableName = folders.takeLast();
    const auto notFound = [&tableName](const QStringList &path) {
        return error(tr("Couldn't find a table named %1.")
                         .arg(path.join(QLatin1Char('/')) + QLatin1Char('/') + tableName));
    };
    if (folders.isEmpty()) {
        if (const QObject *table = findTable(window, tableName))
            return table;
        throw notFound(folders);
    }

    // The loop below uses up the list, but the last error has to name the path in full.
    const QStringList wholePath = folders;
    Folder *folder = window->folder();
    // A window stands in its folder as a file in a directory, so ".." is that folder.
    if (folders.first().isEmpty())
        folder = folder ? folder->rootFolder() : nullptr;
    else if (folders.first() != QLatin1String(".."))
        throw notFound(folders);
    // The first part has done its work by choosing the folder to start from.
    folders.removeFirst();
    // For "../../x/t/c" the first ".." stands for the window's own folder, the second moves to its
    // parent, and "x" is then looked up there. A step that fails is reported with the parts from
    // that step on.
    for (; folder && !folders.isEmpty(); folders.removeFirst()) {
        const QString &step = folders.first();
        folder = step == QLatin1String("..") ? folder->parentFolder() : folder->findSubfolder(step);
        if (!folder)
            throw notFound(folders);
    }
    const QObject *table = folder ? folder->window(tableName, worksheetClass) : nullptr;
    // Also reached when there was no folder to start from, since the loop is then skipped.
    if (!table)
        throw notFound(wholePath);
    return table;
}

Column *MuParserDataAccess::numberedColumn(const FormulaWorksheet *worksheet, double number,
                                           const QString &tableName)
{
    const int n = rounded(number);
    // The number 3 asks for index 2. Zero and negative numbers are stopped here and get the same
    // message as a number past the last column.
    Column *found = n >= 1 ? worksheet->formulaColumn(n - 1) : nullptr;
    if (!found)
        throw error(tr("There's no column %1 in table %2!").arg(n).arg(tableName));
    return found;
}

bool MuParserDataAccess::isWorksheet(const QObject *object)
{
    return worksheetOf(object) != nullptr;
}

bool MuParserDataAccess::isMatrix(const QObject *object)
{
    return matrixOf(object) != nullptr;
}

const FormulaWorksheet *MuParserDataAccess::worksheetOf(const QObject *object)
{
    // The cast gives null for a null object as well as for one of another kind, so callers can
    // pass currentContext() on without testing it first.
    return dynamic_cast<const FormulaWorksheet *>(object);
}

const FormulaMatrix *MuParserDataAccess::matrixOf(const QObject *object)
{
    return dynamic_cast<const FormulaMatrix *>(object);
}
