#ifndef ASCIILINESPLITTER_H
#define ASCIILINESPLITTER_H

#include "table/AsciiLineReader.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

/**
 * \brief Cuts a line of encoded text into fields at every occurrence of a separator, after
 * trimming or simplifying its white space when asked to.
 *
 * White space is what the toolkit counts as such in either encoding. The separator is
 * matched exactly, and neighbouring separators give empty fields; quotes mean nothing.
 */
class AsciiLineSplitter
{
public:
    enum WhiteSpace {
        KeepWhiteSpace,
        //! White space at both ends of the line goes.
        TrimWhiteSpace,
        //! As trimmed, and every inner run of white space becomes one blank.
        SimplifyWhiteSpace,
    };

    AsciiLineSplitter(const QString &separator, WhiteSpace whiteSpace, AsciiLineReader::Encoding encoding);

    //! Cuts \a line into at most \a maxFields fields, all of them when \a maxFields is
    //! negative. The fields point into \a line or into a copy kept until the next call. True
    //! when the line had more fields than were kept.
    bool split(std::string_view line, int maxFields, std::vector<std::string_view> *fields);

private:
    //! The length of the white-space character at \a at, 0 for any other character.
    std::size_t spaceAt(const char *at, const char *end) const;
    //! The length of the white-space character that ends just before \a at, or 0.
    std::size_t spaceBefore(const char *begin, const char *at) const;
    std::string_view trimmed(std::string_view line) const;
    std::string_view simplified(std::string_view line);
    std::size_t findSeparator(std::string_view text, std::size_t from) const;

    std::string m_separator;
    //! False when the separator has characters the encoding cannot hold.
    bool m_separatorFits;
    WhiteSpace m_whiteSpace;
    AsciiLineReader::Encoding m_encoding;
    std::string m_simplified;
};

#endif // ASCIILINESPLITTER_H
