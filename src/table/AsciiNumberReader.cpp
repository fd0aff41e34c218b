#include "table/AsciiNumberReader.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

char asciiOf(QChar character)
{
    return character.unicode() < 0x80 ? char(character.unicode()) : '\0';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiSpace(char c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isAscii(std::string_view text)
{
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the comparison
        // without the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

std::string_view trimmedAscii(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the C library may read \a text as it stands: a digit or point comes first, after
// at most one sign.
bool startsLikeCNumber(std::string_view text)
{
    // The text must not be empty, which read() ensures. Asking for a digit or point keeps "inf"
    // and "nan", which std::from_chars would accept, for readCForm.
    std::size_t first = text.front() == '+' || text.front() == '-' ? 1 : 0;
    return first < text.size() && (isDigit(text[first]) || text[first] == '.');
}

// Reads a field that is a number in C form without group separators, as most fields are,
// in place.
bool readPlainC(std::string_view field, double *value)
{
    if (!startsLikeCNumber(field))
        return false;
    // std::from_chars takes a leading minus but no plus.
    const char *begin = field.data() + (field.front() == '+' ? 1 : 0);
    const char *end = field.data() + field.size();
    double number;
    const std::from_chars_result result = std::from_chars(begin, end, number);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    *value = number;
    return true;
}

// Reads the C form of a number as the toolkit does.
bool readCForm(std::string_view field, double *value)
{
    if (field == "nan") {
        *value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (field == "inf" || field == "+inf" || field == "-inf") {
        *value = field.front() == '-' ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    // Only an exponent may remain as a letter; otherwise std::from_chars would also accept
    // "infinity" or "-nan".
    for (const char c : field) {
        if (c >= 'a' && c <= 'z' && c != 'e')
            return false;
    }
    const char *begin = field.data();
    const char *end = begin + field.size();
    if (begin < end && *begin == '+') {
        ++begin;
        // Without this, "+-5" would read as -5 once its plus is skipped.
        if (begin == end || *begin == '+' || *begin == '-')
            return false;
    }
    double number;
    const std::from_chars_result result = std::from_chars(begin, end, number);
    // Numbers beyond the range of doubles, or so small that they would read as 0, are no
    // numbers here, as for the toolkit.
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    *value = number;
    return true;
}

} // namespace

AsciiNumberReader::Symbols::Symbols(const QLocale &locale)
    : locale(locale),
      decimal(asciiOf(locale.decimalPoint())),
      group(asciiOf(locale.groupSeparator())),
      minus(asciiOf(locale.negativeSign())),
      plus(asciiOf(locale.positiveSign())),
      exponential(asciiOf(locale.exponential())),
      blankGroups(locale.groupSeparator() == QChar(0xA0)
                  || locale.groupSeparator() == QChar(0x202F))
{
    const QLocale::NumberOptions unhandled =
        QLocale::RejectLeadingZeroInExponent | QLocale::RejectTrailingZeroesAfterDot;
    asciiReadable = locale.zeroDigit() == QLatin1Char('0') && !(locale.numberOptions() & unhandled);
    plainC = asciiReadable && decimal == '.' && exponential == 'e';
}

AsciiNumberReader::AsciiNumberReader(const QLocale &locale)
{
    // The chosen locale comes first, as read() relies on for its shortcut; a locale equal to an
    // earlier one is left out, since it could only fail again.
    for (const QLocale &candidate : {locale, QLocale(), QLocale::c()}) {
        bool known = false;
        for (const Symbols &symbols : qAsConst(m_locales))
            known = known || symbols.locale == candidate;
        if (!known)
            m_locales.append(Symbols(candidate));
    }
}

bool AsciiNumberReader::read(std::string_view field, AsciiLineReader::Encoding encoding,
                             double *value)
{
    field = trimmedAscii(field);
    if (field.empty())
        return false;
    if (m_locales.first().plainC && readPlainC(field, value))
        return true;
    if (isAscii(field)) {
        // Order matters: with a decimal comma and a point between groups, "1.234" reads as 1234
        // and no later locale is asked, while "1.5" breaks the grouping rule and goes on to the
        // next.
        for (const Symbols &symbols : qAsConst(m_locales)) {
            if (readAscii(symbols, field, value))
                return true;
        }
        return false;
    }
    // Symbols outside ASCII, such as a no-break space between groups, are left to each locale's
    // own reading.
    const QString text = AsciiLineReader::toText(field, encoding);
    for (const Symbols &symbols : qAsConst(m_locales)) {
        bool ok = false;
        const double number = symbols.locale.toDouble(text, &ok);
        if (ok) {
            *value = number;
            return true;
        }
    }
    return false;
}

bool AsciiNumberReader::readAscii(const Symbols &symbols, std::string_view field, double *value)
{
    if (!symbols.asciiReadable) {
        bool ok = false;
        const double number =
            symbols.locale.toDouble(QString::fromLatin1(field.data(), int(field.size())), &ok);
        if (ok)
            *value = number;
        return ok;
    }
    // A failed plain reading is not final: "1,234.5" stops at the comma there and then goes
    // through toCForm.
    return (symbols.plainC && readPlainC(field, value))
           || (toCForm(symbols, field) && readCForm(m_cForm, value));
}

bool AsciiNumberReader::toCForm(const Symbols &symbols, std::string_view field)
{
    const bool groupsAllowed = !(symbols.locale.numberOptions() & QLocale::RejectGroupSeparator);
    const char upperExponential = symbols.exponential >= 'a' && symbols.exponential <= 'z'
                                      ? char(symbols.exponential - 'a' + 'A')
                                      : symbols.exponential;
    m_cForm.clear();
    // These are positions in the field, not in m_cForm, which gets shorter with each dropped
    // separator; -1 means none is pending or seen.
    int point = -1;
    int exponent = -1;
    int firstDigit = -1;
    int lastGroup = -1;
    const int size = int(field.size());
    for (int i = 0; i < size; ++i) {
        const char in = field[i];
        char out;
        if (isDigit(in))
            out = in;
        else if (in == symbols.plus || in == '+')
            out = '+';
        else if (in == symbols.minus || in == '-')
            out = '-';
        else if (in == symbols.decimal)
            out = '.';
        else if (in == symbols.group || (symbols.blankGroups && in == ' '))
            out = ',';
        else if (symbols.exponential && (in == symbols.exponential || in == upperExponential))
            out = 'e';
        else if (in >= 'A' && in <= 'Z')
            out = char(in - 'A' + 'a'); // letters may spell "inf" or "nan"
        else if (in >= 'a' && in <= 'z')
            out = in;
        else
            return false;

        if (out == '.') {
            if (point != -1 || exponent != -1)
                return false;
            point = i;
        } else if (out == 'e') {
            // A second exponent passes here, but std::from_chars stops in front of it and
            // readCForm then refuses the field.
            exponent = i;
        }
        if (out == ',') {
            // A group separator stands only between groups of three digits before the point.
            if (!groupsAllowed || point != -1 || exponent != -1)
                return false;
            // In "1,234,567" the first separator follows one digit and the second stands 4 places
            // after it; "1234,567" fails with four digits in front.
            if (lastGroup != -1 ? i - lastGroup != 4 : firstDigit == -1 || i - firstDigit > 3)
                return false;
            lastGroup = i;
            continue;
        }
        if (firstDigit == -1 && isDigit(out)) {
            firstDigit = i;
        } else if (out == '.' || out == 'e') {
            // A point or exponent must close the last group: in "1,234.5" they stand at 1 and 5.
            // Resetting lastGroup then keeps the final check from measuring to the end of the
            // field.
            if (lastGroup != -1 && i - lastGroup != 4)
                return false;
            lastGroup = -1;
        }
        m_cForm += out;
    }
    // Without a point or exponent, the last group must end the field, so "1,23" is refused.
    return lastGroup == -1 || size - lastGroup == 4;
}
