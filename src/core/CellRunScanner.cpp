#include "core/CellRunScanner.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// The matches below answer 1 when the text at \a q holds what they look for, and move \a q
// past it; 0 when it does not; -1 when the text ends before they can tell.

//! Whether the text at \a q starts with \a text.
int matchText(const char *&q, const char *end, const char *text)
{
    const char *at = q;
    for (; *text; ++text, ++at) {
        if (at == end)
            return -1;
        if (*at != *text)
            return 0;
    }
    q = at;
    return 1;
}

//! The same for \a text of \a length characters, compared in one go where the text at \a q
//! is long enough: the cells are mostly such texts.
int matchText(const char *&q, const char *end, const char *text, size_t length)
{
    if (size_t(end - q) < length)
        return matchText(q, end, text);
    if (std::memcmp(q, text, length) != 0)
        return 0;
    q += length;
    return 1;
}

//! The same for a literal of the scanner's own.
template <size_t size>
int matchLiteral(const char *&q, const char *end, const char (&literal)[size])
{
    return matchText(q, end, literal, size - 1);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

//! A whole number below a thousand million, as the writers give indices, read in one pass.
int matchIndex(const char *&q, const char *end, qint32 *value)
{
    // One digit more than an index has tells a longer number from one cut by the end.
    constexpr int most = 9;
    // The loop meets one bound only, whichever of the two comes first.
    const char *const limit = q + std::min<qint64>(end - q, most + 1);
    const char *at = q;
    qint64 number = 0;
    for (; at < limit && isDigit(*at); ++at)
        number = number * 10 + (*at - '0');
    if (at == end)
        return -1;
    if (at == q || at - q > most)
        return 0;
    *value = qint32(number);
    q = at;
    return 1;
}

//! A number as the writers give cell values, which the loaders' own parse would take to the
//! same double: a sign, digits, a fraction and an exponent; a value that underflows or
//! overflows is left to the loaders, which have their own word for it.
int matchNumber(const char *&q, const char *end, double *value)
{
    // The common case first: the parse itself finds where the number ends, and a normal value
    // that starts with a digit, has digits after any point and is followed by the next tag
    // is one that the shape below takes whole. Anything else gets the full look.
    {
        const char *digit = q < end && *q == '-' ? q + 1 : q;
        double number = 0;
        const std::from_chars_result parsed = std::from_chars(q, end, number);
        if (digit < end && isDigit(*digit) && parsed.ec == std::errc() && parsed.ptr < end
            && *parsed.ptr == '<' && std::isnormal(number)) {
            while (isDigit(*digit))
                ++digit;
            if (*digit != '.' || isDigit(digit[1])) {
                *value = number;
                q = parsed.ptr;
                return 1;
            }
        }
    }
    const char *start = q;
    const char *at = q;
    if (at < end && *at == '-')
        ++at;
    bool nonZero = false;
    const auto mantissa = [&] {
        const char *first = at;
        for (; at < end && isDigit(*at); ++at)
            nonZero = nonZero || *at != '0';
        return at > first;
    };
    if (!mantissa())
        return at == end ? -1 : 0;
    if (at < end && *at == '.') {
        ++at;
        if (!mantissa())
            return at == end ? -1 : 0;
    }
    if (at < end && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at < end && (*at == '+' || *at == '-'))
            ++at;
        const char *first = at;
        while (at < end && isDigit(*at))
            ++at;
        if (at == first)
            return at == end ? -1 : 0;
    }
    if (at == end)
        return -1;
    double number = 0;
    const std::from_chars_result parsed = std::from_chars(start, at, number);
    if (parsed.ec != std::errc() || parsed.ptr != at)
        return 0;
    if (!(std::isnormal(number) || (number == 0 && !nonZero)))
        return 0;
    *value = number;
    q = at;
    return 1;
}

} // namespace

QByteArray CellRunScanner::scan(const QByteArray &block, bool last)
{
    m_pending += block;
    QByteArray out;
    out.reserve(m_pending.size() / 4);
    const char *p = m_pending.constData();
    const char *const end = p + m_pending.size();
    while (p < end) {
        if (m_givenUp) {
            pass(p, end, &out);
            p = end;
            break;
        }
        const auto *lt = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!lt) {
            pass(p, end, &out);
            p = end;
            break;
        }
        pass(p, lt, &out);
        p = lt;
        if (step(p, end, last, &out) == NeedMore) {
            if (!last)
                break;
            m_givenUp = true;
        }
    }
    m_pending = m_pending.mid(int(p - m_pending.constData()));
    return out;
}

bool CellRunScanner::isSubstitute(const QStringRef &comment, int *index)
{
    int at = 0;
    while (at < comment.size() && comment.at(at) == QLatin1Char('\n'))
        ++at;
    if (at == comment.size())
        return false;
    bool ok = false;
    *index = comment.mid(at).toInt(&ok);
    return ok && comment.at(at).isDigit();
}

CellRunScanner::Result CellRunScanner::step(const char *&p, const char *end, bool last,
                                            QByteArray *out)
{
    // The kinds of markup are told apart by their first nine characters at most.
    const qint64 left = end - p;
    if (left < 9 && !last)
        return NeedMore;
    const char *q = p;
    if (matchLiteral(q, end, "<!--") == 1) {
        const char *bodyStart = q;
        if (passUntil(q, end, "-->", nullptr) == NeedMore)
            return NeedMore;
        // A comment of the file that reads like one put in for a run would be taken for it.
        int index = 0;
        const QString body = QString::fromUtf8(bodyStart, int(q - 3 - bodyStart));
        if (isSubstitute(QStringRef(&body), &index))
            m_givenUp = true;
        pass(p, q, out);
        p = q;
        return Done;
    }
    if (matchLiteral(q, end, "<![CDATA[") == 1)
        return passUntil(p, end, "]]>", out);
    if (matchLiteral(q, end, "<?") == 1)
        return passUntil(p, end, "?>", out);
    if (matchLiteral(q, end, "<!") == 1 || left < 2) {
        // A document type may declare what the scanner does not follow.
        m_givenUp = true;
        return Done;
    }
    if (matchLiteral(q, end, "</") == 1) {
        const auto *gt = static_cast<const char *>(std::memchr(q, '>', size_t(end - q)));
        if (!gt)
            return NeedMore;
        const char *nameEnd = gt;
        while (nameEnd > q && isSpace(nameEnd[-1]))
            --nameEnd;
        if (m_open.empty() || m_open.back().name != QByteArray(q, int(nameEnd - q)))
            m_givenUp = true;
        else
            m_open.pop_back();
        pass(p, gt + 1, out);
        p = gt + 1;
        return Done;
    }
    const Result cells = run(p, end, last, out);
    if (cells != NoMatch)
        return cells;
    return startTag(p, end, out);
}

CellRunScanner::Result CellRunScanner::passUntil(const char *&p, const char *end,
                                                 const char *terminator, QByteArray *out)
{
    const size_t length = std::strlen(terminator);
    const char *q = p;
    while (true) {
        const auto *first = static_cast<const char *>(std::memchr(q, *terminator, size_t(end - q)));
        if (!first || size_t(end - first) < length)
            return NeedMore;
        if (std::memcmp(first, terminator, length) == 0) {
            q = first + length;
            break;
        }
        q = first + 1;
    }
    if (out) {
        pass(p, q, out);
        p = q;
    } else {
        p = q;
    }
    return Done;
}

CellRunScanner::Result CellRunScanner::startTag(const char *&p, const char *end, QByteArray *out)
{
    const char *q = p + 1;
    const char *nameStart = q;
    while (q < end && !isSpace(*q) && *q != '/' && *q != '>')
        ++q;
    Open open{QByteArray(nameStart, int(q - nameStart)), QByteArray()};
    bool typeUsable = true;
    const bool matrix = open.name == "matrix";
    qint64 rows = -1;
    qint64 columns = -1;
    while (true) {
        while (q < end && isSpace(*q))
            ++q;
        if (q == end)
            return NeedMore;
        if (*q == '>' || *q == '/')
            break;
        const char *attributeStart = q;
        while (q < end && *q != '=' && !isSpace(*q) && *q != '>' && *q != '<')
            ++q;
        const QByteArray attribute(attributeStart, int(q - attributeStart));
        while (q < end && isSpace(*q))
            ++q;
        if (q == end)
            return NeedMore;
        if (*q != '=') {
            m_givenUp = true;
            return Done;
        }
        ++q;
        while (q < end && isSpace(*q))
            ++q;
        if (q == end)
            return NeedMore;
        const char quote = *q;
        if (quote != '"' && quote != '\'') {
            m_givenUp = true;
            return Done;
        }
        const char *valueStart = ++q;
        while (q < end && *q != quote && *q != '<')
            ++q;
        if (q == end)
            return NeedMore;
        if (*q == '<') {
            m_givenUp = true;
            return Done;
        }
        if (attribute == "type") {
            open.type = QByteArray(valueStart, int(q - valueStart));
            typeUsable = !open.type.contains('&');
        } else if (matrix && (attribute == "rows" || attribute == "columns")) {
            qint64 count = -1;
            if (std::from_chars(valueStart, q, count).ptr != q)
                count = -1;
            (attribute == "rows" ? rows : columns) = count;
        }
        ++q;
    }
    if (*q == '/') {
        if (++q == end)
            return NeedMore;
        if (*q != '>') {
            m_givenUp = true;
            return Done;
        }
    } else {
        if (!typeUsable)
            open.type.clear();
        // Both counts are whole numbers below 2^31, as the matrix writes them.
        if (rows >= 0 && columns >= 0 && rows <= INT_MAX && columns <= INT_MAX) {
            open.cellsLeft = rows * columns;
            open.rows = rows;
        }
        m_open.push_back(open);
    }
    pass(p, q + 1, out);
    p = q + 1;
    return Done;
}

CellRunScanner::Result CellRunScanner::run(const char *&p, const char *end, bool last,
                                           QByteArray *out)
{
    if (m_open.empty())
        return NoMatch;
    Open &parent = m_open.back();
    CellRun cells;
    if (parent.name == "column" && parent.type == "TypeDouble")
        cells.kind = CellRun::Rows;
    else if (parent.name == "matrix")
        cells.kind = CellRun::Cells;
    else
        return NoMatch;
    // The cells that the matrix still declares, but no more than the text at hand can hold: a
    // damaged count claims no memory, and a run ends with the block it is in.
    if (parent.cellsLeft > 0) {
        const qint64 fit =
            (end - p) / qint64(sizeof "<cell row=\"0\" column=\"0\">0</cell>" - 1) + 1;
        // A matrix's run of one column ends with it (below): storage of a column's size
        // lets a whole column's values become the column. Longer runs grow past it.
        const int expected = int(std::min(
            {parent.cellsLeft, fit,
             cells.kind == CellRun::Cells && parent.rows > 0 ? parent.rows : parent.cellsLeft}));
        cells.first.reserve(expected);
        cells.second.reserve(expected);
        cells.values.reserve(expected);
        if (cells.kind == CellRun::Rows)
            cells.tagEnds.reserve(expected);
    }
    // The elements go by index into storage sized some at a time, which a call to append
    // would check and grow for every one of them; sizing all that is reserved at once would
    // touch memory that the run may not fill.
    constexpr int sizedAtOnce = 4096;
    constexpr int shortestColumnRun = 64;
    bool oneColumn = true;
    int count = 0;
    qint32 *first = nullptr;
    qint32 *second = nullptr;
    double *values = nullptr;
    qint32 *tagEnds = nullptr;
    const auto resize = [&](int size) {
        cells.first.resize(size);
        cells.second.resize(size);
        cells.values.resize(size);
        first = cells.first.data();
        second = cells.second.data();
        values = cells.values.data();
        if (cells.kind == CellRun::Rows) {
            cells.tagEnds.resize(size);
            tagEnds = cells.tagEnds.data();
        }
    };

    const char *q = p;
    const char *runEnd = p;
    while (true) {
        const char *element = q;
        // The line feeds before an element belong to the run only if the element does.
        const int feeds = cells.lineFeeds.size();
        while (element < end && (*element == ' ' || *element == '\t' || *element == '\n')) {
            if (*element == '\n')
                cells.lineFeeds << qint32(element - p);
            ++element;
        }
        const char *at = element;
        Result match = NeedMore;
        Element read;
        if (element < end)
            match = cells.kind == CellRun::Rows ? row(at, end, p, &read) : cell(at, end, &read);
        // A matrix's run of one column ends where the next column starts, unless it is too
        // short to be worth a run of its own; a run of several columns, such as cells
        // written row by row, goes on.
        if (match == Done && cells.kind == CellRun::Cells && count > 0
            && read.second != second[count - 1]) {
            if (oneColumn && count >= shortestColumnRun)
                match = NoMatch;
            else
                oneColumn = false;
        }
        if (match != Done) {
            cells.lineFeeds.resize(feeds);
            // Cut by the end of the block, the run starts again in the next one; at the end of
            // the text, what is left goes to the reader.
            if (match == NeedMore && count == 0 && !last)
                return NeedMore;
            break;
        }
        if (count == cells.values.size()) {
            const int reserved = cells.values.capacity();
            resize(count < reserved ? std::min(reserved, count + sizedAtOnce)
                                    : count + sizedAtOnce);
        }
        first[count] = read.first;
        second[count] = read.second;
        values[count] = read.value;
        if (tagEnds)
            tagEnds[count] = read.tagEnd;
        ++count;
        runEnd = q = at;
    }
    resize(count);
    if (cells.size() == 0)
        return NoMatch;
    if (parent.cellsLeft > 0)
        parent.cellsLeft = std::max<qint64>(0, parent.cellsLeft - cells.size());

    const qint64 length = runEnd - p;
    const QByteArray index = QByteArray::number(qulonglong(m_runs.size()));
    QByteArray comment("<!--");
    comment += QByteArray(cells.lineFeeds.size(), '\n');
    comment += index;
    comment += "-->";
    out->append(comment);

    cells.start = m_place;
    m_afterCarriageReturn = false;
    if (cells.lineFeeds.isEmpty()) {
        m_place.column += length;
        m_columnShift += comment.size() - length;
    } else {
        m_place.line += cells.lineFeeds.size();
        m_place.column = length - cells.lineFeeds.last() - 1;
        m_columnShift = index.size() + 3 - m_place.column;
    }
    m_offsetShift += length - comment.size();
    m_substitutes.push_back(
        {m_place.line, m_place.column + m_columnShift, m_columnShift, m_offsetShift});
    m_runs.push_back(std::move(cells));
    p = runEnd;
    return Done;
}

CellRunScanner::Result CellRunScanner::row(const char *&q, const char *end, const char *start,
                                           Element *element) const
{
    const QByteArray &type = m_open.back().type;
    const char *at = q;
    int match = matchLiteral(at, end, "<row type=\"");
    if (match == 1)
        match = matchText(at, end, type.constData(), std::strlen(type.constData()));
    if (match == 1)
        match = matchLiteral(at, end, "\" index=\"");
    qint32 index = 0;
    if (match == 1)
        match = matchIndex(at, end, &index);
    if (match == 1)
        match = matchLiteral(at, end, "\" invalid=\"");
    qint32 invalid = 0;
    if (match == 1) {
        const char *yes = at;
        match = matchLiteral(yes, end, "yes\">");
        if (match == 1) {
            invalid = 1;
            at = yes;
        } else if (match == 0) {
            match = matchLiteral(at, end, "no\">");
        }
    }
    const char *tagEnd = at;
    double value = 0;
    if (match == 1)
        match = matchNumber(at, end, &value);
    if (match == 1)
        match = matchLiteral(at, end, "</row>");
    if (match != 1)
        return match < 0 ? NeedMore : NoMatch;
    *element = {index, invalid, value, qint32(tagEnd - start)};
    q = at;
    return Done;
}

CellRunScanner::Result CellRunScanner::cell(const char *&q, const char *end, Element *element)
{
    const char *at = q;
    qint32 row = 0;
    qint32 column = 0;
    double value = 0;
    int match = matchLiteral(at, end, "<cell row=\"");
    if (match == 1)
        match = matchIndex(at, end, &row);
    if (match == 1)
        match = matchLiteral(at, end, "\" column=\"");
    if (match == 1)
        match = matchIndex(at, end, &column);
    if (match == 1)
        match = matchLiteral(at, end, "\">");
    if (match == 1)
        match = matchNumber(at, end, &value);
    if (match == 1)
        match = matchLiteral(at, end, "</cell>");
    if (match != 1)
        return match < 0 ? NeedMore : NoMatch;
    *element = {row, column, value};
    q = at;
    return Done;
}

void CellRunScanner::pass(const char *from, const char *to, QByteArray *out)
{
    if (from == to)
        return;
    out->append(from, int(to - from));
    // The reader counts a carriage return, a line feed or both as one line break, and its
    // columns in UTF-16 code units.
    for (const char *at = from; at < to; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte == '\n') {
            if (!m_afterCarriageReturn)
                ++m_place.line;
            m_place.column = 0;
            m_columnShift = 0;
            m_afterCarriageReturn = false;
        } else if (byte == '\r') {
            ++m_place.line;
            m_place.column = 0;
            m_columnShift = 0;
            m_afterCarriageReturn = true;
        } else {
            m_afterCarriageReturn = false;
            if ((byte & 0xC0) != 0x80)
                m_place.column += byte >= 0xF0 ? 2 : 1;
        }
    }
}
