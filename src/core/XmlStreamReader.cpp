#include "core/XmlStreamReader.h"

#include "core/CellRunScanner.h"

#include <QIODevice>
#include <QObject>
#include <QStringView>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <cstring>

namespace {

//! The children read between two reports to the progress hook.
constexpr int reportedChildren = 1024;
//! The blocks in which a device is read.
constexpr qint64 deviceBlock = 1 << 20;
//! The pieces in which a text stream is read: large, as the scanner ends a run of cells with
//! each block and every run costs its own storage, yet far below the whole text. Measured on
//! a large worksheet, pieces of 2^16 units took a fifth longer, and of 2^20 no less.
constexpr qint64 streamPiece = 1 << 18;

//! Appends \a text to \a out in UTF-8. ASCII, nearly all of a document, is narrowed in place:
//! a section hands its lines one by one, and an encoded copy of each, made and freed, cost as
//! much as scanning its cells.
void appendUtf8(QByteArray *out, QStringView text)
{
    const QChar *const units = text.data();
    const qsizetype size = text.size();
    const qsizetype at = out->size();
    out->resize(at + size);
    char *const bytes = out->data() + at;
    // One pass narrows and tells whether there was more than ASCII: the text is read from
    // memory once.
    char16_t all = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i].unicode();
        all |= unit;
        bytes[i] = char(unit);
    }
    if (all >= 0x80) {
        out->resize(at);
        out->append(text.toUtf8());
    }
}

//! Whether the document that starts with \a start is in UTF-8, the one encoding the scanner
//! reads: by its byte order mark, its declaration, or the lack of both.
bool isUtf8(const QByteArray &start)
{
    if (start.startsWith("\xEF\xBB\xBF"))
        return true;
    if (start.size() < 2 || start.left(2).contains('\0') || start.startsWith("\xFE\xFF")
        || start.startsWith("\xFF\xFE"))
        return false;
    if (!start.startsWith("<?xml"))
        return true;
    const int declarationEnd = start.indexOf("?>");
    if (declarationEnd < 0)
        return false;
    const QByteArray declaration = start.left(declarationEnd);
    const int encoding = declaration.indexOf("encoding");
    if (encoding < 0)
        return true;
    const QByteArray named = declaration.mid(encoding + 8)
                                 .replace('=', ' ')
                                 .replace('"', ' ')
                                 .replace('\'', ' ')
                                 .trimmed()
                                 .toLower();
    return named == "utf-8" || named == "utf8";
}

//! The number by which text codecs know UTF-8.
constexpr int utf8Mib = 106;

//! Whether \a bytes are all ASCII.
bool isAscii(const QByteArray &bytes)
{
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

//! The line feeds of \a utf8.
qint64 lineFeedsIn(const QByteArray &utf8)
{
    qint64 count = 0;
    const char *const end = utf8.constData() + utf8.size();
    for (const char *p = utf8.constData();
         (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))); ++p)
        ++count;
    return count;
}

} // namespace

XmlStreamReader::XmlStreamReader()
{
    setMessageAffixes();
}

XmlStreamReader::XmlStreamReader(QIODevice *device)
{
    setMessageAffixes();
    setDevice(device);
}

XmlStreamReader::XmlStreamReader(const QByteArray &data)
{
    setMessageAffixes();
    if (isUtf8(data.left(256)))
        feed(data, true);
    else
        QXmlStreamReader::addData(data);
}

XmlStreamReader::XmlStreamReader(const QString &data)
{
    setMessageAffixes();
    addData(data);
}

XmlStreamReader::XmlStreamReader(const char *data) : XmlStreamReader(QByteArray(data))
{ }

XmlStreamReader::~XmlStreamReader() = default;

void XmlStreamReader::setDevice(QIODevice *device)
{
    // A stream that cannot be read ahead is left to the base reader as it comes.
    if (!device || device->isSequential() || !isUtf8(device->peek(256))) {
        QXmlStreamReader::setDevice(device);
        return;
    }
    for (qint64 done = 0;;) {
        const QByteArray block = device->read(deviceBlock);
        done += block.size();
        const bool last = device->atEnd() || block.isEmpty();
        feed(block, last);
        if (last || (m_progress && !goesOn(done, m_characters)))
            return;
    }
}

void XmlStreamReader::addData(const QString &data)
{
    addPieces({QStringView(data)});
}

void XmlStreamReader::addLines(const QStringList &lines)
{
    static const QString lineFeed(QLatin1Char('\n'));
    std::vector<QStringView> pieces;
    for (const QString &line : lines) {
        if (!pieces.empty())
            pieces.emplace_back(lineFeed);
        pieces.emplace_back(line);
    }
    addPieces(pieces);
}

qint64 XmlStreamReader::addData(QTextStream &stream, qint64 length, qint64 *lineFeeds)
{
    // Read as UTF-8, as addData() reads a text.
    QXmlStreamReader::addData(QString());
    qint64 read = 0;
    bool feeding = true;
    // Where the stream reads UTF-8 from a device that can seek, the ASCII text of the section
    // goes to the scanner as the file's own bytes, one byte a unit: decoding it to UTF-16 and
    // encoding it back cost a third of the scan. From the first block that holds anything
    // else, the stream decodes the rest, as it decodes a text.
    QIODevice *const device = stream.device();
    if (length > 0 && device && !device->isSequential() && stream.codec()
        && stream.codec()->mibEnum() == utf8Mib) {
        qint64 at = stream.pos();
        if (at >= 0 && device->seek(at)) {
            // Each block goes to the scanner up to the end of its last end tag, the rest
            // carried into the next: the scanner then holds back no cut cell that it would
            // have to copy the whole next block behind.
            QByteArray carried;
            const auto take = [&](const QByteArray &bytes) {
                if (feeding && !bytes.isEmpty()) {
                    feed(bytes, false);
                    feeding = !m_progress || goesOn(read, m_characters);
                }
            };
            while (read < length) {
                const qint64 wanted = qMin(streamPiece, length - read);
                QByteArray block = carried;
                block.resize(int(carried.size() + wanted));
                const qint64 got = device->read(block.data() + carried.size(), wanted);
                const QByteArray fresh = QByteArray::fromRawData(block.constData() + carried.size(),
                                                                 int(qMax(got, 0LL)));
                if (got <= 0 || !isAscii(fresh))
                    break;
                read += got;
                *lineFeeds += lineFeedsIn(fresh);
                at = device->pos();
                block.resize(int(carried.size() + got));
                const int endTag = read < length ? block.lastIndexOf("</") : -1;
                const int cut = endTag < 0 ? -1 : block.indexOf('>', endTag);
                carried = cut < 0 ? QByteArray() : block.mid(cut + 1);
                if (cut >= 0)
                    block.truncate(cut + 1);
                take(block);
            }
            take(carried);
            stream.seek(at);
        }
    }
    // The first half of a character of two UTF-16 units at the end of a piece waits for the
    // second, so that the character is encoded whole.
    QString held;
    while (read < length) {
        QString piece = stream.read(qMin(streamPiece, length - read));
        if (piece.isEmpty())
            break;
        read += piece.size();
        if (!held.isEmpty())
            piece.prepend(held);
        held.clear();
        if (read < length && piece.at(piece.size() - 1).isHighSurrogate()) {
            held = piece.right(1);
            piece.chop(1);
        }
        // Counted in UTF-8, where a byte of a line feed is one and the search is fast.
        const QByteArray utf8 = piece.toUtf8();
        *lineFeeds += lineFeedsIn(utf8);
        if (feeding) {
            feed(utf8, false);
            feeding = !m_progress || goesOn(read, m_characters);
        }
    }
    const QByteArray rest = held.toUtf8();
    *lineFeeds += lineFeedsIn(rest);
    if (feeding)
        feed(rest, true);
    return read;
}

void XmlStreamReader::addPieces(const std::vector<QStringView> &pieces)
{
    // A text is read as UTF-8 whatever its declaration says, as the base reader reads one.
    // It is encoded block by block: the whole of a large section in UTF-8 at once would be
    // hundreds of megabytes of fresh memory, whose first touch costs more than the scan.
    QXmlStreamReader::addData(QString());
    // A block ends once it holds a block's size, after a piece of at most that size: it is
    // made that large once, or as large as a shorter text, not grown by copies, and used
    // again for each block.
    qsizetype units = 0;
    for (const QStringView piece : pieces)
        units += piece.size();
    QByteArray block;
    block.reserve(int(qMin(units, qsizetype(2 * deviceBlock))));
    for (const QStringView piece : pieces) {
        for (qsizetype done = 0; done < piece.size();) {
            qsizetype end = qMin(piece.size(), done + qsizetype(deviceBlock));
            // A long piece, such as a matrix section on one line, is cut between two tags
            // where it can: the scanner then holds back nothing of one block that it would
            // have to copy the whole next block behind. A character of two UTF-16 units
            // stays whole.
            const qsizetype between =
                end < piece.size() ? piece.mid(done, end - done).lastIndexOf(QLatin1String("><"))
                                   : -1;
            if (between > 0)
                end = done + between + 1;
            else if (end < piece.size() && piece.at(end - 1).isHighSurrogate())
                --end;
            appendUtf8(&block, piece.mid(done, end - done));
            done = end;
            if (block.size() >= deviceBlock) {
                feed(block, false);
                // Keeps the reserved memory, which clear() would give back.
                block.resize(0);
            }
        }
    }
    feed(block, true);
}

void XmlStreamReader::feed(const QByteArray &utf8, bool last)
{
    if (!m_scanner)
        m_scanner = std::make_unique<CellRunScanner>();
    QXmlStreamReader::addData(m_scanner->scan(utf8, last));
}

CellRun *XmlStreamReader::substitutedRun()
{
    int index = 0;
    if (!m_scanner || !isComment() || !CellRunScanner::isSubstitute(text(), &index))
        return nullptr;
    std::vector<CellRun> &runs = m_scanner->runs();
    if (index >= int(runs.size()) || runs[size_t(index)].size() == 0
        || m_scanner->substitutes()[size_t(index)].line != lineNumber())
        return nullptr;
    return &runs[size_t(index)];
}

CellRun::Place XmlStreamReader::place() const
{
    CellRun::Place at{lineNumber(), columnNumber()};
    if (!m_scanner)
        return at;
    const std::vector<CellRunScanner::Substitute> &substitutes = m_scanner->substitutes();
    const auto after = std::upper_bound(
        substitutes.cbegin(), substitutes.cend(), at,
        [](const CellRun::Place &p, const CellRunScanner::Substitute &s) {
            return p.line < s.line || (p.line == s.line && p.column < s.readerColumn);
        });
    if (after != substitutes.cbegin() && std::prev(after)->line == at.line)
        at.column -= std::prev(after)->columnShift;
    return at;
}

qint64 XmlStreamReader::offset() const
{
    if (!m_scanner)
        return characterOffset();
    const std::vector<CellRunScanner::Substitute> &substitutes = m_scanner->substitutes();
    const qint64 line = lineNumber();
    const auto after =
        std::upper_bound(substitutes.cbegin(), substitutes.cend(), line,
                         [](qint64 l, const CellRunScanner::Substitute &s) { return l < s.line; });
    return characterOffset() + (after == substitutes.cbegin() ? 0 : std::prev(after)->offsetShift);
}

QStringList XmlStreamReader::warningStrings() const
{
    return m_warnings;
}

bool XmlStreamReader::hasWarnings() const
{
    return !m_warnings.isEmpty();
}

void XmlStreamReader::setMessageAffixes()
{
    m_errorPrefix = QObject::tr("XML reader error: ", "prefix for XML error messages");
    m_errorPostfix = QObject::tr(" (loading failed)", "postfix for XML error messages");
    m_warningPrefix = QObject::tr("XML reader warning: ", "prefix for XML warning messages");
    m_warningPostfix = QObject::tr("", "postfix for XML warning messages");
}

QString XmlStreamReader::positionText(const CellRun::Place &at) const
{
    return QObject::tr("line %1, column %2: ").arg(at.line).arg(at.column);
}

QString XmlStreamReader::positionText() const
{
    return positionText(place());
}

QString XmlStreamReader::errorText(const QString &message) const
{
    return errorText(place(), message);
}

QString XmlStreamReader::errorText(const CellRun::Place &at, const QString &message) const
{
    return m_errorPrefix + positionText(at) + message + m_errorPostfix;
}

void XmlStreamReader::raiseError(const QString &message)
{
    QXmlStreamReader::raiseError(errorText(message));
}

QString XmlStreamReader::errorString() const
{
    // A raised error has its place already; the base reader stays where it found its own.
    const QString message = QXmlStreamReader::errorString();
    if (error() == NoError || error() == CustomError)
        return message;
    return errorText(message);
}

void XmlStreamReader::raiseErrorAt(const CellRun::Place &place, const QString &message)
{
    QXmlStreamReader::raiseError(errorText(place, message));
}

void XmlStreamReader::raiseWarning(const QString &message)
{
    m_warnings.append(m_warningPrefix + positionText() + message + m_warningPostfix);
}

void XmlStreamReader::raiseEndError()
{
    // A document that breaks the XML rules says why; one that just stops is cut short.
    if (error() == NotWellFormedError || error() == UnexpectedElementError)
        raiseError(QXmlStreamReader::errorString());
    else if (error() != CustomError)
        raiseError(QObject::tr("unexpected end of document"));
}

bool XmlStreamReader::skipToNextTag()
{
    if (atEnd()) {
        raiseEndError();
        return false;
    }
    do {
        readNext();
    } while (!(isStartElement() || isEndElement() || atEnd()));
    if (atEnd()) {
        raiseEndError();
        return false;
    }
    return true;
}

bool XmlStreamReader::skipToEndElement()
{
    if (atEnd()) {
        raiseEndError();
        return false;
    }
    int depth = 1;
    do {
        readNext();
        if (isEndElement())
            --depth;
        else if (isStartElement())
            ++depth;
    } while (depth > 0 && !atEnd());
    if (atEnd()) {
        raiseEndError();
        return false;
    }
    return true;
}

void XmlStreamReader::setProgressHook(ProgressHook hook, qint64 characters)
{
    m_progress = std::move(hook);
    m_characters = characters;
}

bool XmlStreamReader::goesOn(qint64 done, qint64 total)
{
    if (m_cancelled)
        return false;
    if (!m_progress || m_progress(done, total))
        return true;
    m_cancelled = true;
    raiseError(QObject::tr("the reading was cancelled"));
    return false;
}

bool XmlStreamReader::readChildElements(std::initializer_list<ElementReader> readers,
                                        const QString &unknownWarning, const RunReader &runs)
{
    while (!atEnd()) {
        readNext();
        if (isEndElement())
            break;
        bool ok = true;
        int children = 1;
        if (isStartElement()) {
            const QStringRef element = name();
            const auto reader =
                std::find_if(readers.begin(), readers.end(),
                             [&element](const ElementReader &r) { return element == r.name; });
            if (reader != readers.end()) {
                ok = reader->read();
            } else {
                raiseWarning(unknownWarning.arg(element));
                ok = skipToEndElement();
            }
        } else if (CellRun *run = runs ? substitutedRun() : nullptr) {
            children = run->size();
            ok = runs(*run);
            // Taken, the run's memory goes back.
            *run = CellRun();
        } else {
            continue;
        }
        if (!ok)
            return false;
        // A hook hears of every so many children, which is cheap beside reading them.
        m_unreported += children;
        if (m_progress && m_unreported >= reportedChildren) {
            m_unreported = 0;
            if (!goesOn(offset(), m_characters))
                return false;
        }
    }
    return !hasError();
}

int XmlStreamReader::readAttributeInt(const QString &name, bool *ok)
{
    const QString text = attributes().value(namespaceUri().toString(), name).toString();
    if (text.isEmpty()) {
        if (ok)
            *ok = false;
        return 0;
    }
    return text.toInt(ok);
}

bool XmlStreamReader::readSectionSizeElement(const QString &indexName, const QString &indexError,
                                             const QString &sizeError, int *index, int *size)
{
    bool ok = false;
    *index = readAttributeInt(indexName, &ok);
    if (!ok) {
        raiseError(indexError);
        return false;
    }
    const QString text = readElementText();
    if (hasError())
        return false;
    *size = text.toInt(&ok, 10);
    if (!ok) {
        raiseError(sizeError);
        return false;
    }
    return true;
}

QString XmlStreamReader::readableText(const QString &text)
{
    auto unreadable = [](QChar c) {
        return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')
               && c != QLatin1Char('\r');
    };
    if (std::none_of(text.cbegin(), text.cend(), unreadable))
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!unreadable(c))
            result += c;
    }
    return result;
}
