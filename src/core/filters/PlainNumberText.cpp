#include "core/filters/PlainNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Longer texts are no plain numbers the columns write; the locale reads them.
constexpr int longestText = 64;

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

//! Whether \a value may lie halfway between the two nearest texts of \a digits digits after
//! the point in \a style: the standard library rounds such a value to an even digit, the
//! locale away from zero. With extraDigits digits more the remainder reads 5 and zeros.
bool mayBeHalfway(double value, std::chars_format style, int digits)
{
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
    // The locale's own ways with zero (its sign), infinities and NaN stay its own.
    if (!std::isfinite(value) || value == 0.0 || digits < 0 || digits > 16
        || (format == 'g' && digits == 0))
        return false;
    std::chars_format style = std::chars_format::general;
    switch (format) {
    case 'e':
        style = std::chars_format::scientific;
        break;
    case 'f':
        // Large numbers in full take more room than the buffer has.
        if (std::fabs(value) >= 1e17)
            return false;
        style = std::chars_format::fixed;
        break;
    case 'g':
        break;
    default:
        return false;
    }
    // The digits of 'g' count from the first, those of the others from the point.
    if (style == std::chars_format::general
            ? mayBeHalfway(value, std::chars_format::scientific, digits - 1)
            : mayBeHalfway(value, style, digits))
        return false;
    char buffer[longestText];
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, value, style, digits);
    if (end.ec != std::errc())
        return false;
    *text = QString::fromLatin1(buffer, int(end.ptr - buffer));
    return true;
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
    if (!hasPlainShape(buffer, length))
        return false;
    double number = 0.0;
    const std::from_chars_result end = std::from_chars(buffer, buffer + length, number);
    if (end.ec != std::errc() || end.ptr != buffer + length)
        return false;
    // Values too small for a normal double, zeros written with other digits and the zero of
    // negative sign are read by the locale, whose answers there are its own.
    if (number == 0.0 ? hasNonZeroDigit(buffer, length) || std::signbit(number)
                      : !std::isnormal(number))
        return false;
    *value = number;
    return true;
}
