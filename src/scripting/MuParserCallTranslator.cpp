#include "scripting/MuParserCallTranslator.h"

#include <QRegularExpression>

#include <utility>

namespace {

//! The arguments of one call and where it ends.
struct Call
{
    QStringList arguments;
    //! The index of the closing parenthesis; -1 when the text ends first.
    int end = -1;
};

//! Reads the arguments of a call from \a from, the character after its opening parenthesis.
//! Commas and parentheses inside strings or nested calls belong to the argument; a
//! backslash keeps the character after it, even a quote.
Call scanCall(const QString &text, int from)
{
    Call call;
    QString argument;
    int depth = 1;
    int k = from;
    const int length = text.length();
    const auto copyEscapedPair = [&]() {
        argument += text.midRef(k, 2);
        k += 2;
    };
    while (k < length) {
        const QChar c = text.at(k);
        if (c == QLatin1Char('"')) {
            argument += text.at(k++);
            while (k < length && text.at(k) != QLatin1Char('"')) {
                if (text.at(k) == QLatin1Char('\\'))
                    copyEscapedPair();
                else
                    argument += text.at(k++);
            }
            if (k >= length)
                return call;
            argument += text.at(k++);
        } else if (c == QLatin1Char('\\')) {
            copyEscapedPair();
        } else if (c == QLatin1Char(',') && depth == 1) {
            call.arguments << argument;
            argument.clear();
            ++k;
        } else {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && --depth == 0) {
                call.arguments << argument;
                call.end = k;
                return call;
            }
            argument += text.at(k++);
        }
    }
    return call;
}

bool isQuoted(const QString &argument)
{
    return argument.startsWith(QLatin1Char('"'));
}

//! Protects backslashes and slashes, so that a column name reads as one name in a path.
QString escaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('/'), QLatin1String("\\/"));
}

//! The call of \a function with \a arguments, as the parser reads it.
QString callText(const char *function, const QStringList &arguments)
{
    return QLatin1String(function) + QLatin1Char('(') + arguments.join(QLatin1Char(','))
           + QLatin1Char(')');
}

} // namespace

MuParserCallTranslator::MuParserCallTranslator(ColumnLookup isColumnName)
    : m_isColumnName(std::move(isColumnName))
{
}

bool MuParserCallTranslator::translate(QString &text)
{
    static const QRegularExpression call(QStringLiteral("(\\W||^)(col|tablecol|cell)\\s*\\("));
    m_error.clear();
    QRegularExpressionMatch match = call.match(text);
    while (match.hasMatch()) {
        const QString function = match.captured(2);
        const Call found = scanCall(text, match.capturedEnd(0));
        // Rewriting an unfinished call would find it again and again.
        if (found.end < 0)
            return fail(tr("%1: the closing parenthesis is missing").arg(function));
        QString result;
        if (!replacement(function, found.arguments, result))
            return false;
        // The character in front of the name is kept.
        const int start = match.capturedStart(2);
        text.replace(start, found.end + 1 - start, result);
        match = call.match(text, match.capturedStart(0) + result.length());
    }
    return true;
}

QString MuParserCallTranslator::errorMessage() const
{
    return m_error;
}

bool MuParserCallTranslator::replacement(const QString &function, const QStringList &arguments,
                                         QString &result)
{
    const QString &first = arguments.first();
    if (function == QLatin1String("col")) {
        QString column;
        bool isPath = true;
        if (isQuoted(first))
            column = escaped(first);
        else if (m_isColumnName(first))
            column = escaped(QLatin1Char('"') + first + QLatin1Char('"'));
        else if (translateArgument(first, column))
            isPath = false;
        else
            return false;

        if (arguments.size() == 1) {
            result = callText(isPath ? "column" : "column_", {column});
            return true;
        }
        QString row;
        if (!translateArgument(arguments.at(1), row))
            return false;
        result = callText(isPath ? "cell" : "cell_", {column, row});
        return true;
    }

    const bool isTableColumn = function == QLatin1String("tablecol");
    if (arguments.size() != 2) {
        const QString message = isTableColumn
                                    ? tr("tablecol: wrong number of arguments (need 2, got %1)")
                                    : tr("cell: wrong number of arguments (need 2, got %1)");
        return fail(message.arg(arguments.size()));
    }
    const QString &second = arguments.at(1);
    if (isTableColumn && isQuoted(second)) {
        // One quoted path: the table's closing quote and the column's opening one go.
        QString table = escaped(first);
        table.chop(1);
        result = callText("column", {table + QLatin1Char('/') + escaped(second).mid(1)});
        return true;
    }

    // A quoted cell path stays as written, so that a slash in it separates the table from
    // the column; a table name stays as written too.
    const bool firstIsNumber = !isTableColumn && !isQuoted(first);
    QString column = first;
    QString number;
    if ((firstIsNumber && !translateArgument(first, column)) || !translateArgument(second, number))
        return false;
    result = callText(isTableColumn ? "column__" : firstIsNumber ? "cell_" : "cell", {column, number});
    return true;
}

bool MuParserCallTranslator::translateArgument(const QString &argument, QString &result)
{
    result = argument;
    return translate(result);
}

bool MuParserCallTranslator::fail(const QString &message)
{
    m_error = message;
    return false;
}
