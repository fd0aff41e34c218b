#include "table/AsciiNumberFormat.h"

#include <QString>
#include <QtAlgorithms>

#include <charconv>
#include <cmath>

namespace {

// More digits than any display format asks for go through the toolkit.
constexpr int MaxDigits = 50;

// Exponents of five above this exceed every 53-bit mantissa.
constexpr int MaxPowerOfFive = 23;

unsigned __int128 powerOfFive(int exponent)
{
    unsigned __int128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 5;
    return power;
}

// Whether m >= 2^twos * 5^fives, for an odd m below 2^53 and 0 <= twos <= MaxDigits + 2.
bool atLeast(quint64 m, int twos, int fives)
{
    if (fives >= 0) {
        if (fives > MaxPowerOfFive)
            return false;
        return (unsigned __int128)m >= (powerOfFive(fives) << twos);
    }
    // m * 5^-fives >= 2^twos
    if (-fives > MaxPowerOfFive)
        return true;
    return (unsigned __int128)m * powerOfFive(-fives) >= (unsigned __int128)1 << twos;
}

// Whether rounding |x| = m * 2^e (m odd) to \a decimals digits after the first significant
// one meets an exact half. The rounding digit sits at 10^(E - decimals), E the decimal
// exponent of x; x / 10^(E - decimals) is an odd number of halves only when
// E = e + decimals + 1, and then, above the rounding digit, when 5^(E - decimals) divides m.
bool halfAtSignificantDigit(quint64 m, int e, int decimals)
{
    const int exponent = e + decimals + 1;
    // 10^E <= x < 10^(E + 1), that is 2^(decimals+1) * 5^E <= m < 2^(decimals+2) * 5^(E+1).
    if (!atLeast(m, decimals + 1, exponent) || atLeast(m, decimals + 2, exponent + 1))
        return false;
    const int above = exponent - decimals;
    if (above <= 0)
        return true;
    return above <= MaxPowerOfFive && (unsigned __int128)m % powerOfFive(above) == 0;
}

bool isExactHalf(double value, char format, int digits)
{
    // Zero has no odd mantissa to shift down to.
    if (value == 0)
        return false;
    int binaryExponent;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    const auto mantissa = quint64(std::ldexp(fraction, 53));
    const int zeros = int(qCountTrailingZeroBits(mantissa));
    const quint64 m = mantissa >> zeros;
    const int e = binaryExponent - 53 + zeros;
    switch (format) {
    case 'f':
        // x * 10^digits is an odd number of halves exactly when e = -(digits + 1).
        return e == -(digits + 1);
    case 'e':
    case 'E':
        return halfAtSignificantDigit(m, e, digits);
    default:
        return halfAtSignificantDigit(m, e, qMax(digits, 1) - 1);
    }
}

} // namespace

AsciiNumberFormat::AsciiNumberFormat(const QLocale &locale) : m_locale(locale)
{
    const QLocale::NumberOptions options = locale.numberOptions();
    const bool cSymbols =
        locale.decimalPoint() == QLatin1Char('.') && locale.zeroDigit() == QLatin1Char('0')
        && locale.negativeSign() == QLatin1Char('-') && locale.positiveSign() == QLatin1Char('+')
        && locale.exponential() == QLatin1Char('e')
        && !(options
             & (QLocale::OmitLeadingZeroInExponent | QLocale::IncludeTrailingZeroesAfterDot));
    const ushort group = locale.groupSeparator().unicode();
    const bool grouped = !(options & QLocale::OmitGroupSeparator);
    m_serves =
        cSymbols && (!grouped || (group < 0x80 && group > ' ' && !QChar(group).isLetterOrNumber()));
    if (m_serves && grouped)
        m_group = char(group);
}

bool AsciiNumberFormat::servesLocale() const
{
    return m_serves;
}

void AsciiNumberFormat::append(double value, char format, int digits, std::string *out) const
{
    const bool known =
        format == 'e' || format == 'E' || format == 'f' || format == 'g' || format == 'G';
    if (value == 0)
        value = 0.0; // the toolkit writes no sign for a zero
    char text[400];
    std::to_chars_result result{text, std::errc::invalid_argument};
    if (m_serves && known && std::isfinite(value) && digits >= 0 && digits <= MaxDigits
        && !isExactHalf(value, format, digits)) {
        const std::chars_format style = format == 'f' ? std::chars_format::fixed
                                        : format == 'e' || format == 'E'
                                            ? std::chars_format::scientific
                                            : std::chars_format::general;
        result = std::to_chars(text, text + sizeof text, value, style, digits);
    }
    if (result.ec != std::errc()) {
        out->append(m_locale.toString(value, format, digits).toLatin1().constData());
        return;
    }
    if (format == 'E' || format == 'G') {
        for (char *c = text; c != result.ptr; ++c) {
            if (*c == 'e')
                *c = 'E';
        }
    }
    if (m_group)
        appendGrouped(text, result.ptr, out);
    else
        out->append(text, std::size_t(result.ptr - text));
}

void AsciiNumberFormat::appendGrouped(const char *text, const char *end, std::string *out) const
{
    const char *digits = text + (*text == '-' ? 1 : 0);
    const char *integerEnd = digits;
    while (integerEnd != end && *integerEnd >= '0' && *integerEnd <= '9')
        ++integerEnd;
    out->append(text, std::size_t(digits - text));
    // A separator before every group of three digits that ends the integer part.
    for (const char *c = digits; c != integerEnd; ++c) {
        if (c != digits && (integerEnd - c) % 3 == 0)
            *out += m_group;
        *out += *c;
    }
    out->append(integerEnd, std::size_t(end - integerEnd));
}
