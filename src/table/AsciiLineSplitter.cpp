#include "table/AsciiLineSplitter.h"

#include <QByteArray>
#include <QChar>

#include <cstring>

namespace {

bool isAsciiSpace(unsigned char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// The code point of the UTF-8 sequence of \a length bytes at \a at, which the reader has
// found valid.
uint codePoint(const unsigned char *at, std::size_t length)
{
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
    const QByteArray bytes = encoding == AsciiLineReader::Utf8 ? separator.toUtf8() : separator.toLatin1();
    m_separator.assign(bytes.constData(), std::size_t(bytes.size()));
    m_separatorFits = encoding == AsciiLineReader::Utf8 || QString::fromLatin1(bytes) == separator;
}

std::size_t AsciiLineSplitter::spaceAt(const char *at, const char *end) const
{
    const auto byte = static_cast<unsigned char>(*at);
    if (byte < 0x80)
        return isAsciiSpace(byte) ? 1 : 0;
    if (m_encoding == AsciiLineReader::Latin1)
        return QChar::isSpace(uint(byte)) ? 1 : 0;
    const std::size_t length = sequenceLength(byte);
    if (length < 2 || std::size_t(end - at) < length)
        return 0;
    return QChar::isSpace(codePoint(reinterpret_cast<const unsigned char *>(at), length)) ? length : 0;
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
        if (inSpace && !m_simplified.empty())
            m_simplified += ' ';
        inSpace = false;
        m_simplified += *at++;
    }
    return m_simplified;
}

std::size_t AsciiLineSplitter::findSeparator(std::string_view text, std::size_t from) const
{
    if (!m_separatorFits || from >= text.size())
        return std::string_view::npos;
    if (m_separator.size() == 1) {
        const void *hit = std::memchr(text.data() + from, m_separator.front(), text.size() - from);
        return hit ? std::size_t(static_cast<const char *>(hit) - text.data()) : std::string_view::npos;
    }
    return text.find(m_separator, from);
}

bool AsciiLineSplitter::split(std::string_view line, int maxFields, std::vector<std::string_view> *fields)
{
    fields->clear();
    std::string_view text = line;
    if (m_whiteSpace == TrimWhiteSpace)
        text = trimmed(line);
    else if (m_whiteSpace == SimplifyWhiteSpace)
        text = simplified(line);
    std::size_t from = 0;
    for (;;) {
        const std::size_t hit = findSeparator(text, from);
        fields->push_back(text.substr(from, (hit == std::string_view::npos ? text.size() : hit) - from));
        if (hit == std::string_view::npos)
            return false;
        from = hit + m_separator.size();
        if (maxFields >= 0 && int(fields->size()) == maxFields)
            return true;
    }
}
