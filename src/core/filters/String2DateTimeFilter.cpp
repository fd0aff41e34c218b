/*
 * Turns text into date-times in two stages: the filter's own format has to fit the whole text,
 * otherwise the text is split into a date and a time part, each tried against a fixed list. A
 * change of format runs as a command that comes back through applyFormat(), which stores the
 * format and tells listeners.
 */
#include "core/filters/String2DateTimeFilter.h"

#include "core/filters/String2DateTimeFilterSetFormatCmd.h"

#include <QStringList>
#include <QXmlStreamWriter>

#include <cstddef>

namespace {

// Tried in this order on text that the filter's own format does not read.
const char *const dateFormats[] = {"yyyy-M-d", "yyyy/M/d", "d/M/yyyy", "d/M/yy",
                                   "d-M-yyyy", "d-M-yy",   "d.M.yyyy", "d.M.yy",
                                   "M/yyyy",   "d.M.",     "yyyyMMdd"};
// A format has to fit the whole text: "5:30" fails with "h" and is read by "h:mm".
const char *const timeFormats[] = {"h",           "h ap",        "h:mm",      "h:mm ap", "h:mm:ss",
                                   "h:mm:ss.zzz", "h:mm:ss:zzz", "mm:ss.zzz", "hmmss"};

//! The first valid QDate or QTime that \a text reads as with one of \a formats.
template <typename T, std::size_t N>
T readFirst(const QString &text, const char *const (&formats)[N])
{
    // The first format that fits wins: "3/4/2020" fits "d/M/yyyy" and becomes 3 April, day first.
    for (const char *format : formats) {
        const T value = T::fromString(text, QLatin1String(format));
        if (value.isValid())
            return value;
    }
    return T();
}

} // namespace

String2DateTimeFilter::String2DateTimeFilter(const QString &format) : m_format(format)
{ }

QString String2DateTimeFilter::format() const
{
    return m_format;
}

void String2DateTimeFilter::setFormat(const QString &format)
{
    exec(new String2DateTimeFilterSetFormatCmd(this, format));
}

void String2DateTimeFilter::applyFormat(const QString &format)
{
    m_format = format;
    // Sent after the field is set, so a slot that calls format() gets the new value.
    emit formatChanged();
}

QDateTime String2DateTimeFilter::readDateTime(const QString &text) const
{
    if (text.isEmpty())
        return QDateTime();
    const QDateTime exact = QDateTime::fromString(text, m_format);
    if (exact.isValid())
        return exact;

    // A comma splits before blanks do, so "2020-3-4, 5:30 pm" keeps "5:30 pm" together for "h:mm
    // ap".
    QStringList parts = text.simplified().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() == 1)
        parts = parts.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Text of nothing but blanks or commas leaves no part, and at(0) below needs one.
    if (parts.isEmpty())
        return QDateTime();
    const QString dateText = parts.at(0).trimmed();
    // A lone part is tried as both: "14:30" fits no date format but reads as a time.
    const QString timeText = parts.size() >= 2 ? parts.at(1).trimmed() : dateText;

    QDate date = readFirst<QDate>(dateText, dateFormats);
    const QTime time = readFirst<QTime>(timeText, timeFormats);
    if (!date.isValid() && time.isValid())
        date = QDate(1900, 1, 1);
    if (!date.isValid())
        return QDateTime();
    // A time part that does not read counts as midnight and does not spoil the date.
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

void String2DateTimeFilter::writeExtraAttributes(QXmlStreamWriter *writer) const
{
    writer->writeAttribute(QStringLiteral("format"), m_format);
}

void String2DateTimeFilter::readExtraAttributes(const QXmlStreamAttributes &attributes,
                                                XmlStreamReader *reader)
{
    setFormat(DateConversion::formatAttribute(attributes, reader, m_format));
}
