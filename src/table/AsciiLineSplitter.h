#ifndef ASCIILINESPLITTER_H
#define ASCIILINESPLITTER_H

#include "table/AsciiLineReader.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

/**
 * \brief Cuts a record of encoded text into fields at every occurrence of a separator, after
 * trimming or simplifying the white space of each of its lines when asked to.
 *
 * White space is what the toolkit counts as such in either encoding. The separator is
 * matched exactly, and neighbouring separators give empty fields. A field that begins with a
 * double quote (or with white space and one, when white space is trimmed or simplified) runs
 * to the quote that the separator or the end of a line follows; inside it two quotes stand
 * for one, and separators and line breaks are text, so that a record may go on over several
 * lines. Any other field is read as it stands, quotes and all, as is every field when the
 * separator itself holds a quote.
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

    AsciiLineSplitter(const QString &separator, WhiteSpace whiteSpace,
                      AsciiLineReader::Encoding encoding);

    //! Cuts the record that begins with \a line into at most \a maxFields fields, all of them
    //! when \a maxFields is negative. The fields point into \a line or into a copy kept until
    //! the next call. True when the record had more fields than were kept. While isOpen(), the
    //! record goes on with the next line, and neither the fields nor the result are final.
    bool split(std::string_view line, int maxFields, std::vector<std::string_view> *fields);
    //! Whether the record ended inside a quoted field at the end of the last line given.
    bool isOpen() const;
    //! Goes on with the open record at \a line, which followed the line break \a lineBreak;
    //! as split().
    bool resume(std::string_view lineBreak, std::string_view line,
                std::vector<std::string_view> *fields);
    //! Ends the open record where the input ends: its quoted field keeps the text read so far.
    //! As split().
    bool close(std::vector<std::string_view> *fields);
    //! The line of the record, 0 for its first, on which the quote of its open field stands.
    int openLine() const;
    //! The bytes of the fields of the open record so far.
    std::size_t openLength() const;

private:
    //! The length of the white-space character at \a at, 0 for any other character.
    std::size_t spaceAt(const char *at, const char *end) const;
    //! The length of the white-space character that ends just before \a at, or 0.
    std::size_t spaceBefore(const char *begin, const char *at) const;
    std::string_view trimmed(std::string_view line) const;
    std::string_view simplified(std::string_view line);
    std::string_view cooked(std::string_view line);
    std::size_t findSeparator(std::string_view text, std::size_t from) const;
    bool separatorAt(std::string_view text, std::size_t at) const;
    //! Where the quote stands that opens the field at \a from; npos when the field has none.
    std::size_t openingQuote(std::string_view text, std::size_t from) const;
    //! Where the field ends whose quote stands just before \a at: at the separator that
    //! follows, or at the end of \a text. npos when the quote closes nothing.
    std::size_t closingEnd(std::string_view text, std::size_t at) const;
    //! Cuts \a text, a line, from its start as a record with quoted fields.
    bool splitQuoted(std::string_view text, int maxFields, std::vector<std::string_view> *fields);
    //! Reads the fields of \a text from \a at on, inside the open quoted field first if any.
    bool readFields(std::string_view text, std::size_t at, std::vector<std::string_view> *fields);
    //! Hands out the fields of the record read.
    bool finish(std::vector<std::string_view> *fields) const;

    std::string m_separator;
    //! False when the separator has characters the encoding cannot hold.
    bool m_separatorFits;
    WhiteSpace m_whiteSpace;
    AsciiLineReader::Encoding m_encoding;
    std::string m_simplified;

    //! Quotes have their meaning unless the separator holds one.
    bool m_quotes;
    //! The fields of a record with quoted fields, one after another, and where each begins.
    std::string m_record;
    std::vector<std::size_t> m_starts;
    int m_maxFields = -1;
    bool m_open = false;
    int m_line = 0;
    int m_openLine = 0;
};

#endif // ASCIILINESPLITTER_H
