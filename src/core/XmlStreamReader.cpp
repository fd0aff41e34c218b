#include "core/XmlStreamReader.h"

#include <QObject>

#include <algorithm>

namespace {

//! The children read between two reports to the progress hook.
constexpr int reportedChildren = 1024;

} // namespace

XmlStreamReader::XmlStreamReader()
{
    setMessageAffixes();
}

XmlStreamReader::XmlStreamReader(QIODevice *device) : QXmlStreamReader(device)
{
    setMessageAffixes();
}

XmlStreamReader::XmlStreamReader(const QByteArray &data) : QXmlStreamReader(data)
{
    setMessageAffixes();
}

XmlStreamReader::XmlStreamReader(const QString &data) : QXmlStreamReader(data)
{
    setMessageAffixes();
}

XmlStreamReader::XmlStreamReader(const char *data) : QXmlStreamReader(data)
{
    setMessageAffixes();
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

QString XmlStreamReader::positionText() const
{
    return QObject::tr("line %1, column %2: ").arg(lineNumber()).arg(columnNumber());
}

QString XmlStreamReader::errorText(const QString &message) const
{
    return m_errorPrefix + positionText() + message + m_errorPostfix;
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
                                        const QString &unknownWarning)
{
    while (!atEnd()) {
        readNext();
        if (isEndElement())
            break;
        if (!isStartElement())
            continue;
        const QStringRef element = name();
        const auto reader =
            std::find_if(readers.begin(), readers.end(),
                         [&element](const ElementReader &r) { return element == r.name; });
        bool ok = true;
        if (reader != readers.end()) {
            ok = reader->read();
        } else {
            raiseWarning(unknownWarning.arg(element));
            ok = skipToEndElement();
        }
        if (!ok)
            return false;
        // A hook hears of every so many children, which is cheap beside reading them.
        if (m_progress && ++m_unreported == reportedChildren) {
            m_unreported = 0;
            if (!goesOn(characterOffset(), m_characters))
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
