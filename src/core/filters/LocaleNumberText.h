#ifndef LOCALENUMBERTEXT_H
#define LOCALENUMBERTEXT_H

#include <QChar>
#include <QLocale>
#include <QString>

/**
 * \brief Numbers to text and back as a locale writes and reads them, by the standard library's
 * conversions: the C locale's text with the locale's signs, decimal point, exponent and group
 * separators in place of the C locale's.
 *
 * The symbols are looked up once, for a whole column of numbers. Where the locale could answer
 * otherwise (digits other than 0 to 9, number options beyond leaving out group separators,
 * and every text PlainNumberText declines) the calls decline and the caller asks the locale.
 */
class LocaleNumberText
{
public:
    explicit LocaleNumberText(const QLocale &locale);

    //! \a value in \a format ('e', 'f' or 'g') with \a digits digits as the locale writes it
    //! into \a text; false, leaving \a text alone, where it declines.
    bool write(double value, char format, int digits, QString *text) const;
    //! The number that \a text reads as in the locale into \a value, for the locale's texts of
    //! the shape [-]digits[.digits][e[+|-]digits] with the integral digits in groups of three
    //! or not grouped; false, leaving \a value alone, for anything else.
    bool read(const QString &text, double *value) const;

private:
    //! Whether the locale reads integral digits in groups of three, as it writes them; some
    //! locales read groups of other sizes.
    bool readsGroupsOfThree() const;

    QLocale m_locale;
    //! Whether readsGroupsOfThree() holds, once asked: -1 until then.
    mutable int m_readsGroupsOfThree = -1;
    bool m_applies = false;
    bool m_grouped = false;
    QChar m_minus;
    QChar m_plus;
    QChar m_point;
    QChar m_exponent;
    QChar m_group;
};

#endif // LOCALENUMBERTEXT_H
