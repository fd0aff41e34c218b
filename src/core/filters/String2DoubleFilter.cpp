#include "core/filters/String2DoubleFilter.h"

#include "core/column/AbstractColumn.h"

String2DoubleFilter::String2DoubleFilter() = default;

void String2DoubleFilter::setNumericLocale(const QLocale &locale)
{
    m_numericLocale = locale;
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

Kelvaro::ColumnDataType String2DoubleFilter::dataType() const
{
    return Kelvaro::TypeDouble;
}

double String2DoubleFilter::parse(int row, bool *ok) const
{
    const QString text = input(0)->textAt(row);
    return m_useDefaultLocale ? QLocale().toDouble(text, ok) : m_numericLocale.toDouble(text, ok);
}

double String2DoubleFilter::valueAt(int row) const
{
    if (!input(0))
        return 0.0;
    bool ok = false;
    const double value = parse(row, &ok);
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

bool String2DoubleFilter::inputAcceptable(int, const AbstractColumn *source) const
{
    return source->dataType() == Kelvaro::TypeQString;
}
