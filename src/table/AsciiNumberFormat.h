#ifndef ASCIINUMBERFORMAT_H
#define ASCIINUMBERFORMAT_H

#include <QLocale>

#include <string>

/**
 * \brief Writes numbers in a numeric format ('e', 'E', 'f', 'g' or 'G') exactly as a locale
 * shows them, straight into bytes, for locales that write numbers with the symbols of the C
 * locale, with or without a group separator.
 *
 * Exports of millions of cells use it in place of a text per cell. The C library does the
 * work; the rare numbers it would round otherwise than the toolkit (exact halves, which the
 * toolkit rounds away from zero), infinities and NaNs go through the toolkit.
 */
class AsciiNumberFormat
{
public:
    explicit AsciiNumberFormat(const QLocale &locale);

    //! Whether the locale writes numbers in a way this class can.
    bool servesLocale() const;
    //! Appends the text of QLocale::toString(\a value, \a format, \a digits) of the locale.
    void append(double value, char format, int digits, std::string *out) const;

private:
    void appendGrouped(const char *text, const char *end, std::string *out) const;

    QLocale m_locale;
    bool m_serves = false;
    //! The group separator between every three digits before the point; 0 for none.
    char m_group = '\0';
};

#endif // ASCIINUMBERFORMAT_H
