#ifndef XMLSTREAMREADER_H
#define XMLSTREAMREADER_H

#include "core/CellRun.h"

#include <QLatin1String>
#include <QStringList>
#include <QStringView>
#include <QXmlStreamReader>

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

class CellRunScanner;
class QIODevice;
class QTextStream;

/**
 * \brief The XML reader of aspect loaders: errors and warnings carry line and column.
 *
 * Warnings never stop loading; they are collected and shown by the caller afterwards.
 * Errors stop the base reader, and the loader that raised one returns false. Every error
 * text names its place, also those of the errors that the base reader finds in the XML.
 *
 * The cells that the writers give their fixed syntax are read ahead of the base reader, which
 * meets a comment for each run of them instead; the loader of the element around them takes
 * the run there (see readChildElements()). Places are those of the text as it was given.
 */
class XmlStreamReader : public QXmlStreamReader
{
public:
    XmlStreamReader();
    explicit XmlStreamReader(QIODevice *device);
    explicit XmlStreamReader(const QByteArray &data);
    explicit XmlStreamReader(const QString &data);
    explicit XmlStreamReader(const char *data);
    ~XmlStreamReader();

    //! Hide the base reader's: the text goes through the cell scanner first. A device that
    //! can seek is read whole at once, its progress told to the hook.
    void setDevice(QIODevice *device);
    void addData(const QString &data);
    //! Reads \a lines joined by line feeds as addData() reads one text, without making it.
    void addLines(const QStringList &lines);
    //! Reads the next \a length UTF-16 code units of \a stream as addData() reads one text,
    //! piece by piece as the stream decodes them, so that a large document is never held
    //! whole; the hook hears of the pieces read. The units are read to the last even once
    //! the hook stopped the load, so that the stream stays in step. Returns how many there
    //! were, fewer only where the stream ended first; the line feeds among them are added
    //! to \a lineFeeds.
    qint64 addData(QTextStream &stream, qint64 length, qint64 *lineFeeds);

    QStringList warningStrings() const;
    bool hasWarnings() const;

    void setMessageAffixes();
    void raiseError(const QString &message);
    void raiseWarning(const QString &message);
    //! An error at \a place, where a run of cells holds one that its loader refuses.
    void raiseErrorAt(const CellRun::Place &place, const QString &message);
    //! Hides the base reader's: its own errors get the line and column as well.
    QString errorString() const;

    //! The most rows that a column read through this reader may have, where it is below the
    //! columns' own limit; no bound unless set.
    int rowLimit() const { return m_rowLimit; }
    void setRowLimit(int rows) { m_rowLimit = rows; }

    //! What hears of a long load now and then: \a done of the \a total units of the work at
    //! hand. It returns false to stop the load.
    using ProgressHook = std::function<bool(qint64 done, qint64 total)>;
    //! \a hook hears of the loads through this reader: of the children read, by the characters
    //! read of \a characters, and of the steps that loaders tell goesOn() of.
    void setProgressHook(ProgressHook hook, qint64 characters);
    //! Tells the hook, if there is one, of \a done of \a total; false, with an error raised, once
    //! it stopped the load.
    bool goesOn(qint64 done, qint64 total);
    //! Whether the hook stopped the load, which is then no error of the XML.
    bool wasCancelled() const { return m_cancelled; }

    //! Reads on to the next start or end element; false with an error at the end of input.
    bool skipToNextTag();
    //! Skips the rest of the current element, nested ones included, to its own end tag.
    bool skipToEndElement();
    //! The named attribute as a decimal integer; 0 with \a ok false when missing or not a number.
    int readAttributeInt(const QString &name, bool *ok);
    //! Reads an element that gives the size of a row or column section: its index in the
    //! attribute \a indexName and the size as the element's text, both decimal. False, with
    //! \a indexError or \a sizeError raised, when either is missing or not a number.
    bool readSectionSizeElement(const QString &indexName, const QString &indexError,
                                const QString &sizeError, int *index, int *size);

    //! A reader of one kind of child element, called with the reader at the child's start tag.
    struct ElementReader {
        QLatin1String name;
        std::function<bool()> read;
    };
    //! A reader of the runs of cells among the children, which it may take apart.
    using RunReader = std::function<bool(CellRun &run)>;
    //! Reads the children of the current element up to its end tag, each through the reader
    //! of its name, and the runs of cells among them through \a runs. A child no reader takes
    //! gives \a unknownWarning, filled with its name, and is skipped. False as soon as a
    //! reader or a skip fails.
    bool readChildElements(std::initializer_list<ElementReader> readers,
                           const QString &unknownWarning, const RunReader &runs = {});

    //! \a text without the control characters that XML 1.0 cannot hold, so that a document
    //! written with it always reads back.
    static QString readableText(const QString &text);

private:
    //! Hands the base reader the text made of \a pieces, one after the other.
    void addPieces(const std::vector<QStringView> &pieces);
    //! Hands the base reader \a utf8, a piece of the document, through the scanner.
    void feed(const QByteArray &utf8, bool last);
    //! The run of cells that the current token stands in for; null where it is none.
    CellRun *substitutedRun();
    //! The place of the base reader in the text as it was given.
    CellRun::Place place() const;
    //! The characters of the text as it was given that the base reader has read.
    qint64 offset() const;
    QString positionText(const CellRun::Place &at) const;
    QString positionText() const;
    QString errorText(const QString &message) const;
    QString errorText(const CellRun::Place &at, const QString &message) const;
    //! The error of a reader that stands at its end where a tag was expected.
    void raiseEndError();

    QStringList m_warnings;
    QString m_errorPrefix;
    QString m_errorPostfix;
    QString m_warningPrefix;
    QString m_warningPostfix;
    int m_rowLimit = std::numeric_limits<int>::max();
    ProgressHook m_progress;
    qint64 m_characters = 0;
    //! The children read since the hook last heard of them.
    int m_unreported = 0;
    bool m_cancelled = false;
    std::unique_ptr<CellRunScanner> m_scanner;
};

#endif // XMLSTREAMREADER_H
