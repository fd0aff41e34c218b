#ifndef ASCIILINEREADER_H
#define ASCIILINEREADER_H

#include <QString>
#include <QtGlobal>

#include <memory>
#include <string_view>
#include <vector>

class QIODevice;
class QTextDecoder;

/**
 * \brief Cuts the bytes of a text device into lines, reading it in large blocks and handing
 * out each line in place.
 *
 * Lines come in UTF-8 or in Latin-1: a byte-order mark chooses the encoding (UTF-16 and
 * UTF-32 are turned into UTF-8 on the way), and a text without one is UTF-8 as long as it is
 * valid UTF-8; the first byte that is not sends the reader back to the start, now in
 * Latin-1. A line ends at a line feed, a carriage return with a line feed, a lone carriage
 * return or the end of the input; a line break at the very end opens no further line.
 */
class AsciiLineReader
{
public:
    enum Encoding { Utf8, Latin1 };

    enum Status {
        //! Lines are being handed out.
        Reading,
        AtEnd,
        //! The text is not UTF-8: the next line is the first one again, in Latin-1.
        Restarted,
        //! The input holds a NUL character, which no text file does.
        HoldsNul,
        //! A line is longer than MaxLineLength bytes.
        LineTooLong,
        ReadFailed,
    };

    //! Text files have no longer lines; a longer one means the input is no text.
    static constexpr qsizetype MaxLineLength = qsizetype(16) << 20;

    //! Reads \a device, open for reading and not sequential, from its current position.
    explicit AsciiLineReader(QIODevice *device);
    ~AsciiLineReader();
    AsciiLineReader(const AsciiLineReader &) = delete;
    AsciiLineReader &operator=(const AsciiLineReader &) = delete;

    //! The next line without its line break, valid until the next call. False when there is
    //! none; status() tells why.
    bool readLine(std::string_view *line);
    Status status() const;
    Encoding encoding() const;
    //! The bytes of the input behind the lines handed out so far; -1 when unknown.
    qint64 remainingBytes() const;
    //! The bytes of the lines handed out so far, line breaks included.
    qint64 consumedBytes() const;
    //! The lines handed out so far: the number of the last one, counted from 1.
    qint64 lineCount() const;
    //! The line break that ended the last line handed out; empty for one that the end of the
    //! input ended.
    std::string_view lineBreak() const;

    //! The text of \a bytes in \a encoding.
    static QString toText(std::string_view bytes, Encoding encoding);

private:
    //! Reads the next block behind the data held; false when the status says to stop.
    bool refill();
    bool readFirstBlock();
    //! Appends what the device gives, decoded when the input is UTF-16 or UTF-32.
    qint64 appendFromDevice();
    bool checkNewBytes(std::size_t from);
    void restartAsLatin1();
    void dropConsumed();

    //! Where to look for the next occurrence of one byte without scanning bytes twice.
    struct Search {
        std::size_t found = npos;
        std::size_t clearUpTo = 0;
    };
    std::size_t find(char byte, Search *search);

    static constexpr std::size_t npos = std::size_t(-1);

    QIODevice *m_device;
    qint64 m_start;
    std::unique_ptr<QTextDecoder> m_decoder;
    Encoding m_encoding = Utf8;
    //! True while a text without byte-order mark may still turn out not to be UTF-8.
    bool m_utf8Unproven = true;
    bool m_started = false;
    bool m_deviceAtEnd = false;
    Status m_status = Reading;

    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    //! The bytes before this offset hold no NUL and, when unproven, are valid UTF-8.
    std::size_t m_checked = 0;
    Search m_lineFeed;
    Search m_carriageReturn;

    qint64 m_skippedBytes = 0;
    qint64 m_consumed = 0;
    qint64 m_lines = 0;
    std::string_view m_lineBreak;
};

#endif // ASCIILINEREADER_H
