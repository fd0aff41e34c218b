/*
 * Translates between the plain number text of PlainNumberText and a locale's own symbols,
 * character by character. The constructor looks the symbols up once and decides in m_applies
 * whether such a translation is unambiguous. write() starts from the plain text and puts in the
 * locale's symbols and separators; read() checks and drops separators, then has the plain text
 * parsed. Both return false for what they do not cover.
 */
#include "core/filters/LocaleNumberText.h"

#include "core/filters/PlainNumberText.h"

namespace {

constexpr int longestText = PlainNumberText::longestText;

bool isDigit(QChar c)
{
    // Only ASCII digits count, unlike QChar::isDigit(); read() relies on this when it narrows a
    // digit to char.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

LocaleNumberText::LocaleNumberText(const QLocale &locale)
    : m_locale(locale),
      m_minus(locale.negativeSign()),
      m_plus(locale.positiveSign()),
      m_point(locale.decimalPoint()),
      m_exponent(locale.exponential()),
      m_group(locale.groupSeparator())
{
    const QLocale::NumberOptions options = locale.numberOptions();
    m_grouped = !options.testFlag(QLocale::OmitGroupSeparator);
    const QChar symbols[] = {m_minus, m_plus, m_point, m_exponent, m_group};
    // read() tells symbols apart by comparison, so two equal ones, or one that is a digit or null,
    // would make a text ambiguous.
    bool distinct = true;
    for (int k = 0; k < 5; ++k) {
        for (int other = k + 1; other < 5; ++other)
            distinct = distinct && symbols[k] != symbols[other];
        distinct = distinct && !isDigit(symbols[k]) && !symbols[k].isNull();
    }
    // Digits are copied unchanged, which fits only locales that count from '0'; number options
    // other than the omitted separator are not handled here.
    m_applies = distinct && locale.zeroDigit() == QLatin1Char('0')
                && (options & ~QLocale::NumberOptions(QLocale::OmitGroupSeparator)) == 0;
}

bool LocaleNumberText::write(double value, char format, int digits, QString *text) const
{
    char plain[longestText];
    const int length = m_applies ? PlainNumberText::writeLatin1(value, format, digits, plain) : 0;
    if (length == 0)
        return false;
    // The integral digits of the mantissa take a separator before each group of three.
    int integral = 0;
    for (int k = plain[0] == '-' ? 1 : 0; k < length && plain[k] >= '0' && plain[k] <= '9'; ++k)
        ++integral;
    // Seven digits take (7 - 1) / 3 = 2 separators, three digits none.
    const int groups = m_grouped ? (integral - 1) / 3 : 0;
    QString written(length + groups, Qt::Uninitialized);
    QChar *out = written.data();
    int seen = 0;
    for (int k = 0; k < length; ++k) {
        const char c = plain[k];
        switch (c) {
        case '-':
            *out++ = m_minus;
            break;
        case '+':
            *out++ = m_plus;
            break;
        case '.':
            *out++ = m_point;
            break;
        case 'e':
            *out++ = m_exponent;
            break;
        default:
            // In 1234567 separators go in after 1 and 4 digits, where 6 and 3 remain. The bound on
            // seen keeps them out of the fraction and the exponent.
            if (groups > 0 && seen > 0 && seen < integral && (integral - seen) % 3 == 0)
                *out++ = m_group;
            ++seen;
            *out++ = QLatin1Char(c);
        }
    }
    *text = written;
    return true;
}

bool LocaleNumberText::read(const QString &text, double *value) const
{
    const int length = text.size();
    // Each character adds at most one to plain, so this bound keeps the buffer from overflowing.
    if (!m_applies || length == 0 || length > longestText)
        return false;
    char plain[longestText];
    int size = 0;
    // Where the integral digits began, and the digits since the last group separator.
    int integralStart = -1;
    int sinceGroup = -1;
    bool integral = true;
    for (int k = 0; k < length; ++k) {
        const QChar c = text.at(k);
        if (isDigit(c)) {
            if (integral && integralStart < 0)
                integralStart = k;
            // A fourth digit after a separator, as in "1,2345", ends the reading at once.
            if (sinceGroup >= 0 && integral && ++sinceGroup > 3)
                return false;
            plain[size++] = char(c.unicode());
        } else if (c == m_group) {
            // Only whole groups of three after a first one of one to three digits.
            if (!integral || integralStart < 0
                || (sinceGroup >= 0 ? sinceGroup != 3 : k - integralStart > 3))
                return false;
            sinceGroup = 0;
        } else {
            // A symbol closes the last group, which must be complete: "1,23.5" is refused.
            if (sinceGroup >= 0 && sinceGroup != 3)
                return false;
            sinceGroup = -1;
            // A leading sign leaves the integral digits still to come; a symbol after them ends
            // them, so later separators are refused.
            integral = integralStart < 0;
            if (c == m_minus)
                plain[size++] = '-';
            else if (c == m_plus)
                plain[size++] = '+';
            else if (c == m_point)
                plain[size++] = '.';
            else if (c == m_exponent)
                plain[size++] = 'e';
            else
                return false;
        }
    }
    // The same check for a text that ends within the integral digits.
    if (sinceGroup >= 0 && sinceGroup != 3)
        return false;
    // Only separators leave nothing in plain, so a smaller size means the text held at least one.
    if (size < length && !readsGroupsOfThree())
        return false;
    return PlainNumberText::readLatin1(plain, size, value);
}

bool LocaleNumberText::readsGroupsOfThree() const
{
    // A negative value means that the question has not been asked yet; the answer is then kept for
    // later calls.
    if (m_readsGroupsOfThree < 0) {
        bool ok = false;
        const double read = m_locale.toDouble(QStringLiteral("12%1345%1678").arg(m_group), &ok);
        m_readsGroupsOfThree = ok && read == 12345678.0;
    }
    return m_readsGroupsOfThree == 1;
}
