#ifndef ASCIINUMBERREADER_H
#define ASCIINUMBERREADER_H

#include "table/AsciiLineReader.h"

#include <QLocale>
#include <QVector>

#include <string>
#include <string_view>

/**
 * \brief Reads the fields of a text file as numbers, in a chosen locale, then in the
 * default locale, then in the C locale.
 *
 * Each locale reads a field exactly as the toolkit's number reading of that locale does: a
 * group separator counts only where groups of three digits need it, so a decimal comma is
 * never taken for a group separator of another locale. Plain ASCII fields are read without
 * making a text of them.
 */
class AsciiNumberReader
{
public:
    explicit AsciiNumberReader(const QLocale &locale);

    //! False for an empty field or one that no locale reads, which then leaves \a value.
    bool read(std::string_view field, AsciiLineReader::Encoding encoding, double *value);

private:
    //! What a locale writes for the parts of a number, each as ASCII; 0 for a character
    //! outside ASCII, which an ASCII field cannot hold.
    struct Symbols {
        explicit Symbols(const QLocale &locale);

        QLocale locale;
        char decimal;
        char group;
        char minus;
        char plus;
        char exponential;
        //! Blanks stand for the group separator, which looks like one.
        bool blankGroups;
        //! The field can go to the C library's reading as it is.
        bool plainC;
        //! The locale writes digits and options that the ASCII reading below handles.
        bool asciiReadable;
    };

    bool readAscii(const Symbols &symbols, std::string_view field, double *value);
    //! Turns \a field into the C form of its number, dropping the group separators.
    bool toCForm(const Symbols &symbols, std::string_view field);

    QVector<Symbols> m_locales;
    std::string m_cForm;
};

#endif // ASCIINUMBERREADER_H
