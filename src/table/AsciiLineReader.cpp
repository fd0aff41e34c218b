/*
 * Turns blocks read from a device into lines that are views into one buffer, where the bytes from
 * m_begin to m_end are still to be handed out. readLine() looks there for the nearest line break;
 * when no line is complete, refill() drops the used bytes, appends a block and checks it before a
 * line is cut from it. Invalid UTF-8 in a text without a byte-order mark resets everything to the
 * start position, and readLine() returns false once, so that the caller can discard the lines it
 * has.
 */
#include "table/AsciiLineReader.h"

#include <QIODevice>
#include <QTextCodec>
#include <QTextDecoder>

#include <cstring>

using namespace std::string_view_literals;

namespace {

// Large enough that reading costs one system call per many lines, small enough that the
// block is no burden beside the data it becomes.
constexpr qint64 BlockSize = 1 << 20;

// The longest byte-order mark, that of UTF-32.
constexpr int LongestMark = 4;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Walks \a bytes as UTF-8. Returns how many bytes form complete, valid sequences; *invalid
// tells whether the walk stopped at a broken sequence rather than at one cut off by the end.
std::size_t validUtf8Prefix(const unsigned char *bytes, std::size_t size, bool *invalid)
{
    *invalid = false;
    std::size_t i = 0;
    while (i < size) {
        // Most text is ASCII: skip it eight bytes at a time.
        quint64 word;
        while (i + sizeof word <= size) {
            std::memcpy(&word, bytes + i, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            i += sizeof word;
        }
        while (i < size && bytes[i] < 0x80)
            ++i;
        if (i == size)
            break;
        const unsigned char lead = bytes[i];
        std::size_t length;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong forms
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            *invalid = true;
            return i;
        }
        for (std::size_t k = 1; k < length; ++k) {
            // The end cuts this sequence off, which is no error yet: the bytes 61 C3 give 1, and
            // the next walk begins at C3.
            if (i + k == size)
                return i;
            const unsigned char next = bytes[i + k];
            // Only the first byte after the lead has a narrowed range: E0 9F fails because 9F lies
            // below A0, while later bytes may be anything from 80 to BF.
            if (k == 1 ? next < low || next > high : !isContinuation(next)) {
                *invalid = true;
                return i;
            }
        }
        i += length;
    }
    return size;
}

} // namespace

AsciiLineReader::AsciiLineReader(QIODevice *device) : m_device(device), m_start(device->pos())
{ }

AsciiLineReader::~AsciiLineReader() = default;

AsciiLineReader::Status AsciiLineReader::status() const
{
    return m_status;
}

AsciiLineReader::Encoding AsciiLineReader::encoding() const
{
    return m_encoding;
}

qint64 AsciiLineReader::consumedBytes() const
{
    return m_consumed;
}

qint64 AsciiLineReader::remainingBytes() const
{
    // Decoded text has other lengths than the bytes it came from.
    if (m_decoder)
        return -1;
    const qint64 size = m_device->size();
    // With 100 bytes, a mark of 3 and 40 consumed, 57 remain.
    return size > 0 ? qMax<qint64>(0, size - m_start - m_skippedBytes - m_consumed) : -1;
}

qint64 AsciiLineReader::lineCount() const
{
    return m_lines;
}

std::string_view AsciiLineReader::lineBreak() const
{
    return m_lineBreak;
}

QString AsciiLineReader::toText(std::string_view bytes, Encoding encoding)
{
    const int size = int(bytes.size());
    return encoding == Utf8 ? QString::fromUtf8(bytes.data(), size)
                            : QString::fromLatin1(bytes.data(), size);
}

// Remembers the last hit, or how far a search found nothing. In a text with line feeds only, the
// first search for a carriage return scans the whole block and sets clearUpTo to m_end; without
// that, each further line would scan the rest of the block again.
std::size_t AsciiLineReader::find(char byte, Search *search)
{
    if (search->found != npos && search->found >= m_begin)
        return search->found;
    const std::size_t from = search->found == npos ? qMax(m_begin, search->clearUpTo) : m_begin;
    const void *hit =
        from < m_end ? std::memchr(m_buffer.data() + from, byte, m_end - from) : nullptr;
    if (hit) {
        search->found = std::size_t(static_cast<const char *>(hit) - m_buffer.data());
    } else {
        search->found = npos;
        search->clearUpTo = m_end;
    }
    return search->found;
}

bool AsciiLineReader::readLine(std::string_view *line)
{
    if (m_status == Restarted)
        m_status = Reading;
    if (m_status != Reading)
        return false;
    if (!m_started && !readFirstBlock())
        return false;
    for (;;) {
        const std::size_t lineFeed = find('\n', &m_lineFeed);
        const std::size_t carriageReturn = find('\r', &m_carriageReturn);
        // npos is the largest size_t, so the minimum is the nearer break, or npos when there is
        // neither.
        const std::size_t lineBreak = qMin(lineFeed, carriageReturn);
        // A carriage return ends the line only once the byte after it is known.
        const bool complete =
            lineBreak != npos && (lineBreak == lineFeed || lineBreak + 1 < m_end || m_deviceAtEnd);
        if (complete) {
            std::size_t next = lineBreak + 1;
            if (lineBreak == carriageReturn && next < m_end && m_buffer[next] == '\n')
                ++next;
            m_lineBreak = next - lineBreak == 2   ? "\r\n"sv
                          : lineBreak == lineFeed ? "\n"sv
                                                  : "\r"sv;
            *line = std::string_view(m_buffer.data() + m_begin, lineBreak - m_begin);
            m_consumed += qint64(next - m_begin);
            m_begin = next;
            ++m_lines;
            return true;
        }
        if (qsizetype(m_end - m_begin) > MaxLineLength) {
            m_status = LineTooLong;
            return false;
        }
        if (m_deviceAtEnd) {
            // An empty input is one empty line; the end behind a line break is no line.
            if (m_begin == m_end && m_lines > 0) {
                m_status = AtEnd;
                return false;
            }
            *line = std::string_view(m_buffer.data() + m_begin, m_end - m_begin);
            m_lineBreak = std::string_view();
            m_consumed += qint64(m_end - m_begin);
            m_begin = m_end;
            ++m_lines;
            return true;
        }
        if (!refill())
            return false;
    }
}

bool AsciiLineReader::readFirstBlock()
{
    m_started = true;
    m_buffer.resize(std::size_t(BlockSize));
    // A device may give fewer bytes than asked for, and all four are needed: the UTF-32 mark FF FE
    // 00 00 begins with the UTF-16 mark FF FE.
    while (m_end < std::size_t(LongestMark) && !m_deviceAtEnd) {
        const qint64 read = m_device->read(m_buffer.data() + m_end, BlockSize - qint64(m_end));
        if (read < 0) {
            m_status = ReadFailed;
            return false;
        }
        m_deviceAtEnd = read == 0;
        m_end += std::size_t(read);
    }
    const QByteArray head =
        QByteArray::fromRawData(m_buffer.data(), int(qMin<std::size_t>(m_end, LongestMark)));
    if (QTextCodec *codec = QTextCodec::codecForUtfText(head, nullptr)) {
        // The mark settles the encoding, so from here on there is no UTF-8 check and no restart.
        m_utf8Unproven = false;
        if (codec->mibEnum() == 106) {
            // The mark does not count as consumed; m_skippedBytes keeps remainingBytes() right.
            m_begin = 3;
            m_skippedBytes = 3;
        } else {
            // The decoder drops the mark itself.
            m_decoder.reset(codec->makeDecoder());
            // The decoder carries state from block to block, so appendFromDevice() goes on with
            // the same one.
            const QString text = m_decoder->toUnicode(m_buffer.data(), int(m_end));
            const QByteArray utf8 = text.toUtf8();
            m_buffer.assign(utf8.cbegin(), utf8.cend());
            m_end = m_buffer.size();
        }
    }
    return checkNewBytes(0);
}

qint64 AsciiLineReader::appendFromDevice()
{
    if (!m_decoder) {
        m_buffer.resize(m_end + std::size_t(BlockSize));
        const qint64 read = m_device->read(m_buffer.data() + m_end, BlockSize);
        if (read > 0)
            m_end += std::size_t(read);
        return read;
    }
    const QByteArray raw = m_device->read(BlockSize);
    // An empty array stands for the end as well as for a failure, so the device is asked which it
    // was.
    if (raw.isEmpty())
        return m_device->atEnd() ? 0 : -1;
    const QByteArray utf8 = m_decoder->toUnicode(raw).toUtf8();
    // The buffer can be longer than m_end; without the cut, insert() would leave stale bytes
    // before the new ones.
    m_buffer.resize(m_end);
    m_buffer.insert(m_buffer.end(), utf8.cbegin(), utf8.cend());
    m_end = m_buffer.size();
    // The raw size, since a block may decode to no text and a 0 would pass for the end.
    return raw.size();
}

bool AsciiLineReader::refill()
{
    // Goes first, as it moves the data and lowers m_end, from which the new bytes are counted.
    dropConsumed();
    const std::size_t from = m_end;
    const qint64 read = appendFromDevice();
    if (read < 0) {
        m_status = ReadFailed;
        return false;
    }
    m_deviceAtEnd = read == 0;
    return checkNewBytes(from);
}

// Moves the bytes not yet handed out to the front and lowers the stored offsets by m_begin: with
// m_begin at 1000, a clearUpTo of 5000 becomes 4000. An offset already passed becomes npos or 0. A
// new member that holds a buffer offset has to be shifted here too.
void AsciiLineReader::dropConsumed()
{
    if (m_begin == 0)
        return;
    std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
    const auto shift = [this](Search *search) {
        search->clearUpTo = search->clearUpTo > m_begin ? search->clearUpTo - m_begin : 0;
        if (search->found != npos)
            search->found = search->found >= m_begin ? search->found - m_begin : npos;
    };
    shift(&m_lineFeed);
    shift(&m_carriageReturn);
    m_checked = m_checked > m_begin ? m_checked - m_begin : 0;
    m_end -= m_begin;
    m_begin = 0;
}

bool AsciiLineReader::checkNewBytes(std::size_t from)
{
    if (from < m_end && std::memchr(m_buffer.data() + from, 0, m_end - from)) {
        m_status = HoldsNul;
        return false;
    }
    if (!m_utf8Unproven) {
        m_checked = m_end;
        return true;
    }
    // Goes back to a sequence the last block cut off: if 1000 bytes ended in C3, m_checked stayed
    // at 999, and C3 is now checked together with the byte that follows.
    const std::size_t start = qMax(m_checked, m_begin);
    bool invalid = false;
    m_checked = start
                + validUtf8Prefix(reinterpret_cast<const unsigned char *>(m_buffer.data()) + start,
                                  m_end - start, &invalid);
    // A sequence cut off by the end of the input is broken as well.
    if (invalid || (m_deviceAtEnd && m_checked < m_end)) {
        restartAsLatin1();
        return false;
    }
    return true;
}

void AsciiLineReader::restartAsLatin1()
{
    m_device->seek(m_start);
    m_encoding = Latin1;
    // Latin-1 accepts every byte, so there is no second restart.
    m_utf8Unproven = false;
    // Left true, it would make readLine() take the emptied buffer for an empty input.
    m_deviceAtEnd = false;
    m_buffer.clear();
    m_begin = m_end = m_checked = 0;
    m_lineFeed = Search();
    m_carriageReturn = Search();
    m_consumed = 0;
    m_lines = 0;
    m_status = Restarted;
    // Without a byte-order mark the first block holds nothing to skip.
    m_started = true;
}
