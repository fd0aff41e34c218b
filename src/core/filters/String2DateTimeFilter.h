#ifndef STRING2DATETIMEFILTER_H
#define STRING2DATETIMEFILTER_H

#include "core/filters/AbstractString2DateTimeFilter.h"
#include "core/filters/DateConversion.h"

/**
 * \brief Reads date-times from text: with its own format first, then with a list of common
 * date and time notations.
 *
 * A time without a date falls on 1900-01-01, a date without a time at midnight. Text that
 * reads as neither gives an invalid date-time and an invalid row.
 */
class String2DateTimeFilter : public AbstractString2DateTimeFilter
{
    Q_OBJECT

public:
    explicit String2DateTimeFilter(const QString &format = DateConversion::defaultFormat());

    QString format() const;
    void setFormat(const QString &format);

    void writeExtraAttributes(QXmlStreamWriter *writer) const override;

signals:
    void formatChanged();

protected:
    QDateTime readDateTime(const QString &text) const override;
    void readExtraAttributes(const QXmlStreamAttributes &attributes,
                             XmlStreamReader *reader) override;

private:
    friend class String2DateTimeFilterSetFormatCmd;
    void applyFormat(const QString &format);

    QString m_format;
};

#endif // STRING2DATETIMEFILTER_H
