#ifndef ASCIIIMPORTOPTIONS_H
#define ASCIIIMPORTOPTIONS_H

#include <QLocale>
#include <QString>

/**
 * \brief How delimited text files are read into worksheets: the options that the import
 * dialog offers, that the main window remembers between imports and that every import takes.
 */
struct AsciiImportOptions {
    //! A TAB character, a space or any other text.
    QString columnSeparator = QStringLiteral("\t");
    //! Leading lines skipped.
    int ignoredLines = 0;
    //! The first line read gives the column names.
    bool renameColumns = true;
    //! White space goes from both ends of each line.
    bool stripSpaces = false;
    //! As stripSpaces, and every inner run of white space becomes one space.
    bool simplifySpaces = false;
    //! Cells are read as numbers in asciiImportLocale; otherwise they stay texts.
    bool convertToNumeric = true;
    QLocale asciiImportLocale = QLocale::c();

    //! \a separator with every space written as the code "\s" and every TAB character as "\t",
    //! as boxes and settings show it: no blank at either end gets lost.
    static QString separatorCodes(QString separator)
    {
        separator.replace(QLatin1String(" "), QLatin1String("\\s"));
        return separator.replace(QLatin1String("\t"), QLatin1String("\\t"));
    }
    //! \a codes with every code "\t" read as a TAB character and every "\s" as a space.
    static QString separatorFromCodes(QString codes)
    {
        codes.replace(QLatin1String("\\t"), QLatin1String("\t"));
        return codes.replace(QLatin1String("\\s"), QLatin1String(" "));
    }
};

#endif // ASCIIIMPORTOPTIONS_H
