#ifndef PDFDOCUMENTINFO_H
#define PDFDOCUMENTINFO_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTextCodec>

// Reads what a test asks of a PDF file as a PDF reader finds it: the entries of the document
// information dictionary that the trailer names, with their strings decoded (escapes, octal
// codes, hexadecimal strings and the UTF-16 byte order mark), the page count of the page
// tree and the size of the first page. Enough for uncompressed object dictionaries, as the toolkit writes them.
class PdfDocumentInfo
{
public:
    explicit PdfDocumentInfo(const QString &fileName)
    {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly))
            m_data = file.readAll();
    }

    bool isPdf() const { return m_data.startsWith("%PDF-"); }

    // An entry of the information dictionary; null when there is none.
    QString info(const QByteArray &key) const
    {
        const int trailer = m_data.lastIndexOf("trailer");
        if (trailer < 0)
            return QString();
        const auto ref = QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+(\\d+)\\s+R"))
                             .match(QString::fromLatin1(m_data.mid(trailer)));
        if (!ref.hasMatch())
            return QString();
        const QByteArray dictionary =
            object(ref.captured(1).toLatin1() + ' ' + ref.captured(2).toLatin1());
        const int at = dictionary.indexOf('/' + key);
        if (at < 0)
            return QString();
        int i = at + key.size() + 1;
        while (i < dictionary.size() && isspace(uchar(dictionary.at(i))))
            ++i;
        if (i >= dictionary.size())
            return QString();
        if (dictionary.at(i) == '(')
            return decode(literal(dictionary, i + 1));
        if (dictionary.at(i) == '<') {
            const int end = dictionary.indexOf('>', i);
            return decode(QByteArray::fromHex(dictionary.mid(i + 1, end - i - 1)));
        }
        return QString();
    }

    // The page count of the root page tree; -1 when there is none.
    int pageCount() const
    {
        const int tree = m_data.indexOf("/Type /Pages");
        const int count = tree < 0 ? -1 : m_data.indexOf("/Count", tree);
        if (count < 0 || count > m_data.indexOf(">>", tree))
            return -1;
        bool ok = false;
        const int pages = m_data.mid(count + 6, 12).simplified().split(' ').value(0).toInt(&ok);
        return ok ? pages : -1;
    }

    // The width and height of the first page's media box, in points; invalid without one.
    QSizeF pageSize() const
    {
        const QByteArray key("/MediaBox [");
        const int start = m_data.indexOf(key);
        if (start < 0)
            return QSizeF();
        const int end = m_data.indexOf(']', start);
        const QList<QByteArray> box =
            m_data.mid(start + key.size(), end - start - key.size()).simplified().split(' ');
        return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : QSizeF();
    }

private:
    QByteArray object(const QByteArray &reference) const
    {
        const int start = m_data.indexOf("\n" + reference + " obj");
        if (start < 0)
            return QByteArray();
        const int end = m_data.indexOf("endobj", start);
        return m_data.mid(start, end - start);
    }

    // The bytes of a literal string whose text starts at \a i, after its parenthesis.
    static QByteArray literal(const QByteArray &data, int i)
    {
        QByteArray bytes;
        int depth = 0;
        for (; i < data.size(); ++i) {
            const char c = data.at(i);
            if (c == '\\' && i + 1 < data.size()) {
                const char next = data.at(++i);
                if (next >= '0' && next <= '7') {
                    int code = 0;
                    int digits = 0;
                    while (digits < 3 && i < data.size() && data.at(i) >= '0'
                           && data.at(i) <= '7') {
                        code = code * 8 + (data.at(i++) - '0');
                        ++digits;
                    }
                    --i;
                    bytes += char(code);
                    continue;
                }
                const char *escapes = "n\nr\rt\tb\bf\f";
                char plain = next;
                for (const char *e = escapes; *e; e += 2) {
                    if (*e == next)
                        plain = e[1];
                }
                bytes += plain;
                continue;
            }
            if (c == '(')
                ++depth;
            if (c == ')' && depth-- == 0)
                break;
            bytes += c;
        }
        return bytes;
    }

    static QString decode(const QByteArray &bytes)
    {
        if (bytes.startsWith("\xfe\xff"))
            return QTextCodec::codecForName("UTF-16BE")->toUnicode(bytes.mid(2));
        return QString::fromLatin1(bytes);
    }

    QByteArray m_data;
};

#endif // PDFDOCUMENTINFO_H
