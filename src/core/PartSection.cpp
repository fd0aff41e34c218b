#include "core/PartSection.h"

#include "core/AbstractAspect.h"

#include <QByteArray>
#include <QIODevice>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

namespace {

constexpr int blockSize = 1024 * 1024;

QString openingLine(const QString &tag)
{
    return QLatin1Char('<') + tag + QLatin1String(">\n");
}

QString closingLines(const QString &tag, const QString &geometry)
{
    return QLatin1Char('\n') + geometry + QLatin1String("\n</") + tag + QLatin1String(">\n");
}

//! The UTF-16 code units of \a size bytes of UTF-8: one for every byte that starts a
//! character, and one more for a character beyond the basic plane.
qint64 utf16Length(const char *bytes, qint64 size)
{
    qint64 length = 0;
    for (qint64 i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        length += (byte & 0xC0) != 0x80;
        length += byte >= 0xF0;
    }
    return length;
}

//! Gathers what is written into large blocks for a target device and counts it in UTF-16
//! code units, so that the length is known once the XML is written, without reading it
//! again. The XML writer hands over many small pieces; the file gets few large writes.
class CountingDevice : public QIODevice
{
public:
    explicit CountingDevice(QIODevice *target) : m_target(target)
    {
        m_block.reserve(blockSize);
        open(QIODevice::WriteOnly);
    }

    qint64 length() const { return m_length; }
    //! Writes what is still gathered; false when the target refused anything.
    bool finish() { return writeBlock() && !m_failed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        m_block.append(data, int(size));
        m_length += utf16Length(data, size);
        if (m_block.size() >= blockSize && !writeBlock())
            return -1;
        return size;
    }

private:
    bool writeBlock()
    {
        if (!m_block.isEmpty() && m_target->write(m_block) != m_block.size())
            m_failed = true;
        m_block.resize(0);
        return !m_failed;
    }

    QIODevice *m_target;
    QByteArray m_block;
    qint64 m_length = 0;
    bool m_failed = false;
};

} // namespace

QString PartSection::toString(const QString &tag, const AbstractAspect &aspect,
                              const QString &geometry)
{
    // The XML goes straight behind the opening line and its length in front of it
    // afterwards, so the text of a large part is made once.
    const QString opening = openingLine(tag);
    QString section = opening;
    {
        QXmlStreamWriter writer(&section);
        aspect.save(&writer);
    }
    const int length = section.size() - opening.size();
    section.insert(opening.size(), QString::number(length) + QLatin1Char('\n'));
    section += closingLines(tag, geometry);
    return section;
}

bool PartSection::write(QIODevice *device, const QString &tag, const AbstractAspect &aspect,
                        const QString &geometry)
{
    QTemporaryFile xml;
    if (!xml.open()) {
        device->write(toString(tag, aspect, geometry).toUtf8());
        return true;
    }
    CountingDevice counter(&xml);
    {
        QXmlStreamWriter writer(&counter);
        aspect.save(&writer);
        // A full disk would otherwise leave a cut XML that reads as a smaller table.
        if (writer.hasError() || !counter.finish() || !xml.flush() || !xml.seek(0))
            return false;
    }
    device->write(openingLine(tag).toUtf8() + QByteArray::number(counter.length()) + '\n');
    QByteArray block(blockSize, Qt::Uninitialized);
    qint64 size = 0;
    while ((size = xml.read(block.data(), block.size())) > 0)
        device->write(block.constData(), size);
    if (size < 0)
        return false;
    device->write(closingLines(tag, geometry).toUtf8());
    return true;
}
