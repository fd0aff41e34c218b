#ifndef DATETIME2STRINGFILTER_H
#define DATETIME2STRINGFILTER_H

#include "core/filters/ConversionFilter.h"
#include "core/filters/DateConversion.h"

/**
 * \brief Shows date-times as text in a format, such as "MMMM" for month names.
 *
 * A time without a date is shown on 1900-01-01; an invalid date-time as empty text. The
 * format changes only through undo commands, each followed by formatChanged() and told to
 * the column the filter belongs to through AbstractAspect::childDisplayChanged().
 */
class DateTime2StringFilter : public ConversionFilter<Kelvaro::TypeQDateTime, Kelvaro::TypeQString>
{
    Q_OBJECT

public:
    explicit DateTime2StringFilter(const QString &format = DateConversion::defaultFormat());

    QString format() const;
    void setFormat(const QString &format);

    QString textAt(int row) const override;
    void writeExtraAttributes(QXmlStreamWriter *writer) const override;

signals:
    void formatChanged();

protected:
    void readExtraAttributes(const QXmlStreamAttributes &attributes,
                             XmlStreamReader *reader) override;

private:
    friend class DateTime2StringFilterSetFormatCmd;
    void applyFormat(const QString &format);

    QString m_format;
};

#endif // DATETIME2STRINGFILTER_H
