/*
 * Converts text cells to doubles along two paths that have to agree: valueAt() and isInvalidAt()
 * parse one input row per call, numbers() a whole column of texts in one pass. Both try a quick
 * reader first and leave what it declines to QLocale, whose verdict then decides whether the row
 * is invalid.
 */
#include "core/filters/String2DoubleFilter.h"

#include "core/column/AbstractColumn.h"
#include "core/filters/LocaleNumberText.h"
#include "core/filters/PlainNumberText.h"

String2DoubleFilter::String2DoubleFilter() = default;

void String2DoubleFilter::setNumericLocale(const QLocale &locale)
{
    m_numericLocale = locale;
    // Without this, locale() would go on returning the default and the new locale would have no
    // effect.
    m_useDefaultLocale = false;
}

QLocale String2DoubleFilter::numericLocale() const
{
    return m_numericLocale;
}

void String2DoubleFilter::setUseDefaultLocale(bool use)
{
    m_useDefaultLocale = use;
}

bool String2DoubleFilter::useDefaultLocale() const
{
    return m_useDefaultLocale;
}

QLocale String2DoubleFilter::locale() const
{
    // A newly made QLocale() is the application's default at this moment, so later changes of the
    // default are followed.
    return m_useDefaultLocale ? QLocale() : m_numericLocale;
}

double String2DoubleFilter::parse(int row, bool *ok) const
{
    // The input is not checked here; callers do that first.
    return parse(input(0)->textAt(row), locale(), ok);
}

double String2DoubleFilter::parse(const QString &text, const QLocale &locale, bool *ok) const
{
    double value = 0.0;
    // A false from read() means only that it declines; the text may still be a number to the
    // locale.
    if (PlainNumberText::isPlain(locale) && PlainNumberText::read(text, &value)) {
        *ok = true;
        return value;
    }
    return locale.toDouble(text, ok);
}

QVector<double> String2DoubleFilter::numbers(const QVector<QString> &texts,
                                             QList<Interval<int>> *invalid) const
{
    const QLocale numbers = locale();
    const LocaleNumberText symbols(numbers);
    // The elements start at 0.0, so invalid rows need no write to match valueAt().
    QVector<double> result(texts.size());
    for (int row = 0; row < texts.size(); ++row) {
        double value = 0.0;
        bool ok = symbols.read(texts.at(row), &value);
        if (!ok)
            value = numbers.toDouble(texts.at(row), &ok);
        if (ok) {
            result[row] = value;
        } else if (!invalid->isEmpty() && invalid->last().end() == row - 1) {
            // Neighbouring bad rows share an interval: bad rows 2, 3 and 5 give 2 to 3 and 5 to 5.
            // The list is not cleared first, so it should come in empty.
            invalid->last().setEnd(row);
        } else {
            *invalid << Interval<int>(row, row);
        }
    }
    return result;
}

double String2DoubleFilter::valueAt(int row) const
{
    if (!input(0))
        return 0.0;
    bool ok = false;
    const double value = parse(row, &ok);
    // A failed parse can return something other than zero, such as infinity on overflow, hence the
    // test.
    return ok ? value : 0.0;
}

bool String2DoubleFilter::isInvalidAt(int row) const
{
    if (!input(0))
        return false;
    bool ok = false;
    parse(row, &ok);
    return !ok;
}

bool String2DoubleFilter::isInvalid(const Interval<int> &i) const
{
    return noRowConverts(i);
}

QList<Interval<int>> String2DoubleFilter::invalidIntervals() const
{
    return nonConvertingRuns();
}
