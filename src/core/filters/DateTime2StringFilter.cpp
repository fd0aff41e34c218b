/*
 * Formats the input's date-times with one stored format string. Both setFormat() and loading from
 * XML go through an undo command, which works on the filter through applyFormat().
 */
#include "core/filters/DateTime2StringFilter.h"

#include "core/column/AbstractColumn.h"
#include "core/filters/DateTime2StringFilterSetFormatCmd.h"

#include <QXmlStreamWriter>

DateTime2StringFilter::DateTime2StringFilter(const QString &format) : m_format(format)
{ }

QString DateTime2StringFilter::format() const
{
    return m_format;
}

void DateTime2StringFilter::setFormat(const QString &format)
{
    exec(new DateTime2StringFilterSetFormatCmd(this, format));
}

void DateTime2StringFilter::applyFormat(const QString &format)
{
    m_format = format;
    // The new format is stored first, so that whoever asks for texts on this signal already gets
    // them in it.
    emit formatChanged();
    announceDisplayChange();
}

QString DateTime2StringFilter::textAt(int row) const
{
    if (!input(0))
        return QString();
    QDateTime value = input(0)->dateTimeAt(row);
    // A lone time would make the whole date-time invalid and its text empty, so it borrows a date.
    if (!value.date().isValid() && value.time().isValid())
        value = QDateTime(QDate(1900, 1, 1), value.time());
    return value.toString(m_format);
}

void DateTime2StringFilter::writeExtraAttributes(QXmlStreamWriter *writer) const
{
    writer->writeAttribute(QStringLiteral("format"), m_format);
}

void DateTime2StringFilter::readExtraAttributes(const QXmlStreamAttributes &attributes,
                                                XmlStreamReader *reader)
{
    setFormat(DateConversion::formatAttribute(attributes, reader, m_format));
}
