/*
 * Cuts a line into fields in one of two ways. split() begins by handing out views into the line,
 * or into its simplified copy, without copying each field. At a quote that matters it starts over
 * through readFields(), which gathers the text of the fields in m_record and their starts in
 * m_starts, and finish() makes the views from these. When a line ends inside a quoted field,
 * m_open stays set and the record is kept for resume() or close(), which are meant for that state
 * only.
 */
#include "table/AsciiLineSplitter.h"

#include <QByteArray>
#include <QChar>

#include <cstring>

namespace {

constexpr char Quote = '"';
constexpr std::size_t npos = std::string_view::npos;

bool isAsciiSpace(unsigned char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// The code point of the UTF-8 sequence of \a length bytes at \a at, which the reader has
// found valid.
uint codePoint(const unsigned char *at, std::size_t length)
{
    // Indexed by length, of which spaceAt() passes 2 to 4. For C2 A0 the lead leaves 2, and (0x02
    // << 6) | 0x20 is 0xA0, the no-break space.
    static const unsigned char leadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    uint value = at[0] & leadMask[length];
    for (std::size_t k = 1; k < length; ++k)
        value = (value << 6) | (at[k] & 0x3F);
    return value;
}

std::size_t sequenceLength(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

AsciiLineSplitter::AsciiLineSplitter(const QString &separator, WhiteSpace whiteSpace,
                                     AsciiLineReader::Encoding encoding)
    : m_whiteSpace(whiteSpace), m_encoding(encoding)
{
    const QByteArray bytes =
        encoding == AsciiLineReader::Utf8 ? separator.toUtf8() : separator.toLatin1();
    m_separator.assign(bytes.constData(), std::size_t(bytes.size()));
    // toLatin1() replaces what Latin-1 cannot hold, so a changed round trip shows that the
    // separator cannot occur in the text; findSeparator() then finds nothing and an unquoted line
    // stays one field.
    m_separatorFits = encoding == AsciiLineReader::Utf8 || QString::fromLatin1(bytes) == separator;
    m_quotes = !separator.contains(QLatin1Char(Quote));
}

std::size_t AsciiLineSplitter::spaceAt(const char *at, const char *end) const
{
    const auto byte = static_cast<unsigned char>(*at);
    if (byte < 0x80)
        return isAsciiSpace(byte) ? 1 : 0;
    if (m_encoding == AsciiLineReader::Latin1)
        return QChar::isSpace(uint(byte)) ? 1 : 0;
    const std::size_t length = sequenceLength(byte);
    // A continuation byte counts as length 1 and is no white space; simplified() relies on this
    // when it copies a character byte by byte.
    if (length < 2 || std::size_t(end - at) < length)
        return 0;
    return QChar::isSpace(codePoint(reinterpret_cast<const unsigned char *>(at), length)) ? length
                                                                                          : 0;
}

std::size_t AsciiLineSplitter::spaceBefore(const char *begin, const char *at) const
{
    const auto last = static_cast<unsigned char>(at[-1]);
    if (last < 0x80 || m_encoding == AsciiLineReader::Latin1)
        return spaceAt(at - 1, at);
    // Step back over the continuation bytes to the start of the character.
    const char *start = at - 1;
    while (start > begin && at - start < 4 && (static_cast<unsigned char>(*start) & 0xC0) == 0x80)
        --start;
    const std::size_t length = spaceAt(start, at);
    // The character has to end exactly where the search began: for E3 80 80 the loop steps back
    // two bytes and spaceAt() gives 3.
    return start + length == at ? length : 0;
}

std::string_view AsciiLineSplitter::trimmed(std::string_view line) const
{
    const char *begin = line.data();
    const char *end = begin + line.size();
    while (begin < end) {
        const std::size_t length = spaceAt(begin, end);
        if (!length)
            break;
        begin += length;
    }
    while (end > begin) {
        const std::size_t length = spaceBefore(begin, end);
        if (!length)
            break;
        end -= length;
    }
    return std::string_view(begin, std::size_t(end - begin));
}

std::string_view AsciiLineSplitter::simplified(std::string_view line)
{
    m_simplified.clear();
    const char *at = line.data();
    const char *end = at + line.size();
    bool inSpace = false;
    while (at < end) {
        const std::size_t length = spaceAt(at, end);
        if (length) {
            inSpace = true;
            at += length;
            continue;
        }
        // A run becomes a blank only when a character follows and another came before, so both
        // ends vanish: "  a  b " gives "a b".
        if (inSpace && !m_simplified.empty())
            m_simplified += ' ';
        inSpace = false;
        m_simplified += *at++;
    }
    return m_simplified;
}

// Works on the line before it is cut. Trimming thus leaves the blanks in "a , b" but takes the tab
// from the end of "a\t", where a tab separator then opens no empty field.
std::string_view AsciiLineSplitter::cooked(std::string_view line)
{
    if (m_whiteSpace == TrimWhiteSpace)
        return trimmed(line);
    if (m_whiteSpace == SimplifyWhiteSpace)
        return simplified(line);
    return line;
}

std::size_t AsciiLineSplitter::findSeparator(std::string_view text, std::size_t from) const
{
    // After a trailing separator, from equals the size; the npos makes split() add the empty last
    // field, so "a," gives two fields.
    if (!m_separatorFits || from >= text.size())
        return npos;
    if (m_separator.size() == 1) {
        const void *hit = std::memchr(text.data() + from, m_separator.front(), text.size() - from);
        return hit ? std::size_t(static_cast<const char *>(hit) - text.data()) : npos;
    }
    return text.find(m_separator, from);
}

bool AsciiLineSplitter::separatorAt(std::string_view text, std::size_t at) const
{
    return m_separatorFits && text.compare(at, m_separator.size(), m_separator) == 0;
}

std::size_t AsciiLineSplitter::openingQuote(std::string_view text, std::size_t from) const
{
    // White space that is the separator ends the field instead.
    while (m_whiteSpace != KeepWhiteSpace && from < text.size() && !separatorAt(text, from)) {
        const std::size_t length = spaceAt(text.data() + from, text.data() + text.size());
        if (!length)
            break;
        from += length;
    }
    return from < text.size() && text[from] == Quote ? from : npos;
}

std::size_t AsciiLineSplitter::closingEnd(std::string_view text, std::size_t at) const
{
    for (;;) {
        // The separator is tested before white space is skipped, as it may be a tab or a blank
        // itself. With trimming and a comma as separator, the second quote of "a" ,b closes the
        // field, while that of "a"b gives npos.
        if (at == text.size() || separatorAt(text, at))
            return at;
        const std::size_t length = m_whiteSpace == KeepWhiteSpace
                                       ? 0
                                       : spaceAt(text.data() + at, text.data() + text.size());
        if (!length)
            return npos;
        at += length;
    }
}

bool AsciiLineSplitter::split(std::string_view line, int maxFields,
                              std::vector<std::string_view> *fields)
{
    fields->clear();
    m_open = false;
    const std::string_view text = cooked(line);
    std::size_t from = 0;
    for (;;) {
        // Most fields begin with anything but a quote: one look at their first byte keeps them
        // on this path.
        if (m_quotes && from < text.size() && openingQuote(text, from) != npos)
            return splitQuoted(text, maxFields, fields);
        const std::size_t hit = findSeparator(text, from);
        fields->push_back(text.substr(from, (hit == npos ? text.size() : hit) - from));
        if (hit == npos)
            return false;
        from = hit + m_separator.size();
        // A separator was found, so another field follows: with a limit of 2, "a,b" has returned
        // false above, while "a,b,c" gets here.
        if (maxFields >= 0 && int(fields->size()) == maxFields) {
            // A quoted field among those dropped may carry the record on to further lines.
            if (m_quotes && text.find(Quote, from) != npos)
                return splitQuoted(text, maxFields, fields);
            return true;
        }
    }
}

bool AsciiLineSplitter::splitQuoted(std::string_view text, int maxFields,
                                    std::vector<std::string_view> *fields)
{
    m_record.clear();
    m_starts.clear();
    m_maxFields = maxFields;
    m_line = 0;
    return readFields(text, 0, fields);
}

bool AsciiLineSplitter::isOpen() const
{
    return m_open;
}

// The line break becomes text of the open field, and white space is trimmed or simplified on the
// new line alone. Earlier lines are no longer needed, as m_record holds their text.
bool AsciiLineSplitter::resume(std::string_view lineBreak, std::string_view line,
                               std::vector<std::string_view> *fields)
{
    ++m_line;
    m_record.append(lineBreak.data(), lineBreak.size());
    return readFields(cooked(line), 0, fields);
}

bool AsciiLineSplitter::close(std::vector<std::string_view> *fields)
{
    m_open = false;
    return finish(fields);
}

int AsciiLineSplitter::openLine() const
{
    return m_openLine;
}

std::size_t AsciiLineSplitter::openLength() const
{
    return m_record.size();
}

// Appends the fields with nothing between them, so that one ends where the next starts: x,"a""b",y
// becomes xa"by with the starts 0, 1 and 4. After resume() the open field already has its start,
// so none is added for it.
bool AsciiLineSplitter::readFields(std::string_view text, std::size_t at,
                                   std::vector<std::string_view> *fields)
{
    for (;;) {
        if (!m_open) {
            m_starts.push_back(m_record.size());
            const std::size_t quote = openingQuote(text, at);
            if (quote == npos) {
                const std::size_t hit = findSeparator(text, at);
                const std::size_t end = hit == npos ? text.size() : hit;
                m_record.append(text.data() + at, end - at);
                if (hit == npos)
                    return finish(fields);
                at = hit + m_separator.size();
                continue;
            }
            m_open = true;
            m_openLine = m_line;
            at = quote + 1;
        }
        const std::size_t quote = text.find(Quote, at);
        if (quote == npos) {
            m_record.append(text.data() + at, text.size() - at);
            return false;
        }
        m_record.append(text.data() + at, quote - at);
        if (quote + 1 < text.size() && text[quote + 1] == Quote) {
            m_record += Quote;
            at = quote + 2;
            continue;
        }
        const std::size_t end = closingEnd(text, quote + 1);
        if (end == npos) {
            // A quote that neither doubles nor closes is text.
            m_record += Quote;
            // Goes on right behind the quote, so that white space closingEnd() skipped is kept:
            // "a" b" reads as a" b.
            at = quote + 1;
            continue;
        }
        m_open = false;
        if (end == text.size())
            return finish(fields);
        at = end + m_separator.size();
    }
}

// The views are made only here, because m_record may move its bytes while it grows.
bool AsciiLineSplitter::finish(std::vector<std::string_view> *fields) const
{
    fields->clear();
    const std::size_t count = m_starts.size();
    const std::size_t kept = m_maxFields < 0 ? count : qMin(count, std::size_t(m_maxFields));
    const std::string_view record = m_record;
    for (std::size_t k = 0; k < kept; ++k) {
        // Compares with count, not kept: with the starts 0, 1 and 4 and two fields kept, the
        // second still ends at 4.
        const std::size_t end = k + 1 < count ? m_starts[k + 1] : record.size();
        fields->push_back(record.substr(m_starts[k], end - m_starts[k]));
    }
    return kept < count;
}
