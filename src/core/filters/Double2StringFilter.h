#ifndef DOUBLE2STRINGFILTER_H
#define DOUBLE2STRINGFILTER_H

#include "core/Interval.h"
#include "core/filters/ConversionFilter.h"

#include <QList>
#include <QLocale>
#include <QVector>

/**
 * \brief Shows numbers as text in a numeric format ('e', 'E', 'f', 'g' or 'G') with a number
 * of digits, by the application's default locale.
 *
 * Format and digits change only through undo commands; formatChanged() follows every change,
 * undo and redo included, and the column the filter belongs to hears it through
 * AbstractAspect::childDisplayChanged() to redraw its texts.
 */
class LocaleNumberText;

class Double2StringFilter : public ConversionFilter<Kelvaro::TypeDouble, Kelvaro::TypeQString>
{
    Q_OBJECT

public:
    explicit Double2StringFilter(char format = 'e', int digits = 6);

    char numericFormat() const;
    int numDigits() const;
    void setNumericFormat(char format);
    void setNumDigits(int digits);

    //! Empty text for rows the input lacks or marks invalid.
    QString textAt(int row) const override;
    //! \a value in the filter's format as \a locale writes it.
    QString text(double value, const QLocale &locale) const;
    //! What textAt() gives for an input of \a values whose rows \a invalid are invalid, row
    //! by row, in one pass.
    QVector<QString> texts(const QVector<double> &values,
                           const QList<Interval<int>> &invalid) const;
    void writeExtraAttributes(QXmlStreamWriter *writer) const override;

signals:
    void formatChanged();

protected:
    void readExtraAttributes(const QXmlStreamAttributes &attributes,
                             XmlStreamReader *reader) override;

private:
    friend class Double2StringFilterSetFormatCmd;
    friend class Double2StringFilterSetDigitsCmd;
    void applyNumericFormat(const char &format);
    void applyNumDigits(const int &digits);
    //! text() with the symbols of \a locale looked up once for many values.
    QString text(double value, const QLocale &locale, const LocaleNumberText &symbols) const;

    char m_format;
    int m_digits;
};

#endif // DOUBLE2STRINGFILTER_H
