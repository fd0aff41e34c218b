#ifndef ASCIITABLEIMPORTFILTER_H
#define ASCIITABLEIMPORTFILTER_H

#include "core/filters/AbstractImportFilter.h"
#include "table/future_Table.h"

#include <QLocale>
#include <QString>

/**
 * \brief Reads delimited text, one row per record, into a new worksheet part.
 *
 * A record is a line, or several when a quoted field holds line breaks. The first record
 * fixes the number of columns and may name them; every further record is one row, cut into
 * fields at the separator, the quotes around a field taken off. Columns hold the fields as
 * texts or, when converting, as numbers read in the numeric locale; missing and unreadable
 * cells are invalid. Each column's cells grow in one plain block that the column takes over
 * whole.
 */
class AsciiTableImportFilter : public AbstractImportFilter
{
    Q_OBJECT
    Q_PROPERTY(int ignored_lines READ ignoredLines WRITE setIgnoredLines)
    Q_PROPERTY(QString separator READ separator WRITE setSeparator)
    Q_PROPERTY(bool first_row_names_columns READ firstRowNamesColumns WRITE setFirstRowNamesColumns)
    Q_PROPERTY(bool trim_whitespace READ trimWhitespace WRITE setTrimWhitespace)
    Q_PROPERTY(bool simplify_whitespace READ simplifyWhitespace WRITE setSimplifyWhitespace)
    Q_PROPERTY(bool convert_to_numeric READ convertToNumeric WRITE setConvertToNumeric)
    Q_PROPERTY(QLocale numeric_locale READ numericLocale WRITE setNumericLocale)

public:
    explicit AsciiTableImportFilter(QObject *parent = nullptr);

    //! Reads \a input, open for reading, from its current position. The new part, named
    //! "Table", belongs to the caller; null when the input is refused (see errorString()).
    future::Table *importAspect(QIODevice *input) override;
    QStringList fileExtensions() const override;
    QString name() const override;

    //! Why the last import gave no table; empty after one that did.
    QString errorString() const;
    //! The lines of the last import that had more fields than the first line and lost the
    //! surplus.
    int cutLineCount() const;
    //! The line on which the quoted field began that the end of the last input left without
    //! its closing quote, counted from 1; 0 when every quote closed. That field holds the
    //! text after its quote.
    qint64 unclosedQuoteLine() const;

    int ignoredLines() const;
    void setIgnoredLines(int lines);
    //! The separator with every tab shown as a backslash followed by "t".
    QString separator() const;
    //! Every backslash followed by "t" in \a separator stands for a tab.
    void setSeparator(const QString &separator);
    bool firstRowNamesColumns() const;
    void setFirstRowNamesColumns(bool names);
    bool trimWhitespace() const;
    void setTrimWhitespace(bool trim);
    //! Wins over trimming, which it includes.
    bool simplifyWhitespace() const;
    void setSimplifyWhitespace(bool simplify);
    bool convertToNumeric() const;
    void setConvertToNumeric(bool convert);
    //! Fields are read as numbers in this locale first, then in the default and the C locale.
    QLocale numericLocale() const;
    void setNumericLocale(const QLocale &locale);

private:
    future::Table *importSeekable(QIODevice *input);

    int m_ignoredLines = 0;
    QString m_separator = QStringLiteral("\t");
    bool m_firstRowNamesColumns = true;
    bool m_trimWhitespace = false;
    bool m_simplifyWhitespace = false;
    bool m_convertToNumeric = false;
    QLocale m_numericLocale = QLocale::c();
    QString m_errorString;
    int m_cutLines = 0;
    qint64 m_unclosedQuoteLine = 0;
};

#endif // ASCIITABLEIMPORTFILTER_H
