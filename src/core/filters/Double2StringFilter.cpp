/*
 * Writes numbers as text, one cell at a time in textAt() or a whole column in texts(). Both end in
 * the private text(), which tries LocaleNumberText first and leaves to QLocale what that declines.
 * Format and digits are changed through undo commands that call back the apply methods, and
 * loading from XML takes the same way.
 */
#include "core/filters/Double2StringFilter.h"

#include "core/XmlStreamReader.h"
#include "core/column/AbstractColumn.h"
#include "core/filters/Double2StringFilterSetDigitsCmd.h"
#include "core/filters/Double2StringFilterSetFormatCmd.h"
#include "core/filters/LocaleNumberText.h"

#include <QLocale>
#include <QXmlStreamWriter>

namespace {

// The range the preferences offer; more digits only make texts huge without adding precision.
constexpr int maxDigits = 16;

} // namespace

Double2StringFilter::Double2StringFilter(char format, int digits)
    : m_format(format), m_digits(digits)
{ }

char Double2StringFilter::numericFormat() const
{
    return m_format;
}

int Double2StringFilter::numDigits() const
{
    return m_digits;
}

void Double2StringFilter::setNumericFormat(char format)
{
    exec(new Double2StringFilterSetFormatCmd(this, format));
}

void Double2StringFilter::setNumDigits(int digits)
{
    exec(new Double2StringFilterSetDigitsCmd(this, digits));
}

void Double2StringFilter::applyNumericFormat(const char &format)
{
    m_format = format;
    // Sent after the field is set, so that listeners reading numericFormat() or textAt() see the
    // new state.
    emit formatChanged();
    announceDisplayChange();
}

void Double2StringFilter::applyNumDigits(const int &digits)
{
    m_digits = digits;
    emit formatChanged();
    announceDisplayChange();
}

QString Double2StringFilter::textAt(int row) const
{
    const AbstractColumn *source = input(0);
    // The row is checked against the row count before the input is asked about it.
    if (!source || row >= source->rowCount() || source->isInvalidAt(row))
        return QString();
    // The default locale is fetched on each call, so a changed default shows in the next text.
    return text(source->valueAt(row), QLocale());
}

QString Double2StringFilter::text(double value, const QLocale &locale) const
{
    return text(value, locale, LocaleNumberText(locale));
}

QString Double2StringFilter::text(double value, const QLocale &locale,
                                  const LocaleNumberText &symbols) const
{
    QString written;
    // A false result means only that the quick way does not cover this locale or number, not that
    // the number has no text.
    if (symbols.write(value, m_format, m_digits, &written))
        return written;
    return locale.toString(value, m_format, m_digits);
}

QVector<QString> Double2StringFilter::texts(const QVector<double> &values,
                                            const QList<Interval<int>> &invalid) const
{
    const QLocale locale;
    // Looking up the symbols once here, rather than for each value, is what this method saves over
    // calling textAt() row by row.
    const LocaleNumberText symbols(locale);
    QVector<QString> result(values.size());
    const int rows = values.size();
    // Without rows the interval below would run from 0 to -1.
    if (rows == 0)
        return result;
    // Rows in the invalid intervals are skipped and keep the null text they were created with, as
    // textAt() gives for them.
    for (const Interval<int> &valid :
         IntervalBase<int>::difference(Interval<int>(0, rows - 1), invalid)) {
        for (int row = valid.start(); row <= valid.end(); ++row)
            result[row] = text(values.at(row), locale, symbols);
    }
    return result;
}

void Double2StringFilter::writeExtraAttributes(QXmlStreamWriter *writer) const
{
    writer->writeAttribute(QStringLiteral("format"), QString(QLatin1Char(m_format)));
    writer->writeAttribute(QStringLiteral("digits"), QString::number(m_digits));
}

void Double2StringFilter::readExtraAttributes(const QXmlStreamAttributes &attributes,
                                              XmlStreamReader *reader)
{
    const QString format = attributes.value(QStringLiteral("format")).toString();
    bool digitsOk = false;
    const int digits = attributes.value(QStringLiteral("digits")).toInt(&digitsOk);
    // Both attributes are checked before either is applied, so an error leaves the filter as it
    // was.
    if (format.size() != 1 || !digitsOk) {
        reader->raiseError(tr("missing or invalid format attribute(s)"));
        return;
    }
    setNumericFormat(format.at(0).toLatin1());
    // Digits out of range are no error: the format just read stays in force and only the digits
    // keep their former value.
    if (digits < 0 || digits > maxDigits)
        reader->raiseWarning(tr("decimal digits %1 outside 0 to %2, keeping %3")
                                 .arg(digits)
                                 .arg(maxDigits)
                                 .arg(m_digits));
    else
        setNumDigits(digits);
}
