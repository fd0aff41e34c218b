#ifndef CELLRUN_H
#define CELLRUN_H

#include <QVector>

#include <algorithm>

/**
 * \brief The cells of a run of elements in the fixed syntax that the writers give them,
 * read ahead of the XML reader in one pass.
 *
 * A run is either the "row" elements of a numeric column or the "cell" elements of a matrix,
 * one after the other as the writers put them. Each element gives two whole numbers and a
 * value: a row its index and whether it is marked invalid, a cell its row and column.
 */
struct CellRun {
    enum Kind { Rows, Cells };

    //! A place in the text, as the XML reader counts it: lines from 1, columns from 0.
    struct Place {
        qint64 line = 1;
        qint64 column = 0;
    };

    Kind kind = Rows;
    QVector<qint32> first;
    QVector<qint32> second;
    QVector<double> values;
    //! Where the run starts.
    Place start;
    //! Rows only: the offset from the start of the run of the end of each start tag, where
    //! the reader stands when it finds the row at fault.
    QVector<qint32> tagEnds;
    //! The offsets of the line feeds inside the run.
    QVector<qint32> lineFeeds;

    int size() const { return values.size(); }

    //! The place after the start tag of element \a i.
    Place placeOf(int i) const
    {
        const qint32 offset = tagEnds.at(i);
        const auto feeds =
            std::upper_bound(lineFeeds.cbegin(), lineFeeds.cend(), offset) - lineFeeds.cbegin();
        if (feeds == 0)
            return {start.line, start.column + offset};
        return {start.line + feeds, offset - lineFeeds.at(int(feeds) - 1) - 1};
    }
};

#endif // CELLRUN_H
