/*
 * Rewrites calls of col, tablecol and cell in a formula into calls of column, column_, column__,
 * cell and cell_, chosen by the number of arguments and by whether they are quoted or name a
 * column. One pass over the text keeps a stack of open calls and appends pieces, which are either
 * ranges of the source or literal text. A call's new name is known only at its closing
 * parenthesis, so a placeholder piece is reserved at its start and filled in then. The pieces are
 * joined once the whole text has been read.
 */
#include "scripting/MuParserCallTranslator.h"

#include <QStringView>

#include <utility>

namespace {

//! Protects backslashes and slashes, so that a column name reads as one name in a path.
QString escaped(QString text)
{
    // Backslashes go first, since the second replacement adds backslashes that must not be
    // doubled: a/b becomes a\/b.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('/'), QLatin1String("\\/"));
}

//! The index after the string that opens with the quote at \a at, or the text's length when
//! the string never ends; a backslash keeps the character after it, even a quote.
int stringEnd(const QString &text, int at)
{
    // Stepping over an escaped character can carry k past the end, hence the comparison on return
    // instead of a plain k + 1.
    const int length = text.length();
    int k = at + 1;
    while (k < length && text.at(k) != QLatin1Char('"'))
        k += text.at(k) == QLatin1Char('\\') ? 2 : 1;
    return k < length ? k + 1 : length;
}

QString nameOf(int function)
{
    static const char *const names[] = {"col", "tablecol", "cell"};
    return QLatin1String(names[function]);
}

} // namespace

MuParserCallTranslator::MuParserCallTranslator(ColumnLookup isColumnName)
    : m_isColumnName(std::move(isColumnName))
{ }

// On failure it returns false with the message set and leaves the text as it was, because the
// result is built apart and assigned last.
bool MuParserCallTranslator::translate(QString &text)
{
    m_error.clear();
    m_text = &text;
    m_calls.clear();
    m_pieces.clear();
    m_copyFrom = 0;
    const int length = text.length();
    int k = 0;
    while (k < length) {
        const QChar c = text.at(k);
        if (c == QLatin1Char('"')) {
            k = stringEnd(text, k);
            continue;
        }
        if (c == QLatin1Char('\\')) {
            k += 2;
            continue;
        }
        Function function = Col;
        int argumentStart = 0;
        // Inside an argument kept as written, nested calls are not looked for.
        if ((m_calls.empty() || !m_calls.back().asWritten)
            && callAt(k, &function, &argumentStart)) {
            openCall(function, k, argumentStart);
            // Scanning resumes after the opening parenthesis, so that one is not counted in the
            // depth.
            k = argumentStart;
            continue;
        }
        if (!m_calls.empty()) {
            OpenCall &call = m_calls.back();
            if (c == QLatin1Char('(')) {
                ++call.depth;
            } else if (c == QLatin1Char(')') && call.depth > 0) {
                --call.depth;
            } else if (c == QLatin1Char(')')) {
                if (!closeCall(k))
                    return false;
            } else if (c == QLatin1Char(',') && call.depth == 0) {
                finishArgument(k);
                startArgument(k + 1);
            }
        }
        ++k;
    }
    // An unclosed string leaves its call open too.
    if (!m_calls.empty())
        return fail(
            tr("%1: the closing parenthesis is missing").arg(nameOf(m_calls.front().function)));
    emitRun(m_copyFrom, length);

    int size = 0;
    for (const Piece &piece : m_pieces)
        size += piece.from < 0 ? piece.text.length() : piece.length;
    QString result;
    result.reserve(size);
    for (const Piece &piece : m_pieces) {
        if (piece.from < 0)
            result += piece.text;
        else
            result += QStringView(text).mid(piece.from, piece.length);
    }
    text = result;
    m_pieces.clear();
    return true;
}

QString MuParserCallTranslator::errorMessage() const
{
    return m_error;
}

// Blanks may stand between the name and its parenthesis. No name is the beginning of another, so
// the first match settles the answer.
bool MuParserCallTranslator::callAt(int at, Function *function, int *argumentStart) const
{
    static const QLatin1String names[] = {QLatin1String("col"), QLatin1String("tablecol"),
                                          QLatin1String("cell")};
    const QString &text = *m_text;
    for (int f = Col; f <= Cell; ++f) {
        if (!QStringView(text).mid(at).startsWith(names[f]))
            continue;
        int k = at + names[f].size();
        while (k < text.length() && text.at(k).isSpace())
            ++k;
        if (k < text.length() && text.at(k) == QLatin1Char('(')) {
            *function = Function(f);
            *argumentStart = k + 1;
            return true;
        }
        return false;
    }
    return false;
}

// Emits the source up to the name, then reserves the placeholder. It is remembered by index, which
// stays valid while pieces are appended.
void MuParserCallTranslator::openCall(Function function, int nameStart, int argumentStart)
{
    emitRun(m_copyFrom, nameStart);
    if (!m_calls.empty())
        m_calls.back().holdsCall = true;
    OpenCall call;
    call.function = function;
    call.placeholder = int(m_pieces.size());
    m_pieces.emplace_back();
    m_calls.push_back(call);
    startArgument(argumentStart);
}

void MuParserCallTranslator::startArgument(int at)
{
    OpenCall &call = m_calls.back();
    const int index = call.arguments++;
    call.argumentStart = at;
    call.depth = 0;
    call.holdsCall = false;
    // Leaves the parenthesis or comma before the argument out of the copied ranges; a comma that
    // is wanted is emitted as text below.
    m_copyFrom = at;
    const bool quoted = at < m_text->length() && m_text->at(at) == QLatin1Char('"');
    switch (index) {
    case 0:
        call.firstQuoted = quoted;
        // A table name stays as written, and so does a quoted column or cell path.
        call.asWritten = quoted || call.function == TableCol;
        break;
    case 1:
        call.secondQuoted = quoted;
        // One quoted path of table and column is made when the call closes.
        call.asWritten = call.function == TableCol && quoted;
        // The table name was held back until now, because it is copied as it stands only when the
        // column is not quoted.
        if (call.function == TableCol && !quoted)
            emitRun(call.firstStart, call.firstEnd);
        if (!call.asWritten)
            emitText(QStringLiteral(","));
        break;
    default:
        // Further arguments are dropped, or refuse the call when it closes.
        call.asWritten = true;
        break;
    }
}

// Records where the argument lies and emits what is left of it. For an argument with nested calls
// that is just the text after the last one, since m_copyFrom has moved on: col(col(1),2) gives
// cell_(column_(1),2) if 1 names no column.
void MuParserCallTranslator::finishArgument(int end)
{
    OpenCall &call = m_calls.back();
    const int index = call.arguments - 1;
    if (index == 0) {
        call.firstStart = call.argumentStart;
        call.firstEnd = end;
    } else if (index == 1) {
        call.secondStart = call.argumentStart;
        call.secondEnd = end;
    }
    if (index > 1 || (call.function == TableCol && call.asWritten))
        return;
    if (call.function == Col && index == 0) {
        if (call.asWritten) {
            call.firstIsPath = true;
            emitText(escaped(run(call.firstStart, end)));
            return;
        }
        // Only a bare argument without calls can name a column; looking up one that holds
        // calls would read the same text again at every level they nest.
        if (!call.holdsCall) {
            // The text is looked up exactly as written, blanks included; a match turns col(a) into
            // column("a").
            const QString name = run(call.firstStart, end);
            if (m_isColumnName(name)) {
                call.firstIsPath = true;
                emitText(escaped(QLatin1Char('"') + name + QLatin1Char('"')));
                return;
            }
        }
    }
    emitRun(m_copyFrom, end);
}

// Finishes the last argument, then picks the name from the argument count and the flags gathered
// on the way. An empty pair of parentheses counts as one argument.
bool MuParserCallTranslator::closeCall(int at)
{
    finishArgument(at);
    // A copy, since the entry is popped before its fields are used.
    const OpenCall call = m_calls.back();
    m_calls.pop_back();
    QString name;
    switch (call.function) {
    case Col:
        if (call.arguments == 1)
            name = call.firstIsPath ? QStringLiteral("column(") : QStringLiteral("column_(");
        else
            name = call.firstIsPath ? QStringLiteral("cell(") : QStringLiteral("cell_(");
        break;
    case TableCol:
        if (call.arguments != 2)
            return fail(
                tr("tablecol: wrong number of arguments (need 2, got %1)").arg(call.arguments));
        if (call.secondQuoted) {
            // One quoted path: the table's closing quote and the column's opening one go.
            QString table = escaped(run(call.firstStart, call.firstEnd));
            // With table "T1" and column "A", dropping the two inner quotes and joining with a
            // slash gives column("T1/A"), the closing parenthesis coming from the piece emitted
            // below.
            table.chop(1);
            name = QStringLiteral("column(") + table + QLatin1Char('/')
                   + escaped(run(call.secondStart, call.secondEnd)).mid(1);
        } else {
            name = QStringLiteral("column__(");
        }
        break;
    case Cell:
        if (call.arguments != 2)
            return fail(tr("cell: wrong number of arguments (need 2, got %1)").arg(call.arguments));
        name = call.firstQuoted ? QStringLiteral("cell(") : QStringLiteral("cell_(");
        break;
    }
    m_pieces[call.placeholder].text = name;
    emitText(QStringLiteral(")"));
    // The enclosing call, or the text outside any call, goes on copying after this parenthesis.
    m_copyFrom = at + 1;
    return true;
}

// Stores positions, not characters, so the source must stay unchanged until the pieces are joined.
// An empty range adds nothing.
void MuParserCallTranslator::emitRun(int from, int to)
{
    if (to > from)
        m_pieces.push_back({from, to - from, QString()});
}

void MuParserCallTranslator::emitText(const QString &text)
{
    // A start of -1 marks a piece of literal text.
    m_pieces.push_back({-1, 0, text});
}

QString MuParserCallTranslator::run(int from, int to) const
{
    return m_text->mid(from, to - from);
}

bool MuParserCallTranslator::fail(const QString &message)
{
    m_error = message;
    m_calls.clear();
    m_pieces.clear();
    return false;
}
