#ifndef MUPARSERDATAACCESS_H
#define MUPARSERDATAACCESS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AbstractColumn;
class Column;
class FormulaMatrix;
class FormulaWorksheet;
class MyWidget;
class QObject;

namespace mu {
class ParserBase;
class ParserError;
} // namespace mu

/**
 * \brief The formula functions that read the data of the window a script runs for: columns
 * and cells of worksheets, cells of matrices.
 *
 * The parser calls them without any user pointer, so they find their window through the
 * script being evaluated. They raise mu::ParserError with a message for the user, and
 * EmptySourceError where the cell they read is empty or does not exist. Rows and columns
 * count from 1 and are rounded with halves upwards. Static members only.
 */
class MuParserDataAccess
{
    Q_DECLARE_TR_FUNCTIONS(MuParserScript)

public:
    //! Whether formulas running for \a object read worksheet columns.
    static bool isWorksheet(const QObject *object);
    //! Whether formulas running for \a object read matrix cells.
    static bool isMatrix(const QObject *object);
    //! Whether the worksheet window \a worksheet has a column named exactly \a name.
    static bool hasColumn(const QObject *worksheet, const QString &name);

    //! Defines in \a parser the functions that read the data of \a context, none for a
    //! window without data of its own. Project data changes between evaluations, so none of
    //! them may be folded into a constant.
    static void defineFunctions(mu::ParserBase &parser, const QObject *context);

    //! The column that \a path names for a script running for \a context: a plain column
    //! name in the context worksheet, "table/column" anywhere in the project, or a folder
    //! path starting with "/" (the root folder) or ".." (the context window's folder). A
    //! backslash takes the next character literally.
    static Column *resolveColumnPath(const QObject *context, const QString &path);
    //! \a number rounded with halves upwards; a number without an integer value (NaN,
    //! infinite or beyond the range of int) names no row or column: an empty source.
    static int roundedIndex(double number);
    //! The value of \a column at the 1-based \a row; an empty source where it is invalid.
    static double cellValue(const AbstractColumn *column, double row);

    // The functions of the formula language, read at the row variable "i" where they take
    // no row.
    static double column(const char *path);
    static double columnByNumber(double number);
    static double tableColumn(const char *table, double number);
    static double cell(const char *path, double row);
    static double cellByNumber(double column, double row);
    static double matrixCell(double row, double column);

private:
    MuParserDataAccess() = delete;

    static Column *resolveColumnPath(const QObject *context, QStringList folders);
    //! resolveColumnPath() for the script being evaluated, kept in its cache for a plain name.
    static Column *pathColumn(const char *path);
    static const QObject *currentContext();
    static mu::ParserError error(const QString &message);
    //! The worksheet named \a name anywhere in the project of \a window; null if none.
    static const QObject *findTable(const MyWidget *window, const QString &name);
    static const QObject *findTable(const QObject *context, QStringList folders);
    //! The column of \a worksheet with the 1-based \a number; \a tableName names it in the error.
    static Column *numberedColumn(const FormulaWorksheet *worksheet, double number,
                                  const QString &tableName);

    //! What formulas reach of \a object as a worksheet or a matrix window; null when it is none.
    static const FormulaWorksheet *worksheetOf(const QObject *object);
    static const FormulaMatrix *matrixOf(const QObject *object);
};

#endif // MUPARSERDATAACCESS_H
