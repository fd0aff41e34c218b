#ifndef CELLRUNSCANNER_H
#define CELLRUNSCANNER_H

#include "core/CellRun.h"

#include <QByteArray>
#include <QStringRef>

#include <vector>

/**
 * \brief Reads ahead of the XML reader the cells that the writers give a fixed syntax, and
 * hands the reader the text with each run of them replaced by a short comment.
 *
 * Most of a large worksheet or matrix is its cells, and a general XML reader costs many times
 * a plain parse of their numbers. The scanner takes the text of a document, as UTF-8 in
 * blocks, and finds the runs of "row" elements of numeric columns and "cell" elements of
 * matrices written exactly as the writers write them; anything else (another spelling, a
 * value the loaders would refuse, a document it cannot follow) goes to the XML reader as it
 * is. Each run becomes a comment that keeps its line feeds, so that the reader counts the
 * same lines; the columns it shifts are kept, so that the reader can tell the places of the
 * original text.
 */
class CellRunScanner
{
public:
    //! Where a comment stands in for a run: the reader's place after it; what the reader's
    //! columns have more than the original text's on the rest of that line; and the characters
    //! of the original text that the reader has not seen, from there on.
    struct Substitute {
        qint64 line = 1;
        qint64 readerColumn = 0;
        qint64 columnShift = 0;
        qint64 offsetShift = 0;
    };

    //! The text for the reader from \a block, the next of the document, with the runs found
    //! so far taken out; the end of a block that may start a run is held back for the next,
    //! unless \a last.
    QByteArray scan(const QByteArray &block, bool last);

    //! Whether \a comment is the text of a comment that stands in for a run; its index then.
    static bool isSubstitute(const QStringRef &comment, int *index);

    std::vector<CellRun> &runs() { return m_runs; }
    const std::vector<Substitute> &substitutes() const { return m_substitutes; }

private:
    enum Result { Done, NeedMore, NoMatch };
    struct Open {
        QByteArray name;
        //! The "type" attribute of a column; empty where it has none that can be compared.
        QByteArray type;
        //! The cells that a matrix declares and no run has taken yet; -1 where it declares
        //! none.
        qint64 cellsLeft = -1;
        //! The rows that a matrix declares, where it declares its cells.
        qint64 rows = -1;
    };

    //! What one element of a run gives, before it is stored.
    struct Element {
        qint32 first = 0;
        qint32 second = 0;
        double value = 0;
        //! Rows only: as CellRun::tagEnds has it.
        qint32 tagEnd = 0;
    };

    Result step(const char *&p, const char *end, bool last, QByteArray *out);
    Result passUntil(const char *&p, const char *end, const char *terminator, QByteArray *out);
    Result startTag(const char *&p, const char *end, QByteArray *out);
    Result run(const char *&p, const char *end, bool last, QByteArray *out);
    Result row(const char *&q, const char *end, const char *start, Element *element) const;
    static Result cell(const char *&q, const char *end, Element *element);
    void pass(const char *from, const char *to, QByteArray *out);

    QByteArray m_pending;
    std::vector<Open> m_open;
    std::vector<CellRun> m_runs;
    std::vector<Substitute> m_substitutes;
    //! Set once the text holds what the scanner does not follow: the rest goes as it is.
    bool m_givenUp = false;
    //! The place in the original text.
    CellRun::Place m_place;
    bool m_afterCarriageReturn = false;
    qint64 m_columnShift = 0;
    qint64 m_offsetShift = 0;
};

#endif // CELLRUNSCANNER_H
