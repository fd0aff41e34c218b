#ifndef PLAINNUMBERTEXT_H
#define PLAINNUMBERTEXT_H

#include <QLocale>
#include <QString>

/**
 * \brief Numbers to text and back as the C locale writes and reads them, by the standard
 * library's conversions, which take a fraction of the time of the locale's.
 *
 * Every answer is the one the locale itself gives; where the two could differ (other
 * locales, upper-case formats, zero, infinities, NaN, texts of any other shape) the calls
 * decline and the caller asks the locale.
 */
class PlainNumberText
{
public:
    //! Longer texts are no plain numbers the columns write; the locale reads them.
    static constexpr int longestText = 64;

    //! Whether \a locale writes and reads numbers as the C locale does, with no group
    //! separator.
    static bool isPlain(const QLocale &locale);
    //! \a value in \a format ('e', 'f' or 'g') with \a digits digits as the C locale writes
    //! it into \a text; false, leaving \a text alone, where it declines.
    static bool write(double value, char format, int digits, QString *text);
    //! The number that \a text reads as in the C locale into \a value, for texts of the shape
    //! [-]digits[.digits][e[+|-]digits]; false, leaving \a value alone, for anything else.
    static bool read(const QString &text, double *value);
    //! write() into the longestText characters at \a buffer; the length of the text, or 0
    //! where it declines.
    static int writeLatin1(double value, char format, int digits, char *buffer);
    //! read() of the \a length characters at \a text.
    static bool readLatin1(const char *text, int length, double *value);

private:
    PlainNumberText() = delete;
};

#endif // PLAINNUMBERTEXT_H
