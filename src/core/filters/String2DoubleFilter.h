#ifndef STRING2DOUBLEFILTER_H
#define STRING2DOUBLEFILTER_H

#include "core/Interval.h"
#include "core/filters/ConversionFilter.h"

#include <QList>
#include <QLocale>
#include <QVector>

/**
 * \brief Reads numbers from text, with the number rules of a locale.
 *
 * A row whose text is no number reads as 0.0 and is invalid, whatever the input says of it.
 * Unless told otherwise, the filter follows the application's default locale of the moment.
 */
class String2DoubleFilter : public ConversionFilter<Kelvaro::TypeQString, Kelvaro::TypeDouble>
{
    Q_OBJECT

public:
    String2DoubleFilter();

    //! Parses with \a locale from now on instead of the default locale.
    void setNumericLocale(const QLocale &locale);
    QLocale numericLocale() const;
    void setUseDefaultLocale(bool use);
    bool useDefaultLocale() const;

    double valueAt(int row) const override;
    bool isInvalidAt(int row) const override;
    bool isInvalid(const Interval<int> &i) const override;
    QList<Interval<int>> invalidIntervals() const override;
    //! What valueAt() gives for an input of \a texts, row by row, in one pass; the rows that
    //! read as no number go into \a invalid, as invalidIntervals() gives them.
    QVector<double> numbers(const QVector<QString> &texts, QList<Interval<int>> *invalid) const;

protected:
private:
    double parse(int row, bool *ok) const;
    double parse(const QString &text, const QLocale &locale, bool *ok) const;
    QLocale locale() const;

    QLocale m_numericLocale;
    bool m_useDefaultLocale = true;
};

#endif // STRING2DOUBLEFILTER_H
