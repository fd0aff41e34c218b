#include "core/filters/PlainNumberText.h"

#include <QtAlgorithms>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int longestText = PlainNumberText::longestText;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

//! The digits that start at \a at, up to \a end; \a at moves past them.
int skipDigits(const char *&at, const char *end)
{
    const char *start = at;
    while (at < end && isDigit(*at))
        ++at;
    return int(at - start);
}

//! Whether the \a length characters at \a text have the one shape read() takes.
bool hasPlainShape(const char *text, int length)
{
    const char *at = text;
    const char *end = text + length;
    if (at < end && *at == '-')
        ++at;
    if (skipDigits(at, end) == 0)
        return false;
    if (at < end && *at == '.') {
        ++at;
        if (skipDigits(at, end) == 0)
            return false;
    }
    if (at < end && *at == 'e') {
        ++at;
        if (at < end && (*at == '+' || *at == '-'))
            ++at;
        if (skipDigits(at, end) == 0)
            return false;
    }
    return at == end;
}

//! Whether the mantissa of the plain number \a text has a digit other than 0.
bool hasNonZeroDigit(const char *text, int length)
{
    for (int k = 0; k < length && text[k] != 'e'; ++k) {
        if (text[k] >= '1' && text[k] <= '9')
            return true;
    }
    return false;
}

// Digits written beyond those asked for, to tell a value halfway between two texts.
constexpr int extraDigits = 20;

//! The power of two of the lowest bit set in the finite, non-zero \a value.
int lowestBitExponent(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = int((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased != 0)
        mantissa |= std::uint64_t(1) << 52;
    return (biased != 0 ? biased - 1075 : -1074) + int(qCountTrailingZeroBits(mantissa));
}

//! Whether \a value has bits fine enough to lie halfway between two texts: a value halfway
//! between texts of \a digits digits after the point at the decimal exponent E is an odd
//! multiple of 10^(E - digits) / 2, whose lowest bit lies at 2^(E - digits - 1) or above.
//! Most values have bits far below that and need no closer look.
bool mayBeHalfwayByBits(double value, std::chars_format style, int digits)
{
    int exponent = 0;
    if (style == std::chars_format::scientific) {
        // A decimal exponent no larger than the value's, from its power of two.
        exponent = int(std::floor(std::ilogb(value) * 0.30102999566398120)) - 1;
    }
    return lowestBitExponent(value) >= exponent - digits - 1;
}

//! Whether \a value may lie halfway between the two nearest texts of \a digits digits after
//! the point in \a style: the standard library rounds such a value to an even digit, the
//! locale away from zero. With extraDigits digits more the remainder reads 5 and zeros.
bool mayBeHalfway(double value, std::chars_format style, int digits)
{
    if (!mayBeHalfwayByBits(value, style, digits))
        return false;
    char buffer[2 * longestText];
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, value, style, digits + extraDigits);
    if (end.ec != std::errc())
        return true;
    const char *stop = end.ptr;
    if (style == std::chars_format::scientific) {
        while (stop > buffer && *(stop - 1) != 'e')
            --stop;
        --stop;
    }
    const char *extra = stop - extraDigits;
    if (extra < buffer || *extra != '5')
        return false;
    return std::all_of(extra + 1, stop, [](char c) { return c == '0'; });
}

} // namespace

bool PlainNumberText::isPlain(const QLocale &locale)
{
    return locale.language() == QLocale::C && locale.numberOptions() == QLocale::OmitGroupSeparator;
}

bool PlainNumberText::write(double value, char format, int digits, QString *text)
{
    char buffer[longestText];
    const int length = writeLatin1(value, format, digits, buffer);
    if (length == 0)
        return false;
    *text = QString::fromLatin1(buffer, length);
    return true;
}

int PlainNumberText::writeLatin1(double value, char format, int digits, char *buffer)
{
    // The locale's own ways with zero (its sign), infinities and NaN stay its own.
    if (!std::isfinite(value) || value == 0.0 || digits < 0 || digits > 16
        || (format == 'g' && digits == 0))
        return 0;
    std::chars_format style = std::chars_format::general;
    switch (format) {
    case 'e':
        style = std::chars_format::scientific;
        break;
    case 'f':
        // Large numbers in full take more room than the buffer has.
        if (std::fabs(value) >= 1e17)
            return 0;
        style = std::chars_format::fixed;
        break;
    case 'g':
        break;
    default:
        return 0;
    }
    // The digits of 'g' count from the first, those of the others from the point.
    if (style == std::chars_format::general
            ? mayBeHalfway(value, std::chars_format::scientific, digits - 1)
            : mayBeHalfway(value, style, digits))
        return 0;
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + longestText, value, style, digits);
    if (end.ec != std::errc())
        return 0;
    return int(end.ptr - buffer);
}

bool PlainNumberText::read(const QString &text, double *value)
{
    const int length = text.size();
    if (length == 0 || length > longestText)
        return false;
    char buffer[longestText];
    const QChar *characters = text.constData();
    for (int k = 0; k < length; ++k) {
        const ushort c = characters[k].unicode();
        if (c > 127)
            return false;
        buffer[k] = char(c);
    }
    return readLatin1(buffer, length, value);
}

bool PlainNumberText::readLatin1(const char *text, int length, double *value)
{
    if (!hasPlainShape(text, length))
        return false;
    double number = 0.0;
    const std::from_chars_result end = std::from_chars(text, text + length, number);
    if (end.ec != std::errc() || end.ptr != text + length)
        return false;
    // Values too small for a normal double, zeros written with other digits and the zero of
    // negative sign are read by the locale, whose answers there are its own.
    if (number == 0.0 ? hasNonZeroDigit(text, length) || std::signbit(number)
                      : !std::isnormal(number))
        return false;
    *value = number;
    return true;
}
